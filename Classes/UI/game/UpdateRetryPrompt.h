#pragma once

#include <string>

#include "UI/framework/ConfirCanclePrompt.h"

// A failed resource download: confirm downloads again, cancel leaves it.
class CUpdateRetryPrompt : public CConfirCanclePrompt
{
public:
    static CUpdateRetryPrompt* Create(const std::string& strTitle)
    {
        return MakePrompt(new CUpdateRetryPrompt(strTitle));
    }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};
