/*
 * Applies the server's shop replies to the player: a purchase, a sale, and two kinds of goods
 * refresh. Each reply is read to its end and checked before balances, items or goods change;
 * panels and money displays are redrawn after that. The two refreshes share ReadGoodsReply and
 * ApplyGoodsReply and differ in one extra number and in the messages posted. Prices and currencies
 * of a purchase come from the local tables, while the reply only names the goods and the count.
 * Amounts are computed in 64 bits and clamped when stored.
 */
#include "shop/ShopHandle.h"

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "Support/DynamicNetPackage.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainUI.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "core/ReplyLog.h"
#include "core/TDLogic.h"
#include "core/TimeLog.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "shop/ShopHelper.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/EquipParam.h"
#include "tables/ItemParam.h"
#include "tables/Shop.h"
#include "tables/ShopParam.h"

namespace
{

// The plaza pool that holds the player's own coins; the purchase, the refresh and DecMoney have to
// ask for the same one.
const int PLAZA_OWN_POOL = 3;

const SReplyLog REPLY_LOG = {"Shop", __FILE__};

// Cuts to the nearest end of the int range: 3000000000 becomes 2147483647 instead of wrapping to a
// negative number.
int ClampInt(long long n)
{
    return n > INT_MAX ? INT_MAX : (n < INT_MIN ? INT_MIN : static_cast<int>(n));
}

// Multiplies in 64 bits, so 100000 x 50000 gives 5000000000 where 32 bits would wrap. The result
// is never negative, so a price built here cannot turn a deduction into a credit.
long long ClampProduct(uint32_t uA, uint32_t uB)
{
    const uint64_t uProduct = static_cast<uint64_t>(uA) * uB;
    return uProduct > static_cast<uint64_t>(LLONG_MAX) ? LLONG_MAX : static_cast<long long>(uProduct);
}

// The state of a shop type read from a reply; null outside 0 to 7 or without the player.
CShopInfo* ShopOf(long long nType)
{
    // The type comes in as long long so that a u32 from the purchase reply keeps its value:
    // 4294967295 is refused here and does not become -1. GetShopInfo then narrows the range to 0
    // to 7.
    if (CPlayer::m_pInstance == nullptr || nType < 0 || nType > INT_MAX)
        return nullptr;
    return CPlayer::m_pInstance->GetShopCom()->GetShopInfo(static_cast<EShopType>(nType));
}

void PostBool(const char* szKey, bool bValue)
{
    if (Logic() != nullptr && Logic()->GetMsgCenterMgr() != nullptr)
    {
        CMsgParam param;
        param.SetBool(bValue);
        Logic()->GetMsgCenterMgr()->DispatchMsg(szKey, param);
    }
}

// Covers gold and rune only, and does nothing while the main screen is not found. It reads the
// balances anew, so it has to run after they change.
void RedrawMoney()
{
    CMainUI* pMain = CUIManager::FindScreen<CMainUI>(EUIType_MainUI);
    if (pMain != nullptr)
    {
        pMain->SetGold();
        pMain->SetRune();
    }
}

// A slot balance less the amount, clamped to the int range.
void TakeFromSlot(CDynamicData* pData, int nSlot, long long nAmount)
{
    // The clamp comes after the subtraction: a balance of 100 less 3000000000 is stored as
    // INT_MIN. A negative amount adds.
    pData->SetSlot(nSlot, ClampInt(static_cast<long long>(pData->GetSlot(nSlot)) - nAmount));
}

// Gold is unsigned, so a shortage ends at 0: 300 less 500 leaves 0. A negative amount is a credit,
// which is how SellItem pays out.
void TakeGold(CDynamicData* pData, long long nAmount)
{
    const uint64_t uGold = pData->GetGold();
    if (nAmount >= 0)
        pData->SetGold(uGold > static_cast<uint64_t>(nAmount) ? uGold - static_cast<uint64_t>(nAmount) : 0);
    else
    {
        // Turns the negative amount into its size without negating it directly, as the lowest long
        // long has no positive counterpart: -50 gives 49, then 50.
        const uint64_t uAdd = static_cast<uint64_t>(-(nAmount + 1)) + 1;
        // The room left is compared before adding, so the sum stops at the maximum and cannot wrap
        // to a small balance.
        pData->SetGold(UINT64_MAX - uGold < uAdd ? UINT64_MAX : uGold + uAdd);
    }
}

// One goods entry of a refresh, three ints or 12 bytes in the body; the count check in
// ReadGoodsReply depends on that size.
struct SGoodsField
{
    int nFieldId;
    int nGoodsId;
    int nBuyNum;
};

// The shared body of 30099 and 30101, read whole before anything changes.
struct SGoodsReply
{
    int nShop = 0;
    int nPrice = 0;
    int nFlushCount = 0;
    int nTime = 0;
    // Only 30101 carries it; for 30099 it stays 0.
    int nAllCount = 0;
    std::vector<SGoodsField> vecField;
};

// bAllCount tells the two layouts apart: 30099 has five ints before the goods (20 bytes), 30101
// has six (24 bytes). With the wrong flag, the goods count would be read from the wrong place.
bool ReadGoodsReply(unsigned short uId, void* pBody, unsigned short uLength, bool bAllCount,
                    SGoodsReply& reply)
{
    _SDynamicNetPackage pack(pBody, uLength);
    reply.nShop = pack.Pop<int>();
    reply.nPrice = pack.Pop<int>();
    reply.nFlushCount = pack.Pop<int>();
    reply.nTime = pack.Pop<int>();
    if (bAllCount)
        reply.nAllCount = pack.Pop<int>();
    const int n = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.RefuseBody(uId, "too short", uLength);
    // The sign is tested first because the count is a signed int. With 40 bytes left, 3 goods pass
    // and 4 are refused.
    if (n < 0 || n > pack.GetRemain() / 12)
        return REPLY_LOG.RefuseBody(uId, "goods count beyond the body", uLength);
    for (int i = 0; i < n; ++i)
    {
        SGoodsField field;
        field.nFieldId = pack.Pop<int>();
        field.nGoodsId = pack.Pop<int>();
        field.nBuyNum = pack.Pop<int>();
        reply.vecField.push_back(field);
    }
    return pack.IsOk() || REPLY_LOG.RefuseBody(uId, "too short", uLength);
}

// The refusals all come before the first change, so a false result leaves balances and goods as
// they were.
bool ApplyGoodsReply(unsigned short uId, unsigned short uLength, const SGoodsReply& reply, bool bPaidReply)
{
    CShopInfo* pShop = ShopOf(reply.nShop);
    if (pShop == nullptr)
        return REPLY_LOG.RefuseBody(uId, "no such shop", uLength);
    const EShopType eShop = static_cast<EShopType>(reply.nShop);
    // The shop's row only names the currency. Without a row no money is taken, yet the goods are
    // still replaced.
    if (const CShop* pRow = FindRecord<CShop>(TABLE_SHOP, eShop))
    {
        const ECurrencyType eCurrency = static_cast<ECurrencyType>(pRow->GetCurencyType());
        if (bPaidReply && eCurrency == CURRENCY_PLAZA_COIN)
        {
            CQuestionDataMgr* pMine =
                ThePlayer()->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(PLAZA_OWN_POOL);
            if (pMine == nullptr)
                return REPLY_LOG.RefuseBody(uId, "no plaza pool", uLength);
            // The reply's total is the balance after payment, and DecMoney below takes the price
            // off once more, so the price is added first: a total of 500 and a price of 20 are
            // stored as 520 and end at 500.
            pMine->SetGoodAllCount(ClampInt(static_cast<long long>(reply.nAllCount) + reply.nPrice));
        }
        CShopHandle::DecMoney(eCurrency, reply.nPrice);
    }
    pShop->SetFlushCount(static_cast<unsigned int>(reply.nFlushCount));
    pShop->SetFlushTime(static_cast<uint64_t>(static_cast<int64_t>(reply.nTime)));
    // The reply brings the whole list, so the old goods go first. ClearShop leaves the flush count
    // and time set above alone.
    pShop->ClearShop();
    for (const SGoodsField& field : reply.vecField)
        pShop->AddShopItem(static_cast<unsigned int>(field.nFieldId), field.nGoodsId, field.nBuyNum);
    // Comes after the goods and balances are in place, so the shop is refreshed from the new
    // state.
    if (Logic() != nullptr && Logic()->GetShopHelper() != nullptr)
        Logic()->GetShopHelper()->RefShop(eShop, false, 1);
    PostMsg("Shop_RefMoney");
    if (bPaidReply)
        PostBool("Shop_SetCalcFlushTime", true);
    else
        PostMsg("Shop_UpdateTime");
    HidePanelDirect(EUIType_ShopBuyUI);
    HidePanelDirect(EUIType_MsgBoxYesNo);
    RedrawMoney();
    return true;
}
} // namespace

