/*
 * Handles the replies of the PvP ladder. A receive function stops the reply's timing, checks id
 * and body, reads the body into locals, and changes the player record or the screens only after
 * the package reports that the reads succeeded. The replies build on each other through CPVPCom:
 * the challenge reply stores the opponent's line-up, the confirm reply turns that line-up into the
 * enemies of a fight, and the win and fail replies store the outcome. Open screens are then told
 * by posted messages or direct calls.
 */
#include "arena/PvpHandle.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Console.h"

#include "Support/DynamicNetPackage.h"
#include "Support/Utility.h"
#include "UI/arena/PVPOverUI.h"
#include "UI/arena/PVPRoleBattleQueueInfoUI.h"
#include "UI/arena/PVPUI.h"
#include "UI/framework/ConfirPrompt.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainUI.h"
#include "arena/PVPCom.h"
#include "arena/PVPRankInfo.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "battle/ClientBattleCache.h"
#include "battle/FightStartParam.h"
#include "core/MsgCenterMgr.h"
#include "core/ReplyLog.h"
#include "core/TimeLog.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueue.h"
#include "player/BattleQueueHelper.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"

namespace
{
const unsigned short REPLY_CHALLENGE_LIST = 30207;
const unsigned short REPLY_CHALLENGE = 30208;
const unsigned short REPLY_CHALLENGE_WIN = 30209;
const unsigned short REPLY_CHALLENGE_FAIL = 30210;
const unsigned short REPLY_CHALLENGE_INFO = 30211;
const unsigned short REPLY_RANK = 30212;
const unsigned short REPLY_RESULT_LIST = 30213;
const unsigned short REPLY_ADD_ENTER_NUM = 30214;
const unsigned short REPLY_CLEAR_CD = 30215;
const unsigned short REPLY_DEFENCE_QUEUE = 30216;
const unsigned short REPLY_CHALLENGE_CONFIRM = 30217;
const unsigned short REPLY_ADD_VIP_BUY = 30219;

// Codes 0 to 8 of a challenge answer stop it with text 196 + code; 9 goes on.
const int CODE_GO_ON = 9;
// Code 3 shows text 199 and code 8 shows text 204, so the range ends just below the refusal texts
// that follow.
const int TEXT_CHALLENGE_CODE = 196;
const int TEXT_BUY_REFUSED = 205;
const int TEXT_CLEAR_REFUSED = 206;
// 1 means a refusal in replies 30214, 30215 and 30219. 2 is looked at by 30214 alone, as the sign
// that its count is to be stored.
const int CODE_REFUSED = 1;
const int CODE_COUNT_STORED = 2;
const int CARD_COUNT = 5;
// One less than CPVPCom::RIGHT_CLASS_COUNT, because the reply carries classes 1 to 8 and no class
// 0.
const int RATE_CLASSES = 8;
// 4 + 4 + 8 + 4 bytes for rank, rune, gold and coin.
const unsigned short RESULT_BYTES = 20;
const unsigned short SKIPPED_BLOCK_BYTES = 24;
const long long SECONDS_PER_MINUTE = 60;

const SReplyLog REPLY_LOG = {"CPvpHandle", "jni/../../Classes/PvpHandle"};

void ShowText(int nTextId)
{
    if (Logic() != nullptr && Logic()->GetMsgYesNoHelper() != nullptr)
        Logic()->GetMsgYesNoHelper()->PromptInfo(CConfirPrompt::Create("", nTextId));
}

// Does nothing when the main bar is not found. The two setters take no value, so the callers store
// the new rune and gold in the player record before calling this.
void RefreshMainBar()
{
    if (CMainUI* pBars = CUIManager::FindScreen<CMainUI>(EUIType_MainUI))
    {
        pBars->SetRune();
        pBars->SetGold();
    }
}

// Null without a player record, so a handler that needs just the ladder state can test the player
// and the state in one check.
CPVPCom* Pvp()
{
    return ThePlayer() != nullptr ? ThePlayer()->GetPVPCom() : nullptr;
}

// Holds the opponent of a list reply while the body is still being read, so that a short body
// leaves the stored list untouched.
struct SOpponent
{
    int nIndex = 0, nHeadCardId = 0, nHeadStar = 0, nRank = 0, nFight = 0;
    uint64_t uPlayerId = 0;
    std::string strName;
};

// One card of a challenge reply, kept aside for the same reason until the whole line-up and the
// name have been read.
struct SChallengeCard
{
    int nCardId = 0, nLevel = 0, nStar = 0;
};

// 30209 and 30210: i32 rank, i32 rune, u64 gold, i32 coin.
bool ReceiveResult(const char* szFunction, bool bWon, void* pBody, unsigned short uLength)
{
    // Used below without a null check: both callers test ThePlayer() before they come here.
    CPlayer* pPlayer = ThePlayer();
    _SDynamicNetPackage pack(pBody, uLength);
    // A body longer than 20 bytes passes, and what follows the coin is left unread.
    if (uLength < RESULT_BYTES)
        return REPLY_LOG.RefuseShort(szFunction, pack);
    const int nRank = pack.Pop<int>();
    const int nRune = pack.Pop<int>();
    const uint64_t uGold = pack.Pop<unsigned long long>();
    const int nCoin = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.RefuseShort(szFunction, pack);

    CDynamicData* pData = pPlayer->GetDynamicData();
    CPVPCom* pPvp = pPlayer->GetPVPCom();
    // The old amounts have to be taken before the setters run; read afterwards, both gains would
    // come out as 0.
    const uint64_t uOldGold = pData->GetGold();
    const int nOldCoin = pPvp->GetPvpCoin();
    pPvp->SetMyRank(nRank);
    // Replaces the fight kind that ReceivePvpChallengeConfirm set to FUBEN_TYPE_PVP when the fight
    // began.
    pData->SetSlot(CDynamicData::SLOT_FIGHT_KIND, 1);
    pData->SetSlot(CDynamicData::SLOT_RUNE, nRune);
    pData->SetGold(uGold);
    pPvp->SetPvpCoin(nCoin);
    RefreshMainBar();
    // The panel is opened before it is looked up, since the lookup finds nothing to fill
    // otherwise. If it still is not found, the new rank and amounts stay stored and the reply
    // counts as handled.
    ShowPanelDirect(EUIType_PVPOverUI);
    if (CPVPOverUI* pOver = CUIManager::FindScreen<CPVPOverUI>(EUIType_PVPOverUI))
    {
        // Differences of the whole values: the gold is 64 bits, and either may fall.
        pOver->SetWin(bWon);
        // The unsigned difference wraps and the cast brings the sign back: from 500 to 300 gold it
        // is 2^64 - 200, which becomes -200. The coins are widened to 64 bits before subtracting,
        // so two distant int values cannot overflow.
        pOver->SetGoldGained(ClampToInt(static_cast<long long>(uGold - uOldGold)));
        pOver->SetCoinGained(ClampToInt(static_cast<long long>(nCoin) - nOldCoin));
        pOver->RefreshUI();
    }
    return true;
}
} // namespace

