#pragma once

#include "UI/framework/UIBase.h"

// The card feeding (screen type 94).
class CCardAddExpUI : public CUIBase
{
public:
    CCardAddExpUI() = default;

    // The screen type its back button returns to.
    void SetReturnUI(int nType) { m_nReturnUI = nType; }
    int GetReturnUI() const { return m_nReturnUI; }
    // The card the way back to the card detail shows.
    void SetReturnCard(int nCardId) { m_nReturnCard = nCardId; }
    int GetReturnCard() const { return m_nReturnCard; }

private:
    int m_nReturnUI = 0;
    int m_nReturnCard = 0;
};
