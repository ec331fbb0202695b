#pragma once

#include "UI/framework/UIBase.h"

// How the item detail shows its subject.
enum EItemShowType
{
    EItemShowType_Item = 1,
    EItemShowType_Equip = 2, // the equipment view of a card's slot
};

// An item's details (screen type 26).
class CItemDetailUI : public CUIBase
{
public:
    CItemDetailUI() = default;

    // How the screen was opened; the card package clears it before it opens.
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }

    // After an equipment composition started by the advance button: puts the composed
    // equipment on the slot of the second triple (request 102), or prompt 24 when the card's
    // level is too low for it; nothing without the records, the owned card, or when the slot
    // holds equipment already.
    void CrossEquipment();
    // The second card, equipment and slot, written by the card detail's slots.
    void SetCrossTriple(int nCardId, int nEquipId, int nSlot)
    {
        m_nCrossCardId = nCardId;
        m_nCrossEquipId = nEquipId;
        m_nCrossSlot = nSlot;
    }

    // Which view the screen opens in.
    void ShowPanel(int nShowType) { m_nShowType = nShowType; }
    int GetShowType() const { return m_nShowType; }
    // The card, equipment and slot the equipment view is about (the card detail's slot touch).
    void RefEquip(int nCardId, int nEquipId, int nSlot)
    {
        m_nCardId = nCardId;
        m_nEquipId = nEquipId;
        m_nSlot = nSlot;
    }
    int GetCardId() const { return m_nCardId; }
    int GetEquipId() const { return m_nEquipId; }
    int GetSlot() const { return m_nSlot; }
    int GetCrossCardId() const { return m_nCrossCardId; }
    int GetCrossEquipId() const { return m_nCrossEquipId; }
    int GetCrossSlot() const { return m_nCrossSlot; }

    // 1 when the composition began at the bag's compound button, 2 at a slot's recipe button.
    int m_nStartMark = 0;
    // 1 after the use button opened the card feeding screen; feeding and the main bar clear it.
    int m_nUseExpItem = 0;

private:
    int m_nMode = 0;
    int m_nShowType = 0;
    int m_nCardId = 0;
    int m_nEquipId = 0;
    int m_nSlot = 0;
    int m_nCrossCardId = 0;
    int m_nCrossEquipId = 0;
    int m_nCrossSlot = 0;
};
