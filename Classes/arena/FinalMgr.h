#pragma once

// The tournament state: the tournament of the fight in progress, the damage of that fight and
// of today so far, and the continues left. The tournament of the player's level, today's boss
// and the entry check are computed on every call.
class CFinalMgr
{
public:
    CFinalMgr() { Reset(); }
    virtual ~CFinalMgr() = default;

    // The tournament of the player's level: the first row of final.tab, in table order,
    // whose level band holds the level (a maximum of 0 or less has no top); -1 once a row
    // starts above the level, without a match or without a player record.
    int GetFinalId() const;
    // Today's boss card of the tournament: the row's Monday to Saturday boss on weekdays 1 to
    // 6, its Sunday boss on weekday 0; 0 without the row or for a day the row names none.
    int GetBossId(int nFinalId) const;
    // A fight may be asked for: entries left today (else prompt 28), a tournament for the
    // level (else prompt 40) and a boss today (else false without a prompt).
    bool EnterFinalCheck() const;
    void Reset();

    int GetContinueNum() const { return m_nContinueNum; }

    // The tournament (final.tab row) of the fight in progress; 0 after a won fight.
    int m_nFinalId = 0;
    int m_nCurHurt = 0;
    int m_nTotalHurt = 0;
    int m_nContinueNum = 0;
};