// Turns the time of the last challenge into the time from which the next is allowed, using a
// cool-down set in minutes. With 10 minutes and a last challenge at 1000 the result is 1600. A
// negative setting moves the time back and stops at 0: with -10 minutes, 500 gives 0, while 1000
// gives 400 through unsigned wrap-around.
uint64_t CPvpHandle::NextChallengeTime(uint64_t uLastChallenge)
{
    const long long nCoolDown = SECONDS_PER_MINUTE * ConfigInt(EConfig_PvpCoolDown);
    if (nCoolDown < 0 && static_cast<uint64_t>(-nCoolDown) > uLastChallenge)
        return 0;
    return uLastChallenge + static_cast<uint64_t>(nCoolDown);
}

// Ties each reply id to its function. The ids run from 30207 to 30219 with no entry for 30218.
// Each function tests its own id again through IsReplyBody, so an id changed here must be changed
// there too; sharing the constants keeps the two in step.
void CPvpHandle::RegistAllSysTemHandle()
{
    RegistHandle(REPLY_CHALLENGE_LIST, &CPvpHandle::ReceiveGetPvpChallengeList);
    RegistHandle(REPLY_CHALLENGE, &CPvpHandle::ReceivePvpChallenge);
    RegistHandle(REPLY_CHALLENGE_WIN, &CPvpHandle::ReceivePvpChallengeWin);
    RegistHandle(REPLY_CHALLENGE_FAIL, &CPvpHandle::ReceivePvpChallengeFail);
    RegistHandle(REPLY_CHALLENGE_INFO, &CPvpHandle::ReceiveGetPvpChallengeInfo);
    RegistHandle(REPLY_RANK, &CPvpHandle::ReceiveGetPvpRank);
    RegistHandle(REPLY_RESULT_LIST, &CPvpHandle::ReceiveGetPvpResultList);
    RegistHandle(REPLY_ADD_ENTER_NUM, &CPvpHandle::ReceiveAddPVPEnterNum);
    RegistHandle(REPLY_CLEAR_CD, &CPvpHandle::ReceiveClearPVPCD);
    RegistHandle(REPLY_DEFENCE_QUEUE, &CPvpHandle::ReceiveGetDefenceBattleQueue);
    RegistHandle(REPLY_CHALLENGE_CONFIRM, &CPvpHandle::ReceivePvpChallengeConfirm);
    RegistHandle(REPLY_ADD_VIP_BUY, &CPvpHandle::ReceivePvpAddVipBuyTimes);
}

