/*
 * Fills one reward row with a rank, two amounts and up to four icons, on a copy of a layout that
 * the rows share. The first Init to find no layout creates it and keeps it in a static, so later
 * rows reuse it. Init has to succeed before the setters have controls to write to. ResetUI then
 * hides the optional parts, and SetRewardIcon brings icons back one at a time.
 */
#include "UI/arena/PVPRewardListUI.h"

#include "engine/Layout.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "game/Roots.h"

namespace
{
const int TAG_RANK = 428;
const int TAG_RUNE = 425;
const int TAG_MONEY = 423;
const int TAG_COUPON = 421;
const int TAG_ITEM_COUNT[] = {418, 419};
const int TAG_ICON[CPVPRewardListUI::ICON_COUNT] = {426, 424, 422, 420};
const int TEXT_RANK = 78;
} // namespace

engine::Layout* CPVPRewardListUI::m_pTemplate = nullptr;

CPVPRewardListUI::~CPVPRewardListUI()
{
    if (m_pRoot != nullptr)
        m_pRoot->release();
    m_pRoot = nullptr;
}

void CPVPRewardListUI::ReleaseTemplate()
{
    if (m_pTemplate != nullptr)
        m_pTemplate->release();
    // With the pointer null, the next Init creates the template again instead of using a released
    // one.
    m_pTemplate = nullptr;
}

bool CPVPRewardListUI::Init()
{
    if (m_pRoot != nullptr)
        return true;
    if (m_pTemplate == nullptr && Screens() != nullptr)
    {
        m_pTemplate = Screens()->CreateWidget(EUIType_PVPRewardListUI);
        // The static pointer outlives this call, so it holds a reference of its own until
        // ReleaseTemplate.
        if (m_pTemplate != nullptr)
            m_pTemplate->retain();
    }
    if (!InitFromTemplate(m_pTemplate, EUIType_PVPRewardListUI))
        return false;
    BindCtrl(m_pRank, TAG_RANK);
    BindCtrl(m_pRune, TAG_RUNE);
    BindCtrl(m_pMoney, TAG_MONEY);
    BindCtrl(m_pCoupon, TAG_COUPON);
    for (int i = 0; i < 2; ++i)
        BindCtrl(m_pItemCount[i], TAG_ITEM_COUNT[i]);
    for (int i = 0; i < ICON_COUNT; ++i)
        BindCtrl(m_pIcon[i], TAG_ICON[i]);
    return true;
}

void CPVPRewardListUI::ResetUI()
{
    for (engine::Widget* pIcon : m_pIcon)
        CUIToolHelper::ShowCtrl(pIcon, false);
    SetCoupon(false);
    SetItemCount(false);
}

void CPVPRewardListUI::SetRank(int nRank)
{
    CUIToolHelper::SetCtrlText(m_pRank, CTextFormat::Format(UIText(TEXT_RANK), {nRank}));
}

void CPVPRewardListUI::SetRune(int nAmount)
{
    CUIToolHelper::SetCtrlText(m_pRune, std::to_string(nAmount));
}

void CPVPRewardListUI::SetMoney(int nAmount)
{
    CUIToolHelper::SetCtrlText(m_pMoney, std::to_string(nAmount));
}

void CPVPRewardListUI::SetCoupon(bool bShown)
{
    CUIToolHelper::ShowCtrl(m_pCoupon, bShown);
}

void CPVPRewardListUI::SetItemCount(bool bShown)
{
    for (engine::Text* pCount : m_pItemCount)
        CUIToolHelper::ShowCtrl(pCount, bShown);
}

void CPVPRewardListUI::SetRewardIcon(int nIndex, const std::string& strPicture)
{
    // An index outside 0 to 3, such as 4, turns into a null icon, which ShowIcon ignores.
    ShowIcon(nIndex >= 0 && nIndex < ICON_COUNT ? m_pIcon[nIndex] : nullptr, strPicture);
}

void CPVPRewardListUI::ShowIcon(engine::Widget* pIcon, const std::string& strPicture)
{
    if (pIcon == nullptr)
        return;
    // Shown first, because ResetUI may have hidden it.
    pIcon->setVisible(true);
    if (Screens() != nullptr)
        Screens()->LoadCtrlTexture(pIcon, strPicture);
}
