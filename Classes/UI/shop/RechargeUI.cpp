/*
 * Fills the recharge screen through messages. InitUI registers the handlers; showing the panel
 * redraws the VIP block and, while no row object exists yet, asks the recharge logic for the
 * packs. A push message carries one pack, which takes the row object whose index equals the number
 * of items then in the list. A clear message empties the list but leaves the row objects in
 * m_vecRow, so a refill starts again at index 0 with the same rows.
 */
#include "UI/shop/RechargeUI.h"

#include <string>

#include "engine/ListView.h"
#include "engine/LoadingBar.h"
#include "engine/RichText.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/shop/RechargeListUI.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "shop/RechargeLogic.h"
#include "tables/ETable.h"
#include "tables/RechargeInfo.h"
#include "tables/TableDataMgr.h"

namespace
{
const int TAG_BACK = 6;
const int TAG_VIP = 7;
const int TAG_VIP_LEVEL = 15;
const int TAG_BAR = 18;
const int TAG_EXP = 19;
const int TAG_LEVEL_UP = 20;
const int TAG_LIST = 12;
const int TEXT_LEVEL_UP = 68;
const int TEXT_TOP_LEVEL = 70;

} // namespace

CRechargeUI::~CRechargeUI()
{
    // The handlers were registered with this pointer, so the registration must not outlive the
    // object.
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RemoveRegister(this);
    for (CRechargeListUI* pRow : m_vecRow)
    {
        pRow->ReleaseUI();
        pRow->release();
    }
}

bool CRechargeUI::InitUI(engine::Widget* pRoot)
{
    if (CMsgCenterMgr* pMsg = MsgCenter())
    {
        pMsg->RegisterMsg("Recharge_ClearUI", this, &CRechargeUI::OnClear);
        pMsg->RegisterMsg("Recharge_PushRecharge", this, &CRechargeUI::OnPush);
        pMsg->RegisterMsg("Ref_VipInfo", this, &CRechargeUI::OnRefVip);
    }
    return CUIBase::InitUI(pRoot);
}

bool CRechargeUI::DoDataExchange()
{
    BindCtrl(m_pBack, TAG_BACK);
    BindCtrl(m_pVip, TAG_VIP);
    BindCtrl(m_pVipLevel, TAG_VIP_LEVEL);
    BindCtrl(m_pBar, TAG_BAR);
    BindCtrl(m_pExp, TAG_EXP);
    BindCtrl(m_pLevelUp, TAG_LEVEL_UP);
    BindCtrl(m_pList, TAG_LIST);
    // The rich text is made once from the level-up label; a repeated exchange keeps the first one.
    if (m_pRichText == nullptr && Logic() != nullptr && Logic()->GetUIToolHelper() != nullptr)
        m_pRichText = Logic()->GetUIToolHelper()->CreateRichText(m_pLevelUp);
    return true;
}

bool CRechargeUI::DoEventAdd()
{
    return AddTouchEvents<CRechargeUI>({{m_pBack, &CRechargeUI::OnBack}, {m_pVip, &CRechargeUI::OnVip}});
}

void CRechargeUI::OnShowPanel()
{
    RefCurVip();
    // Rows survive a clear, so this request goes out only until the first row has been stored;
    // later showings leave the list as the messages made it.
    if (m_vecRow.empty() && Logic() != nullptr && Logic()->GetRechargeLogic() != nullptr)
        Logic()->GetRechargeLogic()->RefRechargeUI();
}

