// The shop and recharge reply functions on any body. The first byte picks the reply (30098
// to 30101, 30167 to 30170), the rest is its body. The player and the tables (an item, an
// equipment-free goods row of each currency, shops 1 and 5, a card goods row, two packs)
// are set up once; a body a function refuses leaves every shop state, number, bag entry,
// card and purchase count as it was, and a taken one may change them for the inputs after it.
#include <cstdint>
#include <vector>

#include "Support/MsgHandleDataMgr.h"
#include "arena/TrialCom.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzReply.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/CardContainer.h"
#include "player/DynamicData.h"
#include "player/PropsContainer.h"
#include "shop/RechargeHandle.h"
#include "shop/RechargeLogic.h"
#include "shop/ShopHandle.h"
#include "support/TableRecords.h"
#include "tables/CardParam.h"
#include "tables/ItemParam.h"
#include "tables/RechargeInfo.h"
#include "tables/Shop.h"
#include "tables/ShopParam.h"

namespace
{
using testsupport::AddTableRecord;

const unsigned short REPLY_IDS[] = {30098, 30099, 30100, 30101, 30167, 30168, 30169, 30170};

void SetUp()
{
    MakeReplyRoots();
    RegisterReplies<CShopHandle>();
    RegisterReplies<CRechargeHandle>();

    CPlayer* pPlayer = CPlayer::m_pInstance;
    for (int nSlot = 0; nSlot < CDynamicData::SLOT_COUNT; ++nSlot)
        pPlayer->GetDynamicData()->SetSlot(nSlot, 1000);
    pPlayer->GetPropsContainer()->AddProps(600, 50, EItemSource_Default);
    AddTableRecord<CItemParam>(TABLE_ITEM, 600)->SetSellPrice(3);
    for (int nCurrency = 1; nCurrency <= 7; ++nCurrency)
    {
        CShopParam* pGoods = AddTableRecord<CShopParam>(TABLE_SHOP_PARAM, nCurrency);
        pGoods->SetCurrencyType(static_cast<ECurrencyType>(nCurrency));
        pGoods->SetPrice(5);
        pGoods->SetCount(2);
        pGoods->SetItemId(600);
        pGoods->SetCostItem(600);
    }
    CCardParam* pCard = AddTableRecord<CCardParam>(TABLE_CARD, 11);
    pCard->SetHeroType(1);
    pCard->SetCardKind(CCardParam::CARD_KIND_HERO);
    AddTableRecord<CShopParam>(TABLE_SHOP_PARAM, 8)->SetCardId(11);
    AddTableRecord<CShop>(TABLE_SHOP, 1)->SetCurrencyType(CURRENCY_GOLD);
    AddTableRecord<CShop>(TABLE_SHOP, 5)->SetCurrencyType(CURRENCY_PLAZA_COIN);
    AddTableRecord<CRechargeInfo>(TABLE_RECHARGE, 1)->SetVisible(true);
    AddTableRecord<CRechargeInfo>(TABLE_RECHARGE, 2)->SetBuyCount(1);
}

std::vector<long long> Snapshot()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    std::vector<long long> v;
    AppendPlayerState(v);
    v.push_back(pPlayer->m_PVPCom.GetPvpCoin());
    v.push_back(pPlayer->GetTrialCom()->GetCrusadeCoin());
    const CQuestionDataMgr* pMine = pPlayer->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(EQuestionplazaUI_Me);
    v.push_back(pMine->GetGoodCount());
    v.push_back(pMine->GetGoodAllCount());
    for (int nType = 0; nType < CShopCom::SHOP_COUNT; ++nType)
    {
        const CShopInfo* pShop = pPlayer->GetShopCom()->GetShopInfo(static_cast<EShopType>(nType));
        v.push_back(pShop->GetFlushCount());
        v.push_back(static_cast<long long>(pShop->GetFlushTime()));
        for (int i = 0; i < pShop->GetShopItemCount(); ++i)
        {
            v.push_back(pShop->GetFieldItem(i));
            v.push_back(pShop->GetShopItem(i));
            v.push_back(pShop->GetShopBuyCount(i));
        }
    }
    for (int nPack = 0; nPack < 3; ++nPack)
        v.push_back(pPlayer->m_RechargeCom.GetRechargeTime(nPack));
    v.push_back(CGameLogicMgr::m_pInstance->GetRechargeLogic()->GetUpdateRecharge());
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
