/*
 * Checks how the battle helper chooses whom a skill hits or heals: each test places a small
 * line-up of cards and compares the list that comes back. Heroes stand in slots from 1 and enemy
 * place p is also slot p + 6, so a result counts in places or in slots depending on the method
 * called. Some methods narrow the list passed in and others fill an output list, while the bool
 * tells whether a selection could be made. Elements follow a circle of restraint in which fire (1)
 * beats thunder (2) and thunder beats water (3).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/BattleFixture.h"

namespace
{

using testsupport::BattleTest;
using testsupport::SElementSpec;

const std::vector<int> kAllElements = {1, 2, 3};

// One monster of a target-selection case.
struct SMob
{
    int nPlace;
    int nElement;
    int nRound;    // common-skill round counter
    float fAttack; // the combat value grows with it
};

// The candidates start as the places of vMobs in their given order. A false result leaves them
// untouched, so vExpected then repeats the input.
struct SPickCase
{
    const char* szName;
    int nHeroElement;
    std::vector<SMob> vMobs;
    int nCount;
    bool bResult;
    std::vector<int> vExpected; // the candidate list afterwards
};

class BattleTargetTest : public BattleTest
{
protected:
    void PutMobs(const std::vector<SMob>& vMobs)
    {
        for (const SMob& mob : vMobs)
        {
            // Health is the same 100 for each monster, so among equal elements the attack alone
            // makes the combat values differ. Place 3 gets card id 903, which keeps the ids
            // distinct.
            CCardData* pCard = PutMonster(mob.nPlace, 900 + mob.nPlace, 100.0f, mob.fAttack, mob.nElement);
            pCard->GetBattleParam().m_nSkillRound = mob.nRound;
        }
    }
};

TEST_F(BattleTargetTest, HeroDamagePicksByRestraintThenCounterThenCombatThenPosition)
{
    // vExpected is in picking order. For a fire hero, elements 2, 3, 1 with two to pick give the
    // thunder at place 1 and the fire at place 3, leaving the water out. Among equals the lowest
    // counter wins: 3, 1, 2 gives places 2 and 3. The combat value settles just the first pick:
    // attacks 50, 10, 30 give place 2 and then place 1 by position, not place 3 with its 30.
    const SPickCase cases[] = {
        {"restrained, then the same element",
         1,
         {{1, 2, 1, 10}, {2, 3, 1, 10}, {3, 1, 1, 10}},
         2,
         true,
         {1, 3}},
        {"restrained alone", 1, {{1, 3, 1, 10}, {2, 3, 1, 10}, {3, 2, 1, 10}}, 1, true, {3}},
        {"all alike: the lowest places", 1, {{1, 1, 1, 10}, {2, 1, 1, 10}, {3, 1, 1, 10}}, 2, true, {1, 2}},
        {"lowest round counters", 1, {{1, 2, 3, 10}, {2, 2, 1, 10}, {3, 2, 2, 10}}, 2, true, {2, 3}},
        {"combat value, then position", 1, {{1, 2, 1, 50}, {2, 2, 1, 10}, {3, 2, 1, 30}}, 2, true, {2, 1}},
        // Every counter above 100 used to recurse for ever; the combat value decides.
        {"counters above 100", 1, {{1, 2, 150, 50}, {2, 2, 200, 10}, {3, 2, 101, 30}}, 2, true, {2, 1}},
        {"enough for all", 2, {{2, 1, 1, 10}, {4, 2, 1, 10}}, 3, true, {2, 4}},
        {"only odd elements", 1, {{1, 4, 1, 10}, {2, 0, 1, 10}}, 1, false, {1, 2}},
        {"an attacker without element", 0, {{1, 2, 1, 10}, {2, 2, 1, 10}}, 1, false, {1, 2}},
    };
    for (const SPickCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        Fight().ResetBattleParam();
        Fight().ResetAIBattleParam();
        CCardData* pHero = PutHero(1, 1, 100.0f, 10.0f, c.nHeroElement);
        PutMobs(c.vMobs);
        std::vector<int> vPlaces;
        for (const SMob& mob : c.vMobs)
            vPlaces.push_back(mob.nPlace);
        EXPECT_EQ(c.bResult, Fight().GetTargetByReducehp(pHero, c.nCount, vPlaces));
        EXPECT_EQ(c.vExpected, vPlaces);
    }
}

TEST_F(BattleTargetTest, EnemyDamagePicksAmongHeroSlots)
{
    CCardData* pMonster = PutMonster(1, 900, 100.0f, 10.0f, 2); // thunder restrains water
    PutHero(1, 1, 100.0f, 10.0f, 1);
    // The counters 2 and 1 break the tie between the two water heroes, so slot 3 comes out.
    PutHero(2, 2, 100.0f, 10.0f, 3)->GetBattleParam().m_nSkillRound = 2;
    PutHero(3, 3, 100.0f, 10.0f, 3)->GetBattleParam().m_nSkillRound = 1;
    std::vector<int> vSlots = {1, 2, 3};
    EXPECT_TRUE(Fight().GetTargetByReducehpMob(pMonster, 1, vSlots));
    EXPECT_EQ(std::vector<int>{3}, vSlots);

    // The first number of an element is the camp it aims at (1 the other side, 2 the own side, 3
    // everyone, 4 the caster alone), the second is how many targets it takes, and the list holds
    // the card elements it accepts.
    AddSkill(41, {{1, 2, kAllElements, 1, {1, 1, 1}}});
    std::vector<int> vTargets;
    EXPECT_TRUE(Fight().GetMobCardReduceHpTargetList(pMonster, 41, 0, vTargets));
    EXPECT_EQ((std::vector<int>{2, 3}), vTargets); // both water heroes are restrained
    EXPECT_FALSE(Fight().GetMobCardReduceHpTargetList(pMonster, 42, 0, vTargets));
}

TEST_F(BattleTargetTest, TheChosenMonsterComesFirst)
{
    CCardData* pHero = PutHero(1, 1, 100.0f, 10.0f, 1);
    PutMonster(1, 901, 100.0f, 10.0f, 2);
    // The mark sits on water, which a fire hero does not restrain, so nothing but the mark can
    // bring place 2 to the front.
    PutMonster(2, 902, 100.0f, 10.0f, 3)->GetBattleParam().m_bChosenTarget = true;
    PutMonster(3, 903, 100.0f, 10.0f, 1);
    PutMonster(4, 904, 100.0f, 10.0f, 2);
    AddSkill(40, {{1, 1, {2}, 1, {1, 1, 1}}});          // one target, thunder only
    AddSkill(43, {{1, 3, kAllElements, 1, {1, 1, 1}}}); // three targets

    std::vector<int> vPlaces;
    EXPECT_TRUE(Fight().GetHeroCardReduceHpTargetList(pHero, 40, 0, vPlaces));
    EXPECT_EQ(std::vector<int>{2}, vPlaces); // the water monster, outside the skill's list

    vPlaces.clear();
    EXPECT_TRUE(Fight().GetHeroCardReduceHpTargetList(pHero, 43, 0, vPlaces));
    EXPECT_EQ((std::vector<int>{2, 1, 4}), vPlaces); // then the restrained thunder monsters

    // Without a choice the restraint order alone decides.
    Fight().GetCardData(8)->GetBattleParam().m_bChosenTarget = false;
    // Place 2 is slot 8, whose mark is now gone: thunder at 1 and 4 leads, and fire at 3 takes the
    // third pick ahead of the water.
    vPlaces.clear();
    EXPECT_TRUE(Fight().GetHeroCardReduceHpTargetList(pHero, 43, 0, vPlaces));
    EXPECT_EQ((std::vector<int>{1, 4, 3}), vPlaces);

    const std::vector<std::string> vLines = LogLines();
    auto logged = [&](const std::string& strText)
    {
        return std::any_of(vLines.begin(), vLines.end(),
                           [&](const std::string& strLine)
                           { return strLine.find(strText) != std::string::npos; });
    };
    EXPECT_TRUE(logged("GetHeroCardReduceHpTargetList 1 == select_num target:2"));
    EXPECT_TRUE(logged("GetHeroCardReduceHpTargetList 1 != select_num target:pos:2pos:1pos:4"));
    EXPECT_TRUE(logged("GetHeroCardReduceHpTargetList 0 == nPriorPos"));
}

TEST_F(BattleTargetTest, RangesByCampLifeAndElement)
{
    // Alive are slots 1 and 3 and enemy places 1 and 4 (slots 7 and 10). Slot 2 and places 2 and 3
    // (slots 8 and 9) are dead. The living and the dead of each side both include element 1 or 3,
    // so life and element are filtered apart.
    PutHero(1, 1, 100.0f, 10.0f, 1);
    PutHero(2, 2, 100.0f, 10.0f, 3)->GetBattleParam().m_nHp = 0;
    PutHero(3, 3, 100.0f, 10.0f, 2);
    PutMonster(1, 901, 100.0f, 10.0f, 2);
    PutMonster(2, 902, 100.0f, 10.0f, 1)->GetBattleParam().m_nHp = 0;
    PutMonster(3, 903, 100.0f, 10.0f, 3)->GetBattleParam().m_nHp = 0;
    PutMonster(4, 904, 100.0f, 10.0f, 1);
    AddSkill(50, {{1, 1, {1, 3}, 1, {1, 1, 1}}, {2, 1, {1, 3}, 4, {0.5f}}});
    AddSkill(51, {{3, 1, {3}, 5, {1}}, {4, 1, {2}, 2, {4, 1}}});
    AddSkill(52, {{2, 1, {}, 3, {1, 1, 1, 1}}, {9, 1, {1}, 1, {1, 1, 1}}});

    // One shared signature lets a table row name its method. The heal ranges that also take the
    // caster's slot do not fit it and are called after the loop.
    typedef bool (CBattleHelper::*Range)(int, int, std::vector<int>&);
    struct SCase
    {
        const char* szName;
        Range pRange;
        int nSkill;
        int nElement;
        bool bResult;
        std::vector<int> vExpected;
    };
    // Revival wants camp 2, so element 0 of skill 50 fails and element 1 works. Places 2 and 3 are
    // both dead and listed: the slot version returns them as 8 and 9, while the place version
    // stops at the count of 1. True with an empty list is a valid answer too: skill 51 lists
    // element 3, but the living have 1, 2, 2 and 1.
    const SCase cases[] = {
        {"enemy places, fire and water", &CBattleHelper::GetRangeByReducehp, 50, 0, true, {4}},
        {"hero slots, fire and water", &CBattleHelper::GetRangeByReducehpMob, 50, 0, true, {1}},
        {"wrong camp", &CBattleHelper::GetRangeByRelive, 50, 0, false, {}},
        {"dead heroes", &CBattleHelper::GetRangeByRelive, 50, 1, true, {2}},
        {"dead enemy slots", &CBattleHelper::GetRangeByReliveMob, 50, 1, true, {8, 9}},
        {"dead enemy places, at most the count", &CBattleHelper::GetMobRangeByRelive, 50, 1, true, {2}},
        {"live enemy places of the own side", &CBattleHelper::GetMobRangeByAddhp, 50, 1, true, {4}},
        {"every live slot, elements not compared", &CBattleHelper::GetRangeAll, 51, 0, true, {1, 3, 7, 10}},
        {"every live slot of a listed element", &CBattleHelper::GetRangeAllBySkillTarget, 51, 0, true, {}},
        {"an empty target list", &CBattleHelper::GetRangeAll, 52, 0, false, {}},
        {"a camp outside 1 to 4", &CBattleHelper::GetRangeAll, 52, 1, false, {}},
        {"no such skill", &CBattleHelper::GetRangeByReducehp, 53, 0, false, {}},
        {"no such element", &CBattleHelper::GetRangeByReducehp, 50, 2, false, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        std::vector<int> vOut;
        EXPECT_EQ(c.bResult, (Fight().*c.pRange)(c.nSkill, c.nElement, vOut));
        EXPECT_EQ(c.vExpected, vOut);
    }

    // Own-side heals: the caster alone for camp 4, the live listed heroes for camp 2.
    std::vector<int> vOut;
    EXPECT_TRUE(Fight().GetRangeByAddhp(3, 51, 1, vOut));
    EXPECT_EQ(std::vector<int>{3}, vOut);
    vOut.clear();
    // The monster in slot 10 has element 1 while this skill element lists 2, so camp 4 returns the
    // caster without comparing elements.
    EXPECT_TRUE(Fight().GetRangeByAddhpMob(10, 51, 1, vOut));
    EXPECT_EQ(std::vector<int>{10}, vOut);
    vOut.clear();
    EXPECT_FALSE(Fight().GetRangeByAddhp(1, 50, 0, vOut));
}

TEST_F(BattleTargetTest, MonstersPickLiveHeroesAtRandom)
{
    for (int nSlot = 1; nSlot <= 4; ++nSlot)
        PutHero(nSlot, nSlot, 100.0f, 10.0f, 1);
    Fight().GetCardData(4)->GetBattleParam().m_nHp = 0;
    // An empty element list shuts no hero out here, unlike in the range methods above, where it
    // fails.
    AddSkill(60, {{1, 5, {}, 1, {1, 1, 1}}, {1, 2, {}, 1, {1, 1, 1}}});
    AddSkill(61, {{1, 0, {}, 1, {1, 1, 1}}});

    std::vector<int> vOut;
    ASSERT_TRUE(Fight().GetReducehpByMob(60, 0, vOut)); // more asked than alive: each once
    std::sort(vOut.begin(), vOut.end());
    EXPECT_EQ((std::vector<int>{1, 2, 3}), vOut);
    vOut.clear();
    ASSERT_TRUE(Fight().GetReducehpByMob(61, 0, vOut)); // a count of 0 takes all
    EXPECT_EQ(3u, vOut.size());

    // Two of three, and over many draws every hero gets picked first.
    std::vector<int> vFirst(4, 0);
    // If the three heroes are equally likely to lead, one of them never leads with a chance of
    // (2/3)^200, far too small to fail by luck.
    for (int i = 0; i < 200; ++i)
    {
        vOut.clear();
        ASSERT_TRUE(Fight().GetReducehpByMob(60, 1, vOut));
        ASSERT_EQ(2u, vOut.size());
        ASSERT_NE(vOut[0], vOut[1]);
        // The slot indexes vFirst, which ends at 3, so a wrong one must stop the test before the
        // increment.
        ASSERT_LT(vOut[0], 4);
        ++vFirst[static_cast<size_t>(vOut[0])];
    }
    EXPECT_GT(vFirst[1], 0);
    EXPECT_GT(vFirst[2], 0);
    EXPECT_GT(vFirst[3], 0);
}

TEST_F(BattleTargetTest, HealsTakeTheLowestSharesWithTiesByTheLowestSlot)
{
    struct SCase
    {
        const char* szName;
        std::vector<int> vHp; // of 100, slots 1 onward
        int nCount;
        bool bResult;
        std::vector<int> vExpected;
    };
    // The share is current over maximum health. True with an empty output means that nothing had
    // to be narrowed, so a caller has to go on with the list it passed in.
    const SCase cases[] = {
        {"two lowest, tied", {50, 25, 25, 100}, 2, true, {2, 3}},
        {"one of a tie", {50, 25, 25, 100}, 1, true, {2}},
        // One hero alone has the lowest share: the next lowest joins it.
        {"lowest and the next", {30, 50, 80}, 2, true, {1, 2}},
        {"ties by the lowest slot", {40, 60, 40, 40}, 2, true, {1, 3}},
        {"all asked: nothing narrowed", {30, 50}, 2, true, {}},
        {"a count of 0 takes all", {30, 50}, 0, true, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        Fight().ResetBattleParam();
        std::vector<int> vSlots;
        for (size_t i = 0; i < c.vHp.size(); ++i)
        {
            const int nSlot = static_cast<int>(i) + 1;
            PutHero(nSlot, nSlot, 100.0f, 10.0f, 1)->GetBattleParam().m_nHp = c.vHp[i];
            vSlots.push_back(nSlot);
        }
        std::vector<int> vOut;
        EXPECT_EQ(c.bResult, Fight().GetTargetByAddhp(vSlots, vOut, c.nCount));
        EXPECT_EQ(c.vExpected, vOut);
    }

    // Cards without maximum health are never picked; the enemy places read the same way.
    Fight().ResetAIBattleParam();
    // Place 1 gets a card with maximum health 0, which has no share. Its current health of 5 is
    // the lowest number and would win if plain health were compared.
    AddCard(950, 0, CCardParam::CARD_KIND_MONSTER, 0.0f, 10.0f, 1);
    Fight().SetAIConfigBattle(1, 950, MobParam::MOB_TABLE, 0, 1, {});
    Fight().GetCardData(7)->GetBattleParam().m_nHp = 5;
    PutMonster(2, 951, 100.0f, 10.0f, 1)->GetBattleParam().m_nHp = 90;
    PutMonster(3, 952, 100.0f, 10.0f, 1)->GetBattleParam().m_nHp = 60;
    std::vector<int> vPlaces = {1, 2, 3};
    std::vector<int> vOut;
    EXPECT_TRUE(Fight().GetMobTargetByAddhp(vPlaces, vOut, 1));
    EXPECT_EQ(std::vector<int>{3}, vOut);
    // Slots 7 and 8 are places 1 and 2: the card without maximum health is passed over again, so
    // slot 8 wins with 90 of 100.
    std::vector<int> vEnemySlots = {7, 8};
    vOut.clear();
    EXPECT_TRUE(Fight().GetTargetByAddhpMob(vEnemySlots, vOut, 1));
    EXPECT_EQ(std::vector<int>{8}, vOut);
}

} // namespace
