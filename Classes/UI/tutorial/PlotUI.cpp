/*
 * Shows a tutorial story line. "Plot_Start" picks the sub-panel, head picture and position, blanks
 * the text and starts the step's delay; after it StartShowPlot makes the one sub-panel visible and
 * allows clicks, and "Plot_SetContent" fills in the text. Taps are answered with "Click_Plot" and
 * the step number, through the touch handlers of the panels and the root, and for kinds 2 and 3
 * also through a listener covering the whole screen. m_nStep and m_nPanelType carry the line
 * across the delay.
 */
#include "UI/tutorial/PlotUI.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "engine/Text.h"

#include "UI/framework/UIManager.h"
#include "UI/framework/WaitEffect.h"
#include "core/MsgCenterMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/NewbieInfo.h"
#include "tables/Plot.h"

namespace
{
enum
{
    // Tag 29 belongs to index 1 of the panel arrays and tag 30 to index 0; the constant names
    // follow the index, not the tag order.
    TAG_PANEL_1 = 29,
    TAG_PANEL_0 = 30,
    TAG_PANEL_2 = 46,
    TAG_PANEL_3 = 69,
    TAG_KEZHI = 73,
    TAG_EXTRA = 39,
};

// Panel kinds 2 and 3 take one tap anywhere on the screen.
bool IsFullScreenKind(int nKind)
{
    return nKind == 2 || nKind == 3;
}

const CNewbieInfo* FindStep(int nStep)
{
    return FindRecord<CNewbieInfo>(TABLE_NEWBIE, nStep);
}
} // namespace

CPlotUI::~CPlotUI()
{
    if (CMsgCenterMgr* pMsgCenter = MsgCenter())
        pMsgCenter->RemoveRegister(this);
    RemoveTapListener();
    if (m_pTapNode != nullptr)
        m_pTapNode->release();
}

bool CPlotUI::InitUI(engine::Widget* pRoot)
{
    const bool bOk = CUIBase::InitUI(pRoot);
    if (CMsgCenterMgr* pMsgCenter = MsgCenter())
    {
        pMsgCenter->RegisterMsg("Plot_Start", this, &CPlotUI::OnStartPlot);
        pMsgCenter->RegisterMsg("Plot_SetContent", this, &CPlotUI::OnSetContent);
        pMsgCenter->RegisterMsg("Plot_HideKeZhi", this, &CPlotUI::OnHideKeZhi);
    }
    return bOk;
}

bool CPlotUI::DoDataExchange()
{
    engine::Layout*& pPanel1 = m_pPanel[1];
    engine::Layout*& pPanel0 = m_pPanel[0];
    if (BindCtrl(pPanel1, TAG_PANEL_1) != nullptr)
    {
        BindCtrl(m_pText[1], pPanel1, 22);
        BindCtrl(m_pHead[1], pPanel1, 23);
        // The marks are indexed the other way round from the panels: mark 0 sits in panel 1 and
        // mark 1 in panel 0.
        BindCtrl(m_pMark[0], pPanel1, 53);
    }
    if (BindCtrl(pPanel0, TAG_PANEL_0) != nullptr)
    {
        BindCtrl(m_pText[0], pPanel0, 25);
        BindCtrl(m_pHead[0], pPanel0, 24);
        BindCtrl(m_pMark[1], pPanel0, 54);
    }
    // Panels 2 and 3 hold the head one level deeper, in a frame that is needed again below to clip
    // the picture to its bounds.
    engine::Layout* pFrame2 = nullptr;
    if (BindCtrl(m_pPanel[2], TAG_PANEL_2) != nullptr)
    {
        BindCtrl(m_pText[2], m_pPanel[2], 52);
        if (BindCtrl(pFrame2, m_pPanel[2], 74) != nullptr)
            BindCtrl(m_pHead[2], pFrame2, 51);
    }
    engine::Layout* pFrame3 = nullptr;
    if (BindCtrl(m_pPanel[3], TAG_PANEL_3) != nullptr)
    {
        BindCtrl(m_pText[3], m_pPanel[3], 72);
        if (BindCtrl(pFrame3, m_pPanel[3], 75) != nullptr)
            BindCtrl(m_pHead[3], pFrame3, 71);
    }
    BindCtrl(m_pKeZhi, TAG_KEZHI);
    BindCtrl(m_pExtra, TAG_EXTRA);
    for (engine::ImageView* pMark : m_pMark)
        if (pMark != nullptr)
            PlayActionBlink(pMark, 0);
    for (engine::Layout* pFrame : {pFrame2, pFrame3})
        if (pFrame != nullptr)
            pFrame->setClippingEnabled(true);
    if (m_pKeZhi != nullptr)
        m_pKeZhi->setVisible(false);
    return true;
}

bool CPlotUI::DoEventAdd()
{
    return AddTouchEvents<CPlotUI>({{m_pPanel[1], &CPlotUI::OnClickPlot},
                                    {m_pPanel[0], &CPlotUI::OnClickPlot},
                                    {m_pPanel[2], &CPlotUI::OnClickPlot},
                                    {m_pPanel[3], &CPlotUI::OnClickPlot},
                                    {m_pRoot, &CPlotUI::OnClickPlot}});
}

bool CPlotUI::ReleaseUI()
{
    RemoveTapListener();
    return CUIBase::ReleaseUI();
}

void CPlotUI::OnHidePanel()
{
    RemoveTapListener();
}

engine::Layout* CPlotUI::GetSubPanel(int nKind) const
{
    return nKind >= 0 && nKind < PANEL_COUNT ? m_pPanel[nKind] : nullptr;
}

