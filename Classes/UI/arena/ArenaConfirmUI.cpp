/*
 * Prepares an arena fight: it shows the boss, the rank rewards and the player's current battle
 * queue, then sends the request to enter. OnShowPanel fills the boss and reward part from the
 * tables, starting at the arena id kept in the arena helper. The card heads are filled separately
 * by ShowBattleQueue, which also records the chosen friend, and RefreshBattleQueue redraws the
 * player's own cards. The queue index lives in the battle queue helper, not here, so the methods
 * read it afresh whenever they need it.
 */
#include "UI/arena/ArenaConfirmUI.h"

#include <string>

#include "engine/Layout.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/cards/CardUI.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/main/LineUpStrip.h"
#include "UI/main/MainSecondaryHelper.h"
#include "arena/ArenaHelper.h"
#include "arena/ArenaSend.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueueHelper.h"
#include "social/FriendHelper.h"
#include "social/FriendInfo.h"
#include "tables/ArenaData.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/RankRewardData.h"
#include "tables/TableRankReward.h"

namespace
{
const int TAG_BOSS_HOLDER = 242;
const int TAG_BOSS_NAME = 243;
const int TAG_BOSS_DES = 244;
const int TAG_BACK = 246;
const int TAG_START = 259;
const int TAG_LINE_UP = 2893;
const int TAG_REWARD[CArenaConfirmUI::RANKS_REWARDED] = {250, 251, 252};
const int TAG_QUEUE_NUM = 4698;
const int TAG_QUEUE_SCROLL = 4699;
// The first five tags are looked up inside the queue scroll view, the last one under the screen's
// root.
const int TAG_HEAD[CArenaConfirmUI::HEAD_COUNT] = {254, 255, 256, 257, 258, 1390};
// Index of the helper's head and at the same time the number of the player's own heads, which take
// 0 to 4. Moving it changes the loop in RefreshBattleQueue too.
const int HELPER_HEAD = 5;
const int TEXT_RANK_REWARD = 105;
const int QUEUE_FIRST = 1;
const int QUEUE_LAST = 10;

CBattleQueueHelper* Queues()
{
    // A result other than null also means that Logic() is there, which OnStart relies on.
    return Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
}

void ShowHead(CCardUI* pHead, bool bVisible)
{
    if (pHead != nullptr && pHead->GetRoot() != nullptr)
        pHead->GetRoot()->setVisible(bVisible);
}
} // namespace

CArenaConfirmUI::~CArenaConfirmUI()
{
    for (CCardUI* pCard : m_pHead)
    {
        if (pCard == nullptr)
            continue;
        // ReleaseUI comes first because release gives up this screen's reference, after which the
        // card may no longer exist.
        pCard->ReleaseUI();
        pCard->release();
    }
    if (m_pBoss != nullptr)
    {
        m_pBoss->ReleaseUI();
        m_pBoss->release();
    }
}

bool CArenaConfirmUI::DoDataExchange()
{
    BindCtrl(m_pBossHolder, TAG_BOSS_HOLDER);
    BindCtrl(m_pBossName, TAG_BOSS_NAME);
    BindCtrl(m_pBossDes, TAG_BOSS_DES);
    BindCtrl(m_pBack, TAG_BACK);
    BindCtrl(m_pStart, TAG_START);
    BindCtrl(m_pLineUp, TAG_LINE_UP);
    for (int i = 0; i < RANKS_REWARDED; ++i)
        BindCtrl(m_pReward[i], TAG_REWARD[i]);
    BindCtrl(m_pQueueNum, TAG_QUEUE_NUM);
    BindCtrl(m_pQueueScroll, TAG_QUEUE_SCROLL);
    for (int i = 0; i < HEAD_COUNT; ++i)
    {
        // The helper's head sits outside the scroll view, so searching the scroll view for its tag
        // would be the wrong place.
        engine::Widget* pParent = i == HELPER_HEAD ? m_pRoot : m_pQueueScroll;
        BindCtrl(m_pHeadHolder[i], pParent, TAG_HEAD[i]);
        if (m_pHead[i] == nullptr)
            m_pHead[i] = CCardUI::CreateInHolder(m_pHeadHolder[i], ECardUIType_CardHead);
    }
    if (m_pBoss == nullptr)
        m_pBoss = CCardUI::CreateInHolder(m_pBossHolder, ECardUIType_CardHead);
    // Needs the scroll view bound above, and OnScroll later reads swipes from the same view.
    CLineUpStrip::SetUp(m_pQueueScroll);
    return true;
}

