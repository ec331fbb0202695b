#pragma once

#include "UI/framework/UIBase.h"

// The advancement result (screen type 103).
class CAdvanceSucUI : public CUIBase
{
public:
    CAdvanceSucUI() = default;

    // Chooses the background and skill panels for the advance of the card (its id before
    // the advance).
    virtual void ChangeBackground(int nCardId) { m_nCardItemID = nCardId; }
    int GetCardItemID() const { return m_nCardItemID; }

private:
    int m_nCardItemID = 0;
};
