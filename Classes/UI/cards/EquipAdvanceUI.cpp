/*
 * Walks the player through the recipe of one equipment: an advance panel with up to three
 * materials, a compose panel for a material that has its own recipe, and a source panel listing
 * stages that yield a material. Messages set the subject and draw the first panel, and clicks on
 * materials go deeper. The row of slots on top records the path, with m_nDepth as the current
 * level, and a click on an earlier slot goes back. The ids held here are looked up in the tables
 * at each use, with 0 standing for no subject, and the two action buttons check gold and materials
 * before they send a request.
 */
#include "UI/cards/EquipAdvanceUI.h"

#include <cstdint>
#include <string>

#include "engine/Button.h"
#include "engine/Layout.h"
#include "engine/Text.h"

#include "UI/cards/CardInfoUI.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/EquipHeadBig.h"
#include "UI/cards/ItemDetailUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "cards/CardHelper.h"
#include "cards/CardSend.h"
#include "cards/EquipHelper.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "player/PropsContainer.h"
#include "tables/ETable.h"
#include "tables/EquipParam.h"
#include "tables/FubenBase.h"
#include "tables/ItemParam.h"
#include "tables/TableAttributeName.h"
#include "tables/TableDataMgr.h"

// Slot 0 is the root of the path and slots 1 and 2 are the deeper levels. Arrow n belongs to level
// n, while connector n - 1 belongs to level n, so there is one connector fewer.
const int CEquipAdvanceUI::TAG_TOP_SLOTS[3] = {122, 123, 124};
const int CEquipAdvanceUI::TAG_CONNECTORS[2] = {125, 126};
const int CEquipAdvanceUI::TAG_ARROWS[3] = {127, 128, 129};
const int CEquipAdvanceUI::TAG_PROP_LINES[2] = {132, 133};
const int CEquipAdvanceUI::TAG_MATERIALS[MATERIALS] = {135, 136, 137};
const int CEquipAdvanceUI::TAG_MATERIAL_COUNTS[MATERIALS] = {138, 139, 140};

namespace
{
// Items and equipment share one id space here: 999 is looked up in the item table, 1000 in the
// equipment table.
const int FIRST_EQUIP_ID = 1000;
// One line per source row, in the argument order of CFubenSourceRow::Bind. The tags are not in a
// single run, so they cannot be computed from the row index.
const int SOURCE_ROW_TAGS[CEquipAdvanceUI::SOURCE_ROWS][6] = {
    {47, 48, 14, 15, 49, 50}, {51, 52, 53, 54, 55, 56}, {57, 58, 59, 60, 61, 62}};

// Callers below pass null for a card or control that was not made, so whatever stands behind this
// alias has to accept null.
constexpr auto Show = &CUIToolHelper::ShowCtrl;

constexpr auto SetText = &CUIToolHelper::SetCtrlText;

CItemHelper* Items()
{
    return Logic() != nullptr ? Logic()->GetItemHelper() : nullptr;
}

const CItemParam* Item(int nId)
{
    return FindRecord<CItemParam>(TABLE_ITEM, nId);
}

const CEquipParam* Equip(int nId)
{
    return FindRecord<CEquipParam>(TABLE_EQUIP, nId);
}

// Takes item and equipment ids alike; without a player the count is 0, which reads as owning
// nothing.
int BagCount(int nId)
{
    return ThePlayer() != nullptr ? ThePlayer()->GetPropsContainer()->GetPropsNum(nId) : 0;
}

// The test for a price of 0 or less comes before the cast, because -1 turned into uint64_t would
// be 18446744073709551615 and nobody could pay it. Without a player even a free recipe is refused.
bool HasGold(int nPrice)
{
    return ThePlayer() != nullptr &&
           (nPrice <= 0 || ThePlayer()->GetDynamicData()->GetGold() >= static_cast<uint64_t>(nPrice));
}

void Prompt(EPrompt eId)
{
    if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
        Logic()->GetPromptHelper()->PromptInfo(eId);
}

CCardHelper* Rules()
{
    return ThePlayer() != nullptr ? ThePlayer()->GetCardHelper() : nullptr;
}

// Fills the card only; making its root visible and storing the click value are left to the caller.
void ShowIcon(CCardUI* pIcon, int nId)
{
    if (pIcon != nullptr && Items() != nullptr)
        Items()->ShowItem(pIcon, static_cast<unsigned int>(nId), EUIType_EquipAdvanceUI, false);
}

// The screen as it is, or made hidden when missing: one that shows must stay shown.
template <class TScreen>
TScreen* FindOrCreateHidden(EUIType eType)
{
    if (Screens() == nullptr)
        return nullptr;
    if (TScreen* pScreen = Screens()->FindUI<TScreen>(eType))
        return pScreen;
    // The cast gives null when the class registered for the type is not TScreen, so callers have
    // to check the result.
    return dynamic_cast<TScreen*>(Screens()->CreateGetUI(eType, true));
}

} // namespace

