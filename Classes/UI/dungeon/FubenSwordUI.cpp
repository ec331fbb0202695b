/*
 * Handles the three buttons of a warning panel. Each acts when the touch ends and each closes the
 * panel: one sends the help-fight request first, one only closes, and one goes on to the card
 * package screen.
 */
#include "UI/dungeon/FubenSwordUI.h"

#include "UI/framework/UIManager.h"
#include "game/GameNetMgr.h"
#include "game/Roots.h"
#include "social/FriendSend.h"

bool CFubenSwordUI::DoDataExchange()
{
    BindCtrl(m_pChallenge, 30);
    BindCtrl(m_pCancel, 31);
    BindCtrl(m_pDevelop, 66);
    return true;
}

bool CFubenSwordUI::DoEventAdd()
{
    return AddTouchEvents<CFubenSwordUI>({{m_pChallenge, &CFubenSwordUI::OnChallenge},
                                          {m_pCancel, &CFubenSwordUI::OnCancel},
                                          {m_pDevelop, &CFubenSwordUI::OnDevelop}});
}

void CFubenSwordUI::OnChallenge(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    // The panel closes below even when there is no sender to take the request.
    if (GameNet() != nullptr && GameNet()->GetFriendSend() != nullptr)
        GameNet()->GetFriendSend()->SendFriendHelpFight();
    HidePanelDirect(EUIType_FubenSwordUI);
}

void CFubenSwordUI::OnCancel(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_FubenSwordUI);
}

void CFubenSwordUI::OnDevelop(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    // The hide does not depend on the screen manager check below, so the warning goes away in
    // either case.
    HidePanelDirect(EUIType_FubenSwordUI);
    if (Screens() != nullptr)
        Screens()->ShowPanel(EUIType_CardPackageUI);
}
