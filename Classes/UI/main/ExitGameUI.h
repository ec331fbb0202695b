#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Button;
}

// The exit dialog (screen type 135): confirming goes back to the login and moves the app
// to the background. The device's back key opens the publisher's own dialog instead, so
// nothing shows this one.
class CExitGameUI : public CUIBase
{
public:
    CExitGameUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;

    void OnOkBtnClick(engine::Ref* pSender, engine::TouchEventType eType);
    void OnCancleBtnClick(engine::Ref* pSender, engine::TouchEventType eType);

private:
    engine::Button* m_pOkBtn = nullptr;
    engine::Button* m_pCancleBtn = nullptr;
};
