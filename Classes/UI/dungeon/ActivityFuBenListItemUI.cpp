/*
 * Draws one stage of an activity as a list row and leads from it into the fight. Filling a row
 * builds its widgets on first use, puts it back to a blank state, then reads the stage record for
 * costs, rewards, monsters and the level lock. The stage id is kept in the row and as user data on
 * the touchable widgets; the fight handler takes it from the button. Background touches go through
 * the list screen, which holds the id of the expanded stage, so opening one row first closes the
 * other.
 */
#include "UI/dungeon/ActivityFuBenListItemUI.h"

#include <string>

#include "engine/Layout.h"

#include "Support/TextFormat.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/dungeon/ActivityFubenListUI.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/shop/ThewNoEnoughUI.h"
#include "dungeon/ActivityHelper.h"
#include "dungeon/FubenMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueue.h"
#include "social/FriendHelper.h"
#include "social/FriendSend.h"
#include "tables/ActivityData.h"
#include "tables/CardParam.h"
#include "tables/FubenBase.h"

// One retained reference shared by all rows: the first InitRow that succeeds in creating it keeps
// it, and later rows are cloned from it.
engine::Layout* CActivityFuBenListItemUI::m_pTemplate = nullptr;

namespace
{
const int TEXT_THEW_COST = 2;
const int TEXT_LEVEL_LOCK = 23;
const int TEXT_GOLD = 44;
const int TEXT_EXP = 45;
const int TEXT_SWORD = 54;
// Filled from the front, so the first monster takes tag 36 and the fourth tag 33, the holder
// ShowMonsters measures from when it moves the boss.
const int MONSTER_TAGS[CActivityFuBenListItemUI::MONSTER_COUNT] = {36, 35, 34, 33};
const int DROP_TAGS[CActivityFuBenListItemUI::DROP_COUNT] = {20, 21, 22, 23, 24};
const engine::Color3B GREEN(0, 255, 0);
const engine::Color3B RED(255, 0, 0);

// The text is empty when there are no tables. Without arguments it is returned as it stands and no
// formatting runs.
std::string Text(int nId, const CFormatArgs& vecArgs = CFormatArgs())
{
    const std::string strFormat = Tables() != nullptr ? Tables()->GetConfigText(nId) : std::string();
    return vecArgs.empty() ? strFormat : CTextFormat::Format(strFormat, vecArgs);
}

void Prompt(EPrompt eId)
{
    if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
        Logic()->GetPromptHelper()->PromptInfo(eId);
}

void Carry(engine::Widget* pWidget, int nValue)
{
    if (pWidget != nullptr)
        pWidget->setIntUserData(nValue);
}

bool IsCard(int nCardId)
{
    return FindRecord<CCardParam>(TABLE_CARD, nCardId) != nullptr;
}
} // namespace

// Icons are released before the root whose holders they were made in. A row that never got through
// InitRow still has null slots here, hence the checks.
CActivityFuBenListItemUI::~CActivityFuBenListItemUI()
{
    std::vector<CCardUI*> vIcons = {m_pHead, m_pBoss};
    vIcons.insert(vIcons.end(), std::begin(m_pMonsters), std::end(m_pMonsters));
    vIcons.insert(vIcons.end(), std::begin(m_pDrops), std::end(m_pDrops));
    for (CCardUI* pIcon : vIcons)
    {
        if (pIcon == nullptr)
            continue;
        pIcon->ReleaseUI();
        pIcon->release();
    }
    if (m_pRoot != nullptr)
    {
        m_pRoot->removeFromParent();
        m_pRoot->release();
    }
}

void CActivityFuBenListItemUI::ReleaseTemplate()
{
    if (m_pTemplate != nullptr)
        m_pTemplate->release();
    m_pTemplate = nullptr;
}

// Returns at once while the root exists, which matters because both the list refresh and
// SetFubenData call it. A template that could not be created stays null, so the next call tries
// again.
bool CActivityFuBenListItemUI::InitRow()
{
    if (m_pRoot != nullptr)
        return true;
    if (m_pTemplate == nullptr && Screens() != nullptr)
    {
        m_pTemplate = Screens()->CreateWidget(EUIType_ActivityFuBenListItemUI);
        if (m_pTemplate != nullptr)
            m_pTemplate->retain();
    }
    if (m_pTemplate == nullptr || !InitFromTemplate(m_pTemplate, EUIType_ActivityFubenListUI))
        return false;
    m_pHead = CCardUI::CreateInHolder(Ctrl(TAG_HEAD), ECardUIType_CardHead);
    m_pBoss = CCardUI::CreateInHolder(Ctrl(TAG_BOSS), ECardUIType_CardHead);
    for (int i = 0; i < MONSTER_COUNT; ++i)
        m_pMonsters[i] = CCardUI::CreateInHolder(Ctrl(MONSTER_TAGS[i]), ECardUIType_CardHead);
    for (int i = 0; i < DROP_COUNT; ++i)
        m_pDrops[i] = CCardUI::CreateInHolder(Ctrl(DROP_TAGS[i]), ECardUIType_CardHead);
    return true;
}

