#pragma once

#include "UI/framework/UIBase.h"

// The load-fail panel (screen type 83), shown when a request waited 18 s without a reply.
// Confirming resends the kept copy of the last request, when it was kept, and shows the
// wait panel again; otherwise it only closes.
class CLoadFailUI : public CUIBase
{
public:
    CLoadFailUI() = default;

    bool InitUI(engine::Widget* pRoot) override;
    bool ReleaseUI() override;

    void ConfirmCallBack(engine::Ref* pSender, engine::TouchEventType eType);

private:
    engine::Widget* m_pConfirm = nullptr;
};
