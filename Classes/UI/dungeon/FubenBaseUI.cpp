/*
 * Fills and drives one row of the stage list. InitRow clones the template and creates the card
 * heads; SetFubenData then blanks the row and refills it from the stage's table record and the
 * player's progress. Stage ids and sweep counts travel as integer user data on the widgets, so the
 * touch handlers read their argument from the sender. Fights and sweeps run through their checks
 * here before a request goes out. A sweep works on the list's active stage and a reset on the
 * player's current stage, not on the id this row carries.
 */
#include "UI/dungeon/FubenBaseUI.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "UI/framework/UIToolHelper.h"
#include "engine/Button.h"
#include "engine/Layout.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/shop/ThewNoEnoughUI.h"
#include "battle/BattleSend.h"
#include "dungeon/FubenMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueue.h"
#include "social/FriendHelper.h"
#include "social/FriendSend.h"
#include "tables/CardParam.h"
#include "tables/FubenBase.h"
#include "tables/ItemParam.h"
#include "tables/ThewBuyParam.h"

namespace
{
const int TEXT_THEW_COST = 2;
const int TEXT_REMAIN = 3;
const int TEXT_LEVEL_LOCK = 23;
const int TEXT_GOLD = 44;
const int TEXT_EXP = 45;
const int TEXT_SWORD = 54;
const int TEXT_SWEEP_COUNT = 123;
const int EFFECT_NEW_STAGE = 124;
// Upper bound for one press of the several-sweeps button, and the count offered when a stage has
// no entry limit.
const int MAX_SWEEPS = 5;
const int TITLE_TAGS[] = {CFubenBaseUI::TAG_TITLE_1,      CFubenBaseUI::TAG_TITLE_2,
                          CFubenBaseUI::TAG_TITLE_3,      CFubenBaseUI::TAG_TITLE_BOSS_1,
                          CFubenBaseUI::TAG_TITLE_BOSS_2, CFubenBaseUI::TAG_TITLE_BOSS_3};
// Index i pairs with m_pMonsterHead[i]. The tags run downwards, so the first monster sits in 64
// and the fourth in 61.
const int MONSTER_TAGS[CFubenBaseUI::MONSTER_COUNT] = {64, 63, 62, 61};
const int DROP_TAGS[CFubenBaseUI::DROP_COUNT] = {6, 7, 8, 9, 115};
const int TAG_BOSS_HOLDER = 65;
// ShowMonsters moves this widget and the boss holder to the same position.
const int TAG_BOSS_MATE = 66;
const engine::Color3B GREEN(0, 255, 0);
const engine::Color3B RED(255, 0, 0);

// Stores the number a touch handler later reads back from the widget: a stage id, a sweep count,
// or -1 for none.
void Carry(engine::Widget* pWidget, int nValue)
{
    if (pWidget != nullptr)
        pWidget->setIntUserData(nValue);
}

// Without arguments the configured text comes back unformatted, so callers such as ShowThew can
// append a number to it. Without tables the format is empty.
std::string Text(int nId, const CFormatArgs& vecArgs = CFormatArgs())
{
    const std::string strFormat = Tables() != nullptr ? Tables()->GetConfigText(nId) : std::string();
    return vecArgs.empty() ? strFormat : CTextFormat::Format(strFormat, vecArgs);
}

void Prompt(EPrompt eId, const CFormatArgs& vecArgs = CFormatArgs())
{
    if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
        Logic()->GetPromptHelper()->PromptInfo(eId, vecArgs);
}

void ShowDialog(EDialogPromptType eMode)
{
    if (Screens() == nullptr)
        return;
    // The mode is stored on the screen manager first, so it is in place by the time the panel
    // opens.
    Screens()->SetDialogPromptType(eMode);
    Screens()->ShowPanelDirect(EUIType_ThewNoEnoughUI);
}

CFubenBaseListUI* List()
{
    return CUIManager::FindScreen<CFubenBaseListUI>(EUIType_FubenBaseListUI);
}

// Callers take a null result to mean that the id has no stage record, and stop there.
const CFubenBase* Stage(int nStage)
{
    return FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage);
}

