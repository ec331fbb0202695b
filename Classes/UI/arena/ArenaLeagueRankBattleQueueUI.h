#pragma once

#include "UI/framework/UIBase.h"
#include "arena/ArenaCardParam.h"

namespace engine
{
class Text;
}

class CCardUI;

// A ranked player's line-up (screen type 125), an overlay with five cards and their levels.
class CArenaLeagueRankBattleQueueUI : public CUIBase
{
public:
    static constexpr int CARD_COUNT = 5;

    CArenaLeagueRankBattleQueueUI() = default;
    ~CArenaLeagueRankBattleQueueUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    // Slots outside 0 to 4 are ignored.
    void SetCardParam(int nSlot, int nCardId, int nLevel, int nStar);
    // Null outside 0 to 4.
    const ArenaCardParam* GetCardParam(int nSlot) const;
    void ResetCardParam();

private:
    void ResetUIData();
    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Widget* m_pClose = nullptr;
    engine::Widget* m_pAnchor[CARD_COUNT] = {};
    engine::Widget* m_pLevelPanel[CARD_COUNT] = {};
    engine::Text* m_pLevel[CARD_COUNT] = {};
    CCardUI* m_pCard[CARD_COUNT] = {};
    ArenaCardParam m_card[CARD_COUNT];
};
