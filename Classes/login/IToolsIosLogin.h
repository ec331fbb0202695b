#pragma once

#include "login/StrategyInterface.h"

// Login strategy 3: an iOS store channel whose login the start screen sends; every
// operation does nothing.
class CIToolsIosLogin : public CStrategyInterface
{
public:
    CIToolsIosLogin() = default;

    void LoginServer(std::string&, std::string&, std::string&) override {}
    void RegisterUser(std::string&, std::string&, std::string&, std::string&) override {}
    void RegisterLoginUser(std::string&, std::string&, std::string&, std::string&) override {}
    void ModifyPassword(std::string&, std::string&, std::string&, std::string&) override {}
    void LoginBind(std::string&, std::string&, std::string&, std::string&) override {}
    void AnonymityLogin(std::string&, std::string) override {}
};
