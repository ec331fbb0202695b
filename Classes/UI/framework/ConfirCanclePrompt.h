/*
 * Turns the yes/no prompt into a two-button one by answering true to its visibility queries for
 * the left and right buttons.
 */
#pragma once

#include <string>

#include "UI/framework/YesNoPrompt.h"

// Left confirm and right cancel.
class CConfirCanclePrompt : public CYesNoPrompt
{
public:
    static CConfirCanclePrompt* Create(const std::string& strTitle)
    {
        return MakePrompt(new CConfirCanclePrompt(strTitle));
    }
    bool IsLeftConfirVisible() override { return true; }
    bool IsRightCancleVisible() override { return true; }

protected:
    using CYesNoPrompt::CYesNoPrompt;
};
