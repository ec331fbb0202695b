/*
 * Checks how a card turns its table records into property values and how the state of a fight
 * changes them. SetUp fills the tables with heroes, a monster, equipment, talents and buffs, and
 * Build sets id, level, stars and equipment before it starts the computation. The percentage
 * bonuses raise the card's own base, while equipment and buffs are added on top of the result. The
 * expected numbers derive from these records, so changing one record shifts results in several
 * tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/PlayerFixture.h"

#include "player/CardData.h"
#include "tables/BufferParam.h"
#include "tables/CardParam.h"
#include "tables/EquipAdvance.h"
#include "tables/EquipParam.h"
#include "tables/InbornSkillParam.h"
#include "tables/SkillParam.h"

namespace
{

using testsupport::PlayerTest;

const int HERO = 101; // health 1000, attack 200, attack bonus 100, fire resist 30, health bonus 50
const int HERO_VALUE_TALENT = 102;
const int HERO_SHARE_TALENT = 103;
const int MONSTER = 901; // health 1000, health bonus 50
const int NO_RECORD = 555;
const int EQUIP = 2001; // health +100, attack +20, growth row 7
const int SKILL_ANGER_4 = 501;

class CardDataTest : public PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        CCardParam* pHero = AddCard(HERO, 1, CCardParam::CARD_KIND_HERO, 1000.0f, 200.0f);
        // Property 0 is health, 1 attack, 2 attack bonus, 3 fire resistance and 17 health bonus.
        // Bonuses are in thousandths: 100 raises attack 200 to 220, and 50 raises health 1000 to
        // 1050.
        pHero->SetCardPropValue(2, 100.0f);
        pHero->SetCardPropValue(3, 30.0f);
        pHero->SetCardPropValue(17, 50.0f);
        // Growth is listed for 2 stars alone, so a hero with 0 stars gains nothing even at level
        // 30.
        pHero->SetHpGrowCoefficient(2, 40.0f);
        pHero->SetAtkGrowCoefficient(2, 10.0f);
        pHero->SetSkill2(SKILL_ANGER_4);
        AddRecord<CSkillParam>(TABLE_SKILL, SKILL_ANGER_4)->SetNeedAnger(4);

        // Talents: a flat 40 on fire resistance; two halves of the attack, the second of the
        // attack that the first has already raised.
        CInbornSkillParam* pValue = AddRecord<CInbornSkillParam>(TABLE_INBORN_SKILL, 31);
        pValue->SetPropID({3});
        // The second argument is the kind of value: 1 adds it as an amount, 2 takes it as a share
        // of the property.
        pValue->SetPassiveRatioParam({40.0f}, 1);
        CInbornSkillParam* pShare = AddRecord<CInbornSkillParam>(TABLE_INBORN_SKILL, 32);
        pShare->SetPropID({1, 1});
        pShare->SetPassiveRatioParam({0.5f, 0.5f}, 2);
        AddCard(HERO_VALUE_TALENT, 2, CCardParam::CARD_KIND_HERO, 1000.0f, 200.0f)->SetTalentSkill(31);
        AddCard(HERO_SHARE_TALENT, 3, CCardParam::CARD_KIND_HERO, 1000.0f, 200.0f)->SetTalentSkill(32);

        CCardParam* pMonster = AddCard(MONSTER, 0, CCardParam::CARD_KIND_MONSTER, 1000.0f, 80.0f);
        pMonster->SetCardPropValue(17, 50.0f);

        CEquipParam* pEquip = AddRecord<CEquipParam>(TABLE_EQUIP, EQUIP);
        pEquip->SetEquipPropValue(0, 100.0f);
        pEquip->SetEquipPropValue(1, 20.0f);
        // Names the growth row added below. At level 12 it brings 10 x 2 + 2 x 5 = 30 attack,
        // which with the item's own 20 and the hero's 220 makes 270.
        pEquip->SetGrowthId(7);
        // Attack grows 2.7 (counted as 2) a level up to level 10, then 5 a level.
        AddRecord<CEquipAdvance>(TABLE_EQUIP_ADVANCE, 7)
            ->SetPropParam(1, {2.7f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f});

        // A buff value acts as a step away from 1 that is added, not multiplied: 1.5 gives +0.5
        // and 0.5 gives -0.5.
        CBufferParam* pAttackUp = AddRecord<CBufferParam>(TABLE_BUFF, 11);
        pAttackUp->SetLifeRound(2);
        pAttackUp->AddExtraProp(1, 1.5f);
        CBufferParam* pResistDown = AddRecord<CBufferParam>(TABLE_BUFF, 12);
        pResistDown->SetLifeRound(0);
        pResistDown->AddExtraProp(3, 0.5f);
        // State 1 is the stun and state 2 the immunity to control. Two immunities exist so that
        // one can replace the other.
        AddRecord<CBufferParam>(TABLE_BUFF, 13)->SetState(1);
        AddRecord<CBufferParam>(TABLE_BUFF, 21)->SetState(2);
        AddRecord<CBufferParam>(TABLE_BUFF, 22)->SetState(2);
    }

    // A card computed from its records.
    void Build(CCardData& card, int nCardId, int nLevel, int nStars, int nEquipLevel = -1)
    {
        // The result is ignored on purpose of the missing-record case: such a card is still
        // computed, and its values come out as 0.
        card.SetCardItemID(nCardId);
        card.SetLevel(nLevel);
        card.SetStars(nStars);
        if (nEquipLevel >= 0)
            card.LoadEquip(0, EQUIP, nEquipLevel);
        // Comes last because it computes from the values set above. It also drops the buffs, so a
        // test has to add them after Build.
        card.RefreshProperty();
    }
};

TEST_F(CardDataTest, PropertiesComeFromTheRecordsTalentsAndEquipment)
{
    struct SCase
    {
        const char* szName;
        int nCardId;
        int nLevel;
        int nStars;
        int nEquipLevel; // -1: no equipment
        float fHp;
        float fAttack;
        float fFireResist;
        int nCombat;
    };
    // The combat values fit a sum in which attack, attack bonus, fire resistance and health bonus
    // count in full and health about 0.263 times, cut to a whole number. For the hero without
    // growth, 276 from 1050 health plus 220, 100, 30 and 50 makes 676.
    const SCase vCases[] = {
        // Health 1000 + 40 x (1 + 10), raised by the 50 per mille; attack 200 + 10 x 11 by 100.
        {"hero with star growth", HERO, 1, 2, -1, 1512.0f, 341.0f, 30.0f, 918},
        // The growth of a star the record does not list is 0.
        {"hero without growth", HERO, 30, 0, -1, 1050.0f, 220.0f, 30.0f, 676},
        {"flat talent", HERO_VALUE_TALENT, 1, 0, -1, 1000.0f, 200.0f, 40.0f, 503},
        // 200 + 100, then + 150: a share of what the attack holds at that moment.
        {"share talent", HERO_SHARE_TALENT, 1, 0, -1, 1000.0f, 450.0f, 0.0f, 713},
        // A monster takes its record as it stands, whatever its level.
        {"monster", MONSTER, 40, 3, -1, 1050.0f, 80.0f, 0.0f, 406},
        {"missing record", NO_RECORD, 1, 0, -1, 0.0f, 0.0f, 0.0f, 0},
        // Equipment adds 100 health and 20 attack, plus 2 a level to 10 and 5 a level after.
        {"equipment at level 12", HERO, 1, 0, 12, 1150.0f, 270.0f, 30.0f, 752},
        // The growth ends at level 100: 10 x 2 + 90 x 5.
        {"equipment past the bands", HERO, 1, 0, 150, 1150.0f, 710.0f, 30.0f, 1192},
        {"equipment at level 100", HERO, 1, 0, 100, 1150.0f, 710.0f, 30.0f, 1192},
    };
    for (const SCase& test : vCases)
    {
        SCOPED_TRACE(test.szName);
        CCardData card;
        Build(card, test.nCardId, test.nLevel, test.nStars, test.nEquipLevel);
        EXPECT_NEAR(test.fHp, card.GetPropertyValue(CCardData::PROP_HP), 0.01f);
        EXPECT_NEAR(test.fAttack, card.GetPropertyValue(CCardData::PROP_ATTACK), 0.01f);
        EXPECT_NEAR(test.fFireResist, card.GetPropertyValue(CCardData::PROP_FIRE_RESIST), 0.01f);
        EXPECT_EQ(test.nCombat, card.GetCardCombatValue());
    }
}

TEST_F(CardDataTest, MissingRecordAndOutOfRangeAnswers)
{
    CCardData card;
    // A failed id leaves the card empty, and an empty card answers with neutral values such as 0,
    // -1 or the no-anger constant.
    EXPECT_FALSE(card.SetCardItemID(NO_RECORD));
    EXPECT_EQ(0, card.GetCardItemID());
    EXPECT_EQ(-1, card.GetCardMainProperty());
    EXPECT_EQ(0, card.GetCardLeaderShip());
    EXPECT_EQ(CCardData::NO_ANGER_NEED, card.GetFullAngerNums());
    EXPECT_FALSE(card.AddEquip(0, 1));

    // Index 18 is one past the last property and -1 one before the first. Both read as 0.
    EXPECT_EQ(0.0f, card.GetPropertyValue(18));
    EXPECT_EQ(0.0f, card.GetPropertyValue(-1));
    EXPECT_EQ(0, card.GetCurEquipID(6));
    EXPECT_EQ(-1, card.GetCurEquipLevel(-1));
    card.AddDynamicProperty(18, 5.0f); // ignored, not written past the array
    EXPECT_EQ(0.0f, card.GetEquipPropertyValue(18));
}

TEST_F(CardDataTest, HealthBonusScalesOnlyTheBase)
{
    CCardData card;
    Build(card, MONSTER, 1, 0);
    // 1000 x 1.05 + 20 is 1070. A bonus on the whole sum would give 1071, which the narrow
    // tolerance tells apart.
    card.AddDynamicProperty(CCardData::PROP_HP, 20.0f);
    EXPECT_NEAR(1070.0f, card.GetPropertyValue(CCardData::PROP_HP), 0.001f);

    // A reduction never leaves a dynamic property below 0.
    card.AddDynamicProperty(5, 0.5f);
    // 0.5 - 1.0 would be -0.5 and is held at 0.
    card.ReduceDynamicProperty(5, 1.0f);
    EXPECT_EQ(0.0f, card.GetEquipPropertyValue(5));
}

TEST_F(CardDataTest, AngerIsCappedByTheActiveSkill)
{
    CCardData hero;
    Build(hero, HERO, 1, 0);
    // The active skill needs 4 anger, which caps both ways of changing it: a set of 10 becomes 4,
    // and 2 plus three steps stops at 4 instead of 5.
    hero.SetCurAngerNums(10);
    EXPECT_EQ(4, hero.GetCurAngerNums());
    hero.SetCurAngerNums(2);
    hero.IncCurAngerNums();
    hero.IncCurAngerNums();
    hero.IncCurAngerNums();
    EXPECT_EQ(4, hero.GetCurAngerNums());

    // Without an active skill the anger stays where it is.
    CCardData monster;
    Build(monster, MONSTER, 1, 0);
    // The set has no effect and the value stays 0. Filling up to the maximum changes nothing
    // either, so the no-need constant does not end up as anger.
    monster.SetCurAngerNums(3);
    monster.AngerNumsMax();
    EXPECT_EQ(0, monster.GetCurAngerNums());
    EXPECT_EQ(CCardData::NO_ANGER_NEED, monster.GetFullAngerNums());
}

TEST_F(CardDataTest, BuffsChangePropertiesUntilTheyEnd)
{
    CCardData card;
    Build(card, HERO, 1, 0);
    const float fAttack = card.GetPropertyValue(CCardData::PROP_ATTACK);

    // The same buff twice keeps one entry and one change.
    EXPECT_TRUE(card.AddCardBuffer(11));
    // A repeated add still answers true, so the result does not tell whether the buff is new. Buff
    // 99 has no record and answers false.
    EXPECT_TRUE(card.AddCardBuffer(11));
    EXPECT_TRUE(card.AddCardBuffer(12));
    EXPECT_FALSE(card.AddCardBuffer(99));
    ASSERT_EQ(2u, card.GetBattleParam().GetBufferList().size());
    EXPECT_NEAR(fAttack + 0.5f, card.GetPropertyValue(CCardData::PROP_ATTACK), 0.001f);
    EXPECT_NEAR(29.5f, card.GetPropertyValue(CCardData::PROP_FIRE_RESIST), 0.001f);

    // Buff 11 lasts two rounds. The first call reports nothing, while the second ends it, reports
    // its id and takes the 0.5 attack back.
    std::vector<int> vEnded;
    card.DoCardBufferRound(vEnded);
    EXPECT_TRUE(vEnded.empty());
    card.DoCardBufferRound(vEnded);
    EXPECT_EQ(std::vector<int>{11}, vEnded);
    EXPECT_NEAR(fAttack, card.GetPropertyValue(CCardData::PROP_ATTACK), 0.001f);

    // A life of 0 never runs out.
    for (int i = 0; i < 5; ++i)
        card.DoCardBufferRound(vEnded);
    ASSERT_EQ(1u, card.GetBattleParam().GetBufferList().size());
    EXPECT_EQ(12, card.GetBattleParam().GetBufferList()[0].nBuffId);

    // Recomputing the properties removes every buff and undoes it.
    card.RefreshProperty();
    EXPECT_TRUE(card.GetBattleParam().GetBufferList().empty());
    EXPECT_NEAR(30.0f, card.GetPropertyValue(CCardData::PROP_FIRE_RESIST), 0.001f);
}

TEST_F(CardDataTest, StunAndImmunityBuffs)
{
    CCardData card;
    Build(card, HERO, 1, 0);
    EXPECT_EQ(-1, card.GetBattleParam().GetImmuneControlBuffID());
    card.AddCardBuffer(13);
    card.AddCardBuffer(21);
    EXPECT_TRUE(card.GetBattleParam().HaveDizzinessBuff());
    EXPECT_EQ(21, card.GetBattleParam().GetImmuneControlBuffID());

    // A new immunity replaces any other.
    card.AddCardBuffer(22);
    // Buff 22 takes the place of 21 and the stun stays, so the list still holds two.
    EXPECT_EQ(22, card.GetBattleParam().GetImmuneControlBuffID());
    EXPECT_EQ(2u, card.GetBattleParam().GetBufferList().size());

    std::vector<int> vRemoved;
    card.ClearAllBuffer(true, vRemoved);
    EXPECT_EQ((std::vector<int>{13, 22}), vRemoved);
    EXPECT_FALSE(card.GetBattleParam().HaveImmuneControlBuff());
}

TEST_F(CardDataTest, ResetsEmptyTheCardOrOnlyItsFightState)
{
    CCardData card;
    Build(card, HERO, 5, 2, 3);
    // Fields are first moved off their reset values, so a reset that skipped one would show.
    card.GetBattleParam().m_nHp = 77;
    card.GetBattleParam().m_nBattlePos = 3;
    card.AddCardBuffer(11);

    // The fight reset keeps the card and its equipment. The active skill's round counter restarts
    // at 1, not at 0.
    card.ResetCardBattleData();
    EXPECT_EQ(0, card.GetBattleParam().m_nHp);
    EXPECT_EQ(0, card.GetBattleParam().m_nBattlePos);
    EXPECT_EQ(1, card.GetBattleParam().m_nActiveSkillRound);
    EXPECT_TRUE(card.GetBattleParam().GetBufferList().empty());
    EXPECT_EQ(HERO, card.GetCardItemID());
    EXPECT_EQ(EQUIP, card.GetCurEquipID(0));

    // The full reset drops the id and the equipment as well, and the level goes back to 1, the
    // lowest used here, rather than to 0.
    card.ResetCardData();
    EXPECT_EQ(0, card.GetCardItemID());
    EXPECT_EQ(1, card.GetLevel());
    EXPECT_EQ(0, card.GetCurEquipID(0));
    EXPECT_EQ(0.0f, card.GetPropertyValue(CCardData::PROP_HP));
}

} // namespace
