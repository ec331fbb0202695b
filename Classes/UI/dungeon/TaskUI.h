#pragma once

#include <vector>

#include "UI/framework/UIBase.h"

class CTaskBaseUI;

namespace engine
{
class ListView;
}

// The tasks (screen type 79): the shown tasks of one list kind, complete ones first, at
// most ten rows.
class CTaskUI : public CUIBase
{
public:
    static const int TAG_LIST = 10;
    static const int TAG_BACK = 17;
    static const int TAG_NORMAL_MARK = 18;
    static const int TAG_REWARD_MARK = 19;
    static const int ROW_COUNT = 10;

    CTaskUI();
    ~CTaskUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    // Rebuilds the list for the list kind (emTaskType).
    void RefreshTaskList(int nKind);
    // The kind's shown tasks, complete ones first, each group in ascending id.
    static std::vector<int> GetShownTasks(int nKind);
    engine::ListView* GetListView() const { return m_pList; }
    CTaskBaseUI* GetRow(int nIndex) const;

private:
    void OnBack(engine::Ref* pSender, engine::TouchEventType eType);

    engine::ListView* m_pList = nullptr;
    engine::Widget* m_pBack = nullptr;
    engine::Widget* m_pNormalMark = nullptr;
    engine::Widget* m_pRewardMark = nullptr;
    CTaskBaseUI* m_pRows[ROW_COUNT] = {};
};