CEquipAdvanceUI::~CEquipAdvanceUI()
{
    // Done before the cards go, so that no message can reach a handler whose controls are already
    // destroyed.
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RemoveRegister(this);
    // The list holds the addresses of the members, not copies of them, so Destroy is given the
    // member pointer itself.
    for (CCardUI** ppCard : {&m_pTopCards[0], &m_pTopCards[1], &m_pMaterials[0], &m_pMaterials[1],
                             &m_pMaterials[2], &m_pComposeMade, &m_pComposeMaterial, &m_pSourceSubject})
        CCardUI::Destroy(*ppCard);
    CEquipHeadBig::Destroy(m_pTopEquip);
    CEquipHeadBig::Destroy(m_pMadeEquip);
}

// The first two messages start a new subject, from an equipment or from a piece. The third keeps
// the equipment already held and returns to its advance panel.
void CEquipAdvanceUI::RegisterAllMsg()
{
    if (CMsgCenterMgr* pMsg = MsgCenter())
    {
        pMsg->RegisterMsg("EquipAdvance_Ref", this, &CEquipAdvanceUI::RefEquipAdvance);
        pMsg->RegisterMsg("EquipAdvance_DebrisCompose", this, &CEquipAdvanceUI::DebrisCompose);
        pMsg->RegisterMsg("EquipAdvance_PieceCompose", this, &CEquipAdvanceUI::RefPieceCompose);
    }
}

// The handlers are registered even if the base class then returns false; the destructor removes
// them in both cases.
bool CEquipAdvanceUI::InitUI(engine::Widget* pRoot)
{
    RegisterAllMsg();
    return CUIBase::InitUI(pRoot);
}

bool CEquipAdvanceUI::DoDataExchange()
{
    BindCtrl(m_pClose, TAG_CLOSE);
    BindCtrl(m_pName, TAG_NAME);
    for (int i = 0; i < 3; ++i)
    {
        BindCtrl(m_pTopHolders[i], TAG_TOP_SLOTS[i]);
        BindCtrl(m_pArrows[i], TAG_ARROWS[i]);
    }
    for (int i = 0; i < 2; ++i)
        BindCtrl(m_pConnectors[i], TAG_CONNECTORS[i]);
    BindCtrl(m_pPanels[EPanelType_Advance], TAG_ADVANCE_PANEL);
    BindCtrl(m_pPanels[EPanelType_Compose1], TAG_COMPOSE_PANEL);
    // Both compose levels use the same widgets. What tells them apart is only the entry in
    // m_nComposeItem or m_nComposeEquip and the value of m_ePanel, so the panel has to be refilled
    // whenever the level changes.
    m_pPanels[EPanelType_Compose2] = m_pPanels[EPanelType_Compose1];
    BindCtrl(m_pPanels[EPanelType_Source], TAG_SOURCE_PANEL);
    // From here on the controls are searched inside their own panel instead of the whole screen.
    engine::Widget* pAdvance = m_pPanels[EPanelType_Advance];
    BindCtrl(m_pMadeHolder, pAdvance, TAG_MADE_EQUIP);
    for (int i = 0; i < 2; ++i)
        BindCtrl(m_pPropLines[i], pAdvance, TAG_PROP_LINES[i]);
    for (int i = 0; i < MATERIALS; ++i)
    {
        BindCtrl(m_pMaterialHolders[i], pAdvance, TAG_MATERIALS[i]);
        BindCtrl(m_pMaterialCounts[i], pAdvance, TAG_MATERIAL_COUNTS[i]);
    }
    BindCtrl(m_pAdvanceCost, pAdvance, TAG_ADVANCE_COST);
    BindCtrl(m_pAdvance, pAdvance, TAG_ADVANCE);
    engine::Widget* pCompose = m_pPanels[EPanelType_Compose1];
    BindCtrl(m_pComposeMadeHolder, pCompose, TAG_COMPOSE_MADE);
    BindCtrl(m_pComposeMaterialHolder, pCompose, TAG_COMPOSE_MATERIAL);
    BindCtrl(m_pComposeCount, pCompose, TAG_COMPOSE_COUNT);
    BindCtrl(m_pComposeCost, pCompose, TAG_COMPOSE_COST);
    BindCtrl(m_pCompose, pCompose, TAG_COMPOSE);
    engine::Widget* pSource = m_pPanels[EPanelType_Source];
    BindCtrl(m_pSourceHolder, pSource, TAG_SOURCE_SUBJECT);
    for (int i = 0; i < SOURCE_ROWS; ++i)
    {
        const int* pTags = SOURCE_ROW_TAGS[i];
        m_rows[i].Bind(pSource, EUIType_EquipAdvanceUI, pTags[0], pTags[1], pTags[2], pTags[3], pTags[4],
                       pTags[5]);
    }

    CUIToolHelper* pTools = Logic() != nullptr ? Logic()->GetUIToolHelper() : nullptr;
    // An existing top equipment means the cards were made in an earlier pass, and making them
    // again would overwrite pointers this screen owns. Without the tool helper the screen still
    // opens, with empty slots, which is why later code checks each card for null.
    if (pTools == nullptr || m_pTopEquip != nullptr)
        return true;
    // Returns an equipment head owned by the caller, or null. On failure the UI is released first
    // and then the reference that came with new, so nothing is left behind.
    const auto makeEquip = [pTools](engine::Layout* pHolder) -> CEquipHeadBig*
    {
        CEquipHeadBig* pEquip = new CEquipHeadBig();
        engine::Layout* pRoot =
            pEquip->InitUI() ? dynamic_cast<engine::Layout*>(pEquip->GetRootWidget()) : nullptr;
        if (pRoot == nullptr || pHolder == nullptr)
        {
            pEquip->ReleaseUI();
            pEquip->release();
            return nullptr;
        }
        pTools->CloneUIPos(pHolder, pRoot);
        return pEquip;
    };
    // Same contract as makeEquip, for a card head: the result is owned by this screen and given up
    // in the destructor. A missing holder is noticed before InitUI runs.
    const auto makeCard = [pTools](engine::Layout* pHolder) -> CCardUI*
    {
        CCardUI* pCard = new CCardUI();
        if (pHolder == nullptr || !pCard->InitUI(ECardUIType_CardHead))
        {
            pCard->release();
            return nullptr;
        }
        pTools->CloneUIPos(pHolder, pCard->GetRoot());
        return pCard;
    };
    // The root slot is an equipment head and the two deeper slots are cards, so the card of level
    // n sits at index n - 1.
    m_pTopEquip = makeEquip(m_pTopHolders[0]);
    m_pTopCards[0] = makeCard(m_pTopHolders[1]);
    m_pTopCards[1] = makeCard(m_pTopHolders[2]);
    m_pMadeEquip = makeEquip(m_pMadeHolder);
    for (int i = 0; i < MATERIALS; ++i)
        m_pMaterials[i] = makeCard(m_pMaterialHolders[i]);
    m_pComposeMade = makeCard(m_pComposeMadeHolder);
    m_pComposeMaterial = makeCard(m_pComposeMaterialHolder);
    m_pSourceSubject = makeCard(m_pSourceHolder);
    return true;
}

