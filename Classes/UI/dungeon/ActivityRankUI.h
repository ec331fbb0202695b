#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class ListView;
}

// The ranking of a timed activity stage (screen type 107): the own row first, then up to ten
// ranked players; three tabs ask for the rankings of the activity's first stages.
class CActivityRankUI : public CUIBase
{
public:
    static const int TAG_OWN_PANEL = 36;
    static const int TAG_OWN_FIRST = 38;
    static const int TAG_OWN_RANK = 40;
    static const int TAG_OWN_SECOND = 42;
    static const int TAG_LIST = 43;
    static const int TAG_HIDDEN = 44;
    static const int TAG_SLIDER = 45;
    static const int TAG_CLOSE = 29;
    static const int TAG_FIRST_TAB = 32; // to 34
    static const int TAG_EXPLAIN_TAB = 35;
    static const int TAB_COUNT = 3;

    CActivityRankUI() = default;
    ~CActivityRankUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    // The stage of tab 0 to 2; other indices are ignored.
    void SetRankFuBenId(int nIndex, int nStage);
    int GetRankFuBenId(int nIndex) const;
    engine::ListView* GetListView() const { return m_pList; }
    // The own row, kept apart from the layout so that the list can hold it first.
    engine::Widget* GetInsertPanel() const { return m_pOwnPanel; }
    // The own rank and values of the last ranking into the own row.
    void SetInsertData();

private:
    void OnTab(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);
    void HighlightTab(int nTag);

    engine::ListView* m_pList = nullptr;
    engine::Widget* m_pSlider = nullptr;
    engine::Widget* m_pOwnPanel = nullptr;
    engine::Widget* m_pClose = nullptr;
    engine::Widget* m_pHidden = nullptr;
    engine::Widget* m_pTabs[TAB_COUNT + 1] = {};
    int m_nTabStage[TAB_COUNT] = {};
};
