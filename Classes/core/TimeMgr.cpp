/*
 * Derives the game's clocks from two device readings, milliseconds for ticks and seconds for the
 * calendar. Restart sets the starting state, then Tick measures the frame and calls UpdateTime,
 * which adds the server offset and refreshes the timestamp and calendar fields together. The date
 * methods work from those stored fields, so their answers change only with an update, not between
 * two calls in one frame.
 */
#include "core/TimeMgr.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>

namespace
{

bool LocalTimeOf(long long t, struct tm& tmOut)
{
    // time_t may be narrower than 64 bits, and the cast below would then change the date without
    // notice.
    if (t < static_cast<long long>(std::numeric_limits<time_t>::min()) ||
        t > static_cast<long long>(std::numeric_limits<time_t>::max()))
        return false;
    time_t tt = static_cast<time_t>(t);
    return localtime_r(&tt, &tmOut) != nullptr;
}

bool LocalTimeOf(unsigned long long t, struct tm& tmOut)
{
    // Larger values would turn negative in the signed overload and pass as dates before 1970.
    if (t > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        return false;
    return LocalTimeOf(static_cast<long long>(t), tmOut);
}

} // namespace

CTimeMgr::CTimeMgr()
{
    // Virtual calls made during construction reach this class's own device clocks. A subclass that
    // overrides them must call Restart again to start from its own.
    Restart();
}

CTimeMgr::~CTimeMgr() {}

void CTimeMgr::Restart()
{
    m_uStartTick = GetSysTickCount();
    m_uLastReadTick = m_uStartTick;
    m_uRunningTime = 0;
    m_uTickTime = 0;
    m_nTimeOffset = 0;
    m_uTimestamp = 0;
    memset(&m_tmNow, 0, sizeof(m_tmNow));
    // Runs last, as it needs the offset already reset.
    UpdateTime();
}

long long CTimeMgr::GetDeviceMilliseconds() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

long long CTimeMgr::GetDeviceSeconds() const
{
    return static_cast<long long>(time(nullptr));
}

unsigned int CTimeMgr::GetSysTickCount() const
{
    return static_cast<unsigned int>(static_cast<unsigned long long>(GetDeviceMilliseconds()));
}

unsigned int CTimeMgr::GetCurTime()
{
    m_uLastReadTick = GetSysTickCount();
    return m_uLastReadTick;
}

void CTimeMgr::Tick()
{
    // Unsigned subtraction carries over the wrap: start 4294967000 and now 200 give 496.
    const unsigned int uRunning = GetSysTickCount() - m_uStartTick;
    // Must come before m_uRunningTime is overwritten, which still holds the previous frame's
    // value.
    m_uTickTime = uRunning - m_uRunningTime;
    m_uRunningTime = uRunning;
    UpdateTime();
}

void CTimeMgr::UpdateTime()
{
    const long long nNow = GetDeviceSeconds() + m_nTimeOffset;
    m_uTimestamp = static_cast<unsigned int>(static_cast<unsigned long long>(nNow));
    struct tm tmNow;
    // When the conversion fails, the last good calendar fields stay while the timestamp moves on.
    if (LocalTimeOf(nNow, tmNow))
        m_tmNow = tmNow;
}

void CTimeMgr::SetTimeOffset(unsigned long long uServerTime)
{
    // Against the device's own clock, so repeated calls with one server time agree. Times past
    // any real date are held where the 64-bit sums cannot overflow.
    const long long nServer =
        uServerTime > static_cast<unsigned long long>(std::numeric_limits<long long>::max() / 2)
            ? std::numeric_limits<long long>::max() / 2
            : static_cast<long long>(uServerTime);
    m_nTimeOffset = nServer - GetDeviceSeconds();
}

unsigned int CTimeMgr::GetEarlyTimestamp() const
{
    // At 9:03:07 this takes off 32400 + 180 + 7 = 32587 seconds.
    return m_uTimestamp -
           static_cast<unsigned int>(m_tmNow.tm_min * 60 + m_tmNow.tm_hour * 3600 + m_tmNow.tm_sec);
}

int CTimeMgr::GetDaysOfMonth() const
{
    // tm_mon counts from 0, so 3 is April and 1 is February.
    switch (m_tmNow.tm_mon)
    {
        case 3:
        case 5:
        case 8:
        case 10:
            return 30;
        case 1:
        {
            const int nYear = m_tmNow.tm_year + 1900;
            const bool bLeap = (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
            return bLeap ? 29 : 28;
        }
        default:
            return 31;
    }
}

bool CTimeMgr::GetDateByTime(unsigned long long t, struct tm& tmOut) const
{
    struct tm tmDate;
    if (!LocalTimeOf(t, tmDate))
        return false;
    // The full year is stored here, which is why the comparisons below add 1900 to m_tmNow's year
    // only.
    tmDate.tm_year += 1900;
    tmOut = tmDate;
    return true;
}

bool CTimeMgr::IsTheSameDay(unsigned long long t) const
{
    struct tm tmDate;
    if (!GetDateByTime(t, tmDate))
        return true;
    // The day of the year already covers the month, so year and tm_yday are enough.
    return tmDate.tm_year == m_tmNow.tm_year + 1900 && tmDate.tm_yday == m_tmNow.tm_yday;
}

bool CTimeMgr::IsTheSameMonth(unsigned long long t) const
{
    struct tm tmDate;
    if (!GetDateByTime(t, tmDate))
        return true;
    return tmDate.tm_year == m_tmNow.tm_year + 1900 && tmDate.tm_mon == m_tmNow.tm_mon;
}

std::string CTimeMgr::GetNowDate() const
{
    char szText[96];
    snprintf(szText, sizeof(szText), "%d-%d-%d %d:%d:%d", m_tmNow.tm_year + 1900, m_tmNow.tm_mon + 1,
             m_tmNow.tm_mday, m_tmNow.tm_hour, m_tmNow.tm_min, m_tmNow.tm_sec);
    return szText;
}

std::string CTimeMgr::GetNowTime() const
{
    char szText[48];
    snprintf(szText, sizeof(szText), "%d:%02d:%02d", m_tmNow.tm_hour, m_tmNow.tm_min, m_tmNow.tm_sec);
    return szText;
}
