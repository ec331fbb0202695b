/*
 * Shows where an item or a piece of equipment comes from, either as free text or as up to three
 * stage rows. The opener must write m_nItemID before OnShowPanel, which picks the page from it.
 * Both pages share the same widgets, so each first puts them into its own starting state, through
 * HidTranscript or ResetUIData, and then shows the one cell it needs. A touch on a row goes to
 * SelectWay, which reads the stage id from the row's user data and moves on to the stage list.
 */
#include "UI/cards/CardOriginSourceUI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Layout.h"
#include "engine/RichText.h"
#include "engine/Text.h"

#include "UI/cards/CardUI.h"
#include "UI/cards/EquipHeadBig.h"
#include "UI/cards/ItemHelper.h"
#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "dungeon/FubenMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/DynamicData.h"
#include "player/PropsContainer.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/EquipParam.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"
#include "tables/ItemParam.h"
#include "tables/TableDataMgr.h"

const int CCardOriginSourceUI::TAG_HEADERS[3] = {65, 66, 67};
// The row tables run in parallel: index 0 of each belongs to the first row, so that row is panel
// 47 with icon 48, map 14, stage 15, entries 49 and difficulty 50.
const int CCardOriginSourceUI::TAG_ROWS[ROWS] = {47, 51, 57};
const int CCardOriginSourceUI::TAG_ROW_ICON[ROWS] = {48, 52, 58};
const int CCardOriginSourceUI::TAG_ROW_MAP[ROWS] = {14, 53, 59};
const int CCardOriginSourceUI::TAG_ROW_STAGE[ROWS] = {15, 54, 60};
const int CCardOriginSourceUI::TAG_ROW_ENTRIES[ROWS] = {49, 55, 61};
const int CCardOriginSourceUI::TAG_ROW_DIFFICULTY[ROWS] = {50, 56, 62};

namespace
{
const int FIRST_EQUIP_ID = 1000;

constexpr auto Show = &CUIToolHelper::ShowCtrl;

constexpr auto SetText = &CUIToolHelper::SetCtrlText;

// Gives 0 without a player, so a page can still be drawn then.
int BagCount(int nId)
{
    return ThePlayer() != nullptr ? ThePlayer()->GetPropsContainer()->GetPropsNum(nId) : 0;
}

} // namespace

// The icon and the equipment head were made in DoDataExchange and belong to this screen, not to
// the holder they are shown in.
CCardOriginSourceUI::~CCardOriginSourceUI()
{
    CCardUI::Destroy(m_pIcon);
    CEquipHeadBig::Destroy(m_pEquip);
}

// The null tests before each creation keep a repeated call from making a second icon, head or rich
// text.
bool CCardOriginSourceUI::DoDataExchange()
{
    BindCtrl(m_pClose, TAG_CLOSE);
    BindCtrl(m_pIconHolder, TAG_ICON);
    BindCtrl(m_pName, TAG_NAME);
    BindCtrl(m_pCount, TAG_COUNT);
    for (int i = 0; i < 3; ++i)
        BindCtrl(m_pHeaders[i], TAG_HEADERS[i]);
    BindCtrl(m_pTextHolder, TAG_TEXT);
    BindCtrl(m_pUnused, TAG_UNUSED);
    for (int i = 0; i < ROWS; ++i)
        m_rows[i].Bind(m_pRoot, EUIType_CardOriginSourceUI, TAG_ROWS[i], TAG_ROW_ICON[i], TAG_ROW_MAP[i],
                       TAG_ROW_STAGE[i], TAG_ROW_ENTRIES[i], TAG_ROW_DIFFICULTY[i]);
    if (m_pIcon == nullptr && m_pIconHolder != nullptr)
    {
        // Icon and equipment head sit in the same holder, so both start hidden and the fill
        // methods show the one that fits the id.
        m_pIcon = CCardUI::CreateInHolder(m_pIconHolder, ECardUIType_CardHead);
        if (m_pIcon != nullptr)
            Show(m_pIcon->GetRoot(), false);
    }
    if (m_pEquip == nullptr && m_pIconHolder != nullptr)
    {
        CEquipHeadBig* pEquip = new CEquipHeadBig();
        // A head that fails to initialise is released and m_pEquip stays null, which the other
        // methods test before using it.
        if (pEquip->InitUI() && pEquip->GetRootWidget() != nullptr)
        {
            m_pEquip = pEquip;
            m_pIconHolder->addChild(pEquip->GetRootWidget());
            pEquip->GetRootWidget()->setVisible(false);
        }
        else
            pEquip->release();
    }
    if (m_pRichText == nullptr && m_pTextHolder != nullptr && m_pRoot != nullptr)
    {
        // Lines wrap inside the placeholder's width.
        m_pRichText = engine::RichText::create();
        m_pRichText->ignoreContentAdaptWithSize(false);
        m_pRichText->setContentSize(m_pTextHolder->getContentSize());
        m_pRichText->setPosition(m_pTextHolder->getPosition());
        m_pRichText->setAnchorPoint(m_pTextHolder->getAnchorPoint());
        // Added to the root and not to the placeholder, because hiding the placeholder would hide
        // its children too.
        m_pRoot->addChild(m_pRichText);
        m_pTextHolder->setVisible(false);
    }
    return true;
}

