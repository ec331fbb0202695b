#pragma once

#include <string>

#include "UI/framework/Advance.h"

namespace engine
{
class Text;
}

// The answer time (configuration integer 19) counted down on a text in tenths of a second,
// shown "%04.1f"; it stops when the text is hidden and hides the text at its end. Nothing
// makes one.
class CAnswerLoadText : public CAdvance
{
public:
    CAnswerLoadText(engine::Node* pText, float fDelay, bool bFlag);

    void GoPlay() override;
    void AfterLoad() override;
    // The text shown after a number of tenths.
    static std::string TextAfter(int nTenths, int nSeconds);

protected:
    bool HasTarget() const override { return m_pText != nullptr; }

private:
    engine::Text* m_pText;
    int m_nSeconds;
};
