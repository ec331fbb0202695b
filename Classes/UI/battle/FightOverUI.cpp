/*
 * Plays the result screen after a fight as one of four sequences: victory, failure, activity or
 * arena. A sequence sets the count-up targets and queues timed steps, which OnStepEnd hands to
 * RunStep, while FrameOnMove moves the numbers and the bar once a step has started them. Own
 * rewards lead on to extra rewards and these to the level-up message; the star and arena chains
 * end in the same message, which sets m_bDone and so unlocks the buttons. SetLastParam has to come
 * before that message. LeaveFight then picks the way back by the stage's scene type.
 */
#include "UI/battle/FightOverUI.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/Layout.h"
#include "engine/LoadingBar.h"
#include "engine/Widget.h"

#include "Support/Log.h"
#include "Support/TextFormat.h"
#include "UI/battle/StandUI.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/dungeon/ActivityRankUI.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/FadeEffect.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/framework/WaitEffect.h"
#include "UI/main/MsgLevelUpUI.h"
#include "arena/ArenaHelper.h"
#include "arena/CrusadeSend.h"
#include "arena/PvpSend.h"
#include "battle/BaseAction.h"
#include "battle/ClientBattleCache.h"
#include "battle/CtrlActionMgr.h"
#include "battle/MobParam.h"
#include "core/LuaLogic.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "dungeon/ActivityHelper.h"
#include "dungeon/ActivitySend.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "social/FriendHelper.h"
#include "social/FriendInfo.h"
#include "tables/ActivityData.h"
#include "tables/CardLevelParam.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/ItemParam.h"
#include "tables/PlayerLevelParam.h"

// One line per card row and one column per ROW_ constant, so the columns have to keep the order of
// those constants. The tags follow no common step from row to row (the first column goes 1049,
// 1081, 1066), so they cannot be computed.
const int CFightOverUI::ROW_TAGS[CARD_ROWS][ROW_CTRL_COUNT] = {
    {1049, 1199, 1050, 1055, 1051, 1053, 1147, 1142},
    {1081, 1200, 1082, 1083, 1084, 1085, 1148, 1143},
    {1066, 1201, 1067, 1068, 1069, 1070, 1149, 1144},
    {1071, 1202, 1072, 1073, 1074, 1075, 1150, 1145},
    {1076, 1203, 1077, 1078, 1079, 1080, 1151, 1146}};

namespace
{
// Names shared with the message centre and the Lua scripts. The first is registered in InitUI, the
// card and pass names are dispatched, and the last is called as a Lua function, so a changed
// spelling breaks the link without failing the build.
const char* const KEY_FIGHT_OVER_SHOW = "FightOverShow";
const char* const KEY_CARD_SHOW = "Card_Show";
const char* const KEY_PASS_BATTLE = "Pass_Battle";
const char* const KEY_FIGHT_FINISH = "Fight_Finish";

const int ACTION_MARK = 14;    // a star or a place mark
const int ACTION_REWARD = 102; // a reward holder dropping in
const int EFFECT_CARD_LEVEL_UP = 115;
const int TEXT_ACTIVITY_ROUND = 99; // "%d" rounds of an activity
const int TEXT_FRIEND_HELPED = 126; // "%s" helped in the fight
const size_t FRIEND_TEXT_BYTES = 511;
const int ROW_CARD_IN_ROOT = 2; // the level text of row 3 sits under the root
// The wait FillRewards uses when there is nothing to drop in, so that an empty reward list still
// leads on to the next step.
const float NOTHING_TO_SHOW_WAIT = 0.1f;
const int RANK_STAGES = 10; // the activity stages handed to the ranking screen
// Kinds of a triple in m_vExtraReward, read by SetFriendUI: the first two fill the holders, the
// other two only write a number. A triple of another kind, 4 for instance, is skipped.
const int EXTRA_CARD = 1;
const int EXTRA_ITEM = 2;
const int EXTRA_FIRST_TEXT = 3;
const int EXTRA_SECOND_TEXT = 5;

void Show(engine::Widget* pWidget, bool bVisible)
{
    CUIToolHelper::ShowCtrl(pWidget, bVisible);
}

void SetText(engine::Widget* pWidget, const std::string& strText)
{
    CUIToolHelper::SetCtrlText(pWidget, strText);
}

const CFubenBase* CurStage()
{
    CPlayer* pPlayer = ThePlayer();
    return pPlayer != nullptr
               ? FindRecord<CFubenBase>(TABLE_FUBEN_BASE,
                                        pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_CUR_FUBEN))
               : nullptr;
}

// The bare id, for progress lookups and scripts that need the number and not the table row; -1
// without a player.
int CurStageId()
{
    CPlayer* pPlayer = ThePlayer();
    return pPlayer != nullptr ? pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_CUR_FUBEN) : -1;
}

// The experience a card level needs; 0 without a row.
int CardLevelExp(int nLevel)
{
    const CardLevelParam* pRow = FindRecord<CardLevelParam>(TABLE_CARD_EXP, nLevel);
    return pRow != nullptr ? pRow->GetExp() : 0;
}

// A value with "+" before it when positive.
std::string Signed(int nValue)
{
    // The minus sign comes from to_string, so only a positive value needs a sign added: 5 gives
    // "+5", 0 gives "0" and -3 gives "-3".
    return (nValue > 0 ? "+" : "") + std::to_string(nValue);
}

void RunLua(const std::string& strName, int nValue)
{
    if (CLuaLogic* pLua = Logic() != nullptr ? Logic()->GetLuaLogic() : nullptr)
        pLua->ExeLuaFunction(strName, nValue);
}

// Counts per item id, in the order the ids first came.
void AddItemCount(std::vector<std::pair<int, int>>& vItems, int nId, int nCount)
{
    // A linear search keeps the order of arrival, which a map sorted by id would lose: ids 9, 4, 9
    // with a count of 1 each give (9, 2), (4, 1).
    auto it = std::find_if(vItems.begin(), vItems.end(),
                           [nId](const std::pair<int, int>& item) { return item.first == nId; });
    if (it != vItems.end())
        it->second += nCount;
    else
        vItems.emplace_back(nId, nCount);
}

void WriteLog(const std::string& strLine)
{
    if (Log* pLog = Log::Current())
        pLog->WriteDebugLog(strLine);
}
} // namespace

CFightOverUI::CFightOverUI()
{
    ResetCountUps();
}

CFightOverUI::~CFightOverUI()
{
    // InitUI registered a handler bound to this object, so the registration has to go before the
    // object does.
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RemoveRegister(this);
    // The cards made in DoDataExchange belong to this screen and end here; ReleaseUI has no step
    // of its own for them.
    for (CCardUI*& pCard : m_pOwnCard)
        CCardUI::Destroy(pCard);
    for (CCardUI*& pCard : m_pExtraCard)
        CCardUI::Destroy(pCard);
    for (CCardUI*& pCard : m_pRowCard)
        CCardUI::Destroy(pCard);
}

