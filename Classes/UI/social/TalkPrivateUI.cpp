/*
 * Offers the actions for one chat player: add as friend, write privately, shield or lift the
 * shield. SetPlayerInfo supplies the name and level, and the handlers later use the stored name as
 * their target, so it has to run before a button is touched. Each handler acts only when the touch
 * has ended. Writing privately hands over to CTalkSpeakUI, while the other requests go straight
 * out and leave the menu open.
 */
#include "UI/social/TalkPrivateUI.h"

#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/social/TalkSpeakUI.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Roots.h"
#include "social/CommondSend.h"
#include "social/FriendSend.h"
#include "social/TalkHelper.h"

namespace
{
CTalkHelper* Talks()
{
    return Logic() != nullptr ? Logic()->GetTalkHelper() : nullptr;
}
} // namespace

bool CTalkPrivateUI::DoDataExchange()
{
    // Bound first because the remaining controls are looked up inside this container.
    BindCtrl(m_pContainer, 4);
    BindCtrl(m_pAdd, m_pContainer, 9);
    BindCtrl(m_pPrivate, m_pContainer, 10);
    BindCtrl(m_pShield, m_pContainer, 11);
    BindCtrl(m_pLift, m_pContainer, 162);
    BindCtrl(m_pClose, m_pContainer, 6);
    BindCtrl(m_pName, m_pContainer, 61);
    BindCtrl(m_pLevel, m_pContainer, 62);
    return true;
}

bool CTalkPrivateUI::DoEventAdd()
{
    return AddTouchEvents<CTalkPrivateUI>({{m_pAdd, &CTalkPrivateUI::ButCallAdd},
                                           {m_pPrivate, &CTalkPrivateUI::ButCallPrivate},
                                           {m_pShield, &CTalkPrivateUI::ButCallShield},
                                           {m_pLift, &CTalkPrivateUI::ButCallOpen},
                                           {m_pClose, &CTalkPrivateUI::ButCallClose}});
}

// Draws from the stored values again, so a player set earlier is shown whenever the panel opens.
void CTalkPrivateUI::OnShowPanel()
{
    ShowName(m_strName);
    ShowLev(m_nLevel);
}

void CTalkPrivateUI::SetPlayerInfo(int nLevel, const std::string& strName)
{
    m_nLevel = nLevel;
    m_strName = strName;
    ShowName(strName);
    ShowLev(nLevel);
}

void CTalkPrivateUI::ShowName(const std::string& strName)
{
    CUIToolHelper::SetCtrlText(m_pName, strName);
}

void CTalkPrivateUI::ShowLev(int nLevel)
{
    // Level 12 is shown as "Lv:12".
    CUIToolHelper::SetCtrlText(m_pLevel, CTextFormat::Format("%s:%d", {"Lv", nLevel}));
}

void CTalkPrivateUI::ButCallAdd(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && GameNet() != nullptr && GameNet()->GetFriendSend() != nullptr)
        GameNet()->GetFriendSend()->SendAddFriendByName(m_strName);
}

// Prepares the input screen before showing it. The talk type must be private because CTalkSpeakUI
// chooses its send branch by it, and the target name must be set because that branch addresses the
// line to it.
void CTalkPrivateUI::ButCallPrivate(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    if (Talks() != nullptr)
        Talks()->SetCurTalkType(ETalkType_Private);
    // CreateGetUI supplies the screen object ahead of ShowPanelDirect, so the name can be stored
    // in it. If the cast gives null, only the name is skipped and the panels still change.
    if (auto* pSpeak = dynamic_cast<CTalkSpeakUI*>(Screens()->CreateGetUI(EUIType_TalkSpeakUI, true)))
        pSpeak->SetPrivateName(m_strName);
    ShowPanelDirect(EUIType_TalkSpeakUI);
    HidePanelDirect(EUIType_TalkPrivateUI);
}

// The two buttons exclude each other: after shielding only the lift button shows, and the reverse.
// They swap at once, without waiting for a reply and even when no request is sent.
void CTalkPrivateUI::Shield(bool bShield)
{
    CUIToolHelper::ShowCtrl(m_pShield, !bShield);
    CUIToolHelper::ShowCtrl(m_pLift, bShield);
    if (Talks() != nullptr && Talks()->GetTalkData(m_nLineIndex) != nullptr)
        CCommondSend::SendShieldName(bShield ? ETalkShieldOnOff_Shield : ETalkShieldOnOff_Lift, m_strName);
}

void CTalkPrivateUI::ButCallShield(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        Shield(true);
}

void CTalkPrivateUI::ButCallOpen(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        Shield(false);
}

void CTalkPrivateUI::ButCallClose(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_TalkPrivateUI);
}
