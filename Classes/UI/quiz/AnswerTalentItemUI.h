#pragma once

#include "player/PropsContainer.h"

namespace engine
{
class Text;
class Widget;
} // namespace engine

class CAnswerUI;

// The answer tools panel of the answer screen (a member of the screen, not a screen): the
// show-right and remove-two-wrong tools, paid by item or by rune.
class CAnswerTalentItemUI
{
public:
    // Layout tags under the tools panel: the groups, their buttons and the item groups'
    // count texts and animated icons.
    static constexpr int TAG_SHOW_RIGHT_ITEM_GROUP = 1294;
    static constexpr int TAG_SHOW_RIGHT_ITEM_BTN = 1295;
    static constexpr int TAG_SHOW_RIGHT_ITEM_ICON = 1296;
    static constexpr int TAG_SHOW_RIGHT_ITEM_COUNT = 1299;
    static constexpr int TAG_REMOVE_WRONG_ITEM_GROUP = 1300;
    static constexpr int TAG_REMOVE_WRONG_ITEM_BTN = 1301;
    static constexpr int TAG_REMOVE_WRONG_ITEM_ICON = 1302;
    static constexpr int TAG_REMOVE_WRONG_ITEM_COUNT = 1305;
    static constexpr int TAG_SHOW_RIGHT_RUNE_GROUP = 1306;
    static constexpr int TAG_SHOW_RIGHT_RUNE_BTN = 1307;
    static constexpr int TAG_REMOVE_WRONG_RUNE_GROUP = 1312;
    static constexpr int TAG_REMOVE_WRONG_RUNE_BTN = 1313;
    // The animation on the item groups' icons.
    static constexpr int ACTION_ICON = 27;

    CAnswerTalentItemUI() = default;

    // Binds the groups under the panel, attaches the item buttons to the screen's
    // ClickATItemBtn and the rune buttons to its ClickATItemDiamonBtn, and animates the item
    // icons; false at the first missing button (the buttons after it get no handler).
    bool InitUI(engine::Widget* pPanel, CAnswerUI* pOwner);
    void SetVisible(bool bVisible);
    bool IsVisible() const { return m_bVisible; }
    void SetBtnTouchEnable(bool bEnable);
    // Hidden in a scripted fight or while the phase offers talents; in phase 2 each tool
    // shows its item group with the count held, or its rune group when none is held.
    void RefreshBtn(int nPhase);

private:
    enum
    {
        SHOW_RIGHT_ITEM,
        REMOVE_WRONG_ITEM,
        SHOW_RIGHT_RUNE,
        REMOVE_WRONG_RUNE,
        GROUP_COUNT
    };

    void RefreshKind(EATConsItemType eKind, int nItemGroup, int nRuneGroup, engine::Text* pCount);

    engine::Widget* m_pPanel = nullptr;
    engine::Widget* m_pGroup[GROUP_COUNT] = {};
    engine::Widget* m_pBtn[GROUP_COUNT] = {};
    engine::Text* m_pShowRightCount = nullptr;
    engine::Text* m_pRemoveWrongCount = nullptr;
    bool m_bVisible = false;
};
