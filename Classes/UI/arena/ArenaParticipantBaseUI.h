#pragma once

#include "UI/arena/ArenaRaceRowUI.h"

namespace engine
{
class Text;
}

// One row of the race participants (screen 87), from layout type 88: the participant's
// captain, name and level.
class CArenaParticipantBaseUI : public CArenaRaceRowUI
{
public:
    CArenaParticipantBaseUI();

    bool DoDataExchange() override;
    bool DoEventAdd() override;

    void ResetUIData();
    void SetParticipant(const CArenaPlayer& player);

private:
    engine::Widget* m_pHeadHolder = nullptr;
    engine::Widget* m_pOwnMark = nullptr;
    engine::Text* m_pName = nullptr;
    engine::Widget* m_pLineUp = nullptr;
    engine::Text* m_pLevel = nullptr;
};
