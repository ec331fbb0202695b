// The PvP reply functions on any body. The first byte picks the reply (30207 to 30217, then
// 30219), the rest is its body. The player, an owned card in both PvP line-ups and the PvP
// stage are set up once; a body a function refuses leaves the PvP state, the numbers, the
// saved line-ups and the fight cache as they were, and a taken one may change them for the
// inputs after it.
#include <cstdint>
#include <vector>

#include "Support/MsgHandleDataMgr.h"
#include "arena/PVPCom.h"
#include "arena/PvpHandle.h"
#include "battle/ClientBattleCache.h"
#include "core/ObjectPoolMgr.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzReply.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/BattleQueueHelper.h"
#include "support/TableRecords.h"
#include "tables/CardParam.h"
#include "tables/FubenBase.h"

namespace
{
using testsupport::AddTableRecord;

const unsigned short REPLIES[] = {30207, 30208, 30209, 30210, 30211, 30212,
                                  30213, 30214, 30215, 30216, 30217, 30219};
const int LINE_UPS[] = {CBattleQueueHelper::PVP_DEFENCE_INDEX, CBattleQueueHelper::PVP_CHALLENGE_INDEX};

void SetUp()
{
    MakeReplyRoots();
    CObjectPoolMgr::m_pInstance = new CObjectPoolMgr();
    RegisterReplies<CPvpHandle>();

    CPlayer* pPlayer = CPlayer::m_pInstance;
    for (int nSlot = 0; nSlot < CDynamicData::SLOT_COUNT; ++nSlot)
        pPlayer->GetDynamicData()->SetSlot(nSlot, 100);
    CCardParam* pCard = AddTableRecord<CCardParam>(TABLE_CARD, 11);
    pCard->SetHeroType(1);
    pCard->SetCardKind(CCardParam::CARD_KIND_HERO);
    pPlayer->GetCardContainer()->AddCard(11, 3, 1, true, EAddCardSource_Default);
    AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, CPVPCom::GetFubenId());
    for (int nQueue : LINE_UPS)
        CGameLogicMgr::m_pInstance->GetBattleQueueHelper()->SetBattleQueue(nQueue, {11});
    CPVPCom* pPvp = pPlayer->GetPVPCom();
    pPvp->AddRole(0, 11, 2, 4, 900, "first", 7);
    pPvp->AddChallengeObj(1, 11, 5, 2);
}

std::vector<long long> Snapshot()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    std::vector<long long> v;
    AppendPlayerState(v);
    const CPVPCom* pPvp = pPlayer->GetPVPCom();
    for (long long nValue :
         {static_cast<long long>(pPvp->GetMyRank()), static_cast<long long>(pPvp->GetTopRank()),
          static_cast<long long>(pPvp->GetChallengeCount()),
          static_cast<long long>(pPvp->GetVipChallengeCount()),
          static_cast<long long>(pPvp->GetChallengeTime()), static_cast<long long>(pPvp->GetPvpCoin()),
          static_cast<long long>(pPvp->GetNewResult()), static_cast<long long>(pPvp->GetOtherFight()),
          static_cast<long long>(pPvp->GetOtherName().size()), static_cast<long long>(pPvp->GetRoleSize()),
          static_cast<long long>(pPvp->GetChallengeObjSize())})
        v.push_back(nValue);
    for (int i = 0; i < pPvp->GetRoleSize(); ++i)
    {
        v.push_back(pPvp->GetRole(i)->nRank);
        v.push_back(static_cast<long long>(pPvp->GetRole(i)->uPlayerId));
    }
    for (int i = 0; i < pPvp->GetChallengeObjSize(); ++i)
        v.push_back(pPvp->GetChallengeObjByIndex(i) != nullptr ? pPvp->GetChallengeObjByIndex(i)->nCardId
                                                               : -1);
    for (int nClass = 0; nClass < CPVPCom::RIGHT_CLASS_COUNT; ++nClass)
        v.push_back(pPvp->GetChallengeRight(nClass));
    CBattleQueueHelper* pQueues = CGameLogicMgr::m_pInstance->GetBattleQueueHelper();
    for (int nQueue : LINE_UPS)
    {
        for (int i = 0; i < 6; ++i)
            v.push_back(pQueues->GetBattleQueueCardItemID(nQueue, i));
    }
    v.push_back(pPlayer->GetClientBattleCache()->GetRoundCount());
    return v;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (!IsReplyInput(nSize))
        return 0;
    CheckReply(pData, nSize, REPLIES, Snapshot);
    return 0;
}
