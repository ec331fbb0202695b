#include "shop/ShopSend.h"

#include <cstdint>

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "core/TimeLog.h"
#include "game/RequestSend.h"

namespace
{
const unsigned short REQUEST_FLUSH_GOOD = 142;
} // namespace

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