void CRechargeUI::DrawVipProgress(engine::Text* pLevel, engine::LoadingBar* pBar, engine::Text* pExp,
                                  engine::RichText* pRichText, const engine::Text* pAnchor)
{
    CPlayer* pPlayer = ThePlayer();
    CRechargeLogic* pRecharge = Logic() != nullptr ? Logic()->GetRechargeLogic() : nullptr;
    if (pPlayer == nullptr || pRecharge == nullptr || Tables() == nullptr)
        return;
    const int nVip = pPlayer->GetDynamicData()->GetVipLevel();
    const int nExp = pRecharge->GetCurLevelExp();
    const int nGoal = pRecharge->GetCurLevelUpNeedExp();
    // The last row index of the table is the top level: with 16 rows, level 15 is the top and
    // level 14 still shows a goal.
    const bool bTop = nVip >= Tables()->GetDataCount(TABLE_BUY_THEW) - 1;
    CUIToolHelper::SetCtrlText(pLevel, std::to_string(nVip));
    std::string strLine;
    if (bTop)
    {
        // The top level has no next goal, so the bar is full and the text repeats the exp, as in
        // 500/500.
        if (pBar != nullptr)
            pBar->setPercent(100.0f);
        CUIToolHelper::SetCtrlText(pExp, std::to_string(nExp) + "/" + std::to_string(nExp));
        strLine = UIText(TEXT_TOP_LEVEL);
    }
    else
    {
        if (pBar != nullptr)
            pBar->setPercent(static_cast<float>(CRechargeLogic::GetLevelPercent(nExp, nGoal)));
        CUIToolHelper::SetCtrlText(pExp, std::to_string(nExp) + "/" + std::to_string(nGoal));
        const std::string strFormat = UIText(TEXT_LEVEL_UP);
        // With 30 exp of a goal of 100 at level 2 the format gets 70 and 3. The goal is widened
        // before the subtraction, which is then done in 64 bits.
        if (!strFormat.empty())
            strLine = CTextFormat::Format(strFormat, {static_cast<long long>(nGoal) - nExp, nVip + 1});
    }
    if (pRichText == nullptr || Logic()->GetUIToolHelper() == nullptr)
        return;
    Logic()->GetUIToolHelper()->SetRichText(pRichText, strLine, false);
    // Anchored at half its width and set to the label's x, the line stays centred there whatever
    // its length.
    pRichText->setAnchorPoint(engine::Vec2(0.5f, pRichText->getAnchorPoint().y));
    if (pAnchor != nullptr)
        pRichText->setPositionX(pAnchor->getPositionX());
}

void CRechargeUI::RefCurVip()
{
    DrawVipProgress(m_pVipLevel, m_pBar, m_pExp, m_pRichText, m_pLevelUp);
}

CRechargeListUI* CRechargeUI::GetRow(int nIndex) const
{
    return nIndex >= 0 && nIndex < static_cast<int>(m_vecRow.size()) ? m_vecRow[static_cast<size_t>(nIndex)]
                                                                     : nullptr;
}

void CRechargeUI::PushRechargeInfo(const CRechargeInfo& info)
{
    if (m_pList == nullptr)
        return;
    // The item count is the index of the next row: with 3 items in the list the pack goes to row
    // 3, and a new object is made only if m_vecRow ends before it.
    const size_t uIndex = m_pList->getItems().size();
    while (m_vecRow.size() <= uIndex)
    {
        CRechargeListUI* pRow = new CRechargeListUI();
        if (!pRow->InitRow())
        {
            // A row without a root is never stored, which is why GetRootWidget can be used below
            // without a null check.
            pRow->release();
            return;
        }
        m_vecRow.push_back(pRow);
    }
    CRechargeListUI* pRow = m_vecRow[uIndex];
    pRow->SetRechargeListUI(info);
    // A root that has a parent is already placed and must not be added a second time.
    if (pRow->GetRootWidget()->getParent() == nullptr)
        m_pList->pushBackCustomItem(pRow->GetRootWidget());
}

void CRechargeUI::ClearRechargeList()
{
    if (m_pList != nullptr)
        m_pList->removeAllItems();
}

void CRechargeUI::OnBack(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanel(EUIType_MainSecondaryUI);
}

void CRechargeUI::OnVip(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanel(EUIType_VipUI);
}

void CRechargeUI::OnClear(CMsgParam&)
{
    ClearRechargeList();
}

void CRechargeUI::OnPush(CMsgParam& param)
{
    // The cast is unchecked: the sender of this message must pass a CRechargeInfo or null.
    if (const CRechargeInfo* pInfo = static_cast<const CRechargeInfo*>(param.GetObj()))
        PushRechargeInfo(*pInfo);
}

void CRechargeUI::OnRefVip(CMsgParam&)
{
    RefCurVip();
}
