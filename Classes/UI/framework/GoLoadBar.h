#pragma once

#include "UI/framework/Advance.h"

namespace engine
{
class LoadingBar;
}

// A count-up shown as the percent of a loading bar.
class CGoLoadBar : public CAdvance
{
public:
    CGoLoadBar(engine::Node* pBar, float fDelay, bool bFlag);

    void GoPlay() override;
    void AfterLoad() override;

    engine::LoadingBar* GetBar() const { return m_pBar; }

protected:
    bool HasTarget() const override { return m_pBar != nullptr; }

private:
    // The bound node seen as a loading bar; null when it is none.
    engine::LoadingBar* m_pBar;
};
