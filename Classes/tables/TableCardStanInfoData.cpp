/*
 * Builds one layout record per row from columns whose names are put together from a view prefix, a
 * field and a slot number. Slots 1 to 6 and 7 to 11 share the unprefixed view, and only the latter
 * have the three further views and a treasure box.
 */
#include "tables/TableCardStanInfoData.h"

#include <string>

#include "tables/CardStanInfoData.h"

CTableBaseInfo* CTableCardStanInfoData::ReadRow()
{
    CCardStanInfoData* pInfo = new CCardStanInfoData();
    pInfo->SetId(GetInt("id"));
    // The place of slot n in one view: the cells "<view>stand<n>", "<view>x<n>", "<view>y<n>".
    auto readCard = [this](const std::string& strView, int n)
    {
        // For view "c" and slot 8 this reads cstand8, cx8 and cy8; an empty view reads stand8, x8
        // and y8.
        std::string strN = std::to_string(n);
        CStandCard card;
        card.m_nPos = n;
        card.m_fStand = GetFloat(strView + "stand" + strN);
        card.m_fX = GetFloat(strView + "x" + strN);
        card.m_fY = GetFloat(strView + "y" + strN);
        return card;
    };
    for (int n = 1; n <= HERO_SLOT_COUNT; ++n)
        pInfo->SetHeroStandCard(readCard("", n));
    for (int n = FIRST_ENEMY_SLOT; n <= LAST_ENEMY_SLOT; ++n)
    {
        CStandCard card = readCard("", n);
        // Only slots 7 to 11 read a text column; for the first six m_fText stays as CStandCard
        // sets it up.
        card.m_fText = GetFloat("text" + std::to_string(n));
        pInfo->SetHeroStandCard(card);
    }
    // One list per view: fight ("n"), choose ("c") and active skill ("z").
    for (int n = FIRST_ENEMY_SLOT; n <= LAST_ENEMY_SLOT; ++n)
    {
        pInfo->SetMonsterFightStandCard(readCard("n", n));
        pInfo->SetMonsterChoseStandCard(readCard("c", n));
        pInfo->SetMonsterActiveSkillStandCard(readCard("z", n));
    }
    for (int n = FIRST_ENEMY_SLOT; n <= LAST_ENEMY_SLOT; ++n)
    {
        std::string strBox = "stand" + std::to_string(n) + "_box_";
        // Declared inside the loop so that each slot starts with its own point list.
        STreaboxPos box;
        box.nPos = n;
        box.fBoxShift = GetFloat(strBox + "shift");
        for (int k = 1; k <= BOX_POINT_COUNT; ++k)
        {
            std::string strK = std::to_string(k);
            // Points are appended in column order: for slot 7, stand7_box_x1 and stand7_box_y1
            // come first.
            box.vPoint.push_back(engine::Vec2(GetFloat(strBox + "x" + strK), GetFloat(strBox + "y" + strK)));
        }
        pInfo->SetTreaboxPos(box);
    }
    return pInfo;
}
