#pragma once

#include "UI/framework/Advance.h"

namespace engine
{
class Text;
}

// A count-up shown as decimal digits on a text.
class CGoLoadText : public CAdvance
{
public:
    CGoLoadText(engine::Node* pText, float fDelay, bool bFlag);

    void GoPlay() override;
    void AfterLoad() override;

    engine::Text* GetText() const { return m_pText; }

protected:
    bool HasTarget() const override { return m_pText != nullptr; }

private:
    // The bound node seen as a text; null when it is none.
    engine::Text* m_pText;
};
