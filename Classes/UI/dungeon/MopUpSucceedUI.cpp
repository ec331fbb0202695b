#include "UI/dungeon/MopUpSucceedUI.h"

#include "engine/ListView.h"

#include "UI/framework/UIManager.h"
#include "game/Roots.h"

namespace
{
// A child of the root that the screen keeps apart from the layout.
engine::Widget* TakeOut(engine::Widget* pRoot, int nTag)
{
    engine::Widget* pWidget = nullptr;
    if (CUIBase::BindCtrl(pWidget, pRoot, nTag) == nullptr)
        return nullptr;
    pWidget->retain();
    pWidget->removeFromParent();
    return pWidget;
}
} // namespace

CMopUpSucceedUI::~CMopUpSucceedUI()
{
    for (engine::Widget* pWidget : {m_pEndPanel, m_pExtraTitle})
    {
        if (pWidget != nullptr)
            pWidget->release();
    }
}

bool CMopUpSucceedUI::DoDataExchange()
{
    BindCtrl(m_pList, TAG_LIST);
    BindCtrl(m_pClose, TAG_CLOSE);
    if (m_pEndPanel == nullptr)
        m_pEndPanel = TakeOut(m_pRoot, TAG_END_PANEL);
    if (m_pExtraTitle == nullptr)
        m_pExtraTitle = TakeOut(m_pRoot, TAG_EXTRA_TITLE);
    return true;
}

bool CMopUpSucceedUI::DoEventAdd()
{
    return AddTouchEvent<CMopUpSucceedUI>(m_pClose, &CMopUpSucceedUI::OnClose);
}

void CMopUpSucceedUI::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || !m_bCanClose || Screens() == nullptr)
        return;
    if (m_pList != nullptr)
        m_pList->removeAllItems();
    // Hidden at once: the release waits for the next frame, and the pending steps of the
    // sequence must find the screen gone before that.
    Screens()->HidePanelDirect(EUIType_MopUpSucceedUI);
    Screens()->ReleaseUI(EUIType_MopUpSucceedUI);
}
