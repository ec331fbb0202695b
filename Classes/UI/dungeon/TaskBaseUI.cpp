/*
 * Shows one task as a row and reacts to its two buttons. SetTaskData builds the row if needed,
 * resets it, then draws the rewards, texts and progress and ends by showing the claim button, the
 * go-to button or neither. The chosen button carries the task id in its user data; OnClaim and
 * OnGoTo read it from there, as the row keeps no task member. OnClaim sends the reward request,
 * while OnGoTo looks the task up again and passes its target to ForwardUI, which prepares the
 * shared dungeon state and opens the screen. The row template is shared through a static pointer.
 */
#include "UI/dungeon/TaskBaseUI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Layout.h"

#include "Support/TextFormat.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/dungeon/TaskUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/ArenaHelper.h"
#include "core/TimeMgr.h"
#include "dungeon/FubenMgr.h"
#include "dungeon/TaskMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "social/CommondSend.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/TaskData.h"
#include "tables/TaskExpData.h"

engine::Layout* CTaskBaseUI::m_pTemplate = nullptr;

namespace
{
const int TEXT_PROGRESS = 58;
const int TEXT_OUT_OF_HOURS = 127;
// The two arrays are paired by index: slot 0 has its icon at tag 20 and its count at 22, slot 1 at
// 25 and 24. The tags follow no common step, so they cannot be computed from a first tag.
const int SLOT_ICON_TAGS[CTaskBaseUI::SLOT_COUNT] = {20, 25};
const int SLOT_COUNT_TAGS[CTaskBaseUI::SLOT_COUNT] = {22, 24};
const float SLOT_CARD_SCALE = 0.3f;
const engine::Color3B GREEN(0, 255, 0);
const engine::Color3B RED(255, 0, 0);

// The screens of the go-to table.
const int FORWARD_DUNGEON_MAP = 44;
const int FORWARD_STAGE_LIST = 45;
const int FORWARD_STAGE = 46;
const int FORWARD_ARENA_RANK = 120;

// Reward kinds.
const int REWARD_GOLD = 1;
const int REWARD_RUNE = 2;
const int REWARD_CARD = 3;
const int REWARD_ITEM = 4;
const int REWARD_THEW = 5;
const int REWARD_EXP = 6;
const int REWARD_THEW_2 = 7;

std::string Text(int nId)
{
    return Tables() != nullptr ? Tables()->GetConfigText(nId) : std::string();
}

void Carry(engine::Widget* pWidget, int nValue)
{
    if (pWidget != nullptr)
        pWidget->setIntUserData(nValue);
}

std::string ConfigString(EConfigType eId)
{
    return Logic() != nullptr && Logic()->GetConfigMgr() != nullptr ? Logic()->GetConfigMgr()->GetString(eId)
                                                                    : std::string();
}

// Fetches the stage list without showing it, so that ForwardUI can set its stage first. Null when
// there is no UI manager or the screen is of another type.
CFubenBaseListUI* StageList()
{
    return Screens() != nullptr
               ? dynamic_cast<CFubenBaseListUI*>(Screens()->CreateGetUI(EUIType_FubenBaseListUI, true))
               : nullptr;
}
} // namespace

CTaskBaseUI::~CTaskBaseUI()
{
    // The cards are released first because they sit in holders inside the root, which is detached
    // and released after them. Any of them can be null if InitRow failed or a holder was missing.
    for (CCardUI* pCard : {m_pIconCard, m_pSlotCard[0], m_pSlotCard[1]})
    {
        if (pCard == nullptr)
            continue;
        pCard->ReleaseUI();
        pCard->release();
    }
    if (m_pRoot != nullptr)
    {
        m_pRoot->removeFromParent();
        m_pRoot->release();
    }
}

void CTaskBaseUI::ReleaseTemplate()
{
    if (m_pTemplate != nullptr)
        m_pTemplate->release();
    // The null makes the next InitRow create a new template; rows already cloned keep their own
    // widgets.
    m_pTemplate = nullptr;
}