bool CFightOverUI::InitUI(engine::Widget* pRoot)
{
    CUIBase::InitUI(pRoot);
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RegisterMsg(KEY_FIGHT_OVER_SHOW, this, &CFightOverUI::ClickUIOver);
    // A last level of 0 means that nothing was recorded, so ShowLevelUpMsg opens no popup until
    // SetLastParam has been called.
    m_nLastThew = 0;
    m_nLastLevel = 0;
    return true;
}

bool CFightOverUI::ReleaseUI()
{
    return CUIBase::ReleaseUI();
}

// Binds parents before children, because the pointer of a panel is passed on as the place to
// search for its controls. The result is true whatever was found, so a missing control does not
// count as a failure here.
bool CFightOverUI::DoDataExchange()
{
    BindCtrl(m_pVictoryTitle, TAG_VICTORY_TITLE);
    BindCtrl(m_pFailureTitle, TAG_FAILURE_TITLE);
    BindCtrl(m_pStarPanel, TAG_STAR_PANEL);
    for (int i = 0; i < STAR_COUNT; ++i)
        BindCtrl(m_pStar[i], m_pStarPanel, TAG_FIRST_STAR + i);
    BindCtrl(m_pStageName, TAG_STAGE_NAME);
    BindCtrl(m_pBossName, TAG_BOSS_NAME);
    BindCtrl(m_pGold, TAG_GOLD);
    BindCtrl(m_pExpText, TAG_EXP);
    BindCtrl(m_pExpBar, TAG_EXP_BAR);
    BindCtrl(m_pExpPercent, TAG_EXP_PERCENT);
    BindCtrl(m_pLevel, TAG_LEVEL);
    BindCtrl(m_pCarrier, TAG_CARRIER);
    BindCtrl(m_pGoOn, TAG_GO_ON);
    BindCtrl(m_pFightAgain, TAG_FIGHT_AGAIN);
    BindCtrl(m_pBestBelowThree, TAG_BEST_BELOW_THREE);
    BindCtrl(m_pOwnRewards, TAG_OWN_REWARDS);
    for (int i = 0; i < REWARD_SLOTS; ++i)
    {
        // The null test on the card lets the binding run again without making a second card for
        // the same holder and losing the pointer to the first.
        if (BindCtrl(m_pOwnHolder[i], m_pOwnRewards, TAG_FIRST_OWN_HOLDER + i) != nullptr &&
            m_pOwnCard[i] == nullptr)
            m_pOwnCard[i] = CCardUI::CreateInHolder(m_pOwnHolder[i], ECardUIType_CardHead);
    }
    BindCtrl(m_pExtraRewards, m_pOwnRewards, TAG_EXTRA_REWARDS);
    for (int i = 0; i < REWARD_SLOTS; ++i)
    {
        if (BindCtrl(m_pExtraHolder[i], m_pExtraRewards, TAG_FIRST_EXTRA_HOLDER + i) != nullptr &&
            m_pExtraCard[i] == nullptr)
            m_pExtraCard[i] = CCardUI::CreateInHolder(m_pExtraHolder[i], ECardUIType_CardHead);
    }
    BindCtrl(m_pExtraFirstText, m_pExtraRewards, TAG_EXTRA_FIRST_TEXT);
    BindCtrl(m_pExtraSecondText, m_pExtraRewards, TAG_EXTRA_SECOND_TEXT);
    BindCtrl(m_pFriendText, m_pExtraRewards, TAG_FRIEND_TEXT);
    for (int nRow = 0; nRow < CARD_ROWS; ++nRow)
    {
        BindCtrl(m_pCardRow[nRow], TAG_FIRST_CARD_ROW + nRow);
        for (int c = 0; c < ROW_CTRL_COUNT; ++c)
        {
            // The level text of row index 2 is searched from the root; the other row controls are
            // searched inside their own row panel.
            engine::Widget* pParent = nRow == ROW_CARD_IN_ROOT && c == ROW_LEVEL ? m_pRoot : m_pCardRow[nRow];
            BindCtrl(m_pRowCtrl[nRow][c], pParent, ROW_TAGS[nRow][c]);
        }
        if (m_pRowCard[nRow] == nullptr)
            m_pRowCard[nRow] = CCardUI::CreateInHolder(m_pRowCtrl[nRow][ROW_HEAD], ECardUIType_CardHead);
    }
    BindCtrl(m_pActivity, TAG_ACTIVITY);
    BindCtrl(m_pActivityText, m_pActivity, TAG_ACTIVITY_TEXT);
    BindCtrl(m_pActivityMark, m_pActivity, TAG_ACTIVITY_MARK);
    BindCtrl(m_pArena, TAG_ARENA);
    BindCtrl(m_pArenaScore, m_pArena, TAG_ARENA_SCORE);
    BindCtrl(m_pArenaCoupon, m_pArena, TAG_ARENA_COUPON);
    BindCtrl(m_pRankEffect, m_pArena, TAG_ARENA_RANK_EFFECT);
    BindCtrl(m_pFinalEffect, m_pArena, TAG_ARENA_FINAL_EFFECT);
    // The tag right after the first place's is left out: index 0 uses TAG_ARENA_FIRST_PLACE
    // itself, index 1 that tag plus 2, index 2 that tag plus 3.
    for (int i = 0; i < PLACE_MARKS; ++i)
        BindCtrl(m_pPlaceMark[i], m_pArena, i == 0 ? TAG_ARENA_FIRST_PLACE : TAG_ARENA_FIRST_PLACE + 1 + i);
    return true;
}

bool CFightOverUI::DoEventAdd()
{
    return AddTouchEvents<CFightOverUI>(
        {{m_pGoOn, &CFightOverUI::MouseClickGoOn}, {m_pFightAgain, &CFightOverUI::MouseClickFightAgain}});
}

// Hides the activity panel first, so ShowActivityUI(true) only lasts when it comes afterwards.
// Then it names the friend who helped in the fight; an id of 0 means nobody did, and the text is
// left as it stands.
void CFightOverUI::OnShowPanel()
{
    Show(m_pActivity, false);
    CFriendHelper* pFriends = Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr;
    const uint64_t uFriend = pFriends != nullptr ? pFriends->GetHelpedFightFriend() : 0;
    if (uFriend == 0)
        return;
    const CFriendInfo* pInfo = pFriends->GetFriendHelpFight(uFriend);
    SetText(m_pFriendText,
            CTextFormat::Format(UIText(TEXT_FRIEND_HELPED),
                                {pInfo != nullptr ? pInfo->GetName() : std::string()}, FRIEND_TEXT_BYTES));
}

