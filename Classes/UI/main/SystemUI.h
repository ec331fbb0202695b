#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Button;
}

// The system menu (screen type 61), opened from the home panel: server notice, settings,
// back to login, the publisher's user centre and the gift-code screen. Which of the
// account buttons show depends on the login strategy.
class CSystemUI : public CUIBase
{
public:
    CSystemUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    void ButtonNoticeEvent(engine::Ref* pSender, engine::TouchEventType eType);
    void ButtonCardLegendEvent(engine::Ref* pSender, engine::TouchEventType eType);
    void ButtonGameStrategyEvent(engine::Ref* pSender, engine::TouchEventType eType);
    void ButtonSystemSetEvent(engine::Ref* pSender, engine::TouchEventType eType);
    void ButtonBackLoginEvent(engine::Ref* pSender, engine::TouchEventType eType);
    void ButtonUserCenterEvent(engine::Ref* pSender, engine::TouchEventType eType);
    void ButtonGifxExchangeEvent(engine::Ref* pSender, engine::TouchEventType eType);

    // The menu for a login strategy: the user centre only for the publisher strategies
    // that have one, back to login hidden wherever the publisher owns the account.
    void ApplyLoginStrategy(int nStrategy);

private:
    engine::Widget* m_pMenuPanel = nullptr;
    engine::Button* m_pNoticeBtn = nullptr;
    engine::Button* m_pCardLegendBtn = nullptr;
    engine::Button* m_pGameStrategyBtn = nullptr;
    engine::Button* m_pSystemSetBtn = nullptr;
    engine::Button* m_pBackLoginBtn = nullptr;
    engine::Button* m_pUserCenterBtn = nullptr;
    engine::Button* m_pGiftExchangeBtn = nullptr;
};
