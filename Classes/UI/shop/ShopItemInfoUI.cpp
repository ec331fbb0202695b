/*
 * Fills a shop cell that shows two goods side by side, each half keeping its record, icon and
 * controls in an SHalf. InitCell has to succeed before a cell is drawn, since it clones the shared
 * template, and BindHalf binds both halves with the same steps but different tags. SetItem stores
 * the record, draws it and ends in RefOverCount, which can also run alone when the bought count
 * changes. Both halves share one shop type, so a cell serves a single shop at a time. A touch on a
 * buy button hands that half's field and goods id to the purchase dialog.
 */
#include "UI/shop/ShopItemInfoUI.h"

#include <cstdint>

#include "engine/Layout.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/shop/ShopBuyUI.h"
#include "UI/shop/ShopUI.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "shop/ShopHelper.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/EquipParam.h"
#include "tables/ItemParam.h"
#include "tables/ShopParam.h"
#include "tables/TableDataMgr.h"

// Shared by the cells and kept alive by the reference that InitCell takes and ReleaseTemplate
// gives up.
engine::Widget* CShopItemInfoUI::m_pTemplate = nullptr;

namespace
{
const int TAG_LEFT_PANEL = 136;
const int TAG_RIGHT_PANEL = 138;
// Icon placeholder, name, buy, remaining, price, currency icon, level line, sold-out marks.
const int LEFT_TAGS[10] = {4, 5, 14, 16, 17, 18, 20, 2, 128, 121};
// Same order as LEFT_TAGS: BindHalf reads both arrays by index, so a change of order in one has to
// be made in the other, with the three sold-out marks at places 7 to 9.
const int RIGHT_TAGS[10] = {140, 144, 147, 142, 146, 145, 148, 139, 141, 143};
const int TEXT_VIEW_LEVEL = 11;
const engine::Color3B RED(255, 0, 0);
const engine::Color3B WHITE(255, 255, 255);

// Lays the icon on the placeholder's place in its parent and hides the placeholder.
CCardUI* MakeIcon(engine::Widget* pHolder)
{
    // Without a placed holder there is no position to copy, so the result is null, and the code
    // that uses a half's icon tests for it.
    if (pHolder == nullptr || pHolder->getParent() == nullptr)
        return nullptr;
    CCardUI* pIcon = new CCardUI();
    if (pIcon->InitUI(ECardUIType_ItemMaterial))
    {
        pIcon->GetRoot()->setPosition(pHolder->getPosition());
        pHolder->getParent()->addChild(pIcon->GetRoot());
    }
    pHolder->setVisible(false);
    // The caller takes over the reference from new; the cell's destructor releases it.
    return pIcon;
}

void ShowIcon(CCardUI* pIcon, bool bShow)
{
    if (pIcon != nullptr && pIcon->GetRoot() != nullptr)
        pIcon->GetRoot()->setVisible(bShow);
}
} // namespace

CShopItemInfoUI::~CShopItemInfoUI()
{
    // The icons go first, while the cell's tree that their roots were added to still exists.
    for (SHalf& half : m_arrHalf)
    {
        if (half.pIcon != nullptr)
        {
            half.pIcon->ReleaseUI();
            half.pIcon->release();
        }
    }
    if (m_pRoot != nullptr)
    {
        // The root may still sit in a list, so it is detached before the cell drops its own
        // reference.
        m_pRoot->removeFromParent();
        m_pRoot->release();
    }
}

void CShopItemInfoUI::ReleaseTemplate()
{
    if (m_pTemplate != nullptr)
        m_pTemplate->release();
    // The null makes the next InitCell create a new template instead of cloning a released one.
    m_pTemplate = nullptr;
}

bool CShopItemInfoUI::InitCell()
{
    // A reused cell keeps its root and returns at once.
    if (m_pRoot != nullptr)
        return true;
    if (m_pTemplate == nullptr && Screens() != nullptr)
    {
        m_pTemplate = Screens()->CreateWidget(EUIType_ShopItemInfoUI);
        // The extra reference lets the template outlive this call and serve later cells.
        if (m_pTemplate != nullptr)
            m_pTemplate->retain();
    }
    return InitFromTemplate(m_pTemplate, EUIType_ShopItemInfoUI);
}

