#pragma once

#include <vector>

#include "UI/framework/UIBase.h"

class CFubenStarRankBaseUI;
struct _SDynamicNetPackage;

namespace engine
{
class ListView;
class Text;
}

// The dungeon star ranking (screen type 136): the player's own rank and stars and up to fifty
// rows of the players with the most stars, refilled by every ranking reply.
class CFubenStarRankUI : public CUIBase
{
public:
    static const int ROW_COUNT = 50;
    static const int NAME_BYTES = 128;

    CFubenStarRankUI();
    ~CFubenStarRankUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnHidePanel() override;

    // Reads the ranking body: i32 own rank (from 0, below 0 unranked), i32 own stars, then,
    // while bytes remain, i32 n and up to fifty rows {str name, i32 stars, i32 level, i32 card
    // id, i32 card stars}. A row that ends early or whose name the codec refuses ends the
    // reading; the rows before it stay.
    void ShowFubenStarRank(_SDynamicNetPackage& pack);

    int GetMyRank() const { return m_nMyRank; }
    int GetTargetIndex() const { return m_nTargetIndex; }
    CFubenStarRankBaseUI* GetRow(int nIndex) const;
    float GetScrollPercent() const { return m_fScrollPercent; }

    // Tests drop the shared row template between runs; the game keeps it.
    static void ReleaseTemplate();

private:
    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);

    static engine::Widget* m_pFubenStarRankBaseUITemplate;

    engine::Widget* m_pClose = nullptr;
    engine::Widget* m_pOwn = nullptr;
    engine::Text* m_pOwnRank = nullptr;
    engine::Text* m_pOwnStars = nullptr;
    engine::ListView* m_pList = nullptr;
    std::vector<CFubenStarRankBaseUI*> m_arrRows;
    int m_nTargetIndex = 0;
    int m_nMyRank = -1;
    float m_fScrollPercent = 0.0f;
};
