#pragma once

#include <string>

#include "UI/framework/ConfirCanclePrompt.h"

// The paid revive when the heroes have fallen: confirm asks for the revive, cancel loses the
// fight.
class CRelivePropmpt : public CConfirCanclePrompt
{
public:
    static constexpr int TEXT_RELIVE = 149;
    static constexpr int TEXT_RELIVE_SHORT = 150;

    static CRelivePropmpt* Create(const std::string& strTitle)
    {
        return MakePrompt(new CRelivePropmpt(strTitle));
    }
    // Text 149 with the cost and the rune held, or 150 with the same values when the rune is
    // short; then shown, its confirm disabled when short.
    static void Show(int nCost, int nRune);
    void OnClickConfirBtn() override;
    void OnClickCancleBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};
