#pragma once

#include "UI/framework/UIBase.h"

// A card's details (screen type 17).
class CCardInfoUI : public CUIBase
{
public:
    CCardInfoUI() = default;

    // Fills the screen for the card; the trigger mode says where the back button leads (1
    // card bag, 5 leader picker, 6 member picker; 0 refreshes nothing). Nothing beyond
    // keeping the view mode without the player record or a card record.
    virtual void RefreshUIByItemID(int nCardId, int nTriggerMode);
    // The star-raise staging, after the star-raise reply has been applied.
    virtual void PlayAdvanceEffect();

    int GetCardItemID() const { return m_nCardItemID; }
    int GetTriggerMode() const { return m_nTriggerMode; }

    // 1 improvement view of an owned card; 0 and 2 view only (2 also refuses slot touches).
    int m_nNoSendCardType = 0;

private:
    int m_nCardItemID = 0;
    int m_nTriggerMode = 0;
};