void CFightOverUI::ClickUIOver(CMsgParam&) {}

// ShowLevelUpMsg compares the level with the player's current one and clears both values once it
// has opened the popup, so they have to be set anew for each fight.
void CFightOverUI::SetLastParam(int nThewBefore, int nLevelBefore)
{
    m_nLastThew = nThewBefore;
    m_nLastLevel = nLevelBefore;
}

void CFightOverUI::ShowActivityUI(bool bShow)
{
    Show(m_pActivity, bShow);
}

// --- set-up

void CFightOverUI::ResetCountUps()
{
    // Fresh SCountUp values drop the targets and running flags of the last fight. A sequence calls
    // this before it sets a target, since a later call would wipe it.
    m_Gold = SCountUp();
    m_Exp = SCountUp();
    m_Bar = SCountUp();
    SetText(m_pGold, "0");
    SetText(m_pExpText, "0");
    if (m_pExpBar != nullptr)
        m_pExpBar->setPercent(0.0f);
}

// The boss name takes two lookups: the stage gives a card id and the card table gives the name.
// Each text is hidden when its record is missing, so the name of an earlier stage cannot stay on
// screen.
void CFightOverUI::ShowStageNames()
{
    const CFubenBase* pStage = CurStage();
    Show(m_pStageName, pStage != nullptr);
    if (pStage != nullptr)
        SetText(m_pStageName, pStage->GetName());
    const CCardParam* pBoss =
        pStage != nullptr ? FindRecord<CCardParam>(TABLE_CARD, pStage->GetBoss()) : nullptr;
    Show(m_pBossName, pBoss != nullptr);
    if (pBoss != nullptr)
        SetText(m_pBossName, pBoss->GetName());
}

void CFightOverUI::ShowLevelTexts()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    const CDynamicData* pData = pPlayer->GetDynamicData();
    const PlayerLevelParam* pLevel = FindRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, pData->GetCurLevel());
    // Guards the division below. It is a member because STEP_EXP, which runs later, shows the
    // percent text only when it is set.
    m_bPercentValid = pLevel != nullptr && pLevel->GetExp() > 0;
    if (!m_bPercentValid)
    {
        Show(m_pExpPercent, false);
    }
    else
    {
        // The cast to double keeps the fraction that integer division would lose, and the cast
        // back cuts it off: 150 of 400 is 37.5 and shows as "37%".
        const int nPercent = static_cast<int>(static_cast<double>(pData->GetSlot(CDynamicData::SLOT_EXP)) /
                                              pLevel->GetExp() * 100.0);
        SetText(m_pExpPercent, std::to_string(nPercent) + "%");
    }
    SetText(m_pLevel, "Lv:" + std::to_string(pData->GetCurLevel()));
}

void CFightOverUI::HideCardRows()
{
    for (int nRow = 0; nRow < CARD_ROWS; ++nRow)
    {
        for (engine::Widget* pCtrl : m_pRowCtrl[nRow])
            Show(pCtrl, false);
        Show(m_pCardRow[nRow], false);
    }
}

// Clears the holders before a reward step; FillRewards then shows only those it fills, so a
// shorter list leaves no holder of an earlier one behind.
void CFightOverUI::HideRewardHolders(engine::Widget* const* pHolders)
{
    for (int i = 0; i < REWARD_SLOTS; ++i)
        Show(pHolders[i], false);
}

// Puts the screen into its starting state and queues the gold and experience counts.
// PlayUpgradeEffect reads the experience target set here, so a sequence has to call this before
// it.
void CFightOverUI::ResetUIVisible()
{
    Show(m_pBestBelowThree, false);
    Show(m_pOwnRewards, false);
    Show(m_pFightAgain, false);
    for (engine::Widget* pStar : m_pStar)
        Show(pStar, false);
    ShowStageNames();

    const CFubenBase* pStage = CurStage();
    CPlayer* pPlayer = ThePlayer();
    const float fWait = ConfigFloat(EConfig_FightOverStepWait);
    if (pStage != nullptr && pPlayer != nullptr)
    {
        const CDynamicData* pData = pPlayer->GetDynamicData();
        // A treasure box adds its gold only when both of its slots are 1, that is when it followed
        // and was won. With 100 from the stage, 50 from the first box and a second box that was
        // lost, the target is 150.
        long long nGold = pStage->GetMoney();
        if (pData->GetSlot(CDynamicData::SLOT_BOX1_FOLLOWS) == 1 &&
            pData->GetSlot(CDynamicData::SLOT_BOX1_WON) == 1)
            nGold += pStage->GetDrop15();
        if (pData->GetSlot(CDynamicData::SLOT_BOX2_FOLLOWS) == 1 &&
            pData->GetSlot(CDynamicData::SLOT_BOX2_WON) == 1)
            nGold += pStage->GetDrop25();
        m_Gold.fTarget = static_cast<float>(nGold);
        PlayStep(STEP_GOLD, fWait);
        m_Exp.fTarget = static_cast<float>(pStage->GetExp());
        PlayStep(STEP_EXP, fWait);
    }
    else
    {
        Show(m_pGold, false);
        Show(m_pExpText, false);
    }
    ShowLevelTexts();
    HideCardRows();
    Show(m_pExtraRewards, false);
    Show(m_pArena, false);
}

// --- timed steps

void CFightOverUI::PlayStep(EStep eStep, float fDelay)
{
    // The step number travels in the wait's user tag, so one callback serves every step and
    // several waits can run side by side without a shared "current step". Tag and callback are set
    // before the event is played.
    auto* pWait = new CWaitEffect(m_pCarrier, fDelay, false);
    pWait->GetUserTag1().SetInt(eStep);
    pWait->RegisterCallBack(this, &CFightOverUI::OnStepEnd);
    PlayEffectEvent(pWait);
}

// Ends a step's wait and also the last reward drop, which FillRewards tags in the same way. An id
// that the event manager does not find starts no step.
void CFightOverUI::OnStepEnd(int nId)
{
    CEventMgr* pEvents = Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
    const CBaseEvent* pEvent = pEvents != nullptr ? pEvents->FindEvent(nId) : nullptr;
    OnEffectEventEnd(nId);
    if (pEvent != nullptr)
        RunStep(static_cast<EStep>(pEvent->GetUserTag1().GetInt()));
}

