#pragma once

#include <string>

#include "UI/framework/ConfirCanclePrompt.h"

// Not raised by any screen; confirm asks for the fight-helper candidates.
class CFubenBaseNeedSwordConfirm : public CConfirCanclePrompt
{
public:
    static CFubenBaseNeedSwordConfirm* Create(const std::string& strTitle)
    {
        return MakePrompt(new CFubenBaseNeedSwordConfirm(strTitle));
    }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};
