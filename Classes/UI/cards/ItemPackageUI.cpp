/*
 * Turns the chosen tab into a filter for the shared item helper and arranges the icons that come
 * back through PushCard and PushEquip. Each icon goes into a row layout, and each row goes into
 * the list view when its first icon arrives. Rows are retained here and reused, so emptying the
 * list detaches them without destroying them. Clicks on either kind of icon end in the item detail
 * screen, with the count read from the bag at that moment.
 */
#include "UI/cards/ItemPackageUI.h"

#include "engine/Layout.h"
#include "engine/ListView.h"

#include "engine/Button.h"

#include "UI/cards/CardUI.h"
#include "UI/cards/EquipHeadBig.h"
#include "UI/cards/ItemDetailUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/framework/TableBtn.h"
#include "UI/framework/UIManager.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "dungeon/FubenMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/PropsContainer.h"
#include "tables/ConfigMgr.h"
#include "tables/ItemParam.h"

// Position i here and in TAB_FILTERS describes the same tab, so both arrays must keep one order:
// index 2, the tab opened on show, is tag 14 with the experience filter.
const int CItemPackageUI::TAG_TABS[CItemPackageUI::TAB_COUNT] = {13, 15, 14, 50, 57};

namespace
{
// The bag filter of each tab.
const EItemType TAB_FILTERS[CItemPackageUI::TAB_COUNT] = {
    EItemType_Piece, EItemType_Normal, EItemType_CardExp, EItemType_Equip, EItemType_EquipPiece};

int BagCount(int nId)
{
    return ThePlayer() != nullptr ? ThePlayer()->GetPropsContainer()->GetPropsNum(nId) : 0;
}

float Gap()
{
    CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
    // Without game logic or a config manager the gap is 0 and the icons sit edge to edge.
    return pConfig != nullptr ? static_cast<float>(pConfig->GetInt(EConfig_ItemBagGap)) : 0.0f;
}
} // namespace

CItemPackageUI::CItemPackageUI()
    : m_pTabs(new CTableBtn())
{
}

CItemPackageUI::~CItemPackageUI()
{
    // The message centre holds this object as a callback target, so it must be dropped before the
    // members go.
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RemoveRegister(this);
    delete m_pTabs;
    for (engine::Layout* pRow : m_vRows)
    {
        // Entry 0 and rows that were skipped are null. The release balances the retain in GetRow.
        if (pRow != nullptr)
            pRow->release();
    }
}

bool CItemPackageUI::InitUI(engine::Widget* pRoot)
{
    const bool bOk = CUIBase::InitUI(pRoot);
    if (CMsgCenterMgr* pMsg = MsgCenter())
    {
        pMsg->RegisterMsg("Ref_ItemUI", this, &CItemPackageUI::RefItemUI);
        pMsg->RegisterMsg("ItemUI_ShowTable", this, &CItemPackageUI::ShowTable);
    }
    return bOk;
}

bool CItemPackageUI::DoDataExchange()
{
    for (int i = 0; i < TAB_COUNT; ++i)
    {
        // The null test keeps a button bound by an earlier call from being pushed into the tab
        // group twice.
        if (m_pTabButtons[i] == nullptr && BindCtrl(m_pTabButtons[i], TAG_TABS[i]) != nullptr)
            m_pTabs->PushButton(m_pTabButtons[i]);
    }
    m_pTabs->AddListenerEvent(this, &CItemPackageUI::OnSelectBtn);
    BindCtrl(m_pPanel, TAG_PANEL);
    // The list is looked up inside the panel, so the panel has to be bound first.
    BindCtrl(m_pList, m_pPanel, TAG_LIST);
    return true;
}

void CItemPackageUI::OnSelectBtn(unsigned int uTab)
{
    // The bound protects the read of TAB_FILTERS below, which has five entries.
    if (uTab >= static_cast<unsigned int>(TAB_COUNT) || Logic() == nullptr ||
        Logic()->GetItemHelper() == nullptr)
        return;
    Logic()->GetItemHelper()->ReflushItem(TAB_FILTERS[uTab]);
}

void CItemPackageUI::OnShowPanel()
{
    m_pTabs->SelectButton(TAB_ON_SHOW);
}

void CItemPackageUI::OnHidePanel()
{
    HidePanelDirect(EUIType_ItemDetailUI);
    ClearList();
}

void CItemPackageUI::RefItemUI(CMsgParam& param)
{
    (void)param;
    m_pTabs->SelectButton(m_pTabs->GetSelectButton());
    HidePanelDirect(EUIType_ItemDetailUI);
}

void CItemPackageUI::ShowTable(CMsgParam& param)
{
    // Tested before the cast: -1 would otherwise become a huge unsigned index.
    if (param.GetInt() >= 0)
        m_pTabs->SelectButton(static_cast<unsigned int>(param.GetInt()));
}

