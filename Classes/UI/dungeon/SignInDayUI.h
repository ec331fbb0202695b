#pragma once

#include "UI/framework/UIBase.h"

class CCardUI;
struct SSignInReward;

namespace engine
{
class Layout;
}

// One day of the sign-in calendar: a clone of row template 72 with the day number, the
// day's reward (icon, count, frame) and the signed mark.
class CSignInDayUI : public CUIBase
{
public:
    static const int TAG_DAY = 5;
    static const int TAG_SIGNED = 9;
    static const int TAG_ICON = 10;
    static const int TAG_COUNT = 12;
    static const int TAG_FRAME = 14;

    CSignInDayUI() = default;
    ~CSignInDayUI() override;

    // Clones the row template (made once and kept); false without it.
    bool InitRow();
    void SetDay(int nDay);
    // The reward of the day (null: none), signed or not.
    void SetDayData(const SSignInReward* pReward, bool bSigned);
    engine::Widget* Ctrl(int nTag) const;
    CCardUI* GetCard() const { return m_pCard; }

    // Tests drop the shared template between runs; the game keeps it.
    static void ReleaseTemplate();

private:
    static engine::Layout* m_pTemplate;

    CCardUI* m_pCard = nullptr;
};