// Takes one opponent per reply, so a full challenge list arrives as several replies, each of which
// repeats the player's own ranks, count and last challenge time.
bool CPvpHandle::ReceiveGetPvpChallengeList(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                            void* pBody, unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_GetPvpChallengeList, __func__, __LINE__);
    CPVPCom* pPvp = Pvp();
    if (!IsReplyBody(uId, REPLY_CHALLENGE_LIST, pBody, uLength) || pPvp == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nMyRank = pack.Pop<int>();
    const int nUsed = pack.Pop<int>();
    const uint64_t uLastChallenge = pack.Pop<unsigned long long>();
    const int nTopRank = pack.Pop<int>();
    const unsigned char byNewResult = pack.Pop<unsigned char>();
    // A body that ends right after the head is valid and means no opponent. If the head itself was
    // short this is false as well, and the check after the block refuses the reply.
    const bool bOpponent = pack.IsOk() && pack.GetRemain() > 0;
    SOpponent other;
    if (bOpponent)
    {
        pack >> other.nIndex >> other.nHeadCardId >> other.nHeadStar >> other.nRank >> other.nFight;
        other.uPlayerId = pack.Pop<unsigned long long>();
        other.strName = PopText(pack);
    }
    if (!pack.IsOk())
        return REPLY_LOG.RefuseShort(__func__, pack);

    if (Screens() != nullptr)
        Screens()->ShowPanel(EUIType_PVPUI);
    if (bOpponent)
    {
        // Index 0 starts a new list. Without the clearing, a list of three after one of ten would
        // keep the old opponents 3 to 9, because AddRole just overwrites. A reply without an
        // opponent leaves the list as it is.
        if (other.nIndex == 0)
            pPvp->ClearAllRole();
        pPvp->AddRole(other.nIndex, other.nHeadCardId, other.nHeadStar, other.nRank, other.nFight,
                      other.strName, other.uPlayerId);
    }
    pPvp->SetChallengeCount(nUsed);
    // The body gives the last challenge, while the record keeps the next allowed one, so the value
    // must be converted before it is stored.
    pPvp->SetChallengeTime(NextChallengeTime(uLastChallenge));
    pPvp->SetMyRank(nMyRank);
    pPvp->SetTopRank(nTopRank);
    pPvp->SetNewResult(byNewResult != 0);
    // Posted after the setters, so that a receiver reading the ladder state finds the new values.
    PostMsg("PVPUI_RefRole");
    HidePanelDirect(EUIType_PVPOverUI);
    return true;
}

