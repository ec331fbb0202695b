#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class ScrollView;
class Text;
}

class CCardUI;
class CFriendInfo;

// The arena race confirmation (screen type 95): the race stage's boss, the rewards of ranks 1
// to 3, the line-up in use with the chosen helper, and the start of the race.
class CArenaConfirmUI : public CUIBase
{
public:
    static constexpr int HEAD_COUNT = 6; // five line-up positions and the helper
    static constexpr int RANKS_REWARDED = 3;

    CArenaConfirmUI() = default;
    ~CArenaConfirmUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    // The line-up with this helper (null for none): the helper becomes the chosen one and its
    // card the sixth head.
    void ShowBattleQueue(const CFriendInfo* pHelper);
    // The five line-up heads and the line-up number, after a switch of the line-up.
    void RefreshBattleQueue();

private:
    void ShowRankRewards(int nStageId);
    void OnBack(engine::Ref* pSender, engine::TouchEventType eType);
    void OnLineUp(engine::Ref* pSender, engine::TouchEventType eType);
    void OnStart(engine::Ref* pSender, engine::TouchEventType eType);
    void OnScroll(int nEvent);
    void ChangeQueue(bool bNext);

    engine::Widget* m_pBossHolder = nullptr;
    engine::Text* m_pBossName = nullptr;
    engine::Text* m_pBossDes = nullptr;
    engine::Widget* m_pBack = nullptr;
    engine::Widget* m_pStart = nullptr;
    engine::Widget* m_pLineUp = nullptr;
    engine::Text* m_pReward[RANKS_REWARDED] = {};
    engine::Text* m_pQueueNum = nullptr;
    engine::ScrollView* m_pQueueScroll = nullptr;
    engine::Widget* m_pHeadHolder[HEAD_COUNT] = {};
    CCardUI* m_pBoss = nullptr;
    CCardUI* m_pHead[HEAD_COUNT] = {};
};
