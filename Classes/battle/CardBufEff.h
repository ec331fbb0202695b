#pragma once

#include <vector>

// One buff icon on a card: the buff and the id of its follow effect (0 when none plays).
// The effect is owned by the event manager, so only its id is kept.
struct SBufEffInfo
{
    int nBuffId = 0;
    int nEffectId = 0;
};

// The buff icons of one battle slot, in the order the buffs were added.
struct SCardBufEff
{
    // Plays the buff's icon on the card when the buff table has it with an effect above 0
    // and the battle scene exists; a buff listed already, or one without an icon, is not
    // listed.
    void Add(int nBuffId, float fDelay);
    // Stops and forgets the first icon of the buff; nothing when absent.
    void Del(int nBuffId);
    void DelAll();
    void SetEffectVisible(bool bVisible);
    bool Find(int nBuffId) const;

    int nPos = 0;
    std::vector<SBufEffInfo> vBufEff;
};
