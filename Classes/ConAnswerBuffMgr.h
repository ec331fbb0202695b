#pragma once

// Buffs of consecutive right answers and the hit multiplier they give the heroes' skills.
class CConAnswerBuffMgr
{
public:
    static const int MAX_COMBO_ROW = 100;

    CConAnswerBuffMgr() = default;

    // The "fight_combo" of the combo's row (combos above 100 use row 100); 1 without a row.
    int GetDoubleHitNums(int nCombo) const;

    // Forgets the combo buff on the heroes without touching the cards; none is set yet.
    void Reset() {}
};
