#pragma once

#include "UI/framework/UIBase.h"

class CCardUI;
class CFriendInfo;

#include "engine/ScrollView.h"

namespace engine
{
class Text;
}

// The pre-fight confirmation (screen type 39): the line-up in use, the chosen helper, the
// stage's monsters and bosses, the line-up switch and the begin button, which sends the
// enter request of the stage kind.
class CFriendFightAffirmUI : public CUIBase
{
public:
    static const int SLOT_COUNT = 5;
    static const int MONSTER_COUNT = 4;
    static const int BOSS_COUNT = 2;

    CFriendFightAffirmUI() = default;
    ~CFriendFightAffirmUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    // The line-up slots, then the helper (null: none), the monsters and the bosses.
    void ShowFriendInfo(const CFriendInfo* pHelper);
    void ShowMonster();
    void ShowBoss();
    // Redraws the five line-up slots and the number after a switch to that saved line-up.
    void ChangeBattleQueue(int nIndex);
    int GetMonsterShown() const { return m_nMonsterShown; }
    // A released drag of the line-up strip from x to x: 1 (forward) when it ended more than the
    // swipe distance to the left, -1 (back) more than it to the right, else 0.
    static int SwipeStep(float fBeginX, float fEndX, int nDistance);

private:
    void OnSwitch(engine::Ref* pSender, engine::TouchEventType eType);
    void OnLineUpScroll(engine::Ref* pSender, engine::ScrollviewEventType eType);
    void OnBegin(engine::Ref* pSender, engine::TouchEventType eType);
    void OnBack(engine::Ref* pSender, engine::TouchEventType eType);
    void ShowLineUp();
    int StageId() const;

    engine::Widget* m_pSlot[SLOT_COUNT] = {};
    engine::Text* m_pSlotLevel[SLOT_COUNT] = {};
    engine::Text* m_pSlotTalent[SLOT_COUNT] = {};
    engine::Widget* m_pHelper = nullptr;
    engine::Text* m_pHelperLevel = nullptr;
    engine::Text* m_pHelperTalent = nullptr;
    engine::Text* m_pQueueNumber = nullptr;
    engine::Widget* m_pSwitch = nullptr;
    engine::Widget* m_pBegin = nullptr;
    engine::Widget* m_pBack = nullptr;
    engine::Widget* m_pMonsterArea = nullptr;
    engine::Widget* m_pMonster[MONSTER_COUNT] = {};
    engine::Text* m_pBossName = nullptr;
    engine::Text* m_pBossTip = nullptr;
    engine::Widget* m_pBossPanel = nullptr;
    engine::Widget* m_pBossHead[BOSS_COUNT] = {};
    engine::Widget* m_pBossFrame[BOSS_COUNT] = {};
    engine::Vec2 m_ptBossPanel;
    CCardUI* m_pSlotHead[SLOT_COUNT] = {};
    CCardUI* m_pHelperHead = nullptr;
    CCardUI* m_pMonsterHead[MONSTER_COUNT] = {};
    CCardUI* m_pBossCard[BOSS_COUNT] = {};
    int m_nMonsterShown = 0;
};
