/*
 * Drives a loading bar through the CAdvance counter, which counts up in tenths while the bar shows
 * the share that remains. GoPlay redraws for the current count, and AfterLoad passes the timeout
 * to the answer screen.
 */
#include "UI/quiz/AnswerLoadBar.h"

#include "engine/LoadingBar.h"

#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerUI.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/ConfigMgr.h"

// The cast leaves the bar null for a node of another type, which the methods below treat like a
// hidden bar.
CAnswerLoadBar::CAnswerLoadBar(engine::Node* pBar, float fDelay, bool bFlag)
    : CAdvance(EEventType_LoadBar, pBar, fDelay)
    , m_pBar(dynamic_cast<engine::LoadingBar*>(pBar))
    , m_nSeconds(ConfiguredSeconds())
{
    (void)bFlag;
    SetStartValue(0.0f);
    SetEndValue(static_cast<float>(m_nSeconds) * 10.0f);
    SetTotalTime(static_cast<float>(m_nSeconds));
}

int CAnswerLoadBar::ConfiguredSeconds()
{
    return Logic() != nullptr && Logic()->GetConfigMgr() != nullptr
               ? Logic()->GetConfigMgr()->GetInt(EConfig_AnswerTimeLimit)
               : 0;
}

int CAnswerLoadBar::PercentAfter(int nTenths, int nSeconds)
{
    // Integer division rounds the elapsed share down: 47 tenths of 30 seconds is 4700 / 300 = 15,
    // so 85 is shown.
    return nSeconds > 0 ? 100 - nTenths * 100 / (nSeconds * 10) : 0;
}

void CAnswerLoadBar::GoPlay()
{
    if (m_pBar == nullptr || !m_pBar->isVisible())
    {
        ClearData();
        return;
    }
    m_pBar->setPercent(static_cast<float>(PercentAfter(m_nCurValue, m_nSeconds)));
    EveryTimeShow(m_pBar, m_fInterval);
}

void CAnswerLoadBar::AfterLoad()
{
    if (m_pBar == nullptr || !m_pBar->isVisible())
        return;
    m_pBar->setVisible(false);
    if (CAnswerUI* pAnswer = CUIManager::FindScreen<CAnswerUI>(EUIType_AnswerUI))
        pAnswer->AnswerTimeOver();
}