bool CCardOriginSourceUI::DoEventAdd()
{
    if (!AddTouchEvent<CCardOriginSourceUI>(m_pClose, &CCardOriginSourceUI::OnClose))
        return false;
    for (const CFubenSourceRow& row : m_rows)
    {
        if (!AddTouchEvent<CCardOriginSourceUI>(row.GetRow(), &CCardOriginSourceUI::SelectWay))
            return false;
    }
    return true;
}

void CCardOriginSourceUI::OnShowPanel()
{
    // An id of 1000 goes straight to the stage rows, while 999 is first checked for a free text.
    if (m_nItemID >= FIRST_EQUIP_ID)
        SourcePackaging();
    else
        FixationPackaging();
}

// Starting state of the text page: rich text on, headers, rows and both cells off. The caller
// turns the icon back on once it is filled.
void CCardOriginSourceUI::HidTranscript()
{
    Show(m_pRichText, true);
    for (engine::Widget* pHeader : m_pHeaders)
        Show(pHeader, false);
    for (const CFubenSourceRow& row : m_rows)
        Show(row.GetRow(), false);
    Show(m_pIcon != nullptr ? m_pIcon->GetRoot() : nullptr, false);
    Show(m_pEquip != nullptr ? m_pEquip->GetRootWidget() : nullptr, false);
}

// A negative count is drawn as 0.
void CCardOriginSourceUI::ShowNameAndCount(const std::string& strName, int nNameQuality, int nCount)
{
    SetText(m_pName, strName);
    CItemHelper::ColourByNameQuality(m_pName, nNameQuality);
    SetText(m_pCount, UIText(TEXT_OWNED) + std::to_string(std::max(nCount, 0)));
}

void CCardOriginSourceUI::FixationPackaging()
{
    const CItemParam* pItem = FindRecord<CItemParam>(TABLE_ITEM, m_nItemID);
    if (pItem == nullptr)
        return;
    // An item without origin text falls back to its stages. The text is only tested here; what
    // gets drawn is looked up by id through GetItemText below.
    if (pItem->GetOriginText().empty())
    {
        SourcePackaging();
        return;
    }
    HidTranscript();
    CItemHelper* pItems = Logic() != nullptr ? Logic()->GetItemHelper() : nullptr;
    if (m_pIcon != nullptr && pItems != nullptr)
    {
        pItems->ShowItem(m_pIcon, static_cast<unsigned int>(m_nItemID), EUIType_CardOriginSourceUI, false);
        Show(m_pIcon->GetRoot(), true);
    }
    ShowNameAndCount(pItem->GetName(), pItem->GetNameQuality(), BagCount(m_nItemID));
    if (m_pRichText != nullptr && Logic() != nullptr && Logic()->GetUIToolHelper() != nullptr &&
        Tables() != nullptr)
        Logic()->GetUIToolHelper()->SetRichText(m_pRichText, Tables()->GetItemText(m_nItemID), true);
}

// False means that the item has no record. An item that has a record but no stages still gives
// true, so SourcePackaging does not go on to the equipment table.
bool CCardOriginSourceUI::SetItemSource(std::set<int>& setStages)
{
    const CItemParam* pItem = FindRecord<CItemParam>(TABLE_ITEM, m_nItemID);
    if (pItem == nullptr)
        return false;
    CItemHelper* pItems = Logic() != nullptr ? Logic()->GetItemHelper() : nullptr;
    if (m_pIcon != nullptr && pItems != nullptr)
    {
        pItems->ShowItem(m_pIcon, static_cast<unsigned int>(m_nItemID), EUIType_CardOriginSourceUI, false);
        Show(m_pIcon->GetRoot(), true);
    }
    ShowNameAndCount(pItem->GetName(), pItem->GetNameQuality(), BagCount(m_nItemID));
    setStages = pItem->GetItemSource();
    return true;
}

