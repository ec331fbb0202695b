#pragma once

#include <string>

// One timing slot: the last start and end of its request, as 32-bit millisecond tick
// counts of the game clock (they wrap, so only their unsigned difference is meaningful),
// the slot number and where each was recorded.
class CTimeLogData
{
public:
    unsigned int m_uStartTime = 0;
    unsigned int m_uEndTime = 0;
    int m_nType = 0;
    std::string m_strStartLabel;
    std::string m_strEndLabel;

    // End minus start, right across a wrap of the tick count.
    unsigned int GetElapsed() const { return m_uEndTime - m_uStartTime; }
};
