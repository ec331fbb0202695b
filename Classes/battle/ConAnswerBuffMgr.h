#pragma once

// Buffs of consecutive right answers and the hit multiplier they give the heroes' skills.
// The combo buff lies on the fight's own hero cards.
class CConAnswerBuffMgr
{
public:
    static const int MAX_COMBO_ROW = 100;

    CConAnswerBuffMgr() = default;

    // The "fight_combo" of the combo's row (combos above 100 use row 100); 1 without a row.
    int GetDoubleHitNums(int nCombo) const;

    // After each right answer with the new combo: the row's buff replaces the current one on
    // every live hero; a missing row or the same buff changes nothing.
    void AddBuff(int nCombo);
    // Takes the buff off the live heroes and clears the scene's combo display.
    void DelBuff(int nBuffId);
    // After a wrong answer and when the quiz resets the combo.
    void DelCurBuff();
    // Forgets the combo buff without touching the cards (the fight state was left).
    void Reset() { m_nCurBuff = 0; }

    int GetCurBuff() const { return m_nCurBuff; }

private:
    int m_nCurBuff = 0;
};