void CShopItemInfoUI::BindHalf(SHalf& half, int nPanelTag, const int (&arrTags)[10])
{
    BindCtrl(half.pPanel, nPanelTag);
    // The panel is bound first because the other controls are looked up under it, not under the
    // cell's root.
    BindCtrl(half.pHolder, half.pPanel, arrTags[0]);
    BindCtrl(half.pName, half.pPanel, arrTags[1]);
    BindCtrl(half.pBuy, half.pPanel, arrTags[2]);
    BindCtrl(half.pRemain, half.pPanel, arrTags[3]);
    BindCtrl(half.pPrice, half.pPanel, arrTags[4]);
    BindCtrl(half.pCoin, half.pPanel, arrTags[5]);
    BindCtrl(half.pLevel, half.pPanel, arrTags[6]);
    for (int i = 0; i < 3; ++i)
        BindCtrl(half.pSoldOut[i], half.pPanel, arrTags[7 + i]);
    if (half.pIcon == nullptr)
        half.pIcon = MakeIcon(half.pHolder);
}

bool CShopItemInfoUI::DoDataExchange()
{
    BindHalf(m_arrHalf[0], TAG_LEFT_PANEL, LEFT_TAGS);
    BindHalf(m_arrHalf[1], TAG_RIGHT_PANEL, RIGHT_TAGS);
    return true;
}

bool CShopItemInfoUI::DoEventAdd()
{
    return AddTouchEvents<CShopItemInfoUI>({{m_arrHalf[0].pBuy, &CShopItemInfoUI::OnBuyLeft},
                                            {m_arrHalf[1].pBuy, &CShopItemInfoUI::OnBuyRight}});
}

void CShopItemInfoUI::SetItem(const CShopParam* pRow, EShopType eShop, unsigned int uFieldId, int nHalf)
{
    if (CShopUI* pShopUI = CUIManager::FindScreen<CShopUI>(EUIType_ShopUI))
        pShopUI->ListToTop();
    // Both halves are shown again whichever one is filled, because an earlier page may have hidden
    // the right one. So isHideTwoPanel has to be called after the last SetItem of a cell.
    for (SHalf& each : m_arrHalf)
    {
        CUIToolHelper::ShowCtrl(each.pPanel, true);
        ShowIcon(each.pIcon, true);
    }
    SHalf& half = Half(nHalf);
    // Only the pointer is kept, so the record must stay alive as long as the cell uses it. It is
    // stored even when null, which makes RefOverCount and OpenBuy do nothing for a blank half.
    half.pRow = pRow;
    CPlayer* pPlayer = ThePlayer();
    if (pRow == nullptr || pPlayer == nullptr)
    {
        // A blank half: nothing of the goods drawn there before stays.
        for (engine::Text* pText : {half.pName, half.pPrice, half.pRemain, half.pLevel})
            CUIToolHelper::SetCtrlText(pText, "");
        CUIToolHelper::ShowCtrl(half.pBuy, false);
        return;
    }
    half.uFieldId = uFieldId;
    half.uItemId = pRow->GetItemId();
    m_eShop = eShop;
    SetPriceColour(half);
    CUIToolHelper::SetCtrlText(half.pPrice, std::to_string(pRow->GetPrice()));

    // The limit itself is enough: with a limit of 20, level 19 is locked and level 20 is not.
    half.bLocked =
        static_cast<unsigned int>(pPlayer->GetDynamicData()->GetCurLevel()) < pRow->GetLevelLimit();
    if (half.pSoldOut[0] != nullptr)
    {
        half.pSoldOut[0]->setBright(!half.bLocked);
        half.pSoldOut[0]->setTouchEnabled(!half.bLocked);
    }
    CUIToolHelper::ShowCtrl(half.pBuy, !half.bLocked);
    CUIToolHelper::ShowCtrl(half.pLevel, half.bLocked);
    if (half.bLocked && Tables() != nullptr)
        CUIToolHelper::SetCtrlText(half.pLevel, CTextFormat::Format(Tables()->GetConfigText(TEXT_VIEW_LEVEL),
                                                                    {pRow->GetLevelLimit()}));

    CItemHelper* pItems = Logic() != nullptr ? Logic()->GetItemHelper() : nullptr;
    const int nItemId = static_cast<int>(pRow->GetItemId());
    // A non-zero item id decides; the card id is read only when the item id is 0. An id that the
    // item table lacks is drawn as equipment.
    if (nItemId != 0)
    {
        CItemHelper::ShowItemName(half.pName, nItemId);
        if (pItems != nullptr && half.pIcon != nullptr)
        {
            if (FindRecord<CItemParam>(TABLE_ITEM, nItemId) != nullptr)
                pItems->ShowItem(half.pIcon, pRow->GetItemId(), EUIType_ShopUI, 0);
            else
                pItems->ShowEquip(half.pIcon, pRow->GetItemId(), EUIType_ShopUI, 0);
            half.pIcon->SetItemCountVisible(false);
        }
    }
    else if (const CCardParam* pCard =
                 FindRecord<CCardParam>(TABLE_CARD, static_cast<int>(pRow->GetCardId())))
    {
        CUIToolHelper::SetCtrlText(half.pName, pCard->GetName());
        if (half.pIcon != nullptr)
        {
            // The same icon object serves items, equipment and cards, so it is switched to the
            // card head type before the head is set.
            half.pIcon->ShowUIType(ECardUIType_CardHead);
            half.pIcon->SetCardHeadByItemID(EUIType_ShopUI, static_cast<int>(pRow->GetCardId()));
        }
    }

    const std::string strCoin = Logic() != nullptr && Logic()->GetShopHelper() != nullptr
                                    ? Logic()->GetShopHelper()->GetGoodsCoinImage(*pRow)
                                    : std::string();
    if (!strCoin.empty() && half.pCoin != nullptr && Screens() != nullptr)
    {
        // Loading a texture can change the size of the control, so the laid-out size is saved and
        // put back; otherwise the coin would follow the size of each image.
        const engine::Size size = half.pCoin->getContentSize();
        Screens()->LoadCtrlTexture(half.pCoin, strCoin);
        half.pCoin->setContentSize(size);
    }
    // Runs last because it reads the field id and shop type stored above.
    RefOverCount(nHalf);
}

