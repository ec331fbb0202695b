/*
 * Shows one page of mail and turns taps and page gestures into requests to the mail sender.
 * DoDataExchange binds the controls and wraps the list and slider in a CListViewEx, whose page
 * turns come back to OnTurnPage. The page, take-all and delete-all handlers only send requests;
 * the rows and numbers are set from outside through GetListView, SetMailTotal and SetShowPage.
 */
#include "UI/social/MailListUI.h"

#include <string>

#include "engine/ListView.h"
#include "engine/Slider.h"
#include "engine/Text.h"

#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Roots.h"
#include "social/MailHelper.h"
#include "social/MailSend.h"
#include "tables/ConfigMgr.h"

namespace
{
CMailSend* Sender()
{
    return GameNet() != nullptr ? GameNet()->GetMailSend() : nullptr;
}
} // namespace

CMailListUI::~CMailListUI()
{
    // The wrapper is made with new in DoDataExchange, so this screen owns a reference and gives it
    // back here; it stays null when no list was bound.
    if (m_pListViewEx != nullptr)
        m_pListViewEx->release();
}

bool CMailListUI::DoDataExchange()
{
    BindCtrl(m_pBack, 6);
    BindCtrl(m_pTakeAll, 53);
    BindCtrl(m_pDeleteAll, 8);
    BindCtrl(m_pList, 10);
    BindCtrl(m_pSlider, 12);
    BindCtrl(m_pPageText, 16);
    BindCtrl(m_pBoxText, 19);
    if (m_pList != nullptr)
    {
        m_pListViewEx = new CListViewEx();
        m_pListViewEx->PushListView(m_pList, 0, 0, 2, true, true, engine::ScrollView::Direction::BOTH);
        m_pListViewEx->PushSlider(m_pSlider);
        m_pListViewEx->AddListenerEvent(this, &CMailListUI::OnTurnPage);
    }
    return true;
}

bool CMailListUI::DoEventAdd()
{
    return AddTouchEvents<CMailListUI>({{m_pBack, &CMailListUI::OnBack},
                                        {m_pTakeAll, &CMailListUI::OnTakeAll},
                                        {m_pDeleteAll, &CMailListUI::OnDeleteAll}});
}

void CMailListUI::OnHidePanel()
{
    if (m_pList != nullptr)
        m_pList->removeAllItems();
}

void CMailListUI::SetShowPage(int nPage, int nPages, int)
{
    CUIToolHelper::SetCtrlText(m_pPageText,
                               std::to_string(nPage) + "/" + std::to_string(nPages > 0 ? nPages : 1));
    // SetMailTotal has to run before this, because the box text is built from the stored total,
    // not from an argument. Without the config manager the capacity reads 0.
    const int nCapacity = Logic() != nullptr && Logic()->GetConfigMgr() != nullptr
                              ? Logic()->GetConfigMgr()->GetInt(EConfig_MailBoxCapacity)
                              : 0;
    CUIToolHelper::SetCtrlText(m_pBoxText, std::to_string(m_nMailTotal) + "/" + std::to_string(nCapacity));
}

void CMailListUI::OnTurnPage(enumTurnPage eTurn)
{
    CMailHelper* pMails = Logic() != nullptr ? Logic()->GetMailHelper() : nullptr;
    if (pMails == nullptr || Sender() == nullptr)
        return;
    // A left turn asks for the following page and a right turn for the preceding one: on page 3
    // they request 4 and 2. The current page number is not changed here.
    if (eTurn == TurnPage_QuickLeft)
        Sender()->SendAskMailData(pMails->GetCurPage() + 1, 0);
    else if (eTurn == TurnPage_QuickRight)
        Sender()->SendAskMailData(pMails->GetCurPage() - 1, 0);
}

void CMailListUI::OnBack(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    if (m_pList != nullptr)
        m_pList->removeAllItems();
    if (Screens() != nullptr)
        Screens()->ShowPanel(EUIType_MainSecondaryUI);
}

void CMailListUI::OnTakeAll(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && Sender() != nullptr)
        Sender()->GetMailAll();
}

void CMailListUI::OnDeleteAll(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && Sender() != nullptr)
        Sender()->DeleteMail(0);
}
