#pragma once

#include <cstdint>
#include <string>

#include "UI/framework/UIBase.h"

namespace engine
{
class Text;
}

struct ArenaRankBaseData;
struct ArenaPromoteRankBaseData;

// One row of the league ranking (screen 120) and of the promotion ranking (screen 118): a
// clone of the owner screen's row template (layout type 121), not shown on its own.
class CArenaLeagueRankBaseUI : public CUIBase
{
public:
    CArenaLeagueRankBaseUI() = default;
    ~CArenaLeagueRankBaseUI() override;

    using CUIBase::InitUI;
    // Once per row: clones the owner's template and binds; false without a template.
    bool InitUI(EUIType eOwner);
    bool DoDataExchange() override;
    bool DoEventAdd() override;

    // A ranking row; the line-up button shows for another player's row.
    void SetArenaRankData(int nRank, const ArenaRankBaseData& data);
    void SetArenaPromoteRankData(const ArenaPromoteRankBaseData& data);
    // A separator with an arena's name.
    void SetArenaItem(const std::string& strName);
    void ResetUIData();
    // The floating row's steps on the promotion screen.
    void PlayAction();

    EUIType GetOwnerType() const { return m_eOwner; }
    uint64_t GetPlayerId() const { return m_uPlayerId; }
    engine::Widget* GetLineUpButton() const { return m_pLineUp; }
    engine::Widget* GetHighlight() const { return m_pHighlight; }

private:
    void OnBattleQueue(engine::Ref* pSender, engine::TouchEventType eType);
    void OnLocalTarget();

    EUIType m_eOwner = EUIType_None;
    uint64_t m_uPlayerId = 0;
    bool m_bHasPlayer = false;
    engine::Text* m_pRank = nullptr;
    engine::Text* m_pName = nullptr;
    engine::Text* m_pPoints = nullptr;
    engine::Widget* m_pLineUp = nullptr;
    engine::Widget* m_pHighlight = nullptr;
    engine::Widget* m_pPart1276 = nullptr;
    engine::Widget* m_pPart1277 = nullptr;
};
