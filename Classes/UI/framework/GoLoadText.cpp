#include "UI/framework/GoLoadText.h"

#include <string>

#include "engine/Text.h"

CGoLoadText::CGoLoadText(engine::Node* pText, float fDelay, bool bFlag)
    : CAdvance(EEventType_LoadText, pText, fDelay)
    , m_pText(dynamic_cast<engine::Text*>(pText))
{
    (void)bFlag;
}

void CGoLoadText::GoPlay()
{
    if (m_pText == nullptr)
        return;
    m_pText->setString(std::to_string(m_nCurValue));
    EveryTimeShow(m_pText, m_fInterval);
}

void CGoLoadText::AfterLoad()
{
    // The end value, also when the last step would have passed it.
    if (m_pText != nullptr)
        m_pText->setString(std::to_string(GetShownEndValue()));
}