bool CTaskBaseUI::InitRow()
{
    // A built row returns at once, which lets SetTaskData call this every time without cloning
    // again or replacing the cards.
    if (m_pRoot != nullptr)
        return true;
    if (m_pTemplate == nullptr && Screens() != nullptr)
    {
        m_pTemplate = Screens()->CreateWidget(EUIType_TaskItem);
        // Retained because the static pointer outlives this call and later rows clone from it.
        // ReleaseTemplate gives the reference back.
        if (m_pTemplate != nullptr)
            m_pTemplate->retain();
    }
    if (m_pTemplate == nullptr || !InitFromTemplate(m_pTemplate, EUIType_TaskItem))
        return false;
    m_pIconCard = CCardUI::CreateInHolder(Ctrl(TAG_ICON), ECardUIType_CardHead);
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        m_pSlotCard[i] = CCardUI::CreateInHolder(Ctrl(SLOT_ICON_TAGS[i]), ECardUIType_CardHead);
        // The slot cards are shrunk to fit beside the counts; the main icon's card keeps its full
        // size.
        if (m_pSlotCard[i] != nullptr && m_pSlotCard[i]->GetRoot() != nullptr)
            m_pSlotCard[i]->GetRoot()->setScale(SLOT_CARD_SCALE);
    }
    return true;
}

engine::Widget* CTaskBaseUI::Ctrl(int nTag) const
{
    // A missing tag is reported only once the row has a root. Callers must still handle the null.
    engine::Widget* pCtrl = m_pRoot != nullptr ? engine::Widget::seekWidgetByTag(m_pRoot, nTag) : nullptr;
    if (pCtrl == nullptr && m_pRoot != nullptr)
        ReportMissingCtrl(nTag);
    return pCtrl;
}

bool CTaskBaseUI::DoEventAdd()
{
    AddTouchEvent(Ctrl(TAG_CLAIM), &CTaskBaseUI::OnClaim);
    return AddTouchEvent(Ctrl(TAG_GO_TO), &CTaskBaseUI::OnGoTo);
}

void CTaskBaseUI::_SetTaskIcon(engine::Widget* pImage, CCardUI* pCard, const TaskReward& reward)
{
    CUIManager* pUI = Screens();
    if (pUI == nullptr)
        return;
    // Gold, rune, experience and both thew kinds load a picture into the image, while cards and
    // items are drawn by the card, which is then shown. Nothing is cleared here: the caller must
    // have blanked the image and hidden the card, since an unknown kind or card id draws nothing.
    switch (reward.nKind)
    {
        case REWARD_GOLD:
            pUI->LoadPlistTexture(EUIType_TaskItem, pImage, ConfigString(EConfig_IconGold));
            break;
        case REWARD_RUNE:
            pUI->LoadPlistTexture(EUIType_TaskItem, pImage, ConfigString(EConfig_IconRune));
            break;
        case REWARD_CARD:
            if (pCard != nullptr && FindRecord<CCardParam>(TABLE_CARD, reward.nId) != nullptr)
            {
                pCard->SetCardHeadByCardId(EUIType_TaskItem, reward.nId);
                CUIToolHelper::ShowCtrl(pCard->GetRoot(), true);
            }
            break;
        case REWARD_ITEM:
            if (CItemHelper* pItems =
                    pCard != nullptr && Logic() != nullptr ? Logic()->GetItemHelper() : nullptr)
            {
                pItems->ShowItemOrEquip(pCard, static_cast<unsigned int>(reward.nId), EUIType_TaskItem, 0);
                CUIToolHelper::ShowCtrl(pCard->GetRoot(), true);
            }
            break;
        case REWARD_EXP:
            pUI->LoadPlistTexture(EUIType_TaskItem, pImage, ConfigString(EConfig_IconExp));
            break;
        case REWARD_THEW:
        case REWARD_THEW_2:
            pUI->LoadPlistTexture(EUIType_TaskItem, pImage, ConfigString(EConfig_IconThew));
            break;
        default:
            break;
    }
}

