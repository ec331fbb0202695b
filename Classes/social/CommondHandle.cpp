/*
 * Turns server replies about stamina, gold, tasks, notices, chat, mail and stages into changes of
 * the player's data and the screens. RegistAllSysTemHandle ties the reply numbers to handlers. A
 * typical handler checks the number and body, looks up the objects it needs, pops the fields in
 * wire order, tests the package once, and only then stores values and refreshes the screens that
 * exist. False means the reply was refused; true can also mean that there was nothing to show. The
 * two task list replies share one parser, and chat replies go through the talk helper.
 */
#include "social/CommondHandle.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Support/DynamicNetPackage.h"
#include "Support/TextFormat.h"
#include "Support/Utility.h"
#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/dungeon/FubenStarRankUI.h"
#include "UI/dungeon/RewardConfirmUI.h"
#include "UI/dungeon/TaskUI.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/PromptUI.h"
#include "UI/framework/ServerErrorPrompt.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryHelper.h"
#include "UI/main/MainSecondaryUI.h"
#include "UI/main/MainUI.h"
#include "UI/main/MsgLevelUpUI.h"
#include "UI/shop/TouchGoldUI.h"
#include "UI/social/TalkPrivateUI.h"
#include "UI/social/TalkUI.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "core/ReplyLog.h"
#include "core/TDLogic.h"
#include "core/TimeLog.h"
#include "dungeon/FubenMgr.h"
#include "dungeon/TaskMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueueHelper.h"
#include "player/CardContainer.h"
#include "player/DynamicData.h"
#include "player/PropsContainer.h"
#include "shop/ThewHelper.h"
#include "shop/TouchGoldHelper.h"
#include "social/CommondSend.h"
#include "social/FriendHelper.h"
#include "social/MailHelper.h"
#include "social/TalkHelper.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/PlayerLevelParam.h"
#include "tables/Prompt.h"
#include "tables/ServerErrorText.h"
#include "tables/TableBase.h"
#include "tables/TableDataMgr.h"
#include "tables/TaskData.h"

