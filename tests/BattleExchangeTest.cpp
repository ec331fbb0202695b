#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/BattleFixture.h"

#include "arena/TrialCom.h"
#include "battle/ClientBattleCache.h"
#include "battle/ConAnswerBuffMgr.h"
#include "battle/PerAnswerCardEffectMgr.h"
#include "player/CardContainer.h"
#include "tables/FubenBase.h"

namespace
{

using testsupport::BattleTest;
using testsupport::SElementSpec;

const std::vector<int> kAllElements = {1, 2, 3};
const int GUARD_BUFF = 50;

class BattleExchangeTest : public BattleTest
{
protected:
    // Slot 1: a water hero (800 health, attack 200) hitting two monsters; slot 2: a fire hero
    // (1000, 300) hitting one and guarding itself for two rounds. Round 0: a thunder monster
    // (500, 100) at place 1 and a fire monster (250, 150) at place 2, both hitting every hero.
    // Damage is the attacker's attack.
    void SetUp() override
    {
        BattleTest::SetUp();
        UseAttackFormula(1);
        AddBuff(GUARD_BUFF, 2);
        AddSkill(101, {{1, 1, kAllElements, 1, {1, 1, 1}}, {2, 0, {}, 3, {GUARD_BUFF, 1, 1, 1}}});
        AddSkill(102, {{1, 2, kAllElements, 1, {1, 1, 1}}});
        AddSkill(103, {{1, 1, kAllElements, 1, {1, 1, 1}}}, 1, 3);
        AddSkill(201, {{1, 0, {}, 1, {1, 1, 1}}});
        AddCard(1, 1, CCardParam::CARD_KIND_HERO, 800.0f, 200.0f, 3)->SetSkill1(102);
        AddCard(2, 2, CCardParam::CARD_KIND_HERO, 1000.0f, 300.0f, 1)->SetSkill1(101);
        AddCard(900, 0, CCardParam::CARD_KIND_MONSTER, 500.0f, 100.0f, 2)->SetSkill1(201);
        AddCard(901, 0, CCardParam::CARD_KIND_MONSTER, 250.0f, 150.0f, 1)->SetSkill1(201);
        for (int nId = 1; nId <= 2; ++nId)
        {
            CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, nId)->SetSkill2(103);
            MobParam hero;
            hero.m_nPos = nId;
            hero.m_nCardId = nId;
            hero.m_eType = MobParam::MOB_PLAYER;
            hero.m_nLevel = 1;
            Player().GetClientBattleCache()->AddAttackParam(hero);
        }
        Player().GetClientBattleCache()->AppendParam(0, 1, 900);
        Player().GetClientBattleCache()->AppendParam(0, 2, 901);
        Fight().SetRoundCount(1);
        Player().RealEnterFuBen();
    }

    // What one right answer of the player resolves: the moved heroes in slot order (on the
    // corpse once no enemy is left), then the live enemies, then both sides' buffs.
    void Exchange(const std::vector<int>& vHeroes)
    {
        Flow().ClearBattleData();
        Flow().ClearDelBufferInfo();
        CGameLogicMgr::m_pInstance->GetPerAnswerCardEffectMgr()->ClearDizzinessCard();
        Fight().SetExchangeCount(Fight().GetExchangeCount() + 1);
        Fight().IncHeroCardAngerNums();
        Fight().IncAICardActiveSkillCD();
        const int nHits = CGameLogicMgr::m_pInstance->GetConAnswerBuffMgr()->GetDoubleHitNums(1);
        for (int nSlot : vHeroes)
        {
            const int nSkill = Fight().GetCardData(nSlot)->GetCommonSkillID();
            if (Fight().GetAILiveNum() > 0)
                Fight().UseSkill(nSlot, nSkill, nHits);
            else
                Fight().UseLastSkill(nSlot, nSkill, nHits);
        }
        if (Fight().GetHeroLiveNum() > 0)
        {
            std::vector<int> vOrder;
            Fight().GetEnemyActionOrder(vOrder);
            for (int nPlace : vOrder)
                Fight().UseAISkill(nPlace);
        }
        EXPECT_TRUE(Fight().DoBufferRound(BattleParty_Player));
        EXPECT_TRUE(Fight().DoBufferRound(BattleParty_Enemy));
    }