bool IsActivity(const CFubenBase& stage)
{
    return stage.GetSceneType() == CPlayer::FUBEN_TYPE_ACTIVITY;
}

// The helper candidates for the stage the friend store records.
void AskFriendHelpFight()
{
    if (GameNet() != nullptr && GameNet()->GetFriendSend() != nullptr)
        GameNet()->GetFriendSend()->SendFriendHelpFight();
}
} // namespace

// The row holds a reference to each head it created, so every one gets ReleaseUI and then release.
// Heads are null if InitRow never got as far as creating them, hence the check.
CFubenBaseUI::~CFubenBaseUI()
{
    std::vector<CCardUI*> vHeads = {m_pBossHead, m_pBossHolderHead};
    vHeads.insert(vHeads.end(), std::begin(m_pMonsterHead), std::end(m_pMonsterHead));
    vHeads.insert(vHeads.end(), std::begin(m_pDrop), std::end(m_pDrop));
    for (CCardUI* pHead : vHeads)
    {
        if (pHead == nullptr)
            continue;
        pHead->ReleaseUI();
        pHead->release();
    }
}

// A call on a row that already has a root returns true at once, which keeps the heads from being
// created twice. The heads come after InitFromTemplate because Ctrl finds nothing without a root,
// and InfoCtrl nothing without m_pInfo.
bool CFubenBaseUI::InitRow(engine::Widget* pTemplate)
{
    if (m_pRoot != nullptr)
        return true;
    if (!InitFromTemplate(pTemplate, EUIType_FubenBaseListItem))
        return false;
    m_pBossHead = CCardUI::CreateInHolder(Ctrl(3), ECardUIType_CardHead);
    for (int i = 0; i < MONSTER_COUNT; ++i)
        m_pMonsterHead[i] = CCardUI::CreateInHolder(InfoCtrl(MONSTER_TAGS[i]), ECardUIType_CardHead);
    m_pBossHolderHead = CCardUI::CreateInHolder(InfoCtrl(TAG_BOSS_HOLDER), ECardUIType_CardHead);
    for (int i = 0; i < DROP_COUNT; ++i)
        m_pDrop[i] = CCardUI::CreateInHolder(InfoCtrl(DROP_TAGS[i]), ECardUIType_CardHead);
    // Height of the folded row: that of the first title, or of the whole clone when the title is
    // absent. It is measured here, before SetUISize changes the root's size, and serves as the
    // base for every later resize.
    m_fClosedHeight = Ctrl(TAG_TITLE_1) != nullptr ? Ctrl(TAG_TITLE_1)->getContentSize().height
                                                   : m_pRoot->getContentSize().height;
    return true;
}

engine::Widget* CFubenBaseUI::Ctrl(int nTag) const
{
    return m_pRoot != nullptr ? m_pRoot->getWidgetChildByTag(nTag) : nullptr;
}

// Searches from the info panel instead of the root, so it gives null until DoDataExchange has
// bound m_pInfo.
engine::Widget* CFubenBaseUI::InfoCtrl(int nTag) const
{
    return m_pInfo != nullptr ? m_pInfo->getWidgetChildByTag(nTag) : nullptr;
}

// A missing control is reported but does not fail the binding, since the result is true either
// way. Code that uses Ctrl or InfoCtrl therefore has to allow for null.
bool CFubenBaseUI::DoDataExchange()
{
    // Has to precede the second loop, because InfoCtrl searches below m_pInfo.
    BindCtrl(m_pInfo, TAG_INFO);
    for (int nTag :
         {TAG_NAME, TAG_LEVEL_LOCK, TAG_OPEN_MARK, TAG_NEW_ANCHOR, TAG_FIGHT, 10, 11, 12, 69, 70, 71})
    {
        if (Ctrl(nTag) == nullptr)
            ReportMissingCtrl(nTag);
    }
    for (int nTag :
         {TAG_THEW, TAG_REMAIN, TAG_OPEN_BLOCK, TAG_SWEEP_SEVERAL, TAG_SWEEP_ONCE, TAG_RESET, 57, 58, 67, 68})
    {
        if (InfoCtrl(nTag) == nullptr)
            ReportMissingCtrl(nTag);
    }
    return true;
}

