#pragma once

#include <string>

#include "UI/framework/ConfirPrompt.h"

// The question submission went through: confirm clears the submission form and puts the
// focus back on the question.
class CInputQuestionSendOKPrompt : public CConfirPrompt
{
public:
    static CInputQuestionSendOKPrompt* Create(const std::string& strTitle)
    {
        return MakePrompt(new CInputQuestionSendOKPrompt(strTitle));
    }
    void OnClickConfirBtn() override;

protected:
    using CConfirPrompt::CConfirPrompt;
};
