#pragma once

#include <string>

#include "UI/framework/ConfirCanclePrompt.h"

// Paying rune for the answer tool chosen on the answer screen: confirm applies the tool to
// the current question and takes its price from the rune (no request; the fight's result
// reports the rune spent).
class CUseATItemPrompt : public CConfirCanclePrompt
{
public:
    // Rune prices of the tools.
    static const int REMOVE_TWO_WRONG_COST = 5;
    static const int SHOW_RIGHT_COST = 10;

    static CUseATItemPrompt* Create(const std::string& strTitle)
    {
        return MakePrompt(new CUseATItemPrompt(strTitle));
    }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};
