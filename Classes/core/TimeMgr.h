#ifndef CLASSES_TIMEMGR_H
#define CLASSES_TIMEMGR_H

#include <ctime>
#include <string>

// The game clock: a millisecond tick count for timing and animation, and the server's
// calendar time (the device's time plus the offset the login reply sets), broken down into
// local calendar fields once per frame by Tick. Main thread only.
//
// Tick counts are 32-bit wall-clock milliseconds that wrap about every 49.7 days; they are
// unsigned, so differences across the wrap stay right. The offset and the sums behind the
// timestamp are 64-bit; the timestamp keeps the low 32 bits of Unix seconds.
class CTimeMgr
{
public:
    CTimeMgr();
    virtual ~CTimeMgr();

    // Once per frame, first of all managers: running time, tick time, then UpdateTime.
    void Tick();
    // Timestamp = the device's Unix time + offset; calendar fields = its local breakdown.
    void UpdateTime();

    unsigned int GetSysTickCount() const; // the current tick count
    unsigned int GetCurTime();            // the same, also kept as the last read tick
    unsigned int GetTickTime() const { return m_uTickTime; }
    unsigned int GetRunningTime() const { return m_uRunningTime; }
    unsigned int GetStartTime() const { return m_uStartTick; }
    unsigned int GetLastReadTime() const { return m_uLastReadTick; }

    unsigned int GetTimestamp() const { return m_uTimestamp; }
    // The device's own Unix seconds, without the server offset.
    long long GetDeviceTime() const { return GetDeviceSeconds(); }
    // Offset = server time - the device's own current time; effective at the next update.
    void SetTimeOffset(unsigned long long uServerTime);
    long long GetTimeOffset() const { return m_nTimeOffset; }
    // Today's local midnight: the timestamp minus this frame's hours, minutes and seconds.
    unsigned int GetEarlyTimestamp() const;
    int GetDaysOfMonth() const;

    // The local calendar fields of t with tm_year the full year; false when t cannot be converted.
    bool GetDateByTime(unsigned long long t, struct tm& tmOut) const;
    // True when t falls on the clock's current local day (month); also when t cannot be converted.
    bool IsTheSameDay(unsigned long long t) const;
    bool IsTheSameMonth(unsigned long long t) const;

    std::string GetNowDate() const; // "2024-5-1 9:3:7"
    std::string GetNowTime() const; // "9:03:07"

    // This frame's calendar fields (local time of the timestamp).
    const struct tm& GetLocalTime() const { return m_tmNow; }
    int GetSecond() const { return m_tmNow.tm_sec; }
    int GetMinute() const { return m_tmNow.tm_min; }
    int GetHour() const { return m_tmNow.tm_hour; }
    int GetDay() const { return m_tmNow.tm_mday; }     // 1 to 31
    int GetMonth() const { return m_tmNow.tm_mon; }    // 0 to 11
    int GetYear() const { return m_tmNow.tm_year; }    // years since 1900
    int GetWeekDay() const { return m_tmNow.tm_wday; } // 0 Sunday to 6 Saturday
    int GetYearDay() const { return m_tmNow.tm_yday; } // 0 to 365

protected:
    // The device's clocks, read through these so that tests can set them.
    virtual long long GetDeviceMilliseconds() const; // wall-clock milliseconds
    virtual long long GetDeviceSeconds() const;      // Unix seconds
    // What the constructor does: start tick = last read tick = now, times and offset 0, update.
    void Restart();

private:
    unsigned int m_uStartTick;
    unsigned int m_uRunningTime;
    unsigned int m_uTickTime;
    unsigned int m_uLastReadTick;
    unsigned int m_uTimestamp;
    struct tm m_tmNow;
    long long m_nTimeOffset;
};

#endif
