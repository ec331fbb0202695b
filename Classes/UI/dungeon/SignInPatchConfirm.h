#pragma once

#include <string>

#include "UI/framework/ConfirCanclePrompt.h"

// Making up a missed sign-in day: confirm sends the make-up when the sign-in state allows
// it; when rune is short the recharge prompt takes the box in its place.
class CSignInPatchConfirm : public CConfirCanclePrompt
{
public:
    static CSignInPatchConfirm* Create(const std::string& strTitle)
    {
        return MakePrompt(new CSignInPatchConfirm(strTitle));
    }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};
