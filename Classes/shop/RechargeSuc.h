#pragma once

#include <string>
#include <utility>

#include "Support/Synchronizate.h"

// A completed store payment handed to the main thread by PaySuc: there it is logged and
// reported to the server (request 199).
class CRechargeSuc : public CSynchronizate
{
public:
    CRechargeSuc() = default;

    void DoSynchronizate() override;
    void SetOrder(std::string strOrder) { m_strOrder = std::move(strOrder); }
    const std::string& GetOrder() const { return m_strOrder; }

private:
    std::string m_strOrder;
};

// The app's reflection class's native for a completed store payment: any thread. Posts a
// CRechargeSuc with the order id.
extern "C" void Java_com_cardquiz_client_AppReflect_PaySuc(const char* szOrder);
