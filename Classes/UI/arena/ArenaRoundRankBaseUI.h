#pragma once

#include "UI/arena/ArenaRaceRowUI.h"

namespace engine
{
class Text;
}

// One row of the round ranking (screen 90), from layout type 89.
class CArenaRoundRankBaseUI : public CArenaRaceRowUI
{
public:
    CArenaRoundRankBaseUI();

    bool DoDataExchange() override;
    bool DoEventAdd() override;

    void ResetUIData();
    // The participant at list position nPos after round nRound, its previous position
    // nPrevious (-1 before the first ranking).
    void SetRankData(const CArenaPlayer& player, int nPos, int nPrevious, int nRound);
    engine::Widget* GetRankUp() const { return m_pRankUp; }
    engine::Widget* GetRankDown() const { return m_pRankDown; }
    engine::Widget* GetRankSame() const { return m_pRankSame; }
    engine::Text* GetPrevRankText() const { return m_pPrevRank; }
    engine::Text* GetRankText() const { return m_pRank; }
    engine::Text* GetTimeText() const { return m_pTime; }

private:
    engine::Text* m_pLevel = nullptr;
    engine::Text* m_pName = nullptr;
    engine::Widget* m_pHeadHolder = nullptr;
    engine::Widget* m_pOwnMark = nullptr;
    engine::Text* m_pTime = nullptr;
    engine::Text* m_pRank = nullptr;
    engine::Text* m_pPrevRank = nullptr;
    engine::Widget* m_pRankUp = nullptr;
    engine::Widget* m_pRankDown = nullptr;
    engine::Widget* m_pRankSame = nullptr;
    engine::Text* m_pAnswers = nullptr;
    engine::Widget* m_pLineUp = nullptr;
};
