#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Text;
}

class CCardUI;
class CFubenBase;

// One stage row of the stage list: a clone of the row template (layout type 73) whose root
// carries the row's stage id, or -1. It shows the stage's name, stars, costs and remaining
// entries, and offers the fight, the sweeps and a reset of the day's entries.
class CFubenBaseUI : public CUIBase
{
public:
    static const int TAG_TITLE_1 = 2;
    static const int TAG_TITLE_2 = 21;
    static const int TAG_TITLE_3 = 22;
    static const int TAG_TITLE_BOSS_1 = 130;
    static const int TAG_TITLE_BOSS_2 = 132;
    static const int TAG_TITLE_BOSS_3 = 131;
    static const int TAG_NAME = 4;
    static const int TAG_LEVEL_LOCK = 18;
    static const int TAG_OPEN_MARK = 19;
    static const int TAG_NEW_ANCHOR = 72;
    static const int TAG_FIGHT = 54;
    static const int TAG_INFO = 94;
    static const int TAG_THEW = 13;
    static const int TAG_REMAIN = 14;
    static const int TAG_OPEN_BLOCK = 59;
    static const int TAG_SWEEP_SEVERAL = 172;
    static const int TAG_SWEEP_ONCE = 171;
    static const int TAG_RESET = 183;

    static const int MONSTER_COUNT = 4;
    static const int DROP_COUNT = 5;

    CFubenBaseUI() = default;
    ~CFubenBaseUI() override;

    // Clones the template and binds the row once; false without a template.
    bool InitRow(engine::Widget* pTemplate);
    bool DoDataExchange() override;
    bool DoEventAdd() override;

    // Fills the row for the stage; open when it is the list's open stage.
    void SetFubenData(int nStage, int nOpenStage, bool bNew, bool bFight);
    // Remaining entries, reset button and sweep buttons; whether a sweep is possible.
    bool ShowRemainTimes(int nStage);
    void ShowThew(int nCost);
    void SetUISize(bool bOpen);
    int GetStageValue() const;
    // The fight button's entry checks for the stage it carries; on success the helper
    // candidates are asked for (or the weak line-up warning shown).
    void SelectFuben(int nStage);
    // The sweep buttons: nCount runs of the list's open stage.
    void MopUpProcess(int nCount);
    // The reset button: the shortage dialog in the mode the day's resets allow.
    void ResetBuyTime();
    // The effect id of the new-stage mark, 0 for none.
    int GetNewEffectId() const { return m_nNewEffectId; }

private:
    void OnTitle(engine::Ref* pSender, engine::TouchEventType eType);
    void OnFight(engine::Ref* pSender, engine::TouchEventType eType);
    void OnSweep(engine::Ref* pSender, engine::TouchEventType eType);
    void OnReset(engine::Ref* pSender, engine::TouchEventType eType);
    bool SetMopUpData(int nStage);
    engine::Widget* Ctrl(int nTag) const;
    engine::Widget* InfoCtrl(int nTag) const;
    void ShowDrops(const CFubenBase& stage);
    void ShowMonsters(const CFubenBase& stage);

    engine::Widget* m_pInfo = nullptr;
    CCardUI* m_pBossHead = nullptr;
    CCardUI* m_pMonsterHead[MONSTER_COUNT] = {};
    CCardUI* m_pBossHolderHead = nullptr;
    CCardUI* m_pDrop[DROP_COUNT] = {};
    float m_fClosedHeight = 0.0f;
    int m_nNewEffectId = 0;
};