// The six titles share one handler, and so do the two sweep buttons. The handlers tell their
// senders apart by the widget itself or by the number it carries.
bool CFubenBaseUI::DoEventAdd()
{
    for (int nTag : TITLE_TAGS)
        AddTouchEvent<CFubenBaseUI>(Ctrl(nTag), &CFubenBaseUI::OnTitle);
    AddTouchEvent<CFubenBaseUI>(Ctrl(TAG_FIGHT), &CFubenBaseUI::OnFight);
    AddTouchEvent<CFubenBaseUI>(InfoCtrl(TAG_SWEEP_SEVERAL), &CFubenBaseUI::OnSweep);
    AddTouchEvent<CFubenBaseUI>(InfoCtrl(TAG_SWEEP_ONCE), &CFubenBaseUI::OnSweep);
    AddTouchEvent<CFubenBaseUI>(InfoCtrl(TAG_RESET), &CFubenBaseUI::OnReset);
    return true;
}

// The id is the one SetFubenData left on the root; -1 means no root, or a stage that may not be
// fought.
int CFubenBaseUI::GetStageValue() const
{
    return m_pRoot != nullptr ? m_pRoot->getIntUserData() : -1;
}

// Computes the height from m_fClosedHeight each time, so repeated calls do not add up. With a
// folded height of 80 and an open block of 200, an open row is 280 high and a closed one 80. The
// info panel is visible only while the row is open.
void CFubenBaseUI::SetUISize(bool bOpen)
{
    if (m_pRoot == nullptr)
        return;
    const engine::Widget* pBlock = InfoCtrl(TAG_OPEN_BLOCK);
    const float fHeight =
        m_fClosedHeight + (bOpen && pBlock != nullptr ? pBlock->getContentSize().height : 0.0f);
    m_pRoot->setContentSize(engine::Size(m_pRoot->getContentSize().width, fHeight));
    CUIToolHelper::ShowCtrl(m_pInfo, bOpen);
}

// The label is green when the player's current thew covers one entry and red otherwise: with 6 in
// hand, a cost of 6 is green and 7 is red. A negative cost returns early, leaving the label hidden
// as SetFubenData left it.
void CFubenBaseUI::ShowThew(int nCost)
{
    engine::Widget* pLabel = InfoCtrl(TAG_THEW);
    CPlayer* pPlayer = ThePlayer();
    if (nCost < 0 || pLabel == nullptr || pPlayer == nullptr)
        return;
    CUIToolHelper::SetCtrlText(pLabel, Text(TEXT_THEW_COST) + std::to_string(nCost));
    pLabel->setColor(pPlayer->GetDynamicData()->GetCurThew() >= nCost ? GREEN : RED);
    pLabel->setVisible(true);
}