bool CEquipAdvanceUI::DoEventAdd()
{
    if (m_pTopEquip != nullptr)
        m_pTopEquip->RegisterClickEvent([this](CEquipHeadBig*) { OnClickTopUI(); });
    // The handler works with the level that ShowTopPanel stores in the root's user data, not with
    // an id as the material handlers do.
    for (CCardUI* pTop : m_pTopCards)
    {
        if (pTop != nullptr)
            pTop->RegisterClickEvent(this,
                                     static_cast<CCardUI::ClickHandler>(&CEquipAdvanceUI::OnClickTopCardUI));
    }
    // Here the user data is the material's id, stored by RefAdvanceUI each time it fills the slot.
    for (CCardUI* pMaterial : m_pMaterials)
    {
        if (pMaterial != nullptr)
            pMaterial->RegisterClickEvent(
                this, static_cast<CCardUI::ClickHandler>(&CEquipAdvanceUI::OnClickMaterial));
    }
    if (m_pComposeMaterial != nullptr)
        m_pComposeMaterial->RegisterClickEvent(
            this, static_cast<CCardUI::ClickHandler>(&CEquipAdvanceUI::OnClickCompseMaterial));
    // All source rows share one handler, which reads the stage from the row that was touched.
    for (const CFubenSourceRow& row : m_rows)
        AddTouchEvent<CEquipAdvanceUI>(row.GetRow(), &CEquipAdvanceUI::OnClickFuBen);
    return AddTouchEvents<CEquipAdvanceUI>({{m_pAdvance, &CEquipAdvanceUI::OnTouchAdvance},
                                            {m_pCompose, &CEquipAdvanceUI::OnTouchCompose},
                                            {m_pClose, &CEquipAdvanceUI::OnTouchClose}});
}

// Run at the start of a new subject, so that neither ids nor depth of the previous one leak into
// the path.
void CEquipAdvanceUI::ClearData()
{
    m_nAdvanceEquip = m_nNextEquip = m_nPiece = m_nPieceTarget = 0;
    ForgetComposeSubjects();
    m_nSourceItem = m_nSourceEquip = 0;
    m_nDepth = 0;
}

// The entries are indexed by panel type. While the first compose entry is empty, the next material
// with a recipe opens the first compose level, and the advance button acts on the equipment
// itself.
void CEquipAdvanceUI::ForgetComposeSubjects()
{
    for (int i = 0; i < 3; ++i)
        m_nComposeItem[i] = m_nComposeEquip[i] = 0;
}

// An id missing from the table is stored as 0, and so is a next id that leads to no equipment.
// RefAdvanceUI needs both records and draws no recipe without them.
void CEquipAdvanceUI::SetEquipData(int nEquipId)
{
    const CEquipParam* pEquip = Equip(nEquipId);
    m_nAdvanceEquip = pEquip != nullptr ? nEquipId : 0;
    m_nNextEquip = pEquip != nullptr && Equip(pEquip->GetNextId()) != nullptr ? pEquip->GetNextId() : 0;
}

// For a piece the next id names an equipment, so it is checked against the equipment table and not
// the item table.
void CEquipAdvanceUI::SetItemData(int nPieceId)
{
    const CItemParam* pPiece = Item(nPieceId);
    m_nPiece = pPiece != nullptr ? nPieceId : 0;
    m_nPieceTarget = pPiece != nullptr && Equip(pPiece->GetNextId()) != nullptr ? pPiece->GetNextId() : 0;
}

