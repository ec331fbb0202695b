#pragma once

#include "UI/framework/UIBase.h"

// The question submission form (screen type 112).
class CInputQuestionUI : public CUIBase
{
public:
    CInputQuestionUI() = default;

    // Empties the question, the four answers and the right-answer choice; the form holds
    // nothing until its fields are bound.
    virtual void ClearInputData() {}
    // Puts the input focus on the question field.
    virtual void SetQuestionNameInput() {}
};
