#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Layout;
class ListView;
class ScrollView;
class Text;
}

class CArenaLeagueRankBaseUI;
class CArenaData;
class CCardUI;

// The league ranking (screen type 120): one league's name, stage, icon, point range and
// rewards, a page of its ranking with the player's row centred, the player's points, coupons
// and races left, and the next league. Shown only by the ranking reply.
class CArenaLeagueRankUI : public CUIBase
{
public:
    static constexpr int ROW_COUNT = 10;

    CArenaLeagueRankUI();
    ~CArenaLeagueRankUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnHidePanel() override;

    // The league, page and page count the reply names.
    void SetLeaguePage(int nLeagueId, int nPage, int nPageCount);
    void ShowLeagueInfo();
    void RefreshArenaRankList();
    void LocalTarget();

    int GetLeagueId() const { return m_nLeagueId; }
    int GetPage() const { return m_nPage; }
    int GetPageCount() const { return m_nPageCount; }
    int GetMyRankIndex() const { return m_nMyRankIndex; }
    CArenaLeagueRankBaseUI* GetRow(int i) const { return i >= 0 && i < ROW_COUNT ? m_pRows[i] : nullptr; }
    engine::ListView* GetList() const { return m_pList; }
    engine::Widget* GetNextLeaguePanel() const { return m_pNextPanel; }

    // The row template, made on first use from layout type 121 and kept for the run.
    static engine::Widget* GetArenaLeagueRankBaseUITemplate();
    // Tests drop the shared template between runs; the game keeps it.
    static void ReleaseTemplate();

private:
    void SetArenaInfo(const CArenaData& arena);
    void SetNextLeagueInfo(int nLeagueId);
    void AskPage(int nLeagueId, int nPage);
    void OnBack(engine::Ref* pSender, engine::TouchEventType eType);
    void OnLeague(engine::Ref* pSender, engine::TouchEventType eType);
    void OnShop(engine::Ref* pSender, engine::TouchEventType eType);
    void OnRace(engine::Ref* pSender, engine::TouchEventType eType);
    void OnPrevPage(engine::Ref* pSender, engine::TouchEventType eType);
    void OnNextPage(engine::Ref* pSender, engine::TouchEventType eType);
    void OnPrevLeague(engine::Ref* pSender, engine::TouchEventType eType);
    void OnNextLeague(engine::Ref* pSender, engine::TouchEventType eType);
    void OnLeagueScroll(engine::Ref* pSender, int nEvent);
    void GoLeague(int nLeagueId);

    static engine::Layout* m_pArenaLeagueRankBaseUITemplate;

    int m_nMyRankIndex = 0;
    int m_nLeagueId = 0;
    int m_nPage = 1;
    int m_nPageCount = 1;
    CArenaLeagueRankBaseUI* m_pRows[ROW_COUNT] = {};
    CCardUI* m_pIconCard = nullptr;

    engine::ScrollView* m_pLeagueScroll = nullptr;
    engine::ListView* m_pList = nullptr;
    engine::Widget* m_pIcon = nullptr;
    engine::Widget* m_pBack = nullptr;
    engine::Text* m_pName = nullptr;
    engine::Text* m_pRange = nullptr;
    engine::Text* m_pPromote = nullptr;
    engine::Widget* m_pNextPanel = nullptr;
    engine::Text* m_pNextName = nullptr;
    engine::Widget* m_pNextIcon = nullptr;
    engine::Text* m_pNextUnit = nullptr;
    engine::Text* m_pNextCredit = nullptr;
    engine::Text* m_pPoints = nullptr;
    engine::Text* m_pCoupons = nullptr;
    engine::Text* m_pEntries = nullptr;
    engine::Text* m_pThew = nullptr;
    engine::Text* m_pUnit = nullptr;
    engine::Text* m_pCredit = nullptr;
    engine::Widget* m_pPrevPage = nullptr;
    engine::Widget* m_pNextPage = nullptr;
    engine::Widget* m_pShop = nullptr;
    engine::Widget* m_pLeague = nullptr;
    engine::Widget* m_pRace = nullptr;
    engine::Widget* m_pPrevLeague = nullptr;
    engine::Widget* m_pNextLeague = nullptr;
};