// The panel check also guards the index: the compose entries run from 0 to 2, and the source panel
// has none.
const CItemParam* CEquipAdvanceUI::GetComposeItemParam(EPanelType ePanel) const
{
    return ePanel == EPanelType_Compose1 || ePanel == EPanelType_Compose2 ? Item(m_nComposeItem[ePanel])
                                                                          : nullptr;
}

const CEquipParam* CEquipAdvanceUI::GetComposeEquipParam(EPanelType ePanel) const
{
    return ePanel == EPanelType_Compose1 || ePanel == EPanelType_Compose2 ? Equip(m_nComposeEquip[ePanel])
                                                                          : nullptr;
}

// The id arrives as a float here but as an int in DebrisCompose, so the sender has to match the
// handler. The top slots are hidden before RefAdvanceUI runs, as it shows the root slot again.
void CEquipAdvanceUI::RefEquipAdvance(CMsgParam& param)
{
    ClearData();
    SetEquipData(static_cast<int>(param.GetFloat()));
    ShowSubPanel(EPanelType_Advance);
    HideTopPanel();
    RefAdvanceUI();
}

void CEquipAdvanceUI::DebrisCompose(CMsgParam& param)
{
    ClearData();
    SetItemData(param.GetInt());
    if (m_nPieceTarget != 0)
    {
        // Entered as if the player had opened this equipment from a material. Without an entry for
        // the first compose level, OnClickCompose would return without sending, and m_ePanel tells
        // it which entry to use.
        m_nComposeEquip[EPanelType_Compose1] = m_nPieceTarget;
        m_ePanel = EPanelType_Compose1;
    }
    ShowSubPanel(EPanelType_Compose1);
    HideTopPanel();
    RefDebrisTopUI();
    RefDebrisItemInfo();
}

// Keeps m_nAdvanceEquip and the root slot, drops the deeper levels and redraws, which also reads
// the owned counts from the bag again.
void CEquipAdvanceUI::RefPieceCompose(CMsgParam& param)
{
    (void)param;
    m_nDepth = 0;
    HideTopPanelLast(1);
    ForgetComposeSubjects();
    ShowSubPanel(EPanelType_Advance);
    m_ePanel = EPanelType_Advance;
    RefAdvanceUI();
}

// Hiding all before showing one matters because two entries point to the same compose widget:
// hiding the others after showing the first level would hide it again.
void CEquipAdvanceUI::ShowSubPanel(EPanelType eType)
{
    for (int i = 0; i < 4; ++i)
        Show(m_pPanels[i], false);
    Show(m_pPanels[eType], true);
}

void CEquipAdvanceUI::HideMaterial()
{
    for (int i = 0; i < MATERIALS; ++i)
    {
        Show(m_pMaterials[i] != nullptr ? m_pMaterials[i]->GetRoot() : nullptr, false);
        Show(m_pMaterialCounts[i], false);
    }
}

// Owning 3 of 5 gives "3/5" in red; 5 of 5 or more gives white. The text is made visible here
// because HideMaterial may have hidden it.
void CEquipAdvanceUI::ShowCount(engine::Text* pText, int nId, int nNeed)
{
    if (pText == nullptr)
        return;
    const int nOwned = BagCount(nId);
    pText->setString(std::to_string(nOwned) + "/" + std::to_string(nNeed));
    pText->setColor(nOwned >= nNeed ? engine::Color3B(255, 255, 255) : engine::Color3B(255, 0, 0));
    pText->setVisible(true);
}

// Name, price, properties and materials all come from the record of m_nAdvanceEquip. The next
// equipment is only drawn in the top slot, but without it the method stops after hiding the
// materials.
void CEquipAdvanceUI::RefAdvanceUI()
{
    const CEquipParam* pMade = Equip(m_nAdvanceEquip);
    if (pMade == nullptr || Equip(m_nNextEquip) == nullptr)
    {
        HideMaterial();
        return;
    }
    // Each caller has set the depth to 0 by now, so this fills the root slot.
    ShowTopPanel(m_nDepth, m_nNextEquip);
    if (m_pMadeEquip != nullptr && Items() != nullptr)
    {
        Items()->ShowEquip(m_pMadeEquip, static_cast<unsigned int>(m_nAdvanceEquip), EUIType_EquipAdvanceUI);
        m_pMadeEquip->ShowCount(false);
    }
    SetText(m_pName, pMade->GetName());
    CItemHelper::ColourByNameQuality(m_pName, pMade->GetNameQuality());
    SetText(m_pAdvanceCost, std::to_string(pMade->GetComposeMoney()));
    for (engine::Text* pLine : m_pPropLines)
        Show(pLine, false);
    const CTableAttributeName* pNames =
        Tables() != nullptr ? Tables()->FindTable<CTableAttributeName>(TABLE_ATTRIBUTE_NAME) : nullptr;
    int nLine = 0;
    // Shows the first two properties with a value above 0 and counts lines apart from properties.
    // With values 0, 12, 0, 5, 7 the lines show properties 1 and 3, and property 4 is left out.
    for (int i = 0; i < CCardData::PROP_COUNT && nLine < 2 && Rules() != nullptr; ++i)
    {
        if (pMade->GetEquipPropValue(i) <= 0.0f)
            continue;
        // The table value only decides whether the property is listed. The number shown comes from
        // the card rules, and the cast drops its fraction, so 12.9 reads 12.
        const int nValue = static_cast<int>(Rules()->GetEquipPropertyValue(i, 0, m_nAdvanceEquip));
        SetText(m_pPropLines[nLine], (pNames != nullptr ? pNames->GetAttributeName(i) : std::string()) + "+" +
                                         std::to_string(nValue));
        Show(m_pPropLines[nLine], true);
        ++nLine;
    }
    HideMaterial();
    // Slot k stays tied to recipe position k. A material without a record leaves a gap instead of
    // moving the later ones up, so each count stays beside its icon.
    for (int k = 0; k < MATERIALS && k < pMade->GetStuffSize(); ++k)
    {
        const int nId = pMade->GetStuff(k);
        if ((nId >= FIRST_EQUIP_ID ? Equip(nId) != nullptr : Item(nId) != nullptr) == false ||
            m_pMaterials[k] == nullptr)
            continue;
        ShowIcon(m_pMaterials[k], nId);
        // OnClickMaterial needs this id to find the record; an old value would open the material
        // of the previous equipment.
        m_pMaterials[k]->GetRoot()->setIntUserData(nId);
        m_pMaterials[k]->GetRoot()->setVisible(true);
        ShowCount(m_pMaterialCounts[k], nId, pMade->GetStuffCount(k));
    }
}

