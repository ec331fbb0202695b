/*
 * Shows the player's VIP progress above a page of privileges that can be turned level by level.
 * The level on show is not kept here but in CRechargeLogic: RefVipPanel stores it, and OnTurnPage
 * reads it back to find the neighbouring page. The progress part is drawn apart from the page, so
 * the Ref_VipInfo message can update it without moving the player to another page. That message is
 * registered in InitUI and removed in the destructor.
 */
#include "UI/shop/VipUI.h"

#include <string>
#include <vector>

#include "engine/ListView.h"
#include "engine/LoadingBar.h"
#include "engine/RichText.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/shop/RechargeUI.h"
#include "core/MsgCenterMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "shop/RechargeLogic.h"
#include "tables/ETable.h"
#include "tables/TableDataMgr.h"
#include "tables/ThewBuyParam.h"

namespace
{
const int TAG_BACK = 41;
const int TAG_RECHARGE = 37;
const int TAG_VIP_LEVEL = 32;
const int TAG_BAR = 30;
const int TAG_EXP = 29;
const int TAG_LEVEL_UP = 28;
const int TAG_TITLE = 45;
const int TAG_LEFT_MARK = 90;
const int TAG_LEFT_TEXT = 64;
const int TAG_RIGHT_MARK = 91;
const int TAG_RIGHT_TEXT = 65;
const int TAG_LIST = 63;
const int TEXT_PAGE_TITLE = 69;

CRechargeLogic* Recharge()
{
    return Logic() != nullptr ? Logic()->GetRechargeLogic() : nullptr;
}

int TopVip()
{
    // Levels start at 0, so 16 table rows give a top level of 15. Without tables the result is 0,
    // which stops turning to higher pages.
    return Tables() != nullptr ? Tables()->GetDataCount(TABLE_BUY_THEW) - 1 : 0;
}
} // namespace

CVipUI::~CVipUI()
{
    // Removes the registration made in InitUI, so that no message reaches the screen after its
    // destruction.
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RemoveRegister(this);
    if (m_pListViewEx != nullptr)
        m_pListViewEx->release();
}

bool CVipUI::InitUI(engine::Widget* pRoot)
{
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RegisterMsg("Ref_VipInfo", this, &CVipUI::OnRefVip);
    return CUIBase::InitUI(pRoot);
}

bool CVipUI::DoDataExchange()
{
    BindCtrl(m_pBack, TAG_BACK);
    BindCtrl(m_pRecharge, TAG_RECHARGE);
    BindCtrl(m_pVipLevel, TAG_VIP_LEVEL);
    BindCtrl(m_pBar, TAG_BAR);
    BindCtrl(m_pExp, TAG_EXP);
    BindCtrl(m_pLevelUp, TAG_LEVEL_UP);
    BindCtrl(m_pTitle, TAG_TITLE);
    BindCtrl(m_pLeftMark, TAG_LEFT_MARK);
    BindCtrl(m_pLeftText, m_pLeftMark, TAG_LEFT_TEXT);
    BindCtrl(m_pRightMark, TAG_RIGHT_MARK);
    BindCtrl(m_pRightText, m_pRightMark, TAG_RIGHT_TEXT);
    BindCtrl(m_pList, TAG_LIST);
    if (Logic() != nullptr && Logic()->GetUIToolHelper() != nullptr)
    {
        // The null checks keep a rich text that already exists, so that binding again does not
        // create a second one over the same label.
        if (m_pLevelUpRich == nullptr)
            m_pLevelUpRich = Logic()->GetUIToolHelper()->CreateRichText(m_pLevelUp);
        if (m_pTitleRich == nullptr)
            m_pTitleRich = Logic()->GetUIToolHelper()->CreateRichText(m_pTitle);
    }
    if (m_pList != nullptr)
    {
        m_pList->setGravity(engine::ListViewGravity::LEFT);
        m_pListViewEx = new CListViewEx();
        m_pListViewEx->PushListView(m_pList, 0, 0, 2, false, true, engine::ScrollView::Direction::VERTICAL);
        m_pListViewEx->AddListenerEvent(this, &CVipUI::OnTurnPage);
    }
    return true;
}

