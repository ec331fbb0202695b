/*
 * Binds the close button of a page without other controls and hides the page once a touch on that
 * button has ended.
 */
#include "UI/arena/CrusadeRuleUI.h"

#include "game/Roots.h"

namespace
{
const int TAG_CLOSE = 268;
} // namespace

bool CCrusadeRuleUI::DoDataExchange()
{
    BindCtrl(m_pClose, TAG_CLOSE);
    return true;
}

bool CCrusadeRuleUI::DoEventAdd()
{
    return AddTouchEvent<CCrusadeRuleUI>(m_pClose, &CCrusadeRuleUI::OnClose);
}

void CCrusadeRuleUI::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_CrusadeRuleUI);
}
