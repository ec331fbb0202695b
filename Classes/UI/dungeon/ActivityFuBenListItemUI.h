#pragma once

#include "UI/framework/UIBase.h"

class CCardUI;
class CFubenBase;

namespace engine
{
class Layout;
}

// One stage row of an activity's stage list: a clone of row template 106. The background
// toggles the stage's information (costs, rewards, monsters, drops); the fight button leads
// through its checks to the fight-helper choice.
class CActivityFuBenListItemUI : public CUIBase
{
public:
    static const int TAG_BACKGROUND = 2;
    static const int TAG_LEVEL_LOCK = 3;
    static const int TAG_HEAD = 10;
    static const int TAG_NAME = 11;
    static const int TAG_INFO = 17;
    static const int TAG_INFO_PART = 18;
    static const int TAG_THEW = 25;
    static const int TAG_HIDDEN = 26;
    static const int TAG_EXP = 28;
    static const int TAG_GOLD = 29;
    static const int TAG_BOSS = 31;
    static const int TAG_BOSS_FRAME = 32;
    static const int TAG_STORY = 38;
    static const int TAG_SWORD = 39;
    static const int TAG_SWEEP_1 = 40;
    static const int TAG_SWEEP_2 = 41;
    static const int TAG_FIGHT = 42;
    static const int MONSTER_COUNT = 4;
    static const int DROP_COUNT = 5;

    CActivityFuBenListItemUI() = default;
    ~CActivityFuBenListItemUI() override;

    // Clones the row template once and makes its card icons; false without the template.
    bool InitRow();
    bool DoEventAdd() override;
    void SetFubenData(int nStage);
    // Collapsed: the background's height; expanded: plus the information part's.
    void SetUISize(bool bExpanded);
    // The stamina cost again, green when the stamina covers it.
    void RefreshUIData();
    int GetFubenId() const { return m_nStage; }
    // The fight button's checks, in order; on success the helper list is asked for.
    void SelectFuben(int nStage);

    // Tests drop the shared template between runs; the game keeps it.
    static void ReleaseTemplate();

private:
    void OnBackground(engine::Ref* pSender, engine::TouchEventType eType);
    void OnFight(engine::Ref* pSender, engine::TouchEventType eType);
    engine::Widget* Ctrl(int nTag) const;
    void ShowDrops(const CFubenBase& stage);
    void ShowMonsters(const CFubenBase& stage);

    static engine::Layout* m_pTemplate;

    CCardUI* m_pHead = nullptr;
    CCardUI* m_pBoss = nullptr;
    CCardUI* m_pMonsters[MONSTER_COUNT] = {};
    CCardUI* m_pDrops[DROP_COUNT] = {};
    int m_nStage = 0;
    int m_nThew = 0;
};