void CTaskBaseUI::SetTaskData(int nTask)
{
    if (!InitRow())
        return;
    // From here to the slot loop the row is put back to a neutral state, because it may have shown
    // another task before. The enabled frame and green progress are the claimable look; the end of
    // the method changes them for other tasks.
    engine::Widget* pFrame = Ctrl(TAG_FRAME);
    if (pFrame != nullptr)
        pFrame->setEnabled(true);
    engine::Widget* pProgress = Ctrl(TAG_PROGRESS);
    if (pProgress != nullptr)
        pProgress->setColor(GREEN);
    for (int nTag : {TAG_CLAIM, TAG_GO_TO})
    {
        CUIToolHelper::ShowCtrl(Ctrl(nTag), false);
        // With -1 a hidden button no longer carries the id of the task shown before.
        Carry(Ctrl(nTag), -1);
    }
    CUIToolHelper::ShowCtrl(Ctrl(TAG_HIDDEN_1), false);
    CUIToolHelper::ShowCtrl(Ctrl(TAG_HIDDEN_2), false);
    if (Screens() != nullptr)
    {
        for (int nTag : {TAG_ICON, SLOT_ICON_TAGS[0], SLOT_ICON_TAGS[1]})
            if (Ctrl(nTag) != nullptr)
                Screens()->LoadCtrlEmptyTexture(Ctrl(nTag));
    }
    for (CCardUI* pCard : {m_pIconCard, m_pSlotCard[0], m_pSlotCard[1]})
        if (pCard != nullptr)
            CUIToolHelper::ShowCtrl(pCard->GetRoot(), false);
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        CUIToolHelper::ShowCtrl(Ctrl(SLOT_ICON_TAGS[i]), false);
        CUIToolHelper::ShowCtrl(Ctrl(SLOT_COUNT_TAGS[i]), false);
    }

    const CTaskData* pTask = FindRecord<CTaskData>(TABLE_TASK, nTask);
    CPlayer* pPlayer = ThePlayer();
    // An unknown task leaves the row with blank icons, hidden rewards and no button.
    if (pTask == nullptr || pPlayer == nullptr)
        return;
    const std::vector<TaskReward>& vRewards = pTask->GetTaskReward();
    // The first reward is drawn twice: here as the task's main icon and again in slot 0 with its
    // amount.
    if (!vRewards.empty())
        _SetTaskIcon(Ctrl(TAG_ICON), m_pIconCard, vRewards[0]);
    const CTaskExpData* pExp =
        FindRecord<CTaskExpData>(TABLE_TASK_EXP, pPlayer->GetDynamicData()->GetCurLevel());
    // Rewards beyond the second are not shown, and a slot without a reward stays hidden from the
    // reset.
    for (int i = 0; i < SLOT_COUNT && i < static_cast<int>(vRewards.size()); ++i)
    {
        const TaskReward& reward = vRewards[i];
        _SetTaskIcon(Ctrl(SLOT_ICON_TAGS[i]), m_pSlotCard[i], reward);
        // For experience the count is a multiplier on the value for the player's level: a count of
        // 3 at a level worth 200 shows " x 600". The amount is widened before multiplying, so a
        // large product does not overflow an int. Without a level record the bare count is shown.
        long long nAmount = reward.nCount;
        if (reward.nKind == REWARD_EXP && pExp != nullptr)
            nAmount *= pExp->GetExp();
        CUIToolHelper::SetCtrlText(Ctrl(SLOT_COUNT_TAGS[i]), " x " + std::to_string(nAmount));
        CUIToolHelper::ShowCtrl(Ctrl(SLOT_ICON_TAGS[i]), true);
        CUIToolHelper::ShowCtrl(Ctrl(SLOT_COUNT_TAGS[i]), true);
    }
    CUIToolHelper::SetCtrlText(Ctrl(TAG_NAME), pTask->GetName());
    CUIToolHelper::SetCtrlText(Ctrl(TAG_TIPS), pTask->GetTips());

    const CTaskMgr* pTasks = pPlayer->GetTaskMgr();
    int nProgress = 0;
    // Progress has two sources. A task with a target has its own record, and no record yet means
    // 0; a task without one reads the counter named by its count id, which several tasks can
    // share.
    if (pTask->GetTarget() > 0)
    {
        const TaskCompleteData* pRecord = pTasks->GetTaskCompleteData(nTask);
        nProgress = pRecord != nullptr ? pRecord->nProgress : 0;
    }
    else
    {
        nProgress = pTasks->GetTaskCountData(pTask->GetCountId());
    }
    const bool bTimed = pTask->GetStartTime() > 0 || pTask->GetOverTime() > 0;
    const CTimeMgr* pClock = Logic() != nullptr ? Logic()->GetTimeMgr() : nullptr;
    const int nHour = pClock != nullptr ? pClock->GetHour() : 0;
    // Stays false when the out-of-hours text is shown, so a task with full progress cannot be
    // claimed at that time.
    bool bClaimable = false;
    if (!bTimed || (nHour >= pTask->GetTarget() && nHour < pTask->GetOverTime()))
    {
        // Only the displayed number is capped: a progress of 12 against 10 is written as 10 of 10,
        // while the claim test below uses the full 12.
        CUIToolHelper::SetCtrlText(
            pProgress, CTextFormat::Format(Text(TEXT_PROGRESS),
                                           {std::min(nProgress, pTask->GetVal()), pTask->GetVal()}));
        bClaimable = nProgress >= pTask->GetVal();
    }
    else
    {
        CUIToolHelper::SetCtrlText(pProgress, Text(TEXT_OUT_OF_HOURS));
    }
    if (bClaimable)
    {
        CUIToolHelper::ShowCtrl(Ctrl(TAG_CLAIM), true);
        Carry(Ctrl(TAG_CLAIM), nTask);
        // Returning here keeps the claimable look from the reset and ensures that the go-to button
        // never appears beside the claim button.
        return;
    }
    if (pFrame != nullptr)
        pFrame->setEnabled(false);
    if (pProgress != nullptr)
        pProgress->setColor(RED);
    // A task that names no screen gets no button at all while it is unfinished.
    if (pTask->GetForwardUI() > 0)
    {
        CUIToolHelper::ShowCtrl(Ctrl(TAG_GO_TO), true);
        Carry(Ctrl(TAG_GO_TO), nTask);
    }
}

