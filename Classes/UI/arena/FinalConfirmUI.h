#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class ScrollView;
class Text;
}

class CCardUI;

// The tournament fight confirmation (screen type 101): today's boss and the saved line-up to
// fight with, switched by a button or a swipe of the line-up strip.
class CFinalConfirmUI : public CUIBase
{
public:
    static constexpr int HEAD_COUNT = 5;

    CFinalConfirmUI() = default;
    ~CFinalConfirmUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    // The heads of line-up positions 1 to 5 and the line-up number, after a switch.
    void RefreshBattleQueue();

    CCardUI* GetHead(int i) const { return i >= 0 && i < HEAD_COUNT ? m_pHead[i] : nullptr; }

private:
    void ResetUIData();
    void ShowBattleQueue();
    void ChangeQueue(bool bNext);

    void OnBack(engine::Ref* pSender, engine::TouchEventType eType);
    void OnStart(engine::Ref* pSender, engine::TouchEventType eType);
    void OnSwitch(engine::Ref* pSender, engine::TouchEventType eType);
    void _ScrollViewEvent(int nEvent);

    engine::Widget* m_pBossHolder = nullptr;
    engine::Text* m_pBossName = nullptr;
    engine::Text* m_pBossDes = nullptr;
    engine::Widget* m_pBack = nullptr;
    engine::Widget* m_pStart = nullptr;
    engine::Text* m_pQueueNum = nullptr;
    engine::Widget* m_pSwitch = nullptr;
    engine::ScrollView* m_pQueueScroll = nullptr;
    engine::Widget* m_pHeadHolder[HEAD_COUNT] = {};
    CCardUI* m_pBoss = nullptr;
    CCardUI* m_pHead[HEAD_COUNT] = {};
};
