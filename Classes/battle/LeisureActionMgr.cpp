/*
 * Keeps one bobbing simulation per monster slot and starts or stops them singly or together. The
 * simulations are created with the manager and kept until its destructor, so stopping or setting a
 * rest point needs no battle scene, while starting needs the scene's panel for the slot.
 */
#include "battle/LeisureActionMgr.h"

#include "UI/battle/StandUI.h"
#include "UI/framework/UIManager.h"
#include "battle/LeisureActionSimu.h"
#include "game/Roots.h"

namespace
{
CStandUI* FindStandUI()
{
    return CUIManager::FindScreen<CStandUI>(EUIType_StandUI);
}
} // namespace

CLeisureActionMgr::CLeisureActionMgr()
{
    for (int nPos = FIRST_MOB_SLOT; nPos <= LAST_MOB_SLOT; ++nPos)
        m_mapSimu[nPos] = new CLeisureActionSimu();
}

CLeisureActionMgr::~CLeisureActionMgr()
{
    // Gives back the reference that new created in the constructor.
    for (auto& entry : m_mapSimu)
        entry.second->release();
}

CLeisureActionSimu* CLeisureActionMgr::FindSimu(int nPos) const
{
    auto it = m_mapSimu.find(nPos);
    return it != m_mapSimu.end() ? it->second : nullptr;
}

void CLeisureActionMgr::PlayAllMobLeisure()
{
    CStandUI* pStand = FindStandUI();
    if (pStand == nullptr)
        return;
    float fDelay = 0.0f;
    for (auto& entry : m_mapSimu)
    {
        entry.second->Run(pStand->GetCardPanel(entry.first), fDelay);
        // The map runs in slot order, so slot 7 starts at once, slot 8 after 0.1 and slot 11 after
        // 0.4 seconds.
        fDelay += START_STEP;
    }
}

void CLeisureActionMgr::StopAllMobLeisure()
{
    for (auto& entry : m_mapSimu)
        entry.second->Stop();
}

void CLeisureActionMgr::PlayMobLeisure(int nPos)
{
    CStandUI* pStand = FindStandUI();
    CLeisureActionSimu* pSimu = FindSimu(nPos);
    if (pStand != nullptr && pSimu != nullptr)
        pSimu->Run(pStand->GetCardPanel(nPos), 0.0f);
}

void CLeisureActionMgr::StopMobLeisure(int nPos)
{
    if (CLeisureActionSimu* pSimu = FindSimu(nPos))
        pSimu->Stop();
}

void CLeisureActionMgr::SetInitPos(int nPos, const engine::Vec2& pt)
{
    if (CLeisureActionSimu* pSimu = FindSimu(nPos))
        pSimu->SetInitPos(pt);
}
