/*
 * Collects up to six moves per row, each from its own set of numbered columns.
 */
#include "tables/TableHeroAppearData.h"

#include <string>

#include "tables/HeroAppearData.h"

CTableBaseInfo* CTableHeroAppearData::ReadRow()
{
    CHeroAppearData* pInfo = new CHeroAppearData();
    pInfo->SetId(GetInt("ID"));
    for (int n = 1; n <= MOVE_COUNT; ++n)
    {
        std::string strN = std::to_string(n);
        StructShowHeroRule rule;
        rule.ptStart = engine::Vec2(GetFloat("startx" + strN), GetFloat("starty" + strN));
        rule.ptEnd = engine::Vec2(GetFloat("endx" + strN), GetFloat("endy" + strN));
        rule.fStartTime = GetFloat("starttime" + strN);
        rule.fTime = GetFloat("time" + strN);
        // Only a move with a positive duration is handed over, so with "time2" at 0 the third move
        // directly follows the first.
        if (rule.fTime > 0.0f)
            pInfo->SetShowHeroRuleInfo(rule);
    }
    return pInfo;
}
