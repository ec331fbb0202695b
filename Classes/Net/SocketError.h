#pragma once

#include "Support/Synchronizate.h"

// Handed to the main thread when a request found no connection and was dropped. Running it
// does nothing: the request's wait panel, if any, turns into the load-fail panel by itself.
class CSocketError : public CSynchronizate
{
public:
    explicit CSocketError(unsigned int uMsgId = 0)
        : m_uMsgId(uMsgId)
    {
    }

    void SetMsgId(unsigned int uMsgId) { m_uMsgId = uMsgId; }
    unsigned int GetMsgId() const { return m_uMsgId; }

    void DoSynchronizate() override {}

private:
    unsigned int m_uMsgId;
};
