#pragma once

#include "UI/cards/FubenSourceRow.h"
#include "UI/framework/UIBase.h"

class CCardUI;
class CEquipHeadBig;
class CEquipParam;
class CItemParam;
class CMsgParam;

namespace engine
{
class Button;
class Layout;
class Text;
}

// The panels of the equipment advance screen; exactly one shows.
enum EPanelType : int
{
    EPanelType_Advance = 0,  // the equipment's recipe and the advance button
    EPanelType_Compose1 = 1, // a material's recipe entered at depth 1
    EPanelType_Compose2 = 2, // a second recipe held beside the first
    EPanelType_Source = 3,   // the stages that drop a material
};

// The equipment advance screen (screen type 99): how a piece of equipment is made, with a
// button that sends the composition request; touching a material drills down into its own
// recipe or into the stages that drop it, and a breadcrumb of up to three slots leads back up.
// Shown directly over the item detail or the item bag and driven by three message-centre keys.
class CEquipAdvanceUI : public CUIBase
{
public:
    static const int SOURCE_ROWS = 3;
    static const int MATERIALS = 3;
    static const int TAG_CLOSE = 29;
    static const int TAG_NAME = 130;
    static const int TAG_TOP_SLOTS[3];
    static const int TAG_CONNECTORS[2];
    static const int TAG_ARROWS[3];
    static const int TAG_ADVANCE_PANEL = 121;
    static const int TAG_MADE_EQUIP = 131;
    static const int TAG_PROP_LINES[2];
    static const int TAG_MATERIALS[MATERIALS];
    static const int TAG_MATERIAL_COUNTS[MATERIALS];
    static const int TAG_ADVANCE_COST = 175;
    static const int TAG_ADVANCE = 142;
    static const int TAG_COMPOSE_PANEL = 143;
    static const int TAG_COMPOSE_MADE = 144;
    static const int TAG_COMPOSE_MATERIAL = 145;
    static const int TAG_COMPOSE_COUNT = 147;
    static const int TAG_COMPOSE_COST = 176;
    static const int TAG_COMPOSE = 149;
    static const int TAG_SOURCE_PANEL = 120;
    static const int TAG_SOURCE_SUBJECT = 9;

    CEquipAdvanceUI() = default;
    ~CEquipAdvanceUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;

    void RegisterAllMsg();
    // "EquipAdvance_Ref" {card (unused), equipment (float)}
    void RefEquipAdvance(CMsgParam& param);
    // "EquipAdvance_DebrisCompose" {an equipment piece}
    void DebrisCompose(CMsgParam& param);
    // "EquipAdvance_PieceCompose": after every composition reply, back to the advance panel.
    void RefPieceCompose(CMsgParam& param);

    void ClearData();
    void ShowSubPanel(EPanelType eType);
    void RefAdvanceUI();
    void HideMaterial();
    void ShowTopPanel(int nLevel, int nId);
    void HideTopPanel();
    void HideTopPanelLast(int nFrom);
    void PanelAddDepth() { ++m_nDepth; }

    void OnClickAdvance();
    void OnClickTopUI();
    void OnClickTopCardUI(int nLevel);
    void OnClickMaterial(int nId);
    void OnClickCompseMaterial(int nId);
    void OnClickCompose();
    void ShowCompose(EPanelType ePanel, const CItemParam* pItem);
    void ShowEquipCompose(EPanelType ePanel, const CEquipParam* pEquip);
    void ShowComposeTopUI(int nPanel);
    void ShowSource(const CItemParam* pItem);
    void ShowSourceEquip(const CEquipParam* pEquip);
    void RefComposeItemInfo(EPanelType ePanel);
    void RefDebrisItemInfo();
    void RefSourceInfo();
    void HideAllSource();
    // Null for panels other than 1 and 2 or without a subject.
    const CItemParam* GetComposeItemParam(EPanelType ePanel) const;
    const CEquipParam* GetComposeEquipParam(EPanelType ePanel) const;

    int GetDepth() const { return m_nDepth; }
    EPanelType GetPanelType() const { return m_ePanel; }
    bool IsEquipMark() const { return m_bEquipMark; }

private:
    // The composition subjects of panels 1 and 2: the panel 0 shown again acts on what it
    // shows, not on a material drilled into before.
    void ForgetComposeSubjects();
    void SetEquipData(int nEquipId);
    void SetItemData(int nPieceId);
    void RefDebrisTopUI();
    void ShowSourceTopUI();
    // The composition panel for an equipment (the first of its "stuff2" pairs).
    void RefEquipCompose(const CEquipParam& equip);
    void ShowCount(engine::Text* pText, int nId, int nNeed);
    void OnClickFuBen(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTouchAdvance(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTouchCompose(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTouchClose(engine::Ref* pSender, engine::TouchEventType eType);

    int m_nAdvanceEquip = 0;
    int m_nNextEquip = 0;
    int m_nPiece = 0;
    int m_nPieceTarget = 0;
    int m_nComposeItem[3] = {};  // by panel; 0 unused
    int m_nComposeEquip[3] = {}; // by panel; 0 unused
    int m_nSourceItem = 0;
    int m_nSourceEquip = 0;
    int m_nDepth = 0;
    EPanelType m_ePanel = EPanelType_Advance;
    bool m_bEquipMark = false;

    CEquipHeadBig* m_pTopEquip = nullptr;
    CCardUI* m_pTopCards[2] = {};
    CEquipHeadBig* m_pMadeEquip = nullptr;
    CCardUI* m_pMaterials[MATERIALS] = {};
    CCardUI* m_pComposeMade = nullptr;
    CCardUI* m_pComposeMaterial = nullptr;
    CCardUI* m_pSourceSubject = nullptr;
    CFubenSourceRow m_rows[SOURCE_ROWS];

    engine::Button* m_pClose = nullptr;
    engine::Text* m_pName = nullptr;
    engine::Layout* m_pTopHolders[3] = {};
    engine::Widget* m_pConnectors[2] = {};
    engine::Widget* m_pArrows[3] = {};
    engine::Widget* m_pPanels[4] = {};
    engine::Layout* m_pMadeHolder = nullptr;
    engine::Text* m_pPropLines[2] = {};
    engine::Layout* m_pMaterialHolders[MATERIALS] = {};
    engine::Text* m_pMaterialCounts[MATERIALS] = {};
    engine::Text* m_pAdvanceCost = nullptr;
    engine::Button* m_pAdvance = nullptr;
    engine::Layout* m_pComposeMadeHolder = nullptr;
    engine::Layout* m_pComposeMaterialHolder = nullptr;
    engine::Text* m_pComposeCount = nullptr;
    engine::Text* m_pComposeCost = nullptr;
    engine::Button* m_pCompose = nullptr;
    engine::Layout* m_pSourceHolder = nullptr;
};
