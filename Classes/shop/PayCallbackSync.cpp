/*
 * Carries a payment order to the main thread: PayCallback only queues an object with the order id,
 * and the logging and polling wait until DoSynchronizate runs.
 */
#include "shop/PayCallbackSync.h"

#include "Support/Log.h"
#include "Support/SynchronizateLogic.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "shop/PayCallback.h"
#include "shop/RechargeLogic.h"
#include "shop/RechargeSend.h"

void CPayCallbackSync::DoSynchronizate()
{
    if (Log* pLog = Log::Current())
        pLog->WriteDebugLog("PayCallback order: " + m_strOrder);
    CRechargeSend::UpdateRecharge();
    if (Logic() != nullptr && Logic()->GetRechargeLogic() != nullptr)
        Logic()->GetRechargeLogic()->StartUpdateRecharge();
}

void PayCallback(const char* szOrder)
{
    // A null order is queued as an empty text, so polling starts all the same.
    CSynchronizateLogic::GetInstance()->PushSynchronizate(
        new CPayCallbackSync(szOrder != nullptr ? szOrder : ""));
}