// Works in two passes: everything optional is hidden and every carried number set to -1, then only
// what applies to this stage is shown again. Without the first pass, a row reused for another
// stage would keep marks and ids of the former one. A stage without a record leaves the row
// untouched.
void CFubenBaseUI::SetFubenData(int nStage, int nOpenStage, bool bNew, bool bFight)
{
    CPlayer* pPlayer = ThePlayer();
    const CFubenBase* pStage = Stage(nStage);
    if (m_pRoot == nullptr || pPlayer == nullptr || pStage == nullptr)
        return;
    SetUISize(false);
    Carry(m_pRoot, -1);
    for (int nTag : TITLE_TAGS)
    {
        Carry(Ctrl(nTag), -1);
        CUIToolHelper::ShowCtrl(Ctrl(nTag), false);
    }
    Carry(InfoCtrl(TAG_SWEEP_SEVERAL), -1);
    Carry(InfoCtrl(TAG_SWEEP_ONCE), -1);
    for (int nTag : {3, TAG_LEVEL_LOCK, TAG_OPEN_MARK, TAG_NEW_ANCHOR})
        CUIToolHelper::ShowCtrl(Ctrl(nTag), false);
    for (int nTag : {TAG_THEW, TAG_REMAIN, TAG_SWEEP_SEVERAL, TAG_SWEEP_ONCE, TAG_RESET, 6, 7, 8, 9, 115, 61,
                     62, 63, 64})
        CUIToolHelper::ShowCtrl(InfoCtrl(nTag), false);
    if (engine::Widget* pFight = Ctrl(TAG_FIGHT))
    {
        Carry(pFight, -1);
        pFight->setEnabled(false);
    }

    CUIToolHelper::SetCtrlText(Ctrl(TAG_NAME), pStage->GetName());
    const int nBoss = pStage->GetBossItemID(0);
    if (m_pBossHead != nullptr && FindRecord<CCardParam>(TABLE_CARD, nBoss) != nullptr)
    {
        m_pBossHead->SetCardHeadByCardId(EUIType_FubenBaseListItem, nBoss);
        CUIToolHelper::ShowCtrl(Ctrl(3), true);
    }
    ShowDrops(*pStage);
    ShowThew(pStage->GetThew());

    const FubenBaseData* pProgress = pPlayer->GetFubenMgr()->GetFubenBaseDataById(nStage);
    // Activity stages count as having no stars whatever their progress says, so the level check
    // below applies to them each time.
    const int nStars = IsActivity(*pStage) || pProgress == nullptr ? 0 : pProgress->nStar;
    // Controls 10 to 12 light up in order: with two stars, 10 and 11 show and 12 stays hidden.
    for (int i = 0; i < 3; ++i)
        CUIToolHelper::ShowCtrl(Ctrl(10 + i), nStars >= i + 1);
    for (int nTag : {69, 70, 71})
        CUIToolHelper::ShowCtrl(Ctrl(nTag), !bNew && !IsActivity(*pStage) && bFight);

    // Relies on the hiding above: for a stage without an entry limit it leaves the remaining label
    // and the reset button as they are. It also sets up the sweep buttons.
    ShowRemainTimes(nStage);

    // The number the title, fight button and root will carry. An unstarred stage above the
    // player's level turns it into -1: with a needed level of 30, a player at 29 gets -1 and one
    // at 30 the stage id. Once a star is earned, the level is no longer looked at here.
    int nValue = nStage;
    if (nStars <= 0)
    {
        if (pStage->GetNeedLevel() > 0 && pPlayer->GetDynamicData()->GetCurLevel() < pStage->GetNeedLevel())
        {
            CUIToolHelper::SetCtrlText(Ctrl(TAG_LEVEL_LOCK), Text(TEXT_LEVEL_LOCK, {pStage->GetNeedLevel()}));
            CUIToolHelper::ShowCtrl(Ctrl(TAG_LEVEL_LOCK), true);
            nValue = -1;
        }
        else if (!IsActivity(*pStage))
        {
            CUIToolHelper::ShowCtrl(Ctrl(TAG_OPEN_MARK), true);
        }
    }

    CUIToolHelper::SetCtrlText(InfoCtrl(57), Text(TEXT_EXP, {pStage->GetExp()}));
    CUIToolHelper::SetCtrlText(InfoCtrl(58), Text(TEXT_GOLD, {pStage->GetMoney()}));
    CUIToolHelper::SetCtrlText(InfoCtrl(67), pStage->GetStory());
    CUIToolHelper::SetCtrlText(InfoCtrl(68), Text(TEXT_SWORD, {pStage->GetNeedSword()}));
    ShowMonsters(*pStage);
    // Cleared first, so a row reused for a stage that is not new does not report the former
    // effect's id.
    m_nNewEffectId = 0;
    if (bNew && Ctrl(TAG_NEW_ANCHOR) != nullptr)
    {
        CUIToolHelper::ShowCtrl(Ctrl(TAG_NEW_ANCHOR), true);
        m_nNewEffectId = PlayEffectEvent(new CEffectCombinEvent(EFFECT_NEW_STAGE, Ctrl(TAG_NEW_ANCHOR),
                                                                engine::Vec2(0, 0), 0.0f, 0.0f, false));
        // The list receives the id as well, while the row keeps its own copy for GetNewEffectId.
        if (CFubenBaseListUI* pList = List())
            pList->AddNewStageEffect(m_nNewEffectId);
    }

    // Kind 1 and activity stages share the first pair of titles, kinds 2 and 3 have their own, and
    // within a pair the boss flag decides. A boss stage of kind 2 shows tag 132. Another kind
    // leaves nTitle at 0, and the row shows no title.
    const int nKind = pStage->GetSceneType();
    int nTitle = 0;
    if (nKind == 1 || nKind == CPlayer::FUBEN_TYPE_ACTIVITY)
        nTitle = pStage->IsBossScene() ? TAG_TITLE_BOSS_1 : TAG_TITLE_1;
    else if (nKind == 2)
        nTitle = pStage->IsBossScene() ? TAG_TITLE_BOSS_2 : TAG_TITLE_2;
    else if (nKind == 3)
        nTitle = pStage->IsBossScene() ? TAG_TITLE_BOSS_3 : TAG_TITLE_3;
    if (nTitle != 0)
    {
        CUIToolHelper::ShowCtrl(Ctrl(nTitle), true);
        Carry(Ctrl(nTitle), nValue);
    }
    // Without bFight the title still carries the stage, but the fight button stays disabled and
    // the root keeps -1, so GetStageValue reports no stage.
    if (nKind >= 1 && nKind <= 8 && bFight)
    {
        if (engine::Widget* pFight = Ctrl(TAG_FIGHT))
        {
            Carry(pFight, nValue);
            pFight->setEnabled(true);
        }
        Carry(m_pRoot, nValue);
    }
    // Replaces the folded size set at the start; only the list's open stage is unfolded.
    SetUISize(nStage == nOpenStage);
}

