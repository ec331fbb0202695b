#pragma once

#include <string>

#include "UI/framework/ConfirCanclePrompt.h"

// Not raised by any screen; confirm and cancel do nothing.
class CFubenResetTimesNoEnoughConfir : public CConfirCanclePrompt
{
public:
    static CFubenResetTimesNoEnoughConfir* Create(const std::string& strTitle)
    {
        return MakePrompt(new CFubenResetTimesNoEnoughConfir(strTitle));
    }
    bool IsRechargeVisible() override { return false; }

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};