namespace
{
// Reply numbers. Each is used twice, in RegistAllSysTemHandle and in its handler's IsReplyBody
// check, so both uses must name the same constant.
const unsigned short REPLY_NOTICE = 30119;
const unsigned short REPLY_PLAIN_NOTICE = 30129;
const unsigned short REPLY_CHAT = 30227;
const unsigned short REPLY_CHAT_PAGE = 30228;
const unsigned short REPLY_CHAT_SWITCH = 30229;
const unsigned short REPLY_CHAT_SELECT_NAME = 30230;
const unsigned short REPLY_CHAT_FEEDBACK = 30231;
// Kind byte in front of a notice parameter; it decides how many bytes PopNotices reads next.
const signed char PARAM_INT = 3;
const signed char PARAM_FLOAT = 5;
const signed char PARAM_TEXT = 7;
// A notice is at least its prompt id and its parameter count; a parameter at least its kind.
const unsigned short MIN_NOTICE = 8;
const unsigned short MIN_PARAM = 1;
const unsigned short REPLY_BUY_THEW = 30117;
// Id of the configuration text that BuyGoldSucceed formats with the gold gained.
const int TEXT_GOLD_GAINED = 256;
const float GOLD_WORD_DELAY = 0.1f;
const engine::Color3B GOLD_WORD_COLOUR(255, 255, 0);
const unsigned short REPLY_BUY_THEW_FAILURE = 30118;
const unsigned short REPLY_BATTLE_QUEUE = 30120;
const unsigned short REPLY_ERROR_RECEIPT = 30121;
const unsigned short REPLY_TASK_DATA = 30122;
const unsigned short REPLY_TASK_REWARD = 30123;
const unsigned short REPLY_TASK_COUNT = 30124;
const unsigned short REPLY_UPDATE_MAIL = 30126;
const unsigned short REPLY_UPDATE_FRIEND = 30127;
const unsigned short REPLY_UPDATE_PARAM = 30128;
const unsigned short REPLY_STAR_RANK = 30130;
const unsigned short STAR_RANK_OWN_BYTES = 8;
const unsigned short REPLY_OPEN_CLOSE = 30131;
const unsigned short REPLY_RESET_FUBEN_TIMES = 30132;
const unsigned short REPLY_NOVICE_QUESTION_NUM = 30133;
const unsigned short REPLY_BUY_GOLD = 30134;
const unsigned short REPLY_BUY_GOLD_FAILURE = 30135;

const SReplyLog REPLY_LOG = {"CCommondHandle", __FILE__};

// UpdatMail and UpdateFriend call this after storing their new count. Without the game logic or
// its helper it does nothing, and the reply still counts as handled.
void UpdateRedPoint()
{
    if (Logic() != nullptr && Logic()->GetMainSecondaryHelper() != nullptr)
        Logic()->GetMainSecondaryHelper()->UpdataMainPageRedPoint();
}

// The one i32 of a counter reply; false, with a log line, when the body is short.
bool PopOneInt(const char* szFunction, void* pBody, unsigned short uLength, int& nValue)
{
    _SDynamicNetPackage pack(pBody, uLength);
    // nValue is written before the check, so on false it must not be used. Callers put this call
    // last in their || chain: the body is read only after the number and the helper have been
    // checked, and a failure returns at once.
    nValue = pack.Pop<int>();
    return pack.IsOk() || REPLY_LOG.Refuse(szFunction, "short body");
}
// The two task lists of 30122 and 30124: counters {type, value}, then completion records
// {task, state, progress}.
struct STaskLists
{
    std::vector<std::pair<int, int>> vecCounts;
    struct SComplete
    {
        int nTask;
        int nState;
        int nProgress;
    };
    std::vector<SComplete> vecComplete;
};

// Two i32 per counter and three per completion record. The count checks and loop guards in
// PopTaskLists rest on these sizes, so they must change together with the pops.
const unsigned short COUNT_ENTRY_BYTES = 8;
const unsigned short COMPLETE_ENTRY_BYTES = 12;

// bWhole: a count beyond the bytes left refuses the body; otherwise the lists end where the
// body stops holding whole entries.
bool PopTaskLists(_SDynamicNetPackage& pack, bool bWhole, STaskLists& lists)
{
    int nCount = pack.Pop<int>();
    // Dividing the bytes left avoids the overflow that multiplying a huge count could cause. With
    // 20 bytes left, 20 / 8 = 2 entries fit: a count of 3 is refused, while a count of 2 leaves 4
    // bytes for the second list's count. When bWhole is false a negative count passes and simply
    // gives an empty list.
    if (!pack.IsOk() || (bWhole && (nCount < 0 || nCount > pack.GetRemain() / COUNT_ENTRY_BYTES)))
        return false;
    // The byte guard matters when bWhole is false: a count of 5 with 20 bytes left yields 2
    // entries instead of reading past the end.
    for (int i = 0; i < nCount && pack.GetRemain() >= COUNT_ENTRY_BYTES; ++i)
    {
        const int nType = pack.Pop<int>();
        const int nValue = pack.Pop<int>();
        lists.vecCounts.emplace_back(nType, nValue);
    }
    // A body that ends before the second count is complete is accepted in this mode, with the
    // counters read so far and no completion records.
    if (!bWhole && pack.GetRemain() < 4)
        return true;
    nCount = pack.Pop<int>();
    if (!pack.IsOk() || (bWhole && (nCount < 0 || nCount > pack.GetRemain() / COMPLETE_ENTRY_BYTES)))
        return false;
    for (int i = 0; i < nCount && pack.GetRemain() >= COMPLETE_ENTRY_BYTES; ++i)
    {
        STaskLists::SComplete entry;
        entry.nTask = pack.Pop<int>();
        entry.nState = pack.Pop<int>();
        entry.nProgress = pack.Pop<int>();
        lists.vecComplete.push_back(entry);
    }
    return pack.IsOk();
}

void ApplyTaskLists(CTaskMgr& tasks, const STaskLists& lists)
{
    // Entries are applied in wire order, all counters before the first completion record, so for a
    // repeated type or task the later entry is set last.
    for (const auto& count : lists.vecCounts)
        tasks.SetTaskCountData(count.first, count.second, -1);
    for (const STaskLists::SComplete& entry : lists.vecComplete)
        tasks.SetTaskCompleteData(entry.nTask, entry.nState, entry.nProgress);
}
// Numbering of the reward entries in reply 30123. It differs from the kinds of ArticleStruct: 1 is
// gold here but a card there, so the two must not be mixed. Both stamina kinds are handled by the
// same case.
enum ETaskRewardKind
{
    ETaskReward_Gold = 1,
    ETaskReward_Rune = 2,
    ETaskReward_Card = 3,
    ETaskReward_Item = 4,
    ETaskReward_Thew = 5,
    ETaskReward_Level = 6,
    ETaskReward_Thew2 = 7,
};

// The player's numbers before a task reward was applied.
struct SBefore
{
    // Gold, rune and stamina entries carry the new total, not the gain, so the amount shown to the
    // player is the difference from this snapshot. It must be taken before the first entry is
    // applied.
    uint64_t uGold;
    int nRune;
    int nThew;
    int nExp;
    int nLevel;
};

// Applies one reward entry and appends its (kind, id, amount); false when the body ended
// inside the entry's value, which is then not applied.
bool ApplyTaskRewardEntry(CPlayer& player, const SBefore& before, int nKind, _SDynamicNetPackage& pack,
                          std::vector<int>& vRewards)
{
    CDynamicData* pData = player.GetDynamicData();
    int nId = 0;
    int nAmount = 0;
    switch (nKind)
    {
        case ETaskReward_Gold:
        {
            // The value is the new total: with 1000 before and 1500 in the body, the gold is set
            // to 1500 and the amount is 500.
            const uint64_t uGold = pack.Pop<unsigned long long>();
            if (!pack.IsOk())
                return false;
            pData->SetGold(uGold);
            // Both sides become signed before the subtraction, so a lower total gives a negative
            // amount instead of wrapping to a huge unsigned one; the clamp then fits it into the
            // int list.
            nAmount = ClampToInt(static_cast<long long>(uGold) - static_cast<long long>(before.uGold));
            break;
        }
        case ETaskReward_Rune:
        {
            const int nRune = pack.Pop<int>();
            if (!pack.IsOk())
                return false;
            pData->SetSlot(CDynamicData::SLOT_RUNE, nRune);
            // The subtraction is widened to 64 bits because the difference of two ints may not fit
            // an int.
            nAmount = ClampToInt(static_cast<long long>(nRune) - before.nRune);
            break;
        }
        case ETaskReward_Card:
        {
            const int nCard = pack.Pop<int>();
            if (!pack.IsOk())
                return false;
            const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCard);
            // A card without a table row is not added, but its id has already been consumed, so
            // the next entry is read from the right place. The triple is still appended with id 0
            // and amount 0.
            if (pParam == nullptr)
                break;
            nId = nCard;
            nAmount = 1;
            const CCardData* pCard = player.GetCardContainer()->AddCard(nCard, 1, pParam->GetFirstStar(),
                                                                        false, EAddCardSource_Default);
            ShowPanelDirect(EUIType_CardShowUI);
            CMsgParam param(nCard);
            // The flag sent with the card id is true when AddCard returned no card record.
            param.SetBool(pCard == nullptr);
            PostMsg("Card_Show", param);
            break;
        }
        case ETaskReward_Item:
        {
            const int nItem = pack.Pop<int>();
            const int nCount = pack.Pop<int>();
            // One check after both pops: an entry cut off after the item id adds nothing.
            if (!pack.IsOk())
                return false;
            player.GetPropsContainer()->AddProps(nItem, nCount, EItemSource_Default);
            nId = nItem;
            nAmount = nCount;
            break;
        }
        case ETaskReward_Thew:
        case ETaskReward_Thew2:
        {
            const int nThew = pack.Pop<int>();
            if (!pack.IsOk())
                return false;
            pData->SetCurThew(nThew);
            nAmount = ClampToInt(static_cast<long long>(nThew) - before.nThew);
            break;
        }
        case ETaskReward_Level:
        {
            const int nExp = pack.Pop<int>();
            const int nLevel = pack.Pop<int>();
            const int nThew = pack.Pop<int>();
            if (!pack.IsOk())
                return false;
            pData->SetSlot(CDynamicData::SLOT_EXP, nExp);
            pData->SetCurLevel(nLevel);
            pData->SetCurThew(nThew);
            // Experience counts within a level, so a plain difference would be wrong after a
            // level-up; CountExpGained adds up the levels passed. It gets the snapshot values
            // because the slots above already hold the new ones.
            nAmount = CCommondHandle::CountExpGained(before.nLevel, before.nExp, nLevel, nExp);
            // The level-up panel opens only when the level rose. It is shown first, so that
            // FindScreen can find it, and then receives the old stamina and level, which the
            // player's data no longer holds.
            if (nLevel > before.nLevel)
            {
                ShowPanelDirect(EUIType_MsgLevelUpUI);
                if (CMsgLevelUpUI* pLevelUp = CUIManager::FindScreen<CMsgLevelUpUI>(EUIType_MsgLevelUpUI))
                    pLevelUp->SetMsgParam(before.nThew, before.nLevel);
            }
            break;
        }
        // No value bytes are read for an unknown kind; its triple is appended with id 0 and amount
        // 0.
        default:
            break;
    }
    // Exactly three ints per entry, so whoever reads the list must step through it in threes.
    vRewards.push_back(nKind);
    vRewards.push_back(nId);
    vRewards.push_back(nAmount);
    return true;
}
// A little-endian f32, as the server writes it.
float PopFloat(_SDynamicNetPackage& pack)
{
    // The four bytes are popped as an integer and copied bit by bit, since a numeric cast would
    // change the value: the bits 0x3F800000 become 1.0, not 1065353216.0. memcpy avoids reading
    // the integer through a float pointer.
    const uint32_t uBits = pack.Pop<uint32_t>();
    float fValue = 0;
    std::memcpy(&fValue, &uBits, sizeof(fValue));
    return fValue;
}

