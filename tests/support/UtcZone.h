#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

namespace testsupport
{

// Sets the process's time zone to UTC for its life and puts the old one back after.
class CUtcZone
{
public:
    CUtcZone()
    {
        const char* szTz = getenv("TZ");
        m_bHadTz = szTz != nullptr;
        m_strTz = m_bHadTz ? szTz : "";
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~CUtcZone()
    {
        if (m_bHadTz)
            setenv("TZ", m_strTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    CUtcZone(const CUtcZone&) = delete;
    CUtcZone& operator=(const CUtcZone&) = delete;

private:
    bool m_bHadTz = false;
    std::string m_strTz;
};

} // namespace testsupport