bool CVipUI::DoEventAdd()
{
    return AddTouchEvents<CVipUI>({{m_pBack, &CVipUI::OnBack}, {m_pRecharge, &CVipUI::OnRecharge}});
}

void CVipUI::OnShowPanel()
{
    RefCurVip();
    RefVipPanel(ThePlayer() != nullptr ? ThePlayer()->GetDynamicData()->GetVipLevel() : 0);
}

void CVipUI::RefCurVip()
{
    // The drawing is shared with the recharge screen; this screen only hands over its own
    // controls.
    CRechargeUI::DrawVipProgress(m_pVipLevel, m_pBar, m_pExp, m_pLevelUpRich, m_pLevelUp);
}

void CVipUI::RefVipPanel(int nVip)
{
    // Stored before anything is drawn, so OnTurnPage counts from this page even if the rest of the
    // method returns early.
    if (Recharge() != nullptr)
        Recharge()->SetCurShowVip(nVip);
    CUIToolHelper* pTool = Logic() != nullptr ? Logic()->GetUIToolHelper() : nullptr;
    const std::string strTitle =
        Tables() != nullptr ? Tables()->GetConfigText(TEXT_PAGE_TITLE) : std::string();
    if (pTool != nullptr && m_pTitleRich != nullptr)
        pTool->SetRichText(m_pTitleRich,
                           strTitle.empty() ? std::string() : CTextFormat::Format(strTitle, {nVip}), false);
    // At level 0 this text would read VIP-1, but the mark that holds it is hidden then. The right
    // side works the same way at the top level, where the next level has no row.
    CUIToolHelper::SetCtrlText(m_pLeftText, "VIP" + std::to_string(nVip - 1));
    CUIToolHelper::ShowCtrl(m_pLeftMark, nVip >= 1);
    CUIToolHelper::SetCtrlText(m_pRightText, "VIP" + std::to_string(nVip + 1));
    CUIToolHelper::ShowCtrl(m_pRightMark, nVip < TopVip());
    if (m_pList == nullptr)
        return;
    // Emptied before the row is looked up, so a level without a record shows an empty list and not
    // the former page's lines.
    m_pList->removeAllItems();
    const CThewBuyParam* pRow = FindRecord<CThewBuyParam>(TABLE_BUY_THEW, nVip);
    if (pRow == nullptr || pTool == nullptr || Tables() == nullptr)
        return;
    const float fWidth = m_pList->getContentSize().width;
    for (int i = 0; i < pRow->GetWordDesCount(); ++i)
    {
        std::vector<engine::RichElement*> vecElements;
        pTool->GetFinalText(Tables()->GetConfigText(pRow->GetWordDes(i)), vecElements);
        engine::RichText* pItem = engine::RichText::create();
        for (engine::RichElement* pElement : vecElements)
            pItem->pushBackElement(pElement);
        // The first layout measures the text's height. The item is then fixed to the list's width
        // with that height, and needs a second layout because its size has changed.
        pItem->formatText();
        const float fHeight = pItem->getContentSize().height;
        pItem->ignoreContentAdaptWithSize(false);
        pItem->setContentSize(engine::Size(fWidth, fHeight));
        pItem->formatText();
        m_pList->pushBackCustomItem(pItem);
    }
}

void CVipUI::OnTurnPage(enumTurnPage eTurn)
{
    CRechargeLogic* pRecharge = Recharge();
    if (pRecharge == nullptr)
        return;
    const int nShown = pRecharge->GetCurShowVip();
    // A swipe to the left goes one level up and one to the right goes one level down. On level 0
    // or the top level, a swipe past the end changes nothing.
    if (eTurn == TurnPage_QuickLeft && nShown < TopVip())
        RefVipPanel(nShown + 1);
    else if (eTurn == TurnPage_QuickRight && nShown > 0)
        RefVipPanel(nShown - 1);
}

void CVipUI::OnBack(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanel(EUIType_MainSecondaryUI);
}

void CVipUI::OnRecharge(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanel(EUIType_RechargeUI);
}

void CVipUI::OnRefVip(CMsgParam&)
{
    // Only the progress is redrawn; the privilege page being read stays where it is.
    RefCurVip();
}