using Notices = std::vector<std::pair<int, std::vector<std::string>>>;

bool PopNotices(_SDynamicNetPackage& pack, Notices& vNotices)
{
    int nNotices = 0;
    // The minimum size of an entry goes along with the count, here for notices and below for the
    // parameters of one notice.
    if (!CHandleBase::PopListCount(pack, MIN_NOTICE, nNotices))
        return false;
    for (int i = 0; i < nNotices; ++i)
    {
        const int nPromptId = pack.Pop<int>();
        int nParams = 0;
        if (!CHandleBase::PopListCount(pack, MIN_PARAM, nParams))
            return false;
        std::vector<std::string> vTexts;
        for (int j = 0; j < nParams; ++j)
        {
            // Each parameter becomes text, whatever its kind: an i32 of 42 is stored as "42". A
            // kind not listed here adds no text and reads nothing beyond its kind byte, so the
            // list can be shorter than nParams.
            const signed char nKind = pack.Pop<signed char>();
            if (nKind == PARAM_INT)
                vTexts.push_back(IntToString(pack.Pop<int>()));
            else if (nKind == PARAM_FLOAT)
                vTexts.push_back(FloatToString(PopFloat(pack)));
            else if (nKind == PARAM_TEXT)
                vTexts.push_back(CHandleBase::PopText(pack));
        }
        vNotices.emplace_back(nPromptId, std::move(vTexts));
    }
    // The pops in the loops are not checked one by one; this result covers them. On false the list
    // may hold some notices already, and the caller must drop it.
    return pack.IsOk();
}
} // namespace

void CCommondHandle::RegistAllSysTemHandle()
{
    // Each handler checks its own number again, so pairing a handler with another constant here
    // would make it refuse the replies it gets.
    RegistHandle(REPLY_BUY_THEW, &CCommondHandle::BuyThewSucceed);
    RegistHandle(REPLY_BUY_THEW_FAILURE, &CCommondHandle::BuyThewFailure);
    RegistHandle(REPLY_BATTLE_QUEUE, &CCommondHandle::SetBattleQueueSucceed);
    RegistHandle(REPLY_ERROR_RECEIPT, &CCommondHandle::SetErrorReceipt);
    RegistHandle(REPLY_TASK_DATA, &CCommondHandle::GetTaskData);
    RegistHandle(REPLY_TASK_REWARD, &CCommondHandle::GetTaskReward);
    RegistHandle(REPLY_NOTICE, &CCommondHandle::HandleNotice);
    RegistHandle(REPLY_PLAIN_NOTICE, &CCommondHandle::SendNotice);
    RegistHandle(REPLY_CHAT, &CCommondHandle::ReceiveChat);
    RegistHandle(REPLY_CHAT_PAGE, &CCommondHandle::ReceiveChatMessageOnePage);
    RegistHandle(REPLY_CHAT_SWITCH, &CCommondHandle::ReceiveWorldSwitch);
    RegistHandle(REPLY_CHAT_SELECT_NAME, &CCommondHandle::ReceiveChatSelectName);
    RegistHandle(REPLY_CHAT_FEEDBACK, &CCommondHandle::ReceiveChatFeedback);
    RegistHandle(REPLY_TASK_COUNT, &CCommondHandle::UpdateTaskCountVal);
    RegistHandle(REPLY_UPDATE_MAIL, &CCommondHandle::UpdatMail);
    RegistHandle(REPLY_UPDATE_FRIEND, &CCommondHandle::UpdateFriend);
    RegistHandle(REPLY_UPDATE_PARAM, &CCommondHandle::UpdateParam);
    RegistHandle(REPLY_STAR_RANK, &CCommondHandle::SendGetFubenStarRankData);
    RegistHandle(REPLY_OPEN_CLOSE, &CCommondHandle::UpdatOpenClose);
    RegistHandle(REPLY_RESET_FUBEN_TIMES, &CCommondHandle::FubenResetTimesSucceed);
    RegistHandle(REPLY_NOVICE_QUESTION_NUM, &CCommondHandle::UpdateNoviceQuestionSucceed);
    RegistHandle(REPLY_BUY_GOLD, &CCommondHandle::BuyGoldSucceed);
    RegistHandle(REPLY_BUY_GOLD_FAILURE, &CCommondHandle::BuyGoldFailure);
    // A server push or the answer to a request sent without the wait panel: the panels of
    // another request under way stay.
    DeclarePushReply(30119);
    // The two numbers are the values of REPLY_NOTICE and REPLY_TASK_COUNT; a change to either
    // constant must be repeated here.
    DeclarePushReply(30124);
}

