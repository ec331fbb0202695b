/*
 * Switches music and sound effects on and off from the settings screen. OnShowPanel copies the
 * sound helper's two states onto the marks; a finished touch on a button then flips its mark and
 * sends the new state to the helper. The next state is derived from the mark, so OnShowPanel has
 * to bring the marks in line before the buttons are used.
 */
#include "UI/main/SystemSetUI.h"

#include "engine/Button.h"

#include "UI/framework/UIManager.h"
#include "core/SoundHelper.h"
#include "game/GameLogicMgr.h"

namespace
{
// Tags 7 and 13 are the marks that show a state; 9 and 11 are the buttons that take the touch.
const int TAG_BACK = 16;
const int TAG_MUSIC_ON = 7;
const int TAG_EFFECT_ON = 13;
const int TAG_MUSIC = 9;
const int TAG_EFFECT = 11;

// Null while the game logic does not exist, so callers test the result.
CSoundHelper* Sound()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetSoundHelper() : nullptr;
}
} // namespace

bool CSystemSetUI::DoDataExchange()
{
    BindCtrl(m_pBackBtn, TAG_BACK);
    BindCtrl(m_pMusicOnMark, TAG_MUSIC_ON);
    BindCtrl(m_pEffectOnMark, TAG_EFFECT_ON);
    BindCtrl(m_pMusicBtn, TAG_MUSIC);
    BindCtrl(m_pEffectBtn, TAG_EFFECT);
    return true;
}

bool CSystemSetUI::DoEventAdd()
{
    return AddTouchEvents<CSystemSetUI>({
        {m_pBackBtn, &CSystemSetUI::ButtonBackEvent},
        {m_pMusicBtn, &CSystemSetUI::ButtonClickMusicEvent},
        {m_pEffectBtn, &CSystemSetUI::ButtonClickEffectEvent},
    });
}

// Without a sound helper the marks keep the visibility they had.
void CSystemSetUI::OnShowPanel()
{
    CSoundHelper* pSound = Sound();
    if (pSound == nullptr)
        return;
    if (m_pMusicOnMark != nullptr)
        m_pMusicOnMark->setVisible(pSound->IsMusicOn());
    if (m_pEffectOnMark != nullptr)
        m_pEffectOnMark->setVisible(pSound->IsEffectOn());
}

void CSystemSetUI::ButtonBackEvent(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    // Showing the menu hides this screen as the current one.
    if (IsTouchEnded(eType) && CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->ShowPanel(EUIType_SystemUI);
}

void CSystemSetUI::ButtonClickMusicEvent(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType) || m_pMusicOnMark == nullptr)
        return;
    // A visible mark means on, so the new state is the opposite of what is shown. The mark changes
    // even when there is no helper to receive the state.
    const bool bOn = !m_pMusicOnMark->isVisible();
    m_pMusicOnMark->setVisible(bOn);
    if (CSoundHelper* pSound = Sound())
        pSound->SetPlayMusicState(bOn);
}

void CSystemSetUI::ButtonClickEffectEvent(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    // The mark holds the state to be flipped, so without it a touch has no effect and the helper
    // is left alone.
    if (!IsTouchEnded(eType) || m_pEffectOnMark == nullptr)
        return;
    const bool bOn = !m_pEffectOnMark->isVisible();
    m_pEffectOnMark->setVisible(bOn);
    if (CSoundHelper* pSound = Sound())
        pSound->SetPlayEffectState(bOn);
}