// Packs the drops into the slots without gaps: i walks the candidates, while nSlot moves on only
// after a slot has been shown. With no card drop and drops 501, 0 and 502, slot 0 shows 501 and
// slot 1 shows 502.
void CFubenBaseUI::ShowDrops(const CFubenBase& stage)
{
    CItemHelper* pItems = Logic() != nullptr ? Logic()->GetItemHelper() : nullptr;
    std::vector<int> vDrops = {stage.GetCardDrop()};
    for (int i = 1; i <= 4; ++i)
        vDrops.push_back(stage.GetDrop(i));
    int nSlot = 0;
    for (size_t i = 0; i < vDrops.size() && nSlot < DROP_COUNT; ++i)
    {
        const int nId = vDrops[i];
        CCardUI* pSlot = m_pDrop[nSlot];
        if (nId <= 0 || pSlot == nullptr)
            continue;
        // The first candidate is a card id and takes no slot if it has no card record. The other
        // four are item ids, or equipment ids when the item table does not know them.
        if (i == 0)
        {
            if (FindRecord<CCardParam>(TABLE_CARD, nId) == nullptr)
                continue;
            pSlot->SetCardHeadByCardId(EUIType_FubenBaseListItem, nId);
        }
        else if (pItems != nullptr && FindRecord<CItemParam>(TABLE_ITEM, nId) != nullptr)
        {
            pItems->ShowItem(pSlot, static_cast<unsigned int>(nId), EUIType_FubenBaseListItem, 0);
        }
        else if (pItems != nullptr)
        {
            pItems->ShowEquip(pSlot, static_cast<unsigned int>(nId), EUIType_FubenBaseListItem, 0);
        }
        CUIToolHelper::ShowCtrl(InfoCtrl(DROP_TAGS[nSlot]), true);
        ++nSlot;
    }
}

