#pragma once

#include <string>
#include <utility>

#include "Support/Synchronizate.h"

// An SDK payment's order handed to the main thread by PayCallback.
class CPayCallbackSync : public CSynchronizate
{
public:
    explicit CPayCallbackSync(std::string strOrder)
        : m_strOrder(std::move(strOrder))
    {
    }

    // Logs the order, sends request 202 and switches the polling on.
    void DoSynchronizate() override;
    const std::string& GetOrder() const { return m_strOrder; }

private:
    std::string m_strOrder;
};
