/*
 * Builds and sends the activity requests; a missing connection ends a call with false before any
 * body is built. Most bodies are a few values packed in a fixed order. Finishing a fight does
 * more: it gathers the result from the battle helper, the stand screen and the clock, updates the
 * activity helper, and only then packs and sends the report.
 */
#include "dungeon/ActivitySend.h"

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "Support/Utility.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/UIManager.h"
#include "battle/BattleHelper.h"
#include "battle/BattleSend.h"
#include "core/TimeMgr.h"
#include "dungeon/ActivityHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/RequestSend.h"
#include "game/Roots.h"
#include "player/BattleQueueHelper.h"
#include "social/FriendHelper.h"

namespace
{
const unsigned short REQUEST_ENTER_ACTIVITY = 228;
const unsigned short REQUEST_FINISH_ACTIVITY = 229;
const unsigned short REQUEST_ASK_RANK = 230;
const unsigned short REQUEST_ACTIVITY_SCORE = 231;
} // namespace

bool CActivitySend::SendActivityScore()
{
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(false);
    if (pNetLogic == nullptr)
        return false;
    unsigned char filler = 0;
    return pNetLogic->SendNetMessage(REQUEST_ACTIVITY_SCORE, &filler, 1, EConnectType_None, false, true);
}

bool CActivitySend::SendEnterActivity(int nStage)
{
    // Checked before BeginRequest, so a refused entry does not touch the connection. A missing
    // queue helper refuses just as an empty line-up does.
    CBattleQueueHelper* pQueues = Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
    if (pQueues == nullptr || pQueues->GetBattleQueueSize(pQueues->GetNowBattleQueueIndex()) == 0)
        return false;
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << nStage << pQueues->GetNowBattleQueueIndex();
    return CRequestSend::SendPack(pNet, REQUEST_ENTER_ACTIVITY, pack, false, true);
}

bool CActivitySend::SendFinishActivity(int nWin)
{
    // Tested before any state changes: on a false return here the won and new-best flags and the
    // list of dead monsters stay as they were.
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet == nullptr)
        return false;
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CDynamicData* pData = pPlayer->GetDynamicData();
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CBattleHelper* pHelper = pPlayer->GetBattleHelper();
    const CTimeMgr* pClock = pLogic != nullptr ? pLogic->GetTimeMgr() : nullptr;
    const CFriendHelper* pFriends = pLogic != nullptr ? pLogic->GetFriendHelper() : nullptr;
    CUIManager* pUI = CUIManager::m_pInstance;
    const CStandUI* pStand = pUI != nullptr ? pUI->FindUI<CStandUI>(EUIType_StandUI) : nullptr;
    // With a round index of 4, a win reports 5 rounds and a loss reports 4.
    const int nRounds = pHelper->GetRoundIndex() + (nWin != 0 ? 1 : 0);
    const int nSeconds = pStand != nullptr ? TruncToInt(pStand->GetActivityUseTime()) : 0;

    // The result screen reads the won and new-best flags of this report.
    if (CActivityHelper* pActivity = pLogic != nullptr ? pLogic->GetActivityHelper() : nullptr)
    {
        pActivity->m_bLastFightWon = nWin != 0;
        // Cleared before the comparison, which marks a new best; clearing afterwards would wipe
        // that mark.
        pActivity->m_bNewBest = false;
        pActivity->UpDataActivityScore(pData->GetCurFubenId(), ActivityScore{nRounds, nSeconds});
    }

    // The order and width of the fields below form the message layout; the casts keep the clock
    // and the helper id at 64 bits whatever type their getters return.
    _SDynamicNetPackage pack;
    pack << nRounds;
    pack << static_cast<unsigned long long>(pClock != nullptr ? pClock->GetTickTime() : 0u);
    pack << nWin;
    pack << nSeconds;
    // The count goes ahead of the positions so that the receiver knows how many follow.
    pack << pHelper->GetMonsterDiePosSize();
    for (int i = 0; i < pHelper->GetMonsterDiePosSize(); ++i)
        pack << pHelper->GetMonsterDiePos(i);
    // Emptied only after copying; left filled, these positions could go out again with the next
    // fight.
    pHelper->ClearMonsterDiePos();
    pack << pData->GetCurFubenId();
    CBattleSend::PushExamIndex(pack);
    pack << static_cast<unsigned long long>(pFriends != nullptr ? pFriends->GetHelpedFightFriend() : 0);
    CBattleSend::PushAnswerStatistics(pack);
    CBattleSend::PushAnswerTools(pack);
    return CRequestSend::SendPack(pNet, REQUEST_FINISH_ACTIVITY, pack, true, true);
}

bool CActivitySend::SendAskRankData(int nStage)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << nStage;
    return CRequestSend::SendPack(pNet, REQUEST_ASK_RANK, pack, false, true);
}
