#pragma once

#include <vector>

#include "engine/Vec2.h"
#include "tables/StandCard.h"
#include "tables/TableBaseInfo.h"

// The treasure-box places of one enemy slot: an x shift and the points the boxes land on.
struct STreaboxPos
{
    float fBoxShift = 0.0f;
    std::vector<engine::Vec2> vPoint;
    int nPos = 0;

    // Point i from 0; (0, 0) outside the list.
    engine::Vec2 GetPoint(int i) const;
};

// One stand layout of StandUI.tab: the card places of slots 1 to 11, the enemy places of
// slots 7 to 11 in the fight, choose and active-skill views, and the treasure-box places.
class CCardStanInfoData : public CTableBaseInfo
{
public:
    // The place at list index i - 1, i from 1 to the list's size; null outside.
    const CStandCard* GetHeroStandCard(int i) const;
    // The first place of the view whose position is the argument; null when none.
    const CStandCard* GetMonsterFightStandCard(int nPos) const;
    const CStandCard* GetMonsterChoseStandCard(int nPos) const;
    const CStandCard* GetMonsterActiveSkillStandCard(int nPos) const;
    const STreaboxPos* GetTreaboxPos(int nPos) const;

    void SetHeroStandCard(const CStandCard& card) { m_vHero.push_back(card); }
    void SetMonsterFightStandCard(const CStandCard& card) { m_vMonsterFight.push_back(card); }
    void SetMonsterChoseStandCard(const CStandCard& card) { m_vMonsterChose.push_back(card); }
    void SetMonsterActiveSkillStandCard(const CStandCard& card) { m_vMonsterActiveSkill.push_back(card); }
    void SetTreaboxPos(const STreaboxPos& pos) { m_vTreabox.push_back(pos); }

private:
    static const CStandCard* FindByPos(const std::vector<CStandCard>& vList, int nPos);

    std::vector<CStandCard> m_vHero;
    std::vector<CStandCard> m_vMonsterFight;
    std::vector<CStandCard> m_vMonsterChose;
    std::vector<CStandCard> m_vMonsterActiveSkill;
    std::vector<STreaboxPos> m_vTreabox;
};
