#include "shop/ShopSend.h"

#include <cstdint>

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "core/TimeLog.h"
#include "game/GameNetMgr.h"

namespace
{
const unsigned short REQUEST_FLUSH_GOOD = 142;
} // namespace

bool CShopSend::RequestFlushGood(bool bPaid, EShopType eShop)
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    CNetLogic* pNetLogic = pNet != nullptr ? pNet->GetNetLogic() : nullptr;
    if (pNetLogic == nullptr)
        return false;
    pNetLogic->SendLoginLinkCheck(EConnectType_New);
    if (CTimeLog::m_pInstance != nullptr)
        CTimeLog::m_pInstance->StartTime(ETimeLogType_ShopFlushGood, __FILE__, __func__, __LINE__);
    _SDynamicNetPackage pack;
    pack << static_cast<uint32_t>(eShop) << static_cast<uint8_t>(bPaid ? 1 : 0);
    return pNetLogic->SendNetMessage(REQUEST_FLUSH_GOOD, _SDynamicNetPackage::g_NetPack, pack.GetLength(),
                                     EConnectType_None, false, true);
}