// 30099 and 30101 both refresh goods; 30101 is the one treated as paid. The functions check these
// numbers again, so they change in pairs.
void CShopHandle::RegistAllSysTemHandle()
{
    RegistHandle(30098, &CShopHandle::BuyTaoBao);
    RegistHandle(30099, &CShopHandle::ReflushTaoBao);
    RegistHandle(30100, &CShopHandle::SellItem);
    RegistHandle(30101, &CShopHandle::ReflushGood);
}

// Takes the amount from the balance that belongs to the currency; a negative amount adds. False
// means only that there is no player.
bool CShopHandle::DecMoney(ECurrencyType eCurrency, long long nAmount)
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return false;
    CDynamicData* pData = pPlayer->GetDynamicData();
    switch (eCurrency)
    {
        case CURRENCY_GOLD:
            TakeGold(pData, nAmount);
            break;
        case CURRENCY_RUNE:
            TakeFromSlot(pData, CDynamicData::SLOT_RUNE, nAmount);
            break;
        case CURRENCY_COUPON:
            TakeFromSlot(pData, CDynamicData::SLOT_COUPON, nAmount);
            break;
        case CURRENCY_PLAZA_COIN:
            if (CQuestionDataMgr* pMine =
                    pPlayer->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(PLAZA_OWN_POOL))
                pMine->SetGoodAllCount(ClampInt(static_cast<long long>(pMine->GetGoodAllCount()) - nAmount));
            break;
        case CURRENCY_PVP_COIN:
            pPlayer->m_PVPCom.SetPvpCoin(
                ClampInt(static_cast<long long>(pPlayer->m_PVPCom.GetPvpCoin()) - nAmount));
            break;
        case CURRENCY_CRUSADE_COIN:
            pPlayer->GetTrialCom()->SetCrusadeCoin(
                ClampInt(static_cast<long long>(pPlayer->GetTrialCom()->GetCrusadeCoin()) - nAmount));
            break;
        // Other currencies change nothing here and still return true. CURRENCY_ITEM is one of
        // them: BuyTaoBao pays it by removing the cost item.
        default:
            break;
    }
    return true;
}