// Shows monsters up to the first id without a card record, so one that follows a gap is not drawn.
// The boss holder and its mate are then placed directly after the last monster shown.
void CFubenBaseUI::ShowMonsters(const CFubenBase& stage)
{
    int nShown = 0;
    for (int i = 0; i < MONSTER_COUNT; ++i)
    {
        const int nMonster = stage.GetMonster(i + 1);
        if (FindRecord<CCardParam>(TABLE_CARD, nMonster) == nullptr || m_pMonsterHead[i] == nullptr)
            break;
        m_pMonsterHead[i]->SetCardHeadByCardId(EUIType_FubenBaseListItem, nMonster);
        CUIToolHelper::ShowCtrl(InfoCtrl(MONSTER_TAGS[i]), true);
        ++nShown;
    }
    engine::Widget* pHolder = InfoCtrl(TAG_BOSS_HOLDER);
    const int nBoss = stage.GetBossItemID(0);
    if (m_pBossHolderHead != nullptr && FindRecord<CCardParam>(TABLE_CARD, nBoss) != nullptr)
        m_pBossHolderHead->SetCardHeadByCardId(EUIType_FubenBaseListItem, nBoss);
    engine::Widget* pMate = InfoCtrl(TAG_BOSS_MATE);
    if (pHolder == nullptr || pMate == nullptr)
        return;
    // An unused slot is hidden but still has its position, which the boss takes over. With two
    // monsters shown that is the place of tag 62. With all four shown, the boss goes one holder
    // width beyond tag 61.
    engine::Vec2 ptAt;
    if (nShown < MONSTER_COUNT && InfoCtrl(MONSTER_TAGS[nShown]) != nullptr)
        ptAt = InfoCtrl(MONSTER_TAGS[nShown])->getPosition();
    else if (InfoCtrl(MONSTER_TAGS[MONSTER_COUNT - 1]) != nullptr)
        ptAt = InfoCtrl(MONSTER_TAGS[MONSTER_COUNT - 1])->getPosition() +
               engine::Vec2(pHolder->getContentSize().width, 0.0f);
    pHolder->setPosition(ptAt);
    pMate->setPosition(ptAt);
}

// Reads the progress afresh, so it can also be called alone to refresh a row, as MopUpProcess
// does. The result is that of SetMopUpData: whether a sweep is possible.
bool CFubenBaseUI::ShowRemainTimes(int nStage)
{
    CPlayer* pPlayer = ThePlayer();
    const CFubenBase* pStage = Stage(nStage);
    if (pPlayer == nullptr || pStage == nullptr)
        return false;
    if (pStage->GetNum() > 0)
    {
        const FubenBaseData* pProgress = pPlayer->GetFubenMgr()->GetFubenBaseDataById(nStage);
        // No progress record counts as no entries used. With a limit of 3, one entry leaves 2 in
        // green without the reset button; three entries leave 0 in red and bring the button up.
        const int nRemain = pStage->GetNum() - (pProgress != nullptr ? pProgress->nEnterNum : 0);
        CUIToolHelper::ShowCtrl(InfoCtrl(TAG_RESET), nRemain == 0);
        if (engine::Widget* pLabel = InfoCtrl(TAG_REMAIN))
        {
            CUIToolHelper::SetCtrlText(pLabel, Text(TEXT_REMAIN) + std::to_string(nRemain));
            pLabel->setColor(nRemain > 0 ? GREEN : RED);
            pLabel->setVisible(true);
        }
    }
    return SetMopUpData(nStage);
}

