// The GM commands' reply functions on any body. The first byte picks the reply (the 23 ids
// 30032 to 30054, taken from the registry the handle fills), the rest is its body. The
// player and the tables (a card, a level, a chapter with a stage, a tutorial step) are set
// up once; a body a function refuses leaves every number it may change as it was, and a
// taken one may change them for the inputs after it.
#include <cstdint>
#include <vector>

#include "Support/MsgHandleDataMgr.h"
#include "arena/ArenaHelper.h"
#include "arena/TrialCom.h"
#include "dungeon/ActivityHelper.h"
#include "dungeon/FubenMgr.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzReply.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/GmCommandHandle.h"
#include "game/Player.h"
#include "player/CardContainer.h"
#include "player/DynamicData.h"
#include "player/PropsContainer.h"
#include "shop/ThewHelper.h"
#include "support/TableRecords.h"
#include "tables/CardParam.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"
#include "tables/NewbieInfo.h"
#include "tables/PlayerLevelParam.h"

namespace
{
using testsupport::AddTableRecord;

std::vector<unsigned short> g_vecIds;

void SetUp()
{
    MakeReplyRoots();
    RegisterReplies<CGmCommandHandle>();
    for (unsigned short uId = 30032; uId <= 30054; ++uId)
        g_vecIds.push_back(uId);

    CPlayer* pPlayer = CPlayer::m_pInstance;
    for (int nSlot = 0; nSlot < CDynamicData::SLOT_COUNT; ++nSlot)
        pPlayer->GetDynamicData()->SetSlot(nSlot, 3);
    pPlayer->GetArenaHelper()->SetIsAnswered(true);
    pPlayer->m_PVPCom.SetMyRank(5);
    pPlayer->GetTrialCom()->SetResetCount(2);
    pPlayer->GetTrialCom()->SetCrusadeCoin(9);
    CGameLogicMgr::m_pInstance->GetActivityHelper()->SetGoActivityNum(3, 2);
    CCardParam* pCard = AddTableRecord<CCardParam>(TABLE_CARD, 11);
    pCard->SetHeroType(1);
    pCard->SetCardKind(CCardParam::CARD_KIND_HERO);
    AddTableRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, 3)->SetMaxThew(50);
    AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, 101)->SetOwnerId(1);
    AddTableRecord<CFuben>(TABLE_FUBEN, 1)->AddFubenBase(101);
    AddTableRecord<CNewbieInfo>(TABLE_NEWBIE, 2)->SetGroupId(1);
}

std::vector<long long> Snapshot()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    std::vector<long long> v;
    AppendPlayerState(v);
    v.push_back(pPlayer->GetArenaHelper()->GetIsAnswered());
    v.push_back(pPlayer->m_PVPCom.GetMyRank());
    v.push_back(pPlayer->GetTrialCom()->GetResetCount());
    v.push_back(pPlayer->GetTrialCom()->GetCrusadeCoin());
    v.push_back(pPlayer->GetThewHelper()->IsRestoring());
    v.push_back(CGameLogicMgr::m_pInstance->GetActivityHelper()->GetGoActivityNum(3));
    const FubenBaseData* pStage = pPlayer->GetFubenMgr()->GetFubenBaseDataById(101);
    v.push_back(pStage != nullptr ? pStage->nStar : -1);
    v.push_back(pPlayer->m_NewbieCom.IsStepDone(1, 2));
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
    CheckReply(pData, nSize, g_vecIds, Snapshot);
    return 0;
}