engine::Layout* CItemPackageUI::GetRow(unsigned int uRow)
{
    // New slots are null until asked for: row 3 on an empty vector gives four slots, of which only
    // index 3 gets a layout.
    if (m_vRows.size() <= uRow)
        m_vRows.resize(uRow + 1, nullptr);
    if (m_vRows[uRow] == nullptr)
    {
        engine::Layout* pRow = engine::Layout::create();
        // This reference keeps the row alive while it is out of the list.
        pRow->retain();
        const float fWidth = m_pList != nullptr ? m_pList->getContentSize().width : 0.0f;
        // The height is taken once, from the icon size known at creation, and a reused row keeps
        // it.
        pRow->setContentSize(engine::Size(fWidth, Gap() + m_iconSize.height));
        m_vRows[uRow] = pRow;
    }
    return m_vRows[uRow];
}

bool CItemPackageUI::PlaceIcon(unsigned int uRow, unsigned int uColumn, engine::Widget* pIcon,
                               const engine::Size& size)
{
    if (pIcon == nullptr || m_pList == nullptr)
        return false;
    // Stored before GetRow runs, because a new row takes its height from this member.
    m_iconSize = size;
    pIcon->setContentSize(size);
    const float fGap = Gap();
    // With a gap of 10 and a width of 100, column 2 starts at 10 + 2 * 110 = 230.
    pIcon->setPosition(engine::Vec2(fGap + static_cast<float>(uColumn) * (fGap + size.width), 0.0f));
    pIcon->setVisible(true);
    engine::Layout* pRow = GetRow(uRow);
    // A negative index means the row is not in the list yet, so only its first icon appends it.
    // Rows therefore appear in the order in which they are first used.
    if (m_pList->getIndex(pRow) < 0)
        m_pList->pushBackCustomItem(pRow);
    // An icon that still has a parent stays there, and the false result keeps the callers from
    // registering its click again.
    if (pIcon->getParent() != nullptr)
        return false;
    pRow->addChild(pIcon);
    return true;
}

void CItemPackageUI::PushCard(unsigned int uRow, unsigned int uColumn, CCardUI* pCard, engine::Size& size)
{
    // The cast turns a member of this class into the card's handler type, so the target passed
    // with it must be a CItemPackageUI.
    if (pCard != nullptr && PlaceIcon(uRow, uColumn, pCard->GetRoot(), size))
        pCard->RegisterClickEvent(this, static_cast<CCardUI::ClickHandler>(&CItemPackageUI::OnClickItem));
}

void CItemPackageUI::PushEquip(unsigned int uRow, unsigned int uColumn, CEquipHeadBig* pEquip,
                               engine::Size& size)
{
    // The lambda keeps a raw pointer to this screen, so the widget must not report clicks after
    // the screen is gone.
    if (pEquip != nullptr && PlaceIcon(uRow, uColumn, pEquip->GetRootWidget(), size))
        pEquip->RegisterClickEvent([this](CEquipHeadBig* pClicked) { OnClickEquip(pClicked); });
}

void CItemPackageUI::ClearList()
{
    if (m_pList != nullptr)
        m_pList->removeAllItems();
}

void CItemPackageUI::OnClickItem(int nItemId)
{
    if (Screens() == nullptr)
        return;
    ShowPanelDirect(EUIType_ItemDetailUI);
    CItemDetailUI* pDetail = Screens()->FindUI<CItemDetailUI>(EUIType_ItemDetailUI);
    if (pDetail == nullptr)
        return;
    pDetail->RefItem(nItemId, BagCount(nItemId));
    pDetail->ShowPanel(EItemShowType_Item);
    // A jump to a source stage comes back to the bag with the item.
    if (ThePlayer() != nullptr)
    {
        ThePlayer()->GetFubenMgr()->m_nBackUIType = EUIType_ItemPackageUI;
        ThePlayer()->GetFubenMgr()->m_nBackParam = nItemId;
    }
}

void CItemPackageUI::OnClickEquip(CEquipHeadBig* pEquip)
{
    if (pEquip == nullptr || Screens() == nullptr)
        return;
    ShowPanelDirect(EUIType_ItemDetailUI);
    CItemDetailUI* pDetail = Screens()->FindUI<CItemDetailUI>(EUIType_ItemDetailUI);
    if (pDetail == nullptr)
        return;
    // Equipment ids share the id space with items, so the same count lookup and detail call serve
    // both.
    pDetail->RefItem(pEquip->GetEquipId(), BagCount(pEquip->GetEquipId()));
    pDetail->ShowPanel(EItemShowType_Item);
}