engine::Widget* CActivityFuBenListItemUI::Ctrl(int nTag) const
{
    engine::Widget* pCtrl = m_pRoot != nullptr ? engine::Widget::seekWidgetByTag(m_pRoot, nTag) : nullptr;
    // A null result before InitRow is expected and stays unreported; with a root present it means
    // the layout lacks the tag.
    if (pCtrl == nullptr && m_pRoot != nullptr)
        ReportMissingCtrl(nTag);
    return pCtrl;
}

bool CActivityFuBenListItemUI::DoEventAdd()
{
    AddTouchEvent(Ctrl(TAG_BACKGROUND), &CActivityFuBenListItemUI::OnBackground);
    return AddTouchEvent(Ctrl(TAG_FIGHT), &CActivityFuBenListItemUI::OnFight);
}

void CActivityFuBenListItemUI::SetUISize(bool bExpanded)
{
    engine::Widget* pBackground = Ctrl(TAG_BACKGROUND);
    if (m_pRoot == nullptr || pBackground == nullptr)
        return;
    const engine::Widget* pPart = Ctrl(TAG_INFO_PART);
    // With a background 120 high and an information part 200 high, the row is 120 collapsed and
    // 320 expanded. Without the part, an expanded row keeps the background's height. The list has
    // to be refreshed afterwards to lay its rows out again.
    const float fHeight = pBackground->getContentSize().height +
                          (bExpanded && pPart != nullptr ? pPart->getContentSize().height : 0.0f);
    m_pRoot->setContentSize(engine::Size(m_pRoot->getContentSize().width, fHeight));
    CUIToolHelper::ShowCtrl(Ctrl(TAG_INFO), bExpanded);
}

void CActivityFuBenListItemUI::RefreshUIData()
{
    engine::Widget* pLabel = Ctrl(TAG_THEW);
    CPlayer* pPlayer = ThePlayer();
    if (pLabel == nullptr || pPlayer == nullptr)
        return;
    CUIToolHelper::SetCtrlText(pLabel, Text(TEXT_THEW_COST) + std::to_string(m_nThew));
    // Exactly enough stamina counts as enough: at a cost of 10, a player with 10 gets green and
    // one with 9 gets red.
    pLabel->setColor(pPlayer->GetDynamicData()->GetCurThew() < m_nThew ? RED : GREEN);
    pLabel->setVisible(true);
}

