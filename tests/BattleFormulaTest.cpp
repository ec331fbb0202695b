#include <gtest/gtest.h>

#include "support/BattleFixture.h"

#include "Support/Utility.h"
#include "tables/RestrainCoef.h"

namespace
{

using testsupport::BattleTest;

class BattleFormulaTest : public BattleTest
{
protected:
    // A fire hero in slot 1 and a thunder monster at place 1, neither with properties yet.
    void SetUp() override
    {
        BattleTest::SetUp();
        m_pHero = PutHero(1, 1, 1000.0f, 0.0f, 1);
        m_pMonster = PutMonster(1, 900, 1000.0f, 0.0f, 2);
    }

    void SetCoefficient(int nRelation, float fHero, float fMonster, float fPvp)
    {
        CRestrainCoef* pCoef = AddRecord<CRestrainCoef>(TABLE_RESTRAIN_COEF, nRelation);
        pCoef->SetOdds1(fHero);
        pCoef->SetOdds2(fMonster);
        pCoef->SetOdds3(fPvp);
    }

    CCardData* m_pHero = nullptr;
    CCardData* m_pMonster = nullptr;
};

TEST_F(BattleFormulaTest, ElementalDamageUsesTheMatchingResistanceAndTheCoefficient)
{
    // Attack 1000 with a bonus of 100 per mille against 200 per mille of resistance and a
    // coefficient of 1.2: 1000 x 1.1 x 0.8 x 1.2.
    SetCoefficient(1, 1.2f, 1.0f, 0.0f);
    m_pHero->AddDynamicProperty(CCardData::PROP_ATTACK, 1000.0f);
    m_pHero->AddDynamicProperty(CCardData::PROP_ATTACK_BONUS, 100.0f);
    ASSERT_FLOAT_EQ(1000.0f, m_pHero->GetPropertyValue(CCardData::PROP_ATTACK));
    struct SCase
    {
        int nFormula;
        int nResist; // the defender's property that holds 200
        float fExpected;
    };
    const SCase cases[] = {
        {1, CCardData::PROP_FIRE_RESIST, 1056.0f},
        {2, CCardData::PROP_THUNDER_RESIST, 1056.0f},
        {3, CCardData::PROP_WATER_RESIST, 1056.0f},
        {1, CCardData::PROP_WATER_RESIST, 1320.0f}, // another element's resistance counts for nothing
        {2, CCardData::PROP_FIRE_RESIST, 1320.0f},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "formula " << c.nFormula << " resistance " << c.nResist);
        m_pMonster->AddDynamicProperty(c.nResist, 200.0f);
        const SDamageResult result = Formulas().CalculateFormulas(c.nFormula, m_pHero, m_pMonster, 0.0f);
        EXPECT_NEAR(c.fExpected, result.fValue, 0.01f);
        EXPECT_FALSE(result.bCritical);
        m_pMonster->ReduceDynamicProperty(c.nResist, 200.0f);
    }
}

TEST_F(BattleFormulaTest, CriticalChanceIsRateMinusResistance)
{
    m_pHero->AddDynamicProperty(CCardData::PROP_ATTACK, 100.0f);
    // Equal rate and resistance: chance 0 never reaches the lowest roll of 0.001.
    m_pHero->AddDynamicProperty(CCardData::PROP_CRIT_RATE, 150.0f);
    m_pMonster->AddDynamicProperty(CCardData::PROP_CRIT_RESIST, 150.0f);
    for (int i = 0; i < 300; ++i)
        ASSERT_FALSE(Formulas().CalculateFormulas(1, m_pHero, m_pMonster, 0.0f).bCritical);

    // Rate 1000 against none: every hit is critical, at twice the damage.
    m_pHero->AddDynamicProperty(CCardData::PROP_CRIT_RATE, 850.0f);
    m_pMonster->ReduceDynamicProperty(CCardData::PROP_CRIT_RESIST, 150.0f);
    for (int i = 0; i < 300; ++i)
    {
        const SDamageResult result = Formulas().CalculateFormulas(3, m_pHero, m_pMonster, 0.0f);
        ASSERT_TRUE(result.bCritical);
        ASSERT_FLOAT_EQ(200.0f, result.fValue);
    }
}

TEST_F(BattleFormulaTest, CureShareOfHealthAndUnknownIds)
{
    m_pHero->AddDynamicProperty(CCardData::PROP_ATTACK, 200.0f);
    m_pHero->AddDynamicProperty(CCardData::PROP_HEAL_GIVEN, 500.0f);
    m_pMonster->AddDynamicProperty(CCardData::PROP_HEAL_TAKEN, 100.0f);
    m_pHero->AddDynamicProperty(CCardData::PROP_CRIT_RATE, 1000.0f);
    const SDamageResult cure = Formulas().CalculateFormulas(4, m_pHero, m_pMonster, 0.0f);
    EXPECT_NEAR(330.0f, cure.fValue, 0.01f); // 200 x 1.5 x 1.1, never critical
    EXPECT_FALSE(cure.bCritical);

    m_pMonster->GetBattleParam().m_nHp = 640;
    EXPECT_FLOAT_EQ(160.0f, Formulas().CalculateFormulas(5, m_pHero, m_pMonster, 0.25f).fValue);

    for (int nId : {6, 0, -1})
    {
        const SDamageResult result = Formulas().CalculateFormulas(nId, m_pHero, m_pMonster, 0.0f);
        EXPECT_EQ(0.0f, result.fValue) << nId;
        EXPECT_FALSE(result.bCritical) << nId;
    }
    EXPECT_EQ(0.0f, Formulas().CalculateFormulas(1, nullptr, m_pMonster, 0.0f).fValue);
    EXPECT_FALSE(Formulas().SetRegisterFormulas(6, &CalculatePerHurt));
    EXPECT_EQ(nullptr, Formulas().GetDamamgeFormula(-1));
    EXPECT_EQ(nullptr, Formulas().GetDamamgeFormula(0));
    // An emptied slot yields the empty result.
    ASSERT_TRUE(Formulas().SetRegisterFormulas(5, nullptr));
    EXPECT_EQ(0.0f, Formulas().CalculateFormulas(5, m_pHero, m_pMonster, 0.25f).fValue);
}

