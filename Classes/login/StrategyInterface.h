#pragma once

#include <string>

#include "engine/Ref.h"

// The login strategies CLoginLogic::ChangeStrategy builds; 4 to 8 are store channels whose
// login the start screen sends itself, with no strategy object.
enum EStrategy : int
{
    EStrategy_ServerUser = 0, // user name and password checked by the game server (39)
    EStrategy_Tavrune = 1,    // the publisher's HTTP account service, then 41
    EStrategy_TavruneSDK = 2, // a session from the publisher's SDK, then 52
    EStrategy_IToolsIos = 3,  // an iOS store channel: every operation does nothing
};

// One way of logging in, behind the login facade. Main thread only.
class CStrategyInterface : public engine::Ref
{
public:
    ~CStrategyInterface() override = default;

    virtual void LoginServer(std::string& strUser, std::string& strPassword, std::string& strVersion) = 0;
    virtual void RegisterUser(std::string& strUser, std::string& strPassword, std::string& strVersion,
                              std::string& strEmail) = 0;
    virtual void RegisterLoginUser(std::string& strUser, std::string& strPassword, std::string& strVersion,
                                   std::string& strEmail) = 0;
    virtual void ModifyPassword(std::string& strUser, std::string& strOldPassword,
                                std::string& strNewPassword, std::string& strVersion) = 0;
    virtual void LoginBind(std::string& strUser, std::string& strPassword, std::string& strVersion,
                           std::string& strUuid) = 0;
    virtual void AnonymityLogin(std::string& strUuid, std::string strVersion) = 0;

protected:
    CStrategyInterface() = default;
};
