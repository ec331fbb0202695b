// The card protocol's reply functions on any body. The first byte picks the reply (the nine
// ids of CCardHandle), the rest is its body. The player owns one card whose six slots want
// equipment of the table and holds some of it; a body a function refuses leaves the gold,
// the bag and the owned cards as they were, and a taken one may change them for the inputs
// after it.
#include <cstdint>
#include <vector>

#include "Support/MsgHandleDataMgr.h"
#include "cards/CardHandle.h"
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
#include "tables/EquipParam.h"
#include "tables/ItemParam.h"

namespace
{
using testsupport::AddTableRecord;

const unsigned short REPLY_IDS[] = {30072, 30073, 30074, 30075, 30076, 30077, 30079, 30080, 30081};

void SetUp()
{
    MakeReplyRoots();
    RegisterReplies<CCardHandle>();

    CCardParam* pCard = AddTableRecord<CCardParam>(TABLE_CARD, 11);
    pCard->SetHeroType(1);
    pCard->SetCardKind(CCardParam::CARD_KIND_HERO);
    pCard->SetAdvanceCardId(12);
    pCard->SetAdvanceMoney(300);
    pCard->SetCardMergeNeedParam(501, 5, 80);
    for (int nStar = 1; nStar <= 5; ++nStar)
        pCard->SetCardEvolutionNeedParam(nStar, 501, nStar, 100 * nStar);
    for (int nSlot = 0; nSlot < 6; ++nSlot)
    {
        pCard->SetCardAdvanceNeedEquip(nSlot, 2001 + nSlot);
        AddTableRecord<CEquipParam>(TABLE_EQUIP, 2001 + nSlot)->PushStuff(601, 2);
    }
    AddTableRecord<CCardParam>(TABLE_CARD, 12)->SetHeroType(1);
    AddTableRecord<CItemParam>(TABLE_ITEM, 601)->SetStuff(501, 3);

    CPlayer* pPlayer = CPlayer::m_pInstance;
    pPlayer->GetCardContainer()->AddCard(11, 10, 3, true, EAddCardSource_Default);
    pPlayer->GetDynamicData()->SetGold(1000);
    pPlayer->GetPropsContainer()->AddProps(501, 50, EItemSource_Default);
    pPlayer->GetPropsContainer()->AddProps(601, 20, EItemSource_Default);
    for (int nSlot = 0; nSlot < 6; ++nSlot)
        pPlayer->GetPropsContainer()->AddProps(2001 + nSlot, 2, EItemSource_Default);
}

std::vector<long long> Snapshot()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    std::vector<long long> v{static_cast<long long>(pPlayer->GetDynamicData()->GetGold())};
    CPropsContainer* pBag = pPlayer->GetPropsContainer();
    for (int i = 0; i < pBag->GetItemCount(); ++i)
    {
        v.push_back(pBag->GetItemId(i));
        v.push_back(pBag->GetPropsNum(pBag->GetItemId(i)));
    }
    for (const auto& entry : pPlayer->GetCardContainer()->GetCardMap())
    {
        const CCardData* pCard = entry.second;
        v.insert(v.end(), {pCard->GetCardItemID(), pCard->GetLevel(), pCard->GetExp(), pCard->GetStars()});
        for (int nSlot = 0; nSlot < 6; ++nSlot)
            v.insert(v.end(), {pCard->GetCurEquipID(nSlot), pCard->GetCurEquipLevel(nSlot)});
    }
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
