#pragma once

#include "UI/framework/Advance.h"

namespace engine
{
class LoadingBar;
}

// The answer time (configuration integer 19) counted down on a loading bar in tenths of a
// second: the bar shows what is left in percent. It stops when the bar is hidden; when it
// runs out on a visible bar the answer screen times out and the bar hides. Nothing makes
// one: the screen's own countdown runs the question's clock.
class CAnswerLoadBar : public CAdvance
{
public:
    CAnswerLoadBar(engine::Node* pBar, float fDelay, bool bFlag);

    void GoPlay() override;
    void AfterLoad() override;
    // The answer time the countdown widgets count: configuration integer 19, 0 without it.
    static int ConfiguredSeconds();
    // The percent shown after a number of tenths; 0 for a limit not above 0.
    static int PercentAfter(int nTenths, int nSeconds);

protected:
    bool HasTarget() const override { return m_pBar != nullptr; }

private:
    engine::LoadingBar* m_pBar;
    int m_nSeconds;
};