bool CCommondHandle::BuyThewSucceed(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                    unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    if (!CHandleBase::IsReplyBody(uId, REPLY_BUY_THEW, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    // All three fields are new totals, in the order rune, stamina, purchases; none is stored until
    // the check below has passed.
    const int nRune = pack.Pop<int>();
    const int nThew = pack.Pop<int>();
    const int nBought = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse(__func__, "short body");
    REPLY_LOG.EndTime(ETimeLogType_BuyThew, __func__, __LINE__);

    CDynamicData* pData = pPlayer->GetDynamicData();
    // Reported before the rune slot is overwritten, because the cost is the old rune less the new
    // one: 500 held and 450 in the reply give 50 spent.
    CTDLogic::GetInstance()->BuyThew(AnalyticsAccountId(), AnalyticsDate(), pPlayer->GetPlayerId(), nBought,
                                     pData->GetRune() - nRune);
    pData->SetCurThew(nThew);
    pData->SetSlot(CDynamicData::SLOT_RUNE, nRune);
    pData->SetSlot(CDynamicData::SLOT_THEW_BUY, nBought);

    const PlayerLevelParam* pLevel = FindRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, pData->GetCurLevel());
    const int nMaxThew = pLevel != nullptr ? pLevel->GetMaxThew() : 0;
    // Without a row for the level the maximum counts as 0 for the display, but the stamina is not
    // treated as full, so the countdown is left running.
    const bool bFull = pLevel != nullptr && nThew >= nMaxThew;
    // Full stamina needs no countdown. Below the maximum a running one goes on unchanged, since
    // this reply carries no seconds.
    if (bFull)
        pPlayer->GetThewHelper()->ClearThewParam();
    if (CMainUI* pMain = CUIManager::FindScreen<CMainUI>(EUIType_MainUI))
    {
        // The screen is updated after the slots are set, so that it can draw the new values; when
        // no main screen is found, only the data changes.
        pMain->SetRune();
        pMain->SetThewBar();
        pMain->SetThew(nThew, nMaxThew);
        if (bFull)
            pMain->SetThewTime(0, 0);
    }
    HidePanelDirect(EUIType_ThewNoEnoughUI);
    return true;
}

bool CCommondHandle::GetTaskData(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                 unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    if (!CHandleBase::IsReplyBody(uId, REPLY_TASK_DATA, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    STaskLists lists;
    // Strict mode: a count that does not fit refuses the whole reply, so a damaged body changes no
    // task.
    if (!PopTaskLists(pack, true, lists))
        return REPLY_LOG.Refuse(__func__, "task lists longer than the body");
    REPLY_LOG.EndTime(ETimeLogType_GetTaskData, __func__, __LINE__);
    CTaskMgr* pTasks = pPlayer->GetTaskMgr();
    ApplyTaskLists(*pTasks, lists);
    // Marked as loaded only after both lists are applied; the check for completed tasks and the
    // opening of the task screen follow, so both work on the new data.
    pTasks->SetLoaded(true);
    pTasks->RefreshIsHaveCompleteTask();
    if (Screens() != nullptr)
        Screens()->ShowPanel(EUIType_TaskUI);
    return true;
}

bool CCommondHandle::UpdateTaskCountVal(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                        void* pBody, unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    if (!CHandleBase::IsReplyBody(uId, REPLY_TASK_COUNT, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    STaskLists lists;
    // The result is ignored on purpose of the loose mode: whatever entries were read whole are
    // applied, and a body without even a first count leaves both lists empty.
    PopTaskLists(pack, false, lists);
    CTaskMgr* pTasks = pPlayer->GetTaskMgr();
    ApplyTaskLists(*pTasks, lists);
    CTaskUI* pScreen = CUIManager::FindScreen<CTaskUI>(EUIType_TaskUI);
    // A hidden task screen is not redrawn; a visible one keeps the task type that is currently
    // selected.
    if (pScreen != nullptr && pScreen->GetVisible())
        pScreen->RefreshTaskList(pTasks->GetTaskType());
    pTasks->RefreshIsHaveCompleteTask();
    return true;
}

int CCommondHandle::CountExpGained(int nOldLevel, int nOldExp, int nNewLevel, int nNewExp)
{
    // Within one level the gain is the plain difference, widened so that it cannot overflow. A
    // lower new level also ends here and can give a negative result.
    if (nNewLevel <= nOldLevel)
        return ClampToInt(static_cast<long long>(nNewExp) - nOldExp);
    CTableDataMgr* pTables = Tables();
    // The upper bound is the last level completed, one below the new level, and is also held to
    // the row count, so a huge level from the server cannot cause a huge loop. Without the table
    // the count is 0 and only the new experience remains for positive levels.
    const CTableBase* pLevels = pTables != nullptr ? pTables->GetTable(TABLE_PLAYER_LEVEL) : nullptr;
    // Levels are rows from 1 up, so no level beyond the row count has a record.
    const long long nLast = std::min<long long>(static_cast<long long>(nNewLevel) - 1,
                                                pLevels != nullptr ? pLevels->GetInfoCount() : 0);
    long long nGained = 0;
    bool bOldTaken = false;
    // From level 3 with 50 experience to level 5 with 20, where levels 3 and 4 need 100 and 200:
    // level 3 gives 100 - 50, level 4 adds 200, and the final 20 makes 270.
    for (long long nLevel = nOldLevel; nLevel <= nLast; ++nLevel)
    {
        const PlayerLevelParam* pRow =
            FindRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, static_cast<int>(nLevel));
        if (pRow == nullptr)
            continue;
        nGained += pRow->GetExp();
        // The old experience is taken off once, at the first level that has a row; rows that are
        // absent are skipped. If none is found it is not subtracted at all.
        if (!bOldTaken)
        {
            nGained -= nOldExp;
            bOldTaken = true;
        }
    }
    return ClampToInt(nGained + nNewExp);
}

std::vector<int> CCommondHandle::ApplyTaskRewards(int nTask, _SDynamicNetPackage& pack)
{
    // An empty list means that there is no player, that the header was short, or that no entry was
    // applied. The package must stand just behind the task id and the result, where GetTaskReward
    // leaves it.
    std::vector<int> vRewards;
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return vRewards;
    CDynamicData* pData = pPlayer->GetDynamicData();
    // Copied before any entry changes the player, as the shown amounts and the level-up panel
    // depend on the old numbers.
    const SBefore before = {pData->GetGold(), pData->GetRune(), pData->GetCurThew(), pData->GetExp(),
                            pData->GetCurLevel()};
    const int nState = pack.Pop<int>();
    const int nProgress = pack.Pop<int>();
    const int nCount = pack.Pop<int>();
    if (!pack.IsOk())
        return vRewards;
    // The task's new state is stored before the entries are read, so it stays in force even if the
    // body breaks off among the rewards.
    pPlayer->GetTaskMgr()->SetTaskCompleteData(nTask, nState, nProgress);
    if (const CTaskData* pTaskRow = FindRecord<CTaskData>(TABLE_TASK, nTask))
    {
        // Type 0 tasks are reported to the analytics through their own call, the other types
        // through the general one; a task without a table row is not reported, but its rewards are
        // still applied.
        if (pTaskRow->GetType() == 0)
            CTDLogic::GetInstance()->GetNormalTaskReward(AnalyticsAccountId(), AnalyticsDate(),
                                                         pPlayer->GetPlayerId(), nTask);
        else
            CTDLogic::GetInstance()->GetTaskReward(AnalyticsAccountId(), AnalyticsDate(),
                                                   pPlayer->GetPlayerId(), nTask);
    }
    // Four bytes are the least that can hold the next kind. A negative count gives no pass, and a
    // count larger than the body ends with the data.
    for (int i = 0; i < nCount && pack.GetRemain() >= 4; ++i)
    {
        const int nKind = pack.Pop<int>();
        // An entry that is cut short ends the loop, since nothing after it can be read; the
        // entries before it stay applied and listed.
        if (!ApplyTaskRewardEntry(*pPlayer, before, nKind, pack, vRewards))
            break;
    }
    return vRewards;
}

bool CCommondHandle::GetTaskReward(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                   unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    if (!CHandleBase::IsReplyBody(uId, REPLY_TASK_REWARD, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nTask = pack.Pop<int>();
    const int nResult = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse(__func__, "short body");
    REPLY_LOG.EndTime(ETimeLogType_GetTaskReward, __func__, __LINE__);

    std::vector<int> vRewards;
    // Rewards are read only for result 0 with bytes left. In the other cases the list stays empty,
    // yet the screens are refreshed and the confirmation still opens.
    if (nResult == 0 && pack.GetRemain() > 0)
        vRewards = ApplyTaskRewards(nTask, pack);

    if (CMainUI* pMain = CUIManager::FindScreen<CMainUI>(EUIType_MainUI))
    {
        // The rewards may have changed any of these numbers, so all are redrawn without asking
        // which kinds were in the body.
        pMain->SetGold();
        pMain->SetRune();
        pMain->SetThewBar();
        pMain->SetExpBar();
        pMain->SetLevel();
    }
    if (CTaskUI* pScreen = CUIManager::FindScreen<CTaskUI>(EUIType_TaskUI))
        pScreen->RefreshTaskList(pPlayer->GetTaskMgr()->GetTaskType());
    pPlayer->GetTaskMgr()->RefreshIsHaveCompleteTask();
    // The panel has to be shown before FindScreen looks for it; the task and the reward triples
    // are then handed over.
    ShowPanelDirect(EUIType_RewardConfirmUI);
    if (CRewardConfirmUI* pDialog = CUIManager::FindScreen<CRewardConfirmUI>(EUIType_RewardConfirmUI))
        pDialog->SetTaskParam(nTask, vRewards);
    return true;
}

bool CCommondHandle::BuyThewFailure(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                    unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_BUY_THEW_FAILURE, pBody, uLength))
        return false;
    // A failed purchase changes nothing in the player's data; only the time measurement is closed.
    REPLY_LOG.EndTime(ETimeLogType_BuyThew, __func__, __LINE__);
    return true;
}

bool CCommondHandle::BuyGoldSucceed(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                    unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    if (!CHandleBase::IsReplyBody(uId, REPLY_BUY_GOLD, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    // Six i32 in wire order: the new gold and rune totals, the purchase number, then what this
    // purchase gained, cost and multiplied by. Totals go to the player, the rest describes the
    // single result.
    const int nGold = pack.Pop<int>();
    const int nRune = pack.Pop<int>();
    const int nBought = pack.Pop<int>();
    const int nGained = pack.Pop<int>();
    const int nRuneSpent = pack.Pop<int>();
    const int nMultiple = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse(__func__, "short body");
    REPLY_LOG.EndTime(ETimeLogType_BuyThew, __func__, __LINE__);

    CDynamicData* pData = pPlayer->GetDynamicData();
    // The server sends the gold as an i32; a negative one stays negative in the 64-bit gold.
    pData->SetGold(static_cast<uint64_t>(static_cast<int64_t>(nGold)));
    pData->SetSlot(CDynamicData::SLOT_RUNE, nRune);
    if (CMainUI* pMain = CUIManager::FindScreen<CMainUI>(EUIType_MainUI))
    {
        pMain->SetRune();
        pMain->SetGold();
        // The argument order is not the wire order: the helper takes the rune spent before the
        // gold gained, while the reply sends the gold first.
        if (CTouchGoldHelper* pGold = Logic()->GetTouchGoldHelper())
            pGold->AddTouchGoldData(nBought, nRuneSpent, nGained, nMultiple);
        pData->SetSlot(CDynamicData::SLOT_GOLD_BUY, nBought);
    }
    // Only a gold screen that already exists gets the refresh and the flying text with the gained
    // amount; the text also needs the tables for its format.
    if (CTouchGoldUI* pGoldUI = CUIManager::FindScreen<CTouchGoldUI>(EUIType_TouchGoldUI))
    {
        pGoldUI->RefreshConversionInfo();
        if (Tables() != nullptr)
            pGoldUI->PlayFlyWorld(GOLD_WORD_DELAY,
                                  CTextFormat::Format(Tables()->GetConfigText(TEXT_GOLD_GAINED), {nGained}),
                                  GOLD_WORD_COLOUR);
    }
    // Comes after the lookup, so when no gold screen was found it is opened here without the
    // flying text.
    ShowPanelDirect(EUIType_TouchGoldUI);
    return true;
}

bool CCommondHandle::BuyGoldFailure(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                    unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_BUY_GOLD_FAILURE, pBody, uLength))
        return false;
    REPLY_LOG.EndTime(ETimeLogType_BuyThew, __func__, __LINE__);
    return true;
}

bool CCommondHandle::SetBattleQueueSucceed(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                           void* pBody, unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_BATTLE_QUEUE, pBody, uLength))
        return false;
    // No field of the body is read; the reply itself is the signal to show the result. Without the
    // helper it still counts as handled.
    if (Logic() != nullptr && Logic()->GetBattleQueueHelper() != nullptr)
        Logic()->GetBattleQueueHelper()->ShowBattleQueueCallbackUI();
    return true;
}

bool CCommondHandle::SetErrorReceipt(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                     void* pBody, unsigned short uLength)
{
    int nErrorId = 0;
    if (!CHandleBase::IsReplyBody(uId, REPLY_ERROR_RECEIPT, pBody, uLength) ||
        !PopOneInt(__func__, pBody, uLength, nErrorId))
        return false;
    // An error id without a text row shows no box, and the reply is still accepted, as it is when
    // the box helper is absent.
    if (FindRecord<CServerErrorText>(TABLE_SERVER_ERROR, nErrorId) == nullptr)
        return true;
    CMsgYesNoHelper* pBox = Logic() != nullptr ? Logic()->GetMsgYesNoHelper() : nullptr;
    if (pBox == nullptr)
        return true;
    CServerErrorPrompt* pPrompt = CServerErrorPrompt::Create("");
    // The prompt is created with empty text and gets the error id before it is passed to the box.
    pPrompt->PromptParam(nErrorId);
    pBox->PromptInfo(pPrompt);
    return true;
}

bool CCommondHandle::HandleNotice(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                  unsigned short uLength)
{
    CPromptHelper* pPrompts = Logic() != nullptr ? Logic()->GetPromptHelper() : nullptr;
    if (!CHandleBase::IsReplyBody(uId, REPLY_NOTICE, pBody, uLength) || pPrompts == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    Notices vNotices;
    // All notices are parsed before the first one is added, so a short body adds none instead of
    // part of the batch.
    if (!PopNotices(pack, vNotices))
        return REPLY_LOG.Refuse("HandleNotice", "short body");
    for (const auto& notice : vNotices)
        pPrompts->AddNotice(static_cast<EPrompt>(notice.first), notice.second);
    // One message for the whole batch, posted after the last notice is queued.
    PostMsg("Notice_Msg");
    return true;
}

bool CCommondHandle::UpdatMail(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                               unsigned short uLength)
{
    int nCount = 0;
    CMailHelper* pMail = Logic() != nullptr ? Logic()->GetMailHelper() : nullptr;
    if (!CHandleBase::IsReplyBody(uId, REPLY_UPDATE_MAIL, pBody, uLength) || pMail == nullptr ||
        !PopOneInt(__func__, pBody, uLength, nCount))
        return false;
    // The count is stored before the red point is refreshed and the mail mark set; a count of 0
    // takes the mark off again.
    pMail->SetNoReadMailNum(nCount);
    UpdateRedPoint();
    if (CMainSecondaryUI* pHome = CUIManager::FindScreen<CMainSecondaryUI>(EUIType_MainSecondaryUI))
        pHome->SetMailRedPointShow(nCount > 0);
    return true;
}

bool CCommondHandle::UpdateFriend(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                  unsigned short uLength)
{
    int nCount = 0;
    CFriendHelper* pFriends = Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr;
    if (!CHandleBase::IsReplyBody(uId, REPLY_UPDATE_FRIEND, pBody, uLength) || pFriends == nullptr ||
        !PopOneInt(__func__, pBody, uLength, nCount))
        return false;
    // Same order as for mail: first the number of open applications, then the marks that go with
    // it.
    pFriends->SetFriendApplyNum(nCount);
    UpdateRedPoint();
    if (CMainSecondaryUI* pHome = CUIManager::FindScreen<CMainSecondaryUI>(EUIType_MainSecondaryUI))
        pHome->SetFriendRedPointShow(nCount > 0);
    return true;
}

bool CCommondHandle::UpdateParam(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                 unsigned short uLength)
{
    // Checks the number and body only; no field is read and no data changes.
    return CHandleBase::IsReplyBody(uId, REPLY_UPDATE_PARAM, pBody, uLength);
}

bool CCommondHandle::SendGetFubenStarRankData(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                              void* pBody, unsigned short uLength)
{
    // Stands before the checks, unlike in the other handlers here, so the time measurement ends
    // even when the reply is refused.
    REPLY_LOG.EndTime(ETimeLogType_FubenStarRank, __func__, __LINE__);
    if (!CHandleBase::IsReplyBody(uId, REPLY_STAR_RANK, pBody, uLength) || Screens() == nullptr)
        return false;
    // The own rank and stars come first; rows after them are read as far as they go.
    if (uLength < STAR_RANK_OWN_BYTES)
        return REPLY_LOG.Refuse(__func__, "short body");
    // The cast gives null both when no screen was created and when it is of another class; either
    // way the reply is refused.
    CFubenStarRankUI* pRank =
        dynamic_cast<CFubenStarRankUI*>(Screens()->CreateGetUI(EUIType_FubenStarRankUI, true));
    if (pRank == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    // The screen reads the rows from the package itself and is filled before it is shown.
    pRank->ShowFubenStarRank(pack);
    Screens()->ShowPanelDirect(EUIType_FubenStarRankUI);
    return true;
}

bool CCommondHandle::UpdatOpenClose(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                    unsigned short uLength)
{
    CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
    if (!CHandleBase::IsReplyBody(uId, REPLY_OPEN_CLOSE, pBody, uLength) || pConfig == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nFirst = pack.Pop<int>();
    const int nSecond = pack.Pop<int>();
    const int nThird = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse(__func__, "short body");
    // The three values are passed on together in wire order, and only from a complete body, so the
    // switches are never set from a partial reply.
    pConfig->SetServerSwitch(nFirst, nSecond, nThird);
    return true;
}

bool CCommondHandle::UpdateNoviceQuestionSucceed(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                                 void* pBody, unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    int nCount = 0;
    if (!CHandleBase::IsReplyBody(uId, REPLY_NOVICE_QUESTION_NUM, pBody, uLength) || pPlayer == nullptr ||
        !PopOneInt(__func__, pBody, uLength, nCount))
        return false;
    REPLY_LOG.EndTime(ETimeLogType_UpdateNoviceQuestionNum, __func__, __LINE__);
    // The reply carries the new number, which replaces the stored one; it is not added to it.
    pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_NOVICE_QUESTIONS, nCount);
    return true;
}

bool CCommondHandle::FubenResetTimesSucceed(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                            void* pBody, unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    if (!CHandleBase::IsReplyBody(uId, REPLY_RESET_FUBEN_TIMES, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nRune = pack.Pop<int>();
    const int nResets = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse(__func__, "short body");
    REPLY_LOG.EndTime(ETimeLogType_ResetFubenTimes, __func__, __LINE__);

    CDynamicData* pData = pPlayer->GetDynamicData();
    // The reply does not name the stage, so the reset is applied to the stage the player's data
    // holds as current at this moment.
    const int nStage = pData->GetCurFubenId();
    FubenBaseData* pProgress = pPlayer->GetFubenMgr()->GetFubenBaseDataById(nStage);
    // Without a table row or a progress record for that stage the reply is accepted, but none of
    // its values is stored.
    if (FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage) == nullptr || pProgress == nullptr)
        return true;
    // The entry count and both slots are set before the screens below are told, so that they can
    // show the new numbers.
    pProgress->nEnterNum = 0;
    pData->SetSlot(CDynamicData::SLOT_FUBEN_RESET_BUY, nResets);
    pData->SetSlot(CDynamicData::SLOT_RUNE, nRune);
    if (CFubenBaseListUI* pList = CUIManager::FindScreen<CFubenBaseListUI>(EUIType_FubenBaseListUI))
        pList->ResetFubenBaseEnterNum();
    if (CMainUI* pMain = CUIManager::FindScreen<CMainUI>(EUIType_MainUI))
        pMain->SetRune();
    return true;
}

namespace
{
// Kinds in the chat switch reply. 0 and 1 set the talk switch, and 0 also asks for the world chat
// page; 2 opens a channel; 4 and 5 change nothing. Any other value, such as 3, closes the channel.
const int SWITCH_RESUME_WORLD = 0;
const int SWITCH_RESUME = 1;
const int SWITCH_OPEN = 2;
const int SWITCH_NONE_FIRST = 4;
const int SWITCH_NONE_LAST = 5;
const int FEEDBACK_SHOW = 8;
const int TEXT_CHAT_FEEDBACK = 213;

// Null without the game logic, so one null test in the chat handlers covers both the logic and the
// helper.
CTalkHelper* Talks()
{
    return Logic() != nullptr ? Logic()->GetTalkHelper() : nullptr;
}

void RefreshTalkList()
{
    if (CTalkUI* pTalk = CUIManager::FindScreen<CTalkUI>(EUIType_TalkUI))
        pTalk->RefreshArenaRoundRankList();
}
} // namespace

bool CCommondHandle::SendNotice(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                unsigned short uLength)
{
    CPromptHelper* pPrompts = Logic() != nullptr ? Logic()->GetPromptHelper() : nullptr;
    if (!CHandleBase::IsReplyBody(uId, REPLY_PLAIN_NOTICE, pBody, uLength) || pPrompts == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const std::string strText = CHandleBase::PopText(pack);
    if (!pack.IsOk())
        return REPLY_LOG.Refuse(__func__, "short body");
    // The text comes from the server, but the queued notice also needs this prompt record; if the
    // table lacks it, the text is dropped and the reply counts as handled.
    CPrompt* pRecord = FindRecord<CPrompt>(TABLE_PROMPT, EPrompt_NoticeText);
    if (pRecord == nullptr)
        return true;
    CPromptHelper::SPrompt prompt;
    prompt.pPrompt = pRecord;
    prompt.strText = strText;
    // The text is queued before the message that announces it.
    pPrompts->PushNotice(prompt);
    PostMsg("Notice_Msg");
    return true;
}

bool CCommondHandle::ReceiveChat(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                 unsigned short uLength)
{
    CTalkHelper* pTalks = Talks();
    if (!CHandleBase::IsReplyBody(uId, REPLY_CHAT, pBody, uLength) || pTalks == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    // Wire order is type, u64 time, text, sender, partner. The pops must stay in separate
    // statements in this order, because the order in which function arguments are evaluated is not
    // fixed.
    const int nType = pack.Pop<int>();
    const uint64_t uTime = pack.Pop<unsigned long long>();
    const std::string strText = CHandleBase::PopText(pack);
    const std::string strSender = CHandleBase::PopText(pack);
    const std::string strPartner = CHandleBase::PopText(pack);
    if (!pack.IsOk())
        return REPLY_LOG.Refuse(__func__, "short body");
    // Types other than world and private are not stored, though the list below is refreshed all
    // the same.
    if (nType == ETalkType_World)
        pTalks->AddTalkData(ETalkType_World, strSender, strText, uTime, strPartner);
    else if (nType == ETalkType_Private)
    {
        // The last argument is to be the other person's name for both directions. If the player is
        // Ann, a message from Ben passes "Ben" as sender, and Ann's own message to Ben passes
        // "Ben" as partner. Without a player record every sender counts as the other.
        const bool bOther = ThePlayer() == nullptr || strSender != ThePlayer()->GetRoleName();
        pTalks->AddTalkData(ETalkType_Private, strSender, strText, uTime, bOther ? strSender : strPartner);
    }
    RefreshTalkList();
    return true;
}

bool CCommondHandle::ReceiveChatMessageOnePage(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                               void* pBody, unsigned short uLength)
{
    CTalkHelper* pTalks = Talks();
    if (!CHandleBase::IsReplyBody(uId, REPLY_CHAT_PAGE, pBody, uLength) || pTalks == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nType = pack.Pop<int>();
    const int nPage = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse(__func__, "short body");
    // The type is set before the clear, so ClearTalkData already runs with the new type; the
    // screen follows last and is given the page before it redraws.
    pTalks->SetCurTalkType(nType);
    pTalks->ClearTalkData();
    if (CTalkUI* pTalk = CUIManager::FindScreen<CTalkUI>(EUIType_TalkUI))
    {
        pTalk->SetCurPage(nType, nPage);
        pTalk->RefreshArenaRoundRankList();
    }
    return true;
}

bool CCommondHandle::ReceiveWorldSwitch(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                        void* pBody, unsigned short uLength)
{
    CTalkHelper* pTalks = Talks();
    if (!CHandleBase::IsReplyBody(uId, REPLY_CHAT_SWITCH, pBody, uLength) || pTalks == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nType = pack.Pop<int>();
    const int nKind = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse(__func__, "short body");
    // These kinds end here, before the switch, the channels or the list are touched.
    if (nKind >= SWITCH_NONE_FIRST && nKind <= SWITCH_NONE_LAST)
        return true;
    if (nKind == SWITCH_RESUME_WORLD || nKind == SWITCH_RESUME)
    {
        pTalks->SetTalkOnOff(ETalkOnOffType_Off);
        // Kind 0 goes one step further than kind 1 and requests page 0 of the world chat.
        if (nKind == SWITCH_RESUME_WORLD)
            CCommondSend::SendChatMessageOnePage(ETalkType_World, 0);
    }
    else
    {
        // Here nType selects the channel; the branch above does not use it. Every kind that gets
        // this far and is not SWITCH_OPEN closes the channel, after which an existing talk screen
        // updates its switch display.
        pTalks->SetTalkChannelType(nType,
                                   nKind == SWITCH_OPEN ? ETalkChannelType_Open : ETalkChannelType_Closed);
        if (CTalkUI* pTalk = CUIManager::FindScreen<CTalkUI>(EUIType_TalkUI))
            pTalk->UpdateSwitch();
    }
    RefreshTalkList();
    return true;
}

bool CCommondHandle::ReceiveChatSelectName(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                           void* pBody, unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_CHAT_SELECT_NAME, pBody, uLength) || Screens() == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nLevel = pack.Pop<int>();
    const std::string strName = CHandleBase::PopText(pack);
    if (!pack.IsOk())
        return REPLY_LOG.Refuse(__func__, "short body");
    // The menu is created or fetched, filled with level and name, and only then shown, so it does
    // not appear with the data of an earlier player. A failed cast shows nothing, but the reply
    // counts as handled.
    auto* pMenu = dynamic_cast<CTalkPrivateUI*>(Screens()->CreateGetUI(EUIType_TalkPrivateUI, true));
    if (pMenu == nullptr)
        return true;
    pMenu->SetPlayerInfo(nLevel, strName);
    ShowPanelDirect(EUIType_TalkPrivateUI);
    return true;
}

bool CCommondHandle::ReceiveChatFeedback(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                         void* pBody, unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_CHAT_FEEDBACK, pBody, uLength) || Screens() == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    // The first i32 is not used but has to be popped, or the code after it would be read from the
    // wrong place.
    pack.Pop<int>();
    const int nCode = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse(__func__, "short body");
    // Only this code opens the prompt; others are accepted silently.
    if (nCode != FEEDBACK_SHOW)
        return true;
    auto* pPanel = dynamic_cast<CPromptUI*>(Screens()->CreateGetUI(EUIType_PromptUI, true));
    if (pPanel == nullptr)
        return true;
    // Without the tables the panel is still shown, with empty text.
    pPanel->SetContent(Tables() != nullptr ? Tables()->GetConfigText(TEXT_CHAT_FEEDBACK) : std::string());
    ShowPanelDirect(EUIType_PromptUI);
    return true;
}
