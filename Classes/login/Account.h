#pragma once

#include <string>
#include <utility>

#include "core/BaseSingleTon.h"
#include "core/SingleMgr.h"

// The account record: the first root object the boot scene creates. It holds the publisher
// account id that requests and analytics events carry; the login replies set it and a
// return to the login keeps it until the next login replaces it.
class CAccount : public CBaseSingleTon<CAccount>, public CSingleMgr
{
public:
    static const int DEFAULT_GAME_SERVER_ID = 18201;

    CAccount() = default;

    // The account id text; empty until a login reply sets it.
    std::string GetAccountId() const { return m_strAccountId; }
    void SetAccountId(std::string strId) { m_strAccountId = std::move(strId); }

    std::string GetUserName() const { return m_strUserName; }
    void SetUserName(std::string& strName) { m_strUserName = strName; }
    std::string GetAuthTicket() const { return m_strAuthTicket; }
    void SetAuthTicket(std::string& strTicket) { m_strAuthTicket = strTicket; }
    int GetLastGameId() const { return m_nLastGameId; }
    void SetLastGameId(int nId) { m_nLastGameId = nId; }
    int GetLastGameServerId() const { return m_nLastGameServerId; }
    void SetLastGameServerId(int nId) { m_nLastGameServerId = nId; }
    // The recharge requests carry it.
    int GetGameServerId() const { return m_nGameServerId; }
    void SetGameServerId(int nId) { m_nGameServerId = nId; }

private:
    std::string m_strAccountId;
    std::string m_strUserName;
    std::string m_strAuthTicket;
    int m_nLastGameId = 0;
    int m_nLastGameServerId = 0;
    int m_nGameServerId = DEFAULT_GAME_SERVER_ID;
};
