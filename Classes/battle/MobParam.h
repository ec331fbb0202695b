#pragma once

#include <vector>

// One drop of a monster: a card or an item.
struct DropParam
{
    enum EDropType
    {
        DROP_CARD = 1,
        DROP_ITEM = 2,
    };

    int nType = 0;
    int nId = 0;
};

// The fight parameters of one card, a monster or one of the player's cards.
class MobParam
{
public:
    enum EMobType
    {
        MOB_TABLE = 0,  // a monster as the tables give it
        MOB_PLAYER = 1, // a player's card with its own level, stars and equipment
    };

    int m_nPos = 0; // enemy place 1 to 5, or the line-up position
    int m_nCardId = 0;
    EMobType m_eType = MOB_TABLE;
    int m_nLevel = 0;
    int m_nStars = 0;
    std::vector<int> m_vEquip;      // the equipment slot numbers (0 to 5) that hold one
    std::vector<DropParam> m_vDrop; // what the monster drops when it dies
};
