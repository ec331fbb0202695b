// The arena and tournament reply functions on any body. The first byte picks the reply (30177
// to 30189), the rest is its body. The player, an owned card, an arena with its stage and
// participant records are set up once; a body a function refuses leaves the arena state, the
// numbers, the bag, the owned cards and the fight cache as they were, and a taken one may
// change them for the inputs after it.
#include <cstdint>
#include <vector>

#include "Support/MsgHandleDataMgr.h"
#include "arena/AnswerParam.h"
#include "arena/ArenaHandle.h"
#include "arena/ArenaHelper.h"
#include "arena/FinalMgr.h"
#include "battle/ClientBattleCache.h"
#include "core/ObjectPoolMgr.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzReply.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "support/TableRecords.h"
#include "tables/ArenaData.h"
#include "tables/CardParam.h"
#include "tables/FubenBase.h"

namespace
{
using testsupport::AddTableRecord;

// 30177 to 30189.
const unsigned short REPLY_IDS[] = {30177, 30178, 30179, 30180, 30181, 30182, 30183,
                                    30184, 30185, 30186, 30187, 30188, 30189};

void SetUp()
{
    MakeReplyRoots();
    CObjectPoolMgr::m_pInstance = new CObjectPoolMgr();
    RegisterReplies<CArenaHandle>();

    CPlayer* pPlayer = CPlayer::m_pInstance;
    for (int nSlot = 0; nSlot < CDynamicData::SLOT_COUNT; ++nSlot)
        pPlayer->GetDynamicData()->SetSlot(nSlot, 100);
    CCardParam* pCard = AddTableRecord<CCardParam>(TABLE_CARD, 11);
    pCard->SetHeroType(1);
    pCard->SetCardKind(CCardParam::CARD_KIND_HERO);
    pPlayer->GetCardContainer()->AddCard(11, 3, 1, true, EAddCardSource_Default);
    AddTableRecord<CArenaData>(TABLE_ARENA, 1)->SetStageId(301);
    AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, 301)->SetThew(5);
    CArenaHelper* pArena = pPlayer->GetArenaHelper();
    for (int i = 0; i < CArenaHelper::PARTICIPANT_COUNT; ++i)
    {
        CArenaPlayer* pOther = pArena->CreateArenaPlayer(i);
        pOther->m_nIndex = i;
        pOther->PushArenaAnswer(0, i, 100 * i, i / 2);
    }
}

std::vector<long long> Snapshot()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    std::vector<long long> v;
    AppendPlayerState(v);
    const CCardData* pOwned = pPlayer->GetCardContainer()->GetCardDataByItemID(11);
    v.push_back(pOwned != nullptr ? pOwned->GetLevel() : -1);
    v.push_back(pOwned != nullptr ? pOwned->GetExp() : -1);
    CArenaHelper* pArena = pPlayer->GetArenaHelper();
    for (int nValue :
         {pArena->m_nArenaId, pArena->m_nArenaPoint, pArena->m_nOldArenaId, pArena->m_nNewArenaId,
          pArena->m_nTopArenaId, pArena->m_nTopRank, pArena->m_nOldRank, pArena->m_nNewRank,
          pArena->m_nPointChange, pArena->m_nRacePlace, pArena->m_nCouponChange, pArena->m_nReward,
          static_cast<int>(pArena->m_bExtraRow), pArena->m_nRankRise})
        v.push_back(nValue);
    v.push_back(static_cast<long long>(pArena->GetArenaRankData().size()));
    v.push_back(static_cast<long long>(pArena->GetPromoteRankData().size()));
    for (int nPos = 0; nPos < CArenaHelper::PARTICIPANT_COUNT; ++nPos)
    {
        const CArenaPlayer* pOther = pArena->GetArenaPlayerByPos(nPos);
        v.push_back(pOther->m_nIndex);
        v.push_back(pOther->m_nLevel);
        v.push_back(pOther->m_bCardKnown ? 1 : 0);
        v.push_back(pOther->GetCaptainCardId());
        v.push_back(pOther->GetAnswerRoundCount());
    }
    CFinalMgr* pFinal = pPlayer->GetFinalMgr();
    v.push_back(pFinal->m_nFinalId);
    v.push_back(pFinal->m_nContinueNum);
    v.push_back(pFinal->m_nCurHurt);
    v.push_back(pPlayer->GetClientBattleCache()->GetRoundCount());
    v.push_back(static_cast<long long>(pPlayer->GetClientBattleCache()->GetDropWon().size()));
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
    CheckReply(pData, nSize, REPLY_IDS, Snapshot);
    return 0;
}
