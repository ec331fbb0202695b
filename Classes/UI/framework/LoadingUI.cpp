/*
 * Runs two clocks for a pending request, both reset when the panel is shown and advanced by
 * FrameOnMove: one delays the wait animation, the other gives up on the reply. The animation
 * starts playing at once, but its anchor is looked up under the effect panel, which stays hidden
 * until the first clock runs out. Hiding the panel resets both clocks and stops the effect through
 * the id kept in m_nEffectId.
 */
#include "UI/framework/LoadingUI.h"

#include "UI/framework/EffectBaseEvent.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"

namespace
{
enum
{
    TAG_EFFECT_ANCHOR = 10,
    TAG_EFFECT_PANEL = 12,
    TAG_TEXT_1 = 4,
    TAG_TEXT_2 = 6,
    TAG_TEXT_3 = 5,
};
} // namespace

bool CLoadingUI::InitUI(engine::Widget* pRoot)
{
    CUIBase::InitUI(pRoot);
    // Missing controls do not fail the screen; the code that uses the effect panel or the anchor
    // checks for null.
    BindCtrl(m_pEffectPanel, TAG_EFFECT_PANEL);
    BindCtrl(m_pEffectAnchor, m_pEffectPanel, TAG_EFFECT_ANCHOR);
    BindCtrl(m_pText1, m_pEffectPanel, TAG_TEXT_1);
    BindCtrl(m_pText2, m_pEffectPanel, TAG_TEXT_2);
    BindCtrl(m_pText3, m_pEffectPanel, TAG_TEXT_3);
    return true;
}

void CLoadingUI::OnShowPanel()
{
    ShowLoadingUI();
    m_nShowState = SHOW_WAITING;
    m_fShowDelay = 0.0f;
    // An earlier showing may have left the effect panel visible, as OnHidePanel does not touch it.
    SetEffectVisible(false);
}

void CLoadingUI::OnHidePanel()
{
    HideLoadingUI();
    m_nShowState = SHOW_IDLE;
    m_fShowDelay = 0.0f;
}

void CLoadingUI::FrameOnMove(float dt)
{
    if (m_nShowState == SHOW_WAITING)
    {
        m_fShowDelay += dt;
        // Frames of 0.5 s reach 2.0 on the fourth one. The state change then keeps this branch
        // from running again during the same showing.
        if (m_fShowDelay >= SHOW_EFFECT_DELAY)
        {
            m_fShowDelay = 0.0f;
            m_nShowState = SHOW_EFFECT;
            SetEffectVisible(true);
        }
    }
    if (!m_bTiming)
        return;
    m_fFailTime += dt;
    if (m_fFailTime >= FAIL_TIME)
    {
        CUIManager* pUI = CUIManager::m_pInstance;
        // The elapsed time is kept, so the switch is tried again on the next frame.
        if (pUI == nullptr)
            return;
        // Hiding has to come first: it leads to HideLoadingUI, which also hides the load-fail
        // panel and would take away one just shown.
        pUI->HidePanelDirect(EUIType_LoadingUI);
        pUI->ShowPanelDirect(EUIType_LoadFailUI);
    }
}

bool CLoadingUI::ReleaseUI()
{
    return CUIBase::ReleaseUI();
}

void CLoadingUI::ShowLoadingUI()
{
    if (m_pRoot == nullptr)
        return;
    StopEffect();
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CEffectMgr* pEffects = pLogic != nullptr ? pLogic->GetEffectMgr() : nullptr;
    if (pEffects != nullptr && m_pEffectAnchor != nullptr)
    {
        // The effect is centred on the anchor: a size of 200 by 100 gives the point (100, 50).
        const engine::Size& size = m_pEffectAnchor->getContentSize();
        // A missing row ends the combination at once; the panel then shows without it.
        m_nEffectId = pEffects->PlayEffect(
            new CEffectCombinEvent(WAIT_EFFECT_ID, m_pEffectAnchor,
                                   engine::Vec2(size.width / 2.0f, size.height / 2.0f), 0.0f, 0.0f, false));
    }
    StartTime();
}

void CLoadingUI::HideLoadingUI()
{
    StopEffect();
    EndTime();
    if (CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->HidePanelDirect(EUIType_LoadFailUI);
}

void CLoadingUI::StopEffect()
{
    if (m_nEffectId >= 1)
    {
        CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
        CEventMgr* pEvents = pLogic != nullptr ? pLogic->GetEventMgr() : nullptr;
        // The effect is looked up by id because it may have ended by itself; then nothing is found
        // and there is nothing to stop.
        CEffectBaseEvent* pEffect =
            pEvents != nullptr ? dynamic_cast<CEffectBaseEvent*>(pEvents->FindEvent(m_nEffectId)) : nullptr;
        if (pEffect != nullptr)
            pEffect->StopPlay();
    }
    m_nEffectId = 0;
}

void CLoadingUI::StartTime()
{
    m_bTiming = true;
    m_fFailTime = 0.0f;
}

void CLoadingUI::EndTime()
{
    m_bTiming = false;
    m_fFailTime = 0.0f;
}

void CLoadingUI::SetEffectVisible(bool bVisible)
{
    if (m_pEffectPanel != nullptr)
        m_pEffectPanel->setVisible(bVisible);
}

bool CLoadingUI::IsEffectVisible() const
{
    return m_pEffectPanel != nullptr && m_pEffectPanel->isVisible();
}
