#pragma once

#include <vector>

#include "engine/Vec2.h"
#include "tables/TableBaseInfo.h"

// One show-in move of a hero: from where to where, when it starts and how long it takes.
struct StructShowHeroRule
{
    engine::Vec2 ptStart;
    engine::Vec2 ptEnd;
    float fStartTime = 0.0f;
    float fTime = 0.0f;
};

// Up to six hero show-in moves of moveui.tab.
class CHeroAppearData : public CTableBaseInfo
{
public:
    int GetSize() const { return static_cast<int>(m_vRule.size()); }
    // Move i from 1; null outside 1 to the size.
    const StructShowHeroRule* GetShowHeroInfo(int i) const;
    void SetShowHeroRuleInfo(const StructShowHeroRule& rule) { m_vRule.push_back(rule); }

private:
    std::vector<StructShowHeroRule> m_vRule;
};
