#pragma once

#include <string>

#include "UI/framework/ConfirCanclePrompt.h"

// Leaving a fight from the battle scene's exit button: confirm ends the fight at once while
// no victory or failure effect runs.
class CExitFightPrompt : public CConfirCanclePrompt
{
public:
    static CExitFightPrompt* Create(const std::string& strTitle)
    {
        return MakePrompt(new CExitFightPrompt(strTitle));
    }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};
