#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The card and equipment rules. The checks decide before a request whether an operation can
// be done and drive the card red dots: each is false when the player record, the owned card
// or a record it needs is missing. The Real operations apply what the server confirmed.
class CCardHelper
{
public:
    static constexpr int MAX_STARS = 5;
    static constexpr int MAX_ITEM_ID = 1000; // ids above name equipment

    static constexpr int EQUIP_SLOTS = 6;

    CCardHelper() = default;

    // A slot number a request or reply may name.
    static bool IsEquipSlot(int nSlot) { return nSlot >= 0 && nSlot < EQUIP_SLOTS; }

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
    // No owned card has the record's hero type and the bag holds the merge need.
    bool CheckCallCard(int nCardId) const;
    // The owned card can gain its next star; its gold cost goes to nGold. With bPrompt a
    // refusal shows prompt 23 (materials short) or 34 (five stars already).
    bool CheckCardStarAdd(int nCardId, int& nGold, bool bPrompt) const;
    // Every slot with an advance-need entry holds exactly it; prompt 32 without an advance
    // target, 33 for an incomplete slot. Gold is the confirmation's business.
    bool CheckCardAdvance(int nCardId, bool bPrompt) const;
    // The bag holds every material of the equipment's recipe in its count.
    bool CheckEquipCompose(int nEquipId) const;
    // The slot is empty, its advance-need equipment exists and is in the bag, and the card's
    // level allows it.
    bool CheckCardEquip(int nCardId, int nSlot) const;
    // The advance material list is a non-empty list of (id, count) pairs, all in the bag.
    bool CheckEquipAdvanceMaterial(int nEquipId) const;
    // The equipment's property with its strengthening levels 1 to nLevels added; 0 without
    // the equipment or its strengthening row.
    float GetEquipPropertyValue(int nProp, int nLevels, int nEquipId) const;

    void RealCallCard(int nCardId);
    void RealCardStarAdd(int nCardId, int nStars);
    void RealCardAdvance(int nCardId);
    void RealEquipPutOn(int nCardId, int nSlot);
    void RealQuickEquip(int nCardId, const std::vector<int>& vSlots);
    // One slot of the quick equip, without the screens; true when the slot was filled.
    bool RealQuickEquip(int nCardId, int nSlot);
    void RealEquipLevelUp(int nCardId, int nSlot, int nLevel, uint64_t uGold);
    void RealPieceCompose(int nItemId);
    void RealEquipCompose(int nEquipId);

    // Which button started the last compose request (1 advance, 2 compose).
    int m_nComposeFrom = 0;
    // The equipment the card list drew last; the red dot's level test reads it.
    int m_nCheckEquipID = 0;
    int GetCheckEquipID() const { return m_nCheckEquipID; }
};
