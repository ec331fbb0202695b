/*
 * Plays whole skill uses, from the entry points for heroes, monsters and opponent cards down to
 * the recorded effects. Each test builds skills and cards, triggers a use and then reads both the
 * newest battle record and the cards' health, buffs or anger. The tests cover who may act, whom an
 * element picks, how many hits count and what a use leaves behind for the next one. Formula 1
 * yields the caster's attack here, so an attack of 10 with coefficient 1 deals 10 per hit. Hero
 * slots start at 1, and enemy places 1 to 5 are slots 7 to 11.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/BattleFixture.h"

#include "Support/Utility.h"
#include "battle/ConAnswerBuffMgr.h"
#include "battle/PerAnswerCardEffectMgr.h"
#include "tables/ConAnswerBuf.h"
#include "tables/FubenBase.h"

namespace
{

using testsupport::BattleTest;
using testsupport::SElementSpec;

const std::vector<int> kAllElements = {1, 2, 3};
const int STUN_BUFF = 20;

class BattleSkillUseTest : public BattleTest
{
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        // Expected damage and heals below are the caster's attack times the element's factor and
        // the hits, which is why the attacks differ between cards.
        UseAttackFormula(1);
        AddBuff(STUN_BUFF, 2, 1);
    }

    CPerAnswerCardEffectMgr& Stunned() { return *CGameLogicMgr::m_pInstance->GetPerAnswerCardEffectMgr(); }
    // Counts the uses recorded since the battle data was last cleared, so 0 after a refused call
    // means that no record was left behind.
    int UseCount() const
    {
        return static_cast<int>(CGameLogicMgr::m_pInstance->GetBattleMgr()->GetBattleDataList().size());
    }
    bool Logged(const std::string& strText)
    {
        const std::vector<std::string> vLines = LogLines();
        return std::any_of(vLines.begin(), vLines.end(),
                           [&](const std::string& strLine)
                           { return strLine.find(strText) != std::string::npos; });
    }
};

TEST_F(BattleSkillUseTest, SlotsOutsideTheFightAreRefused)
{
    AddSkill(10, {{1, 1, kAllElements, 1, {1, 1, 1}}});
    PutHero(1, 1, 100.0f, 10.0f, 1, 10);
    PutMonster(1, 900, 100.0f, 10.0f, 2, 10);
    for (int nSlot : {0, -1, 12, 1000000})
        EXPECT_FALSE(Fight().UseSkill(nSlot, 10, 1)) << nSlot;
    // These places sit just outside the valid range: with the offset of 6, place 0 would be slot
    // 6, place 6 slot 12 and place -7 slot -1.
    for (int nPlace : {0, 6, -7})
    {
        EXPECT_FALSE(Fight().OtherUseSkill(nPlace, 10, 1)) << nPlace;
        EXPECT_FALSE(Fight().OtherUsePvpActiveSkill(nPlace)) << nPlace;
        EXPECT_FALSE(Fight().UseAISkill(nPlace)) << nPlace;
    }
    EXPECT_FALSE(Fight().MobReduceHpSkill(12, 10, 0));
    EXPECT_FALSE(Fight().MobReduceHpSkill(0, 10, 0));
    EXPECT_FALSE(Fight().UseLastSkill(12, 10, 1));
    EXPECT_EQ(0, UseCount());
    // Slot 7 holds a real monster, so an out-of-range call that reached a card by mistake would
    // show in its health.
    EXPECT_EQ(100, Fight().GetCardData(7)->GetBattleParam().m_nHp);

    const std::vector<std::string> vLines = LogLines();
    // Counts lines containing the text. Expecting exactly 1 also catches a message logged twice
    // for one call, which a plain search would miss.
    auto count = [&](const std::string& strText)
    {
        return std::count_if(vLines.begin(), vLines.end(),
                             [&](const std::string& strLine)
                             { return strLine.find(strText) != std::string::npos; });
    };
    EXPECT_EQ(1, count("UseSkill函数中的 battle_pos:12 越界"));
    EXPECT_EQ(1, count("UseSkill函数中的 battle_pos:-1 越界"));
    EXPECT_EQ(1, count("OtherUseSkill: place 6 is not an enemy place"));
    EXPECT_EQ(1, count("MobReduceHpSkill: slot 12 is not a battle slot"));
}

TEST_F(BattleSkillUseTest, TheHitMultiplierStaysWithTheUse)
{
    CSkillParam* pSkill = AddSkill(10, {{1, 1, kAllElements, 1, {1, 1, 1}}}, 2);
    PutHero(1, 1, 100.0f, 10.0f, 1, 10);
    PutMonster(1, 900, 1000.0f, 10.0f, 2, 10);

    // The skill's own 2 hits are multiplied by the 3 passed in, so the use has 6 hits and deals 10
    // x 6 = 60.
    ASSERT_TRUE(Fight().UseSkill(1, 10, 3));
    CBattleData* pUse = LastUse();
    EXPECT_EQ(6, pUse->m_nHitNums);
    EXPECT_EQ(1, pUse->m_nCasterPos);
    EXPECT_FALSE(pUse->m_bActive);
    ASSERT_EQ(1, pUse->GetEffectCount());
    EXPECT_EQ(std::vector<int>{60}, pUse->GetEffect(0)->vValues);
    EXPECT_EQ(std::vector<int>{7}, pUse->GetEffect(0)->vTargets);
    EXPECT_EQ(2, pSkill->GetDoubleHitTimes()); // the table record is left as it was

    // A monster's use of the same skill hits once.
    ASSERT_TRUE(Fight().UseAISkill(1));
    EXPECT_EQ(1, LastUse()->m_nHitNums);
    EXPECT_EQ(std::vector<int>{10}, LastUse()->GetEffect(0)->vValues);
    // One hit of 10 takes the hero from 100 to 90; the skill's 2 hits would have left 80.
    EXPECT_EQ(90, Fight().GetCardData(1)->GetBattleParam().m_nHp);

    // The combo's hit multiplier comes from its row, row 100 for longer runs.
    CConAnswerBuffMgr& combo = *CGameLogicMgr::m_pInstance->GetConAnswerBuffMgr();
    // Without a row for the run length the multiplier is 1, so a combo never cancels the hits of a
    // skill. A run of 150 falls back to row 100 and gets 4.
    EXPECT_EQ(1, combo.GetDoubleHitNums(3));
    AddRecord<CConAnswerBuf>(TABLE_CON_ANSWER_BUF, 3)->SetFightCombo(2);
    AddRecord<CConAnswerBuf>(TABLE_CON_ANSWER_BUF, 100)->SetFightCombo(4);
    EXPECT_EQ(2, combo.GetDoubleHitNums(3));
    EXPECT_EQ(4, combo.GetDoubleHitNums(150));
}

TEST_F(BattleSkillUseTest, StunnedCardsDoNotAct)
{
    AddSkill(10, {{1, 1, kAllElements, 1, {1, 1, 1}}});
    // The last two arguments are the hits and the anger the skill needs, here 1 and 2. The anger
    // of 2 set further down is therefore full.
    AddSkill(11, {{1, 1, kAllElements, 1, {1, 1, 1}}}, 1, 2);
    CCardData* pHero = PutHero(1, 1, 100.0f, 10.0f, 1, 10);
    pHero->AddCardBuffer(STUN_BUFF);
    EXPECT_FALSE(Fight().UseSkill(1, 10, 1));
    EXPECT_EQ(0, UseCount());
    EXPECT_TRUE(Stunned().IsDizzinessCard(pHero));

    // A stunned monster with its active skill ready: no act, and its counter restarts.
    CCardParam* pRecord = CardRecord(900, 0, CCardParam::CARD_KIND_MONSTER, 100.0f, 10.0f, 2);
    pRecord->SetSkill2(11);
    pRecord->SetSkillCd2(3);
    CCardData* pMonster = PutMonster(1, 900, 100.0f, 10.0f, 2, 10);
    // A counter of 0 means the active skill is ready, so the stun alone is what stops it.
    pMonster->GetBattleParam().m_nActiveSkillRound = 0;
    pMonster->AddCardBuffer(STUN_BUFF);
    // The list is emptied first, so the entry found afterwards must come from the call that asks
    // whether the active skill can be used.
    Stunned().ClearDizzinessCard();
    EXPECT_FALSE(Fight().MobCansUseActiveSkill(1));
    EXPECT_TRUE(Stunned().IsDizzinessCard(pMonster));
    EXPECT_FALSE(Fight().UseAISkill(1));
    // The counter goes back to the cooldown of 3 although nothing was fired, so a stunned monster
    // loses its turn and does not save it.
    EXPECT_EQ(3, pMonster->GetBattleParam().m_nActiveSkillRound);
    EXPECT_EQ(0, UseCount());

    // A stunned opponent card with full anger loses it without acting.
    pRecord->SetPvpSkill2(11);
    pMonster->SetCurAngerNums(2);
    // Makes sure the anger was really stored; otherwise the 0 expected below would prove nothing.
    ASSERT_EQ(2, pMonster->GetCurAngerNums());
    EXPECT_FALSE(Fight().OtherUsePvpActiveSkill(1));
    EXPECT_EQ(0, pMonster->GetCurAngerNums());
    EXPECT_EQ(0, UseCount());
}

TEST_F(BattleSkillUseTest, MonstersWaitForTheirCommonSkillAndFireTheirActiveSkill)
{
    AddSkill(10, {{1, 0, {}, 1, {1, 1, 1}}});
    AddSkill(11, {{1, 0, {}, 1, {1, 1, 1}}});
    CCardParam* pRecord = CardRecord(900, 0, CCardParam::CARD_KIND_MONSTER, 100.0f, 1.0f, 2);
    // The common skill first comes at exchange 3 and then waits 2; the active skill first comes at
    // exchange 5 and then waits 4.
    pRecord->SetSkillRound(3);
    pRecord->SetSkillCd(2);
    pRecord->SetSkillRound2(5);
    pRecord->SetSkillCd2(4);
    pRecord->SetSkill2(11);
    PutHero(1, 1, 1000.0f, 10.0f, 1);
    PutMonster(1, 900, 100.0f, 1.0f, 2, 10);

    // Per exchange: whether it acted and with which skill (0 none).
    const int nExpected[] = {0, 0, 10, 0, 11, 10, 0, 10, 11};
    for (size_t i = 0; i < sizeof(nExpected) / sizeof(nExpected[0]); ++i)
    {
        SCOPED_TRACE(testing::Message() << "exchange " << i + 1);
        // Old records are dropped so that the count covers this exchange alone.
        Flow().ClearBattleData();
        // This moves the active skill's counter on by one exchange and has to run before the
        // monster acts: five calls bring the starting 5 down to ready at exchange 5.
        Fight().IncAICardActiveSkillCD();
        std::vector<int> vOrder;
        Fight().GetEnemyActionOrder(vOrder);
        // The monster is in the action order in every exchange, including those in which it only
        // waits.
        EXPECT_EQ(std::vector<int>{1}, vOrder);
        EXPECT_EQ(nExpected[i] != 0, Fight().UseAISkill(1));
        if (nExpected[i] == 0)
        {
            EXPECT_EQ(0, UseCount());
            continue;
        }
        ASSERT_EQ(1, UseCount());
        EXPECT_EQ(nExpected[i], LastUse()->m_nSkillId);
        EXPECT_EQ(nExpected[i] == 11, LastUse()->m_bActive);
        // The skills ask for 0 targets and list no elements, yet the monster's damage still lands
        // on the hero in slot 1.
        EXPECT_EQ(std::vector<int>{1}, LastUse()->GetEffect(0)->vTargets);
    }
}

TEST_F(BattleSkillUseTest, OpponentCardsUseTheirAngerSkillAtFullAnger)
{
    AddSkill(12, {{1, 1, kAllElements, 1, {1, 1, 1}}});
    // This skill has 3 hits and needs 3 anger, so an anger of 2 is one short.
    AddSkill(13, {{1, 1, kAllElements, 1, {1, 1, 1}}}, 3, 3);
    CCardParam* pRecord = CardRecord(900, 0, CCardParam::CARD_KIND_HERO, 100.0f, 10.0f, 2);
    pRecord->SetSkill2(13);
    pRecord->SetPvpSkill2(13);
    PutHero(1, 1, 1000.0f, 10.0f, 3);
    ASSERT_TRUE(Fight().SetAIConfigBattle(1, 900, MobParam::MOB_PLAYER, 0, 1, {}));
    CCardData* pCard = Fight().GetCardData(7);

    pCard->SetCurAngerNums(2);
    EXPECT_FALSE(Fight().OtherUsePvpActiveSkill(1));
    // A refusal for too little anger costs nothing, in contrast to a stunned card, which loses its
    // full anger.
    EXPECT_EQ(2, pCard->GetCurAngerNums());
    Fight().IncEnemoyPlayerCardAngerNums();
    ASSERT_EQ(3, pCard->GetCurAngerNums());
    ASSERT_TRUE(Fight().OtherUsePvpActiveSkill(1));
    EXPECT_EQ(0, pCard->GetCurAngerNums());
    EXPECT_TRUE(LastUse()->m_bActive);
    EXPECT_EQ(1, LastUse()->m_nHitNums); // its hit count stays out of this use
    EXPECT_EQ(7, LastUse()->m_nCasterPos);

    // The opponent's common skill in a PvP stage by its kind, and the same anger rule there.
    AddStage(5)->SetSceneType(7);
    Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, 5);
    pCard->SetCurAngerNums(3);
    ASSERT_TRUE(Fight().UseAISkill(1));
    EXPECT_EQ(13, LastUse()->m_nSkillId);
    EXPECT_EQ(0, pCard->GetCurAngerNums());
    EXPECT_FALSE(Fight().UseAISkill(1));

    ASSERT_TRUE(Fight().OtherUseSkill(1, 12, 2));
    // Here the multiplier passed in does count: 1 hit of the skill x 2.
    EXPECT_EQ(2, LastUse()->m_nHitNums);
    EXPECT_EQ(std::vector<int>{1}, LastUse()->GetEffect(0)->vTargets);
}

TEST_F(BattleSkillUseTest, BuffRollsByElementChanceAndImmunity)
{
    const int IMMUNE = 21;
    const int CONTROL = 5;
    AddBuff(CONTROL, 2, 1);
    AddBuff(IMMUNE, 3, 2, {0, 0.5f}); // halves the control buff's chance
    // Fire 1.0, thunder 0, water 2.0 (never fails).
    AddSkill(10, {{1, 3, kAllElements, 3, {CONTROL, 1.0f, 0.0f, 2.0f}}});
    PutHero(1, 1, 100.0f, 10.0f, 1, 10);
    CCardData* pFire = PutMonster(1, 901, 100.0f, 10.0f, 1);
    CCardData* pThunder = PutMonster(2, 902, 100.0f, 10.0f, 2);
    CCardData* pWater = PutMonster(3, 903, 100.0f, 10.0f, 3);
    pFire->AddCardBuffer(IMMUNE);

    // A seed whose first roll lies in 51..100: taken at chance 1, not at half of it.
    long nSeed = 1;
    int nRoll = 0;
    for (;; ++nSeed)
    {
        // The seed is set again on every pass, so the roll tested is always the first one after
        // seeding. A roll above 50 but at most 100 separates chance 1 from its half.
        SeedRandom(nSeed);
        nRoll = Random(0, 100);
        if (nRoll > 50 && nRoll <= 100)
            break;
    }
    // Seeding once more rewinds the generator, because the search has already consumed that first
    // roll. The use then draws it for its first target, the fire monster in slot 7.
    SeedRandom(nSeed);
    ASSERT_TRUE(Fight().UseSkill(1, 10, 1));
    const SAttackEffect* pEffect = LastUse()->GetEffect(0);
    ASSERT_NE(nullptr, pEffect);
    EXPECT_EQ((std::vector<int>{7, 8, 9}), pEffect->vTargets);
    EXPECT_EQ(3, pEffect->nType);
    // Fire (halved) and thunder (chance 0) fail, water takes.
    EXPECT_EQ((std::vector<int>{0, CONTROL}),
              std::vector<int>(pEffect->vBuffs.begin() + 1, pEffect->vBuffs.end()));
    EXPECT_EQ(0, pEffect->vBuffs[0]);
    EXPECT_TRUE(pWater->GetBattleParam().HaveDizzinessBuff());
    EXPECT_FALSE(pFire->GetBattleParam().HaveDizzinessBuff());
    EXPECT_FALSE(pThunder->GetBattleParam().HaveDizzinessBuff());
}

TEST_F(BattleSkillUseTest, BuffsWithoutTargetListGoToTheCasterOfAHeroOnly)
{
    AddBuff(30, 2);
    // The element list is empty and the three chances are 0, so the buff cannot come from an
    // ordinary roll against a chosen target.
    AddSkill(10, {{2, 1, {}, 3, {30, 0, 0, 0}}});
    CCardData* pHero = PutHero(1, 1, 100.0f, 10.0f, 1, 10);
    ASSERT_TRUE(Fight().UseSkill(1, 10, 1));
    const SAttackEffect* pEffect = LastUse()->GetEffect(0);
    ASSERT_NE(nullptr, pEffect);
    // The caster gets the buff without being listed as a target, so code reading the effect cannot
    // assume that buffs and targets have equal length here.
    EXPECT_TRUE(pEffect->vTargets.empty());
    EXPECT_EQ(std::vector<int>{30}, pEffect->vBuffs);
    ASSERT_EQ(1u, pHero->GetBattleParam().GetBufferList().size());

    CCardData* pMonster = PutMonster(1, 900, 100.0f, 10.0f, 2, 10);
    // For a monster the use itself still succeeds and is recorded, but it holds no effect.
    ASSERT_TRUE(Fight().UseAISkill(1));
    EXPECT_EQ(0, LastUse()->GetEffectCount());
    EXPECT_TRUE(pMonster->GetBattleParam().GetBufferList().empty());
}

TEST_F(BattleSkillUseTest, AnEnemyHealsByTheHurtOfItsOwnUse)
{
    // Damage one hero, then heal itself by half of what it dealt; a second skill heals only.
    AddSkill(14, {{1, 1, kAllElements, 1, {1, 1, 1}}, {4, 1, kAllElements, 9, {0.5f}}});
    AddSkill(15, {{4, 1, kAllElements, 9, {0.5f}}});
    PutHero(1, 1, 1000.0f, 10.0f, 3);
    CCardData* pCard = PutMonster(1, 900, 1000.0f, 120.0f, 2);
    pCard->GetBattleParam().m_nHp = 500;

    ASSERT_TRUE(Fight().OtherUseSkill(1, 14, 1));
    EXPECT_EQ(880, Fight().GetCardData(1)->GetBattleParam().m_nHp);
    EXPECT_EQ(560, pCard->GetBattleParam().m_nHp);
    EXPECT_EQ(std::vector<int>{60}, LastUse()->GetEffect(1)->vValues);

    ASSERT_TRUE(Fight().OtherUseSkill(1, 15, 1));
    // Each use starts its hurt at 0. Had the 120 of the use before been kept, this one would heal
    // another 60 and end at 620.
    EXPECT_EQ(std::vector<int>{0}, LastUse()->GetEffect(0)->vValues);
    EXPECT_EQ(560, pCard->GetBattleParam().m_nHp);
}

TEST_F(BattleSkillUseTest, BlowsAfterTheLastKillLandOnTheCorpse)
{
    AddSkill(10, {{1, 1, kAllElements, 1, {1, 1, 1}}, {1, 1, kAllElements, 8, {0.3f, 1, 2}}}, 2);
    PutHero(1, 1, 1000.0f, 500.0f, 1, 10);
    PutHero(2, 2, 1000.0f, 70.0f, 3, 10);
    CCardData* pMonster = PutMonster(3, 900, 400.0f, 10.0f, 2);

    // The first element deals 500 x 2 = 1000 to a monster with 400 health, so it dies and place 3
    // is kept as the last kill.
    ASSERT_TRUE(Fight().UseSkill(1, 10, 1));
    EXPECT_EQ(0, pMonster->GetBattleParam().m_nHp);
    EXPECT_EQ(3, Fight().GetLastKillPlace());
    // Taken after the kill, so that the comparison below shows whether blows on a corpse add to
    // the total.
    const int nTotal = Fight().GetTotalHurt();

    ASSERT_TRUE(Fight().UseLastSkill(2, 10, 1));
    CBattleData* pUse = LastUse();
    EXPECT_EQ(2, pUse->m_nCasterPos);
    ASSERT_EQ(2, pUse->GetEffectCount());
    const SAttackEffect* pHit = pUse->GetEffect(0);
    EXPECT_EQ(1, pHit->nType);
    EXPECT_EQ(std::vector<int>{9}, pHit->vTargets);
    EXPECT_EQ(std::vector<int>{140}, pHit->vValues); // 70 x 2 hits
    EXPECT_EQ(std::vector<bool>{true}, pHit->vDied);
    EXPECT_EQ(std::vector<float>{0.0f}, pHit->vHpShares);
    // The second element doubles under its threshold of 0.3, and a dead target has a share of 0:
    // 70 x 2 x 2 hits = 280.
    EXPECT_EQ(std::vector<int>{280}, pUse->GetEffect(1)->vValues); // dead: under the threshold
    EXPECT_EQ(0, pMonster->GetBattleParam().m_nHp);
    EXPECT_EQ(nTotal, Fight().GetTotalHurt());

    // Without a last kill the use stays empty.
    Fight().SetLastKillPlace(0);
    EXPECT_FALSE(Fight().UseLastSkill(2, 10, 1));
    // The refused call still leaves a new record: the use before it had two effects, and the
    // newest one now has none.
    EXPECT_EQ(0, LastUse()->GetEffectCount());
}

TEST_F(BattleSkillUseTest, HeroHealsReliveAndRemoveBuffs)
{
    AddBuff(30, 5);
    AddSkill(16, {{2, 2, kAllElements, 2, {1, 1}}, {2, 1, kAllElements, 4, {0.5f}}});
    AddSkill(17, {{3, 1, {1}, 5, {30}}});
    PutHero(1, 1, 1000.0f, 100.0f, 1, 16);
    PutHero(2, 2, 1000.0f, 10.0f, 1)->GetBattleParam().m_nHp = 300;
    PutHero(3, 3, 1000.0f, 10.0f, 1)->GetBattleParam().m_nHp = 0;
    PutHero(4, 4, 1000.0f, 10.0f, 1)->GetBattleParam().m_nHp = 600;
    ASSERT_TRUE(Fight().UseSkill(1, 16, 1));
    CBattleData* pUse = LastUse();
    // The dead hero in slot 3 has the lowest share of all, 0, but a heal passes it over and takes
    // the shares 0.3 and 0.6. The relive element then picks exactly that hero.
    EXPECT_EQ((std::vector<int>{2, 4}), pUse->GetEffect(0)->vTargets); // the two lowest shares
    EXPECT_EQ(400, Fight().GetCardData(2)->GetBattleParam().m_nHp);
    EXPECT_EQ(700, Fight().GetCardData(4)->GetBattleParam().m_nHp);
    EXPECT_EQ(std::vector<int>{3}, pUse->GetEffect(1)->vTargets);
    EXPECT_EQ(500, Fight().GetCardData(3)->GetBattleParam().m_nHp);

    // Both sides lose the buff, whatever their element list.
    Fight().GetCardData(2)->AddCardBuffer(30);
    PutMonster(1, 900, 100.0f, 10.0f, 2)->AddCardBuffer(30);
    ASSERT_TRUE(Fight().UseSkill(1, 17, 1));
    // The element asks for a count of 1 and for element 1, yet the removal reaches the four heroes
    // and the thunder monster.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 7}), LastUse()->GetEffect(0)->vTargets);
    EXPECT_TRUE(Fight().GetCardData(2)->GetBattleParam().GetBufferList().empty());
    EXPECT_TRUE(Fight().GetCardData(7)->GetBattleParam().GetBufferList().empty());
}

TEST_F(BattleSkillUseTest, ReliveWithoutHealthTakesNoTarget)
{
    // 0.0009 x 1000 = 0.9 is cut to 0 health, so the relive would leave the hero dead.
    AddSkill(18, {{2, 1, kAllElements, 4, {0.0009f}}});
    PutHero(1, 1, 1000.0f, 100.0f, 1, 18);
    PutHero(3, 3, 1000.0f, 10.0f, 1)->GetBattleParam().m_nHp = 0;
    // The use still counts as made; it is the effects, if there are any, that must name no target.
    ASSERT_TRUE(Fight().UseSkill(1, 18, 1));
    const CBattleData* pUse = Flow().GetBattleDataList().back();
    for (const SAttackEffect& effect : pUse->GetEffects())
        EXPECT_TRUE(effect.vTargets.empty());
    EXPECT_EQ(0, Fight().GetCardData(3)->GetBattleParam().m_nHp);
}

TEST_F(BattleSkillUseTest, MonstersHealAndReliveTheirOwnSide)
{
    AddSkill(18, {{2, 1, kAllElements, 2, {1, 1}}, {2, 1, kAllElements, 4, {0.5f}}});
    PutHero(1, 1, 1000.0f, 10.0f, 1);
    CCardData* pHealer = PutMonster(1, 901, 1000.0f, 100.0f, 2, 18);
    // Slots 8 and 9 tie at 400 health, so the pick between them rests on the slot order. The
    // healer itself is at 0.9 and comes later.
    PutMonster(2, 902, 1000.0f, 10.0f, 2)->GetBattleParam().m_nHp = 400;
    PutMonster(3, 903, 1000.0f, 10.0f, 2)->GetBattleParam().m_nHp = 400;
    PutMonster(4, 904, 1000.0f, 10.0f, 2)->GetBattleParam().m_nHp = 0;
    PutMonster(5, 905, 1000.0f, 10.0f, 2)->GetBattleParam().m_nHp = 0;
    pHealer->GetBattleParam().m_nHp = 900;

    ASSERT_TRUE(Fight().UseAISkill(1));
    CBattleData* pUse = LastUse();
    EXPECT_EQ(std::vector<int>{8}, pUse->GetEffect(0)->vTargets); // the lowest share, lowest slot
    EXPECT_EQ(500, Fight().GetCardData(8)->GetBattleParam().m_nHp);
    EXPECT_EQ(400, Fight().GetCardData(9)->GetBattleParam().m_nHp);
    EXPECT_EQ(std::vector<int>{10}, pUse->GetEffect(1)->vTargets); // at most the count
    EXPECT_EQ(500, Fight().GetCardData(10)->GetBattleParam().m_nHp);
    // Two monsters are dead but the element's count is 1, so slot 10 comes back with half its
    // health and slot 11 stays at 0.
    EXPECT_EQ(0, Fight().GetCardData(11)->GetBattleParam().m_nHp);
}

} // namespace