void CShopItemInfoUI::SetPriceColour(const SHalf& half)
{
    CShopHelper* pHelper = Logic() != nullptr ? Logic()->GetShopHelper() : nullptr;
    if (half.pRow == nullptr || half.pPrice == nullptr || pHelper == nullptr)
        return;
    const ECurrencyType eCoin = half.pRow->GetCurrencyType();
    const uint64_t uBalance =
        pHelper->GetCurrey(eCoin, eCoin == CURRENCY_ITEM ? static_cast<int>(half.pRow->GetCostItem()) : 0);
    // A balance equal to the price stays white: for a price of 50, 49 is red and 50 is white.
    half.pPrice->setColor(uBalance < half.pRow->GetPrice() ? RED : WHITE);
}

void CShopItemInfoUI::RefOverCount(int nHalf)
{
    SHalf& half = Half(nHalf);
    CPlayer* pPlayer = ThePlayer();
    if (half.pRow == nullptr || pPlayer == nullptr)
        return;
    const CShopInfo* pShop = pPlayer->GetShopCom()->GetShopInfo(m_eShop);
    // Missing shop data counts as nothing bought, so the full count remains.
    const long long nBought = pShop != nullptr ? pShop->GetShopBuyItem(half.uFieldId) : 0;
    // Signed 64-bit arithmetic keeps an excess from wrapping: a count of 5 with 6 bought gives -1,
    // which the tests below treat as sold out.
    const long long nRemain = static_cast<long long>(half.pRow->GetCount()) - nBought;
    CUIToolHelper::SetCtrlText(half.pRemain, std::to_string(nRemain));
    CUIToolHelper::ShowCtrl(half.pBuy, nRemain > 0);
    for (engine::Widget* pMark : half.pSoldOut)
        CUIToolHelper::ShowCtrl(pMark, nRemain <= 0);
    // The balance may have changed along with the bought count, so the colour is worked out again.
    SetPriceColour(half);
}

void CShopItemInfoUI::isHideTwoPanel()
{
    CUIToolHelper::ShowCtrl(m_arrHalf[1].pPanel, false);
    // The icon is switched separately from its panel, just as SetItem shows the two separately.
    ShowIcon(m_arrHalf[1].pIcon, false);
}

void CShopItemInfoUI::OpenBuy(const SHalf& half)
{
    if (Screens() == nullptr || half.pRow == nullptr)
        return;
    // The dialog is shown first so that FindUI can return it even on its first opening; SetBuyInfo
    // then precedes UpdateUI, which reads the goods id.
    Screens()->ShowPanelDirect(EUIType_ShopBuyUI);
    if (CShopBuyUI* pBuy = Screens()->FindUI<CShopBuyUI>(EUIType_ShopBuyUI))
    {
        pBuy->SetBuyInfo(m_eShop, half.uFieldId, half.pRow->GetId());
        pBuy->UpdateUI();
    }
}

void CShopItemInfoUI::OnBuyLeft(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        OpenBuy(m_arrHalf[0]);
}

void CShopItemInfoUI::OnBuyRight(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        OpenBuy(m_arrHalf[1]);
}
