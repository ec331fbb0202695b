/*
 * Turns the server list text into records and keeps the recent servers as numbered groups of keys
 * in the user-default store. SendListRequest only starts the download and leaves the response to
 * its callback; Parse works on whatever body text it is given. Parse moves one position forward
 * through its ReadValue calls, so a server's keys have to come in the order ip, port, version,
 * status, name.
 */
#include "login/ServerList.h"

#include <cstdlib>

#include "engine/UserDefault.h"

#include "Support/Log.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/GameConfigMgr.h"

namespace
{
// The value of the next "key = value" line from nPos on; nPos moves to the line feed that
// ends it (or to the end). False when the key or its "=" is missing.
bool ReadValue(const std::string& strBody, const char* szKey, size_t& nPos, std::string& strValue)
{
    // This is a plain text search that runs across lines, so unknown lines before the key are
    // skipped.
    size_t nKey = strBody.find(szKey, nPos);
    if (nKey == std::string::npos)
        return false;
    size_t nEq = strBody.find('=', nKey);
    if (nEq == std::string::npos)
        return false;
    // Only spaces are skipped, not line feeds. For an empty value the start therefore lands on the
    // line's own end and the result is empty, instead of running into the next line.
    size_t nStart = strBody.find_first_not_of(' ', nEq + 1);
    if (nStart == std::string::npos)
        nStart = strBody.size();
    size_t nEnd = strBody.find('\n', nStart);
    if (nEnd == std::string::npos)
        nEnd = strBody.size();
    size_t nValueEnd = nEnd;
    // The first test keeps an empty value from looking at a character before its start.
    if (nValueEnd > nStart && strBody[nValueEnd - 1] == '\r')
        --nValueEnd;
    strValue = strBody.substr(nStart, nValueEnd - nStart);
    // Set only on success, so a failed read leaves the caller's position where it was.
    nPos = nEnd;
    return true;
}

int ToInt(const std::string& strText)
{
    // Text that does not start with a number gives 0, so it does not end the parse.
    return std::atoi(strText.c_str());
}
} // namespace

void SServerList::Clear()
{
    nCount = 0;
    vecServers.clear();
    nRecentCount = 0;
    for (SServerInfo& info : arrRecent)
        info.Clear();
}

bool SServerList::Parse(const std::string& strBody, std::vector<SServerInfo>& vecOut)
{
    static const char NUM_KEY[] = "num = ";
    size_t nNum = strBody.find(NUM_KEY);
    if (nNum == std::string::npos)
        return false;
    // sizeof counts the terminating zero: 7 - 1 = 6 characters, which puts the position on the
    // first character after the key.
    size_t nPos = nNum + sizeof(NUM_KEY) - 1;
    // Without digits the count is 0, and Parse then succeeds with no servers.
    long lCount = std::strtol(strBody.c_str() + nPos, nullptr, 10);
    nPos = strBody.find('\n', nPos);
    if (nPos == std::string::npos)
        nPos = strBody.size();
    if (lCount < 0)
        lCount = 0;
    // Kept from before the cut, so the log also reports a list that is too long: 1200 announced
    // gives 999 read and one log line.
    const long lWanted = lCount;
    if (lCount > MAX_SERVERS)
        lCount = MAX_SERVERS;

    for (long i = 0; i < lCount; ++i)
    {
        // A server is added only once all five values are read, so a half-read one is dropped. The
        // body has no id, so nId stays -1.
        SServerInfo info;
        std::string strIp, strPort, strVersion, strStatus, strName;
        if (!ReadValue(strBody, "ip", nPos, strIp) || !ReadValue(strBody, "port", nPos, strPort) ||
            !ReadValue(strBody, "version", nPos, strVersion) ||
            !ReadValue(strBody, "status", nPos, strStatus) || !ReadValue(strBody, "name", nPos, strName))
            break;
        info.strIp = strIp;
        info.nPort = ToInt(strPort);
        info.strVersion = strVersion;
        // The status is one digit.
        info.nStatus = ToInt(strStatus.substr(0, 1));
        info.strName = strName;
        vecOut.push_back(info);
    }
    // This counts all of vecOut, so the comparison fits this body only if the vector came in
    // empty.
    const long lRead = static_cast<long>(vecOut.size());
    if (lRead < lWanted)
    {
        if (Log* pLog = Log::Current())
            pLog->WriteDebugLog("ServerList: %ld servers announced, %ld read", lWanted, lRead);
    }
    return true;
}

bool SServerList::ReadSlot(int nSlot, SServerInfo& info)
{
    engine::UserDefault* pStore = engine::UserDefault::getInstance();
    // The name marks a slot as used. It is read first, so info stays untouched when the slot is
    // empty.
    const std::string strName = pStore->getStringForKey(NameKey(nSlot).c_str());
    if (strName.empty())
        return false;
    info.Clear();
    info.strName = strName;
    info.nId = pStore->getIntegerForKey(IdKey(nSlot).c_str());
    info.strIp = pStore->getStringForKey(IpKey(nSlot).c_str());
    info.nPort = pStore->getIntegerForKey(PortKey(nSlot).c_str());
    info.nStatus = pStore->getIntegerForKey(StatusKey(nSlot).c_str());
    return true;
}

void SServerList::WriteSlot(int nSlot, const SServerInfo& info)
{
    engine::UserDefault* pStore = engine::UserDefault::getInstance();
    // Writing an empty name makes ReadSlot treat the slot as unused, whatever the other keys hold.
    pStore->setStringForKey(NameKey(nSlot).c_str(), info.strName);
    pStore->setIntegerForKey(IdKey(nSlot).c_str(), info.nId);
    pStore->setStringForKey(IpKey(nSlot).c_str(), info.strIp);
    pStore->setIntegerForKey(PortKey(nSlot).c_str(), info.nPort);
    pStore->setIntegerForKey(StatusKey(nSlot).c_str(), info.nStatus);
}

bool SServerList::SendListRequest(engine::HttpRequest::Callback callback)
{
    // A missing configuration ends up like an empty row: no address and no request.
    CGameConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetGameConfigMgr() : nullptr;
    const std::string strUrl =
        pConfig != nullptr ? pConfig->GetString(EGameConfig_ServerListUrl) : std::string();
    if (strUrl.empty())
        return false;
    engine::HttpRequest request;
    request.setRequestType(engine::HttpRequest::Type::GET);
    request.setUrl(strUrl);
    request.setResponseCallback(std::move(callback));
    engine::HttpClient::getInstance()->send(request);
    return true;
}