void CFightOverUI::RunStep(EStep eStep)
{
    switch (eStep)
    {
        case STEP_GOLD:
            // The counting steps only show their control and set bRunning; the counting itself
            // happens in FrameOnMove.
            Show(m_pGold, true);
            m_Gold.bRunning = true;
            break;
        case STEP_EXP:
            Show(m_pExpPercent, m_bPercentValid);
            Show(m_pExpText, true);
            m_Exp.bRunning = true;
            break;
        case STEP_EXP_BAR:
            Show(m_pExpBar, true);
            m_Bar.bRunning = true;
            break;
        case STEP_CARD_ROWS:
            SetCardUIShow();
            break;
        case STEP_OWN_REWARDS:
            ShowRewardMyself();
            break;
        case STEP_EXTRA_REWARDS:
            SetFriendUI();
            break;
        case STEP_LEVEL_UP:
            ShowLevelUpMsg();
            break;
        case STEP_FAIL_CARD_ROWS:
            FailShowCard();
            break;
    }
}

// --- the experience bar, the stars and the arena marks

void CFightOverUI::PlayUpgradeEffect()
{
    if (m_pExpBar == nullptr || !m_pExpBar->isVisible())
        return;
    CPlayer* pPlayer = ThePlayer();
    const PlayerLevelParam* pLevel =
        pPlayer != nullptr
            ? FindRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, pPlayer->GetDynamicData()->GetCurLevel())
            : nullptr;
    // A level without a row, or one that needs no experience, would leave nothing to divide by, so
    // the bar is hidden instead of filled.
    if (pLevel == nullptr || pLevel->GetExp() <= 0)
    {
        Show(m_pExpBar, false);
        return;
    }
    const float fNeed = static_cast<float>(pLevel->GetExp());
    const float fExp = static_cast<float>(pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_EXP));
    // The experience slot is taken to hold the gain already, so the start is found by subtracting
    // it. With 300 now, a gain of 100 and a need of 400, the bar runs from 50 to 75. After a
    // level-up, 40 now with the same gain and need gives a start of -15 and an end of 10.
    m_Bar.fStart = (fExp - m_Exp.fTarget) / fNeed * 100.0f;
    m_Bar.fCurrent = m_Bar.fStart;
    m_Bar.fTarget = fExp / fNeed * 100.0f;
    m_pExpBar->setPercent(m_Bar.fStart);
    PlayStep(STEP_EXP_BAR, ConfigFloat(EConfig_FightOverStepWait));
}

// Starts the action of a star or an arena mark and tells the caller whether it could. The chains
// are built on the end callback, so on false the caller has to carry on by itself or the chain
// would stop there. Both chains share m_nStarActionId, which LeaveFight uses to stop a running
// action.
bool CFightOverUI::PlayMarkAction(engine::Widget* pWidget, void (CFightOverUI::*pOnEnd)(int))
{
    CCtrlActionMgr* pActions = Logic() != nullptr ? Logic()->GetCtrlActionMgr() : nullptr;
    CBaseAction* pAction =
        pActions != nullptr && pWidget != nullptr ? pActions->AddAction(pWidget, ACTION_MARK) : nullptr;
    if (pAction == nullptr)
        return false;
    pAction->RegisterCallBack(this, pOnEnd);
    m_nStarActionId = PlayEffectEvent(pAction);
    return true;
}

void CFightOverUI::PlayStars()
{
    m_nStarStep = 0;
    // A star whose action cannot start ends at once, so the chain always reaches its end.
    if (!PlayMarkAction(m_pStar[0], &CFightOverUI::OnStarEnd))
        OnStarEnd(0);
}

// Shows the star whose action ended and starts the next while more were won. With two won, the
// first end moves the step to 1 and plays star index 1; the second moves it to 2, the loop breaks
// and the level-up message follows.
void CFightOverUI::OnStarEnd(int nId)
{
    OnEffectEventEnd(nId);
    if (nId == m_nStarActionId)
        m_nStarActionId = 0;
    CPlayer* pPlayer = ThePlayer();
    const int nWon = pPlayer != nullptr ? pPlayer->GetClientBattleCache()->GetStarWon() : 0;
    for (;;)
    {
        if (m_nStarStep < STAR_COUNT)
        {
            Show(m_pStar[m_nStarStep], true);
            ++m_nStarStep;
        }
        // Only steps 1 and 2 have a further star to play, which keeps the index below at 1 or 2
        // however large the won count is.
        if (m_nStarStep >= nWon || (m_nStarStep != 1 && m_nStarStep != 2))
            break;
        // When this action cannot start, the loop goes round again and shows the star without it.
        if (PlayMarkAction(m_pStar[m_nStarStep], &CFightOverUI::OnStarEnd))
            return;
    }
    ShowLevelUpMsg();
}

void CFightOverUI::PlayArenaRank()
{
    m_nRankStep = 0;
    Show(m_pRankEffect, true);
    if (!PlayMarkAction(m_pRankEffect, &CFightOverUI::OnArenaRankEnd))
        OnArenaRankEnd(0);
}

// The order is rank effect, place mark, final effect. m_nRankStep tells which comes next: 0 leads
// to the place mark, 1 to the final effect, and 2 skips the loop and goes to the level-up message.
void CFightOverUI::OnArenaRankEnd(int nId)
{
    OnEffectEventEnd(nId);
    if (nId == m_nStarActionId)
        m_nStarActionId = 0;
    // Each mark that cannot play (or a place outside the ten) passes on to the next at once.
    while (m_nRankStep < 2)
    {
        engine::Widget* pNext = nullptr;
        if (m_nRankStep == 0)
        {
            CPlayer* pPlayer = ThePlayer();
            const int nPlace = pPlayer != nullptr ? pPlayer->GetArenaHelper()->m_nRacePlace : -1;
            // The place counts from 0, so 4 picks the fifth mark; without a player it is -1 and no
            // mark is picked.
            pNext = nPlace >= 0 && nPlace < PLACE_MARKS ? m_pPlaceMark[nPlace] : nullptr;
        }
        else
        {
            pNext = m_pFinalEffect;
        }
        // The step moves on before the action starts, so the next end callback finds the following
        // mark and not this one again.
        ++m_nRankStep;
        Show(pNext, true);
        if (pNext != nullptr && PlayMarkAction(pNext, &CFightOverUI::OnArenaRankEnd))
            return;
    }
    ++m_nRankStep;
    ShowLevelUpMsg();
}

// Unlocks the buttons, then opens the level-up popup if the level differs from the recorded one.
// More than one chain can arrive here in the same fight, so both recorded values are cleared after
// use and a second arrival opens nothing.
void CFightOverUI::ShowLevelUpMsg()
{
    m_bDone = true;
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr || m_nLastLevel == 0 || m_nLastLevel == pPlayer->GetDynamicData()->GetCurLevel())
        return;
    ShowPanelDirect(EUIType_MsgLevelUpUI);
    CMsgLevelUpUI* pPopup = CUIManager::FindScreen<CMsgLevelUpUI>(EUIType_MsgLevelUpUI);
    if (pPopup != nullptr)
        pPopup->SetMsgParam(m_nLastThew, m_nLastLevel);
    m_nLastThew = 0;
    m_nLastLevel = 0;
}

