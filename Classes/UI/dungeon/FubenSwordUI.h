#pragma once

#include "UI/framework/UIBase.h"

// The warning that the line-up is weaker than the stage asks (screen type 77): challenge
// anyway, cancel, or go and develop the cards.
class CFubenSwordUI : public CUIBase
{
public:
    CFubenSwordUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;

private:
    void OnChallenge(engine::Ref* pSender, engine::TouchEventType eType);
    void OnCancel(engine::Ref* pSender, engine::TouchEventType eType);
    void OnDevelop(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Widget* m_pChallenge = nullptr;
    engine::Widget* m_pCancel = nullptr;
    engine::Widget* m_pDevelop = nullptr;
};
