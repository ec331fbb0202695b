#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Support/DynamicNetPackage.h"
#include "battle/MobParam.h"

class CCardData;
class CPlayer;
class CFriendHelper;

// The monster rounds and the line-up of a fight-start reply (30022, 30197) as read, before any
// of it is applied. Counts are bounded by the bytes that remain.
class CFightStartParam
{
public:
    // i32 n, then n rounds {i32 index, i32 m, m monsters {i32 card id, i32 place, drops}}.
    // False for a short body, and with bLying set for a count that lies.
    bool ReadRounds(_SDynamicNetPackage& pack, bool& bLying);
    // i32 c, then c / 2 pairs {i32 card item id, i32 position}.
    bool ReadCards(_SDynamicNetPackage& pack, bool& bLying);
    // Why the line-up cannot be taken: an odd value count or a position outside 1 to 6; ""
    // when it can. An owned-card check follows apart (UnownedCard).
    std::string CheckCards() const;
    // The first card the player does not own, 0 when all are owned.
    int UnownedCard(CPlayer& player) const;
    // The rounds into the fight cache.
    void ApplyRounds(CPlayer& player) const;
    // Resets the line-up's fight state, places the owned cards and, after the last position
    // read while that is still a position, the chosen friend helper.
    void ApplyCards(CPlayer& player, CFriendHelper& friends) const;

    // A count of entries of nEntryBytes each; false, with bLying set, when the entries cannot
    // all be in the bytes that remain. A negative count means no entry.
    static bool PopCount(_SDynamicNetPackage& pack, unsigned nEntryBytes, int& nCount, bool& bLying);
    // A player's card as a fighter of the fight cache: its level, stars and filled equipment.
    static MobParam MakeFighter(int nPos, const CCardData& card);
    // i32 n, then n drops {i32 kind, i32 id}.
    static std::vector<DropParam> PopDrops(_SDynamicNetPackage& pack, bool& bLying);

    std::vector<std::pair<int, std::vector<MobParam>>> m_vRounds;
    std::vector<std::pair<int, int>> m_vCards; // card id, line-up position
    int m_nValues = 0;
};
