/*
 * Binds the sharing screen's controls under one panel and wires two touch handlers, of which the
 * close one alone acts, hiding the screen when the touch ends.
 */
#include "UI/quiz/OrdealShareUI.h"

#include "engine/Button.h"

#include "UI/framework/UIManager.h"
#include "game/Roots.h"

namespace
{
const int TAG_PANEL = 4;
const int TAG_SHARE = 10;
const int TAG_CLOSE = 11;
const int TAG_UNUSED = 12;
} // namespace

bool COrdealShareUI::DoDataExchange()
{
    BindCtrl(m_pPanel, TAG_PANEL);
    BindCtrl(m_pShare, m_pPanel, TAG_SHARE);
    BindCtrl(m_pClose, m_pPanel, TAG_CLOSE);
    BindCtrl(m_pUnused, m_pPanel, TAG_UNUSED);
    return true;
}

bool COrdealShareUI::DoEventAdd()
{
    return AddTouchEvents<COrdealShareUI>(
        {{m_pShare, &COrdealShareUI::OnShare}, {m_pClose, &COrdealShareUI::OnClose}});
}

void COrdealShareUI::OnShare(engine::Ref*, engine::TouchEventType) {}

void COrdealShareUI::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    // Waiting for the end of the touch keeps its earlier phases from hiding the screen.
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->HidePanelDirect(EUIType_OrdealShareUI);
}
