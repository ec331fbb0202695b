#pragma once

#include "UI/framework/UIBase.h"

// A card's details (screen type 17).
class CCardInfoUI : public CUIBase
{
public:
    CCardInfoUI() = default;

    // Marks the screen as reopened by the stage list's back button.
    void SetFromFubenList(bool bFrom) { m_bFromFubenList = bFrom; }
    bool IsFromFubenList() const { return m_bFromFubenList; }
    // Shows the owned card with that item id in the mode (1: reopened from the stage list).
    void RefreshUIByItemID(int nItemId, int nMode)
    {
        m_nItemId = nItemId;
        m_nMode = nMode;
    }
    int GetItemId() const { return m_nItemId; }
    int GetMode() const { return m_nMode; }

private:
    bool m_bFromFubenList = false;
    int m_nItemId = 0;
    int m_nMode = 0;
};
