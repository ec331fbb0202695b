#pragma once

#include "UIBase.h"

// The answer screen of a fight (screen type 6).
class CAnswerUI : public CUIBase
{
public:
    CAnswerUI() = default;

    // The paid answer tools on the current question, marked with the effect combination
    // given; the screen holds no question until the quiz fills it.
    virtual void RemoveTwoWrongResult(int nEffect) { (void)nEffect; }
    virtual void ShowRightResultEffect(int nEffect) { (void)nEffect; }
    // Hands the exchange over to the fight after the right/wrong and perfect-answer
    // effects, once per answer; the screen has no question flow to hand over yet.
    virtual void RWEndContinue() {}
};