// Adds one level to the path. Only the newest level has its arrow, while connectors and slots of
// earlier levels stay as they are: level 2 shows arrow 2, connector 1 and card 1, and leaves
// connector 0 and card 0 alone.
void CEquipAdvanceUI::ShowTopPanel(int nLevel, int nId)
{
    for (engine::Widget* pArrow : m_pArrows)
        Show(pArrow, false);
    if (nLevel == 0)
    {
        if (m_pTopEquip != nullptr && Items() != nullptr)
        {
            Items()->ShowEquip(m_pTopEquip, static_cast<unsigned int>(nId), EUIType_EquipAdvanceUI);
            m_pTopEquip->ShowCount(false);
            // Set after ShowEquip, so that 0 is the id the head ends up with.
            m_pTopEquip->SetEquipId(0);
            Show(m_pTopEquip->GetRootWidget(), true);
        }
        Show(m_pArrows[0], true);
        return;
    }
    // There is no slot for a level beyond 2; the arrows are already hidden at this point and the
    // rest of the path stays.
    if (nLevel > 2)
        return;
    CCardUI* pSlot = m_pTopCards[nLevel - 1];
    if (pSlot != nullptr)
    {
        ShowIcon(pSlot, nId);
        pSlot->GetRoot()->setIntUserData(nLevel);
        pSlot->GetRoot()->setVisible(true);
    }
    Show(m_pArrows[nLevel], true);
    Show(m_pConnectors[nLevel - 1], true);
}

void CEquipAdvanceUI::HideTopPanel()
{
    for (engine::Widget* pConnector : m_pConnectors)
        Show(pConnector, false);
    for (engine::Widget* pArrow : m_pArrows)
        Show(pArrow, false);
    Show(m_pTopEquip != nullptr ? m_pTopEquip->GetRootWidget() : nullptr, false);
    for (CCardUI* pTop : m_pTopCards)
        Show(pTop != nullptr ? pTop->GetRoot() : nullptr, false);
}

// Cuts the path from level nFrom to its end, and a negative value counts as 0. With 1 the
// equipment head stays, while both cards, both connectors and arrows 1 and 2 go; with 3 nothing
// changes.
void CEquipAdvanceUI::HideTopPanelLast(int nFrom)
{
    for (int nLevel = nFrom < 0 ? 0 : nFrom; nLevel <= 2; ++nLevel)
    {
        Show(m_pArrows[nLevel], false);
        if (nLevel == 0)
        {
            Show(m_pTopEquip != nullptr ? m_pTopEquip->GetRootWidget() : nullptr, false);
            continue;
        }
        Show(m_pTopCards[nLevel - 1] != nullptr ? m_pTopCards[nLevel - 1]->GetRoot() : nullptr, false);
        Show(m_pConnectors[nLevel - 1], false);
    }
}

void CEquipAdvanceUI::OnClickAdvance()
{
    CCardHelper* pRules = Rules();
    if (pRules == nullptr)
        return;
    // An item opened on the first compose level takes precedence over the equipment. The ways back
    // to the advance panel clear that entry first, so there the button falls through to
    // m_nAdvanceEquip.
    if (const CItemParam* pItem = GetComposeItemParam(EPanelType_Compose1))
    {
        // Gold is tested before materials, so a player short of both sees only the gold prompt.
        if (!HasGold(pItem->GetComposeMoney()))
            Prompt(EPrompt_GoldShort);
        else if (BagCount(pItem->GetStuff()) < pItem->GetStuffCount())
            Prompt(EPrompt_EquipAdvance);
        else
        {
            // Marks the request as coming from the advance button; the compose button writes 2. It
            // is written before sending, so the mark is in place before anything can react to the
            // request.
            pRules->m_nComposeFrom = 1;
            CCardSend::SendPieceCompose(pItem->GetId());
        }
        return;
    }
    const CEquipParam* pEquip = Equip(m_nAdvanceEquip);
    if (pEquip == nullptr)
        return;
    if (!HasGold(pEquip->GetComposeMoney()))
        Prompt(EPrompt_GoldShort);
    else if (!pRules->CheckEquipCompose(m_nAdvanceEquip))
        Prompt(EPrompt_EquipAdvance);
    else
    {
        pRules->m_nComposeFrom = 1;
        CCardSend::SendEquipCompose(m_nAdvanceEquip);
    }
}

