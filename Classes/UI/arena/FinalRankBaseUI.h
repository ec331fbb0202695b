#pragma once

#include <string>

#include "UI/arena/FinalRankDetial.h"
#include "UI/framework/UIBase.h"

namespace engine
{
class Text;
}

// One row of the tournament's top-rank detail list: a clone of the tournament screen's row
// template (layout type 100) with the player's name, level, rank, damage, combat value and
// five cards. Owned by the tournament screen; not shown on its own.
class CFinalRankBaseUI : public CUIBase
{
public:
    static constexpr int CARD_COUNT = 5;

    CFinalRankBaseUI() = default;
    ~CFinalRankBaseUI() override;

    using CUIBase::InitUI;
    // Once: clones the shared template and binds; false without a template.
    bool InitUI();
    bool DoDataExchange() override;

    // Row nIndex (0-based) of the detail list.
    void SetFinalRankBtnData(int nIndex, const std::string& strName, int nLevel, int nHurt, int nCombat,
                             const int* pCardIds, const int* pCardLevels);

    const FinalRankDetial& GetCell(int i) const { return m_cells[i]; }

private:
    void _ResetUIData();

    engine::Text* m_pName = nullptr;
    engine::Text* m_pLevel = nullptr;
    engine::Text* m_pRank = nullptr;
    engine::Text* m_pHurt = nullptr;
    engine::Text* m_pCombat = nullptr;
    FinalRankDetial m_cells[CARD_COUNT];
};
