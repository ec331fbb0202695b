#pragma once

#include <string>

#include "UI/framework/YesNoPrompt.h"

// Cancel and recharge; the recharge button opens the recharge screen.
class CRechargePrompt : public CYesNoPrompt
{
public:
    static CRechargePrompt* Create(const std::string& strTitle)
    {
        return MakePrompt(new CRechargePrompt(strTitle));
    }
    bool IsRightCancleVisible() override { return true; }
    bool IsRechargeVisible() override { return true; }
    // Hides the screens that lead to a purchase and shows the recharge screen.
    void OnClickConfirBtn() override;
    // Puts up the rune-short recharge prompt in place of the running one, which touches
    // nothing of itself afterwards.
    static void ShowRuneShort();

protected:
    using CYesNoPrompt::CYesNoPrompt;
};