// Returns to the root of the path. At depth 0 the root is already showing and the click does
// nothing.
void CEquipAdvanceUI::OnClickTopUI()
{
    if (m_nDepth <= 0 || Screens() == nullptr)
        return;
    m_nDepth = 0;
    HideTopPanelLast(1);
    CItemDetailUI* pDetail = FindOrCreateHidden<CItemDetailUI>(EUIType_ItemDetailUI);
    // The mark on the item detail decides which root view applies. For a piece the first compose
    // entry is kept, since DebrisCompose put the target equipment there and the compose button
    // still depends on it.
    if (pDetail != nullptr && pDetail->m_bPieceMark)
    {
        ShowSubPanel(EPanelType_Compose1);
        RefDebrisItemInfo();
        m_ePanel = EPanelType_Compose1;
        return;
    }
    // Cleared before the redraw, otherwise the next material would be taken for a second compose
    // level and the advance button would act on the old item.
    ForgetComposeSubjects();
    ShowSubPanel(EPanelType_Advance);
    RefAdvanceUI();
    m_ePanel = EPanelType_Advance;
}

// Goes back only. At depth 2 a click on level 1 sets depth 1, hides level 2 and reopens the first
// compose panel; a click on the deepest level is ignored.
void CEquipAdvanceUI::OnClickTopCardUI(int nLevel)
{
    if (nLevel >= m_nDepth || nLevel < 1 || nLevel > 2)
        return;
    // Set before ShowComposeTopUI, which draws at the current depth.
    m_nDepth = nLevel;
    HideTopPanelLast(nLevel + 1);
    // Levels 1 and 2 have the same numbers as the two compose panel types, so the level converts
    // directly.
    ShowSubPanel(static_cast<EPanelType>(nLevel));
    ShowComposeTopUI(1);
    RefComposeItemInfo(static_cast<EPanelType>(nLevel));
    m_ePanel = static_cast<EPanelType>(nLevel);
}

void CEquipAdvanceUI::OnClickMaterial(int nId)
{
    m_bEquipMark = nId >= FIRST_EQUIP_ID;
    const CEquipParam* pEquip = m_bEquipMark ? Equip(nId) : nullptr;
    const CItemParam* pItem = m_bEquipMark ? nullptr : Item(nId);
    if (pEquip == nullptr && pItem == nullptr)
        return;
    // An equipment counts as composable when it has a first material with a count other than 0, an
    // item when its own material count is not 0. Anything else cannot be made and leads to its
    // sources instead.
    const bool bRecipe = pEquip != nullptr ? pEquip->GetStuffSize() > 0 && pEquip->GetStuffCount(0) != 0
                                           : pItem->GetStuffCount() != 0;
    if (!bRecipe)
    {
        if (pEquip != nullptr)
            ShowSourceEquip(pEquip);
        else
            ShowSource(pItem);
        return;
    }
    // An item already held by the first compose level sends the new subject to the second, so the
    // earlier one stays available for going back.
    const EPanelType ePanel =
        GetComposeItemParam(EPanelType_Compose1) != nullptr ? EPanelType_Compose2 : EPanelType_Compose1;
    if (pEquip != nullptr)
        ShowEquipCompose(ePanel, pEquip);
    else
        ShowCompose(ePanel, pItem);
    m_ePanel = ePanel;
}

// The id is stored and the depth raised before the top is drawn, because ShowComposeTopUI reads
// both. The panel contents come last, looked up through the stored id.
void CEquipAdvanceUI::ShowCompose(EPanelType ePanel, const CItemParam* pItem)
{
    if (pItem == nullptr || (ePanel != EPanelType_Compose1 && ePanel != EPanelType_Compose2))
        return;
    m_nComposeItem[ePanel] = pItem->GetId();
    PanelAddDepth();
    ShowSubPanel(ePanel);
    ShowComposeTopUI(1);
    RefComposeItemInfo(ePanel);
}

// Follows the same order as ShowCompose. RefComposeItemInfo looks for an item first, so the
// equipment is drawn only while the item entry of the same panel is empty.
void CEquipAdvanceUI::ShowEquipCompose(EPanelType ePanel, const CEquipParam* pEquip)
{
    if (pEquip == nullptr || (ePanel != EPanelType_Compose1 && ePanel != EPanelType_Compose2))
        return;
    m_nComposeEquip[ePanel] = pEquip->GetId();
    PanelAddDepth();
    ShowSubPanel(ePanel);
    ShowComposeTopUI(1);
    RefComposeItemInfo(ePanel);
}

