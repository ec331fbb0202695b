#pragma once

#include "UI/framework/UIBase.h"

// An item's details (screen type 26).
class CItemDetailUI : public CUIBase
{
public:
    CItemDetailUI() = default;

    // How the screen was opened; the card package clears it before it opens.
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }

private:
    int m_nMode = 0;
};
