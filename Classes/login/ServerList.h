#pragma once

#include <string>
#include <vector>

#include "engine/HttpClient.h"

#include "login/ServerInfo.h"

// The listed servers and the four recent servers of the user-default store.
struct SServerList
{
    static constexpr int MAX_SERVERS = 999;
    static constexpr int MAX_RECENT = 4;

    int nCount = 0;
    std::vector<SServerInfo> vecServers; // nCount entries, at most MAX_SERVERS
    int nRecentCount = 0;
    SServerInfo arrRecent[MAX_RECENT];

    void Clear();

    // Reads the plain-text list body: "num = N", then per server the lines "ip", "port",
    // "version", "status" and "name", each "key = value". Parsing ends at the first key or
    // "=" that is missing, keeping the servers completed so far; a value ends at its line
    // feed, less a CR before it. The count is cut to MAX_SERVERS and to the servers the
    // body holds (one log line). False, with nothing added, when there is no "num = ".
    static bool Parse(const std::string& strBody, std::vector<SServerInfo>& vecOut);

    // Sends the list GET to game-configuration string 37; false, with nothing sent, when
    // the row is empty.
    static bool SendListRequest(engine::HttpRequest::Callback callback);

    // The user-default keys of recent slot 1 to 4.
    static std::string NameKey(int nSlot) { return "ServerName" + std::to_string(nSlot); }
    static std::string IdKey(int nSlot) { return "ServerId" + std::to_string(nSlot); }
    static std::string IpKey(int nSlot) { return "ServerIp" + std::to_string(nSlot); }
    static std::string PortKey(int nSlot) { return "ServerPort" + std::to_string(nSlot); }
    static std::string StatusKey(int nSlot) { return "Status" + std::to_string(nSlot); }
    // Reads a slot (the version stays empty); false when its name is empty.
    static bool ReadSlot(int nSlot, SServerInfo& info);
    static void WriteSlot(int nSlot, const SServerInfo& info);
};
