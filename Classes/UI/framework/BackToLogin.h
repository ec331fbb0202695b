#pragma once

#include <string>

#include "UI/framework/ConfirPrompt.h"

// The server sent the player back to the login: the fight and creation screens close.
class CBackToLogin : public CConfirPrompt
{
public:
    static CBackToLogin* Create(const std::string& strTitle)
    {
        return MakePrompt(new CBackToLogin(strTitle));
    }
    void OnClickConfirBtn() override;

protected:
    using CConfirPrompt::CConfirPrompt;
};
