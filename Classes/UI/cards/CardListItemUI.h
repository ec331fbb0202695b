#pragma once

#include "UI/framework/UIBase.h"
#include "tables/ConfigMgr.h"

class CCardUI;
class CEquipHeadSmall;

namespace engine
{
class Button;
class Layout;
class LoadingBar;
class Text;
}

// The kind of a card list row, which decides what its touches do.
enum ListItemType : int
{
    ListItemType_None = 0,
    ListItemType_Package = 1,
    ListItemType_Leader = 2,
    ListItemType_Member = 3,
    ListItemType_AddExp = 4,
};

// One row of the card lists: two card cells (side 0 and side 1), each with a head, name,
// level, an experience or chips bar, check and lock marks, a red dot and six small
// equipment slots. Every row is a clone of the layout-only type 22, made once and kept for
// the run. The card lists own the rows, fill them and put their roots into list views.
class CCardListItemUI : public CUIBase
{
public:
    static constexpr int SIDES = 2;
    static constexpr int SLOTS = 6;
    static constexpr int EQUIP_WIDGETS = SIDES * SLOTS;

    static constexpr int TAG_CELL_LEFT = 84;
    static constexpr int TAG_CELL_RIGHT = 85;
    static constexpr int TAG_BUTTON = 2;
    static constexpr int TAG_HEAD = 4;
    static constexpr int TAG_NAME = 5;
    static constexpr int TAG_LEVEL = 6;
    static constexpr int TAG_CHECK_BACK = 10;
    static constexpr int TAG_CHECK = 11;
    static constexpr int TAG_LOCK = 12;
    static constexpr int TAG_EXP_BAR = 120;
    static constexpr int TAG_EXP_FRAME = 121;
    static constexpr int TAG_CHIP_BAR = 75;
    static constexpr int TAG_CHIP_MARK = 76;
    static constexpr int TAG_CHIP_TEXT = 118;
    static constexpr int TAG_GLOW = 236;
    static constexpr int TAG_FIRST_EQUIP = 78;
    // Tags that differ by side: left, right.
    static constexpr int TAG_RED_DOT[SIDES] = {150, 151};
    static constexpr int TAG_CHIP_ENOUGH[SIDES] = {172, 173};
    static constexpr int TAG_EXP_FULL[SIDES] = {205, 204};
    static constexpr int TAG_DIED[SIDES] = {261, 287};

    CCardListItemUI();
    ~CCardListItemUI() override;
    CCardListItemUI(const CCardListItemUI&) = delete;
    CCardListItemUI& operator=(const CCardListItemUI&) = delete;

    using CUIBase::InitUI;
    // Clones the template (made on first use) and binds the row once; false when the
    // template, a cell button or a head holder is missing.
    bool InitUI();
    // Drops the row root (out of any list it stands in).
    bool ReleaseUI() override;

    // The engine's click guard on both cell buttons.
    void EnableCutClickCallBack(bool bEnable);
    void EnableClickHead(bool bEnable);

    // Every mark of the side hidden; the glow follows the item detail screen's use mode.
    void ResetUIState(int nSide);
    void SetLockPictureShow(int nSide, bool bShow);
    void SetCheckPictureShow(int nSide, bool bShow);
    void SetCheckBackPic(int nSide, bool bShow);
    void SetCanUse(int nSide, bool bCanUse);
    void ShowExpBar(int nSide);
    void SetExpBar(int nSide, float fRatio);
    void ShowExpFull(int nSide, bool bFull);
    void SetLevel(int nSide, int nLevel);
    // False blanks the level text.
    void SetCardVisible(int nSide, bool bVisible);
    // The whole cell of the side; the lists hide the right one of an odd last card.
    void ShowSide(int nSide, bool bShow);
    // The fallen mark of a card out of the crusade line-up (line-up 13).
    void SetDiedPictureShow(int nSide, int nCardId);
    void ShowCardLevelupEffect(int nSide);
    void ShowCardAddExpSuc(int nSide);