// A sweep needs a stage that allows it, is no activity, has at least one star and has entries
// left, where a limit of 0 means unlimited. Without a progress record it returns false and leaves
// the buttons as they were.
bool CFubenBaseUI::SetMopUpData(int nStage)
{
    CPlayer* pPlayer = ThePlayer();
    const CFubenBase* pStage = Stage(nStage);
    const FubenBaseData* pProgress =
        pPlayer != nullptr ? pPlayer->GetFubenMgr()->GetFubenBaseDataById(nStage) : nullptr;
    if (pStage == nullptr || pProgress == nullptr)
        return false;
    const int nNum = pStage->GetNum();
    const bool bPossible = pStage->CanSweep() && !IsActivity(*pStage) && pProgress->nStar >= 1 &&
                           (nNum == 0 || (nNum > 0 && nNum > pProgress->nEnterNum));
    engine::Widget* pSeveral = InfoCtrl(TAG_SWEEP_SEVERAL);
    engine::Widget* pOnce = InfoCtrl(TAG_SWEEP_ONCE);
    CUIToolHelper::ShowCtrl(pSeveral, false);
    CUIToolHelper::ShowCtrl(pOnce, false);
    if (bPossible)
    {
        const int nRemain = nNum - pProgress->nEnterNum;
        // No limit offers 5. A limit of 10 with 3 used leaves 7, capped at 5; a limit of 3 with 1
        // used offers 2. With a single entry left this stays 0, since the single-sweep button
        // already covers it.
        int nSeveral = 0;
        if (nNum == 0)
            nSeveral = MAX_SWEEPS;
        else if (nRemain > 1)
            nSeveral = std::min(nRemain, MAX_SWEEPS);
        CUIToolHelper::ShowCtrl(pOnce, true);
        Carry(pOnce, 1);
        if (nSeveral > 0)
        {
            CUIToolHelper::SetCtrlText(pSeveral, Text(TEXT_SWEEP_COUNT, {nSeveral}));
            Carry(pSeveral, nSeveral);
            CUIToolHelper::ShowCtrl(pSeveral, true);
        }
    }
    // Comes last so that it overrides the choice above: at VIP level 0 only the single sweep stays
    // visible. The player cannot be null here, because a null player gives a null pProgress and
    // has already returned.
    if (pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_VIP_LEVEL) == 0)
        CUIToolHelper::ShowCtrl(pSeveral, false);
    return bPossible;
}

void CFubenBaseUI::OnTitle(engine::Ref* pSender, engine::TouchEventType eType)
{
    auto* pTitle = dynamic_cast<engine::Widget*>(pSender);
    CFubenBaseListUI* pList = List();
    if (!IsTouchEnded(eType) || pTitle == nullptr || pList == nullptr || m_pRoot == nullptr ||
        !m_pRoot->isVisible())
        return;
    const int nStage = pTitle->getIntUserData();
    // An id without a stage record is ignored; otherwise the list decides which row opens or
    // closes.
    if (Stage(nStage) != nullptr)
        pList->ToggleStage(*this, nStage);
}

void CFubenBaseUI::OnFight(engine::Ref* pSender, engine::TouchEventType eType)
{
    auto* pFight = dynamic_cast<engine::Widget*>(pSender);
    if (IsTouchEnded(eType) && pFight != nullptr && m_pRoot != nullptr && m_pRoot->isVisible())
        SelectFuben(pFight->getIntUserData());
}

// Stops at the first check that fails: an empty line-up, the leadership check, an unknown stage,
// used-up entries, too little thew. Only then is the stage recorded and the helper request or the
// warning panel raised.
void CFubenBaseUI::SelectFuben(int nStage)
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    if (pPlayer->GetBattleQueue()->GetQueueMap().empty())
    {
        Prompt(EPrompt_ChallengeConfirm);
        return;
    }
    if (!pPlayer->CheckLeaderShip())
        return;
    const CFubenBase* pStage = Stage(nStage);
    if (pStage == nullptr)
        return;
    const FubenBaseData* pProgress = pPlayer->GetFubenMgr()->GetFubenBaseDataById(nStage);
    // A limit below 1 skips this check; a limit of 3 stops the player once 3 entries are used.
    if (pStage->GetNum() >= 1 && pProgress != nullptr && pProgress->nEnterNum >= pStage->GetNum())
    {
        Prompt(EPrompt_StageChoice);
        return;
    }
    if (pPlayer->GetDynamicData()->GetCurThew() < pStage->GetThew())
    {
        ShowDialog(EDialogPromptType_BuyThew);
        return;
    }
    // Neither the helper request nor the warning panel is handed a stage, so the id has to be
    // stored before either is raised.
    if (CFriendHelper* pFriends = Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr)
        pFriends->SetFuBenId(nStage);
    // A line-up that exactly meets the needed value counts as strong enough and gets no warning.
    if (pPlayer->GetBattleQueue()->GetQueueCombatValue() >= pStage->GetNeedSword())
        AskFriendHelpFight();
    else if (Screens() != nullptr)
        Screens()->ShowPanelDirect(EUIType_FubenSwordUI);
}

