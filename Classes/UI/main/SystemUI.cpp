/*
 * Runs the system menu, whose buttons lead to other screens, a web page, the platform's user
 * centre and the return to the login. DoDataExchange binds the menu panel and the buttons inside
 * it, and DoEventAdd ties them to their handlers. On every show the platform's login strategy
 * decides which account buttons can be seen. The handlers act only on a finished touch and pass
 * the work to the screen manager, the platform or the message box.
 */
#include "UI/main/SystemUI.h"

#include "engine/Button.h"

#include "UI/framework/BackLogin.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIManager.h"
#include "core/Platform.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/GameConfigMgr.h"

namespace
{
const int TAG_MENU = 12;
const int TAG_NOTICE = 7;
const int TAG_CARD_LEGEND = 8;
const int TAG_GAME_STRATEGY = 9;
const int TAG_SYSTEM_SET = 10;
const int TAG_BACK_LOGIN = 11;
const int TAG_USER_CENTER = 18;
const int TAG_GIFT_EXCHANGE = 24;

// "Go back to the login?"
const int TEXT_BACK_LOGIN = 159;
} // namespace

bool CSystemUI::DoDataExchange()
{
    // The panel must be bound first, because the buttons below are looked up under it and not
    // under the screen's root.
    BindCtrl(m_pMenuPanel, TAG_MENU);
    BindCtrl(m_pNoticeBtn, m_pMenuPanel, TAG_NOTICE);
    BindCtrl(m_pCardLegendBtn, m_pMenuPanel, TAG_CARD_LEGEND);
    BindCtrl(m_pGameStrategyBtn, m_pMenuPanel, TAG_GAME_STRATEGY);
    BindCtrl(m_pSystemSetBtn, m_pMenuPanel, TAG_SYSTEM_SET);
    BindCtrl(m_pBackLoginBtn, m_pMenuPanel, TAG_BACK_LOGIN);
    BindCtrl(m_pUserCenterBtn, m_pMenuPanel, TAG_USER_CENTER);
    BindCtrl(m_pGiftExchangeBtn, m_pMenuPanel, TAG_GIFT_EXCHANGE);
    return true;
}

bool CSystemUI::DoEventAdd()
{
    return AddTouchEvents<CSystemUI>({
        {m_pNoticeBtn, &CSystemUI::ButtonNoticeEvent},
        {m_pCardLegendBtn, &CSystemUI::ButtonCardLegendEvent},
        {m_pGameStrategyBtn, &CSystemUI::ButtonGameStrategyEvent},
        {m_pSystemSetBtn, &CSystemUI::ButtonSystemSetEvent},
        {m_pBackLoginBtn, &CSystemUI::ButtonBackLoginEvent},
        {m_pUserCenterBtn, &CSystemUI::ButtonUserCenterEvent},
        {m_pGiftExchangeBtn, &CSystemUI::ButtonGifxExchangeEvent},
    });
}

// Asked again on each show, so the buttons follow the strategy the platform reports at that time.
void CSystemUI::OnShowPanel()
{
    ApplyLoginStrategy(CPlatform::GetInstance()->GetLoginStrategy());
}

// Strategy 6 shows the user centre and hides the login button, 4 hides both, and 9 hides the user
// centre and leaves the login button alone. Once hidden, the login button is not shown again by
// this method.
void CSystemUI::ApplyLoginStrategy(int nStrategy)
{
    if (m_pUserCenterBtn != nullptr)
        m_pUserCenterBtn->setVisible(nStrategy == 6 || nStrategy == 8);
    // Otherwise the layout's visibility stands.
    if (m_pBackLoginBtn != nullptr && nStrategy >= 4 && nStrategy <= 8)
        m_pBackLoginBtn->setVisible(false);
}

// Two independent steps: the notice screen opens if there is a screen manager, and the web page
// opens if there is a configuration to give its address. Either can happen without the other.
void CSystemUI::ButtonNoticeEvent(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType))
        return;
    if (Screens() != nullptr)
        Screens()->ShowPanelDirect(EUIType_LoginNoticeUI);
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CGameConfigMgr* pConfig = pLogic != nullptr ? pLogic->GetGameConfigMgr() : nullptr;
    if (pConfig != nullptr)
        CPlatform::GetInstance()->OpenWeb(pConfig->GetString(EGameConfig_NoticeUrl));
}

void CSystemUI::ButtonCardLegendEvent(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    (void)eType;
}

void CSystemUI::ButtonGameStrategyEvent(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    (void)eType;
}

void CSystemUI::ButtonSystemSetEvent(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    // ShowPanel puts the settings in place of this menu, and the settings' back button returns
    // with the same call.
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanel(EUIType_SystemSetUI);
}

// The touch only raises a question; this handler does not itself leave for the login. Without the
// message box helper nothing is created or shown.
void CSystemUI::ButtonBackLoginEvent(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType))
        return;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CMsgYesNoHelper* pBox = pLogic != nullptr ? pLogic->GetMsgYesNoHelper() : nullptr;
    if (pBox == nullptr)
        return;
    CBackLogin* pPrompt = CBackLogin::Create("");
    // The question's text is set before the prompt is handed to the box, which is given a prompt
    // that is ready to display.
    pPrompt->PromptParam(TEXT_BACK_LOGIN);
    pBox->PromptInfo(pPrompt);
}

// ApplyLoginStrategy shows this button for strategies 6 and 8 only, so this call belongs to those
// platforms.
void CSystemUI::ButtonUserCenterEvent(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType))
        CPlatform::GetInstance()->SetGame();
}

void CSystemUI::ButtonGifxExchangeEvent(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanelDirect(EUIType_GiftExchangeUI);
}