// --- card rows

void CFightOverUI::FillCardRow(int nRow, int nCardId, int nLevel, int nExp, const std::string& strGain)
{
    engine::Widget* const* pCtrl = m_pRowCtrl[nRow];
    Show(pCtrl[ROW_HEAD], true);
    if (m_pRowCard[nRow] != nullptr)
        m_pRowCard[nRow]->SetCardHeadByItemID(EUIType_FightOverUI, nCardId);
    SetText(pCtrl[ROW_LEVEL], "Lv:" + std::to_string(nLevel));
    Show(pCtrl[ROW_LEVEL], true);
    Show(pCtrl[ROW_SECOND], true);
    SetText(pCtrl[ROW_EXP_GAIN], strGain);
    Show(pCtrl[ROW_EXP_GAIN], true);
    CPlayer* pPlayer = ThePlayer();
    // A card is full when it has the player's own level and all the experience that level needs;
    // then both max controls replace the bar. With player and card at level 20 and a need of 500,
    // a card holding 500 is full, while one holding 250 gets a bar at 50.
    const int nNeed = CardLevelExp(nLevel);
    const bool bMax = pPlayer != nullptr && nNeed > 0 && nLevel == pPlayer->GetDynamicData()->GetCurLevel() &&
                      nExp == nNeed;
    Show(pCtrl[ROW_MAX], bMax);
    Show(pCtrl[ROW_MAX_MORE], bMax);
    // A level that needs no experience has no bar to fill.
    auto* pBar = dynamic_cast<engine::LoadingBar*>(pCtrl[ROW_EXP_BAR]);
    Show(pCtrl[ROW_EXP_BAR], !bMax && nNeed > 0);
    if (pBar != nullptr && !bMax && nNeed > 0)
        pBar->setPercent(static_cast<float>(static_cast<double>(nExp) / nNeed * 100.0));
}

// Rows come in one after another: with a stagger of 0.2, row index 3 starts its fade after 0.6.
void CFightOverUI::FadeInRow(int nRow)
{
    engine::Widget* pPanel = m_pCardRow[nRow];
    if (pPanel == nullptr)
        return;
    Show(pPanel, true);
    PlayEffectEvent(new CFadeEffect(pPanel, 0, 255, ConfigFloat(EConfig_FightOverRowFade),
                                    static_cast<float>(nRow) * ConfigFloat(EConfig_FightOverRowStagger),
                                    false));
}

void CFightOverUI::SetCardUIShow()
{
    CPlayer* pPlayer = ThePlayer();
    // m_vCardExp holds three numbers per card: the first finds the card and the third is compared
    // with its present level. A length that is not a multiple of 3 would shift these fields, so
    // such a list is dropped whole.
    if (pPlayer == nullptr || m_vCardExp.empty() || m_vCardExp.size() % 3 != 0)
        return;
    const CFubenBase* pStage = CurStage();
    const std::string strGain = "exp+" + std::to_string(pStage != nullptr ? pStage->GetHeroExp() : 0);
    int nRow = 0;
    for (size_t i = 0; i + 2 < m_vCardExp.size() && nRow < CARD_ROWS; i += 3)
    {
        const CCardData* pCard = pPlayer->GetCardContainer()->GetCardDataByItemID(m_vCardExp[i]);
        // A card that is not found uses up no row, because nRow only moves on after a row was
        // filled; the rows shown have no gaps.
        if (pCard == nullptr)
            continue;
        FillCardRow(nRow, pCard->GetCardItemID(), pCard->GetLevel(), pCard->GetExp(), strGain);
        // A level other than the listed one is taken as a level-up. The row index goes along in
        // the effect's tag, since several rows can play it at once.
        if (pCard->GetLevel() != m_vCardExp[i + 2] && m_pRowCard[nRow] != nullptr &&
            m_pRowCard[nRow]->GetRoot() != nullptr)
        {
            auto* pEffect = new CEffectCombinEvent(
                EFFECT_CARD_LEVEL_UP, m_pRowCard[nRow]->GetRoot(),
                engine::Vec2(static_cast<float>(ConfigInt(EConfig_CardLevelUpEffectX)),
                             static_cast<float>(ConfigInt(EConfig_CardLevelUpEffectY))),
                0.0f, 0.0f, false);
            pEffect->GetUserTag1().SetInt(nRow);
            pEffect->RegisterCallBack(this, &CFightOverUI::OnRowLevelUpEnd);
            PlayEffectEvent(pEffect);
        }
        FadeInRow(nRow);
        ++nRow;
    }
}

// The level-up mark of a row appears only after its effect has ended. An event that is not found
// gives -1, which the range test turns away.
void CFightOverUI::OnRowLevelUpEnd(int nId)
{
    CEventMgr* pEvents = Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
    const CBaseEvent* pEvent = pEvents != nullptr ? pEvents->FindEvent(nId) : nullptr;
    OnEffectEventEnd(nId);
    const int nRow = pEvent != nullptr ? static_cast<int>(pEvent->GetUserTag1().GetInt()) : -1;
    if (nRow >= 0 && nRow < CARD_ROWS)
        Show(m_pRowCtrl[nRow][ROW_LEVEL_UP], true);
}

void CFightOverUI::FailShowCard()
{
    // After a defeat the rows come from the battle queue, whose positions count from 1, and not
    // from m_vCardExp. Empty positions are skipped: cards at 1 and 3 fill rows 0 and 1.
    ShowLevelTexts();
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    int nRow = 0;
    for (int nPos = 1; nPos <= CARD_ROWS; ++nPos)
    {
        const CCardData* pCard = pPlayer->GetBattleQueue()->GetBattleCardData(nPos);
        if (pCard == nullptr)
            continue;
        FillCardRow(nRow, pCard->GetCardItemID(), pCard->GetLevel(), pCard->GetExp(), "exp+0");
        FadeInRow(nRow);
        ++nRow;
    }
}

// --- rewards

