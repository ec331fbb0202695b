#pragma once

#include <vector>

#include "UI/framework/UIBase.h"

class CFubenBaseUI;
class CFubenRewardUI;

namespace engine
{
class ListView;
class Text;
}

// A dungeon chapter's stage list (screen type 45): up to ten stage rows of the current chapter
// (player number 10) up to the first stage not passed, the chapter's star-reward row while a
// tier is untaken, and the back button to the screen the dungeon progress names.
class CFubenBaseListUI : public CUIBase
{
public:
    static const int ROW_COUNT = 10;

    CFubenBaseListUI();
    ~CFubenBaseListUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    // The chapter name, then both lists.
    void RefreshFubenBaseUI(int nChapter);
    void RefreshFubenBaseList(int nChapter);
    // The stage whose row is open; -1 for none. The flag is kept for the card screens.
    void SetActiveFubenBaseID(int nStage, bool bRefresh);
    int GetActiveFubenBaseID() const { return m_nActiveFubenBaseID; }
    // Every row of a stage redraws its stamina cost (after the stamina changed) or its
    // remaining entries (after the day change, a sweep or a reset).
    void RefreshFubenBaseThew();
    virtual void ResetFubenBaseEnterNum();
    // The star-reward row of the chapter after a reward reply.
    virtual void RefreshStarRewardPanel(int nChapter);

    int GetTargetIndex() const { return m_nTargetIndex; }
    int GetRowCount() const { return m_nRowCount; }
    CFubenBaseUI* GetRow(int nIndex) const;
    // The vertical percentage the list last jumped to.
    float GetScrollPercent() const { return m_fScrollPercent; }
    // A row's open or closed toggle: the row whose root carries the open stage closes. An
    // activity stage toggles the activity list's open stage, and nothing without that screen.
    void ToggleStage(CFubenBaseUI& row, int nStage);
    void AddNewStageEffect(int nId) { m_vNewStageEffect.push_back(nId); }
    // The claim pointer of the star-reward row, stopped on hide and on each claim reply.
    void SetStarRewardEffectId(int nId) { m_nStarRewardEffectId = nId; }
    int GetStarRewardEffectId() const { return m_nStarRewardEffectId; }
    CFubenRewardUI* GetStarRewardRow() const { return m_pFubenRewardUI; }

private:
    // Closes the row whose root carries the stage.
    void CloseRowOf(int nStage);
    void OnBack(engine::Ref* pSender, engine::TouchEventType eType);
    void SetListHeight(bool bAllTaken);
    void StopStarRewardEffect();
    void LocalTarget();

    static engine::Widget* m_pFubenBaseUITemplate;
    static engine::Widget* m_pFubenRewardUITemplate;

    engine::Widget* m_pTop = nullptr;
    engine::Widget* m_pBack = nullptr;
    engine::Text* m_pChapterName = nullptr;
    engine::ListView* m_pList = nullptr;
    engine::ListView* m_pRewardList = nullptr;
    std::vector<CFubenBaseUI*> m_arrFubenBaseUI;
    int m_nActiveFubenBaseID = -1;
    CFubenRewardUI* m_pFubenRewardUI = nullptr;
    int m_nTargetIndex = 0;
    int m_nStarRewardEffectId = 0;
    std::vector<int> m_vNewStageEffect;
    float m_fListHeight = 0.0f;
    float m_fListY = 0.0f;
    float m_fRewardHeight = 0.0f;
    int m_nRowCount = 0;
    float m_fScrollPercent = 0.0f;
};
