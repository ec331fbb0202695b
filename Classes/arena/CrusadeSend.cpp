/*
 * Builds and sends the crusade requests. The public functions pick a message id, and three helpers
 * build the body for it: a filler byte, one index, or the result of a fight. A helper first asks
 * BeginRequest for the connection and gives up on null, then fills a package and hands both to
 * SendPack, whose answer becomes the result. The won-fight and lost-fight requests draw on the
 * player's trial record, so its card states must be up to date before they are sent.
 */
#include "arena/CrusadeSend.h"

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "UI/framework/PromptHelper.h"
#include "arena/TrialCom.h"
#include "battle/BattleSend.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/RequestSend.h"
#include "game/Roots.h"
#include "player/BattleQueueHelper.h"

namespace
{
const unsigned short REQUEST_CRUSADE_INIT = 278;
const unsigned short REQUEST_CRUSADE_VIEW = 279;
const unsigned short REQUEST_CRUSADE_CHALLENGE = 280;
const unsigned short REQUEST_CRUSADE_CONFIRM = 281;
const unsigned short REQUEST_CRUSADE_WIN = 282;
const unsigned short REQUEST_CRUSADE_FAIL = 283;
const unsigned short REQUEST_CRUSADE_REWARD = 284;
const unsigned short REQUEST_CRUSADE_RESTART = 285;
const int CRUSADE_QUEUE = 13;

bool SendFiller(unsigned short uMsgId)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << static_cast<unsigned char>(0);
    return CRequestSend::SendPack(pNet, uMsgId, pack, false, true);
}

bool SendIndex(unsigned short uMsgId, int nIndex)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << nIndex;
    return CRequestSend::SendPack(pNet, uMsgId, pack, false, true);
}

bool SendResult(unsigned short uMsgId, bool bWithOpponent)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet == nullptr)
        return false;
    // m_pInstance is read without a check, so this relies on BeginRequest having returned null
    // when there is no player record.
    const CTrialCom* pTrial = CPlayer::m_pInstance->GetTrialCom();
    _SDynamicNetPackage pack;
    CBattleSend::PushExamIndex(pack);
    CBattleSend::PushAnswerStatistics(pack);
    CBattleSend::PushAnswerTools(pack);
    // The cast fixes the count at the width of an int, whatever size_t is on the platform. Two
    // cards give the number 2 followed by six numbers.
    pack << static_cast<int>(pTrial->GetMyCardInfos().size());
    for (const STrialCardInfo& info : pTrial->GetMyCardInfos())
        pack << info.nCardId << info.nHp << info.nAnger;
    if (bWithOpponent)
    {
        // No count goes ahead of this block: an empty slot still sends its three numbers, so the
        // block is 15 numbers long whenever it is sent.
        for (int i = 0; i < CTrialCom::OPPONENT_CARD_COUNT; ++i)
        {
            const STrialCheckPointCardInfo* pInfo = pTrial->GetCheckPointCardInfoByIndex(i);
            pack << pInfo->nCardId << pInfo->nHp << pInfo->nAnger;
        }
    }
    return CRequestSend::SendPack(pNet, uMsgId, pack, false, true);
}
} // namespace

bool CCrusadeSend::SendCrusadeInit()
{
    return SendFiller(REQUEST_CRUSADE_INIT);
}

bool CCrusadeSend::SendCrusadeCheckPointView(int nIndex)
{
    return SendIndex(REQUEST_CRUSADE_VIEW, nIndex);
}

bool CCrusadeSend::SendCrusadeCheckPointChallenge(int nIndex)
{
    return SendIndex(REQUEST_CRUSADE_CHALLENGE, nIndex);
}

bool CCrusadeSend::SendCrusadeChallengeConfirm()
{
    const CBattleQueueHelper* pQueues = Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
    if (ThePlayer() == nullptr || pQueues == nullptr)
        return false;
    // Logic() is known to be non-null here, since pQueues would be null otherwise. The result is
    // false even when there is no prompt helper to tell the player.
    if (pQueues->GetBattleQueueSize(CRUSADE_QUEUE) == 0)
    {
        if (Logic()->GetPromptHelper() != nullptr)
            Logic()->GetPromptHelper()->PromptInfo(EPrompt_LineUpEmpty);
        return false;
    }
    return SendFiller(REQUEST_CRUSADE_CONFIRM);
}

bool CCrusadeSend::SendCrusadeChallengeWin()
{
    return SendResult(REQUEST_CRUSADE_WIN, false);
}

bool CCrusadeSend::SendCrusadeChallengeFail()
{
    return SendResult(REQUEST_CRUSADE_FAIL, true);
}

bool CCrusadeSend::SendCrusadeGetCheckPointReward(int nIndex)
{
    return SendIndex(REQUEST_CRUSADE_REWARD, nIndex);
}

bool CCrusadeSend::SendCrusadeRestart()
{
    return SendFiller(REQUEST_CRUSADE_RESTART);
}
