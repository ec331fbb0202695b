/*
 * Builds the shop requests and hands them to CRequestSend::SendPack. Each method first obtains a
 * network link and returns false without one, then writes its values into a package in a fixed
 * order and width. That order is the message layout, so moving a write changes what the receiver
 * reads.
 */
#include "shop/ShopSend.h"

#include <cstdint>

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "core/TimeLog.h"
#include "game/GameNetMgr.h"
#include "game/RequestSend.h"
#include "game/Roots.h"

namespace
{
const unsigned short REQUEST_SELL_ITEM = 141;
const unsigned short REQUEST_FLUSH_GOOD = 142;
const unsigned short REQUEST_BUY_GOOD = 143;
const unsigned short REQUEST_SELL_ITEM_EX = 144;
} // namespace

// Fetches the link itself and checks it with SendLoginLinkCheck, where the other requests go
// through BeginRequest.
bool CShopSend::RequestSellItem(unsigned int nItemId, unsigned int nCount)
{
    CNetLogic* pNetLogic = GameNet() != nullptr ? GameNet()->GetNetLogic() : nullptr;
    if (pNetLogic == nullptr || !pNetLogic->SendLoginLinkCheck(EConnectType_New))
        return false;
    CRequestSend::StartTime(ETimeLogType_SellItem, __FILE__, __func__, __LINE__);
    _SDynamicNetPackage pack;
    pack << static_cast<uint32_t>(nItemId) << static_cast<uint32_t>(nCount);
    return CRequestSend::SendPack(pNetLogic, REQUEST_SELL_ITEM, pack, false, true);
}

// The paid flag travels as a single byte after the four-byte shop id. CheckReflushTaoBao passes
// false for the scheduled refresh.
bool CShopSend::RequestFlushGood(bool bPaid, EShopType eShop)
{
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(false);
    if (pNetLogic == nullptr)
        return false;
    CRequestSend::StartTime(ETimeLogType_ShopFlushGood, __FILE__, __func__, __LINE__);
    _SDynamicNetPackage pack;
    pack << static_cast<uint32_t>(eShop) << static_cast<uint8_t>(bPaid ? 1 : 0);
    return CRequestSend::SendPack(pNetLogic, REQUEST_FLUSH_GOOD, pack, false, true);
}

bool CShopSend::RequestBuyGood(int nFieldId, unsigned int nGoodsId, unsigned int nCount, EShopType eShop)
{
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(false);
    if (pNetLogic == nullptr)
        return false;
    CRequestSend::StartTime(ETimeLogType_ShopBuyGood, __FILE__, __func__, __LINE__);
    _SDynamicNetPackage pack;
    pack << static_cast<uint32_t>(eShop) << static_cast<int32_t>(nFieldId) << static_cast<uint32_t>(nGoodsId)
         << static_cast<uint32_t>(nCount);
    return CRequestSend::SendPack(pNetLogic, REQUEST_BUY_GOOD, pack, false, true);
}

bool CShopSend::RequestSellItemEx(const std::vector<unsigned int>& vecValues)
{
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(false);
    if (pNetLogic == nullptr)
        return false;
    // Values are taken in pairs and an odd one left over is dropped: five values give two kinds,
    // so the count 4 is written, followed by the first four values. An empty list still sends a
    // count of 0.
    const size_t nKinds = vecValues.size() / 2;
    _SDynamicNetPackage pack;
    pack << static_cast<uint32_t>(nKinds * 2);
    // A value that would end past the body's limit is skipped by the writer.
    for (size_t i = 0; i < nKinds * 2; ++i)
        pack << static_cast<uint32_t>(vecValues[i]);
    return CRequestSend::SendPack(pNetLogic, REQUEST_SELL_ITEM_EX, pack, false, false);
}
