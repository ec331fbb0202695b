/*
 * Checks the game clock: its 32-bit millisecond ticks, the offset between server and device time,
 * and the dates worked out from both. CTestClock replaces the two device readings with fields, so
 * a test moves time by changing a field and then calling Tick or UpdateTime. TimeMgrTest fixes the
 * time zone to UTC for the calendar checks and restores it afterwards. The last test uses the real
 * clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "core/TimeMgr.h"

namespace
{

// A clock whose device time the test sets; runs in UTC.
class CTestClock : public CTimeMgr
{
public:
    // While the CTimeMgr part is being constructed, virtual calls do not yet reach the overrides
    // below. Restart runs once the fields are set, so the clock starts from the test's time.
    CTestClock(long long nMs, long long nSeconds)
        : m_nMs(nMs)
        , m_nSeconds(nSeconds)
    {
        Restart();
    }

    long long m_nMs;
    long long m_nSeconds;

protected:
    long long GetDeviceMilliseconds() const override { return m_nMs; }
    long long GetDeviceSeconds() const override { return m_nSeconds; }
};

class TimeMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* szTz = getenv("TZ");
        // Remembers whether TZ existed at all, because an unset variable and an empty one are
        // restored differently. The text is copied since setenv may invalidate the pointer from
        // getenv.
        m_bHadTz = szTz != nullptr;
        if (m_bHadTz)
            m_strTz = szTz;
        setenv("TZ", "UTC", 1);
        // Makes the C library take over the changed TZ; TearDown needs the same call after
        // restoring it.
        tzset();
    }
    void TearDown() override
    {
        if (m_bHadTz)
            setenv("TZ", m_strTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    bool m_bHadTz = false;
    std::string m_strTz;
};

// 32587 seconds after the midnight below: 9 hours, 3 minutes and 7 seconds.
const long long MAY_1_2024_090307 = 1714554187; // Wednesday
const long long MAY_1_2024_MIDNIGHT = 1714521600;

TEST_F(TimeMgrTest, TicksAreUnsignedAndSurviveTheWrap)
{
    CTestClock clock(0xFFFFFF00LL, MAY_1_2024_090307);
    EXPECT_EQ(0xFFFFFF00u, clock.GetStartTime());
    EXPECT_EQ(0u, clock.GetRunningTime());

    clock.m_nMs += 0x80;
    clock.Tick();
    EXPECT_EQ(0x80u, clock.GetRunningTime());
    EXPECT_EQ(0x80u, clock.GetTickTime());

    clock.m_nMs += 0x180; // past 2^32: the tick count wraps to 0x100
    clock.Tick();
    EXPECT_EQ(0x100u, clock.GetSysTickCount());
    // Measured from the start across the wrap: 0x100 - 0xFFFFFF00 = 0x200. The tick time covers
    // only the last step of 0x180.
    EXPECT_EQ(0x200u, clock.GetRunningTime());
    EXPECT_EQ(0x180u, clock.GetTickTime());
    EXPECT_EQ(0x100u, clock.GetCurTime());
    EXPECT_EQ(0x100u, clock.GetLastReadTime());
}

TEST_F(TimeMgrTest, OffsetIsMeasuredAgainstTheDeviceClock)
{
    CTestClock clock(0, 1000);
    EXPECT_EQ(1000u, clock.GetTimestamp());
    // The argument is the server's time, not a difference. The clock stores the difference from
    // the device, here 1714554187 - 1000.
    clock.SetTimeOffset(MAY_1_2024_090307);
    EXPECT_EQ(1000u, clock.GetTimestamp()) << "takes effect at the next update";
    clock.Tick();
    EXPECT_EQ(static_cast<unsigned>(MAY_1_2024_090307), clock.GetTimestamp());
    // Setting the same time again must keep the same offset. Measured against the already shifted
    // timestamp, it would come out as 0.
    clock.SetTimeOffset(MAY_1_2024_090307);
    EXPECT_EQ(MAY_1_2024_090307 - 1000, clock.GetTimeOffset());

    // A server behind the device gives a negative offset.
    clock.SetTimeOffset(400);
    clock.UpdateTime();
    EXPECT_EQ(-600, clock.GetTimeOffset());
    EXPECT_EQ(400u, clock.GetTimestamp());
}

TEST_F(TimeMgrTest, DateTextsAndMidnight)
{
    CTestClock clock(0, MAY_1_2024_090307);
    // The date text pads nothing, while the time text below pads minutes and seconds to two
    // digits.
    EXPECT_EQ("2024-5-1 9:3:7", clock.GetNowDate());
    EXPECT_EQ("9:03:07", clock.GetNowTime());
    EXPECT_EQ(3, clock.GetWeekDay());
    EXPECT_EQ(9, clock.GetHour());
    // Months count from 0, so 4 is May.
    EXPECT_EQ(4, clock.GetMonth());
    EXPECT_EQ(1, clock.GetDay());
    EXPECT_EQ(static_cast<unsigned>(MAY_1_2024_MIDNIGHT), clock.GetEarlyTimestamp());

    // At midnight itself the start of the day is the current time, not the day before.
    clock.m_nSeconds = MAY_1_2024_MIDNIGHT;
    clock.UpdateTime();
    EXPECT_EQ(clock.GetTimestamp(), clock.GetEarlyTimestamp());
    EXPECT_EQ("0:00:00", clock.GetNowTime());
}

TEST_F(TimeMgrTest, DaysOfMonth)
{
    struct SCase
    {
        int nYear, nMonth, nDays;
    };
    // 2000 is a leap year because 400 divides it; 2100 is not, as 100 divides it but 400 does not.
    const SCase cases[] = {
        {2000, 2, 29}, {2100, 2, 28},  {2024, 2, 29}, {2023, 2, 28},
        {2024, 4, 30}, {2024, 11, 30}, {2024, 1, 31}, {2024, 12, 31},
    };
    for (const SCase& c : cases)
    {
        struct tm tmDate = {};
        // struct tm counts years from 1900 and months from 0.
        tmDate.tm_year = c.nYear - 1900;
        tmDate.tm_mon = c.nMonth - 1;
        tmDate.tm_mday = 10;
        CTestClock clock(0, static_cast<long long>(timegm(&tmDate)));
        EXPECT_EQ(c.nDays, clock.GetDaysOfMonth()) << c.nYear << "-" << c.nMonth;
    }
}

TEST_F(TimeMgrTest, SameDayAndSameMonth)
{
    CTestClock clock(0, MAY_1_2024_090307);
    EXPECT_TRUE(clock.IsTheSameDay(MAY_1_2024_MIDNIGHT));
    EXPECT_TRUE(clock.IsTheSameDay(MAY_1_2024_090307 + 3600));
    EXPECT_FALSE(clock.IsTheSameDay(MAY_1_2024_MIDNIGHT - 1));           // 23:59:59 of the day before
    EXPECT_FALSE(clock.IsTheSameDay(MAY_1_2024_090307 - 366LL * 86400)); // same date, a year before
    EXPECT_TRUE(clock.IsTheSameDay(~0ULL)) << "a time that cannot be converted counts as today";

    EXPECT_TRUE(clock.IsTheSameMonth(MAY_1_2024_090307 + 20LL * 86400));
    EXPECT_FALSE(clock.IsTheSameMonth(MAY_1_2024_MIDNIGHT - 1));
    // 365 days later is 1 May 2025: the same month number in another year does not count.
    EXPECT_FALSE(clock.IsTheSameMonth(MAY_1_2024_090307 + 365LL * 86400));

    struct tm tmDate;
    ASSERT_TRUE(clock.GetDateByTime(MAY_1_2024_090307, tmDate));
    // GetDateByTime stores the full year, unlike the C library's count from 1900.
    EXPECT_EQ(2024, tmDate.tm_year);
    EXPECT_FALSE(clock.GetDateByTime(~0ULL, tmDate));
}

TEST(TimeMgr, RealClockReadsTheWallClock)
{
    // Built before time() is read, so its timestamp cannot be later than nNow; the two seconds
    // below allow for a slow run.
    CTimeMgr clock;
    const long long nNow = static_cast<long long>(time(nullptr));
    EXPECT_LE(static_cast<long long>(clock.GetTimestamp()), nNow);
    EXPECT_GE(static_cast<long long>(clock.GetTimestamp()), nNow - 2);
    clock.Tick();
    EXPECT_LT(clock.GetRunningTime(), 2000u);
}

} // namespace
