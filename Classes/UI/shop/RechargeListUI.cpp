/*
 * Shows one recharge pack as a list row and sends the pack's id when the row is touched. Rows are
 * cloned from a static template that the first InitRow creates and retains. Unlike the rows, the
 * template is not freed by a destructor, so ReleaseTemplate has to be called for it.
 */
#include "UI/shop/RechargeListUI.h"

#include <string>

#include "engine/Layout.h"

#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "game/Roots.h"
#include "shop/RechargeSend.h"
#include "tables/RechargeInfo.h"

engine::Widget* CRechargeListUI::m_pTemplate = nullptr;

namespace
{
const int TAG_ICON = 78;
const int TAG_NAME = 77;
const int TAG_DESC = 80;
const int TAG_PRICE = 79;
const int TAG_RECOMMEND = 81;
const int TAG_TOUCH = 75;
} // namespace

CRechargeListUI::~CRechargeListUI()
{
    // A row that was never initialised has no root and nothing to release.
    if (m_pRoot != nullptr)
    {
        m_pRoot->removeFromParent();
        m_pRoot->release();
    }
}

void CRechargeListUI::ReleaseTemplate()
{
    if (m_pTemplate != nullptr)
        m_pTemplate->release();
    // Cleared so that a later InitRow creates the template afresh instead of cloning a released
    // one.
    m_pTemplate = nullptr;
}

bool CRechargeListUI::InitRow()
{
    if (m_pRoot != nullptr)
        return true;
    if (m_pTemplate == nullptr && Screens() != nullptr)
    {
        m_pTemplate = Screens()->CreateWidget(EUIType_RechargeListUI);
        if (m_pTemplate != nullptr)
            m_pTemplate->retain();
    }
    return InitFromTemplate(m_pTemplate, EUIType_RechargeListUI);
}

bool CRechargeListUI::DoDataExchange()
{
    // Bound first, because the other controls are looked up inside it.
    BindCtrl(m_pTouch, TAG_TOUCH);
    BindCtrl(m_pIcon, m_pTouch, TAG_ICON);
    BindCtrl(m_pName, m_pTouch, TAG_NAME);
    BindCtrl(m_pDesc, m_pTouch, TAG_DESC);
    BindCtrl(m_pPrice, m_pTouch, TAG_PRICE);
    BindCtrl(m_pRecommend, m_pTouch, TAG_RECOMMEND);
    return true;
}

bool CRechargeListUI::DoEventAdd()
{
    return AddTouchEvent(m_pTouch, &CRechargeListUI::OnTouch);
}

void CRechargeListUI::SetRechargeListUI(const CRechargeInfo& info)
{
    // A pack without an image name leaves the icon as it is.
    if (m_pIcon != nullptr && Screens() != nullptr && !info.GetImage().empty())
        Screens()->LoadCtrlTexture(m_pIcon, info.GetImage());
    CUIToolHelper::ShowCtrl(m_pRecommend, info.IsRecommend());
    CUIToolHelper::SetCtrlText(m_pDesc, info.GetDesc());
    CUIToolHelper::SetCtrlText(m_pName, info.GetName());
    CUIToolHelper::SetCtrlText(m_pPrice, std::to_string(info.GetPrice()));
    // Kept for OnTouch, which sends this id.
    m_nPackId = info.GetId();
}

void CRechargeListUI::OnTouch(engine::Ref*, engine::TouchEventType eType)
{
    // A negative id sends nothing, while 0 counts as a valid pack.
    if (IsTouchEnded(eType) && m_nPackId >= 0)
        CRechargeSend::SendRechargeInfo(m_nPackId);
}
