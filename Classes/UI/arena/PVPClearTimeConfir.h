#pragma once

#include <string>

#include "UI/framework/ConfirCanclePrompt.h"

// Clearing the PvP cool-down: confirm sends the clearing.
class CPVPClearTimeConfir : public CConfirCanclePrompt
{
public:
    static CPVPClearTimeConfir* Create(const std::string& strTitle)
    {
        return MakePrompt(new CPVPClearTimeConfir(strTitle));
    }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};