void CTaskBaseUI::OnClaim(engine::Ref* pSender, engine::TouchEventType eType)
{
    auto* pButton = dynamic_cast<engine::Widget*>(pSender);
    CPlayer* pPlayer = ThePlayer();
    CTaskUI* pScreen = CUIManager::FindScreen<CTaskUI>(EUIType_TaskUI);
    // The task screen must exist and be visible, so a touch that arrives after it was hidden sends
    // nothing.
    if (!IsTouchEnded(eType) || pButton == nullptr || pPlayer == nullptr || pScreen == nullptr ||
        !pScreen->GetVisible())
        return;
    const int nTask = pButton->getIntUserData();
    // Only status 0 lets the request out. The row is not changed here and keeps its button until
    // SetTaskData runs again.
    if (pPlayer->GetTaskMgr()->GetTaskRewardStatus(nTask) == 0)
        CCommondSend::SendGetTaskReward(nTask);
}

void CTaskBaseUI::OnGoTo(engine::Ref* pSender, engine::TouchEventType eType)
{
    auto* pButton = dynamic_cast<engine::Widget*>(pSender);
    if (!IsTouchEnded(eType) || pButton == nullptr)
        return;
    // The button holds just the task id, so the target is read from the table now; an id without a
    // record does nothing.
    if (const CTaskData* pTask = FindRecord<CTaskData>(TABLE_TASK, pButton->getIntUserData()))
        ForwardUI(pTask->GetForwardUI(), pTask->GetForwardData());
}

void CTaskBaseUI::ForwardUI(int nForwardUI, int nForwardData)
{
    CPlayer* pPlayer = ThePlayer();
    CUIManager* pUI = Screens();
    if (pPlayer == nullptr || pUI == nullptr || nForwardUI <= 0)
        return;
    CDynamicData* pData = pPlayer->GetDynamicData();
    CFubenMgr* pFuben = pPlayer->GetFubenMgr();
    // Each case writes the state for the target screen before ShowPanel, so that it is in place
    // when the screen opens. The meaning of nForwardData depends on the case.
    switch (nForwardUI)
    {
        case FORWARD_DUNGEON_MAP:
            pData->SetSlot(CDynamicData::SLOT_FIGHT_KIND, nForwardData);
            pFuben->m_bJumpToLatest = 1;
            pUI->ShowPanel(EUIType_FubenUI);
            break;
        case FORWARD_STAGE_LIST:
            if (CFubenBaseListUI* pList = StageList())
            {
                // Records the task screen as the one to go back to from the stage list.
                pFuben->m_nBackUIType = EUIType_TaskUI;
                // The parameter is a map here, so no single stage is selected: -1 stands in for
                // the stage id.
                pList->SetActiveFubenBaseID(-1, false);
                pData->SetSlot(CDynamicData::SLOT_CUR_MAP, nForwardData);
                pUI->ShowPanel(EUIType_FubenBaseListUI);
            }
            break;
        case FORWARD_STAGE:
        {
            // The parameter is a stage here, and its record's owner id supplies the map. It is
            // looked up before the list is fetched, so an unknown stage changes nothing.
            const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nForwardData);
            CFubenBaseListUI* pList = pStage != nullptr ? StageList() : nullptr;
            if (pList == nullptr)
                break;
            pFuben->m_nBackUIType = EUIType_TaskUI;
            pList->SetActiveFubenBaseID(nForwardData, false);
            pData->SetSlot(CDynamicData::SLOT_CUR_MAP, pStage->GetOwnerId());
            pUI->ShowPanel(EUIType_FubenBaseListUI);
            break;
        }
        case FORWARD_ARENA_RANK:
            // Opens no panel from here; it only asks the arena helper for the rank.
            pPlayer->GetArenaHelper()->GetArenaRank();
            break;
        default:
            // Any other screen the table names opens as it stands.
            if (IsValidUIType(nForwardUI))
                pUI->ShowPanel(static_cast<EUIType>(nForwardUI));
            break;
    }
}
