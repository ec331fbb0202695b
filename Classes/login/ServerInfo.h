#pragma once

#include <string>

// One game server of the server list, or the start screen's selected server.
struct SServerInfo
{
    int nId = -1;
    std::string strIp; // a dotted address or a host name
    int nPort = 0;
    std::string strVersion;
    int nStatus = 0; // 0 new, 1 plain, 2 busy, 3 closed
    std::string strName;

    SServerInfo() = default;
    void Clear() { *this = SServerInfo(); }
    // The same server as a recent slot holds it: id, port, address and name.
    bool IsSameServer(const SServerInfo& other) const
    {
        return nId == other.nId && nPort == other.nPort && strIp == other.strIp && strName == other.strName;
    }
};

// Server status values of the list.
enum EServerStatus : int
{
    EServerStatus_New = 0,
    EServerStatus_Plain = 1,
    EServerStatus_Busy = 2,
    EServerStatus_Closed = 3,
};
