/*
 * Turns one table row into a new CCardStanInfoData, building column names from slot numbers and
 * reading a float from each. Hero slots come first; the enemy slots follow, read for the shared
 * list, for three views and for a box with its points. The object is returned as a raw pointer and
 * is not freed here.
 */
#include "TableCardStanInfoData.h"

#include <string>

#include "CardStanInfoData.h"

CTableBaseInfo* CTableCardStanInfoData::ReadRow()
{
    CCardStanInfoData* pInfo = new CCardStanInfoData();
    pInfo->SetId(GetInt("id"));
    // The slot number is also the column suffix: slot 1 reads stand1, x1 and y1.
    for (int n = 1; n <= HERO_SLOT_COUNT; ++n)
    {
        std::string strN = std::to_string(n);
        CStandCard card;
        card.m_nPos = n;
        card.m_fStand = GetFloat("stand" + strN);
        card.m_fX = GetFloat("x" + strN);
        card.m_fY = GetFloat("y" + strN);
        pInfo->SetHeroStandCard(card);
    }
    // Enemy slots use the same setter and column prefixes as the heroes, so the two number ranges
    // must stay apart. Only these slots read a text column.
    for (int n = FIRST_ENEMY_SLOT; n <= LAST_ENEMY_SLOT; ++n)
    {
        std::string strN = std::to_string(n);
        CStandCard card;
        card.m_nPos = n;
        card.m_fStand = GetFloat("stand" + strN);
        card.m_fText = GetFloat("text" + strN);
        card.m_fX = GetFloat("x" + strN);
        card.m_fY = GetFloat("y" + strN);
        pInfo->SetHeroStandCard(card);
    }
    // One list per view: fight ("n"), choose ("c") and active skill ("z").
    for (int n = FIRST_ENEMY_SLOT; n <= LAST_ENEMY_SLOT; ++n)
    {
        std::string strN = std::to_string(n);
        CStandCard fight;
        fight.m_nPos = n;
        fight.m_fStand = GetFloat("nstand" + strN);
        fight.m_fX = GetFloat("nx" + strN);
        fight.m_fY = GetFloat("ny" + strN);
        pInfo->SetMonsterFightStandCard(fight);
        CStandCard chose;
        chose.m_nPos = n;
        chose.m_fStand = GetFloat("cstand" + strN);
        chose.m_fX = GetFloat("cx" + strN);
        chose.m_fY = GetFloat("cy" + strN);
        pInfo->SetMonsterChoseStandCard(chose);
        CStandCard skill;
        skill.m_nPos = n;
        skill.m_fStand = GetFloat("zstand" + strN);
        skill.m_fX = GetFloat("zx" + strN);
        skill.m_fY = GetFloat("zy" + strN);
        pInfo->SetMonsterActiveSkillStandCard(skill);
    }
    for (int n = FIRST_ENEMY_SLOT; n <= LAST_ENEMY_SLOT; ++n)
    {
        // The slot number sits inside the name, before "_box_"; the point number comes at the end,
        // after x or y.
        std::string strBox = "stand" + std::to_string(n) + "_box_";
        STreaboxPos box;
        box.nPos = n;
        box.fBoxShift = GetFloat(strBox + "shift");
        for (int k = 1; k <= BOX_POINT_COUNT; ++k)
        {
            std::string strK = std::to_string(k);
            box.vPoint.push_back(engine::Vec2(GetFloat(strBox + "x" + strK), GetFloat(strBox + "y" + strK)));
        }
        pInfo->SetTreaboxPos(box);
    }
    return pInfo;
}
