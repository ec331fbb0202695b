#pragma once

// The card and equipment rules. These checks drive the card red dots: each is false when
// the player record, the owned card or a record it needs is missing.
class CCardHelper
{
public:
    static constexpr int MAX_STARS = 5;
    static constexpr int MAX_ITEM_ID = 1000; // ids above name equipment

    CCardHelper() = default;

    // The bag holds the merge need of a card not owned yet (it can be summoned).
    bool CheckNoGetCardState(int nCardId) const;
    // The owned card can raise a star, or its slots are ready to advance.
    bool CheckCardState(int nCardId) const;
    // The owned card's level reaches the equipment's "needlv".
    bool CheckCardLevelByEquip(int nCardId, int nEquipId) const;
    // Some empty slot's equipment is in the bag and the card's level allows it.
    bool CheckCardEquipState(int nCardId) const;
    // Some empty slot's equipment is not in the bag but can be composed from it.
    bool CheckCardEquipCompound(int nCardId) const;
    // Every material of the equipment's recipe is in the bag or can be composed from it.
    bool CheckEquipComposeMaterial(int nEquipId) const;
    // The owned card's first empty slot whose advance-need equipment matches the id (an
    // equipment id itself, an item id as that equipment's first recipe material) and the
    // card's level reaches that equipment's "needlv".
    bool CheckCardCanEquip(int nCardId, int nId) const;
    // Some owned card can wear the equipment or item now.
    bool CheckCardEquipWear(int nId) const;

    // Which button started the last compose request (1 advance, 2 compose).
    int m_nComposeFrom = 0;
    // The equipment the card list drew last; the red dot's level test reads it.
    int m_nCheckEquipID = 0;
    int GetCheckEquipID() const { return m_nCheckEquipID; }
};
