#pragma once

#include <string>

#include "UI/framework/YesNoPrompt.h"

// The centre confirm only.
class CConfirPrompt : public CYesNoPrompt
{
public:
    static CConfirPrompt* Create(const std::string& strTitle)
    {
        return MakePrompt(new CConfirPrompt(strTitle));
    }
    // Also formats the text without arguments.
    static CConfirPrompt* Create(const std::string& strTitle, int nTextId);
    bool IsCenterConfirVisible() override { return true; }

protected:
    using CYesNoPrompt::CYesNoPrompt;
};