    int Hp(int nSlot) { return Fight().GetCardData(nSlot)->GetBattleParam().m_nHp; }
    const CBattleData* Use(size_t i) { return Flow().GetBattleDataList().at(i); }
};

TEST_F(BattleExchangeTest, HeroesThenMonstersOverTwoExchanges)
{
    ASSERT_EQ(2, Fight().GetHeroLiveNum());
    ASSERT_EQ(2, Fight().GetAILiveNum());

    Exchange({1, 2});
    // The water hero hits both monsters, the fire hero the thunder one it restrains, which
    // dies; the fire monster strikes both heroes back.
    EXPECT_EQ(0, Hp(7));
    EXPECT_EQ(50, Hp(8));
    EXPECT_EQ(650, Hp(1));
    EXPECT_EQ(850, Hp(2));
    EXPECT_EQ(1, Fight().GetAILiveNum());
    EXPECT_EQ(0, Fight().GetLastKillPlace());
    ASSERT_EQ(3u, Flow().GetBattleDataList().size());
    EXPECT_EQ((std::vector<int>{7, 8}), Use(0)->GetEffect(0)->vTargets);
    EXPECT_EQ((std::vector<int>{200, 200}), Use(0)->GetEffect(0)->vValues);
    EXPECT_EQ(std::vector<int>{7}, Use(1)->GetEffect(0)->vTargets);
    EXPECT_EQ(std::vector<bool>{true}, Use(1)->GetEffect(0)->vDied);
    EXPECT_EQ(std::vector<int>{GUARD_BUFF}, Use(1)->GetEffect(1)->vBuffs);
    EXPECT_EQ(8, Use(2)->m_nCasterPos);
    std::vector<int> vStruck = Use(2)->GetEffect(0)->vTargets; // in a random order
    std::sort(vStruck.begin(), vStruck.end());
    EXPECT_EQ((std::vector<int>{1, 2}), vStruck);
    EXPECT_EQ(700, Fight().GetTotalHurt());
    EXPECT_EQ(1, Fight().GetHeroCardAngerNums(1));
    EXPECT_EQ(1, Fight().GetHeroCardAngerNums(2));
    const std::vector<SCardBuffer>& vGuard = Fight().GetCardData(2)->GetBattleParam().GetBufferList();
    ASSERT_EQ(1u, vGuard.size());
    EXPECT_EQ(1, vGuard[0].nRoundsLeft);
    EXPECT_TRUE(Flow().GetDelBufferInfoList().empty());

    Exchange({1, 2});
    // The water hero kills the last monster; the fire hero's blow lands on its corpse and
    // its guard is not renewed, so it runs out.
    EXPECT_EQ(0, Hp(8));
    EXPECT_EQ(0, Fight().GetAILiveNum());
    EXPECT_EQ(2, Fight().GetLastKillPlace());
    EXPECT_EQ(650, Hp(1));
    EXPECT_EQ(850, Hp(2));
    ASSERT_EQ(2u, Flow().GetBattleDataList().size());
    EXPECT_EQ(std::vector<bool>{true}, Use(0)->GetEffect(0)->vDied);
    EXPECT_EQ(std::vector<int>{8}, Use(1)->GetEffect(0)->vTargets);
    EXPECT_EQ(std::vector<int>{300}, Use(1)->GetEffect(0)->vValues);
    EXPECT_EQ(1, Use(1)->GetEffectCount());
    EXPECT_EQ(900, Fight().GetTotalHurt());
    EXPECT_EQ(2, Fight().GetHeroCardAngerNums(2));
    EXPECT_TRUE(Fight().GetCardData(2)->GetBattleParam().GetBufferList().empty());
    ASSERT_EQ(1u, Flow().GetDelBufferInfoList().size());
    EXPECT_EQ(2u, Flow().GetDelBufferInfoList()[0]->uPos);
    EXPECT_EQ(std::vector<int>{GUARD_BUFF}, Flow().GetDelBufferInfoList()[0]->vBuffIds);

    // The fight's cards are its own: the owned cards were never touched.
    EXPECT_EQ(nullptr, Player().GetCardContainer()->GetCardDataByItemID(1));
}

