#pragma once

#include <string>

#include "UI/framework/ConfirPrompt.h"

// A newer client is out: confirm opens its download.
class CUpdateGameSdk : public CConfirPrompt
{
public:
    static CUpdateGameSdk* Create(const std::string& strTitle)
    {
        return MakePrompt(new CUpdateGameSdk(strTitle));
    }
    void OnClickConfirBtn() override;

protected:
    using CConfirPrompt::CConfirPrompt;
};
