/*
 * Writes the running count to the bar as its percent; a node that is no loading bar casts to null
 * and is skipped.
 */
#include "UI/framework/GoLoadBar.h"

#include "engine/LoadingBar.h"

CGoLoadBar::CGoLoadBar(engine::Node* pBar, float fDelay, bool bFlag)
    : CAdvance(EEventType_LoadBar, pBar, fDelay)
    , m_pBar(dynamic_cast<engine::LoadingBar*>(pBar))
{
    (void)bFlag;
}

void CGoLoadBar::GoPlay()
{
    if (m_pBar == nullptr)
        return;
    m_pBar->setPercent(static_cast<float>(m_nCurValue));
    EveryTimeShow(m_pBar, m_fInterval);
}

void CGoLoadBar::AfterLoad()
{
    // Sets the end value itself, whatever the last step showed.
    if (m_pBar != nullptr)
        m_pBar->setPercent(static_cast<float>(GetShownEndValue()));
}
