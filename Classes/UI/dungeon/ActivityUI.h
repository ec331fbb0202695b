#pragma once

#include <cstdint>
#include <string>

#include "UI/framework/UIBase.h"

class CActivityData;

namespace engine
{
class ListView;
}

// What one activity's tile shows at the clock's current time.
struct SActivityTileState
{
    std::string strOpening;
    std::string strTime;
    bool bInWindow = false;
    bool bLevelAllows = true;
    uint64_t uKey = 0; // seconds until the window closes (in window) or opens
};

// The activity list (screen type 9): one tile per activity, open ones first; the tiles are
// evaluated again whenever the clock's minute changes while the list is shown.
class CActivityUI : public CUIBase
{
public:
    static const int TAG_LIST = 2;
    static const int TAG_SLIDER = 3;

    CActivityUI() = default;

    bool DoDataExchange() override;
    void OnShowPanel() override;
    void OnHidePanel() override;
    void FrameOnMove(float dt) override;

    // Evaluates, fills, sorts and tints up to twenty tiles into the list.
    void _RefreshActivityList();
    // The tile of one activity at the game clock's time. The entry count is checked against
    // the window the evaluation stops at (open now or later today).
    static SActivityTileState EvaluateActivity(int nActivity, const CActivityData& activity);

    engine::ListView* GetListView() const { return m_pList; }

private:
    engine::ListView* m_pList = nullptr;
    engine::Widget* m_pSlider = nullptr;
    int m_nLastMinute = -1;
};
