#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class ListView;
}

// An activity's stage list (screen type 10).
class CActivityFubenListUI : public CUIBase
{
public:
    CActivityFubenListUI() = default;

    bool DoDataExchange() override;

    // The stage whose information is expanded, -1 when none.
    int GetActiveFubenBaseID() const { return m_nActiveFubenBaseID; }
    void SetActiveFubenBaseID(int nStage) { m_nActiveFubenBaseID = nStage; }
    void RefreshFubenBaseListView();
    engine::ListView* GetListView() const { return m_pList; }
    // The activity the list was opened for.
    void SetActivityId(int nActivity) { m_nActivityId = nActivity; }
    int GetActivityId() const { return m_nActivityId; }
    void SetRankButtonShow(bool bShow);

private:
    engine::ListView* m_pList = nullptr;
    engine::Widget* m_pRankButton = nullptr;
    int m_nActivityId = 0;
    int m_nActiveFubenBaseID = -1;
};
