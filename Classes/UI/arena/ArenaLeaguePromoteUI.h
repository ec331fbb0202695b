#pragma once

#include <string>
#include <vector>

#include "engine/Vec2.h"

#include "UI/framework/UIBase.h"

namespace engine
{
class Layout;
class ListView;
class Text;
}

class CArenaLeagueRankBaseUI;

// The league promotion (screen type 118) after a race that changed the player's arena or rank:
// the change of arena, a new best placing with its reward, and the player's own row sliding
// from the old to the new place of the promotion ranking.
class CArenaLeaguePromoteUI : public CUIBase
{
public:
    static constexpr int ROW_COUNT = 104;

    CArenaLeaguePromoteUI();
    ~CArenaLeaguePromoteUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    void SetTitleDes(const std::string& strText);
    void SetArenaInfo(int nArenaId);
    void SetGameArenaPoint(int nArenaId);
    void SetTopRank(int nArenaId, int nRank);
    void SetCurRank(int nArenaId, int nRank);
    void SetChangeRank(int nPlaces);
    void SetReward(int nAmount);
    void ShowRankStatus(bool bImproved);
    // Scrolls the list to the next placeholder of the player's row.
    void LocalTarget();

    const std::vector<int>& GetPlaceholders() const { return m_vecPlaceholder; }
    int GetScrollStep() const { return m_nScrollStep; }
    int GetMoveId() const { return m_nMoveId; }
    engine::ListView* GetList() const { return m_pList; }
    CArenaLeagueRankBaseUI* GetFloatingRow() const { return m_pFloatingRow; }

    static engine::Widget* GetArenaLeagueRankBaseUITemplate();

private:
    void ResetUIData();
    void PlayArenaChange(int nOld, int nNew);
    void OnArenaOut(int nId);
    void OnArenaIn(int nId);
    void OnFirstTextEnd(int nId);
    void RefreshRankList();
    void ShowFloatingRow();
    void OnConfirm(engine::Ref* pSender, engine::TouchEventType eType);
    std::string ArenaName(int nArenaId) const;
    float RowHeight() const;

    CArenaLeagueRankBaseUI* m_pRows[ROW_COUNT] = {};
    CArenaLeagueRankBaseUI* m_pFloatingRow = nullptr;
    std::vector<int> m_vecPlaceholder;
    int m_nScrollStep = 0;
    int m_nMoveId = 0;
    int m_nChangeDir = 0;
    int m_nNewArena = 0;
    engine::Vec2 m_ptArenaPanel;

    engine::Widget* m_pArenaPanel = nullptr;
    engine::Text* m_pTitle = nullptr;
    engine::Widget* m_pLeagueIcon = nullptr;
    engine::Text* m_pArenaName = nullptr;
    engine::Widget* m_pPart1680 = nullptr;
    engine::Text* m_pRankReward = nullptr;
    engine::Widget* m_pBestPanel = nullptr;
    engine::Text* m_pTopRank = nullptr;
    engine::Text* m_pCurRank = nullptr;
    engine::Widget* m_pRisePart = nullptr;
    engine::Text* m_pRiseText = nullptr;
    engine::Text* m_pReward = nullptr;
    engine::Widget* m_pRewardParts[3] = {};
    engine::Widget* m_pConfirm = nullptr;
    engine::Widget* m_pPart1660 = nullptr;
    engine::Widget* m_pPart5078 = nullptr;
    engine::ListView* m_pList = nullptr;
    engine::Widget* m_pChangeText[4] = {}; // 7638, 7639 promotion; 7640, 7641 demotion
    engine::Widget* m_pImproved = nullptr;
    engine::Widget* m_pNotImproved = nullptr;
};
