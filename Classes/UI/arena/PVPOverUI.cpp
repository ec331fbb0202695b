/*
 * Shows the gold and coin won in a PvP fight with a victory or defeat effect. OnShowPanel clears
 * the stored values, so the setters must be called after the panel is shown, and RefreshUI after
 * them to put the values on screen. Hiding the panel stops the effect and clears the values again.
 */
#include "UI/arena/PVPOverUI.h"

#include <string>

#include "engine/Text.h"

#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/PvpSend.h"
#include "game/Roots.h"

namespace
{
const int TAG_GOLD = 1799;
const int TAG_COIN = 1800;
const int TAG_CONTINUE = 1696;
const int TAG_EFFECT_HOLDER = 1816;
} // namespace

bool CPVPOverUI::DoDataExchange()
{
    BindCtrl(m_pGold, TAG_GOLD);
    BindCtrl(m_pCoin, TAG_COIN);
    BindCtrl(m_pContinueBtn, TAG_CONTINUE);
    BindCtrl(m_pEffectHolder, TAG_EFFECT_HOLDER);
    if (m_pEffectHolder != nullptr && Screens() != nullptr)
        Screens()->LoadCtrlEmptyTexture(m_pEffectHolder);
    return true;
}

bool CPVPOverUI::DoEventAdd()
{
    return AddTouchEvent<CPVPOverUI>(m_pContinueBtn, &CPVPOverUI::OnClickContinueBtn);
}

// The effect is stopped before its id is cleared, since the id is the only handle kept on it.
void CPVPOverUI::ResetValues()
{
    StopEffectEvent(m_nEffectId);
    m_nEffectId = 0;
    m_nGoldGained = 0;
    m_nCoinGained = 0;
    m_bWin = false;
}

void CPVPOverUI::OnShowPanel()
{
    ResetValues();
    CUIToolHelper::SetCtrlText(m_pGold, "0");
    CUIToolHelper::SetCtrlText(m_pCoin, "0");
}

void CPVPOverUI::OnHidePanel()
{
    ResetValues();
}

void CPVPOverUI::RefreshUI()
{
    CUIToolHelper::SetCtrlText(m_pGold, std::to_string(m_nGoldGained));
    CUIToolHelper::SetCtrlText(m_pCoin, std::to_string(m_nCoinGained));
    if (m_pEffectHolder == nullptr)
        return;
    // A second refresh would otherwise leave the earlier effect running with its id overwritten.
    StopEffectEvent(m_nEffectId);
    // Half the holder's size is its middle: 200 by 100 gives (100, 50).
    const engine::Size size = m_pEffectHolder->getContentSize();
    m_nEffectId = PlayEffectEvent(new CEffectCombinEvent(m_bWin ? EFFECT_WIN : EFFECT_LOSE, m_pEffectHolder,
                                                         engine::Vec2(size.width / 2, size.height / 2), 0.0f,
                                                         0.0f, false));
}

void CPVPOverUI::OnClickContinueBtn(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        CPvpSend::SendGetPvpChallengeList();
}
