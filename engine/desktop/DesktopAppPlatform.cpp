/*
 * Stands in for the mobile platform calls on a desktop machine. Queries are answered from the
 * settings, the operating system or identifiers kept in UserDefault, while actions such as opening
 * a page or paying are only logged and added to a call list by record(). hasMethod() checks names
 * and signatures against a fixed table, which has to be kept in step with the methods below it.
 */
#include "engine/desktop/DesktopAppPlatform.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <random>
#include <utility>

#include "engine/EngineLog.h"
#include "engine/UserDefault.h"

namespace engine
{

const char* const DesktopAppPlatform::kUniqueIdentifierKey = "DeviceUniqueIdentifier";
const char* const DesktopAppPlatform::kUUIDKey = "DeviceUUID";

namespace
{

struct MethodEntry
{
    const char* szName;
    const char* szSignature;
};

const MethodEntry kMethods[] = {
    {"GetUniqueIdentifier", "()Ljava/lang/String;"},
    {"GetUUID", "()Ljava/lang/String;"},
    {"GetIpAddress", "()Ljava/lang/String;"},
    {"GetPackageName", "()Ljava/lang/String;"},
    {"GetMem", "()I"},
    {"IsNetActive", "()I"},
    {"JumpBrower", "(Ljava/lang/String;)V"},
    {"SendQuestion", "(JIIIIILjava/lang/String;Ljava/lang/String;)I"},
    {"LoginGame", "()V"},
    {"pay", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    {"minWindow", "()V"},
    {"CreateWeb", "(FFFFLjava/lang/String;)V"},
    {"CloseWeb", "()V"},
    {"OpenWeb", "()V"},
};

bool isLowerHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Whether a stored text has the form this platform generates; anything else (an edited
// or damaged store) is replaced.
bool isWellFormed(const std::string& strValue, bool bUUID)
{
    if (!bUUID)
    {
        if (strValue.size() != 16)
        {
            return false;
        }
        for (char c : strValue)
        {
            if (!isLowerHex(c))
            {
                return false;
            }
        }
        return true;
    }
    if (strValue.size() != 36)
    {
        return false;
    }
    for (size_t i = 0; i < strValue.size(); ++i)
    {
        // The dashes of the 8-4-4-4-12 grouping fall at these indexes; every other position must
        // hold a lower-case hex digit, so upper-case text is rejected.
        bool bDash = i == 8 || i == 13 || i == 18 || i == 23;
        if (bDash ? strValue[i] != '-' : !isLowerHex(strValue[i]))
        {
            return false;
        }
    }
    return true;
}

std::string randomHex(std::random_device& device, size_t nDigits)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string strOut;
    while (strOut.size() < nDigits)
    {
        unsigned int nBits = device();
        // One draw supplies up to eight digits, four bits each and lowest first: 0x1234abcd
        // appends "dcba4321". Sixteen digits take two draws.
        for (int i = 0; i < 8 && strOut.size() < nDigits; ++i)
        {
            strOut.push_back(kDigits[nBits & 0xf]);
            nBits >>= 4;
        }
    }
    return strOut;
}

std::string newIdentifier(bool bUUID)
{
    std::random_device device;
    if (!bUUID)
    {
        return randomHex(device, 16);
    }
    std::string strHex = randomHex(device, 32);
    // Before the dashes go in, index 12 is the first digit of the third group and index 16 the
    // first of the fourth. For the latter, a '7' gives 7 % 4 = 3 and becomes 'b'.
    strHex[12] = '4';                                                 // version 4
    strHex[16] = "89ab"[static_cast<unsigned>(strHex[16] - '0') % 4]; // RFC 4122 variant
    return strHex.substr(0, 8) + "-" + strHex.substr(8, 4) + "-" + strHex.substr(12, 4) + "-" +
           strHex.substr(16, 4) + "-" + strHex.substr(20);
}

std::string floatText(float fValue)
{
    char szBuf[32];
    // %g keeps six significant digits and drops trailing zeros: 0.5 gives "0.5", 1280 gives "1280"
    // and 1234567 gives "1.23457e+06".
    std::snprintf(szBuf, sizeof(szBuf), "%g", static_cast<double>(fValue));
    return szBuf;
}

} // namespace

bool DesktopAppPlatform::hasMethod(const std::string& strName, const std::string& strSignature) const
{
    for (const MethodEntry& entry : kMethods)
    {
        // Both parts must match exactly; a known name with a different signature counts as absent.
        if (strName == entry.szName && strSignature == entry.szSignature)
        {
            return true;
        }
    }
    return false;
}

std::string DesktopAppPlatform::keptIdentifier(const char* szKey, bool bUUID)
{
    UserDefault* pDefaults = UserDefault::getInstance();
    std::string strValue = pDefaults->getStringForKey(szKey);
    // A malformed value is handled like a first run: a new identifier is made and stored under the
    // same key, so later calls return that one.
    if (isWellFormed(strValue, bUUID))
    {
        return strValue;
    }
    strValue = newIdentifier(bUUID);
    pDefaults->setStringForKey(szKey, strValue);
    return strValue;
}

std::string DesktopAppPlatform::GetUniqueIdentifier()
{
    return keptIdentifier(kUniqueIdentifierKey, false);
}

std::string DesktopAppPlatform::GetUUID()
{
    return keptIdentifier(kUUIDKey, true);
}

std::string DesktopAppPlatform::GetIpAddress()
{
    // A configured address takes precedence over looking at the network interfaces.
    if (!m_settings.strIpAddress.empty())
    {
        return m_settings.strIpAddress;
    }
    // The fallback when the interfaces cannot be listed or none of them qualifies.
    std::string strAddress = "127.0.0.1";
    ifaddrs* pList = nullptr;
    if (getifaddrs(&pList) != 0)
    {
        return strAddress;
    }
    for (ifaddrs* pEntry = pList; pEntry != nullptr; pEntry = pEntry->ifa_next)
    {
        // An interface may have no address at all, so the pointer is checked before the family is
        // read. Only IPv4 entries pass, which makes the sockaddr_in cast below valid.
        if (pEntry->ifa_addr == nullptr || pEntry->ifa_addr->sa_family != AF_INET)
        {
            continue;
        }
        if ((pEntry->ifa_flags & IFF_UP) == 0 || (pEntry->ifa_flags & IFF_LOOPBACK) != 0)
        {
            continue;
        }
        char szText[INET_ADDRSTRLEN] = {0};
        const sockaddr_in* pIn = reinterpret_cast<const sockaddr_in*>(pEntry->ifa_addr);
        if (inet_ntop(AF_INET, &pIn->sin_addr, szText, sizeof(szText)) != nullptr)
        {
            strAddress = szText;
            // The first match wins. Leaving the loop instead of returning makes sure the list is
            // freed below.
            break;
        }
    }
    freeifaddrs(pList);
    return strAddress;
}

std::string DesktopAppPlatform::GetPackageName()
{
    return std::string();
}

int DesktopAppPlatform::GetMem()
{
    long nPages = sysconf(_SC_AVPHYS_PAGES);
    long nPageSize = sysconf(_SC_PAGESIZE);
    // sysconf() returns -1 when it cannot tell, and that is reported as 0.
    if (nPages <= 0 || nPageSize <= 0)
    {
        return 0;
    }
    // Multiplies in 64 bits before dividing, so no part of a MiB is lost early: 524288 pages of
    // 4096 bytes give 2048. The result is capped at INT_MAX to fit the return type.
    unsigned long long nMiB = static_cast<unsigned long long>(nPages) *
                              static_cast<unsigned long long>(nPageSize) / (1024ULL * 1024ULL);
    return nMiB > static_cast<unsigned long long>(INT_MAX) ? INT_MAX : static_cast<int>(nMiB);
}

int DesktopAppPlatform::IsNetActive()
{
    return m_settings.bNetActive ? 1 : 0;
}

void DesktopAppPlatform::JumpBrower(const std::string& strUrl)
{
    record("JumpBrower", {strUrl});
}

int DesktopAppPlatform::SendQuestion(long long nPlayerId, int nId1, int nId2, int nId3, int nId4, int nId5,
                                     const std::string& strText, const std::string& strExtra)
{
    record("SendQuestion",
           {std::to_string(nPlayerId), std::to_string(nId1), std::to_string(nId2), std::to_string(nId3),
            std::to_string(nId4), std::to_string(nId5), strText, strExtra});
    // Nothing is sent, so the result is 0 whatever the arguments are.
    return 0;
}

void DesktopAppPlatform::LoginGame()
{
    record("LoginGame", {});
}

void DesktopAppPlatform::pay(const std::string& strFirst, const std::string& strSecond,
                             const std::string& strThird)
{
    record("pay", {strFirst, strSecond, strThird});
}

void DesktopAppPlatform::minWindow()
{
    record("minWindow", {});
}

void DesktopAppPlatform::CreateWeb(float fLeft, float fTop, float fRight, float fBottom,
                                   const std::string& strUrl)
{
    record("CreateWeb", {floatText(fLeft), floatText(fTop), floatText(fRight), floatText(fBottom), strUrl});
}

void DesktopAppPlatform::CloseWeb()
{
    record("CloseWeb", {});
}

void DesktopAppPlatform::OpenWeb()
{
    record("OpenWeb", {});
}

void DesktopAppPlatform::record(const char* szMethod, std::vector<std::string> vecArgs)
{
    std::string strLine = std::string("AppPlatform.") + szMethod + "(";
    for (size_t i = 0; i < vecArgs.size(); ++i)
    {
        strLine += (i > 0 ? ", " : "") + vecArgs[i];
    }
    engineLog(strLine + ")");
    // The arguments are moved only after the log line has been built from them. Calls are appended
    // in the order they were made, and pay with a, b and c logs "AppPlatform.pay(a, b, c)".
    m_vecCalls.push_back(Call{szMethod, std::move(vecArgs)});
}

} // namespace engine
