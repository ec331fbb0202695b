/*
 * Eases a health bar in whole percents from the value it shows to a pushed target. PushValueEx
 * fixes the start, target and speed, and FrameMoveEx then advances the elapsed time and moves the
 * bar, together with its copies on card panels. Each frame's value is computed from the start, not
 * added to the last one, so truncation does not build up.
 */
#include "UI/battle/LoadingBarValueChange.h"

#include <algorithm>
#include <cmath>

#include "engine/LoadingBar.h"

#include "Support/Utility.h"
#include "battle/BattleCardMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/ConfigMgr.h"

float SLoadingBarValueChange::GetEaseTime()
{
    CGameLogicMgr* pLogic = Logic();
    const float fTime = pLogic != nullptr && pLogic->GetConfigMgr() != nullptr
                            ? pLogic->GetConfigMgr()->GetFloat(EConfig_BloodEaseTime)
                            : 0.0f;
    // The time divides the step: NaN or infinity would leave the bar short of its target.
    return fTime == 0.0f || !std::isfinite(fTime) ? DEFAULT_EASE_TIME : fTime;
}

int SLoadingBarValueChange::Shown() const
{
    return TruncToInt(m_pBar->getPercent());
}

void SLoadingBarValueChange::PushValueEx(int nTarget)
{
    if (m_pBar == nullptr)
        return;
    // Stored before the comparison, so a bar already at the target counts as arrived and
    // FrameMoveEx leaves it alone.
    m_nTarget = nTarget;
    if (Shown() == nTarget)
        return;
    m_fElapsed = 0.0f;
    m_nStart = Shown();
    // Signed percent per second: from 80 to 50 in 0.5 s gives -60, so after 0.25 s the bar shows
    // 65.
    m_fSpeed = static_cast<float>(nTarget - m_nStart) / GetEaseTime();
}

void SLoadingBarValueChange::FrameMoveEx(float dt)
{
    if (m_pBar == nullptr || IsIdle() || Shown() == m_nTarget)
        return;
    m_fElapsed += dt;
    const int nValue = TruncToInt(static_cast<double>(m_nStart) + static_cast<double>(m_fElapsed) * m_fSpeed);
    m_pBar->setPercent(static_cast<float>(nValue));
    // A card action shows a copy of the panel meanwhile; its bars step with the real one.
    CGameLogicMgr* pLogic = Logic();
    if (pLogic != nullptr && pLogic->GetBattleCardMgr() != nullptr)
        for (engine::LoadingBar* pCopy : pLogic->GetBattleCardMgr()->GetLoadingBar(m_nPos))
            pCopy->setPercent(static_cast<float>(nValue));
    if (m_fElapsed > GetEaseTime())
    {
        m_pBar->setPercent(static_cast<float>(m_nTarget));
        m_fElapsed = 0.0f;
    }
}

float SLoadingBarValueChange::GetTimeReamin() const
{
    if (m_pBar == nullptr || IsIdle() || Shown() == m_nTarget)
        return 0.0f;
    return std::max(0.0f, GetEaseTime() - m_fElapsed);
}

void SLoadingBarValueChange::SetIdle()
{
    m_nTarget = IDLE;
    m_listSpare.clear();
    m_fSpare = 0.0f;
}
