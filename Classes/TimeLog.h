#pragma once

#include "BaseSingleTon.h"
#include "TimeBase.h"

// Times requests from send to handled reply and writes the results to the debug log while
// switched on. A root object that is not ticked.
class CTimeLog : public CBaseSingleTon<CTimeLog>, public CTimeBase
{
public:
    CTimeLog() = default;

    void SetLogSwitch(bool bOn) { m_bLogSwitch = bOn; }
    bool GetLogSwitch() const { return m_bLogSwitch; }

private:
    bool m_bLogSwitch = false;
};