bool CShopHandle::BuyTaoBao(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                            unsigned short uLength)
{
    // Turns away the shortest bodies without a log line. The fixed part takes 21 bytes, so lengths
    // of 17 to 20 are left to the IsOk check below.
    if (!CHandleBase::IsReplyBody(uId, 30098, pBody, uLength) || uLength <= 16)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const uint32_t uShop = pack.Pop<uint32_t>();
    pack.Pop<uint8_t>();
    const uint32_t uFieldId = pack.Pop<uint32_t>();
    const uint32_t uGoodsId = pack.Pop<uint32_t>();
    const uint32_t uCount = pack.Pop<uint32_t>();
    const int n = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.RefuseBody(uId, "too short", uLength);
    // Each value takes 4 bytes: with 10 bytes left, a count of 2 passes and 3 is refused.
    if (n < 0 || n > pack.GetRemain() / 4)
        return REPLY_LOG.RefuseBody(uId, "value count beyond the body", uLength);
    std::vector<int> vecValue;
    for (int i = 0; i < n; ++i)
        vecValue.push_back(pack.Pop<int>());
    if (!pack.IsOk())
        return REPLY_LOG.RefuseBody(uId, "too short", uLength);
    REPLY_LOG.EndTime(ETimeLogType_ShopBuyGood, __func__, __LINE__);

    CShopInfo* pShop = ShopOf(uShop);
    if (pShop == nullptr)
        return REPLY_LOG.RefuseBody(uId, "no such shop", uLength);
    const CShopParam* pGoods = FindRecord<CShopParam>(TABLE_SHOP_PARAM, static_cast<int>(uGoodsId));
    if (pGoods == nullptr)
        return REPLY_LOG.RefuseBody(uId, "no such goods", uLength);

    CPlayer* pPlayer = ThePlayer();
    // Two u32 factors fit in 64 unsigned bits; the products are kept within the signed range.
    const long long nUnits = ClampProduct(pGoods->GetCount(), uCount);
    // Units and price both scale with the count: goods of 10 pieces at price 30, bought 3 times,
    // give 30 units for 90.
    const long long nPrice = ClampProduct(pGoods->GetPrice(), uCount);
    const int nItemId = static_cast<int>(pGoods->GetItemId());
    // Only for the analytics call at the end: the item id, replaced by the last card value if the
    // goods grant cards.
    int nLastValue = nItemId;
    // Item and card are tested separately, so one goods row can grant either or both.
    if (FindRecord<CItemParam>(TABLE_ITEM, nItemId) != nullptr ||
        FindRecord<CEquipParam>(TABLE_EQUIP, nItemId) != nullptr)
        pPlayer->GetPropsContainer()->AddProps(nItemId, ClampInt(nUnits), EItemSource_Default);
    const int nCardId = static_cast<int>(pGoods->GetCardId());
    if (const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, nCardId))
    {
        // One card is added per value in the reply, whatever uCount says; an empty list adds none.
        // The value itself is not passed to AddCard.
        for (int nValue : vecValue)
        {
            pPlayer->GetCardContainer()->AddCard(nCardId, 1, pCard->GetFirstStar(), false,
                                                 EAddCardSource_Default);
            nLastValue = nValue;
        }
    }
    if (pGoods->GetCurrencyType() == CURRENCY_ITEM)
        pPlayer->GetPropsContainer()->DeleteProps(static_cast<int>(pGoods->GetCostItem()), ClampInt(nPrice));
    else if (pGoods->GetCurrencyType() == CURRENCY_PLAZA_COIN)
    {
        // A purchase lowers the pool's GoodCount, where DecMoney would lower GoodAllCount, so
        // plaza coins are handled apart.
        if (CQuestionDataMgr* pMine = pPlayer->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(PLAZA_OWN_POOL))
            pMine->SetGoodCount(ClampInt(static_cast<long long>(pMine->GetGoodCount()) - nPrice));
    }
    else
        DecMoney(pGoods->GetCurrencyType(), nPrice);

    HidePanelDirect(EUIType_ShopBuyConfir);
    HidePanelDirect(EUIType_ShopBuyUI);
    // Records the units received, not the number of purchases: 30 in the example above, not 3.
    pShop->AddShopItemBuy(uFieldId, static_cast<int>(uGoodsId), nUnits);
    if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
        Logic()->GetPromptHelper()->PromptInfo(EPrompt_ShopBuySuccess);
    PostMsg("Shop_RefMoney");
    PostMsg("Shop_UpdateTime");
    RedrawMoney();
    // Analytics order: shop type, the last item or card value, currency, total price.
    CTDLogic::GetInstance()->ShopBuy(AnalyticsAccountId(), AnalyticsDate(), pPlayer->GetPlayerId(),
                                     static_cast<int>(uShop), nLastValue,
                                     static_cast<int>(pGoods->GetCurrencyType()), ClampInt(nPrice));
    return true;
}

