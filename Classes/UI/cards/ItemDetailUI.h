#pragma once

#include "UI/framework/UIBase.h"

class CCardUI;
class CEquipHeadBig;

namespace engine
{
class Button;
class Layout;
class ListView;
class Text;
}

// What the item detail shows.
enum EItemShowType : int
{
    EItemShowType_Item = 0,  // an item or equipment from the bag
    EItemShowType_Sell = 1,  // the sell panel
    EItemShowType_Equip = 2, // the equipment of a card slot
};

// An item's details (screen type 26), shown directly in two roles: from the bag, for anything
// the player owns (use, sell, compound, where-to-get); from a card slot, for its equipment (put
// on, strengthen, recipe, where-to-get). It also carries the marks that tell the advance screen
// and the card rules where an equipment composition began.
class CItemDetailUI : public CUIBase
{
public:
    static const int TAG_CLOSE = 29;
    static const int TAG_NAME = 10;
    static const int TAG_OWNED = 11;
    static const int TAG_ICON = 9;
    static const int TAG_HIDDEN = 125;
    static const int TAG_ITEM_PANEL = 12;
    static const int TAG_DESC = 13;
    static const int TAG_DESC_LIST = 100;
    static const int TAG_EQUIP_DESC = 48;
    static const int TAG_SELL_PRICE = 15;
    static const int TAG_SOURCE_A = 16;
    static const int TAG_SOURCE_B = 99;
    static const int TAG_SELL_A = 17;
    static const int TAG_SELL_B = 98;
    static const int TAG_USE = 67;
    static const int TAG_COMPOUND = 169;
    static const int TAG_SELL_PANEL = 18;
    static const int TAG_SELL_COUNT = 22;
    static const int TAG_PLUS = 24;
    static const int TAG_MINUS = 23;
    static const int TAG_MAX = 25;
    static const int TAG_UNIT_PRICE = 20;
    static const int TAG_TOTAL = 27;
    static const int TAG_CONFIRM_SALE = 28;
    static const int TAG_SLOT_PANEL = 82;
    static const int TAG_PROP_LIST = 97;
    static const int TAG_SLOT_DESC = 88;
    static const int TAG_LEVEL_NOTE_OK = 92;
    static const int TAG_LEVEL_NOTE_NEED = 163;
    static const int TAG_PUT_ON = 87;
    static const int TAG_STRENGTHEN = 94;
    static const int TAG_RECIPE = 93;
    static const int TAG_SLOT_SOURCE = 95;
    static const int TEXT_OWNED = 5;
    static const int TEXT_LEVEL_OK = 83;
    static const int TEXT_LEVEL_NEED = 84;
    static const int TEXT_EQUIP_LEVEL = 86;
    static constexpr const char* LINE_FONT = "Font/msyh.ttf";
    static const int LINE_FONT_SIZE = 20;

    CItemDetailUI() = default;
    ~CItemDetailUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;

    // From the bag: the item or equipment with the owned count; card id -1.
    void RefItem(int nId, int nCount);
    void ShowPanel(EItemShowType eType);
    // From a card slot: the card, its slot's equipment and the slot.
    void RefEquip(int nCardId, int nEquipId, int nSlot);
    // Neither is called by anything.
    void ShowIcon(bool bItem);
    void OnClickEquipSource();

    // After an equipment composition started by the advance button: puts the composed
    // equipment on the slot of the second triple (request 102), or prompt 24 when the card's
    // level is too low for it; nothing without the records, the owned card, or when the slot
    // holds equipment already.
    void CrossEquipment();
    // The second card, equipment and slot, written by the card detail's slots.
    void SetCrossTriple(int nCardId, int nEquipId, int nSlot)
    {
        m_nCrossCardId = nCardId;
        m_nCrossEquipId = nEquipId;
        m_nCrossSlot = nSlot;
    }
    int GetCrossCardId() const { return m_nCrossCardId; }
    int GetCrossEquipId() const { return m_nCrossEquipId; }
    int GetCrossSlot() const { return m_nCrossSlot; }

