#pragma once

#include "UI/framework/UIBase.h"
#include "arena/TrialCom.h"

namespace engine
{
class ScrollView;
class Text;
}

class CCardUI;

// The crusade map (screen type 151): the fifteen check points in three chapters of five,
// each reached point's captain, the reward boxes, the restarts left and the way to the
// crusade exchange shop. It keeps no crusade state: every show redraws it from CTrialCom.
class CCrusadeUI : public CUIBase
{
public:
    static constexpr int POINT_COUNT = CTrialCom::CHECK_POINT_COUNT;
    static constexpr int CHAPTER_COUNT = CTrialCom::CHAPTER_COUNT;

    CCrusadeUI() = default;
    ~CCrusadeUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    // Redraws the chapter, the restarts, the check points and the boxes from the state.
    void RefreshUI();
    // The restart button and the restarts left (the day's limit by VIP level less the used).
    void ShowRestart();

    int GetFightEffect() const { return m_nFightEffect; }
    int GetBoxEffect() const { return m_nBoxEffect; }
    CCardUI* GetCaptainHead(int nPoint) const;
    // The day's restart limit of the player's VIP level.
    static int GetRestartLimit();

private:
    void ResetMap();
    void ShowChapter();
    void RefreshCheckPoint();
    void RefreshRewardCheckPoint();
    void StopEffects();
    void ChangeChapter(int nStep);

    void OnRestart(engine::Ref* pSender, engine::TouchEventType eType);
    void OnPrevChapter(engine::Ref* pSender, engine::TouchEventType eType);
    void OnNextChapter(engine::Ref* pSender, engine::TouchEventType eType);
    void OnBack(engine::Ref* pSender, engine::TouchEventType eType);
    void OnRule(engine::Ref* pSender, engine::TouchEventType eType);
    void OnShop(engine::Ref* pSender, engine::TouchEventType eType);
    void OnBox(engine::Ref* pSender, engine::TouchEventType eType);
    void OnCaptain(engine::Ref* pSender, engine::TouchEventType eType);

    engine::ScrollView* m_pMapScroll = nullptr;
    engine::Widget* m_pChapterPanel[CHAPTER_COUNT] = {};
    engine::Widget* m_pChapterMark[CHAPTER_COUNT] = {};
    engine::Widget* m_pBox[POINT_COUNT] = {};
    engine::Widget* m_pPoint[POINT_COUNT] = {};
    engine::Widget* m_pPointImage[POINT_COUNT] = {};
    engine::Widget* m_pBeaten[POINT_COUNT] = {};
    CCardUI* m_pCaptain[POINT_COUNT] = {};
    engine::Widget* m_pNextChapter[CHAPTER_COUNT - 1] = {};
    engine::Widget* m_pPrevChapter[CHAPTER_COUNT - 1] = {};
    engine::Widget* m_pBottom = nullptr;
    engine::Widget* m_pRule = nullptr;
    engine::Widget* m_pShop = nullptr;
    engine::Widget* m_pRestart = nullptr;
    engine::Text* m_pRestartLeft = nullptr;
    engine::Widget* m_pBack = nullptr;
    int m_nBoxEffect = 0;
    int m_nFightEffect = 0;
};
