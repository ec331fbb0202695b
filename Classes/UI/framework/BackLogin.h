#pragma once

#include <string>

#include "UI/framework/ConfirCanclePrompt.h"

// The system menu's back-to-login: how depends on the login strategy.
class CBackLogin : public CConfirCanclePrompt
{
public:
    static CBackLogin* Create(const std::string& strTitle) { return MakePrompt(new CBackLogin(strTitle)); }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};
