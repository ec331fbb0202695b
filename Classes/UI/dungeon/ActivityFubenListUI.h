#pragma once

#include "UI/framework/UIBase.h"

class CActivityFuBenListItemUI;

namespace engine
{
class ListView;
}

// An activity's stage list (screen type 10): up to ten stage rows in ascending stage id,
// then a footer with the activity's description, the remaining entries and the ranking
// button of a timed activity.
class CActivityFubenListUI : public CUIBase
{
public:
    static const int TAG_SLIDER = 118;
    static const int TAG_LIST = 119;
    static const int TAG_BACK = 121;
    static const int TAG_FOOTER = 122;
    static const int TAG_RANK = 123;
    static const int TAG_EXPLAIN = 124;
    static const int TAG_REMAIN = 126;
    static const int ROW_COUNT = 10;

    CActivityFubenListUI();
    ~CActivityFubenListUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override { _RefreshFubenBaseList(); }

    void _RefreshFubenBaseList();
    // The stage whose information is expanded, -1 when none.
    int GetActiveFubenBaseID() const { return m_nActiveFubenBaseID; }
    void SetActiveFubenBaseID(int nStage) { m_nActiveFubenBaseID = nStage; }
    // Collapses the expanded row.
    void CloseFubenBaseInfo();
    void RefreshFubenBaseListView();
    // Every row's stamina cost again (after a stamina purchase).
    void RefreshFuBenListThew();
    engine::ListView* GetListView() const { return m_pList; }
    // The activity the list was opened for.
    void SetActivityId(int nActivity) { m_nActivityId = nActivity; }
    int GetActivityId() const { return m_nActivityId; }
    void SetRankButtonShow(bool bShow);
    CActivityFuBenListItemUI* GetRow(int nIndex) const;
    engine::Widget* GetFooter() const { return m_pFooter; }

private:
    void OnBack(engine::Ref* pSender, engine::TouchEventType eType);
    void OnRank(engine::Ref* pSender, engine::TouchEventType eType);

    engine::ListView* m_pList = nullptr;
    engine::Widget* m_pSlider = nullptr;
    engine::Widget* m_pBack = nullptr;
    engine::Widget* m_pFooter = nullptr;
    engine::Widget* m_pRankButton = nullptr;
    engine::Widget* m_pExplain = nullptr;
    engine::Widget* m_pRemain = nullptr;
    CActivityFuBenListItemUI* m_pRows[ROW_COUNT] = {};
    int m_nActivityId = 0;
    int m_nActiveFubenBaseID = -1;
};
