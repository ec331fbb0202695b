/*
 * Chooses the way a recharge pack is paid and sends the requests that belong to it.
 * SendRechargeInfo tests the login strategy first and the configured pay road second, and whatever
 * matches neither goes to the web payment. The SDK road calls the publisher's pay directly, with
 * PayCallback for the result; the others go through the platform or a server request. The senders
 * open with BeginRequest and give up with false when it returns no connection.
 */
#include "shop/RechargeSend.h"

#include <climits>
#include <cstdint>

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "core/Platform.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/RequestSend.h"
#include "game/Roots.h"
#include "login/Account.h"
#include "login/GameSdk.h"
#include "shop/PayCallback.h"
#include "tables/ETable.h"
#include "tables/GameConfigMgr.h"
#include "tables/RechargeInfo.h"

namespace
{
const unsigned short REQUEST_WEB_RECHARGE = 198;
const unsigned short REQUEST_CHARGE_ORDER = 199;
const unsigned short REQUEST_CHANNEL_RECHARGE = 201;
const unsigned short REQUEST_UPDATE_RECHARGE = 202;

const int STRATEGY_SDK = 2;
const int STRATEGY_CHANNEL_FIRST = 4;
const int STRATEGY_CHANNEL_LAST = 8;
const int PAY_ROAD_STORE = 2;

void PayWithSdk(const CRechargeInfo* pPack, int nPack)
{
    // A missing configuration, player or account does not stop the payment; its part is filled
    // with an empty text or 0.
    const CGameConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetGameConfigMgr() : nullptr;
    const uint64_t uPlayerId = ThePlayer() != nullptr ? ThePlayer()->GetPlayerId() : 0;
    const int nServer = CAccount::m_pInstance != nullptr ? CAccount::m_pInstance->GetGameServerId() : 0;
    CPlatform* pPlatform = CPlatform::GetInstance();
    // Six parts joined by "|": server, channel, full player id, IP address, device UUID, pack. The
    // order is fixed, and an absent part keeps its separator so that the others stay in place.
    const std::string strExtra =
        std::to_string(nServer) + "|" +
        (pConfig != nullptr ? pConfig->GetChannelString(EChannelConfig_Channel) : "") + "|" +
        std::to_string(uPlayerId) + "|" + pPlatform->GetIpAddress() + "|" + pPlatform->GetUUID() + "|" +
        std::to_string(nPack);
    // The SDK gets the price times 100, so 30 becomes 3000. The product is formed in long long and
    // then clamped, because a price above 21474836 would no longer fit an int.
    const long long nHundredths = static_cast<long long>(pPack->GetPrice()) * 100;
    const int nPrice =
        nHundredths > INT_MAX ? INT_MAX : (nHundredths < INT_MIN ? INT_MIN : static_cast<int>(nHundredths));
    // Only the low 32 bits of the player id go here: 4294967301 becomes "5". The full id travels
    // in strExtra.
    const std::string strLowId = std::to_string(static_cast<uint32_t>(uPlayerId));
    const std::string strRole = ThePlayer() != nullptr ? ThePlayer()->GetRoleName() : std::string();
    const std::string strText =
        pConfig != nullptr ? pConfig->GetString(EGameConfig_AnalyticsServer) : std::string();
    // The local strings end with this function, so the pointers taken from them hold only during
    // the call.
    sdk::GameSdk::pay(1, nPrice, pPack->GetTavruneId().c_str(), pPack->GetName().c_str(), strLowId.c_str(),
                      strRole.c_str(), strText.c_str(), strExtra.c_str(), &PayCallback);
}
} // namespace

void CRechargeSend::SendRechargeInfo(int nPack)
{
    const int nStrategy = CPlatform::GetInstance()->GetLoginStrategy();
    const CRechargeInfo* pPack = FindRecord<CRechargeInfo>(TABLE_RECHARGE, nPack);
    // An unknown pack ends here without a payment; it does not fall through to the web road.
    if (nStrategy == STRATEGY_SDK)
    {
        if (pPack != nullptr)
            PayWithSdk(pPack, nPack);
        return;
    }
    if (nStrategy >= STRATEGY_CHANNEL_FIRST && nStrategy <= STRATEGY_CHANNEL_LAST)
    {
        // The pack row is not required on this road or the web road: the server gets the id as it
        // came.
        SendPack(REQUEST_CHANNEL_RECHARGE, nPack);
        return;
    }
    // Without a configuration the store road is skipped and the web request goes out.
    const CGameConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetGameConfigMgr() : nullptr;
    if (pConfig != nullptr && pConfig->GetInt(EGameConfig_PayRoad) == PAY_ROAD_STORE)
    {
        if (pPack != nullptr)
            CPlatform::GetInstance()->Pay(std::string(), pPack->GetProductId(), std::string());
        return;
    }
    SendPack(REQUEST_WEB_RECHARGE, nPack);
}

bool CRechargeSend::UpdateRecharge()
{
    // CRechargeLogic::FrameMove ignores the result, so a poll that cannot be sent still uses up
    // its interval.
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(false);
    if (pNetLogic == nullptr)
        return false;
    // The network logic sends no message with an empty body; the byte carries nothing.
    _SDynamicNetPackage pack;
    pack << static_cast<uint8_t>(0);
    return CRequestSend::SendPack(pNetLogic, REQUEST_UPDATE_RECHARGE, pack, false, false);
}

bool CRechargeSend::RequestChargeOrder(const std::string& strOrder)
{
    // An order that cannot fit one body is not sent cut.
    if (strOrder.size() >= _SDynamicNetPackage::VALUE_LIMIT)
        return false;
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(false);
    if (pNetLogic == nullptr)
        return false;
    _SDynamicNetPackage pack;
    // The count includes the closing zero: "A12" is pushed with 4 bytes. The size test above keeps
    // room for it.
    pack.PushDynamic(strOrder.c_str(), static_cast<unsigned short>(strOrder.size() + 1));
    if (pack.IsOverflowed())
        return false;
    return CRequestSend::SendPack(pNetLogic, REQUEST_CHARGE_ORDER, pack, false, true);
}

bool CRechargeSend::SendPack(unsigned short uMsgId, int nPack)
{
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(false);
    if (pNetLogic == nullptr)
        return false;
    _SDynamicNetPackage pack;
    // The id is sent as unsigned, so -1 would travel as 4294967295; nothing here checks it against
    // the table.
    pack << static_cast<uint32_t>(nPack);
    return CRequestSend::SendPack(pNetLogic, uMsgId, pack, false, true);
}
