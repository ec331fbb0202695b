#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class ListView;
class Text;
}

class CArenaRoundRankBaseUI;

// The ranking after each arena round (screen type 90), shown over the running fight: the ten
// participants by answers and time with their moves since the last round; continue starts
// the next round or, after the last, reports the race won.
class CArenaRoundRankUI : public CUIBase
{
public:
    static constexpr int ROW_COUNT = 10;

    CArenaRoundRankUI();
    ~CArenaRoundRankUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    CArenaRoundRankBaseUI* GetRow(int i) const { return i >= 0 && i < ROW_COUNT ? m_pRows[i] : nullptr; }
    engine::ListView* GetList() const { return m_pList; }
    int GetMyPos() const { return m_nMyPos; }

private:
    void OnContinue(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Text* m_pTitleRound = nullptr;
    engine::Text* m_pTitleLast = nullptr;
    engine::Widget* m_pContinue = nullptr;
    engine::ListView* m_pList = nullptr;
    engine::Text* m_pProgress = nullptr;
    engine::Widget* m_pUnused = nullptr;
    CArenaRoundRankBaseUI* m_pRows[ROW_COUNT] = {};
    int m_nMyPos = -1;
};
