/*
 * Brings a store payment's order from the app's callback to the main thread through the
 * synchronizate queue, and from there to the server.
 */
#include "shop/RechargeSuc.h"

#include "Support/Log.h"
#include "Support/SynchronizateLogic.h"
#include "shop/RechargeSend.h"

void CRechargeSuc::DoSynchronizate()
{
    if (Log* pLog = Log::Current())
        // "充值成功 : " in the GBK code page.
        pLog->WriteDebugLog("\xb3\xe4\xd6\xb5\xb3\xc9\xb9\xa6 : " + m_strOrder);
    CRechargeSend::RequestChargeOrder(m_strOrder);
}

void Java_com_cardquiz_client_AppReflect_PaySuc(const char* szOrder)
{
    // Ownership passes to the queue; the item is not touched after the push.
    CRechargeSuc* pItem = new CRechargeSuc();
    // A null order becomes an empty text, since a std::string cannot be built from null.
    pItem->SetOrder(szOrder != nullptr ? szOrder : "");
    CSynchronizateLogic::GetInstance()->PushSynchronizate(pItem);
}