// Draws the subject of the first compose level at the current depth, an item before an equipment;
// other panel numbers are ignored.
void CEquipAdvanceUI::ShowComposeTopUI(int nPanel)
{
    if (nPanel != EPanelType_Compose1)
        return;
    if (GetComposeItemParam(EPanelType_Compose1) != nullptr)
        ShowTopPanel(m_nDepth, m_nComposeItem[EPanelType_Compose1]);
    else if (GetComposeEquipParam(EPanelType_Compose1) != nullptr)
        ShowTopPanel(m_nDepth, m_nComposeEquip[EPanelType_Compose1]);
}

// The compose panel has room for one material, so only the first of the recipe is shown. An
// equipment without materials gets id 0 and a need of 0.
void CEquipAdvanceUI::RefEquipCompose(const CEquipParam& equip)
{
    if (m_pComposeMade != nullptr && Logic() != nullptr && Logic()->GetEquipHelper() != nullptr)
        Logic()->GetEquipHelper()->ShowItemE(m_pComposeMade, static_cast<unsigned int>(equip.GetId()),
                                             EUIType_EquipAdvanceUI, false);
    const int nMaterial = equip.GetStuffSize() > 0 ? equip.GetStuff(0) : 0;
    ShowIcon(m_pComposeMaterial, nMaterial);
    if (m_pComposeMaterial != nullptr)
        m_pComposeMaterial->GetRoot()->setIntUserData(nMaterial);
    ShowCount(m_pComposeCount, nMaterial, equip.GetStuffSize() > 0 ? equip.GetStuffCount(0) : 0);
    SetText(m_pComposeCost, std::to_string(equip.GetComposeMoney()));
    if (Logic() != nullptr && Logic()->GetEquipHelper() != nullptr)
        Logic()->GetEquipHelper()->ShowItemNameE(m_pName, equip.GetId());
}

// Refills the shared compose widgets from the entry of the given panel. If that entry is empty,
// the previous contents stay.
void CEquipAdvanceUI::RefComposeItemInfo(EPanelType ePanel)
{
    if (ePanel != EPanelType_Compose1 && ePanel != EPanelType_Compose2)
        return;
    if (const CItemParam* pItem = GetComposeItemParam(ePanel))
    {
        ShowIcon(m_pComposeMade, pItem->GetId());
        ShowIcon(m_pComposeMaterial, pItem->GetStuff());
        if (m_pComposeMaterial != nullptr)
            m_pComposeMaterial->GetRoot()->setIntUserData(pItem->GetStuff());
        ShowCount(m_pComposeCount, pItem->GetStuff(), pItem->GetStuffCount());
        SetText(m_pComposeCost, std::to_string(pItem->GetComposeMoney()));
        SetText(m_pName, pItem->GetName());
        CItemHelper::ColourByNameQuality(m_pName, pItem->GetNameQuality());
    }
    else if (const CEquipParam* pEquip = GetComposeEquipParam(ePanel))
        RefEquipCompose(*pEquip);
}

// The root slot belongs to the piece's target only at depth 0; deeper levels are drawn by their
// own methods.
void CEquipAdvanceUI::RefDebrisTopUI()
{
    if (m_nDepth == 0 && m_nPieceTarget != 0)
        ShowTopPanel(0, m_nPieceTarget);
}

void CEquipAdvanceUI::RefDebrisItemInfo()
{
    if (const CEquipParam* pTarget = Equip(m_nPieceTarget))
        RefEquipCompose(*pTarget);
}

// A material on the compose panel leads to its sources even if it has a recipe, unlike one on the
// advance panel. An unknown id gives a null record, which both methods ignore.
void CEquipAdvanceUI::OnClickCompseMaterial(int nId)
{
    m_bEquipMark = nId >= FIRST_EQUIP_ID;
    if (m_bEquipMark)
        ShowSourceEquip(Equip(nId));
    else
        ShowSource(Item(nId));
}

// The card detail is told before any check, so this happens even when a prompt follows or no
// request is sent.
void CEquipAdvanceUI::OnClickCompose()
{
    // The card detail under this screen drops its buttons that would start another operation.
    if (CCardInfoUI* pInfo = Screens() != nullptr ? dynamic_cast<CCardInfoUI*>(
                                                        Screens()->CreateGetUI(EUIType_CardInfoUI, true))
                                                  : nullptr)
        pInfo->SetButColse();
    CCardHelper* pRules = Rules();
    // The first level needs a subject even when the second is showing, because the second is
    // reached through it.
    if (pRules == nullptr || (GetComposeItemParam(EPanelType_Compose1) == nullptr &&
                              GetComposeEquipParam(EPanelType_Compose1) == nullptr))
        return;
    // m_ePanel picks the entry, since the widgets are the same for both levels and cannot tell
    // which recipe is on screen.
    if (const CItemParam* pItem = GetComposeItemParam(m_ePanel))
    {
        if (!HasGold(pItem->GetComposeMoney()))
            Prompt(EPrompt_GoldShort);
        else if (BagCount(pItem->GetStuff()) < pItem->GetStuffCount())
            Prompt(EPrompt_EquipAdvance);
        else
        {
            pRules->m_nComposeFrom = 2;
            CCardSend::SendPieceCompose(pItem->GetId());
        }
        return;
    }
    const CEquipParam* pEquip = GetComposeEquipParam(m_ePanel);
    if (pEquip == nullptr)
        return;
    if (!HasGold(pEquip->GetComposeMoney()))
        Prompt(EPrompt_GoldShort);
    else if (!pRules->CheckEquipComposeMaterial(pEquip->GetId()))
        Prompt(EPrompt_EquipAdvance);
    else
    {
        pRules->m_nComposeFrom = 2;
        CCardSend::SendEquipCompose(pEquip->GetId());
    }
}

