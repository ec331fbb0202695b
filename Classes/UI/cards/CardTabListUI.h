#pragma once

#include "UI/framework/ListViewEx.h"
#include "UI/framework/UIBase.h"

namespace engine
{
class Button;
class ListView;
class Slider;
}

// The card bag and the line-up pickers: a list of card rows under four element tabs (all,
// fire, thunder, water), paged by a list companion with a slider. The card lists fill the
// list view; each screen says what a tab does.
class CCardTabListUI : public CUIBase
{
public:
    static constexpr int TAG_TAB_ALL = 4;
    static constexpr int TAG_TAB_FIRE = 5;
    static constexpr int TAG_TAB_THUNDER = 6;
    static constexpr int TAG_TAB_WATER = 7;
    static constexpr int TAG_LIST = 8;
    // Element filters: 1 fire, 2 thunder, 3 water, 7 all.
    static constexpr int FILTER_FIRE = 1;
    static constexpr int FILTER_THUNDER = 2;
    static constexpr int FILTER_WATER = 3;
    static constexpr int FILTER_ALL = 7;

    ~CCardTabListUI() override;

    bool DoDataExchange() override;
    // The four tab listeners, stopping at the first missing tab.
    bool DoEventAdd() override;

    // Every tab in its normal look, then the filter's tab highlighted (none for another
    // value); only when all four tabs are bound.
    void SetSelectButton(int nFilter);
    // The filter whose tab is highlighted; 0 for none.
    int GetSelectedFilter() const;

    void ButtonShowAllEvent(engine::Ref* pSender, engine::TouchEventType eType);
    void ButtonShowFireEvent(engine::Ref* pSender, engine::TouchEventType eType);
    void ButtonShowThunderEvent(engine::Ref* pSender, engine::TouchEventType eType);
    void ButtonShowWaterEvent(engine::Ref* pSender, engine::TouchEventType eType);
    virtual void ListViewExCallBack(enumTurnPage eTurn) { (void)eTurn; }

    // The card list view, which the card lists fill and empty.
    engine::ListView* GetCardList() const { return m_pList; }
    engine::Slider* GetSlider() const { return m_pSlider; }
    CListViewEx* GetListViewEx() const { return m_pListViewEx; }
    engine::Button* GetTab(int nFilter) const;

protected:
    explicit CCardTabListUI(int nSliderTag);

    // A tab chose the filter.
    virtual void OnTab(int nFilter) = 0;
    void ClearList();

    engine::Button* m_pTabs[4] = {};
    engine::ListView* m_pList = nullptr;
    engine::Slider* m_pSlider = nullptr;
    CListViewEx* m_pListViewEx = nullptr;

private:
    int m_nSliderTag;
};
