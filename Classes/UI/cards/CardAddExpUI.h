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

private:
    int m_nReturnUI = 0;
};
