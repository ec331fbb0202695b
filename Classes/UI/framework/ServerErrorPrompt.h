#pragma once

#include <string>

#include "Support/FormatArg.h"
#include "UI/framework/ConfirPrompt.h"

// An error code of a server reply, from the server-error text table; the type stays 0.
class CServerErrorPrompt : public CConfirPrompt
{
public:
    static CServerErrorPrompt* Create(const std::string& strTitle)
    {
        return MakePrompt(new CServerErrorPrompt(strTitle));
    }
    void PromptParam(int nErrorId, const CFormatArgs& vecArgs = CFormatArgs()) override;

protected:
    using CConfirPrompt::CConfirPrompt;
};