TEST_F(BattleExchangeTest, AngerIsCappedAndSlotSixKeepsItsAnger)
{
    for (int i = 0; i < 5; ++i)
        Fight().IncHeroCardAngerNums();
    EXPECT_EQ(3, Fight().GetHeroCardAngerNums(1)); // the active skill's need
    PutHero(6, 6, 100.0f, 10.0f, 1);
    CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, 6)->SetSkill2(103);
    Fight().IncHeroCardAngerNums();
    Fight().ClearAllHeroCardAnger();
    EXPECT_EQ(0, Fight().GetHeroCardAngerNums(1));
    EXPECT_EQ(1, Fight().GetHeroCardAngerNums(6));
    Fight().GetCardData(6)->GetBattleParam().m_nHp = 0;
    EXPECT_EQ(0, Fight().GetHeroCardAngerNums(6)); // a dead card shows none
    EXPECT_EQ(0, Fight().GetHeroCardAngerNums(7));
}

TEST_F(BattleExchangeTest, BuffRoundsPerSideAndTheFightEnd)
{
    AddBuff(60, 1);
    AddBuff(61, 0); // never runs out
    Fight().GetCardData(1)->AddCardBuffer(60);
    Fight().GetCardData(1)->AddCardBuffer(61);
    Fight().GetCardData(7)->AddCardBuffer(60);
    // An empty enemy slot with health is not ticked.
    Fight().GetCardData(10)->GetBattleParam().m_nHp = 5;
    Fight().GetCardData(10)->AddCardBuffer(60);

    EXPECT_FALSE(Fight().DoBufferRound(static_cast<BattleParty>(3)));
    EXPECT_EQ(2u, Fight().GetCardData(1)->GetBattleParam().GetBufferList().size());
    EXPECT_TRUE(Fight().DoBufferRound(BattleParty_Enemy));
    ASSERT_EQ(1u, Flow().GetDelBufferInfoList().size());
    EXPECT_EQ(7u, Flow().GetDelBufferInfoList()[0]->uPos);
    EXPECT_EQ(1u, Fight().GetCardData(10)->GetBattleParam().GetBufferList().size());
    EXPECT_TRUE(Fight().DoBufferRound(BattleParty_Player));
    EXPECT_EQ(std::vector<int>{60}, Flow().GetDelBufferInfoList()[1]->vBuffIds);
    EXPECT_EQ(1u, Fight().GetCardData(1)->GetBattleParam().GetBufferList().size());

    // A crusade fight saves both sides before the heroes return to their out-of-fight state:
    // only owned cards get a state, and only opponents that have one are updated.
    AddStage(8)->SetSceneType(8);
    Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, 8);
    Player().GetCardContainer()->AddCard(1, 1, 1, true, EAddCardSource_Default);
    CTrialCom* pTrial = Player().GetTrialCom();
    pTrial->SetCheckPointCardInfo(3, 901, 1, 0, 250);
    Fight().GetCardData(1)->GetBattleParam().m_nHp = 123;
    Fight().GetCardData(1)->SetCurAngerNums(2);
    Fight().DoBattleFinish();
    ASSERT_NE(nullptr, pTrial->GetMyCardInfoByCardId(1));
    EXPECT_EQ(123, pTrial->GetMyCardInfoByCardId(1)->nHp);
    EXPECT_EQ(2, pTrial->GetMyCardInfoByCardId(1)->nAnger);
    EXPECT_EQ(nullptr, pTrial->GetMyCardInfoByCardId(2)); // not owned
    EXPECT_EQ(1u, pTrial->GetMyCardInfos().size());
    ASSERT_NE(nullptr, pTrial->GetCheckPointCardInfoByCardItemId(901));
    EXPECT_EQ(250, pTrial->GetCheckPointCardInfoByCardItemId(901)->nHp);
    EXPECT_EQ(250, pTrial->GetCheckPointCardInfoByIndex(3)->nMaxHp);
    EXPECT_EQ(nullptr, pTrial->GetCheckPointCardInfoByCardItemId(900)); // no state was made
    EXPECT_EQ(0, Hp(1));
    EXPECT_TRUE(Fight().GetCardData(1)->GetBattleParam().GetBufferList().empty());
    EXPECT_EQ(250, Hp(8)); // the enemies stay as they are
}

} // namespace