bool CPvpHandle::ReceivePvpChallenge(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                     void* pBody, unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_PvpChallenge, __func__, __LINE__);
    CPVPCom* pPvp = Pvp();
    if (!IsReplyBody(uId, REPLY_CHALLENGE, pBody, uLength) || pPvp == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCode = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.RefuseShort(__func__, pack);
    // The reply counts as handled once the text is shown, and a line-up stored by an earlier
    // challenge stays in place.
    if (nCode >= 0 && nCode < CODE_GO_ON)
    {
        ShowText(TEXT_CHALLENGE_CODE + nCode);
        return true;
    }
    // Negative codes and those above 9 are passed over without a text and still give true, unlike
    // in ReceivePvpChallengeConfirm, which gives false for them.
    if (nCode != CODE_GO_ON)
        return true;

    // Code 9 with nothing after it is accepted: the stored line-up is emptied and no panel opens.
    const bool bLineUp = pack.GetRemain() > 0;
    int nFight = 0;
    SChallengeCard cards[CARD_COUNT];
    int nRates[RATE_CLASSES] = {};
    std::string strName;
    if (bLineUp)
    {
        pack >> nFight;
        for (SChallengeCard& card : cards)
            pack >> card.nCardId >> card.nLevel >> card.nStar;
        for (int& nRate : nRates)
            pack >> nRate;
        strName = PopText(pack);
        // One check covers the fight value, 15 card numbers, 8 rates and the name, all of which
        // are still in locals here.
        if (!pack.IsOk())
            return REPLY_LOG.RefuseShort(__func__, pack);
    }
    // Needed even when a new line-up follows, because AddChallengeObj ignores a card id of 0 and
    // would leave the previous opponent's card in that slot.
    pPvp->ClearChallengeObj();
    if (bLineUp)
    {
        // Cards 11, 0, 13, 0, 0 give a line-up of three slots with the middle one null: a gap
        // keeps its place, while empty slots at the end are not added.
        for (int i = 0; i < CARD_COUNT; ++i)
            pPvp->AddChallengeObj(i, cards[i].nCardId, cards[i].nLevel, cards[i].nStar);
        // The first rate belongs to class 1 and the eighth to class 8; class 0 keeps the value it
        // had.
        for (int i = 0; i < RATE_CLASSES; ++i)
            pPvp->SetChallengeRight(i + 1, nRates[i]);
        pPvp->SetOtherFight(nFight);
        pPvp->SetOtherName(strName);
    }
    // With no card left to fight nothing opens.
    if (pPvp->HasChallengeObj())
        ShowPanelDirect(EUIType_PVPFightConfirUI);
    return true;
}

bool CPvpHandle::ReceivePvpChallengeWin(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                        void* pBody, unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_PvpChallengeWin, __func__, __LINE__);
    if (!IsReplyBody(uId, REPLY_CHALLENGE_WIN, pBody, uLength) || ThePlayer() == nullptr)
        return false;
    // The handler's own name is passed on, so a short body is reported under this function and not
    // under the shared helper.
    return ReceiveResult(__func__, true, pBody, uLength);
}

bool CPvpHandle::ReceivePvpChallengeFail(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                         void* pBody, unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_PvpChallengeFail, __func__, __LINE__);
    if (!IsReplyBody(uId, REPLY_CHALLENGE_FAIL, pBody, uLength) || ThePlayer() == nullptr)
        return false;
    // Differs from a won fight in the flag alone: rank, rune, gold and coin are stored in the same
    // way, and the gains shown may be negative.
    return ReceiveResult(__func__, false, pBody, uLength);
}

bool CPvpHandle::ReceiveGetPvpChallengeInfo(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                            void* pBody, unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_GetPvpChallengeInfo, __func__, __LINE__);
    if (!IsReplyBody(uId, REPLY_CHALLENGE_INFO, pBody, uLength) || ThePlayer() == nullptr)
        return false;
    // First of two passes over the same body. This one reads into a throwaway info, to find a
    // short body before the panel opens.
    _SDynamicNetPackage check(pBody, uLength);
    CPVPRoleBattleQueueInfoUI::SQueueInfo info;
    if (!CPVPRoleBattleQueueInfoUI::ReadData(check, info))
        return REPLY_LOG.RefuseShort(__func__, check);
    ShowPanelDirect(EUIType_PVPRoleBattleQueueInfoUI);
    if (CPVPRoleBattleQueueInfoUI* pView =
            CUIManager::FindScreen<CPVPRoleBattleQueueInfoUI>(EUIType_PVPRoleBattleQueueInfoUI))
    {
        // Reading uses a package up, so the view gets a fresh one that starts again at the first
        // byte.
        _SDynamicNetPackage pack(pBody, uLength);
        pView->RefreshData(pack);
    }
    return true;
}

