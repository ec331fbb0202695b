/*
 * Builds one row of the server choice and handles a pick in it. InitUI clones the shared template
 * on the first call, hides all six controls and lets FillSide copy each server into the row and
 * show what it needs. A touch on a button passes that copy to Pick, which hides the list, gives
 * the choice to the login screen and then puts it in front of the recent servers held by the list
 * screen. The template is shared by the rows until ReleaseTemplate, while each row holds its own
 * reference to its clone.
 */
#include "UI/login/ServerListItemUI.h"

#include "engine/Button.h"
#include "engine/Layout.h"

#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/login/LoginGameUI.h"
#include "UI/login/LoginSelectServerUI.h"
#include "game/Roots.h"
#include "login/ServerList.h"

engine::Layout* CServerListItemUI::m_pPanelTemplate = nullptr;

namespace
{
constexpr auto Show = &CUIToolHelper::ShowCtrl;
} // namespace

CServerListItemUI::~CServerListItemUI()
{
    if (m_pRow != nullptr)
        m_pRow->release();
}

void CServerListItemUI::ReleaseTemplate()
{
    if (m_pPanelTemplate != nullptr)
        m_pPanelTemplate->release();
    // With the pointer back at null, the next new row builds the template again; rows already
    // cloned keep their own widgets.
    m_pPanelTemplate = nullptr;
}

void CServerListItemUI::InitUI(SServerInfo* pLeft, SServerInfo* pRight)
{
    // Runs once per row: later calls reuse the bound controls, so the touch handlers are not added
    // twice. If the clone fails, m_pRow stays null and the next call tries again.
    if (m_pRow == nullptr)
    {
        if (m_pPanelTemplate == nullptr && Screens() != nullptr)
        {
            m_pPanelTemplate = Screens()->CreateWidget(EUIType_SelectServerUI);
            if (m_pPanelTemplate != nullptr)
                m_pPanelTemplate->retain();
        }
        m_pRow =
            m_pPanelTemplate != nullptr ? dynamic_cast<engine::Layout*>(m_pPanelTemplate->clone()) : nullptr;
        if (m_pRow == nullptr)
            return;
        m_pRow->retain();
        BindCtrl(m_pLeftBtn, m_pRow, 27);
        BindCtrl(m_pRightBtn, m_pRow, 28);
        BindCtrl(m_pLeftNew, m_pRow, 45);
        BindCtrl(m_pLeftStatus, m_pRow, 46);
        BindCtrl(m_pRightNew, m_pRow, 47);
        BindCtrl(m_pRightStatus, m_pRow, 48);
        m_pRoot = m_pRow;
        // Read before FillSide can paint the titles white or grey, because a reused row must get
        // the layout's own colour back.
        if (m_pLeftBtn != nullptr)
            m_leftColor = m_pLeftBtn->getTitleColor();
        if (m_pRightBtn != nullptr)
            m_rightColor = m_pRightBtn->getTitleColor();
        AddTouchEvent(m_pLeftBtn, &CServerListItemUI::ButtonLeftClick);
        AddTouchEvent(m_pRightBtn, &CServerListItemUI::ButtonRightClick);
    }
    for (engine::Widget* pWidget :
         {static_cast<engine::Widget*>(m_pLeftBtn), static_cast<engine::Widget*>(m_pRightBtn), m_pLeftNew,
          m_pLeftStatus, m_pRightNew, m_pRightStatus})
        Show(pWidget, false);
    // A reused row starts from the template's colours.
    if (m_pLeftBtn != nullptr)
        m_pLeftBtn->setTitleColor(m_leftColor);
    if (m_pRightBtn != nullptr)
        m_pRightBtn->setTitleColor(m_rightColor);
    FillSide(pLeft, m_left, m_pLeftBtn, m_pLeftNew, m_pLeftStatus);
    FillSide(pRight, m_right, m_pRightBtn, m_pRightNew, m_pRightStatus);
}

void CServerListItemUI::FillSide(const SServerInfo* pInfo, SServerInfo& kept, engine::Button* pButton,
                                 engine::Widget* pNew, engine::Widget* pStatus)
{
    // The button is already hidden by InitUI. Clearing the copy keeps the getters from reporting
    // the server of an earlier fill.
    if (pInfo == nullptr)
    {
        kept.Clear();
        return;
    }
    kept = *pInfo;
    if (pButton == nullptr)
        return;
    pButton->setTitleText(kept.strName);
    pButton->setVisible(true);
    switch (kept.nStatus)
    {
        case EServerStatus_Busy:
            pButton->setTitleColor(engine::Color3B::WHITE);
            Show(pStatus, true);
            break;
        case EServerStatus_New:
            pButton->setTitleColor(engine::Color3B::WHITE);
            Show(pNew, true);
            break;
        case EServerStatus_Closed:
            pButton->setTitleColor(engine::Color3B::GRAY);
            break;
        // Other statuses keep the template's title colour and show no mark.
        default:
            break;
    }
}

void CServerListItemUI::ButtonLeftClick(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType))
        Pick(m_left);
}

void CServerListItemUI::ButtonRightClick(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType))
        Pick(m_right);
}

void CServerListItemUI::Pick(const SServerInfo& info)
{
    // The copy is a member, so the pointer handed on below stays valid after this call for as long
    // as the row lives.
    m_chosen = info;
    HidePanelDirect(EUIType_LoginSelectServerUI);
    CLoginGameUI* pStart =
        Screens() != nullptr ? dynamic_cast<CLoginGameUI*>(Screens()->GetUI(EUIType_LoginGameUI)) : nullptr;
    if (pStart != nullptr)
    {
        pStart->SetSelectServerInfo(&m_chosen);
        switch (m_chosen.nStatus)
        {
            case EServerStatus_Busy:
            case EServerStatus_New:
                pStart->ShowServerStatus(m_chosen.nStatus);
                break;
            default:
                // A plain server is greyed here as well; the list has no other mark for it.
                pStart->ShowServerStatus(EServerStatus_Closed);
                break;
        }
    }
    RefreshLatestServer(&m_chosen);
}

void CServerListItemUI::RefreshLatestServer(SServerInfo* pInfo)
{
    CLoginSelectServerUI* pList =
        Screens() != nullptr
            ? dynamic_cast<CLoginSelectServerUI*>(Screens()->GetUI(EUIType_LoginSelectServerUI))
            : nullptr;
    if (pList == nullptr || pInfo == nullptr)
        return;
    SServerList& list = pList->GetServerList();
    if (list.arrRecent[0].IsSameServer(*pInfo))
        return;
    // Shifts from the back so that each entry is copied before it is overwritten. Slot numbers
    // start at 1 and the array at 0: with three slots, slot 3 takes arrRecent[1], slot 2 takes
    // arrRecent[0], and the pick then goes to slot 1.
    for (int nSlot = SServerList::MAX_RECENT; nSlot > 1; --nSlot)
    {
        list.arrRecent[nSlot - 1] = list.arrRecent[nSlot - 2];
        SServerList::WriteSlot(nSlot, list.arrRecent[nSlot - 1]);
    }
    list.arrRecent[0] = *pInfo;
    SServerList::WriteSlot(1, list.arrRecent[0]);
}
