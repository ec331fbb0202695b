// The card-draw reply functions on any body. The first byte picks the reply (the six ids of
// CTreasureBoxHandle), the rest is its body. The player owns one card and holds gold, rune and
// friend points; a body a function refuses leaves the numbers, the bag and the owned cards as
// they were, and a taken one may change them for the inputs after it.
#include <cstdint>
#include <vector>

#include "Support/MsgHandleDataMgr.h"
#include "cards/TreasureBoxHandle.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzReply.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "player/PropsContainer.h"
#include "support/TableRecords.h"
#include "tables/CardParam.h"
#include "tables/ItemParam.h"

namespace
{
using testsupport::AddTableRecord;

const unsigned short REPLY_IDS[] = {30107, 30108, 30109, 30110, 30111, 30112};

void SetUp()
{
    MakeReplyRoots();
    RegisterReplies<CTreasureBoxHandle>();

    CCardParam* pOwned = AddTableRecord<CCardParam>(TABLE_CARD, 11);
    pOwned->SetHeroType(1);
    pOwned->SetCardSplitParam(501, 5);
    AddTableRecord<CCardParam>(TABLE_CARD, 12)->SetHeroType(2);
    AddTableRecord<CItemParam>(TABLE_ITEM, 501);
    AddTableRecord<CItemParam>(TABLE_ITEM, 601);

    CPlayer* pPlayer = CPlayer::m_pInstance;
    pPlayer->GetCardContainer()->AddCard(11, 10, 3, true, EAddCardSource_Default);
    pPlayer->GetDynamicData()->SetGold(1000);
    pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_RUNE, 300);
    pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_FRIEND_POINT, 40);
}

std::vector<long long> Snapshot()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CDynamicData* pData = pPlayer->GetDynamicData();
    std::vector<long long> v{static_cast<long long>(pData->GetGold()), pData->GetRune(),
                             pData->GetSlot(CDynamicData::SLOT_FRIEND_POINT),
                             pData->GetSlot(CDynamicData::SLOT_FREE_DRAW_TIME)};
    CPropsContainer* pBag = pPlayer->GetPropsContainer();
    for (int i = 0; i < pBag->GetItemCount(); ++i)
    {
        v.push_back(pBag->GetItemId(i));
        v.push_back(pBag->GetPropsNum(pBag->GetItemId(i)));
    }
    for (const auto& entry : pPlayer->GetCardContainer()->GetCardMap())
        v.insert(v.end(),
                 {entry.second->GetCardItemID(), entry.second->GetLevel(), entry.second->GetStars()});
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
    // Gold and rune never wrap.
    FUZZ_CHECK(CPlayer::m_pInstance->GetDynamicData()->GetGold() <= 1000u);
    FUZZ_CHECK(CPlayer::m_pInstance->GetDynamicData()->GetRune() >= 0);
    return 0;
}
