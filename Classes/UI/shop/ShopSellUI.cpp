/*
 * Shows the auto-sell offer and sends the sale. CShopUI::isPropSell fills the id list and the
 * total, then shows the panel; showing sorts the list and draws the slots, the sell button turns
 * the whole list into one request, and hiding empties the list. The ids must therefore be added
 * before the panel is shown.
 */
#include "UI/shop/ShopSellUI.h"

#include <algorithm>
#include <string>

#include "engine/Text.h"

#include "UI/cards/CardUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/framework/UIToolHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "shop/ShopSend.h"
#include "tables/ETable.h"
#include "tables/ItemParam.h"

namespace
{
const int TAG_HOLDERS[CShopSellUI::SLOT_COUNT] = {281, 282, 283, 284};
const int TAG_NAMES[CShopSellUI::SLOT_COUNT] = {285, 286, 287, 288};
const int TAG_TOTAL = 293;
const int TAG_SELL = 52;
const int TAG_CLOSE = 53;
} // namespace

CShopSellUI::~CShopSellUI()
{
    for (CCardUI* pIcon : m_arrIcon)
    {
        if (pIcon == nullptr)
            continue;
        pIcon->ReleaseUI();
        pIcon->release();
    }
}

bool CShopSellUI::DoDataExchange()
{
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        BindCtrl(m_arrHolder[i], TAG_HOLDERS[i]);
        BindCtrl(m_arrName[i], TAG_NAMES[i]);
        // DoDataExchange keeps an icon that already exists, so a second binding does not leak the
        // first one.
        if (m_arrIcon[i] == nullptr)
            m_arrIcon[i] = CCardUI::CreateInHolder(m_arrHolder[i], ECardUIType_ItemMaterial);
    }
    BindCtrl(m_pTotal, TAG_TOTAL);
    BindCtrl(m_pSell, TAG_SELL);
    BindCtrl(m_pClose, TAG_CLOSE);
    return true;
}

bool CShopSellUI::DoEventAdd()
{
    return AddTouchEvents<CShopSellUI>({{m_pSell, &CShopSellUI::OnSell}, {m_pClose, &CShopSellUI::OnClose}});
}

void CShopSellUI::OnShowPanel()
{
    VectorSort();
}

void CShopSellUI::OnHidePanel()
{
    // The next offer starts from an empty list, so ids from this one cannot be sold later.
    m_vecItemId.clear();
}

void CShopSellUI::SetTotal(uint64_t uTotal)
{
    CUIToolHelper::SetCtrlText(m_pTotal, std::to_string(uTotal));
}

void CShopSellUI::ShowSlots(bool bShow)
{
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        CUIToolHelper::ShowCtrl(m_arrHolder[i], bShow);
        CUIToolHelper::ShowCtrl(m_arrName[i], bShow);
    }
}

void CShopSellUI::VectorSort()
{
    std::sort(m_vecItemId.begin(), m_vecItemId.end());
    ShowSlots(false);
    // isPropSell shows the panel again after each item it adds, so every fill starts over from
    // hidden slots and a zero count.
    m_nShown = 0;
    CItemHelper* pItems = Logic() != nullptr ? Logic()->GetItemHelper() : nullptr;
    for (int nId : m_vecItemId)
    {
        if (m_nShown >= SLOT_COUNT)
            break;
        const CItemParam* pItem = FindRecord<CItemParam>(TABLE_ITEM, nId);
        if (pItem == nullptr)
            break;
        if (pItem->GetAutoSell() != 1)
            continue;
        CUIToolHelper::ShowCtrl(m_arrHolder[m_nShown], true);
        CUIToolHelper::ShowCtrl(m_arrName[m_nShown], true);
        CItemHelper::ShowItemName(m_arrName[m_nShown], nId);
        if (pItems != nullptr && m_arrIcon[m_nShown] != nullptr)
            pItems->ShowItem(m_arrIcon[m_nShown], static_cast<unsigned int>(nId), EUIType_ItemPackageUI,
                             true);
        // The count moves only for a drawn item, which leaves no gaps: if the second of three ids
        // is not auto-sell, the first and third take slots 0 and 1.
        ++m_nShown;
    }
}

void CShopSellUI::OnSell(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    ShowSlots(false);
    std::vector<unsigned int> vecValues;
    CPlayer* pPlayer = ThePlayer();
    for (int nId : m_vecItemId)
    {
        const int nHeld = pPlayer != nullptr ? pPlayer->GetPropsContainer()->GetPropsNum(nId) : 0;
        vecValues.push_back(static_cast<unsigned int>(nId));
        // The request is a flat run of id and count pairs: 3 of item 5 and none of item 9 give 5,
        // 3, 9, 0. A negative count becomes 0, as the cast to unsigned would turn it into a huge
        // number.
        vecValues.push_back(static_cast<unsigned int>(std::max(nHeld, 0)));
    }
    CShopSend::RequestSellItemEx(vecValues);
    HidePanelDirect(EUIType_ShopSellUI);
}

void CShopSellUI::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_ShopSellUI);
}
