#pragma once

#include "AnswerTalentItemUI.h"
#include "PropsContainer.h"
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

    // The paid answer tool the player chose last.
    void SetATItemType(EATConsItemType eType) { m_eATItemType = eType; }
    EATConsItemType GetATItemType() const { return m_eATItemType; }
    CAnswerTalentItemUI* GetAnswerTalentItemUI() { return &m_AnswerTalentItemUI; }

private:
    EATConsItemType m_eATItemType = EATConsItemType_None;
    CAnswerTalentItemUI m_AnswerTalentItemUI;
};