bool CArenaConfirmUI::DoEventAdd()
{
    if (m_pQueueScroll != nullptr)
        m_pQueueScroll->addEventListener([this](engine::Ref*, engine::ScrollviewEventType eType)
                                         { OnScroll(static_cast<int>(eType)); });
    return AddTouchEvents<CArenaConfirmUI>({{m_pBack, &CArenaConfirmUI::OnBack},
                                            {m_pLineUp, &CArenaConfirmUI::OnLineUp},
                                            {m_pStart, &CArenaConfirmUI::OnStart}});
}

void CArenaConfirmUI::OnShowPanel()
{
    // Blanked first, so a failed table lookup below doesn't leave the name and text of an earlier
    // boss.
    CUIToolHelper::SetCtrlText(m_pBossName, " ");
    CUIToolHelper::SetCtrlText(m_pBossDes, " ");
    CPlayer* pPlayer = ThePlayer();
    // The lookups form a chain: arena id to arena row, its stage id to stage row, that row's boss
    // id to card row. A missing link gives null and the later steps are skipped.
    const CArenaData* pArena =
        pPlayer != nullptr ? FindRecord<CArenaData>(TABLE_ARENA, pPlayer->GetArenaHelper()->m_nArenaId)
                           : nullptr;
    const CFubenBase* pStage =
        pArena != nullptr ? FindRecord<CFubenBase>(TABLE_FUBEN_BASE, pArena->GetStageId()) : nullptr;
    if (const CCardParam* pBoss =
            pStage != nullptr ? FindRecord<CCardParam>(TABLE_CARD, pStage->GetBoss()) : nullptr)
    {
        CUIToolHelper::SetCtrlText(m_pBossName, pBoss->GetName());
        CUIToolHelper::SetCtrlText(m_pBossDes, pBoss->GetExplain());
        if (m_pBoss != nullptr && m_pBoss->GetRoot() != nullptr)
            m_pBoss->SetCardHeadByCardId(EUIType_ArenaConfirmUI, pBoss->GetId());
    }
    if (pArena != nullptr)
        ShowRankRewards(pArena->GetStageId());
    const CBattleQueueHelper* pQueues = Queues();
    // An index outside 1 to 10, such as 0, asks for a change to the next queue before the number
    // is written. The label below reads the index again, so it shows the value after that change.
    if (pQueues != nullptr &&
        (pQueues->GetNowBattleQueueIndex() < QUEUE_FIRST || pQueues->GetNowBattleQueueIndex() > QUEUE_LAST))
        ChangeQueue(true);
    if (pQueues != nullptr)
        CUIToolHelper::SetCtrlText(m_pQueueNum, std::to_string(pQueues->GetNowBattleQueueIndex()));
}

void CArenaConfirmUI::ShowRankRewards(int nStageId)
{
    const CTableRankReward* pTable =
        Tables() != nullptr ? Tables()->FindTable<CTableRankReward>(TABLE_RANK_REWARD) : nullptr;
    if (pTable == nullptr)
        return;
    const std::string strFormat = Tables()->GetConfigText(TEXT_RANK_REWARD);
    // Ranks count from 1 but labels from 0, so rank 3 goes to m_pReward[2]. A rank without a
    // reward row leaves its label as it was.
    for (int nRank = 1; nRank <= RANKS_REWARDED; ++nRank)
    {
        const CRankRewardData* pReward =
            FindRecord<CRankRewardData>(TABLE_RANK_REWARD, pTable->GetRewardId(nStageId, nRank, 10, 2));
        if (pReward != nullptr)
            CUIToolHelper::SetCtrlText(m_pReward[nRank - 1],
                                       CTextFormat::Format(strFormat, {pReward->GetCredit()}));
    }
}

