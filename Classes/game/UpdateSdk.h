#pragma once

#include <string>

// The client-download check: the reply of the client version file names the address of a
// new client ("DownUrl"), which DownSdkUrl opens in the system browser. Main thread only.
class CUpdateSdk
{
public:
    static CUpdateSdk* GetInstance();

    void SetDownUrl(const std::string& strUrl) { m_strDownUrl = strUrl; }
    const std::string& GetDownUrl() const { return m_strDownUrl; }
    // Opens the download address in the browser; nothing without one.
    void DownSdkUrl();

private:
    CUpdateSdk() = default;

    std::string m_strDownUrl;
};