// Counterpart of SetItemSource for the equipment table, drawing into the equipment head instead of
// the icon.
bool CCardOriginSourceUI::SetEquipSource(std::set<int>& setStages)
{
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, m_nItemID);
    if (pEquip == nullptr)
        return false;
    CItemHelper* pItems = Logic() != nullptr ? Logic()->GetItemHelper() : nullptr;
    if (m_pEquip != nullptr && pItems != nullptr)
    {
        pItems->ShowEquip(m_pEquip, static_cast<unsigned int>(m_nItemID), EUIType_CardOriginSourceUI);
        // The number is left off the head, since the owned count has its own text line.
        m_pEquip->ShowCount(false);
        Show(m_pEquip->GetRootWidget(), true);
    }
    ShowNameAndCount(pEquip->GetName(), pEquip->GetNameQuality(), BagCount(m_nItemID));
    setStages = pEquip->GetItemSource();
    return true;
}

void CCardOriginSourceUI::SourcePackaging()
{
    // Reset before the id is checked, so an unknown id leaves empty rows and no cell from the item
    // shown before.
    ResetUIData();
    if (m_nItemID < 1)
        return;
    std::set<int> setStages;
    // The item table is asked first, and the equipment table only when it has no such record. At
    // most one of the two cells is therefore shown.
    if (!SetItemSource(setStages) && !SetEquipSource(setStages))
        return;
    int nRow = 0;
    // The set yields the stage ids in ascending order, so the lowest ones get the rows.
    for (int nStage : setStages)
    {
        if (nRow >= ROWS)
            break;
        // The row advances only when it was filled, which leaves no gaps. With stages 101 to 104
        // and 102 failing, row 0 gets 101, row 1 gets 103 and row 2 gets 104.
        if (SetWayData(nRow, nStage))
            ++nRow;
    }
}

bool CCardOriginSourceUI::SetWayData(int nRow, int nStage)
{
    // The range is tested before the array is indexed.
    return nRow >= 0 && nRow < ROWS && m_rows[nRow].Fill(nStage, true);
}

// Starting state of the stage page: headers on, rich text and both cells off, rows reset. OnClose
// uses it too, to clear away what was shown.
void CCardOriginSourceUI::ResetUIData()
{
    Show(m_pRichText, false);
    for (engine::Widget* pHeader : m_pHeaders)
        Show(pHeader, true);
    for (CFubenSourceRow& row : m_rows)
        row.Reset();
    Show(m_pEquip != nullptr ? m_pEquip->GetRootWidget() : nullptr, false);
    Show(m_pIcon != nullptr ? m_pIcon->GetRoot() : nullptr, false);
}

// Empties the text on closing, so the old item's words do not stay in the widget; formatText then
// lays it out again without them.
void CCardOriginSourceUI::ClearOriginText()
{
    if (m_pRichText == nullptr)
        return;
    m_pRichText->removeAllElements();
    m_pRichText->formatText();
}

void CCardOriginSourceUI::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    // 0 stands for no item, and SourcePackaging stops at it.
    m_nItemID = 0;
    ResetUIData();
    ClearOriginText();
    HidePanelDirect(EUIType_CardOriginSourceUI);
}

void CCardOriginSourceUI::SelectWay(engine::Ref* pSender, engine::TouchEventType eType)
{
    engine::Widget* pRow = dynamic_cast<engine::Widget*>(pSender);
    if (!IsTouchEnded(eType) || pRow == nullptr)
        return;
    const int nStage = pRow->getIntUserData();
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage);
    // A stage without a record, or one that is not open, leaves this screen standing and changes
    // nothing.
    if (pStage == nullptr || !CFubenSourceRow::IsStageOpen(nStage, true) || Screens() == nullptr)
        return;
    HidePanelDirect(EUIType_CardOriginSourceUI);
    HidePanelDirect(EUIType_HeroAbstractUI);
    Screens()->ShowPanel(EUIType_FubenBaseListUI);
    CFubenBaseListUI* pList = Screens()->FindUI<CFubenBaseListUI>(EUIType_FubenBaseListUI);
    if (pList == nullptr)
        return;
    pList->SetActiveFubenBaseID(nStage, false);
    CDynamicData* pData = ThePlayer()->GetDynamicData();
    pData->SetSlot(CDynamicData::SLOT_CUR_FUBEN, nStage);
    // The stage's owner id serves as the current map, so the stage and map slots are set together
    // and stay matched.
    pData->SetSlot(CDynamicData::SLOT_CUR_MAP, pStage->GetOwnerId());
    // Called last, so the list is refreshed with the chosen stage and both slots already in place.
    pList->OnShowPanel();
}