void CArenaConfirmUI::ShowBattleQueue(const CFriendInfo* pHelper)
{
    // Hides the helper's head as well, which RefreshBattleQueue never touches; without this a
    // friend from an earlier call would stay visible.
    for (CCardUI* pHead : m_pHead)
        ShowHead(pHead, false);
    RefreshBattleQueue();
    CFriendHelper* pFriends = Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr;
    if (pFriends == nullptr)
        return;
    // Written before the null check on purpose of order: without a helper the id becomes 0, which
    // replaces the friend set by an earlier call.
    pFriends->SetHelpedFightFriend(pHelper != nullptr ? pHelper->GetPlayerId() : 0);
    if (pHelper == nullptr)
        return;
    // Only the friend's first card, index 0, joins the fight data, and the same card is drawn in
    // the helper's head.
    pFriends->AddFriendCard(pHelper->GetCardId(0), pHelper->GetCardLevel(0), pHelper->GetCardStars(0));
    CCardUI* pHead = m_pHead[HELPER_HEAD];
    if (pHead != nullptr && pHead->GetRoot() != nullptr)
    {
        pHead->SetCardHeadByFriendInfo(EUIType_ArenaConfirmUI, pHelper->GetCardId(0),
                                       pHelper->GetCardStars(0), "");
        ShowHead(pHead, true);
    }
}

void CArenaConfirmUI::RefreshBattleQueue()
{
    const CBattleQueueHelper* pQueues = Queues();
    if (pQueues == nullptr)
        return;
    const int nIndex = pQueues->GetNowBattleQueueIndex();
    // Stops before the helper's head, so switching queues keeps the chosen friend on screen. A
    // slot whose card id is 0 or less is hidden and its head is not redrawn.
    for (int i = 0; i < HELPER_HEAD; ++i)
    {
        CCardUI* pHead = m_pHead[i];
        const int nCardId = pQueues->GetBattleQueueCardItemID(nIndex, i);
        ShowHead(pHead, nCardId > 0);
        if (nCardId > 0 && pHead != nullptr && pHead->GetRoot() != nullptr)
            pHead->SetCardHeadByItemID(EUIType_ArenaConfirmUI, nCardId);
    }
    CUIToolHelper::SetCtrlText(m_pQueueNum, std::to_string(nIndex));
}

void CArenaConfirmUI::ChangeQueue(bool bNext)
{
    // The change is made by the secondary helper, which is told which screen asked; nothing is
    // redrawn in this method.
    if (Logic() != nullptr && Logic()->GetMainSecondaryHelper() != nullptr)
        Logic()->GetMainSecondaryHelper()->ChangeBattleQueue(EUIType_ArenaConfirmUI, bNext);
}

void CArenaConfirmUI::OnBack(engine::Ref*, engine::TouchEventType eType)
{
    // Going back asks for the arena ranking; the screen is not hidden at this point.
    if (IsTouchEnded(eType) && ThePlayer() != nullptr)
        ThePlayer()->GetArenaHelper()->GetArenaRank();
}

void CArenaConfirmUI::OnLineUp(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        ChangeQueue(true);
}

void CArenaConfirmUI::OnScroll(int nEvent)
{
    // A step of 0 means no swipe and changes nothing. Otherwise the sign gives the direction: 1
    // moves to the next queue, -1 to the previous one.
    if (const int nStep = CLineUpStrip::SwipeStep(m_pQueueScroll, nEvent))
        ChangeQueue(nStep > 0);
}

void CArenaConfirmUI::OnStart(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    const CBattleQueueHelper* pQueues = Queues();
    if (!IsTouchEnded(eType) || pPlayer == nullptr || pQueues == nullptr)
        return;
    // An empty queue ends here with a prompt, before the entry check runs and before anything is
    // sent.
    if (pQueues->GetBattleQueueSize(pQueues->GetNowBattleQueueIndex()) == 0)
    {
        if (Logic()->GetPromptHelper() != nullptr)
            Logic()->GetPromptHelper()->PromptInfo(EPrompt_LineUpEmpty);
        return;
    }
    CArenaHelper* pArena = pPlayer->GetArenaHelper();
    // A refused entry check stops the start while the friend helper's stage id is still unchanged.
    if (!pArena->EnterAreanCheck())
        return;
    const CArenaData* pRow = FindRecord<CArenaData>(TABLE_ARENA, pArena->m_nArenaId);
    if (pRow == nullptr)
        return;
    // The friend helper gets the stage id before the enter request goes out, so it is already set
    // when a reply arrives.
    if (Logic()->GetFriendHelper() != nullptr)
        Logic()->GetFriendHelper()->SetFuBenId(pRow->GetStageId());
    CArenaSend::SendEnterArenaScene(pArena->m_nArenaId);
}