void CFubenBaseUI::OnSweep(engine::Ref* pSender, engine::TouchEventType eType)
{
    auto* pButton = dynamic_cast<engine::Widget*>(pSender);
    if (!IsTouchEnded(eType) || pButton == nullptr)
        return;
    // The single-sweep button means 1 whatever it carries; the other passes the count SetMopUpData
    // stored on it.
    MopUpProcess(pButton == InfoCtrl(TAG_SWEEP_ONCE) ? 1 : pButton->getIntUserData());
}

// Checks everything again for the given count, because the button only reflects the state at the
// last refresh. Too low a level and too little thew are reported to the player; the other failures
// end without a message.
void CFubenBaseUI::MopUpProcess(int nCount)
{
    CPlayer* pPlayer = ThePlayer();
    CFubenBaseListUI* pList = List();
    if (pPlayer == nullptr || pList == nullptr || nCount < 1)
        return;
    CFubenMgr* pFuben = pPlayer->GetFubenMgr();
    const CDynamicData* pData = pPlayer->GetDynamicData();
    if (pFuben->GetFubenBaseDataById(pData->GetCurFubenId()) == nullptr)
        return;
    const int nStage = pList->GetActiveFubenBaseID();
    ShowRemainTimes(nStage);
    const CFubenBase* pStage = Stage(nStage);
    if (pStage == nullptr)
        return;
    if (pStage->GetNeedLevel() > 0 && pData->GetCurLevel() < pStage->GetNeedLevel())
    {
        Prompt(EPrompt_EntryCheck, {pStage->GetNeedLevel()});
        return;
    }
    // Widened before the multiplication, so a high cost times the count cannot overflow an int. A
    // cost of 6 for 5 sweeps needs 30 thew up front.
    const long long nThew = static_cast<long long>(pStage->GetThew()) * nCount;
    if (nThew > 0 && pData->GetCurThew() < nThew)
    {
        ShowDialog(EDialogPromptType_BuyThew);
        return;
    }
    if (!pFuben->GetFrontFubenIsPassed(pStage->GetOwnerId()) || !pFuben->GetFrontFubenBaseIsPassed(nStage))
        return;
    const FubenBaseData* pProgress = pFuben->GetFubenBaseDataById(nStage);
    // The whole batch must fit into the limit: with 10 allowed and 6 used, 4 sweeps pass and 5 are
    // refused. A limit of 0 skips the check.
    if (pStage->GetNum() != 0 && pProgress != nullptr && pStage->GetNum() < nCount + pProgress->nEnterNum)
        return;
    CBattleSend::SendMopUp(nStage, nCount);
}

void CFubenBaseUI::OnReset(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        ResetBuyTime();
}

// Goes on only when the used entries equal the stage's limit and the player's VIP level has a row
// in the purchase table. It opens a dialog and sends nothing itself.
void CFubenBaseUI::ResetBuyTime()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    const CDynamicData* pData = pPlayer->GetDynamicData();
    const int nStage = pData->GetCurFubenId();
    const CFubenBase* pStage = Stage(nStage);
    const FubenBaseData* pProgress = pPlayer->GetFubenMgr()->GetFubenBaseDataById(nStage);
    const int nVip = pData->GetSlot(CDynamicData::SLOT_VIP_LEVEL);
    const CThewBuyParam* pVip = FindRecord<CThewBuyParam>(TABLE_BUY_THEW, nVip);
    if (pStage == nullptr || pProgress == nullptr || pProgress->nEnterNum != pStage->GetNum() ||
        pVip == nullptr)
        return;
    // With 2 resets allowed and 1 bought, 1 is left and the purchase dialog opens. With 2 bought
    // none is left, and the mode then depends on whether the table has a row for the next VIP
    // level.
    if (pVip->GetSceneReset() - pData->GetSlot(CDynamicData::SLOT_FUBEN_RESET_BUY) < 1)
        ShowDialog(FindRecord<CThewBuyParam>(TABLE_BUY_THEW, nVip + 1) != nullptr
                       ? EDialogPromptType_ResetUsedUpVip
                       : EDialogPromptType_ResetUsedUpTop);
    else
        ShowDialog(EDialogPromptType_BuyReset);
}
