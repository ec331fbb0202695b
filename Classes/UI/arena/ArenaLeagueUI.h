#pragma once

#include "UI/arena/ArenaLeagueUnitUI.h"
#include "UI/framework/UIBase.h"

namespace engine
{
class ScrollView;
}

// The league overview (screen type 119): the six leagues with their arenas, the player's
// current arena marked and the leagues reached in green. Rebuilt on every showing.
class CArenaLeagueUI : public CUIBase
{
public:
    static constexpr int BLOCK_COUNT = 6;

    CArenaLeagueUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    const ArenaLeagueUnitUI& GetBlock(int i) const { return m_block[i]; }
    engine::ScrollView* GetScroll() const { return m_pScroll; }

private:
    void OnBack(engine::Ref* pSender, engine::TouchEventType eType);

    engine::ScrollView* m_pScroll = nullptr;
    engine::Widget* m_pBack = nullptr;
    ArenaLeagueUnitUI m_block[BLOCK_COUNT];
};
