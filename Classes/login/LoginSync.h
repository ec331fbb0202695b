#pragma once

#include <string>
#include <utility>

#include "Support/Synchronizate.h"

// An SDK login handed to the main thread by the app's reflection class (LoginSuc): there
// it remembers the account id as "RoleId" and sends request 44.
class CLoginSync : public CSynchronizate
{
public:
    CLoginSync() = default;
    ~CLoginSync() override = default;

    void DoSynchronizate() override;

    void SetAccountId(std::string strId) { m_strAccountId = std::move(strId); }
    std::string GetAccountId() const { return m_strAccountId; }
    void SetUserName(std::string strName) { m_strUserName = std::move(strName); }
    std::string GetUserName() const { return m_strUserName; }
    void SetSession(std::string strSession) { m_strSession = std::move(strSession); }
    std::string GetSession() const { return m_strSession; }

protected:
    // Remembers the account id under "RoleId".
    void StoreRoleId() const;

    std::string m_strAccountId;
    std::string m_strUserName;
    std::string m_strSession;
    std::string m_strExtra1;
    std::string m_strExtra2;
};

// The store channels' hand-over items. No code builds one in this system.
class CLoginITools : public CLoginSync
{
public:
    void DoSynchronizate() override { StoreRoleId(); }
};

class CLoginXY : public CLoginSync
{
public:
    void DoSynchronizate() override { StoreRoleId(); }
};

class CLoginTb : public CLoginSync
{
public:
    void DoSynchronizate() override {}
};

class CLoginPP : public CLoginSync
{
public:
    void DoSynchronizate() override {}

private:
    std::string m_strToken;
};

class CLogin91 : public CLoginSync
{
public:
    void DoSynchronizate() override {}
};

class CLoginKY : public CLoginSync
{
public:
    void DoSynchronizate() override {}
};

// The reflection class's native: any thread. Posts a CLoginSync with the account number's
// decimal text, the user name and the session.
extern "C" void Java_com_cardquiz_client_AppReflect_LoginSuc(long long nAccountId, const char* szUserName,
                                                             const char* szSession);