void CActivityFuBenListItemUI::SetFubenData(int nStage)
{
    if (!InitRow())
        return;
    // Rows are reused for other stages, so the row is collapsed and its optional parts are hidden
    // first. Otherwise a stage with two drops would still show the holders of an earlier one with
    // five.
    SetUISize(false);
    Carry(m_pRoot, 0);
    for (int nTag : DROP_TAGS)
        CUIToolHelper::ShowCtrl(Ctrl(nTag), false);
    for (int nTag : MONSTER_TAGS)
        CUIToolHelper::ShowCtrl(Ctrl(nTag), false);
    CUIToolHelper::ShowCtrl(Ctrl(TAG_THEW), false);
    CUIToolHelper::ShowCtrl(Ctrl(TAG_HIDDEN), false);
    for (int nTag : {TAG_SWEEP_1, TAG_SWEEP_2})
    {
        Carry(Ctrl(nTag), -1);
        CUIToolHelper::ShowCtrl(Ctrl(nTag), false);
    }
    engine::Widget* pFight = Ctrl(TAG_FIGHT);
    Carry(pFight, 0);

    Carry(Ctrl(TAG_BACKGROUND), nStage);
    Carry(pFight, nStage);
    // Stored before the record is looked up, so GetFubenId answers with this stage even when the
    // fill stops at the next check.
    m_nStage = nStage;
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage);
    CPlayer* pPlayer = ThePlayer();
    if (pStage == nullptr || pPlayer == nullptr)
        return;

    const CActivityData* pActivity = FindRecord<CActivityData>(TABLE_ACTIVITY, pStage->GetOwnerId());
    const std::string strBack = pActivity != nullptr ? pActivity->GetFubenImage(nStage) : std::string();
    if (Screens() != nullptr && Ctrl(TAG_BACKGROUND) != nullptr)
    {
        // An empty picture name loads the empty texture instead of being skipped, since a reused
        // row would otherwise keep the picture of its former stage.
        if (strBack.empty())
            Screens()->LoadCtrlEmptyTexture(Ctrl(TAG_BACKGROUND));
        else
            Screens()->LoadCtrlTexture(Ctrl(TAG_BACKGROUND), strBack);
    }
    ShowDrops(*pStage);
    // RefreshUIData reads m_nThew, so the cost must be stored before the call. The list later uses
    // the same method to recolour the label without filling the row again.
    m_nThew = pStage->GetThew();
    RefreshUIData();
    CUIToolHelper::SetCtrlText(Ctrl(TAG_EXP), Text(TEXT_EXP, {pStage->GetExp()}));
    CUIToolHelper::SetCtrlText(Ctrl(TAG_GOLD), Text(TEXT_GOLD, {pStage->GetMoney()}));
    CUIToolHelper::SetCtrlText(Ctrl(TAG_STORY), pStage->GetStory());
    CUIToolHelper::SetCtrlText(Ctrl(TAG_SWORD), Text(TEXT_SWORD, {pStage->GetNeedSword()}));
    ShowMonsters(*pStage);

    // The needed level itself is enough: with 20 needed, level 19 is locked and level 20 is open.
    // A lock both dims the fight button and turns off its touches.
    const bool bLocked = pPlayer->GetDynamicData()->GetCurLevel() < pStage->GetNeedLevel();
    CUIToolHelper::ShowCtrl(Ctrl(TAG_LEVEL_LOCK), bLocked);
    if (bLocked)
        CUIToolHelper::SetCtrlText(Ctrl(TAG_LEVEL_LOCK), Text(TEXT_LEVEL_LOCK, {pStage->GetNeedLevel()}));
    if (pFight != nullptr)
    {
        pFight->setBright(!bLocked);
        pFight->setTouchEnabled(!bLocked);
    }
    if (m_pHead != nullptr)
        m_pHead->SetCardHeadByCardId(EUIType_ActivityFubenListUI, pStage->GetBossItemID(0));
    CUIToolHelper::SetCtrlText(Ctrl(TAG_NAME), pStage->GetName());
}

void CActivityFuBenListItemUI::ShowDrops(const CFubenBase& stage)
{
    CItemHelper* pItems = Logic() != nullptr ? Logic()->GetItemHelper() : nullptr;
    // The position decides the kind: the first entry is a card id, the other four are item or
    // equipment ids. The loop picks the display call by this index.
    const int vDrops[DROP_COUNT] = {stage.GetCardDrop(), stage.GetDrop(1), stage.GetDrop(2), stage.GetDrop(3),
                                    stage.GetDrop(4)};
    // Counts filled holders, not entries, so the icons close up without gaps. For the ids 0, 501,
    // 0, 502, 0 the drops 501 and 502 land in slots 0 and 1, tags 20 and 21. It can never pass i,
    // which keeps it inside the arrays.
    int nSlot = 0;
    for (int i = 0; i < DROP_COUNT; ++i)
    {
        const int nId = vDrops[i];
        CCardUI* pIcon = m_pDrops[nSlot];
        if (nId <= 0 || pIcon == nullptr)
            continue;
        if (i == 0)
        {
            if (!IsCard(nId))
                continue;
            pIcon->SetCardHeadByCardId(EUIType_ActivityFubenListUI, nId);
        }
        else if (pItems != nullptr)
        {
            pItems->ShowItemOrEquip(pIcon, static_cast<unsigned int>(nId), EUIType_ActivityFubenListUI, 0);
        }
        CUIToolHelper::ShowCtrl(Ctrl(DROP_TAGS[nSlot++]), true);
    }
}

void CActivityFuBenListItemUI::ShowMonsters(const CFubenBase& stage)
{
    int nShown = 0;
    for (int i = 0; i < MONSTER_COUNT; ++i)
    {
        const int nMonster = stage.GetMonster(i + 1);
        // The first id without a card record ends the row of monsters, so an entry after a gap is
        // not shown. The holders left over stay hidden from SetFubenData.
        if (!IsCard(nMonster) || m_pMonsters[i] == nullptr)
            break;
        m_pMonsters[i]->SetCardHeadByCardId(EUIType_ActivityFubenListUI, nMonster);
        CUIToolHelper::ShowCtrl(Ctrl(MONSTER_TAGS[i]), true);
        ++nShown;
    }
    if (m_pBoss != nullptr)
        m_pBoss->SetCardHeadByCardId(EUIType_ActivityFubenListUI, stage.GetBoss());
    engine::Widget* pBoss = Ctrl(TAG_BOSS);
    engine::Widget* pFrame = Ctrl(TAG_BOSS_FRAME);
    engine::Widget* pLast = Ctrl(MONSTER_TAGS[MONSTER_COUNT - 1]);
    // Only a full set of four moves the boss and its frame, to directly beside the last monster: a
    // holder at x 300 with width 80 puts both at x 380, on the same y.
    if (nShown == MONSTER_COUNT && pBoss != nullptr && pFrame != nullptr && pLast != nullptr)
    {
        const engine::Vec2 ptAt = pLast->getPosition() + engine::Vec2(pLast->getContentSize().width, 0.0f);
        pBoss->setPosition(ptAt);
        pFrame->setPosition(ptAt);
    }
}