    CEquipHeadSmall* GetEquipUI(int i) const;
    engine::Widget* GetEquipImageView(int i) const;
    void InitEquip(int i);
    void ReflushEquip(int nSide);

    // --- filling

    void SetPackageOwnCardUI(int nSide, int nCardId);
    void SetPackageNoGetCardUI(int nSide, int nCardId);
    void SetPackageChipEnoughCardUI(int nSide, int nCardId);
    bool AddCardInfoToList(EUIType eType, int nCardId, ListItemType eKind, int nSide);

    // --- touches

    void CardHeadClick(engine::Ref* pSender, engine::TouchEventType eType);
    void ButtonClickGridOne(engine::Ref* pSender, engine::TouchEventType eType);
    void ButtonClickGridTwo(engine::Ref* pSender, engine::TouchEventType eType);

    ListItemType GetKind() const { return m_eKind; }
    int GetCardId() const { return m_nCardId; }
    // The card drawn in the side (its cell's user data); 0 for a hidden side.
    int GetSideCardId(int nSide) const;
    CCardUI* GetHeadUI(int nSide) const;
    engine::Layout* GetCell(int nSide) const;
    engine::Button* GetCellButton(int nSide) const;
    engine::Widget* GetHeadHolder(int nSide) const;
    // A control of the side by its tag in the layout; null when missing.
    engine::Widget* GetSideCtrl(int nSide, int nTag) const;

    // Takes the widget out of its parent; out of a list view through the list, so that the
    // list forgets the item.
    static void DetachFromList(engine::Widget* pItem);

    // Tests drop the shared template between runs; the game keeps it.
    static void ReleaseTemplate();

private:
    struct SSide
    {
        engine::Layout* pCell = nullptr;
        engine::Button* pButton = nullptr;
        engine::Widget* pHeadHolder = nullptr;
        engine::Text* pName = nullptr;
        engine::Text* pLevel = nullptr;
        engine::Widget* pCheckBack = nullptr;
        engine::Widget* pCheck = nullptr;
        engine::Widget* pLock = nullptr;
        engine::LoadingBar* pExpBar = nullptr;
        engine::Widget* pExpFrame = nullptr;
        engine::LoadingBar* pChipBar = nullptr;
        engine::Widget* pChipMark = nullptr;
        engine::Text* pChipText = nullptr;
        engine::Widget* pRedDot = nullptr;
        engine::Widget* pChipEnough = nullptr;
        engine::Widget* pExpFull = nullptr;
        engine::Widget* pGlow = nullptr;
        engine::Widget* pDied = nullptr;
        engine::Widget* apEquipHolder[SLOTS] = {};
        CCardUI* pHead = nullptr;
    };

    static bool IsSide(int nSide) { return nSide == 0 || nSide == 1; }
    void BindSide(int nSide);
    // The start of every card bag half: user data, kind, reset, cell shown and the head; null
    // without the side's cell or head holder.
    SSide* BeginPackageHalf(int nSide, int nCardId, bool bCellData, bool bGray);
    // The not-owned card halves: shared by the two chip states.
    bool DrawNotOwned(int nSide, int nCardId, bool bEnough);
    void OnGridTouch(int nSide, engine::TouchEventType eType);
    // Opens the card detail for the card in the view and trigger modes, and makes it the
    // place a fight returns to.
    static void OpenCardInfo(int nCardId, int nViewMode, int nTriggerMode);
    void PostFeeding(const char* szKey, int nSide, bool bWithRow);
    // The effect combination on the side's head, at the configured point.
    void PlayHeadEffect(int nSide, int nCombinId, EConfigType eX, EConfigType eY);

    static engine::Layout* m_pPanelTemplate;

    ListItemType m_eKind = ListItemType_None;
    int m_nCardId = 0;
    SSide m_aSide[SIDES];
    CEquipHeadSmall* m_apEquip[EQUIP_WIDGETS] = {};
};
