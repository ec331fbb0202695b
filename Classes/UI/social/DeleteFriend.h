#pragma once

#include <string>

#include "UI/framework/ConfirCanclePrompt.h"

// Removing the friend shown on the friend information screen.
class CDeleteFriend : public CConfirCanclePrompt
{
public:
    static CDeleteFriend* Create(const std::string& strTitle)
    {
        return MakePrompt(new CDeleteFriend(strTitle));
    }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};
