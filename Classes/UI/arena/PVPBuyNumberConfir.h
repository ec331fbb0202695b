/*
 * Pairs a Create function, which passes a new prompt to MakePrompt, with the handler that runs
 * when the player confirms.
 */
#pragma once

#include <string>

#include "UI/framework/ConfirCanclePrompt.h"

// Buying PvP challenges: confirm sends the purchase.
class CPVPBuyNumberConfir : public CConfirCanclePrompt
{
public:
    static CPVPBuyNumberConfir* Create(const std::string& strTitle)
    {
        return MakePrompt(new CPVPBuyNumberConfir(strTitle));
    }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};
