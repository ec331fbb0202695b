#pragma once

#include "UI/framework/UIBase.h"

// The gold touch (screen type 156).
class CTouchGoldUI : public CUIBase
{
public:
    CTouchGoldUI() = default;

    // 1 while the screen plays an attribute word, 0 once it has cleared its contents; the
    // attribute words it shows are larger while it is 1.
    void SetWordFlag(int nFlag) { m_nWordFlag = nFlag; }
    int GetWordFlag() const { return m_nWordFlag; }

private:
    int m_nWordFlag = 0;
};
