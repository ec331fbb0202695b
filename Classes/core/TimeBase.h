#pragma once

class CTimeLogData;

// Base of the request timing log.
class CTimeBase
{
public:
    CTimeBase() = default;
    virtual ~CTimeBase() = default;

    // Writes one slot's result as a debug log line; nothing for null.
    virtual void LogTimeLogData(CTimeLogData* pData);
};