int CFightOverUI::FillRewards(engine::Widget* const* pHolders, CCardUI* const* pCards,
                              const std::vector<int>& vCards, const std::vector<std::pair<int, int>>& vItems,
                              EStep eNext, bool bCardShow)
{
    // Cards take the first holders and items the rest, up to REWARD_SLOTS. With twelve holders, 10
    // cards and 5 items, the last 3 items are not shown.
    const int nCount =
        static_cast<int>(std::min(vCards.size() + vItems.size(), static_cast<size_t>(REWARD_SLOTS)));
    if (nCount == 0)
    {
        PlayStep(eNext, NOTHING_TO_SHOW_WAIT);
        return 0;
    }
    CItemHelper* pItems = Logic() != nullptr ? Logic()->GetItemHelper() : nullptr;
    CCtrlActionMgr* pActions = Logic() != nullptr ? Logic()->GetCtrlActionMgr() : nullptr;
    const float fStagger = ConfigFloat(EConfig_FightOverRewardStagger);
    for (int i = 0; i < nCount; ++i)
    {
        CCardUI* pCard = pCards[i];
        if (i < static_cast<int>(vCards.size()))
        {
            if (pCard != nullptr)
                pCard->SetCardHeadByCardId(EUIType_MopUpDropListUI, vCards[i]);
            // The twelfth holder is the last: its card opens no reveal.
            if (bCardShow && i != REWARD_SLOTS - 1)
            {
                ShowPanelDirect(EUIType_CardShowUI);
                CMsgParam param(vCards[i]);
                param.SetBool(false);
                if (CMsgCenterMgr* pMsg = MsgCenter())
                    pMsg->DispatchMsg(KEY_CARD_SHOW, param);
            }
        }
        else
        {
            // Items follow the cards, so the index is shifted back: with 3 cards, holder index 4
            // shows item index 1.
            const std::pair<int, int>& item = vItems[i - vCards.size()];
            if (pItems != nullptr && pCard != nullptr)
            {
                // The list mixes two kinds of goods: an id without a row in the item table is
                // shown as equipment.
                if (FindRecord<CItemParam>(TABLE_ITEM, item.first) != nullptr)
                    pItems->ShowItem(pCard, static_cast<unsigned int>(item.first), EUIType_MopUpDropListUI,
                                     item.second);
                else
                    pItems->ShowEquip(pCard, static_cast<unsigned int>(item.first), EUIType_MopUpDropListUI,
                                      item.second);
            }
            WriteLog("CFightOverUI: reward item " + std::to_string(item.first) + " x" +
                     std::to_string(item.second));
        }
        Show(pHolders[i], true);
        if (pCard != nullptr)
            Show(pCard->GetRoot(), true);
        CBaseAction* pAction = pActions != nullptr && pHolders[i] != nullptr
                                   ? pActions->CreateAction(pHolders[i], ACTION_REWARD, true,
                                                            static_cast<float>(i) * fStagger, false)
                                   : nullptr;
        // Only the last drop carries the next step, so that step starts once for the whole row and
        // not once per holder.
        if (i + 1 < nCount)
        {
            PlayEffectEvent(pAction);
            continue;
        }
        // The last holder's drop leads on; one that cannot start leads on at once.
        if (pAction == nullptr)
        {
            RunStep(eNext);
            break;
        }
        pAction->GetUserTag1().SetInt(eNext);
        pAction->RegisterCallBack(this, &CFightOverUI::OnStepEnd);
        PlayEffectEvent(pAction);
    }
    return nCount;
}

void CFightOverUI::ShowRewardMyself()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    // Cards stay single, so the same card dropped twice takes two holders, while equal items share
    // one: item 7 dropped three times becomes (7, 3). The card list is a member and is emptied
    // first, or the cards of an earlier fight would show again.
    m_vOwnDropCards.clear();
    std::vector<std::pair<int, int>> vItems;
    for (const DropParam& drop : pPlayer->GetClientBattleCache()->GetDropWon())
    {
        if (drop.nType == DropParam::DROP_CARD)
        {
            m_vOwnDropCards.push_back(drop.nId);
            continue;
        }
        if (drop.nType != DropParam::DROP_ITEM)
            continue;
        AddItemCount(vItems, drop.nId, 1);
    }
    WriteLog("CFightOverUI: " + std::to_string(m_vOwnDropCards.size()) + " cards dropped");
    FillRewards(m_pOwnHolder, m_pOwnCard, m_vOwnDropCards, vItems, STEP_EXTRA_REWARDS, true);
}

void CFightOverUI::SetFriendUI()
{
    // The list holds triples of kind, id and count. An empty list, or a length that is not a
    // multiple of 3, ends the reward chain here, so STEP_LEVEL_UP only follows from a list that
    // can be read.
    if (m_vExtraReward.empty() || m_vExtraReward.size() % 3 != 0)
        return;
    Show(m_pExtraRewards, true);
    HideRewardHolders(m_pExtraHolder);
    SetText(m_pExtraFirstText, "0");
    SetText(m_pExtraSecondText, "0");
    std::vector<int> vCards;
    std::vector<std::pair<int, int>> vItems;
    for (size_t i = 0; i + 2 < m_vExtraReward.size(); i += 3)
    {
        const int nKind = m_vExtraReward[i];
        const int nId = m_vExtraReward[i + 1];
        const int nCount = m_vExtraReward[i + 2];
        if (nKind == EXTRA_CARD)
        {
            vCards.push_back(nId);
        }
        else if (nKind == EXTRA_ITEM)
        {
            AddItemCount(vItems, nId, nCount);
        }
        else if (nKind == EXTRA_FIRST_TEXT)
        {
            // The text kinds ignore the id, and each write replaces the last: two triples with
            // counts 5 and 8 leave 8, where equal items would add up to 13.
            SetText(m_pExtraFirstText, std::to_string(nCount));
        }
        else if (nKind == EXTRA_SECOND_TEXT)
        {
            SetText(m_pExtraSecondText, std::to_string(nCount));
        }
    }
    FillRewards(m_pExtraHolder, m_pExtraCard, vCards, vItems, STEP_LEVEL_UP, false);
}

// --- the four sequences

void CFightOverUI::SetFightVictory()
{
    // The order matters: ResetCountUps clears the targets, ResetUIVisible sets them and
    // PlayUpgradeEffect reads the experience one. The buttons stay locked until the star or the
    // reward chain reaches ShowLevelUpMsg.
    m_bVictory = true;
    if (CPlayer* pPlayer = ThePlayer())
        pPlayer->GetDynamicData()->SetLastFightWon(true);
    ResetCountUps();
    ResetUIVisible();
    m_bDone = false;
    Show(m_pFailureTitle, false);
    Show(m_pOwnRewards, true);
    CPlayer* pPlayer = ThePlayer();
    const FubenBaseData* pProgress =
        pPlayer != nullptr ? pPlayer->GetFubenMgr()->GetFubenBaseDataById(CurStageId()) : nullptr;
    if (pProgress == nullptr)
    {
        // Without a progress record there is nothing to play: the buttons work at once.
        m_bDone = true;
        return;
    }
    Show(m_pBestBelowThree, pProgress->nStar != STAR_COUNT);
    Show(m_pFightAgain, false);
    for (int nRow = 0; nRow < CARD_ROWS; ++nRow)
        Show(m_pRowCtrl[nRow][ROW_LEVEL_UP], false);
    PlayStars();
    PlayUpgradeEffect();
    PlayStep(STEP_CARD_ROWS, ConfigFloat(EConfig_FightOverRowWait));
    HideRewardHolders(m_pOwnHolder);
    PlayStep(STEP_OWN_REWARDS, ConfigFloat(EConfig_FightOverRewardWait));
    Show(m_pArena, false);
}

