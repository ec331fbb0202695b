#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class ListView;
}

class CArenaParticipantBaseUI;

// The race participants (screen type 87): the player first, then the nine others, sliding in
// one after another; continue starts the race fight.
class CArenaParticipantUI : public CUIBase
{
public:
    static constexpr int ROW_COUNT = 10;

    CArenaParticipantUI();
    ~CArenaParticipantUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    CArenaParticipantBaseUI* GetRow(int i) const { return i >= 0 && i < ROW_COUNT ? m_pRows[i] : nullptr; }
    engine::ListView* GetList() const { return m_pList; }

private:
    void OnContinue(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Widget* m_pContinue = nullptr;
    engine::ListView* m_pList = nullptr;
    CArenaParticipantBaseUI* m_pRows[ROW_COUNT] = {};
};
