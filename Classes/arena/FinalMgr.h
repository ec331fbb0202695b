#pragma once

// The tournament state: continues left and the damage of this fight and so far.
class CFinalMgr
{
public:
    CFinalMgr() = default;

    // The tournament of the player's level: the first row of final.tab, in table order,
    // whose level band holds the level (a maximum of 0 or less has no top); -1 once a row
    // starts above the level, without a match or without a player record.
    int GetFinalId() const;

    // The tournament (final.tab row) of the fight in progress; 0 after a won fight.
    int m_nFinalId = 0;
    int m_nContinueNum = 0;
    int m_nCurHurt = 0;
    int m_nTotalHurt = 0;

    int GetContinueNum() const { return m_nContinueNum; }
};