void CFightOverUI::SetFightFailure()
{
    // After a defeat the buttons work at once and no reward step is queued. Both targets are 0, so
    // the counts show "0" and end in their first frame, and the experience bar starts and ends at
    // the same percent.
    m_bVictory = false;
    if (CPlayer* pPlayer = ThePlayer())
        pPlayer->GetDynamicData()->SetLastFightWon(false);
    ResetCountUps();
    m_bDone = true;
    Show(m_pOwnRewards, true);
    Show(m_pVictoryTitle, false);
    Show(m_pStarPanel, true);
    Show(m_pFailureTitle, true);
    for (engine::Widget* pStar : m_pStar)
        Show(pStar, false);
    ShowStageNames();
    m_Gold.fTarget = 0.0f;
    m_Exp.fTarget = 0.0f;
    const float fWait = ConfigFloat(EConfig_FightOverStepWait);
    PlayStep(STEP_GOLD, fWait);
    PlayStep(STEP_EXP, fWait);
    ShowLevelTexts();
    PlayUpgradeEffect();
    HideCardRows();
    Show(m_pExtraRewards, false);
    PlayStep(STEP_FAIL_CARD_ROWS, ConfigFloat(EConfig_FightOverRowWait));
}

void CFightOverUI::FinishActivity()
{
    // In an activity the buttons work at once, while the counts, card rows and rewards still play.
    // No star chain is started, and the star panel is hidden.
    ResetCountUps();
    ResetUIVisible();
    m_bDone = true;
    Show(m_pFailureTitle, false);
    Show(m_pOwnRewards, true);
    for (int nRow = 0; nRow < CARD_ROWS; ++nRow)
        Show(m_pRowCtrl[nRow][ROW_LEVEL_UP], false);
    PlayUpgradeEffect();
    HideRewardHolders(m_pOwnHolder);
    PlayStep(STEP_CARD_ROWS, ConfigFloat(EConfig_FightOverRowWait));
    PlayStep(STEP_OWN_REWARDS, ConfigFloat(EConfig_FightOverRewardWait));

    CActivityHelper* pActivity = Logic() != nullptr ? Logic()->GetActivityHelper() : nullptr;
    CPlayer* pPlayer = ThePlayer();
    const int nRound = pPlayer != nullptr ? pPlayer->GetBattleHelper()->GetRoundIndex() : 0;
    CStandUI* pStand = CUIManager::FindScreen<CStandUI>(EUIType_StandUI);
    const float fUsed = pStand != nullptr ? pStand->GetActivityUseTime() : 0.0f;
    std::string strText;
    // A win with a measured time shows that time; any other result shows a number of rounds.
    if (pActivity != nullptr && pActivity->m_bLastFightWon && fUsed > 0.0f)
    {
        const int nSeconds = static_cast<int>(fUsed);
        char szTime[16];
        // Whole seconds are split into minutes and seconds: 125.8 is cut to 125 and shows as
        // "02:05".
        std::snprintf(szTime, sizeof(szTime), "%02d:%02d", (nSeconds / 60) % 60, nSeconds % 60);
        strText = szTime;
    }
    else
    {
        const bool bWon = pActivity != nullptr && pActivity->m_bLastFightWon;
        // A won round counts as well: index 4 gives 5 after a win and 4 after a defeat.
        strText = CTextFormat::Format(UIText(TEXT_ACTIVITY_ROUND), {bWon ? nRound + 1 : nRound});
    }
    SetText(m_pActivityText, strText);
    Show(m_pArena, false);
    Show(m_pStarPanel, false);
    Show(m_pActivityMark, pActivity != nullptr && pActivity->m_bNewBest);
}

void CFightOverUI::FinishArena()
{
    // The arena panel is hidden first and comes back only for an arena stage, with the point and
    // coupon changes filled in. The chain started by PlayArenaRank ends in ShowLevelUpMsg, which
    // unlocks the buttons.
    ResetCountUps();
    ResetUIVisible();
    Show(m_pOwnRewards, true);
    Show(m_pVictoryTitle, false);
    Show(m_pStarPanel, false);
    Show(m_pFailureTitle, false);
    HideRewardHolders(m_pOwnHolder);
    Show(m_pArena, false);
    Show(m_pRankEffect, false);
    Show(m_pFinalEffect, false);
    for (engine::Widget* pMark : m_pPlaceMark)
        Show(pMark, false);
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer != nullptr && pPlayer->GetCurFubenType() == CPlayer::FUBEN_TYPE_ARENA)
    {
        const CArenaHelper* pArena = pPlayer->GetArenaHelper();
        SetText(m_pArenaScore, Signed(pArena->m_nPointChange));
        SetText(m_pArenaCoupon, Signed(pArena->m_nCouponChange));
        Show(m_pArena, true);
    }
    PlayArenaRank();
    PlayUpgradeEffect();
    PlayStep(STEP_CARD_ROWS, ConfigFloat(EConfig_FightOverRowWait));
    PlayStep(STEP_OWN_REWARDS, ConfigFloat(EConfig_FightOverRewardWait));
}

// --- count-ups

void CFightOverUI::TickCountUp(SCountUp& count, float fFrames, engine::Widget* pText)
{
    if (!count.bRunning)
        return;
    // Keeps a configured time of zero or less out of the division below; the run ends and the text
    // stays as it is.
    if (fFrames <= 0.0f)
    {
        count.bRunning = false;
        return;
    }
    // Equal steps add up to the target: 300 over 60 frames adds 5 per call, and a target of 0 is
    // reached in the first call. The text cuts off the fraction.
    count.fCurrent += count.fTarget / fFrames;
    // The frame that reaches the target shows it: float steps must not stop one short.
    if (count.fCurrent >= count.fTarget)
    {
        count.fCurrent = count.fTarget;
        count.bRunning = false;
    }
    SetText(pText, std::to_string(static_cast<long long>(count.fCurrent)));
}

void CFightOverUI::TickBar(float fFrames)
{
    if (!m_Bar.bRunning)
        return;
    if (fFrames <= 0.0f)
    {
        m_Bar.bRunning = false;
        return;
    }
    // The bar need not start at 0, so its step is the distance divided by the frames: from 50 to
    // 75 over 50 frames it is 0.5.
    m_Bar.fCurrent += (m_Bar.fTarget - m_Bar.fStart) / fFrames;
    if (m_Bar.fCurrent >= m_Bar.fTarget)
    {
        m_Bar.fCurrent = m_Bar.fTarget;
        m_Bar.bRunning = false;
    }
    if (m_pExpBar != nullptr)
        m_pExpBar->setPercent(m_Bar.fCurrent);
}

