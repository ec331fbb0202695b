#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Layout;
class Text;
}

class CArenaPlayer;
class CCardUI;

// One row of the round ranking (screen 90): a clone of the row template (layout type 89,
// made once and kept for the run).
class CArenaRoundRankBaseUI : public CUIBase
{
public:
    CArenaRoundRankBaseUI() = default;
    ~CArenaRoundRankBaseUI() override;

    bool InitRow();
    bool DoDataExchange() override;
    bool DoEventAdd() override;

    void ResetUIData();
    // The participant at list position nPos after round nRound, its previous position
    // nPrevious (-1 before the first ranking).
    void SetRankData(const CArenaPlayer& player, int nPos, int nPrevious, int nRound);
    float GetLayoutX() const { return m_fLayoutX; }

    engine::Widget* GetRankUp() const { return m_pRankUp; }
    engine::Widget* GetRankDown() const { return m_pRankDown; }
    engine::Widget* GetRankSame() const { return m_pRankSame; }
    engine::Text* GetPrevRankText() const { return m_pPrevRank; }
    engine::Text* GetRankText() const { return m_pRank; }
    engine::Text* GetTimeText() const { return m_pTime; }

    static engine::Widget* GetTemplate();
    static void ReleaseTemplate();

private:
    void OnLineUp(engine::Ref* pSender, engine::TouchEventType eType);

    static engine::Layout* m_pTemplate;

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
    CCardUI* m_pHead = nullptr;
    float m_fLayoutX = 0.0f;
};
