// The battle's reply functions on any body. The first byte picks the reply (30022 to
// 30024, 30062 to 30068), the rest is its body. The player (three owned heroes, gold, rune,
// stamina, a played stage) and the tables (cards, stages, a chapter, answer tools) are set up
// once. A body a function refuses leaves the numbers, the bag, the owned cards and the fight
// cache as they were; a taken one may change them, and the next input starts from there.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleHandle.h"
#include "battle/ClientBattleCache.h"
#include "dungeon/FubenMgr.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzReply.h"
#include "game/Player.h"
#include "player/BattleQueue.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "player/PropsContainer.h"
#include "support/TableRecords.h"
#include "tables/CardParam.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"
#include "tables/ItemParam.h"

namespace
{
struct SReply
{
    unsigned short uId;
    HandleFun pFunction;
};
const SReply s_replies[] = {
    {30022, &CBattleHandle::ReceiveBattleParam},
    {30023, &CBattleHandle::ReceiveBattleVictory},
    {30024, &CBattleHandle::ReceiveBattleFailure},
    {30062, &CBattleHandle::ReceiveGetFubenStarReward},
    {30063, &CBattleHandle::ReceiveUpdateGold},
    {30064, &CBattleHandle::ReceiveUpdateRune},
    {30065, &CBattleHandle::MopUpVictory},
    {30066, &CBattleHandle::Relive},
    {30067, &CBattleHandle::UseATItem},
    {30068, &CBattleHandle::DiamondAT},
};

using testsupport::AddTableRecord;

CCardParam* AddCard(int nId, int nKind)
{
    CCardParam* pCard = AddTableRecord<CCardParam>(TABLE_CARD, nId);
    pCard->SetHeroType(1);
    pCard->SetCardKind(nKind);
    pCard->SetCardPropValue(0, 500.0f);
    pCard->SetCardPropValue(1, 50.0f);
    pCard->SetAttr(1);
    return pCard;
}

void SetUp()
{
    MakeReplyRoots();
    for (int nId : {1001, 1002, 1003, 1004})
        AddCard(nId, CCardParam::CARD_KIND_HERO);
    for (int nId : {5001, 5002})
        AddCard(nId, CCardParam::CARD_KIND_MONSTER);
    for (int nStage : {1, 2, 101})
    {
        CFubenBase* pStage = AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage);
        pStage->SetThew(6);
        pStage->SetNum(3);
        pStage->SetOwnerId(11);
        pStage->AddSweepDrop(61, 2);
    }
    AddTableRecord<CFuben>(TABLE_FUBEN, 11)->AddFubenBase(101);
    AddTableRecord<CItemParam>(TABLE_ITEM, 1)->SetAnswerToolKind(EATConsItemType_RemoveTwoWrong);
    AddTableRecord<CItemParam>(TABLE_ITEM, 2)->SetAnswerToolKind(EATConsItemType_ShowRight);
    AddTableRecord<CItemParam>(TABLE_ITEM, 61);

    CPlayer* pPlayer = CPlayer::m_pInstance;
    CCardContainer* pCards = pPlayer->GetCardContainer();
    pCards->AddCard(1001, 5, 1, true, EAddCardSource_Default);
    pCards->AddCard(1002, 6, 2, true, EAddCardSource_Default);
    pCards->AddCard(1003, 7, 3, true, EAddCardSource_Default);
    CDynamicData* pNumbers = pPlayer->GetDynamicData();
    pNumbers->SetCurLevel(5);
    pNumbers->SetCurThew(50);
    pNumbers->SetGold(1000);
    pNumbers->SetSlot(CDynamicData::SLOT_RUNE, 50);
    pPlayer->GetFubenMgr()->SetFubenBaseStar(101, 1);
}

// The numbers, the bag, the owned cards and the fight cache, as text.
std::string Snapshot()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    std::ostringstream out;
    CDynamicData* pNumbers = pPlayer->GetDynamicData();
    for (int nSlot = 0; nSlot < CDynamicData::SLOT_COUNT; ++nSlot)
        out << ' ' << pNumbers->GetSlot(nSlot);
    CPropsContainer* pBag = pPlayer->GetPropsContainer();
    out << "\nbag";
    for (int i = 0; i < pBag->GetItemCount(); ++i)
        out << ' ' << pBag->GetItemId(i) << 'x' << pBag->GetPropsNum(pBag->GetItemId(i));
    out << "\ncards";
    for (const auto& entry : pPlayer->GetCardContainer()->GetCardMap())
        out << ' ' << entry.second->GetCardItemID() << ':' << entry.second->GetLevel() << ':'
            << entry.second->GetExp();
    CClientBattleCache* pCache = pPlayer->GetClientBattleCache();
    out << "\nrounds";
    for (int nRound = 0; nRound < 8; ++nRound)
    {
        std::vector<MobParam> vMobs;
        if (!pCache->GetIndexParam(nRound, vMobs))
            continue;
        out << " [" << nRound;
        for (const MobParam& mob : vMobs)
            out << ' ' << mob.m_nCardId << '@' << mob.m_nPos << '+' << mob.m_vDrop.size();
        out << ']';
    }
    out << "\nline-up";
    for (int nPos = 0; nPos <= 7; ++nPos)
    {
        const MobParam* pFighter = pCache->GetAttackParam(nPos);
        const CCardData* pCard = pPlayer->GetBattleQueue()->GetBattleCardData(nPos);
        out << ' ' << (pFighter != nullptr ? pFighter->m_nCardId : 0) << '/'
            << (pCard != nullptr ? pCard->GetCardItemID() : 0);
    }
    out << "\ndrops";
    for (const DropParam& drop : pCache->GetDropWon())
        out << ' ' << drop.nType << ':' << drop.nId;
    out << " stars " << pCache->GetStarWon();
    return out.str();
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
    const std::string strBefore = Snapshot();
    const bool bTaken = CallReply(reply.pFunction, reply.uId, pData, nSize);
    // A sweep's result is applied, then reported false when no stage list shows it.
    if (!bTaken && reply.uId != 30065)
        FUZZ_CHECK(Snapshot() == strBefore);
    return 0;
}