// Brings one ranking row per reply and passes it straight to the ranking screen; nothing is kept
// in the player record.
bool CPvpHandle::ReceiveGetPvpRank(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                   unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_GetPvpRank, __func__, __LINE__);
    if (!IsReplyBody(uId, REPLY_RANK, pBody, uLength) || ThePlayer() == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    SPVPRankInfo row;
    const int nMyRank = pack.Pop<int>();
    pack >> row.nHeadCardId >> row.nHeadStar >> row.nRank >> row.nFight >> row.nLevel;
    row.uPlayerId = pack.Pop<unsigned long long>();
    row.strName = PopText(pack);
    if (!pack.IsOk())
        return REPLY_LOG.RefuseShort(__func__, pack);
    // The message carries the address of a local variable, so a receiver must copy what it needs
    // while the message is being handled. The pointer is dead once this function returns.
    CMsgParam rowParam(static_cast<void*>(&row));
    PostMsg("PVPRank_PushInfoUI", rowParam);
    CMsgParam rankParam(nMyRank);
    PostMsg("PVPRank_SetMyRank", rankParam);
    return true;
}

// Brings one battle report per reply, seen from the player's side: the two player ids in the body
// decide whether the player attacked and who the other party is.
bool CPvpHandle::ReceiveGetPvpResultList(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                         void* pBody, unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_GetPvpResultList, __func__, __LINE__);
    CPlayer* pPlayer = ThePlayer();
    if (!IsReplyBody(uId, REPLY_RESULT_LIST, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nWon = pack.Pop<int>();
    const uint64_t uAttacker = pack.Pop<unsigned long long>();
    const uint64_t uDefender = pack.Pop<unsigned long long>();
    SPVPRankInfo row;
    int nRankBefore = 0;
    pack >> row.nHeadCardId >> row.nHeadStar >> nRankBefore >> row.nRank >> row.nLevel;
    row.uTime = pack.Pop<unsigned long long>();
    row.strName = PopText(pack);
    if (!pack.IsOk())
        return REPLY_LOG.RefuseShort(__func__, pack);
    // With either id at 0 there is no report to show, but the new-report flag below is still
    // cleared.
    if (uAttacker != 0 && uDefender != 0)
    {
        const bool bAttacker = uAttacker == pPlayer->GetPlayerId();
        row.byWon = nWon != 0 ? 1 : 0;
        row.byAttacker = bAttacker ? 1 : 0;
        // Rank 12 before and 8 after gives a change of 4 and a rise, as a smaller number is a
        // better rank. The subtraction is done in 64 bits and then clamped to int.
        row.nRankChange = ClampToInt(static_cast<long long>(nRankBefore) - row.nRank);
        row.byRankUp = nRankBefore > row.nRank ? 1 : 0;
        row.uPlayerId = bAttacker ? uDefender : uAttacker;
        CMsgParam rowParam(static_cast<void*>(&row));
        PostMsg("PVPRank_PushInfoUI", rowParam);
    }
    // Cleared before ShowNewResult, which takes no value, so that the screen can find the new
    // state in the record.
    pPlayer->GetPVPCom()->SetNewResult(false);
    if (CPVPUI* pList = CUIManager::FindScreen<CPVPUI>(EUIType_PVPUI))
        pList->ShowNewResult();
    return true;
}

bool CPvpHandle::ReceiveAddPVPEnterNum(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                       void* pBody, unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_AddPVPEnterNum, __func__, __LINE__);
    CPlayer* pPlayer = ThePlayer();
    if (!IsReplyBody(uId, REPLY_ADD_ENTER_NUM, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCode = pack.Pop<int>();
    const int nRune = pack.Pop<int>();
    const int nUsed = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.RefuseShort(__func__, pack);
    // The rune amount is stored whatever the code says, so a refusal also brings the client in
    // line with the server.
    pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_RUNE, nRune);
    // The count changes for code 2 alone. Any other code leaves it as it was, and only code 1
    // shows a text.
    if (nCode == CODE_REFUSED)
        ShowText(TEXT_BUY_REFUSED);
    else if (nCode == CODE_COUNT_STORED)
        pPlayer->GetPVPCom()->SetChallengeCount(nUsed);
    PostMsg("PVPUI_RefRole");
    RefreshMainBar();
    return true;
}

bool CPvpHandle::ReceiveClearPVPCD(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                   unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_ClearPVPCD, __func__, __LINE__);
    CPlayer* pPlayer = ThePlayer();
    if (!IsReplyBody(uId, REPLY_CLEAR_CD, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCode = pack.Pop<int>();
    const int nRune = pack.Pop<int>();
    const uint64_t uLastChallenge = pack.Pop<unsigned long long>();
    if (!pack.IsOk())
        return REPLY_LOG.RefuseShort(__func__, pack);
    // The time is stored for a refusal too, since the body then still holds a last challenge time;
    // the code decides nothing but the text.
    pPlayer->GetPVPCom()->SetChallengeTime(NextChallengeTime(uLastChallenge));
    pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_RUNE, nRune);
    if (nCode == CODE_REFUSED)
        ShowText(TEXT_CLEAR_REFUSED);
    PostMsg("PVPUI_RefRole");
    RefreshMainBar();
    return true;
}

bool CPvpHandle::ReceiveGetDefenceBattleQueue(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                              void* pBody, unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_GetDefenceBattleQueue, __func__, __LINE__);
    CBattleQueueHelper* pQueues = Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
    if (!IsReplyBody(uId, REPLY_DEFENCE_QUEUE, pBody, uLength) || ThePlayer() == nullptr ||
        pQueues == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    std::vector<int> vCardIds;
    // Reads up to five cards and stops early when the body is used up. A rest too short for a
    // whole card is refused, and the saved defence line-up then stays unchanged.
    while (vCardIds.size() < static_cast<size_t>(CARD_COUNT) && pack.GetRemain() > 0)
    {
        vCardIds.push_back(pack.Pop<int>());
        // Each card comes as three numbers. The two after the id are not needed, but must be taken
        // out to reach the next card.
        pack.Pop<int>();
        pack.Pop<int>();
        if (!pack.IsOk())
            return REPLY_LOG.RefuseShort(__func__, pack);
    }
    pQueues->SetBattleQueue(CBattleQueueHelper::PVP_DEFENCE_INDEX, vCardIds);
    ShowPanelDirect(EUIType_PVPDefendUI);
    return true;
}

// Starts the fight the player confirmed. All checks come first, on the reply, the stored opponent,
// the player's cards and the stage record; the code after them rebuilds the fight state and has no
// failing exit, so a refused reply leaves the previous state whole.
bool CPvpHandle::ReceivePvpChallengeConfirm(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                            void* pBody, unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_PvpChallengeConfirm, __func__, __LINE__);
    CPlayer* pPlayer = ThePlayer();
    CBattleQueueHelper* pQueues = Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
    if (!IsReplyBody(uId, REPLY_CHALLENGE_CONFIRM, pBody, uLength) || pPlayer == nullptr ||
        pQueues == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCode = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.RefuseShort(__func__, pack);
    if (nCode >= 0 && nCode < CODE_GO_ON)
    {
        ShowText(TEXT_CHALLENGE_CODE + nCode);
        return true;
    }
    CPVPCom* pPvp = pPlayer->GetPVPCom();
    // The enemies are built from the line-up that ReceivePvpChallenge stored, so without one there
    // is nobody to fight.
    if (nCode != CODE_GO_ON || !pPvp->HasChallengeObj())
        return false;
    // Read for code 9 alone, so a refusal may end right after its code.
    const int nUsed = pack.Pop<int>();
    // The server's per-card texts are not shown.
    for (int i = 0; i < 2 * CARD_COUNT && pack.IsOk() && pack.GetRemain() > 0; ++i)
        PopText(pack, SKIPPED_BLOCK_BYTES);
    // Up to ten texts, two per card, were taken out above just to test the body; one that is cut
    // short is refused here.
    if (!pack.IsOk())
        return REPLY_LOG.RefuseShort(__func__, pack);

    // The attack line-up's cards, in order; one the player no longer owns starts no fight.
    CCardContainer* pCards = pPlayer->GetCardContainer();
    std::vector<CCardData*> vFighters;
    for (int i = 0; i < CBattleQueue::MAX_POS; ++i)
    {
        const int nCardId = pQueues->GetBattleQueueCardItemID(CBattleQueueHelper::PVP_CHALLENGE_INDEX, i);
        // An empty position is skipped, so the fighters close up: cards in positions 0 and 2
        // become the first and second fighter.
        if (nCardId == 0)
            continue;
        CCardData* pCard = pCards->GetCardDataByItemID(nCardId);
        if (pCard == nullptr)
        {
            engine::consolePrintf(" CBattleHandle::ReceiveBattleParam 函数找卡牌ID : %d 没找到", nCardId);
            return false;
        }
        vFighters.push_back(pCard);
    }
    const int nStage = CPVPCom::GetFubenId();
    if (FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage) == nullptr)
        return false;

    CDynamicData* pData = pPlayer->GetDynamicData();
    CClientBattleCache* pCache = pPlayer->GetClientBattleCache();
    CBattleQueue* pQueue = pPlayer->GetBattleQueue();
    pPvp->SetChallengeCount(nUsed);
    pCache->ResetFubenParam();
    // Clears every slot numbered from the first name to the last, so the loop depends on the order
    // of the slot constants: a slot inserted between them is cleared as well. The stage and the
    // fight kind are written after it, so clearing cannot undo them.
    for (int nSlot = CDynamicData::SLOT_BOX1_FOLLOWS; nSlot <= CDynamicData::SLOT_RELIVE_COUNT; ++nSlot)
        pData->SetSlot(nSlot, 0);
    pData->SetSlot(CDynamicData::SLOT_CUR_FUBEN, nStage);
    pData->SetSlot(CDynamicData::SLOT_FIGHT_KIND, CPlayer::FUBEN_TYPE_PVP);
    pPlayer->GetBattleHelper()->SetRoundCount(1);
    pQueue->ResetQueue();
    pCache->ResetAttackQueue();
    for (size_t i = 0; i < vFighters.size(); ++i)
    {
        // Battle positions count from 1. The same position goes to the battle queue and to the
        // cache, which keeps the two in agreement.
        const int nPos = static_cast<int>(i) + 1;
        pQueue->SetBattleCardParam(nPos, vFighters[i]);
        pCache->AddAttackParam(CFightStartParam::MakeFighter(nPos, *vFighters[i]));
    }
    std::vector<MobParam> vEnemies;
    for (int k = 0; k < pPvp->GetChallengeObjSize(); ++k)
    {
        const CPVPCom::SChallengeObj* pObj = pPvp->GetChallengeObjByIndex(k);
        if (pObj == nullptr)
            continue;
        MobParam enemy;
        // Taken from the slot and not from the number of enemies so far, so gaps stay: with slot 1
        // empty, the card in slot 2 still stands at position 3.
        enemy.m_nPos = k + 1;
        enemy.m_nCardId = pObj->nCardId;
        enemy.m_eType = MobParam::MOB_PLAYER;
        enemy.m_nLevel = pObj->nLevel;
        enemy.m_nStars = pObj->nStar;
        vEnemies.push_back(enemy);
    }
    // All enemies go in as one list under index 0, and the round count was set to 1 above.
    pCache->AddIndexParam(0, vEnemies);
    // Comes last, when the slots, the queue and the cache all describe the new fight. Without a
    // battle manager the panel is still hidden and the result is still true.
    if (CBattleMgr* pBattle = Logic() != nullptr ? Logic()->GetBattleMgr() : nullptr)
        pBattle->FightProcess();
    HidePanelDirect(EUIType_PVPFightConfirUI);
    return true;
}

bool CPvpHandle::ReceivePvpAddVipBuyTimes(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                          void* pBody, unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_AddVipPVPBuyNum, __func__, __LINE__);
    CPlayer* pPlayer = ThePlayer();
    if (!IsReplyBody(uId, REPLY_ADD_VIP_BUY, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCode = pack.Pop<int>();
    const int nRune = pack.Pop<int>();
    const int nUsed = pack.Pop<int>();
    const int nBought = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.RefuseShort(__func__, pack);
    pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_RUNE, nRune);
    if (nCode == CODE_REFUSED)
        ShowText(TEXT_BUY_REFUSED);
    // Both counts are stored for a refusal too. This differs from ReceiveAddPVPEnterNum, where the
    // count depends on the code.
    pPlayer->GetPVPCom()->SetVipChallengeCount(nBought);
    pPlayer->GetPVPCom()->SetChallengeCount(nUsed);
    PostMsg("PVPUI_RefRole");
    RefreshMainBar();
    return true;
}