    int GetItemId() const { return m_nItemId; }
    int GetCardId() const { return m_nCardId; }
    int GetSlot() const { return m_nSlot; }
    int GetSellCount() const { return m_nSellCount; }
    int GetSellMax() const { return m_nSellMax; }
    CCardUI* GetItemIcon() const { return m_pItemIcon; }
    CEquipHeadBig* GetEquipIcon() const { return m_pEquipIcon; }

    // Set by the compound button, cleared by the recipe button; read by the advance screen.
    bool m_bPieceMark = false;
    // 1 when the composition began at the bag's compound button, 2 at a slot's recipe button.
    int m_nStartMark = 0;
    // 1 after the use button opened the card feeding screen; feeding and the main bar clear it.
    int m_nUseExpItem = 0;

private:
    void RefNomalItem(int nCount);
    void RefEquipItem(int nCount);
    void RefNomalItemDetailBtn();
    void RefEquipItemDetailBtn();
    void RefUI();
    void RefEquipBtnShow();
    void RefEquipPnaelAtt();
    // The sell panel in place of the item panel, or back.
    void ShowDetail(bool bDetail);
    void SetOwnedCount(int nCount);
    void SetSellCount(long long nCount);

    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);
    void OnSell(engine::Ref* pSender, engine::TouchEventType eType);
    void OnPlus(engine::Ref* pSender, engine::TouchEventType eType);
    void OnMinus(engine::Ref* pSender, engine::TouchEventType eType);
    void OnMax(engine::Ref* pSender, engine::TouchEventType eType);
    void OnConfirmSale(engine::Ref* pSender, engine::TouchEventType eType);
    void OnUse(engine::Ref* pSender, engine::TouchEventType eType);
    void OnCompound(engine::Ref* pSender, engine::TouchEventType eType);
    void OnSource(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClickEquipBtn(engine::Ref* pSender, engine::TouchEventType eType);
    void OnStrengthen(engine::Ref* pSender, engine::TouchEventType eType);
    void OnRecipe(engine::Ref* pSender, engine::TouchEventType eType);

    int m_nCardId = -1;
    int m_nItemId = 0;
    int m_nSlot = 0;
    int m_nSellCount = 0;
    int m_nSellMax = 0;
    int m_nUnitPrice = 0;
    int m_nCrossCardId = 0;
    int m_nCrossEquipId = 0;
    int m_nCrossSlot = 0;

    CCardUI* m_pItemIcon = nullptr;
    CEquipHeadBig* m_pEquipIcon = nullptr;
    engine::Button* m_pClose = nullptr;
    engine::Text* m_pName = nullptr;
    engine::Text* m_pOwned = nullptr;
    engine::Widget* m_pIconHolder = nullptr;
    engine::Widget* m_pHidden = nullptr;
    engine::Widget* m_pItemPanel = nullptr;
    engine::Text* m_pDesc = nullptr;
    engine::ListView* m_pDescList = nullptr;
    engine::Text* m_pEquipDesc = nullptr;
    engine::Text* m_pSellPrice = nullptr;
    engine::Button* m_pSourceA = nullptr;
    engine::Button* m_pSourceB = nullptr;
    engine::Button* m_pSellA = nullptr;
    engine::Button* m_pSellB = nullptr;
    engine::Button* m_pUse = nullptr;
    engine::Button* m_pCompound = nullptr;
    engine::Widget* m_pSellPanel = nullptr;
    engine::Text* m_pSellCountText = nullptr;
    engine::Button* m_pPlus = nullptr;
    engine::Button* m_pMinus = nullptr;
    engine::Button* m_pMax = nullptr;
    engine::Text* m_pUnitPrice = nullptr;
    engine::Text* m_pTotal = nullptr;
    engine::Button* m_pConfirmSale = nullptr;
    engine::Widget* m_pSlotPanel = nullptr;
    engine::ListView* m_pPropList = nullptr;
    engine::Text* m_pSlotDesc = nullptr;
    engine::Text* m_pLevelNoteOk = nullptr;
    engine::Text* m_pLevelNoteNeed = nullptr;
    engine::Button* m_pPutOn = nullptr;
    engine::Button* m_pStrengthen = nullptr;
    engine::Button* m_pRecipe = nullptr;
    engine::Button* m_pSlotSource = nullptr;
};