engine::Text* CPlotUI::GetText(int nKind) const
{
    return nKind >= 0 && nKind < PANEL_COUNT ? m_pText[nKind] : nullptr;
}

engine::ImageView* CPlotUI::GetHead(int nKind) const
{
    return nKind >= 0 && nKind < PANEL_COUNT ? m_pHead[nKind] : nullptr;
}

void CPlotUI::PostClick()
{
    if (CMsgCenterMgr* pMsgCenter = MsgCenter())
        pMsgCenter->DispatchMsg("Click_Plot", m_nStep);
}

void CPlotUI::OnClickPlot(engine::Ref*, engine::TouchEventType eType)
{
    // m_bCanClick is false during the step's delay, so a tap here cannot report a line that is not
    // yet visible.
    if (IsTouchEnded(eType) && m_bCanClick)
        PostClick();
}

void CPlotUI::OnStartPlot(CMsgParam& param)
{
    const CPlot* pPlot = static_cast<const CPlot*>(param.m_pObj);
    // Without a plot record or panels 0 and 1 the message is dropped whole and the previous line
    // stays.
    if (m_pPanel[0] == nullptr || m_pPanel[1] == nullptr || pPlot == nullptr)
        return;
    m_nStep = param.m_nInt;
    m_nPanelType = pPlot->GetPanelType();
    // A kind 2 or 3 line may have left its listener behind. It does not look at m_bCanClick, so
    // during the delay it would report the new step's number.
    RemoveTapListener();
    CUIManager* pScreens = Screens();
    // The four sub-panels are prepared alike although one is shown, so StartShowPlot only has to
    // switch visibility. The blank text stays until "Plot_SetContent" arrives.
    for (int i = 0; i < PANEL_COUNT; ++i)
    {
        if (m_pPanel[i] != nullptr)
        {
            m_pPanel[i]->setVisible(false);
            m_pPanel[i]->setPosition(pPlot->GetPos());
        }
        if (m_pHead[i] != nullptr && pScreens != nullptr)
            pScreens->LoadCtrlTextureSync(m_pHead[i], pPlot->GetHead());
        if (m_pText[i] != nullptr)
            m_pText[i]->setString(" ");
    }
    if (m_pExtra != nullptr)
        m_pExtra->setVisible(pPlot->IsVisible());
    StartWait();
}

void CPlotUI::StartWait()
{
    const CNewbieInfo* pInfo = FindStep(m_nStep);
    const float fDelay = pInfo != nullptr ? pInfo->GetDelayTime() : 0.0f;
    // No delay, or no root to run the wait on, shows the line at once; so does a PlayEffectEvent
    // result of 0 below, which would otherwise leave clicks blocked.
    if (fDelay <= 0.0f || m_pRoot == nullptr)
    {
        StartShowPlot();
        return;
    }
    m_bCanClick = false;
    CWaitEffect* pWait = new CWaitEffect(m_pRoot, fDelay, false);
    pWait->RegisterCallBack(this, &CPlotUI::OnWaitEnd);
    if (PlayEffectEvent(pWait) == 0)
        StartShowPlot();
}

void CPlotUI::OnWaitEnd(int)
{
    StartShowPlot();
}

void CPlotUI::StartShowPlot()
{
    m_bCanClick = true;
    ShowSubPanel(m_nPanelType);
    if (m_pKeZhi != nullptr)
    {
        const CNewbieInfo* pInfo = FindStep(m_nStep);
        // The control appears just for steps whose complete event is 1; a missing table row hides
        // it.
        m_pKeZhi->setVisible(pInfo != nullptr && pInfo->GetCompleteEvent() == 1);
    }
}

void CPlotUI::ShowSubPanel(int nKind)
{
    for (int i = 0; i < PANEL_COUNT; ++i)
        if (m_pPanel[i] != nullptr)
            m_pPanel[i]->setVisible(i == nKind);
    if (IsFullScreenKind(nKind))
        AddTapListener();
}

void CPlotUI::AddTapListener()
{
    if (m_pRoot == nullptr)
        return;
    RemoveTapListener();
    if (m_pTapNode == nullptr)
    {
        m_pTapNode = engine::Node::create();
        m_pTapNode->retain();
        m_pTapNode->setContentSize(engine::Director::getInstance()->getWinSize());
        m_pRoot->addChild(m_pTapNode, 1);
    }
    m_pTapListener = engine::EventListenerTouchOneByOne::create();
    m_pTapListener->retain();
    // Touches are not swallowed, so controls underneath can still receive the tap.
    m_pTapListener->setSwallowTouches(false);
    m_pTapListener->onTouchBegan = [this](engine::Touch*, engine::Event*)
    {
        // The click is reported when the finger goes down. The listener serves a single tap: its
        // end or cancel removes it, and ShowSubPanel adds a new one for the next full-screen line.
        PostClick();
        return true;
    };
    m_pTapListener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    m_pTapListener->onTouchEnded = [this](engine::Touch*, engine::Event*) { RemoveTapListener(); };
    m_pTapListener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { RemoveTapListener(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        m_pTapListener, m_pTapNode);
}

void CPlotUI::RemoveTapListener()
{
    DropTouchListener(m_pTapListener);
}

void CPlotUI::OnSetContent(CMsgParam& param)
{
    if (m_pText[1] == nullptr || m_pText[0] == nullptr)
        return;
    // The text goes to all four controls, so it is right whichever sub-panel is visible.
    for (engine::Text* pText : m_pText)
        if (pText != nullptr)
            pText->setString(param.m_strText);
}

void CPlotUI::OnHideKeZhi(CMsgParam&)
{
    if (m_pKeZhi != nullptr)
        m_pKeZhi->setVisible(false);
}
