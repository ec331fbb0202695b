/*
 * Runs single skill elements through DoSkillFunc and checks what each function type records and
 * changes. The fixture puts one hero against one monster, and its helper wraps a type and its data
 * into a new skill, applies it and hands back the filled effect. Tests pin formula 1 to a known
 * number, so expected amounts follow from the element data alone. Besides health they check state
 * the fight keeps between calls: the total hurt, the hurt per slot, the map of living monsters and
 * the place of the last kill. That state carries over inside a test, so the order of calls
 * matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/BattleFixture.h"
#include "tables/ConfigMgr.h"

namespace
{

using testsupport::BattleTest;
using testsupport::SElementSpec;

const std::vector<int> kAllElements = {1, 2, 3};

class BattleSkillFuncTest : public BattleTest
{
protected:
    // A fire hero in slot 1 and a thunder monster of 1000 health at place 1 (slot 7).
    void SetUp() override
    {
        BattleTest::SetUp();
        // Both cards have an attack of 0, so amounts come from the fixed formula a test sets and
        // not from the cards.
        m_pHero = PutHero(1, 1, 1000.0f, 0.0f, 1);
        m_pMonster = PutMonster(1, 900, 1000.0f, 0.0f, 2);
    }

    // Applies one element of a new skill from the hero to the monster.
    SAttackEffect Apply(int nType, const std::vector<float>& vData, int nHits = 1)
    {
        // Each call takes a fresh skill id from 100 upward, so an earlier skill's data is never
        // reused. The id 90 used by a test below stays outside this range.
        const int nSkill = m_nNextSkill++;
        AddSkill(nSkill, {{1, 1, kAllElements, nType, vData}});
        SAttackEffect effect;
        Fight().DoSkillFunc(m_pHero, m_pMonster, nSkill, 0, &effect, nHits);
        return effect;
    }

    CCardData* m_pHero = nullptr;
    CCardData* m_pMonster = nullptr;
    int m_nNextSkill = 100;
};

TEST_F(BattleSkillFuncTest, DamageAndHealTypesByTheirData)
{
    struct SCase
    {
        const char* szName;
        int nType;
        std::vector<float> vData;
        float fFormula; // what formula 1 gives
        int nHits;
        int nHpBefore;
        std::vector<int> vValues; // empty: nothing recorded, health unchanged
        int nHpAfter;
        bool bDied;
    };
    // Data layouts can be read from the cases. Damage is {unit, formula, coefficient}, optionally
    // followed by an element and its factor: 101 x 1.5 = 151.5 goes up to 160, and two hits give
    // 320, so rounding comes before the hits. The factor of 3 applies to element 2, the monster's
    // own, giving 303; the factor 0 for element 3 does not apply and leaves 101. Deadly hurt
    // doubles at 300 of 1000, which is exactly 0.3, but not at 301. A wrong entry count or a zero
    // formula records nothing.
    const SCase cases[] = {
        {"damage rounded up to the unit", 1, {10, 1, 1.5f}, 101, 1, 1000, {160}, 840, false},
        {"damage times the hits", 1, {10, 1, 1.5f}, 101, 2, 1000, {320}, 680, false},
        {"damage of nothing takes 1", 1, {10, 1, 1.5f}, 0, 1, 1000, {1}, 999, false},
        {"element factor on a thunder target", 1, {1, 1, 1, 2, 3}, 101, 1, 1000, {303}, 697, false},
        {"element factor of another element", 1, {1, 1, 1, 3, 0}, 101, 1, 1000, {101}, 899, false},
        {"damage that kills", 1, {1, 1, 1}, 2000, 1, 1000, {2000}, 0, true},
        {"damage without unit", 1, {0, 1, 1.5f}, 101, 1, 1000, {}, 1000, false},
        {"damage of four entries", 1, {1, 1, 1, 2}, 101, 1, 1000, {}, 1000, false},
        {"damage without coefficient", 1, {1, 1, 0}, 101, 1, 1000, {}, 1000, false},
        {"damage with a factor of 0 that applies", 1, {1, 1, 1, 2, 0}, 101, 1, 1000, {}, 1000, false},
        {"heal", 2, {1, 2}, 100, 1, 500, {200}, 700, false},
        {"heal at full health records the full amount", 2, {1, 2}, 100, 1, 1000, {200}, 1000, false},
        {"heal ignores the hits", 2, {1, 2}, 100, 3, 500, {200}, 700, false},
        {"heal of three entries", 2, {1, 2, 3}, 100, 1, 500, {}, 500, false},
        {"heal without factor", 2, {1, 0}, 100, 1, 500, {}, 500, false},
        {"relive, truncated", 4, {0.4999f}, 0, 1, 0, {499}, 499, false},
        {"relive of two entries", 4, {0.5f, 1}, 0, 1, 0, {}, 0, false},
        {"relive that would give no health is refused", 4, {0.0009f}, 0, 1, 0, {}, 0, false},
        {"share of current health", 6, {0.25f}, 0, 1, 800, {200}, 600, false},
        {"share of current health takes at least 1", 6, {0.0f}, 0, 1, 800, {1}, 799, false},
        {"share of two entries", 6, {0.25f, 1}, 0, 1, 800, {}, 800, false},
        {"deadly hurt at exactly the threshold", 8, {0.3f, 1, 2}, 100, 1, 300, {200}, 100, false},
        {"deadly hurt above the threshold", 8, {0.3f, 1, 2}, 100, 1, 301, {100}, 201, false},
        {"deadly hurt times the hits", 8, {0.3f, 1, 2}, 100, 3, 300, {600}, 0, true},
        {"deadly hurt without formula", 8, {0.3f, 0, 2}, 100, 1, 300, {}, 300, false},
        {"element hurt of the target's element", 10, {1, 2, 2}, 100, 1, 1000, {200}, 800, false},
        {"element hurt of another element", 10, {1, 3, 2}, 100, 2, 1000, {200}, 800, false},
        {"element hurt without element", 10, {1, 0, 2}, 100, 1, 1000, {}, 1000, false},
        {"type 7 does nothing", 7, {1, 1, 1}, 100, 1, 1000, {}, 1000, false},
        {"an unknown type does nothing", 11, {1, 1, 1}, 100, 1, 1000, {}, 1000, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        UseFixedFormula(1, c.fFormula);
        m_pMonster->GetBattleParam().m_nHp = c.nHpBefore;
        // A killing case takes slot 7 out of the live map, so it is put back before each case;
        // otherwise the count checked at the end would depend on the case before.
        Fight().AddAILiveParam(7);
        const SAttackEffect effect = Apply(c.nType, c.vData, c.nHits);
        EXPECT_EQ(c.vValues, effect.vValues);
        EXPECT_EQ(c.nHpAfter, m_pMonster->GetBattleParam().m_nHp);
        // A refused element must leave the effect untouched: type 0 and no death entry, not a
        // recorded value of 0.
        if (c.vValues.empty())
        {
            EXPECT_EQ(0, effect.nType);
            EXPECT_TRUE(effect.vDied.empty());
            continue;
        }
        EXPECT_EQ(c.nType, effect.nType);
        ASSERT_EQ(1u, effect.vDied.size());
        EXPECT_EQ(c.bDied, effect.vDied[0]);
        ASSERT_EQ(1u, effect.vHpShares.size());
        // The relive case ends at 499 health from a data share of 0.4999, so the share computed
        // from health need not match the recorded one. The relive test below checks it with 0.5,
        // where both agree.
        if (c.nType != 4)
        {
            EXPECT_FLOAT_EQ(static_cast<float>(c.nHpAfter) / 1000.0f, effect.vHpShares[0]);
        }
        EXPECT_EQ(c.bDied ? 0 : 1, Fight().GetAILiveNum());
    }
}

TEST_F(BattleSkillFuncTest, RelivesRecordTheShareAndLeaveTheLiveMap)
{
    m_pMonster->GetBattleParam().m_nHp = 0;
    // Slot 7 is taken out by hand, because setting the health to 0 directly does not go through a
    // kill.
    Fight().DeleteAILiveParam(7);
    const SAttackEffect effect = Apply(4, {0.5f});
    EXPECT_EQ(500, m_pMonster->GetBattleParam().m_nHp);
    EXPECT_EQ(std::vector<float>{0.5f}, effect.vHpShares);
    EXPECT_EQ(0, Fight().GetAILiveNum()); // the relive event adds it back when it plays
}

TEST_F(BattleSkillFuncTest, CriticalHurtTotalsAndTheLastKill)
{
    PutMonster(2, 901, 100.0f, 0.0f, 2);
    UseFixedFormula(1, 150.0f, true);
    SAttackEffect effect = Apply(1, {1, 1, 1});
    EXPECT_TRUE(effect.bCritical);
    EXPECT_EQ(150, Fight().GetTotalHurt());
    // Clearing starts the slot's hurt at 0 while the total runs on. The next element deals 150 x 2
    // = 300, so the slot holds 300 and the total 150 + 300 = 450.
    Fight().ClearPosHurt(1);
    Apply(10, {1, 2, 2});
    EXPECT_FLOAT_EQ(300.0f, Fight().GetPosHurt(1));
    EXPECT_EQ(450, Fight().GetTotalHurt());
    EXPECT_FLOAT_EQ(10000.0f, Fight().GetPosHurt(5)); // a slot that never began a use

    // Enemy damage against a hero is not counted into the total.
    SAttackEffect back;
    AddSkill(90, {{1, 1, kAllElements, 1, {1, 1, 1}}});
    Fight().DoSkillFunc(m_pMonster, m_pHero, 90, 0, &back);
    EXPECT_EQ(850, m_pHero->GetBattleParam().m_nHp);
    EXPECT_EQ(450, Fight().GetTotalHurt());

    // The kill of one of two monsters names no place; the kill of the last one does.
    UseFixedFormula(1, 5000.0f);
    Apply(1, {1, 1, 1});
    EXPECT_EQ(0, Fight().GetLastKillPlace());
    SAttackEffect last;
    // Slot 8 is place 2, a place being its slot minus 6. With slot 7 already dead, this kill
    // empties the live map and so sets the last kill place.
    Fight().DoSkillFunc(m_pHero, Fight().GetCardData(8), 90, 0, &last);
    EXPECT_EQ(std::vector<bool>{true}, last.vDied);
    EXPECT_EQ(2, Fight().GetLastKillPlace());
    EXPECT_EQ(0, Fight().GetAILiveNum());
}

TEST_F(BattleSkillFuncTest, PvpFactorsScaleDamageAndHeals)
{
    // Damage and heals take separate ratios. Damage is already rounded from 151.5 up to 160 when
    // its ratio applies, while the heal of 202 becomes 50.5 and loses its fraction.
    SetConfigFloat(EConfig_PvpHurtRatio, 0.5f);
    SetConfigFloat(EConfig_PvpCureRatio, 0.25f);
    Numbers().SetSlot(CDynamicData::SLOT_FIGHT_KIND, 7);
    UseFixedFormula(1, 101.0f);
    EXPECT_EQ(std::vector<int>{80}, Apply(1, {10, 1, 1.5f}).vValues); // 160 halved
    EXPECT_EQ(160, Fight().GetTotalHurt());                           // counted before the factor
    m_pMonster->GetBattleParam().m_nHp = 100;
    EXPECT_EQ(std::vector<int>{50}, Apply(2, {1, 2}).vValues); // 202 x 0.25, truncated
    EXPECT_EQ(150, m_pMonster->GetBattleParam().m_nHp);
}

TEST_F(BattleSkillFuncTest, HealByHurtFollowsTheHurtOfThisUse)
{
    m_pMonster->GetBattleParam().m_nHp = 200;
    // The use begins: no damage dealt yet heals nothing.
    Fight().ClearPosHurt(1);
    // The clear above matters: a slot that never began a use reports 10000, and half of that would
    // be healed. With a hurt of 0 the element still counts as applied and records a 0, unlike a
    // refused one.
    SAttackEffect nothing = Apply(9, {0.5f});
    EXPECT_EQ(std::vector<int>{0}, nothing.vValues);
    EXPECT_EQ(200, m_pMonster->GetBattleParam().m_nHp);

    Fight().PushPosHurt(1, 300.0f);
    EXPECT_EQ(std::vector<int>{150}, Apply(9, {0.5f}).vValues);
    EXPECT_EQ(350, m_pMonster->GetBattleParam().m_nHp);
    // The data must be exactly one share; a second entry makes the element refused, with no value
    // recorded.
    EXPECT_TRUE(Apply(9, {0.5f, 1}).vValues.empty());
    // Enemy slots keep their hurt too.
    Fight().ClearPosHurt(9);
    Fight().PushPosHurt(9, 40.0f);
    EXPECT_FLOAT_EQ(40.0f, Fight().GetPosHurt(9));
}

TEST_F(BattleSkillFuncTest, BuffsAreAddedAndRemoved)
{
    AddBuff(7, 3);
    AddBuff(8, 2);
    // A removal of buff 7 waiting for the end of the exchange is dropped when it is given back.
    SDelBufferInfo* pPending = Flow().CreateDelBufferInfo(7);
    // Buff 7 is listed twice to show that giving it back drops each of its entries and keeps the
    // 8.
    pPending->vBuffIds = {7, 8, 7};
    SAttackEffect added = Apply(3, {7, 1, 1, 1});
    EXPECT_EQ(3, added.nType);
    EXPECT_EQ(std::vector<int>{7}, added.vBuffs);
    EXPECT_EQ(std::vector<int>{8}, pPending->vBuffIds);
    Apply(3, {8, 1, 1, 1});
    ASSERT_EQ(2u, m_pMonster->GetBattleParam().GetBufferList().size());
    // Buff data needs four entries, the id and one chance for each of the three elements. Three
    // entries add nothing.
    EXPECT_TRUE(Apply(3, {7, 1, 1}).vBuffs.empty());

    // Naming the buff twice records one removal, since the first entry already took it off. Buff 8
    // stays.
    SAttackEffect removed = Apply(5, {7, 7});
    EXPECT_EQ(5, removed.nType);
    EXPECT_EQ(std::vector<int>{7}, removed.vBuffs);
    ASSERT_EQ(1u, m_pMonster->GetBattleParam().GetBufferList().size());
    EXPECT_EQ(8, m_pMonster->GetBattleParam().GetBufferList()[0].nBuffId);
    EXPECT_TRUE(Apply(5, {}).vBuffs.empty());
    EXPECT_TRUE(removed.vValues.empty());
}

} // namespace
