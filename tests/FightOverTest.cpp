/*
 * Checks what a finished fight shows and what leaving its result screen sets off. The first
 * fixture fills config and table rows with small round numbers, and each test sets the player's
 * state, starts a victory, failure, activity or arena result, runs frames and reads widgets by
 * tag. A second fixture adds a loopback server and a script hook, so that a tap on the continue
 * button can be judged by requests, hooks, posted messages and client state together. Order
 * matters throughout: rows and player data are put in place before the result is started, because
 * the expected texts and bars are worked out from them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/LoadingBar.h"
#include "engine/LuaEngine.h"

#include "devserver/BodyBuilder.h"
#include "devserver/LoopbackGameServer.h"
#include "support/DungeonScreenFixture.h"
#include "support/LoopbackConnect.h"
#include "support/PlayerFixture.h"
#include "support/TableRecords.h"

#include "UI/battle/FightOverUI.h"
#include "UI/battle/StandUI.h"
#include "UI/cards/CardUI.h"
#include "UI/dungeon/ActivityRankUI.h"
#include "arena/ArenaHelper.h"
#include "battle/ClientBattleCache.h"
#include "battle/MobParam.h"
#include "core/MsgCenterMgr.h"
#include "dungeon/ActivityHelper.h"
#include "game/ClientStateMgr.h"
#include "social/FriendInfo.h"
#include "tables/ActionData.h"
#include "tables/ActivityData.h"
#include "tables/ArenaData.h"
#include "tables/CardLevelParam.h"
#include "tables/ConfigInfo.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"

// The fight result screen on the repository's layout: its four sequences run in scheduler
// frames of 0.1 s (the count-ups count frames, 60 per second of their duration).

namespace
{
using testsupport::AddTableRecord;
using testsupport::CKeyRecorder;

// The way-back cases spell this id out as "finish 101;" in their hook strings, so a new value has
// to be changed there too.
const int STAGE = 101;
const int BOSS = 900;
const int HERO = 700;
const int OTHER_HERO = 701;
// Several expected texts are literals built on this level, such as "Lv:10" for the player and
// "Lv:9" for a card one level below, so they change along with it.
const int PLAYER_LEVEL = 10;

// Holds the data and helpers shared by the tests here. The screen is created on demand, so a test
// can prepare the player first and touch the screen last.
class FightOverTest : public DungeonScreenFixture
{
protected:
    void SetUp() override
    {
        DungeonScreenFixture::SetUp();
        UseLayout(EUIType_FightOverUI, "FightOverUI");
        UseLayout(EUIType_MsgLevelUpUI, "MsgLevelUpUI");
        UseLayout(EUIType_CardShowUI, "Panel");
        CPlayer::m_pInstance = new CPlayer();
        // Short waits keep the frame counts passed to Run small. A test that needs another
        // duration overrides the row through Config after SetUp.
        for (const auto& row :
             std::vector<std::pair<EConfigType, const char*>>{{EConfig_FightOverStepWait, "0.3"},
                                                              {EConfig_FightOverCountTime, "1"},
                                                              {EConfig_FightOverBarTime, "1"},
                                                              {EConfig_FightOverRowWait, "0.5"},
                                                              {EConfig_FightOverRowFade, "0.2"},
                                                              {EConfig_FightOverRowStagger, "0.1"},
                                                              {EConfig_FightOverRewardWait, "0.6"},
                                                              {EConfig_FightOverRewardStagger, "0.1"}})
            Config(row.first, row.second);
        // Script actions end when their delay is over: stars, place marks and reward drops.
        for (int nAction : {14, 102})
            AddTableRecord<CActionData>(TABLE_ACTION, nAction)->SetType(1);
        // The stage's values come back in the assertions: 100 money, 40 player exp, 25 hero exp,
        // and 6 as the stamina limit in the fight-again test. Later calls for the same id add to
        // this record, and its name is still expected after that.
        CFubenBase* pStage = AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, STAGE);
        pStage->SetName("Old mill");
        pStage->SetBoss(BOSS);
        pStage->SetMoney(100);
        pStage->SetExp(40);
        pStage->SetHeroExp(25);
        pStage->SetThew(6);
        AddTableRecord<CCardParam>(TABLE_CARD, BOSS)->SetName("Miller");
        AddTableRecord<CCardParam>(TABLE_CARD, HERO)->SetHeroType(1);
        AddTableRecord<CCardParam>(TABLE_CARD, OTHER_HERO)->SetHeroType(2);
        AddTableRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, PLAYER_LEVEL)->SetExp(200);
        // Level n needs n * 100 exp, which makes card bars easy to work out: 450 exp at level 9 is
        // 450 / 900, or 50 percent.
        for (int nLevel = 1; nLevel <= PLAYER_LEVEL; ++nLevel)
            AddTableRecord<CardLevelParam>(TABLE_CARD_EXP, nLevel)->SetExp(nLevel * 100);
        // With 200 exp needed at level 10, the 150 set here gives the player 75 percent. Taking
        // off the stage's 40 exp gives the 55 percent from which the bar starts to fill.
        Numbers().SetSlot(CDynamicData::SLOT_LEVEL, PLAYER_LEVEL);
        Numbers().SetSlot(CDynamicData::SLOT_EXP, 150);
        Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, STAGE);
    }

    // Looks the row up first and adds one just when it is absent, so a second call for the same id
    // replaces the value set in SetUp.
    static void Config(EConfigType eId, const char* szValue)
    {
        CConfigInfo* pRow = CTableDataMgr::m_pInstance->GetData<CConfigInfo>(TABLE_CONFIG, eId);
        (pRow != nullptr ? pRow : AddTableRecord<CConfigInfo>(TABLE_CONFIG, eId))->SetInfo(szValue);
    }
    static CPlayer& Player() { return *CPlayer::m_pInstance; }
    // Puts a card in the player's container and then sets its exp. The card is returned so that a
    // test can also place it in the battle queue.
    static CCardData* Own(int nCard, int nLevel, int nExp)
    {
        CCardData* pCard =
            Player().GetCardContainer()->AddCard(nCard, nLevel, 1, true, EAddCardSource_Default);
        pCard->SetExp(nExp);
        return pCard;
    }
    // Appends to the list of won drops, and the call order matters: the victory test adds a card
    // before two equal items and finds the card's reveal and one holder for both items.
    static void Drop(int nType, int nId)
    {
        DropParam drop;
        drop.nType = nType;
        drop.nId = nId;
        Player().GetClientBattleCache()->GetDropWon().push_back(drop);
    }

    // Returns the open result screen or creates it. Loops that call ReleaseUI rely on this to get
    // a new screen for the next case, so a pointer from before the release must not be kept.
    CFightOverUI* Screen()
    {
        if (CFightOverUI* pOver = m_pUI->FindUI<CFightOverUI>(EUIType_FightOverUI))
            return pOver;
        return m_pUI->CreateFightOverUI();
    }
    engine::Widget* Ctrl(int nTag)
    {
        return engine::Widget::seekWidgetByTag(Screen()->GetRootWidget(), nTag);
    }
    // A tag without a widget counts as hidden, so ShownOf can be given a list of tags without
    // checking first that they exist.
    bool Shown(int nTag) { return Ctrl(nTag) != nullptr && Ctrl(nTag)->isVisible(); }
    std::string Text(int nTag) { return TextOf(Ctrl(nTag)); }
    // The visible tags among the ones given, as "101".
    std::string ShownOf(const std::vector<int>& vTags)
    {
        std::string strShown;
        for (int nTag : vTags)
            strShown += Shown(nTag) ? "1" : "0";
        return strShown;
    }
    // The tag has to belong to a loading bar, since the result of the cast is used directly.
    float BarPercent(int nTag) { return dynamic_cast<engine::LoadingBar*>(Ctrl(nTag))->getPercent(); }

    // Records what is posted on the key.
    CKeyRecorder* Record(const char* szKey)
    {
        // The reference from new belongs to m_vRecorders and is given up in TearDown. Callers may
        // read the pointer during the test but must not release it.
        auto* pRecorder = new CKeyRecorder();
        m_vRecorders.push_back(pRecorder);
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RegisterMsg(szKey, pRecorder, &CKeyRecorder::OnPost);
        return pRecorder;
    }
    void TearDown() override
    {
        // Each recorder is unregistered before its release, so the message centre keeps no pointer
        // to it. This comes before the base TearDown because it still needs the game logic
        // instance.
        for (CKeyRecorder* pRecorder : m_vRecorders)
        {
            CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RemoveRegister(pRecorder);
            pRecorder->release();
        }
        DungeonScreenFixture::TearDown();
    }

    std::vector<CKeyRecorder*> m_vRecorders;
};

// The order of the tags is the order of the digits in the expected strings: "110" means that the
// first two stars are visible and the third is not.
const std::vector<int> STARS = {30, 31, 32};
// The index in this list is the race place: place 0 is tag 1110 and place 2 is tag 1113. Tag 1111
// is left out because it is no place mark here; the arena test checks it on its own.
const std::vector<int> PLACES = {1110, 1112, 1113, 1114, 1115, 1116, 1117, 1118, 1119, 1120};
} // namespace

TEST_F(FightOverTest, VictoryCountsUpShowsTheRowsAndTheDropsThenTheLevelUpOnce)
{
    Player().GetFubenMgr()->SetFubenBaseStar(STAGE, 2);
    Player().GetClientBattleCache()->SetStarWon(2);
    // The two box slots together with the stage's drop value of 7 add gold to the stage money,
    // which is why the count-up must end on 100 + 7 = 107.
    Numbers().SetSlot(CDynamicData::SLOT_BOX1_FOLLOWS, 1);
    Numbers().SetSlot(CDynamicData::SLOT_BOX1_WON, 1);
    AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, STAGE)->SetDrop15(7);
    Own(HERO, PLAYER_LEVEL - 1, 450);
    Own(OTHER_HERO, 3, 120);
    Drop(DropParam::DROP_CARD, HERO);
    Drop(DropParam::DROP_ITEM, 5);
    Drop(DropParam::DROP_ITEM, 5);
    CKeyRecorder* pShows = Record("Card_Show");

    CFightOverUI* pOver = Screen();
    // HERO levelled up (level before 8), a card not owned is skipped, OTHER_HERO did not.
    pOver->SetCardExpList({HERO, 300, PLAYER_LEVEL - 2, 999, 0, 1, OTHER_HERO, 60, 3});
    // The level before was 9 and the player now has level 10, and this difference is what makes
    // the level-up screen appear at the end.
    pOver->SetLastParam(30, PLAYER_LEVEL - 1);
    pOver->SetFightVictory();
    m_pUI->ShowPanelDirect(EUIType_FightOverUI);
    EXPECT_TRUE(Numbers().GetLastFightWon());
    EXPECT_FALSE(pOver->IsDone());
    EXPECT_EQ("Old mill", Text(5));
    EXPECT_EQ("Miller", Text(10));
    // The text gives the final share of 150 / 200 at once, while the bar is still to fill up to
    // it.
    EXPECT_EQ("75%", Text(115));
    EXPECT_EQ("Lv:10", Text(7));
    EXPECT_TRUE(Shown(1577)); // the best is two stars
    EXPECT_FALSE(Shown(1338));
    EXPECT_EQ("000", ShownOf(STARS));

    // A one-second count-up takes 60 frames, so 80 leave room for the waits before it and for the
    // sequences that follow.
    Run(80);
    EXPECT_TRUE(pOver->IsDone());
    EXPECT_EQ("110", ShownOf(STARS));
    EXPECT_EQ("107", Text(11)); // money and the first box's gold
    EXPECT_EQ("40", Text(12));
    // The bar filled from (150 - 40) / 200 to 150 / 200.
    EXPECT_FLOAT_EQ(75.0f, BarPercent(4));
    // Rows 1 and 2: the levelled-up card and the other one; rows 3 to 5 stay hidden.
    EXPECT_EQ("11000", ShownOf({1827, 1828, 1829, 1830, 1831}));
    EXPECT_EQ("Lv:9", Text(1050));
    // The gain is the stage's hero exp of 25, not the 300 passed in the card's triple.
    EXPECT_EQ("exp+25", Text(1053));
    EXPECT_FLOAT_EQ(50.0f, BarPercent(1055));
    EXPECT_EQ("Lv:3", Text(1082));
    EXPECT_FALSE(Shown(1200));
    // The drops: a card with its reveal, then the item counted twice.
    EXPECT_EQ("110", ShownOf({1000, 1001, 1002}));
    // Of three drops just the card posts a reveal, with its card id as the parameter; the two
    // items add nothing to the recorder or to the own drop cards.
    ASSERT_EQ(1u, pShows->m_vParams.size());
    EXPECT_EQ(HERO, pShows->m_vParams[0].GetInt());
    EXPECT_EQ((std::vector<int>{HERO}), pOver->GetOwnDropCards());
    // The level-up screen opened once, with the numbers from before.
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_MsgLevelUpUI));
    // Closing the screen and running on shows that a later frame does not open it a second time.
    m_pUI->HidePanelDirect(EUIType_MsgLevelUpUI);
    Run(20);
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_MsgLevelUpUI));
}

TEST_F(FightOverTest, TheStarChainShowsTheStarsWonAndSetsTheDoneFlagAlsoWhenItCannotStart)
{
    struct SCase
    {
        const char* szWhat;
        int nWon;
        bool bProgress;
        bool bAction;
        const char* szStars;
    };
    const SCase cases[] = {
        {"no star won: the first still shows", 0, true, true, "100"},
        {"one star", 1, true, true, "100"},
        {"two stars", 2, true, true, "110"},
        {"three stars", 3, true, true, "111"},
        {"no progress record: nothing plays", 3, false, true, "000"},
        {"no star action: each star ends at once", 2, true, false, "110"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        // Releasing the screen and running one frame separates the cases, so stars made visible by
        // the previous case cannot satisfy this one.
        m_pUI->ReleaseUI(EUIType_FightOverUI);
        Run(1);
        // Clears the progress record left by the previous case; without it the case without a
        // record would still find three stars and play the chain.
        Player().GetFubenMgr()->Reset();
        if (c.bProgress)
            Player().GetFubenMgr()->SetFubenBaseStar(STAGE, 3);
        // A type that is neither a bone nor a script action cannot be made.
        AddTableRecord<CActionData>(TABLE_ACTION, 14)->SetType(c.bAction ? 1 : 2);
        Player().GetClientBattleCache()->SetStarWon(c.nWon);
        Screen()->SetFightVictory();
        // Without a chain to wait for, the buttons work at once.
        EXPECT_EQ(!c.bProgress || !c.bAction, Screen()->IsDone());
        Run(30);
        EXPECT_TRUE(Screen()->IsDone());
        EXPECT_EQ(c.szStars, ShownOf(STARS));
        // Without a progress record the stars and rows never come.
        if (!c.bProgress)
        {
            // The step counter still at 0 tells a chain that did not start from one whose stars
            // merely failed to appear.
            EXPECT_EQ(0, Screen()->GetStarStep());
            EXPECT_FALSE(Shown(1827));
        }
    }
}

// The last step has to land on the target itself, since adding up float steps may fall short: 100
// / 60 added 60 times could be cut to 99. A duration of 0 gives no steps at all, so the text keeps
// its starting "0".
TEST_F(FightOverTest, CountUpsEndOnTheirTargetAndAZeroDurationKeepsZero)
{
    struct SCase
    {
        int nMoney;
        const char* szDuration;
        const char* szShown;
    };
    // 100 in 60 steps and 7 in 42 float steps stop just short of the target.
    for (const SCase& c :
         {SCase{7, "1", "7"}, SCase{100, "1", "100"}, SCase{7, "0.7", "7"}, SCase{7, "0", "0"}})
    {
        SCOPED_TRACE(std::to_string(c.nMoney) + " over " + c.szDuration);
        m_pUI->ReleaseUI(EUIType_FightOverUI);
        Run(1);
        // Duration and money are set before SetFightVictory, so the count-up starts with this
        // case's numbers.
        Config(EConfig_FightOverCountTime, c.szDuration);
        AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, STAGE)->SetMoney(c.nMoney);
        Player().GetFubenMgr()->SetFubenBaseStar(STAGE, 3);
        Screen()->SetFightVictory();
        EXPECT_EQ("0", Text(11));
        Run(120);
        EXPECT_EQ(c.szShown, Text(11));
    }
}

// Thirteen card drops separate three limits: twelve holders are shown, eleven reveals are posted
// because the twelfth card gets none, and all thirteen cards are still listed as own drops.
TEST_F(FightOverTest, ThirteenDropsShowTwelveAndTheTwelfthCardOpensNoReveal)
{
    Player().GetFubenMgr()->SetFubenBaseStar(STAGE, 3);
    for (int i = 0; i < 13; ++i)
        Drop(DropParam::DROP_CARD, HERO);
    CKeyRecorder* pShows = Record("Card_Show");
    Screen()->SetFightVictory();
    Run(60);
    std::vector<int> vHolders;
    for (int i = 0; i < 12; ++i)
        vHolders.push_back(1000 + i);
    EXPECT_EQ(std::string(12, '1'), ShownOf(vHolders));
    EXPECT_EQ(11u, pShows->m_vParams.size());
    EXPECT_EQ(13u, Screen()->GetOwnDropCards().size());
}

TEST_F(FightOverTest, CardRowsShowMaxMarksAtTheTopAndNoBarForALevelWithoutRequirement)
{
    Player().GetFubenMgr()->SetFubenBaseStar(STAGE, 3);
    Own(HERO, PLAYER_LEVEL, PLAYER_LEVEL * 100); // full at the player's level
    Own(OTHER_HERO, 4, 10);
    // Replaces the 400 exp that SetUp gave level 4. With a requirement of 0 there is no ratio to
    // draw, so the row must leave its bar out and still not claim the maximum.
    AddTableRecord<CardLevelParam>(TABLE_CARD_EXP, 4)->SetExp(0);
    // The list is read in threes, with the card first and its level before the fight last. Both
    // levels equal the current ones, so neither card counts as levelled up.
    Screen()->SetCardExpList({HERO, 0, PLAYER_LEVEL, OTHER_HERO, 0, 4});
    Screen()->SetFightVictory();
    Run(30);
    // Row 1: max marks instead of the bar; row 2: neither marks nor a bar.
    EXPECT_EQ("110", ShownOf({1147, 1142, 1055}));
    EXPECT_EQ("000", ShownOf({1148, 1143, 1083}));
    EXPECT_EQ("Lv:4", Text(1082));
}

TEST_F(FightOverTest, FailureShowsTheLineUpRowsWithNothingGained)
{
    CCardData* pFirst = Own(HERO, 5, 250);
    CCardData* pThird = Own(OTHER_HERO, 2, 50);
    // Position 2 stays empty on purpose: rows are filled without gaps, so the card at position 3
    // must appear in row 2.
    Player().GetBattleQueue()->SetBattleCardParam(1, pFirst);
    Player().GetBattleQueue()->SetBattleCardParam(3, pThird);
    // Starts from a won fight, so the later check proves that the failure resets the slot.
    Numbers().SetSlot(CDynamicData::SLOT_LAST_FIGHT_WON, 1);
    // A helping friend is named on the extra-reward panel.
    AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, 126)->SetText("%s helped");
    Friends().GetFriendHelpFight(0)->SetPlayerInfo(77, false, 0, 0, "Bea", "", 10, 0, 0, false, 0, 0, 0);
    Friends().SetHelpedFightFriend(77);

    // Goes through the player instead of the screen's own method, so this also covers that a
    // failure opens the result screen by itself.
    Player().FubenFailure();
    EXPECT_EQ("Bea helped", Text(1258));
    CFightOverUI* pOver = Screen();
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_FightOverUI));
    EXPECT_FALSE(Numbers().GetLastFightWon());
    EXPECT_TRUE(pOver->IsDone());
    EXPECT_EQ("0111", ShownOf({2, 46, 3, 1017}));
    EXPECT_EQ("000", ShownOf(STARS));
    Run(20);
    EXPECT_EQ("0", Text(11));
    EXPECT_EQ("0", Text(12));
    // Positions 1 and 3 fill rows 1 and 2.
    EXPECT_EQ("110", ShownOf({1827, 1828, 1829}));
    EXPECT_EQ("Lv:5", Text(1050));
    EXPECT_EQ("exp+0", Text(1053));
    // A level 5 card needs 500 exp, so its unchanged 250 fill half of the bar.
    EXPECT_FLOAT_EQ(50.0f, BarPercent(1055));
    EXPECT_EQ("Lv:2", Text(1082));
}

TEST_F(FightOverTest, ActivityTextsByWinAndTime)
{
    UseLayout(EUIType_StandUI, "StandUI");
    AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, 99)->SetText("round %d");
    CActivityHelper* pActivity = CGameLogicMgr::m_pInstance->GetActivityHelper();
    Player().GetBattleHelper()->SetRoundIndex(4);
    struct SCase
    {
        bool bWon;
        float fUsed;
        bool bNewBest;
        const char* szText;
    };
    // The time is cut to whole seconds and shown without hours: 75.8 gives "01:15", and so does
    // 3675, which is 1 h 1 min 15 s. A win without a time shows the round index plus one, 4 + 1 =
    // 5, while a loss shows the index itself and ignores the time.
    for (const SCase& c : {SCase{true, 75.8f, true, "01:15"}, SCase{true, 3675.0f, false, "01:15"},
                           SCase{true, 0.0f, false, "round 5"}, SCase{false, 75.8f, true, "round 4"}})
    {
        SCOPED_TRACE(c.szText);
        m_pUI->ReleaseUI(EUIType_FightOverUI);
        Run(1);
        pActivity->m_bLastFightWon = c.bWon;
        pActivity->m_bNewBest = c.bNewBest;
        // The time used is set on the stand screen, so that screen must be open before
        // FinishActivity builds the text.
        m_pUI->ShowPanelDirect(EUIType_StandUI);
        m_pUI->FindUI<CStandUI>(EUIType_StandUI)->SetActivityUseTime(c.fUsed);
        Player().FinishActivity(PLAYER_LEVEL, 0, {}, {});
        EXPECT_TRUE(Screen()->IsDone());
        EXPECT_TRUE(Shown(1101));
        EXPECT_EQ(c.szText, Text(1103));
        // The mark follows the best flag alone; the lost case has the flag set and must show it
        // too.
        EXPECT_EQ(c.bNewBest, Shown(1104));
        EXPECT_FALSE(Shown(3));
    }
}

TEST_F(FightOverTest, ArenaShowsSignedChangesAndMarksThePlace)
{
    AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, STAGE)->SetSceneType(CPlayer::FUBEN_TYPE_ARENA);
    CArenaHelper* pArena = Player().GetArenaHelper();
    struct SCase
    {
        int nPoints;
        int nCoupons;
        int nPlace;
        const char* szScore;
        const char* szCoupon;
        const char* szPlaces;
    };
    // A plus sign is added for gains, a minus comes with the number, and zero has no sign. Place
    // 12 lies beyond the ten marks, so none of them is shown, yet the sequence still runs to its
    // end.
    for (const SCase& c :
         {SCase{30, -5, 2, "+30", "-5", "0010000000"}, SCase{0, 12, 0, "0", "+12", "1000000000"},
          SCase{-8, 0, 12, "-8", "0", "0000000000"}})
    {
        SCOPED_TRACE(c.szScore);
        m_pUI->ReleaseUI(EUIType_FightOverUI);
        Run(1);
        pArena->m_nPointChange = c.nPoints;
        pArena->m_nCouponChange = c.nCoupons;
        pArena->m_nRacePlace = c.nPlace;
        Screen()->SetLastParam(20, PLAYER_LEVEL - 1);
        Screen()->FinishArena();
        EXPECT_TRUE(Screen()->IsDone());
        EXPECT_FALSE(Screen()->IsVictory());
        EXPECT_EQ("1100", ShownOf({1105, 1109, 1111, 3}));
        EXPECT_EQ(c.szScore, Text(1106));
        EXPECT_EQ(c.szCoupon, Text(1340));
        Run(10);
        EXPECT_EQ(c.szPlaces, ShownOf(PLACES));
        EXPECT_TRUE(Shown(1111));
        EXPECT_EQ(3, Screen()->GetRankStep());
        // The rank effect's end is the level-up screen's first place.
        EXPECT_TRUE(m_pUI->IsVisible(EUIType_MsgLevelUpUI));
        // Closed here so that the next case has to open it again for its own check to pass.
        m_pUI->HidePanelDirect(EUIType_MsgLevelUpUI);
    }
}

namespace
{
using Bytes = CLoopbackGameServer::Bytes;
using testsupport::Body;

const int ARENA = 2;
const uint64_t HELPER = 77;

// The way back from the result screen against the loopback game server: the requests it
// sends, the screens it shows (the hooks) and the script calls.
class FightWayBackTest : public FightOverTest
{
protected:
    // The base SetUp comes first, because the layouts, tables and recorders used here build on it.
    // The connection is made before Init, and a failed assertion ends SetUp so that the test body
    // does not run.
    void SetUp() override
    {
        FightOverTest::SetUp();
        for (EUIType eType : {EUIType_FubenBaseListUI, EUIType_ActivityFubenListUI, EUIType_HintAddFriendUI,
                              EUIType_ArenaLeaguePromoteUI, EUIType_AnswerUI})
            UseLayout(eType, "Panel");
        UseLayout(EUIType_ActivityRankUI, "ActivityRankUI");
        // Appends to the same global string as the other hooks, so script calls and screen changes
        // can be compared in one order. The variable must already hold a string when the function
        // runs.
        engine::LuaEngine::getInstance()->executeString(
            "function Fight_Finish(n) hooks = hooks .. 'finish ' .. n .. ';' end");
        CArenaData* pArena = AddTableRecord<CArenaData>(TABLE_ARENA, ARENA);
        pArena->SetStageId(STAGE);
        pArena->SetLowerLimit(0);
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        ASSERT_TRUE(testsupport::ConnectLoopback(CGameNetMgr::m_pInstance->GetNetLogic(), m_server));
        ASSERT_TRUE(CGameNetMgr::m_pInstance->Init());
        m_pPass = Record("Pass_Battle");
    }
    void TearDown() override
    {
        m_server.Stop();
        FightOverTest::TearDown();
    }

    // The request ids and bodies the server got within the wait, after the first nSkip frames.
    std::vector<std::pair<unsigned, Bytes>> RequestsAfter(size_t nSkip, unsigned nAwaited)
    {
        // An awaited request gets up to three seconds and ends the wait early. With 0 the full 150
        // ms are used, since the absence of a request can only be shown by waiting.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(nAwaited != 0 ? 3000 : 150);
        std::vector<std::pair<unsigned, Bytes>> vRequests;
        while (std::chrono::steady_clock::now() < deadline)
        {
            CGameNetMgr::m_pInstance->FrameOnMove(0.016f);
            // The whole list of frames is read anew in each turn, so the result is emptied first;
            // otherwise earlier requests would appear twice.
            vRequests.clear();
            const std::vector<CLoopbackGameServer::SFrame> vFrames = m_server.GetFrames();
            for (size_t i = nSkip; i < vFrames.size(); ++i)
                if (vFrames[i].nMsgId != LINK_CHECK)
                    vRequests.emplace_back(vFrames[i].nMsgId, vFrames[i].body);
            // Looks at the newest request but returns the ones before it as well, so the caller
            // can notice an extra request sent ahead of the awaited one.
            if (nAwaited != 0 && !vRequests.empty() && vRequests.back().first == nAwaited)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return vRequests;
    }

    // Frames with this id are left out of the result, so they do not count as requests of the way
    // back.
    static constexpr unsigned LINK_CHECK = 38;
    CLoopbackGameServer m_server;
    // Borrowed from m_vRecorders, which releases it in TearDown.
    CKeyRecorder* m_pPass = nullptr;
};
} // namespace

TEST_F(FightWayBackTest, EachStageKindLeadsBackWithItsRequestsScreensAndScriptCalls)
{
    CActivityData* pActivity = AddTableRecord<CActivityData>(TABLE_ACTIVITY, 5);
    // The ids are unsorted and include a 0, so that the ranking screen has to leave out the empty
    // entry and sort the rest: its first three must be 301, 302 and 303.
    for (int nStage : {0, 304, 301, 303, 302})
        pActivity->AddFubenId(nStage);
    CActivityHelper* pActivities = CGameLogicMgr::m_pInstance->GetActivityHelper();
    pActivities->m_nCurActivityId = 5;
    CFriendInfo* pHelper = Friends().GetFriendHelpFight(0);
    pHelper->SetPlayerInfo(HELPER, false, 0, 0, "Bea", "", 10, 0, 0, false, 0, 0, 0);
    const Bytes pvpFail =
        Body().Ints({10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000}).I(0).Ints({0, 0, 0, 0, 0});
    // The crusade body starts with the same bytes as the PvP one and goes on with sixteen more
    // zeros.
    Body crusadeFail;
    crusadeFail.Add(pvpFail).I(0);
    for (int i = 0; i < 15; ++i)
        crusadeFail.I(0);

    struct SCase
    {
        const char* szWhat;
        int nKind;
        bool bHelped;
        bool bVictory;
        bool bArenaChanged;
        int nActivityRank;
        unsigned nRequest; // 0: none
        Bytes request;
        const char* szHooks; // in order, each one a part of the hooks
    };
    // The rows vary one condition at a time. A helper leads to "show 67;" and no finish call,
    // whatever the stage kind; an activity sends its request at rank 1 but not at rank 11; an
    // arena fight sends its own just when the arena stayed the same and nobody helped.
    const SCase cases[] = {
        {"a won stage", 1, false, true, false, 0, 0, {}, "show 45;|finish 101;|hide 3;|direct 27;|direct 4;"},
        {"a lost stage", 1, false, false, false, 0, 0, {}, "show 45;|finish -1;"},
        {"a won stage with a helper", 1, true, true, false, 0, 0, {}, "show 67;|hide 3;"},
        {"an activity ranked 1", 4, false, false, false, 1, 230, Body().I(STAGE), "show 10;|finish -1;"},
        {"an activity ranked 11", 4, false, false, false, 11, 0, {}, "show 10;|finish -1;"},
        {"an activity unranked, helped", 4, true, false, false, 0, 0, {}, "show 67;"},
        {"an arena fight", 5, false, false, false, 0, 219, Body().Ints({ARENA, 0}), "finish -1;|hide 3;"},
        {"an arena fight with a helper", 5, true, false, false, 0, 0, {}, "show 67;"},
        {"an arena fight that moved the player", 5, false, false, true, 0, 0, {}, "show 118;|hide 3;"},
        {"a PvP fight", 7, false, false, false, 0, 251, pvpFail, "hide 3;"},
        {"a crusade fight", 8, false, false, false, 0, 283, crusadeFail, "hide 3;"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        m_pUI->ReleaseUI(EUIType_FightOverUI);
        Run(1);
        CFubenBase* pStage = AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, STAGE);
        pStage->SetSceneType(c.nKind);
        pStage->SetActivityType(c.nKind == 4 ? 1 : 0);
        // Set again for each case, so it does not depend on what the previous way back left in the
        // slot.
        Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, STAGE);
        Friends().SetHelpedFightFriend(c.bHelped ? HELPER : 0);
        pActivities->m_nSelfRank = c.nActivityRank;
        CArenaHelper* pArena = Player().GetArenaHelper();
        pArena->m_nOldArenaId = ARENA;
        pArena->m_nNewArenaId = c.bArenaChanged ? ARENA + 1 : ARENA;
        CGameLogicMgr::m_pInstance->GetClientStateMgr()->EnterState(EClientState_Fight);
        if (c.bVictory)
            Screen()->SetFightVictory();
        else
            Screen()->SetFightFailure();
        m_pUI->ShowPanelDirect(EUIType_FightOverUI);
        Run(40);
        ASSERT_TRUE(Screen()->IsDone());
        // Messages, frame count and hooks are reset just before the tap, so opening the screen and
        // its sequences do not count towards the results of the tap.
        m_pPass->m_vParams.clear();
        const size_t nFrames = m_server.GetFrameCount();
        TakeHooks();

        Tap(Ctrl(CFightOverUI::TAG_GO_ON));
        const std::string strHooks = TakeHooks();
        EXPECT_EQ(EClientState_Main, CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState());
        EXPECT_EQ(1u, m_pPass->m_vParams.size());
        EXPECT_FALSE(m_pUI->IsVisible(EUIType_FightOverUI));
        // Only a script call after the forward names the stage; the hint names none.
        size_t nAt = 0;
        std::string strParts = c.szHooks;
        for (size_t nEnd; !strParts.empty();
             strParts = nEnd == std::string::npos ? "" : strParts.substr(nEnd + 1))
        {
            // Cuts one part off at the bar and searches from the end of the last match, so the
            // parts must come in order but may have other hooks between them. For "show 45;|finish
            // -1;" the second search starts behind "show 45;". The last part has no bar, which
            // gives npos and ends the loop.
            nEnd = strParts.find('|');
            const std::string strPart = strParts.substr(0, nEnd);
            const size_t nFound = strHooks.find(strPart, nAt);
            EXPECT_NE(std::string::npos, nFound) << strPart << " in " << strHooks;
            if (nFound != std::string::npos)
                nAt = nFound + strPart.size();
        }
        if (c.bHelped || c.bArenaChanged || c.nKind >= 7)
        {
            EXPECT_EQ(std::string::npos, strHooks.find("finish")) << strHooks;
        }
        const auto vRequests = RequestsAfter(nFrames, c.nRequest);
        if (c.nRequest == 0)
        {
            EXPECT_TRUE(vRequests.empty());
        }
        else
        {
            ASSERT_EQ(1u, vRequests.size());
            EXPECT_EQ(c.nRequest, vRequests[0].first);
            EXPECT_EQ(c.request, vRequests[0].second);
        }
        if (c.nKind == 4)
        {
            CActivityRankUI* pRank = m_pUI->FindUI<CActivityRankUI>(EUIType_ActivityRankUI);
            ASSERT_NE(nullptr, pRank);
            EXPECT_EQ((std::vector<int>{301, 302, 303}),
                      (std::vector<int>{pRank->GetRankFuBenId(0), pRank->GetRankFuBenId(1),
                                        pRank->GetRankFuBenId(2)}));
        }
    }
}

TEST_F(FightWayBackTest, WithoutTheActivityRankingScreenTheWayBackStopsAfterTheMainState)
{
    AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, STAGE)->SetSceneType(CPlayer::FUBEN_TYPE_ACTIVITY);
    // Points the ranking screen at a layout name that does not exist, so that it cannot be
    // created.
    CTableDataMgr::m_pInstance->GetData<CUIConfig>(TABLE_UI_CONFIG, EUIType_ActivityRankUI)
        ->SetName("Missing");
    CGameLogicMgr::m_pInstance->GetClientStateMgr()->EnterState(EClientState_Fight);
    Screen()->SetFightFailure();
    m_pUI->ShowPanelDirect(EUIType_FightOverUI);
    TakeHooks();
    Tap(Ctrl(CFightOverUI::TAG_GO_ON));
    // The main state is entered before the ranking screen is needed, so this change stays. The
    // later steps must not happen: the result screen remains open, no message is posted, no finish
    // call is made and the current stage keeps its id.
    EXPECT_EQ(EClientState_Main, CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState());
    EXPECT_EQ(nullptr, m_pUI->GetUI(EUIType_ActivityRankUI));
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_FightOverUI));
    EXPECT_TRUE(m_pPass->m_vParams.empty());
    EXPECT_EQ(std::string::npos, TakeHooks().find("finish"));
    EXPECT_EQ(STAGE, Numbers().GetSlot(CDynamicData::SLOT_CUR_FUBEN));
}

TEST_F(FightWayBackTest, ButtonsWaitForTheDoneFlagAndFightAgainOnlyChecksTheStamina)
{
    UseLayout(EUIType_ThewNoEnoughUI, "ThewNoEnoughUI");
    Player().GetFubenMgr()->SetFubenBaseStar(STAGE, 3);
    Player().GetClientBattleCache()->SetStarWon(3);
    Screen()->SetFightVictory();
    m_pUI->ShowPanelDirect(EUIType_FightOverUI);
    // The star chain is still playing, so this tap must have no effect. The recorder is not
    // cleared afterwards, so the last check of the test covers this tap too.
    Tap(Ctrl(CFightOverUI::TAG_GO_ON));
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_FightOverUI));
    Run(40);
    ASSERT_TRUE(Screen()->IsDone());
    // The stage costs 6 stamina: exactly 6 is enough and leaves the hooks empty, while 5 opens the
    // screen for missing stamina.
    for (int nThew : {6, 5})
    {
        Numbers().SetSlot(CDynamicData::SLOT_THEW, nThew);
        TakeHooks();
        // The button is hidden after a victory; its handler is what the layout may show.
        Screen()->MouseClickFightAgain(nullptr, engine::TOUCH_EVENT_ENDED);
        EXPECT_EQ(nThew < 6 ? "direct 11;" : "", TakeHooks());
    }
    // In the scripted fight continue does nothing.
    CGameLogicMgr::m_pInstance->GetClientStateMgr()->EnterState(EClientState_PlotFight);
    Tap(Ctrl(CFightOverUI::TAG_GO_ON));
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_FightOverUI));
    EXPECT_TRUE(m_pPass->m_vParams.empty());
}
