#pragma once

#include <vector>

class CBufferParam;

// One buff on a card in a fight.
struct SCardBuffer
{
    int nBuffId = 0;
    int nIndex = 0;      // the card's buff counter when it was added
    int nRoundsLeft = 0; // 0 or less never expires
};

// A card's state in the fight in progress.
class CardBattleParam
{
public:
    CardBattleParam() { ResetBattle(); }

    // Health, counters and slot back to their out-of-fight values; the buffs stay.
    void ResetBattle();

    // A buff whose record is missing counts for none of these.
    bool HaveDizzinessBuff() const;
    bool HaveImmuneControlBuff() const;
    // The first immune-to-control buff in the order added; -1 when none.
    int GetImmuneControlBuffID() const;
    // Hands out the next buff index.
    int GetBufferIndex() { return ++m_nBufferCount; }

    const std::vector<SCardBuffer>& GetBufferList() const { return m_vBuffer; }

    int m_nHp = 0;               // dead at 0 or less
    int m_nSkillRound = 0;       // common-skill round counter
    int m_nActiveSkillRound = 1; // the active skill is ready at 0
    int m_nBattlePos = 0;        // battle slot 1 to 11 in a fight
    int m_nBufferCount = 0;
    bool m_bChosenTarget = false;

private:
    friend class CCardData;
    // The buff table record, or null; shared with CCardData.
    static const CBufferParam* FindBuffer(int nBuffId);
    bool HaveBuffState(int nState) const;

    std::vector<SCardBuffer> m_vBuffer;
};