bool CShopHandle::ReflushTaoBao(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30099, pBody, uLength))
        return false;
    SGoodsReply reply;
    // The first flag says that the body has no total count; the one given to ApplyGoodsReply says
    // that the refresh is not a paid one.
    if (!ReadGoodsReply(uId, pBody, uLength, false, reply))
        return false;
    REPLY_LOG.EndTime(ETimeLogType_ShopFlushGood, __func__, __LINE__);
    return ApplyGoodsReply(uId, uLength, reply, false);
}

bool CShopHandle::ReflushGood(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                              unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30101, pBody, uLength))
        return false;
    SGoodsReply reply;
    if (!ReadGoodsReply(uId, pBody, uLength, true, reply))
        return false;
    REPLY_LOG.EndTime(ETimeLogType_ShopFlushGood, __func__, __LINE__);
    if (ThePlayer() != nullptr)
        CTDLogic::GetInstance()->ShopRefresh(AnalyticsAccountId(), AnalyticsDate(),
                                             ThePlayer()->GetPlayerId(), reply.nShop);
    // Marked as paid, which makes the plaza total count and posts "Shop_SetCalcFlushTime" in place
    // of "Shop_UpdateTime".
    return ApplyGoodsReply(uId, uLength, reply, true);
}

bool CShopHandle::SellItem(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                           unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30100, pBody, uLength) || ThePlayer() == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const uint32_t uItem = pack.Pop<uint32_t>();
    const uint32_t uCount = pack.Pop<uint32_t>();
    if (!pack.IsOk())
        return REPLY_LOG.RefuseBody(uId, "too short", uLength);
    REPLY_LOG.EndTime(ETimeLogType_SellItem, __func__, __LINE__);
    CPlayer* pPlayer = ThePlayer();
    const int nItem = static_cast<int>(uItem);
    pPlayer->GetPropsContainer()->DeleteProps(nItem, ClampInt(uCount));
    // The item table is asked first, the equipment table only if it has no row. With neither, the
    // price stays 0: the props are removed and no gold is added.
    long long nSell = 0;
    if (const CItemParam* pItem = FindRecord<CItemParam>(TABLE_ITEM, nItem))
        nSell = pItem->GetSellPrice();
    else if (const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, nItem))
        nSell = pEquip->GetSellPrice();
    // The minus sign makes TakeGold a credit: 5 pieces at 20 pass -100 and add 100 gold.
    if (nSell > 0)
        TakeGold(pPlayer->GetDynamicData(), -(nSell * static_cast<long long>(uCount)));
    RedrawMoney();
    PostMsg("Shop_RefMoney");
    PostMsg("Ref_ItemUI");
    return true;
}