TEST_F(BattleFormulaTest, CoefficientByRelationCasterAndFightKind)
{
    SetCoefficient(1, 1.5f, 1.25f, 1.75f);
    SetCoefficient(2, 1.0f, 0.8f, 0.9f);
    CCardData* pFireMonster = PutMonster(2, 901, 100.0f, 0.0f, 1);
    CCardData* pOddHero = PutHero(2, 2, 100.0f, 0.0f, 4);
    struct SCase
    {
        CCardData* pAttacker;
        CCardData* pDefender;
        int nFightKind;
        float fExpected;
    };
    const SCase cases[] = {
        {m_pHero, m_pMonster, 1, 1.5f},   // hero, fire restrains thunder: odds1 of relation 1
        {m_pHero, m_pMonster, 7, 1.5f},   // heroes take odds1 in PvP too
        {pFireMonster, m_pHero, 1, 0.8f}, // monster, same element, normal fight: odds2 of 2
        {pFireMonster, m_pHero, 8, 0.9f}, // the opponent's card in a crusade: odds3
        {m_pMonster, m_pHero, 1, 1.0f},   // relation 3 has no record
        {pOddHero, m_pMonster, 1, 1.0f},  // an element outside 1 to 3
        {nullptr, m_pMonster, 1, 1.0f},
    };
    for (const SCase& c : cases)
    {
        Numbers().SetSlot(CDynamicData::SLOT_FIGHT_KIND, c.nFightKind);
        EXPECT_FLOAT_EQ(c.fExpected, CCalculateHelper::GetCoefficient(c.pAttacker, c.pDefender))
            << "kind " << c.nFightKind << " expected " << c.fExpected;
    }
}

TEST(BattleRestraint, CompareRestraint)
{
    const int nExpected[4][4] = {{0, 0, 0, 0}, {0, 2, 1, 3}, {0, 3, 2, 1}, {0, 1, 3, 2}};
    for (int a = 0; a <= 3; ++a)
    {
        for (int d = 0; d <= 3; ++d)
            EXPECT_EQ(nExpected[a][d], CBattleHelper::CompareRestraint(a, d)) << a << " vs " << d;
    }
    EXPECT_EQ(0, CBattleHelper::CompareRestraint(1, 4));
    EXPECT_EQ(0, CBattleHelper::CompareRestraint(-1, 2));
}

TEST_F(BattleFormulaTest, PreviewShowsThePlainRoundedHitAndDrawsLikeAHit)
{
    // Unit 10, coefficient 1.5, water factor 2 for water targets.
    AddSkill(30, {{1, 2, {1, 2, 3}, 1, {10.0f, 1.0f, 1.5f, 3.0f, 2.0f}}});
    m_pHero->AddDynamicProperty(CCardData::PROP_ATTACK, 101.0f);

    // Critical on every hit: the preview divides the bonus out again.
    m_pHero->AddDynamicProperty(CCardData::PROP_CRIT_RATE, 1000.0f);
    SeedRandom(5);
    EXPECT_EQ(160, Fight().GetReducehpSkillHurt(m_pHero, m_pMonster, 30, 0)); // 151.5 -> 151 -> 160
    // The roll is drawn as for a real hit.
    SeedRandom(5);
    RandomRaw();
    const long nNext = RandomRaw();
    SeedRandom(5);
    Fight().GetReducehpSkillHurt(m_pHero, m_pMonster, 30, 0);
    EXPECT_EQ(nNext, RandomRaw());

    CCardData* pWater = PutMonster(2, 902, 1000.0f, 0.0f, 3);
    EXPECT_EQ(310, Fight().GetReducehpSkillHurt(m_pHero, pWater, 30, 0)); // 303 -> 310
    // Two targets: the whole skill sums its elements over the hero's current targets.
    EXPECT_EQ(470, Fight().GetHeroSkillHurtValue(1, 30));

    EXPECT_EQ(0, Fight().GetReducehpSkillHurt(m_pHero, m_pMonster, 31, 0)); // no such skill
    AddSkill(32, {{1, 1, {1, 2, 3}, 2, {4.0f, 1.0f}}});
    EXPECT_EQ(0, Fight().GetReducehpSkillHurt(m_pHero, m_pMonster, 32, 0)); // not a damage element
    EXPECT_EQ(0, Fight().GetHeroSkillHurtValue(1, 32));
    m_pHero->GetBattleParam().m_nHp = 0;
    EXPECT_EQ(0, Fight().GetHeroSkillHurtValue(1, 30));
    // A damage of nothing previews the minimum.
    m_pHero->ReduceDynamicProperty(CCardData::PROP_ATTACK, 101.0f);
    EXPECT_EQ(1, Fight().GetReducehpSkillHurt(m_pHero, m_pMonster, 30, 0));
}

} // namespace