void CActivityFuBenListItemUI::OnBackground(engine::Ref*, engine::TouchEventType eType)
{
    CActivityFubenListUI* pList = CUIManager::FindScreen<CActivityFubenListUI>(EUIType_ActivityFubenListUI);
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, m_nStage);
    if (!IsTouchEnded(eType) || pList == nullptr || m_pRoot == nullptr || !m_pRoot->isVisible() ||
        pStage == nullptr || pStage->GetSceneType() != CPlayer::FUBEN_TYPE_ACTIVITY)
        return;
    if (pList->GetActiveFubenBaseID() == m_nStage)
    {
        SetUISize(false);
        pList->SetActiveFubenBaseID(-1);
    }
    else
    {
        // The order matters: CloseFubenBaseInfo finds the open row by the active id and then
        // resets that id to -1. Setting the new id first would lose it again and leave the old row
        // expanded.
        pList->CloseFubenBaseInfo();
        pList->SetActiveFubenBaseID(m_nStage);
        SetUISize(true);
    }
    pList->RefreshFubenBaseListView();
}

void CActivityFuBenListItemUI::OnFight(engine::Ref* pSender, engine::TouchEventType eType)
{
    auto* pFight = dynamic_cast<engine::Widget*>(pSender);
    // The level lock takes effect here through the button's touch flag, which SetFubenData clears;
    // SelectFuben does not compare levels itself.
    if (IsTouchEnded(eType) && pFight != nullptr && pFight->isTouchEnabled())
        SelectFuben(pFight->getIntUserData());
}

// Each failed check ends the attempt, and nothing is sent or stored until all have passed. They
// run from the battle queue and leadership through the activity's and the stage's entry counts to
// stamina; combat value then only chooses between two ways on.
void CActivityFuBenListItemUI::SelectFuben(int nStage)
{
    CPlayer* pPlayer = ThePlayer();
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage);
    if (pPlayer == nullptr || pStage == nullptr)
        return;
    if (pPlayer->GetBattleQueue()->GetQueueMap().empty())
    {
        Prompt(EPrompt_ChallengeConfirm);
        return;
    }
    if (!pPlayer->CheckLeaderShip())
        return;
    const CActivityData* pActivity = FindRecord<CActivityData>(TABLE_ACTIVITY, pStage->GetOwnerId());
    const CActivityHelper* pHelper = Logic() != nullptr ? Logic()->GetActivityHelper() : nullptr;
    if (pActivity != nullptr && pHelper != nullptr &&
        pHelper->GetGoActivityNum(pActivity->GetId()) >= pActivity->GetNum())
    {
        Prompt(EPrompt_StageChoice);
        return;
    }
    const FubenBaseData* pProgress = pPlayer->GetFubenMgr()->GetFubenBaseDataById(nStage);
    // A stage limit of zero or less switches this check off, and a stage without a progress record
    // counts as not yet entered. With a limit of 3, the third recorded entry is the last one
    // allowed.
    if (pStage->GetNum() > 0 && pProgress != nullptr && pProgress->nEnterNum >= pStage->GetNum())
        return;
    if (pPlayer->GetDynamicData()->GetCurThew() < pStage->GetThew())
    {
        if (Screens() != nullptr)
        {
            // The prompt type is set before the panel is shown, so that the dialog opens for
            // buying stamina.
            Screens()->SetDialogPromptType(EDialogPromptType_BuyThew);
            Screens()->ShowPanelDirect(EUIType_ThewNoEnoughUI);
        }
        return;
    }
    // The friend helper is given the stage before the branch, so it knows the chosen stage both
    // when the helper request goes out and when the combat value panel opens instead.
    if (CFriendHelper* pFriends = Logic()->GetFriendHelper())
        pFriends->SetFuBenId(nStage);
    if (pPlayer->GetBattleQueue()->GetQueueCombatValue() >= pStage->GetNeedSword())
    {
        if (GameNet() != nullptr && GameNet()->GetFriendSend() != nullptr)
            GameNet()->GetFriendSend()->SendFriendHelpFight();
    }
    else if (Screens() != nullptr)
    {
        Screens()->ShowPanelDirect(EUIType_FubenSwordUI);
    }
}
