#pragma once

// The answer tools panel of the answer screen (a member of the screen, not a screen): the
// show-right and remove-two-wrong tools, paid by item or by rune.
class CAnswerTalentItemUI
{
public:
    CAnswerTalentItemUI() = default;

    void SetVisible(bool bVisible) { m_bVisible = bVisible; }
    bool IsVisible() const { return m_bVisible; }

private:
    bool m_bVisible = false;
};
