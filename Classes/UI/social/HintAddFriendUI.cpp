/*
 * Shows the helper's card after a helped fight and closes the fight in one of two ways.
 * HelpFightFriendInfo fills the controls and chooses between the friend and the stranger layout.
 * The add button sends a friend request and runs the Lua hook; cancel and OK share OnLeave, which
 * also hides the hint, clears the helper and forwards to the stage's screen. Both ways rely on the
 * current stage slot and the helper id still being set when the button is touched.
 */
#include "UI/social/HintAddFriendUI.h"

#include "UI/framework/UIToolHelper.h"
#include "engine/Layout.h"
#include "engine/Text.h"

#include "UI/cards/CardWholeBodyUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/framework/UIManager.h"
#include "core/LuaLogic.h"
#include "dungeon/FubenMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "social/FriendInfo.h"
#include "social/FriendSend.h"
#include "tables/CardParam.h"

namespace
{
// Null without the logic root. OnAdd gives up in that case, while OnLeave only skips clearing the
// helper.
CFriendHelper* Friends()
{
    return Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr;
}
} // namespace

// The card object is created even if its InitUI fails, so it is released whether or not it ever
// reached the panel. ReleaseUI comes first because it needs the object alive.
CHintAddFriendUI::~CHintAddFriendUI()
{
    if (m_pCard != nullptr)
    {
        m_pCard->ReleaseUI();
        m_pCard->release();
    }
}

bool CHintAddFriendUI::DoDataExchange()
{
    BindCtrl(m_pCardPanel, 4804);
    BindCtrl(m_pPoints, 4807);
    BindCtrl(m_pCardName, 4817);
    BindCtrl(m_pHelperName, 4801);
    BindCtrl(m_pOwnPoints, 4809);
    BindCtrl(m_pCardLevel, 4805);
    BindCtrl(m_pAdd, 4811);
    BindCtrl(m_pCancel, 4812);
    BindCtrl(m_pOk, 4815);
    BindCtrl(m_pFriendText, 4802);
    BindCtrl(m_pStrangerText, 4803);
    BindCtrl(m_pStrangerText2, 4808);
    if (m_pCardPanel != nullptr)
    {
        m_pCard = new CCardWholeBodyUI();
        // On failure m_pCard stays set but is not added to the panel; HelpFightFriendInfo
        // therefore checks the card's root as well as the pointer.
        if (m_pCard->InitUI())
        {
            m_pCard->SetPictureCircleVisible(true);
            m_pCard->SetCardColourVisible(true);
            m_pCardPanel->addChild(m_pCard->GetRoot());
        }
    }
    return true;
}

bool CHintAddFriendUI::DoEventAdd()
{
    // Cancel, shown for a stranger, and OK, shown for a friend, do the same thing.
    return AddTouchEvents<CHintAddFriendUI>({{m_pAdd, &CHintAddFriendUI::OnAdd},
                                             {m_pCancel, &CHintAddFriendUI::OnLeave},
                                             {m_pOk, &CHintAddFriendUI::OnLeave}});
}

// The level-up message is hidden so that the two panels are not up together.
void CHintAddFriendUI::OnShowPanel()
{
    HidePanelDirect(EUIType_MsgLevelUpUI);
}

// Uses the helper's card in slot 0 for the picture, name and level. An id missing from the card
// table returns before any control changes, so the earlier contents stay.
void CHintAddFriendUI::HelpFightFriendInfo(const CFriendInfo& info, HintAddFriendType eType,
                                           unsigned int uPoints)
{
    const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, info.GetCardId(0));
    if (pCard == nullptr)
        return;
    if (m_pCard != nullptr && m_pCard->GetRoot() != nullptr)
        m_pCard->SetCardAllShowByFriendInfo(EUIType_HintAddFriendUI, info.GetCardId(0), info.GetCardStars(0));
    CUIToolHelper::SetCtrlText(m_pPoints, std::to_string(uPoints));
    CUIToolHelper::SetCtrlText(m_pCardName, pCard->GetName());
    CItemHelper::ColourByNameQuality(m_pCardName, pCard->GetNameColor());
    CUIToolHelper::SetCtrlText(m_pHelperName, info.GetName());
    // This is the player's own total, unlike uPoints above, which belongs to this fight.
    if (CPlayer* pPlayer = ThePlayer())
        CUIToolHelper::SetCtrlText(m_pOwnPoints, std::to_string(pPlayer->GetDynamicData()->GetSlot(
                                                     CDynamicData::SLOT_FRIEND_POINT)));
    CUIToolHelper::SetCtrlText(m_pCardLevel, "LV." + std::to_string(info.GetCardLevel(0)));
    // Any type other than IsFriend gets the stranger layout, with add and cancel in place of OK.
    const bool bFriend = eType == HintAddFriendType_IsFriend;
    CUIToolHelper::ShowCtrl(m_pOk, bFriend);
    CUIToolHelper::ShowCtrl(m_pFriendText, bFriend);
    CUIToolHelper::ShowCtrl(m_pAdd, !bFriend);
    CUIToolHelper::ShowCtrl(m_pCancel, !bFriend);
    CUIToolHelper::ShowCtrl(m_pStrangerText, !bFriend);
    CUIToolHelper::ShowCtrl(m_pStrangerText2, !bFriend);
}

// Reads the fight's outcome at the moment of the call, so the player's data must still describe
// the fight just finished. Without a player, the logic root or the Lua logic the hook is skipped.
void CHintAddFriendUI::CallFightFinish(int nStage)
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr || Logic() == nullptr || Logic()->GetLuaLogic() == nullptr)
        return;
    Logic()->GetLuaLogic()->ExeLuaFunction("Fight_Finish",
                                           pPlayer->GetDynamicData()->GetLastFightWon() ? nStage : -1);
}

// Takes the helper's id from the friend store, so it has to run before OnLeave resets that id to
// 0. If the sender is missing the request is skipped, but the hook still runs. Hiding the hint and
// forwarding are not done here.
void CHintAddFriendUI::OnAdd(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    if (!IsTouchEnded(eType) || pPlayer == nullptr || Friends() == nullptr)
        return;
    if (GameNet() != nullptr && GameNet()->GetFriendSend() != nullptr)
        GameNet()->GetFriendSend()->SendAddFriendByDBId(Friends()->GetHelpedFightFriend());
    CallFightFinish(pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_CUR_FUBEN));
}

void CHintAddFriendUI::OnLeave(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    if (!IsTouchEnded(eType) || pPlayer == nullptr)
        return;
    // The hint goes away before the forward brings up the next screen.
    HidePanelDirect(EUIType_HintAddFriendUI);
    // The forward forgets the current stage, so the hook reads it first.
    const int nStage = pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_CUR_FUBEN);
    // Zero means that no helper is remembered, so a later fight does not start with this one's id.
    if (Friends() != nullptr)
        Friends()->SetHelpedFightFriend(0);
    pPlayer->GetFubenMgr()->ForwardUIByFubenBaseId(nStage);
    CallFightFinish(nStage);
}