void CFightOverUI::FrameOnMove(float dt)
{
    (void)dt;
    // The configured time becomes a number of calls at 60 a second, so 1.5 gives 90. The steps
    // follow the frames, and dt plays no part.
    const float fCountFrames = ConfigFloat(EConfig_FightOverCountTime) * 60.0f;
    TickCountUp(m_Gold, fCountFrames, m_pGold);
    TickCountUp(m_Exp, fCountFrames, m_pExpText);
    TickBar(ConfigFloat(EConfig_FightOverBarTime) * 60.0f);
}

// --- buttons and the way back

void CFightOverUI::MouseClickGoOn(engine::Ref*, engine::TouchEventType eType)
{
    CClientStateMgr* pStates = Logic() != nullptr ? Logic()->GetClientStateMgr() : nullptr;
    // A click counts only when the touch has ended, the sequence has set m_bDone and the client is
    // not in a plot fight.
    if (!IsTouchEnded(eType) || !m_bDone ||
        (pStates != nullptr && pStates->GetCurState() == EClientState_PlotFight))
        return;
    LeaveFight();
}

void CFightOverUI::MouseClickFightAgain(engine::Ref*, engine::TouchEventType eType)
{
    CClientStateMgr* pStates = Logic() != nullptr ? Logic()->GetClientStateMgr() : nullptr;
    if (!IsTouchEnded(eType) || !m_bDone ||
        (pStates != nullptr && pStates->GetCurState() == EClientState_PlotFight))
        return;
    CPlayer* pPlayer = ThePlayer();
    const CFubenBase* pStage = CurStage();
    if (pPlayer == nullptr || pStage == nullptr ||
        pPlayer->GetFubenMgr()->GetFubenBaseDataById(CurStageId()) == nullptr)
        return;
    if (pPlayer->GetDynamicData()->GetCurThew() < pStage->GetThew())
        ShowPanelDirect(EUIType_ThewNoEnoughUI);
}

void CFightOverUI::LeaveFight()
{
    // Without a player the screen stays as it is. Otherwise the main state is entered first, then
    // the scene type decides the way back, and the screens are changed last.
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    if (CClientStateMgr* pStates = Logic() != nullptr ? Logic()->GetClientStateMgr() : nullptr)
        pStates->EnterState(EClientState_Main);
    const int nStage = CurStageId();
    const CFubenBase* pStage = CurStage();
    CFriendHelper* pFriends = Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr;
    const bool bHelped = pFriends != nullptr && pFriends->GetHelpedFightFriend() != 0;
    const int nFinish = m_bVictory ? nStage : -1;
    // The friend hint, or back to where the stage was chosen and the scripts told.
    auto finish = [&]()
    {
        // The friend hint takes the place of the usual way back: with it, neither the stage's
        // screen is opened nor the script called from here.
        if (bHelped)
        {
            pFriends->HintFriendProcess();
            return;
        }
        pPlayer->GetFubenMgr()->ForwardUIByFubenBaseId(nStage);
        RunLua(KEY_FIGHT_FINISH, nFinish);
    };
    if (pStage != nullptr)
    {
        switch (pStage->GetSceneType())
        {
            case CPlayer::FUBEN_TYPE_ACTIVITY:
            {
                CUIManager* pScreens = Screens();
                CActivityRankUI* pRank =
                    pScreens != nullptr ? pScreens->FindUI<CActivityRankUI>(EUIType_ActivityRankUI) : nullptr;
                if (pRank == nullptr && pScreens != nullptr)
                    pRank =
                        dynamic_cast<CActivityRankUI*>(pScreens->CreateGetUI(EUIType_ActivityRankUI, true));
                // Kept as it always was: without the ranking screen the way back ends here.
                if (pRank == nullptr)
                    return;
                CActivityHelper* pActivity = Logic() != nullptr ? Logic()->GetActivityHelper() : nullptr;
                if (pStage->GetActivityType() > 0 && pActivity != nullptr)
                {
                    if (const CActivityData* pRow =
                            FindRecord<CActivityData>(TABLE_ACTIVITY, pActivity->m_nCurActivityId))
                    {
                        int nIndex = 0;
                        // Empty ids are left out and the index moves on only for real ones, so 11,
                        // 0, 13 give 11 index 0 and 13 index 1. The screen gets at most
                        // RANK_STAGES of them.
                        for (int nId : pRow->GetFubenIds())
                        {
                            if (nIndex >= RANK_STAGES)
                                break;
                            if (nId != 0)
                                pRank->SetRankFuBenId(nIndex++, nId);
                        }
                    }
                    if (pActivity->m_nSelfRank >= 1 && pActivity->m_nSelfRank <= RANK_STAGES)
                        CActivitySend::SendAskRankData(nStage);
                }
                finish();
                break;
            }
            case CPlayer::FUBEN_TYPE_ARENA:
            {
                // When neither arena nor rank has changed, the way back is the hint or the ranking
                // with the script. A change in either opens the promotion screen instead of all
                // three.
                const CArenaHelper* pArena = pPlayer->GetArenaHelper();
                if (pArena->m_nOldArenaId == pArena->m_nNewArenaId &&
                    pArena->m_nOldRank == pArena->m_nNewRank)
                {
                    if (bHelped)
                    {
                        pFriends->HintFriendProcess();
                    }
                    else
                    {
                        pArena->GetArenaRank();
                        RunLua(KEY_FIGHT_FINISH, nFinish);
                    }
                }
                else if (Screens() != nullptr)
                {
                    Screens()->ShowPanel(EUIType_ArenaLeaguePromoteUI);
                }
                break;
            }
            case CPlayer::FUBEN_TYPE_PVP:
                CPvpSend::SendPvpChallengeFail();
                break;
            case CPlayer::FUBEN_TYPE_CRUSADE:
                CCrusadeSend::SendCrusadeChallengeFail();
                break;
            default:
                finish();
                break;
        }
    }
    // A star or mark action that is still running would call back later and carry its chain on
    // behind the main screen, so it is stopped first; 0 means that none is running.
    if (m_nStarActionId != 0)
        StopEffectEvent(m_nStarActionId);
    m_nStarActionId = 0;
    HidePanelDirect(EUIType_FightOverUI);
    HidePanelDirect(EUIType_AnswerUI);
    ShowPanelDirect(EUIType_NoticeUI);
    ShowPanelDirect(EUIType_MainUI);
    // Sent last, when the result and answer screens have been told to hide and the main screen to
    // show.
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->DispatchMsg(KEY_PASS_BATTLE);
}
