// The crusade reply functions on any body. The first byte picks the reply (30237 to 30244),
// the rest is its body. The player with two owned cards, a crusade line-up, the crusade stage
// and a state with captains, an opponent and saved card states are set up once; a body a
// function refuses leaves the crusade state, the numbers, the bag, the owned cards and the
// fight cache as they were, and a taken one may change them for the inputs after it.
#include <cstdint>
#include <vector>

#include "Support/MsgHandleDataMgr.h"
#include "arena/CrusadeHandle.h"
#include "arena/TrialCom.h"
#include "battle/ClientBattleCache.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzReply.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/BattleQueueHelper.h"
#include "player/CardContainer.h"
#include "support/TableRecords.h"
#include "tables/CardParam.h"
#include "tables/FubenBase.h"

namespace
{
using testsupport::AddTableRecord;

const unsigned short FIRST_REPLY = 30237;
const unsigned short REPLY_COUNT = 8;

void SetUp()
{
    MakeReplyRoots();
    CGameNetMgr::m_pInstance = new CGameNetMgr();
    CCrusadeHandle crusade;
    crusade.SetHandleTable(CGameNetMgr::m_pInstance->GetMsgHandleDataMgr());
    crusade.RegistAllSysTemHandle();

    CPlayer* pPlayer = CPlayer::m_pInstance;
    for (int nSlot = 0; nSlot < CDynamicData::SLOT_COUNT; ++nSlot)
        pPlayer->GetDynamicData()->SetSlot(nSlot, 100);
    for (int nCard : {11, 12})
    {
        CCardParam* pCard = AddTableRecord<CCardParam>(TABLE_CARD, nCard);
        pCard->SetHeroType(nCard);
        pCard->SetCardKind(CCardParam::CARD_KIND_HERO);
        pPlayer->GetCardContainer()->AddCard(nCard, 3, 1, true, EAddCardSource_Default);
    }
    AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, CTrialCom::GetFubenId());
    CGameLogicMgr::m_pInstance->GetBattleQueueHelper()->SetBattleQueue(13, {11, 12});
    CTrialCom* pTrial = pPlayer->GetTrialCom();
    pTrial->SetCheckPoint(3);
    pTrial->SetNextReward(2);
    pTrial->SetCheckPointCaptain(0, 11, 4, 2);
    pTrial->SetCheckPointCard(1, 12, 5, 3);
    pTrial->SetCheckPointCardInfo(1, 12, 40, 2, 90);
    pTrial->SetCheckPointCorrectRate(2, 60);
    pTrial->SetMyCardInfo(11, 30, 1);
    pTrial->SetOpponentName("rival");
}

std::vector<long long> Snapshot()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    std::vector<long long> v;
    AppendPlayerState(v);
    const CTrialCom* pTrial = pPlayer->GetTrialCom();
    for (int nValue : {pTrial->GetLoaded() ? 1 : 0, pTrial->GetResetCount(), pTrial->GetCheckPoint(),
                       pTrial->GetNextReward(), pTrial->GetViewCheckPoint(), pTrial->GetChapter(),
                       pTrial->GetOpponentLevel(), pTrial->GetCrusadeCoin()})
        v.push_back(nValue);
    v.push_back(static_cast<long long>(pTrial->GetOpponentName().size()));
    for (const STrialCardInfo& info : pTrial->GetMyCardInfos())
    {
        v.push_back(info.nCardId);
        v.push_back(info.nHp);
        v.push_back(info.nAnger);
    }
    for (int i = 0; i < CTrialCom::CHECK_POINT_COUNT; ++i)
        v.push_back(pTrial->GetCheckPointCaptainByIndex(i)->nCardId);
    for (int k = 0; k < CTrialCom::OPPONENT_CARD_COUNT; ++k)
    {
        v.push_back(pTrial->GetCheckPointCardByIndex(k)->nCardId);
        const STrialCheckPointCardInfo* pInfo = pTrial->GetCheckPointCardInfoByIndex(k);
        v.push_back(pInfo->nCardId);
        v.push_back(pInfo->nHp);
        v.push_back(pInfo->nAnger);
        v.push_back(pInfo->nMaxHp);
    }
    for (int nClass = 1; nClass <= CTrialCom::QUESTION_CLASS_COUNT; ++nClass)
        v.push_back(pTrial->GetCheckPointCorrectRateByType(nClass));
    v.push_back(pPlayer->GetClientBattleCache()->GetRoundCount());
    v.push_back(pPlayer->GetClientBattleCache()->GetAttackParam(1) != nullptr ? 1 : 0);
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
    const unsigned short uId = static_cast<unsigned short>(FIRST_REPLY + pData[0] % REPLY_COUNT);
    HandleFun pFun = CGameNetMgr::m_pInstance->GetMsgHandleDataMgr()->GetSystemHandle(uId);
    FUZZ_CHECK(pFun != nullptr);
    const std::vector<long long> before = Snapshot();
    if (!CallReply(pFun, uId, pData, nSize))
        FUZZ_CHECK(Snapshot() == before);
    return 0;
}
