#pragma once

#include <string>

#include "UI/framework/ConfirCanclePrompt.h"

// Not raised by any screen; confirm buys one more reset of the current stage for the
// day's next reset price, or offers the recharge when rune is short.
class CResetFubenTimesPrompt : public CConfirCanclePrompt
{
public:
    static CResetFubenTimesPrompt* Create(const std::string& strTitle)
    {
        return MakePrompt(new CResetFubenTimesPrompt(strTitle));
    }
    bool IsOKClosePanel() override { return false; }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};