// Clears the equipment id, so that exactly one source subject is set. The rows are reset before
// RefSourceInfo fills them, as a material with fewer stages would otherwise keep rows of the
// previous one.
void CEquipAdvanceUI::ShowSource(const CItemParam* pItem)
{
    if (pItem == nullptr)
        return;
    m_nSourceItem = pItem->GetId();
    m_nSourceEquip = 0;
    PanelAddDepth();
    ShowSubPanel(EPanelType_Source);
    ShowSourceTopUI();
    HideAllSource();
    RefSourceInfo();
}

// The item id has to be cleared here, because ShowSourceTopUI and RefSourceInfo both prefer the
// item and would show the old one.
void CEquipAdvanceUI::ShowSourceEquip(const CEquipParam* pEquip)
{
    if (pEquip == nullptr)
        return;
    m_nSourceEquip = pEquip->GetId();
    m_nSourceItem = 0;
    PanelAddDepth();
    ShowSubPanel(EPanelType_Source);
    ShowSourceTopUI();
    HideAllSource();
    RefSourceInfo();
}

void CEquipAdvanceUI::ShowSourceTopUI()
{
    ShowTopPanel(m_nDepth, m_nSourceItem != 0 ? m_nSourceItem : m_nSourceEquip);
}

void CEquipAdvanceUI::HideAllSource()
{
    for (CFubenSourceRow& row : m_rows)
        row.Reset();
}

void CEquipAdvanceUI::RefSourceInfo()
{
    const CItemParam* pItem = Item(m_nSourceItem);
    const CEquipParam* pEquip = pItem == nullptr ? Equip(m_nSourceEquip) : nullptr;
    if (pItem == nullptr && pEquip == nullptr)
        return;
    const std::set<int>& setStages = pItem != nullptr ? pItem->GetItemSource() : pEquip->GetItemSource();
    int nRow = 0;
    // The set is sorted, so the lowest stage ids get the rows. With three rows, stages 3, 7, 9, 12
    // and 20 show as 3, 7 and 9.
    for (int nStage : setStages)
    {
        if (nRow >= SOURCE_ROWS)
            break;
        m_rows[nRow++].Fill(nStage, false);
    }
    const int nSubject = pItem != nullptr ? pItem->GetId() : pEquip->GetId();
    ShowIcon(m_pSourceSubject, nSubject);
    Show(m_pSourceSubject != nullptr ? m_pSourceSubject->GetRoot() : nullptr, true);
    SetText(m_pName, pItem != nullptr ? pItem->GetName() : pEquip->GetName());
    CItemHelper::ColourByNameQuality(m_pName,
                                     pItem != nullptr ? pItem->GetNameQuality() : pEquip->GetNameQuality());
}

// Acts when the touch ends, and only on a row whose stage is in the table and open; other touches
// leave this screen as it is.
void CEquipAdvanceUI::OnClickFuBen(engine::Ref* pSender, engine::TouchEventType eType)
{
    engine::Widget* pRow = dynamic_cast<engine::Widget*>(pSender);
    if (!IsTouchEnded(eType) || pRow == nullptr || Screens() == nullptr)
        return;
    const int nStage = pRow->getIntUserData();
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage);
    if (pStage == nullptr || !CFubenSourceRow::IsStageOpen(nStage, false))
        return;
    // Shown first, so that the lookup on the next line can find the list even if it had not been
    // opened before.
    Screens()->ShowPanel(EUIType_FubenBaseListUI);
    CFubenBaseListUI* pList = Screens()->FindUI<CFubenBaseListUI>(EUIType_FubenBaseListUI);
    CDynamicData* pData = ThePlayer()->GetDynamicData();
    if (pList != nullptr)
        pList->SetActiveFubenBaseID(nStage, false);
    // The owner of the stage is stored as the current map before OnShowPanel is called, so the
    // slot is up to date when the list runs it.
    pData->SetSlot(CDynamicData::SLOT_CUR_MAP, pStage->GetOwnerId());
    if (pList != nullptr)
        pList->OnShowPanel();
    HidePanelDirect(EUIType_EquipAdvanceUI);
    HidePanelDirect(EUIType_ItemDetailUI);
    pData->SetSlot(CDynamicData::SLOT_CUR_FUBEN, nStage);
}

void CEquipAdvanceUI::OnTouchAdvance(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        OnClickAdvance();
}

void CEquipAdvanceUI::OnTouchCompose(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        OnClickCompose();
}

// This handler clears no ids; the messages that start a new subject do that on the next entry.
void CEquipAdvanceUI::OnTouchClose(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_EquipAdvanceUI);
}
