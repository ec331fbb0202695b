#include "arena/CrusadeSend.h"

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "arena/TrialCom.h"
#include "battle/BattleHelper.h"
#include "battle/BattleSend.h"
#include "game/Player.h"
#include "game/RequestSend.h"
#include "player/CardData.h"

namespace
{
const unsigned short REQUEST_CRUSADE_INIT = 278;
const unsigned short REQUEST_CRUSADE_WIN = 282;
const unsigned short REQUEST_CRUSADE_FAIL = 283;

bool SendResult(unsigned short uMsgId, bool bWithOpponent)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet == nullptr)
        return false;
    CPlayer* pPlayer = CPlayer::m_pInstance;
    _SDynamicNetPackage pack;
    CBattleSend::PushExamIndex(pack);
    CBattleSend::PushAnswerStatistics(pack);
    CBattleSend::PushAnswerTools(pack);
    const CTrialCom* pTrial = pPlayer->GetTrialCom();
    pack << static_cast<int>(pTrial->GetMyCardInfos().size());
    for (const auto& entry : pTrial->GetMyCardInfos())
        pack << entry.second.nCardId << entry.second.nHp << entry.second.nAnger;
    if (bWithOpponent)
    {
        const CBattleHelper* pFight = pPlayer->GetBattleHelper();
        for (int nSlot = CBattleHelper::MAX_HERO_SLOT + 1; nSlot <= CBattleHelper::MAX_SLOT; ++nSlot)
        {
            const CCardData* pCard = pFight->GetCardData(nSlot);
            const STrialCardInfo* pInfo =
                pCard != nullptr ? pTrial->GetCheckPointCardInfoByCardItemId(pCard->GetCardItemID())
                                 : nullptr;
            if (pInfo != nullptr)
                pack << pInfo->nCardId << pInfo->nHp << pInfo->nAnger;
            else
                pack << 0 << 0 << 0;
        }
    }
    return CRequestSend::SendPack(pNet, uMsgId, pack, false, true);
}
} // namespace

bool CCrusadeSend::SendCrusadeInit()
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << static_cast<unsigned char>(0);
    return CRequestSend::SendPack(pNet, REQUEST_CRUSADE_INIT, pack, false, true);
}

bool CCrusadeSend::SendCrusadeChallengeWin()
{
    return SendResult(REQUEST_CRUSADE_WIN, false);
}

bool CCrusadeSend::SendCrusadeChallengeFail()
{
    return SendResult(REQUEST_CRUSADE_FAIL, true);
}
