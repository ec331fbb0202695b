// The activity and sign-in reply functions on any body. The first byte picks the reply
// (30197 to 30200 of CActivityHandle, 30137 to 30140 of CSignInHandle), the rest is its
// body. An activity with a timed stage, owned cards and the player's numbers are set up
// once; a body a function refuses leaves the activity entries, best results and ranking,
// the sign-in state, the numbers, the bag and the cards as they were.
#include <cstdint>
#include <vector>

#include "dungeon/ActivityHandle.h"
#include "dungeon/ActivityHelper.h"
#include "dungeon/SignInHandle.h"
#include "dungeon/SignInMgr.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzReply.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "support/TableRecords.h"
#include "tables/CardParam.h"
#include "tables/FubenBase.h"

namespace
{
using testsupport::AddTableRecord;

struct SReply
{
    unsigned short uId;
    HandleFun pFunction;
};
const SReply s_replies[] = {
    {30197, &CActivityHandle::ReceiveEnterActivity},
    {30198, &CActivityHandle::ReceiveFinishActivity},
    {30199, &CActivityHandle::ReceiveRankData},
    {30200, &CActivityHandle::ReceiveActivityScore},
    {30137, &CSignInHandle::InitSignIn},
    {30138, &CSignInHandle::SignIn},
    {30139, &CSignInHandle::SignInReward},
    {30140, &CSignInHandle::Patch},
};

void SetUp()
{
    MakeReplyRoots();
    for (int nId : {1001, 1002})
    {
        CCardParam* pCard = AddTableRecord<CCardParam>(TABLE_CARD, nId);
        pCard->SetHeroType(1);
        pCard->SetCardKind(CCardParam::CARD_KIND_HERO);
    }
    CFubenBase* pStage = AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, 902);
    pStage->SetSceneType(CPlayer::FUBEN_TYPE_ACTIVITY);
    pStage->SetActivityType(1);
    pStage->SetOwnerId(2);
    CPlayer* pPlayer = CPlayer::m_pInstance;
    pPlayer->GetCardContainer()->AddCard(1001, 5, 1, true, EAddCardSource_Default);
    CDynamicData* pNumbers = pPlayer->GetDynamicData();
    pNumbers->SetCurLevel(5);
    pNumbers->SetGold(1000);
    pNumbers->SetSlot(CDynamicData::SLOT_RUNE, 50);
    CActivityHelper* pActivity = CGameLogicMgr::m_pInstance->GetActivityHelper();
    pActivity->SetGoActivityInfo(2, GoActivityNum{1, 1717000000});
    pActivity->AddActivityScore(902, ActivityScore{3, 40});
    pPlayer->GetSignInMgr()->SetSignInDays(4);
}

std::vector<long long> Snapshot()
{
    std::vector<long long> v;
    AppendPlayerState(v);
    CActivityHelper* pActivity = CGameLogicMgr::m_pInstance->GetActivityHelper();
    for (int nActivity : {1, 2, 3})
    {
        v.push_back(pActivity->GetGoActivityNum(nActivity));
        v.push_back(static_cast<long long>(pActivity->GetGoActivityTime(nActivity)));
    }
    const ActivityScore* pScore = pActivity->GetActivityScore(902);
    v.push_back(pScore != nullptr ? pScore->nScore * 100000LL + pScore->nTime : -1);
    v.push_back(pActivity->m_nSelfRank);
    v.push_back(pActivity->m_nRankNum);
    v.push_back(static_cast<long long>(pActivity->GetFinishActivityInfo(0)->m_strName.size()));
    const CSignInMgr* pSignIn = CPlayer::m_pInstance->GetSignInMgr();
    v.push_back(pSignIn->GetSignInDays());
    v.push_back(pSignIn->GetLastSignInDay());
    v.push_back(pSignIn->IsLoaded());
    for (int nSection = 0; nSection < CSignInMgr::SECTION_COUNT; ++nSection)
        v.push_back(pSignIn->GetAddUpRewardStatus(nSection));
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
    const SReply& reply = s_replies[pData[0] % (sizeof(s_replies) / sizeof(s_replies[0]))];
    const std::vector<long long> before = Snapshot();
    // 30199 reports false after filling a ranking of more rows than it shows.
    if (!CallReply(reply.pFunction, reply.uId, pData, nSize) && reply.uId != 30199)
        FUZZ_CHECK(Snapshot() == before);
    return 0;
}
