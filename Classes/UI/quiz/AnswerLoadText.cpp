/*
 * Drives a text through the CAdvance counter: the count rises in tenths from 0 to ten times the
 * seconds, and TextAfter turns it into the time left.
 */
#include "UI/quiz/AnswerLoadText.h"

#include <cstdio>

#include "engine/Text.h"

#include "UI/quiz/AnswerLoadBar.h"

CAnswerLoadText::CAnswerLoadText(engine::Node* pText, float fDelay, bool bFlag)
    : CAdvance(EEventType_LoadBar, pText, fDelay)
    , m_pText(dynamic_cast<engine::Text*>(pText))
    , m_nSeconds(CAnswerLoadBar::ConfiguredSeconds())
{
    (void)bFlag;
    SetStartValue(0.0f);
    SetEndValue(static_cast<float>(m_nSeconds) * 10.0f);
    SetTotalTime(static_cast<float>(m_nSeconds));
}

std::string CAnswerLoadText::TextAfter(int nTenths, int nSeconds)
{
    char szText[32];
    // The width of four includes the point and pads with a zero: 125 tenths into 20 seconds leaves
    // 75 tenths, shown as 07.5.
    std::snprintf(szText, sizeof(szText), "%04.1f", static_cast<double>(nSeconds * 10 - nTenths) / 10.0);
    return szText;
}

void CAnswerLoadText::GoPlay()
{
    if (m_pText == nullptr || !m_pText->isVisible())
    {
        ClearData();
        return;
    }
    m_pText->setString(TextAfter(m_nCurValue, m_nSeconds));
    EveryTimeShow(m_pText, m_fInterval);
}

void CAnswerLoadText::AfterLoad()
{
    if (m_pText != nullptr)
        m_pText->setVisible(false);
}
