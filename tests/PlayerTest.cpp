/*
 * Runs the player record through its clock-driven resets, its stage and line-up questions, the
 * moves to the login and main screens, and the loading of a fight. A test typically writes numbers
 * into the slots of the dynamic data, calls a player method and reads the result back from the
 * managers that the method touches. Fights add a second layer of set-up: cards, a stage and
 * enemies must be in place before RealEnterFuBen, and StartRound moves on from there. The clock
 * matters just as much for the resets, which happen only when a frame runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PlayerFixture.h"

#include "UI/framework/UIManager.h"
#include "battle/BattleMgr.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "player/BattleQueueHelper.h"
#include "player/CardData.h"
#include "tables/AnswerTalent.h"
#include "tables/CardParam.h"
#include "tables/FubenBase.h"
#include "tables/PlayerLevelParam.h"
#include "tables/ReliveGold.h"
#include "tables/TaskCountTypeData.h"

namespace
{

using testsupport::PlayerTest;

// Both lengths are in seconds, the unit the test clock is set in.
const long long HOUR = 3600;
const long long DAY = 24 * HOUR;

// The daily counters of the player numbers that the day reset sets to 0.
const int DAILY_SLOTS[] = {13, 14, 16, 17, 18, 24, 25};

// Adds a set of daily counters and a frame at a chosen time to the player fixture. A test fills
// the counters, moves the clock with FrameAt and then asks whether they were kept or zeroed.
class PlayerRecordTest : public PlayerTest
{
protected:
    CDynamicData& Numbers() { return *Player().GetDynamicData(); }

    void FillDailyCounters()
    {
        for (int nSlot : DAILY_SLOTS)
            Numbers().SetSlot(nSlot, 5);
        // Rune is filled along with the counters but is not one of the daily slots, so a test can
        // show that the day reset leaves it alone.
        Numbers().SetSlot(CDynamicData::SLOT_RUNE, 5);
        Player().m_PVPCom.SetChallengeCount(5);
        Player().m_PVPCom.SetVipChallengeCount(5);
        Player().GetTrialCom()->SetResetCount(5);
    }
    // Kept and zero are separate checks, not opposites: a reset that clears only some of the
    // counters makes both return false.
    bool DailyCountersKept()
    {
        bool bKept = Player().m_PVPCom.GetChallengeCount() == 5 &&
                     Player().m_PVPCom.GetVipChallengeCount() == 5 &&
                     Player().GetTrialCom()->GetResetCount() == 5;
        for (int nSlot : DAILY_SLOTS)
            bKept = bKept && Numbers().GetSlot(nSlot) == 5;
        return bKept;
    }
    bool DailyCountersZero()
    {
        bool bZero = Player().m_PVPCom.GetChallengeCount() == 0 &&
                     Player().m_PVPCom.GetVipChallengeCount() == 0 &&
                     Player().GetTrialCom()->GetResetCount() == 0;
        for (int nSlot : DAILY_SLOTS)
            bZero = bZero && Numbers().GetSlot(nSlot) == 0;
        return bZero;
    }
    // One frame at the given device time.
    void FrameAt(long long nSeconds)
    {
        // The clock has to move before the frame runs, because the resets are decided inside the
        // frame.
        Clock().SetDeviceTime(nSeconds);
        Player().FrameOnMove(0.016f);
    }
    // Reads count type 1, the one AddHourCountType registers, so a test that expects hours to add
    // up registers it first.
    int HourCount() { return Player().GetTaskMgr()->GetTaskCountData(1); }
    // The hour count type, kept across days so the counts add up.
    void AddHourCountType() { AddRecord<CTaskCountTypeData>(TABLE_TASK_COUNT_TYPE, 1); }
};

// START_TIME is 23:30 on 31 May: 29 minutes later it is 23:59, and 30 minutes later a new hour,
// day and month begin together.
TEST_F(PlayerRecordTest, DayMonthAndHourResetsAtTheirBoundaries)
{
    AddHourCountType();
    CSignInMgr* pSignIn = Player().GetSignInMgr();
    // Gives the month reset something to clear.
    pSignIn->SetSignInDays(3);

    // Nothing resets at start-up or within the hour.
    FillDailyCounters();
    FrameAt(START_TIME);
    FrameAt(START_TIME + 29 * 60); // 23:59
    EXPECT_TRUE(DailyCountersKept());
    EXPECT_EQ(0, HourCount());

    // Midnight into 1 June: a new month, a new day and a new hour, each once; the day
    // change and the hour tick each count the hour.
    FrameAt(START_TIME + 30 * 60);
    EXPECT_TRUE(DailyCountersZero());
    EXPECT_EQ(5, Numbers().GetRune());
    EXPECT_EQ(0, pSignIn->GetSignInDays());
    EXPECT_EQ(2, HourCount());
    // A second frame ten minutes later stays in the same hour, which shows that a boundary is not
    // counted again on later frames.
    FrameAt(START_TIME + 40 * 60);
    EXPECT_EQ(2, HourCount());

    // The next hour counts once more but resets nothing else.
    FillDailyCounters();
    pSignIn->SetSignInDays(1);
    // 23:30 plus 90 minutes is 01:00, an hour boundary inside the same day, so just the hour tick
    // adds one.
    FrameAt(START_TIME + 90 * 60);
    EXPECT_EQ(3, HourCount());
    EXPECT_TRUE(DailyCountersKept());

    // The same day number a month later (client closed in between) resets the month only.
    FrameAt(START_TIME + 30 * DAY + 30 * 60 + 1); // 1 July, 00:00:01
    // The last frame ran on 1 June. Day number 1 equals day number 1, so the day reset does not
    // fire, while the month has gone from June to July.
    EXPECT_EQ(0, pSignIn->GetSignInDays());
    EXPECT_TRUE(DailyCountersKept());
}

TEST_F(PlayerRecordTest, TheLoginsServerTimeMovesTheDateWithoutResets)
{
    AddHourCountType();
    FrameAt(START_TIME);
    FillDailyCounters();

    // The server's clock is a day and a half ahead; its login replies filled the counters
    // for the server's day.
    Clock().SetTimeOffset(static_cast<unsigned long long>(Clock().GetDeviceTime() + DAY + 12 * HOUR));
    // SetTimeOffset is given the server's time itself, not a difference. 23:30 on 31 May plus 36
    // hours is 11:30 on 2 June, so both day and month change here, and still neither may count as
    // a boundary.
    FrameAt(START_TIME + 1); // the offset is seen; the clock shows the server's date
    FrameAt(START_TIME + 2); // that date is taken as the one last seen
    FrameAt(START_TIME + 3);
    EXPECT_TRUE(DailyCountersKept());
    EXPECT_EQ(0, HourCount());

    // The server's next midnight resets as usual.
    FrameAt(START_TIME + 12 * HOUR + 30 * 60);
    // The device shows noon on 1 June; 36 hours on, that is midnight into 3 June. The reset
    // therefore follows the server's day, not the device's.
    EXPECT_TRUE(DailyCountersZero());
    // The hours skipped since the last frame are not made up one by one: a single hour tick and
    // the day change give 2.
    EXPECT_EQ(2, HourCount());
}

TEST_F(PlayerRecordTest, StageQuestions)
{
    CFubenBase* pStage = AddStage(12);
    pStage->SetSceneType(CPlayer::FUBEN_TYPE_ARENA);
    pStage->SetGradeMax(15);
    pStage->SetReviveNum(2);
    // Prices are stored by relive number, counted from 1, so a player who has used one relive is
    // asked for the price of record 2.
    AddRecord<CReliveGold>(TABLE_RELIVE_GOLD, 1)->SetGold(50);
    AddRecord<CReliveGold>(TABLE_RELIVE_GOLD, 2)->SetGold(100);

    struct SCase
    {
        const char* szName;
        int nStage;
        int nRelives;
        int nRune;
        int nType;
        int nMaxBout;
        bool bCanRelive;
        bool bTimesOver;
        bool bRuneRelive;
    };
    // Rune exactly equal to the price is enough: 50 pays for the first relive, while 99 falls
    // short of the 100 for the second. With both relives used the rune answer is false even at
    // 1000, as there is no third price. Without a stage the relive is refused and the times count
    // as over, yet the rune answer is still true.
    const SCase vCases[] = {
        {"no stage", -1, 0, 1000, 0, 0, false, true, true},
        {"first relive", 12, 0, 50, CPlayer::FUBEN_TYPE_ARENA, 15, true, false, true},
        {"second relive short of rune", 12, 1, 99, CPlayer::FUBEN_TYPE_ARENA, 15, true, false, false},
        {"relives used up", 12, 2, 1000, CPlayer::FUBEN_TYPE_ARENA, 15, false, true, false},
    };
    for (const SCase& test : vCases)
    {
        SCOPED_TRACE(test.szName);
        Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, test.nStage);
        Numbers().SetSlot(CDynamicData::SLOT_RELIVE_COUNT, test.nRelives);
        Numbers().SetSlot(CDynamicData::SLOT_RUNE, test.nRune);
        EXPECT_EQ(test.nType, Player().GetCurFubenType());
        EXPECT_EQ(test.nMaxBout, Player().GetCurFubenMaxBout());
        EXPECT_EQ(test.bCanRelive, Player().CurSceneCanRelive());
        EXPECT_EQ(test.bTimesOver, Player().CurSceneReliveTimesOver());
        EXPECT_EQ(test.bRuneRelive, Player().CurRuneCanRelive());
    }
}

// The two cards cost 4 + 6 = 10. A leadership of 10 covers that exactly, 9 does not, and a level
// without a record covers nothing.
TEST_F(PlayerRecordTest, LeadershipOfTheLevelCoversTheLineUp)
{
    AddCard(1, 1, CCardParam::CARD_KIND_HERO, 100.0f, 10.0f)->SetCost(4);
    AddCard(2, 2, CCardParam::CARD_KIND_HERO, 100.0f, 10.0f)->SetCost(6);
    AddRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, 3)->SetLeadership(10);
    AddRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, 2)->SetLeadership(9);
    for (int nId = 1; nId <= 2; ++nId)
    {
        // The card is added to the player's own cards before the same id is put into the line-up,
        // here at the place with the same number.
        Player().GetCardContainer()->AddCard(nId, 1, 0, true, EAddCardSource_Default);
        Player().GetBattleQueue()->SetBattleCardParam(nId, nId);
    }

    Numbers().SetSlot(CDynamicData::SLOT_LEVEL, 3);
    EXPECT_TRUE(Player().CheckLeaderShip());
    Numbers().SetSlot(CDynamicData::SLOT_LEVEL, 2);
    EXPECT_FALSE(Player().CheckLeaderShip());
    Numbers().SetSlot(CDynamicData::SLOT_LEVEL, 4); // no level record
    EXPECT_FALSE(Player().CheckLeaderShip());
}

// Records what the player record asks of the screen manager.
class CRecordingUIManager : public CUIManager
{
public:
    // Neither override calls the base class, so no panel is built. The calls stay in order as text
    // with the panel's number, such as show 49.
    void ShowPanelDirect(EUIType eType) override { m_vCalls.push_back("show " + std::to_string(eType)); }
    void HidePanelDirect(EUIType eType) override { m_vCalls.push_back("hide " + std::to_string(eType)); }

    std::vector<std::string> m_vCalls;
};

TEST_F(PlayerRecordTest, ReturnToLoginKeepsThePvpArenaAndCrusadeStates)
{
    CRecordingUIManager* pUI = new CRecordingUIManager();
    // The player reaches the screen manager through this global, so the recorder has to be in
    // place before the calls under test.
    CUIManager::m_pInstance = pUI;
    CCardParam* pHero = AddCard(7, 7, CCardParam::CARD_KIND_HERO, 100.0f, 10.0f);
    pHero->SetFirstStar(1);
    Player().Init();
    Player().GetCardContainer()->AddCard(7, 1, 0, true, EAddCardSource_Default);
    Player().GetPropsContainer()->AddProps(40, 2, EItemSource_Default);
    CGameLogicMgr::m_pInstance->GetBattleQueueHelper()->SetBattleQueue(3, {7});
    Numbers().SetSlot(CDynamicData::SLOT_LEVEL, 9);
    Numbers().SetSlot(CDynamicData::SLOT_RELIVE_COUNT, 2);
    Player().m_PVPCom.SetMyRank(4);
    Player().GetTrialCom()->SetMyCardInfo(7, 0, 0);
    // Hero 7 is owned, so the list of cards not yet obtained is empty. Once the login return has
    // dropped the player's cards, the same hero turns up in that list.
    EXPECT_TRUE(Player().GetCardContainer()->GetNoGetCardVector().empty());

    Player().BackToLogin();
    EXPECT_EQ(0, Player().GetCardContainer()->GetCardCount());
    EXPECT_EQ(0, Player().GetPropsContainer()->GetItemCount());
    EXPECT_EQ(0, CGameLogicMgr::m_pInstance->GetBattleQueueHelper()->GetBattleQueueSize(3));
    EXPECT_EQ(0, Numbers().GetCurLevel());
    // The numbers are cleared selectively: the level goes back to 0 while the relive count keeps
    // its 2.
    EXPECT_EQ(2, Numbers().GetReliveCount());
    EXPECT_EQ(std::vector<int>{7}, Player().GetCardContainer()->GetNoGetCardVector());
    EXPECT_NE(nullptr, Player().GetTrialCom()->GetMyCardInfoByCardId(7));
    EXPECT_EQ(EClientState_Login, CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState());
    // The whole list is compared, so an extra panel call or a change of order fails as well.
    EXPECT_EQ((std::vector<std::string>{"show 49", "hide 76", "hide 74", "show 134"}), pUI->m_vCalls);

    // The next login's clearing forgets them.
    Player().ResetMem();
    EXPECT_EQ(nullptr, Player().GetTrialCom()->GetMyCardInfoByCardId(7));
}

TEST_F(PlayerRecordTest, LoginEndShowsTheMainScreen)
{
    CRecordingUIManager* pUI = new CRecordingUIManager();
    CUIManager::m_pInstance = pUI;
    // The listener has to be registered before LoadOver, or the message would be posted with
    // nobody counting it.
    Listen("Main_CheckCardState");
    Player().LoadOver();
    EXPECT_EQ(EClientState_Main, CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState());
    EXPECT_EQ(1, PostCount("Main_CheckCardState"));
    // Only the last two calls are compared, which leaves earlier panel calls free to change. The
    // size check stops the test here, because end() - 2 would otherwise point before the start of
    // the list.
    ASSERT_GE(pUI->m_vCalls.size(), 2u);
    EXPECT_EQ((std::vector<std::string>{"show 4", "show 27"}),
              std::vector<std::string>(pUI->m_vCalls.end() - 2, pUI->m_vCalls.end()));
}

// Prepares a fight with heroes at places 1 and 2 and enemies for two rounds. In the fight, enemy
// place n becomes battle place n + 6: places 1 and 3 of round 0 turn up at 7 and 9, and place 5 of
// round 1 at 11.
class FightEntryTest : public PlayerRecordTest
{
protected:
    void SetUp() override
    {
        PlayerRecordTest::SetUp();
        CCardParam* pHero = AddCard(1, 1, CCardParam::CARD_KIND_HERO, 1000.0f, 100.0f);
        // Hero 2 gets no talent, so the quiz should list one talent with one card behind it.
        pHero->PushAnswerTalent(65);
        AddRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, 65)->SetType(2);
        AddCard(2, 2, CCardParam::CARD_KIND_HERO, 800.0f, 100.0f);
        CCardParam* pMonster = AddCard(900, 0, CCardParam::CARD_KIND_MONSTER, 500.0f, 50.0f);
        // The two skill rounds differ on purpose, so that a mix-up between their target fields
        // shows.
        pMonster->SetSkillRound(2);
        pMonster->SetSkillRound2(3);
        CFubenBase* pStage = AddStage(12);
        pStage->SetDifficult(4);
        pStage->SetGradeMax(3);
        Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, 12);

        for (int nId = 1; nId <= 2; ++nId)
        {
            Player().GetCardContainer()->AddCard(nId, 5, 1, true, EAddCardSource_Default);
            Player().GetBattleQueue()->SetBattleCardParam(nId, nId);
        }
        CClientBattleCache* pCache = Player().GetClientBattleCache();
        // Comes after the loop above because it builds the player's side from the battle queue,
        // which has to be filled by then.
        pCache->SetPlayerWithBattleQueue();
        // Round 0: places 1 and 3, a place outside 1 to 5, and a card without a record.
        pCache->AppendParam(0, 1, 900);
        // Place 6 would become battle place 12 and card 999 would stand at 8; the round test
        // checks that both stay empty.
        pCache->AppendParam(0, 6, 900);
        pCache->AppendParam(0, 3, 900);
        pCache->AppendParam(0, 2, 999);
        pCache->AppendParam(1, 5, 900);
        Player().GetBattleHelper()->SetRoundCount(2);
        // Filled with 9 so that the clearing on entry to the fight can be seen.
        for (int nSlot = 35; nSlot <= 40; ++nSlot)
            Numbers().SetSlot(nSlot, 9);
    }

    CBattleHelper& Fight() { return *Player().GetBattleHelper(); }
    CBattleMgr& Flow() { return *CGameLogicMgr::m_pInstance->GetBattleMgr(); }
};

// Entering a fight gives each hero a card object of the fight's own, with the item id, level and
// health of the owned card. Damage and bonuses from the fight must stay on that copy.
TEST_F(FightEntryTest, TheFightLoadsItsOwnCards)
{
    Player().RealEnterFuBen();

    for (int nSlot = 35; nSlot <= 40; ++nSlot)
        EXPECT_EQ(0, Numbers().GetSlot(nSlot));
    EXPECT_EQ(2, Fight().GetHeroLiveNum());
    EXPECT_TRUE(Flow().IsPlayerLive(1));
    EXPECT_TRUE(Flow().IsPlayerLive(2));
    EXPECT_FALSE(Flow().IsPlayerLive(3));

    CCardData* pOwned = Player().GetCardContainer()->GetCardDataByItemID(1);
    CCardData* pFighter = Fight().GetCardData(1);
    ASSERT_NE(nullptr, pFighter);
    EXPECT_NE(pOwned, pFighter);
    EXPECT_EQ(1, pFighter->GetCardItemID());
    EXPECT_EQ(5, pFighter->GetLevel());
    EXPECT_EQ(pOwned->GetBattleParam().m_nHp, pFighter->GetBattleParam().m_nHp);

    // What the fight does to its card leaves the owned card as it was.
    const float fOwnedAttack = pOwned->GetPropertyValue(CCardData::PROP_ATTACK);
    // Changes the copy in two ways, by a direct write to a field and through an added property,
    // because a copy could share one of them with the owned card and not the other.
    pFighter->GetBattleParam().m_nHp = 1;
    pFighter->AddDynamicProperty(CCardData::PROP_ATTACK, 500.0f);
    EXPECT_EQ(fOwnedAttack, pOwned->GetPropertyValue(CCardData::PROP_ATTACK));
    EXPECT_NE(1, pOwned->GetBattleParam().m_nHp);

    // The line-up's answer talents and the stage's difficulty.
    CAnswerInfo* pQuiz = Player().GetAnswerInfo();
    const SCardAnswerTalent* pTalent = pQuiz->GetCardTalent(65);
    ASSERT_NE(nullptr, pTalent);
    // Index 1 is empty because the line-up carries a single talent.
    EXPECT_EQ(nullptr, pQuiz->GetCardTalentByIndex(1));
    // The phase is the type set on the talent's record.
    EXPECT_EQ(2, pTalent->m_nPhase);
    EXPECT_EQ(1, pTalent->m_nUses);
    EXPECT_EQ(std::vector<int>{1}, pTalent->m_vCardIds);
    // The dynamic difficulty starts out equal to the stage's own.
    EXPECT_EQ(4, pQuiz->GetSceneDiff());
    EXPECT_EQ(4, pQuiz->GetDynamicDiff());
}

TEST_F(FightEntryTest, RoundsLoadTheEnemiesTheFightStateAccepts)
{
    Player().RealEnterFuBen();
    // Entering the stage has already loaded round 0, with no separate StartRound call.
    EXPECT_EQ(0, Fight().GetRoundIndex());
    // Four entries were added for round 0, but only those at places 1 and 3 have both a valid
    // place and a card record.
    EXPECT_EQ(2, Fight().GetAILiveNum());
    EXPECT_TRUE(Flow().IsMobLive(7));
    EXPECT_TRUE(Flow().IsMobLive(9));
    EXPECT_FALSE(Flow().IsMobLive(8));
    EXPECT_FALSE(Flow().IsMobLive(12));
    // The active skill takes its round from SetSkillRound2, the plain skill round from
    // SetSkillRound.
    EXPECT_EQ(3, Fight().GetCardData(7)->GetBattleParam().m_nActiveSkillRound);
    EXPECT_EQ(2, Fight().GetCardData(9)->GetBattleParam().m_nSkillRound);
    EXPECT_EQ(500, Fight().GetCardData(9)->GetBattleParam().m_nHp);

    // Leaves a death place behind, so that its removal by the next round can be seen.
    Fight().SetMonsterDiePos(7);
    Player().StartRound(1);
    EXPECT_EQ(1, Fight().GetRoundIndex());
    EXPECT_EQ(0, Fight().GetMonsterDiePosSize());
    EXPECT_EQ(1, Fight().GetAILiveNum());
    EXPECT_TRUE(Flow().IsMobLive(11));
    EXPECT_FALSE(Flow().IsMobLive(7));
    // A battle place left over from the previous round still has its card object, but emptied: the
    // item id is 0. Code must look at the id, not just at the pointer.
    EXPECT_EQ(0, Fight().GetCardData(7)->GetCardItemID());
}

// The stage's maximum is 3. Two exchanges are below the limit, and the third reaches it.
TEST_F(FightEntryTest, ExchangeLimit)
{
    Player().RealEnterFuBen();
    Fight().SetExchangeCount(2);
    EXPECT_FALSE(Player().IsRoundNumsMax());
    Fight().SetExchangeCount(3);
    EXPECT_TRUE(Player().IsRoundNumsMax());

    // The last round cleared, or no hero left, is never the exchange limit.
    Player().StartRound(1);
    // Round index 1 is the last of two and place 11 holds its only enemy, so removing it clears
    // the fight.
    Fight().DeleteAILiveParam(11);
    EXPECT_FALSE(Player().IsRoundNumsMax());
    // The enemy comes back, so the next answer depends on the missing heroes alone.
    Fight().AddAILiveParam(11);
    Fight().ResetHeroLiveParam();
    EXPECT_FALSE(Player().IsRoundNumsMax());
}

// Fight kind 8 makes the load take the saved crusade state into account. The entry for hero 2 has
// to be saved before entering, since health is settled as the cards load.
TEST_F(FightEntryTest, ACrusadeHeroSavedWithNoHealthStaysDown)
{
    Numbers().SetSlot(CDynamicData::SLOT_FIGHT_KIND, 8);
    Player().GetTrialCom()->SetMyCardInfo(2, 0, 0);
    Player().RealEnterFuBen();
    EXPECT_EQ(1, Fight().GetHeroLiveNum());
    EXPECT_FALSE(Flow().IsPlayerLive(2));
    // The fallen hero's card is still loaded, with 0 health; it is just not counted among the
    // living.
    EXPECT_EQ(0, Fight().GetCardData(2)->GetBattleParam().m_nHp);
}

} // namespace
