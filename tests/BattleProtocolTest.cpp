/*
 * Drives the battle and activity messages in both directions over a real local connection and
 * compares bytes on the way out, player state on the way in. The fixture fills tables and player
 * first, then starts the server and the network. Request tests call a send function and read the
 * frames the server caught; reply tests build a body with the helpers and hand it to Deliver,
 * which sends it and runs frames until it has been handled. Fake screens and the recording screen
 * manager write to one shared list, so the order of calls between them can be compared. For bodies
 * that must be refused, HeldState turns the player's state into text that has to be the same
 * before and after.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineLog.h"

#include "devserver/BodyBuilder.h"
#include "devserver/LoopbackGameServer.h"
#include "support/BattleFixture.h"

#include "Net/NetLogic.h"
#include "Net/NetMessageCache.h"
#include "Support/Utility.h"
#include "UI/battle/StandUI.h"
#include "UI/dungeon/ActivityUI.h"
#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/dungeon/RewardConfirmUI.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/BattleHandle.h"
#include "battle/BattleMgr.h"
#include "battle/BattleSend.h"
#include "core/TimeLog.h"
#include "dungeon/ActivityHelper.h"
#include "dungeon/ActivitySend.h"
#include "dungeon/MopUpUIHelper.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "player/BattleQueueHelper.h"
#include "player/CardData.h"
#include "quiz/AnswerStatistical.h"
#include "social/FriendHelper.h"
#include "tables/AnswerTalent.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"
#include "tables/ItemParam.h"
#include "tables/SkillParam.h"

// The battle requests and replies over the loopback game server: the network thread runs
// for real, replies are dispatched by the frame tick.

namespace
{
using Bytes = CLoopbackGameServer::Bytes;
using Server = CLoopbackGameServer;
using Clock = std::chrono::steady_clock;

using testsupport::Body;

// What the screens were asked to do, in order.
std::vector<std::string> g_vecScreenCalls;

// Takes the place of the battle scene: opening it only leaves an entry in the shared list. The
// revive test needs it present, because without a screen of this type the reply changes nothing
// but the price and the count.
class CTestStandUI : public CStandUI
{
public:
    bool OpenStandUI() override
    {
        g_vecScreenCalls.push_back("open stand");
        return true;
    }
};

// Records a tool call before answering whether the tool applied. The answer decides the charge, so
// a call that returns false still appears in the list while the bag and the rune stay as they
// were.
class CTestAnswerUI : public CAnswerUI
{
public:
    bool RemoveTwoWrongResult(int nEffect) override
    {
        g_vecScreenCalls.push_back("remove two " + std::to_string(nEffect));
        return m_bApplies;
    }
    bool ShowRightResultEffect(int nEffect) override
    {
        g_vecScreenCalls.push_back("show right " + std::to_string(nEffect));
        return m_bApplies;
    }
    // Whether the tool finds what it needs on the question.
    bool m_bApplies = true;
};

// Both overrides write to the shared list instead of touching widgets, so a test can tell whether
// the list was refreshed before or after a panel was shown.
class CTestFubenBaseListUI : public CFubenBaseListUI
{
public:
    void ResetFubenBaseEnterNum() override { g_vecScreenCalls.push_back("list entries"); }
    void RefreshStarRewardPanel(int nChapter) override
    {
        g_vecScreenCalls.push_back("list star reward " + std::to_string(nChapter));
    }
};

class CTestRewardConfirmUI : public CRewardConfirmUI
{
public:
    // Keeps the flat list handed to the dialog. It reads as triples of kind, id and amount, with
    // id 0 for gold and rune.
    void SetFubenStarRewardParam(const std::vector<int>& vRewards) override { m_vRewards = vRewards; }
    std::vector<int> m_vRewards;
};

// The screen manager with the screens a test puts in and a record of the panels shown and
// hidden; the wait and load-fail panels, which every request and reply touch, are recorded
// apart.
class CRecordingUIManager : public CUIManager
{
public:
    // A type without a screen gives nullptr, which is how a test runs a reply with the screen
    // closed; AddScreen is what makes it open.
    CUIBase* GetUI(EUIType eType) override
    {
        auto it = m_mapScreens.find(eType);
        return it != m_mapScreens.end() ? it->second : nullptr;
    }
    // Nothing is created or displayed: showing and hiding only leave a text such as "show 3" with
    // the number of the panel type.
    void ShowPanelDirect(EUIType eType) override { Record("show ", eType); }
    void HidePanelDirect(EUIType eType) override { Record("hide ", eType); }

    // Filled by AddScreen and emptied by TearDown, which also releases the screens; the manager
    // itself does not free them.
    std::map<EUIType, CUIBase*> m_mapScreens;
    std::vector<std::string> m_vecWaitCalls;

private:
    void Record(const char* szWhat, EUIType eType)
    {
        // Keeping these two panels out of the shared list lets a test compare that list as a whole
        // without listing the wait panel around each message.
        const bool bWait = eType == EUIType_LoadingUI || eType == EUIType_LoadFailUI;
        (bWait ? m_vecWaitCalls : g_vecScreenCalls).push_back(szWhat + std::to_string(eType));
    }
};

// Card ids of the tables below.
const int HERO_A = 1001; // owned, level 5, 1 star, equipment in slot 2, anger skill 301
const int HERO_B = 1002; // owned, level 6, 2 stars
const int HERO_C = 1003; // owned
// Has a record in the card table but is not given to the player, which separates "known but not
// owned" from an id such as 9999 that the table lacks.
const int HERO_NOT_OWNED = 1004;
const int HERO_NEW = 1005; // first star 2
const int HERO_REWARD = 1006;
const int HELPER_CARD = 2001;
const int MONSTER_1 = 5001;
const int MONSTER_2 = 5002;
const int MONSTER_3 = 5003;
const int STAGE = 101;          // stamina 6, daily limit 3, chapter 9, sweep drops
const int ACTIVITY_STAGE = 102; // kind 4 of activity 7
// In the stage table but without progress in FillPlayer, so a sweep of it can be refused for that
// reason alone.
const int STAGE_NOT_PLAYED = 103;
const int CHAPTER = 9;
// The friend's player id, which the requests carry as 64 bits; the card this friend lends is
// HELPER_CARD.
const uint64_t HELPER_ID = 555;
const int ITEM_REMOVE_TWO = 71;
const int ITEM_SHOW_RIGHT = 72;

class BattleProtocolTest : public testsupport::BattleTest
{
protected:
    // The order matters: tables and player come before the network, so any reply finds its
    // records, and the screen manager is in place before the first request asks for the wait
    // panel.
    void SetUp() override
    {
        BattleTest::SetUp();
        // The list is global and outlives the fixture, so calls left by the previous test have to
        // go.
        g_vecScreenCalls.clear();
        m_vecEngineLines.clear();
        // The lock allows a line to be logged on another thread than the one reading the list. The
        // sink captures this fixture, so TearDown has to remove it.
        engine::setEngineLogSink(
            [this](const std::string& strLine)
            {
                std::lock_guard<std::mutex> lock(m_engineMutex);
                m_vecEngineLines.push_back(strLine);
            });
        CTimeLog::m_pInstance = new CTimeLog();
        // Kept under its own type as well, since tests reach the screen map and the wait calls,
        // which CUIManager does not offer.
        m_pUI = new CRecordingUIManager();
        CUIManager::m_pInstance = m_pUI;
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        FillTables();
        FillPlayer();
        // Deliver counts this event to learn that a reply was handled, so listening has to begin
        // before the first Deliver.
        Listen("Msg_CallBack");

        // The port is asked of the running server, so the start comes before the address is set;
        // waits and poll interval follow before Init starts the network thread.
        ASSERT_TRUE(m_server.Start());
        Net()->SetServerAddress(Server::GetAddress(), m_server.GetPort());
        Net()->SetConnectWaits(300, 100);
        Net()->SetPollInterval(1);
        // Registers every reply handler and starts the network thread.
        ASSERT_TRUE(CGameNetMgr::m_pInstance->Init());
    }

    // The server stops first, so no more replies arrive while the screens and managers go away.
    void TearDown() override
    {
        m_server.Stop();
        // The fixture owns the screens that AddScreen created. Emptying the map afterwards leaves
        // the manager without dead pointers during the base tear-down.
        for (auto& entry : m_pUI->m_mapScreens)
            entry.second->release();
        m_pUI->m_mapScreens.clear();
        BattleTest::TearDown();
        // Removed last so that lines logged during the base tear-down still find a living list,
        // yet before the fixture that the sink points to is gone.
        engine::setEngineLogSink(nullptr);
    }

    void FillTables()
    {
        // The health given here returns in the tests: a revived HERO_A stands at 1000, and a
        // struck monster at 500 less the attack.
        CCardParam* pHeroA = AddCard(HERO_A, 1, CCardParam::CARD_KIND_HERO, 1000.0f, 100.0f);
        pHeroA->SetSkill2(301);
        // The 4 is the anger a revive fills in. HERO_A and HERO_B both have this skill, so both
        // are expected at 4 after the revive.
        AddRecord<CSkillParam>(TABLE_SKILL, 301)->SetNeedAnger(4);
        // The common skill strikes one enemy for the caster's attack.
        pHeroA->SetSkill1(401);
        AddSkill(401, {{1, 1, {1, 2, 3}, 1, {1, 1, 1}}});
        UseAttackFormula(1);
        AddCard(HERO_B, 2, CCardParam::CARD_KIND_HERO, 800.0f, 80.0f)->SetSkill2(301);
        AddCard(HERO_C, 3, CCardParam::CARD_KIND_HERO, 700.0f, 70.0f);
        AddCard(HERO_NOT_OWNED, 4, CCardParam::CARD_KIND_HERO, 600.0f, 60.0f);
        // A card won as a drop starts with this star count, so the victory test finds 2 stars
        // although the reply names none.
        AddCard(HERO_NEW, 5, CCardParam::CARD_KIND_HERO, 600.0f, 60.0f)->SetFirstStar(2);
        AddCard(HERO_REWARD, 6, CCardParam::CARD_KIND_HERO, 600.0f, 60.0f);
        AddCard(HELPER_CARD, 20, CCardParam::CARD_KIND_HERO, 900.0f, 90.0f);
        for (int nId : {MONSTER_1, MONSTER_2, MONSTER_3})
            AddCard(nId, 0, CCardParam::CARD_KIND_MONSTER, 500.0f, 50.0f);

        CFubenBase* pStage = AddStage(STAGE);
        pStage->SetThew(6);
        pStage->SetNum(3);
        pStage->SetOwnerId(CHAPTER);
        // Money and experience belong to one sweep, so the sweep test reads 40 and 15 for
        // whichever sweep it asks about.
        pStage->SetMoney(40);
        pStage->SetExp(15);
        pStage->AddSweepDrop(61, 2);
        // Chosen to leave the int range: seven sweeps would give 7,000,000,000, while an int ends
        // at 2,147,483,647. The other drop stays small, 2 x 7 = 14, to show the plain product.
        pStage->AddSweepDrop(62, 1000000000);
        CFubenBase* pActivityStage = AddStage(ACTIVITY_STAGE);
        pActivityStage->SetSceneType(CPlayer::FUBEN_TYPE_ACTIVITY);
        // For this kind of stage the owner is the activity whose entries are counted, not a
        // chapter; the tests therefore ask for the entries of 7.
        pActivityStage->SetOwnerId(7);
        AddStage(STAGE_NOT_PLAYED);
        // STAGE is the chapter's only stage here, so the chapter's stars equal the stars of that
        // one stage.
        AddRecord<CFuben>(TABLE_FUBEN, CHAPTER)->AddFubenBase(STAGE);

        AddRecord<CItemParam>(TABLE_ITEM, ITEM_REMOVE_TWO)->SetAnswerToolKind(EATConsItemType_RemoveTwoWrong);
        AddRecord<CItemParam>(TABLE_ITEM, ITEM_SHOW_RIGHT)->SetAnswerToolKind(EATConsItemType_ShowRight);
        // These effect numbers come back in the recorded calls: 901 for taking away two wrong
        // answers, 902 for showing the right one.
        AddRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, 20)->SetEffect(901);
        AddRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, 21)->SetEffect(902);
        // The stamina ceiling of the fight results.
        AddRecord<CConfigInfo>(TABLE_CONFIG, 163)->SetInfo("100");
    }

    void FillPlayer()
    {
        CCardContainer* pCards = Player().GetCardContainer();
        // The equipment sits in slot 2, and the fight cache is later expected to list that slot
        // number, not the item 801.
        pCards->AddCard(HERO_A, 5, 1, true, EAddCardSource_Default)->LoadEquip(2, 801, 1);
        pCards->AddCard(HERO_B, 6, 2, true, EAddCardSource_Default);
        pCards->AddCard(HERO_C, 7, 3, true, EAddCardSource_Default);
        CFriendHelper* pFriends = Friends();
        // Makes the friend a candidate. The helper joins a fight only if the chosen id belongs to
        // a candidate, so this entry and the choice below are both needed.
        pFriends->GetFriendHelpFight(0)->SetPlayerInfo(HELPER_ID, false, 0, 0, "helper", "", 30, 0, 0, true,
                                                       0, 0, 0);
        pFriends->SetHelpedFightFriend(HELPER_ID);
        pFriends->AddFriendCard(HELPER_CARD, 9, 3);
        // Level 5 and stamina 50 are the values before any reply; the sweep test expects them back
        // as the last level and last stamina.
        Numbers().SetCurLevel(5);
        Numbers().SetCurThew(50);
        Numbers().SetGold(1000);
        Numbers().SetSlot(CDynamicData::SLOT_RUNE, 50);
        // Creates the progress of STAGE, and with it that of its chapter, on which star rewards
        // and sweeps depend.
        Player().GetFubenMgr()->SetFubenBaseStar(STAGE, 1);
    }

    CClientBattleCache& Cache() { return *Player().GetClientBattleCache(); }
    CBattleQueue& LineUp() { return *Player().GetBattleQueue(); }
    CPropsContainer& Bag() { return *Player().GetPropsContainer(); }
    static CFriendHelper* Friends() { return CGameLogicMgr::m_pInstance->GetFriendHelper(); }
    static CNetLogic* Net() { return CGameNetMgr::m_pInstance->GetNetLogic(); }
    static CNetMessageCache* ResendCache() { return CGameLogicMgr::m_pInstance->GetNetMessageCache(); }

    // Puts a new screen under the number by which the reply code looks it up. Use a type once in a
    // test: a second screen would replace the first in the map, and TearDown releases only what
    // the map holds.
    template <class T>
    T* AddScreen(int nType)
    {
        T* pScreen = new T();
        m_pUI->m_mapScreens[static_cast<EUIType>(nType)] = pScreen;
        return pScreen;
    }

    // Runs frames (the reply dispatch) until the condition holds or the time is up.
    static bool PumpUntil(const std::function<bool()>& condition, int nTimeoutMs = 3000)
    {
        // A steady clock keeps the time limit right even if the system time is changed during the
        // run.
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(nTimeoutMs);
        for (;;)
        {
            // The frame runs before the condition and the condition before the deadline, so at
            // least one frame is dispatched and a reply handled by the last frame still counts.
            CGameNetMgr::m_pInstance->FrameOnMove(0.016f);
            if (condition())
                return true;
            if (Clock::now() >= deadline)
                return false;
            // Gives the network thread time to receive; without a pause this loop would keep a
            // processor busy.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // The server sends the reply; the frame tick hands it to its reply function.
    void Deliver(unsigned short uId, const Bytes& body)
    {
        // A reply needs an open connection, so the first delivery sends the login link and waits
        // until the server has it. A failed ASSERT here leaves only this helper, not the test that
        // called it.
        if (m_server.GetAcceptCount() == 0)
        {
            ASSERT_TRUE(Net()->SendLoginLinkCheck(EConnectType_New));
            ASSERT_TRUE(m_server.WaitForFrames(1, 3000));
        }
        // Counted before the send, so the handling of an earlier reply cannot end the wait. The id
        // check that follows makes sure it was this reply that arrived.
        const int nHandled = PostCount("Msg_CallBack");
        ASSERT_TRUE(m_server.Send(Server::MakeFrame(uId, body)));
        ASSERT_TRUE(PumpUntil([&] { return PostCount("Msg_CallBack") > nHandled; }));
        EXPECT_EQ(uId, Posts("Msg_CallBack").back().GetInt());
    }

    // Returns a copy made under the lock, so the caller can walk through it while further lines
    // are logged.
    std::vector<std::string> EngineLines()
    {
        std::lock_guard<std::mutex> lock(m_engineMutex);
        return m_vecEngineLines;
    }

    // Everything a battle reply may change, as text.
    std::string HeldState()
    {
        // The refusal tests see only what is written here. If a battle reply starts to change
        // another value, add it, or a refused body that alters it will go unnoticed.
        std::ostringstream out;
        out << "numbers";
        for (int nSlot = 0; nSlot < CDynamicData::SLOT_COUNT; ++nSlot)
            out << ' ' << Numbers().GetSlot(nSlot);
        out << "\nbag";
        for (int i = 0; i < Bag().GetItemCount(); ++i)
            out << ' ' << Bag().GetItemId(i) << 'x' << Bag().GetPropsNum(Bag().GetItemId(i));
        out << "\ncards";
        for (const auto& entry : Player().GetCardContainer()->GetCardMap())
            out << ' ' << entry.second->GetCardItemID() << ':' << entry.second->GetLevel() << ':'
                << entry.second->GetExp() << ':' << entry.second->GetBattleParam().m_nHp;
        out << "\nrounds";
        for (int nRound = 0; nRound < 4; ++nRound)
        {
            std::vector<MobParam> vMobs;
            // A round without data is left out rather than printed as empty, so a stored round and
            // a missing one give different text. Four indexes cover the two rounds of the test
            // bodies and two beyond.
            if (!Cache().GetIndexParam(nRound, vMobs))
                continue;
            out << " [" << nRound;
            for (const MobParam& mob : vMobs)
                out << ' ' << mob.m_nCardId << '@' << mob.m_nPos << '+' << mob.m_vDrop.size();
            out << ']';
        }
        out << "\nfighters and line-up";
        // Positions 0 and 7 lie just outside the line-up of 1 to 6 and are printed too, so a write
        // past either end would show.
        for (int nPos = 0; nPos <= 7; ++nPos)
        {
            const MobParam* pFighter = Cache().GetAttackParam(nPos);
            const CCardData* pCard = LineUp().GetBattleCardData(nPos);
            // A missing fighter or card prints as 0, which is no card id of this test.
            out << ' ' << (pFighter != nullptr ? pFighter->m_nCardId : 0) << '/'
                << (pCard != nullptr ? pCard->GetCardItemID() : 0);
        }
        out << "\ndrops won";
        for (const DropParam& drop : Cache().GetDropWon())
            out << ' ' << drop.nType << ':' << drop.nId;
        out << " stars " << Cache().GetStarWon();
        const CBattleHelper* pFight = Player().GetBattleHelper();
        out << "\nfight " << pFight->GetRoundCount() << ' ' << pFight->GetExchangeCount() << " helper "
            << Friends()->GetInFightBattle() << ' ' << Friends()->GetGetFriendPoint();
        // The stage never played is included because a refused sweep must not leave progress
        // behind for it.
        for (int nStage : {STAGE, STAGE_NOT_PLAYED})
        {
            const FubenBaseData* pProgress = Player().GetFubenMgr()->GetFubenBaseDataById(nStage);
            out << "\nstage " << nStage;
            if (pProgress != nullptr)
                out << ' ' << pProgress->nStar << ' ' << pProgress->nEnterNum;
        }
        if (const CFubenData* pChapter = Player().GetFubenMgr()->GetFubenMapDataByID(CHAPTER))
        {
            out << "\nchapter " << pChapter->nStar;
            // The state is an unsigned char, which a stream would print as a character; the cast
            // prints its number.
            for (const auto& tier : pChapter->mapStarReward)
                out << ' ' << tier.first << '=' << static_cast<int>(tier.second);
        }
        out << "\nsweeps " << CGameLogicMgr::m_pInstance->GetMopUpUIHelper()->GetMopNum();
        return out.str();
    }

    Server m_server;
    CRecordingUIManager* m_pUI = nullptr;
    // Guards m_vecEngineLines, which the log sink fills and EngineLines copies.
    std::mutex m_engineMutex;
    std::vector<std::string> m_vecEngineLines;
};

// Fight parameters of stage 101: arena entries 3, two rounds, box flags 27 = 1 and 28 = 0,
// box values 31 = 2 and 32 = 0.
Body ParamHead(int nStage = STAGE)
{
    return Body().Ints({3, nStage, 2, 1, 0, 2, 0});
}

// Round 0: monster 5001 at place 1 dropping card 1002 and item 77, monster 5002 at place 3;
// round 1: monster 5003 at place 2 dropping item 88.
Bytes ParamRounds()
{
    // The leading 2 counts the rounds. A round is its index, its number of monsters, then for each
    // monster card, place, drop count and pairs of drop kind and id. In round 0, "5001, 1, 2"
    // therefore announces two pairs: 1, 1002 for a card and 2, 77 for an item. Monster 5002 ends
    // with a drop count of 0.
    return Body()
        .I(2)
        .Ints({0, 2, MONSTER_1, 1, 2, 1, HERO_B, 2, 77, MONSTER_2, 3, 0})
        .Ints({1, 1, MONSTER_3, 2, 1, 2, 88});
}

// The leading count is that of the numbers, not of the cards: three cards with their positions
// give 6. An odd list can be passed on purpose to build a body that must be refused.
Bytes ParamCards(const std::vector<int>& vValues)
{
    Body body;
    body.I(static_cast<int>(vValues.size()));
    for (int nValue : vValues)
        body.I(nValue);
    return body;
}

// Head, rounds and cards are separate builders so that a refusal case can replace one part with a
// false count and keep the others valid.
Bytes BattleParam(const std::vector<int>& vCards = {HERO_A, 1, HERO_B, 2, HERO_C, 3})
{
    return ParamHead().Add(ParamRounds()).Add(ParamCards(vCards));
}

// A victory on stage 101: level 5 -> 6, exp 120, stamina 40, gold 5000, 200 s to the next
// point, 2 entries today, 3 stars; drops: a new card, an unknown card, item 61, a drop of
// kind 3; extra items 63 and 0; friend points 70, 15 earned; card results for an owned and
// an unowned card; one triple handed on.
Body Victory(int nStage = STAGE, int nThew = 40, int nThewSeconds = 200)
{
    // The 4, 2 and 1 at the start of the later rows are counts: four drops of kind and id, two
    // card results of card, experience and level, and one triple. The row between them has no
    // count; its two item places are fixed and 0 means none.
    return Body()
        .Ints({5, 6, 120, nThew})
        .U64(5000)
        .Ints({nThewSeconds, nStage, 2, 3})
        .Ints({4, 1, HERO_NEW, 1, 9999, 2, 61, 3, 62})
        .Ints({63, 0, 70, 15})
        .Ints({2, HERO_A, 500, 8, HERO_NOT_OWNED, 10, 2})
        .Ints({1, 7, 8, 9});
}

// A sweep of stage 101 done 7 times; the drops of the first five sweeps, then those of a
// sixth that is not read.
Body MopUp(int nStage = STAGE)
{
    // The first row is stage, sweeps done, level, experience and stamina; the 64-bit value is the
    // gold. Then come lists of drop pairs, each with its count in front, so the empty third sweep
    // is a bare 0. Item 64 stands in the first and fourth list, item 65 in the fifth, and item 66
    // only in the sixth.
    return Body()
        .Ints({nStage, 7, 6, 10, 30})
        .U64(900)
        .Ints({100, 3})
        .Ints({2, 1, HERO_NEW, 2, 64})
        .Ints({1, 1, HERO_A})
        .Ints({0})
        .Ints({1, 2, 64})
        .Ints({1, 2, 65})
        .Ints({1, 2, 66});
}
} // namespace

TEST(BattleStageKindTest, StageKindsChooseTheFightsMessages)
{
    struct SCase
    {
        int nKind;
        int nActivityType;
        EFightKind eKind;
        SFightMessages messages;
    };
    // The numbers after the kind are enter, enter next, start reply, victory and failure. Among
    // these rows the activity type matters for kind 4 alone: with 0 it stays an ordinary stage
    // fight on message 58, with 2 it becomes an activity fight on 228. Kind 9 has no messages of
    // its own and falls back to the ordinary fight.
    const SCase cases[] = {
        {0, 0, EFightKind_Fuben, {EFightKind_Fuben, 58, 0, 30022, 59, 60}},
        {3, 5, EFightKind_Fuben, {EFightKind_Fuben, 58, 0, 30022, 59, 60}},
        {4, 0, EFightKind_Fuben, {EFightKind_Fuben, 58, 0, 30022, 59, 60}},
        {4, 2, EFightKind_Activity, {EFightKind_Activity, 228, 0, 30197, 229, 229}},
        {5, 0, EFightKind_Arena, {EFightKind_Arena, 208, 212, 30022, 209, 210}},
        {6, 0, EFightKind_Final, {EFightKind_Final, 215, 0, 30183, 216, 218}},
        {7, 0, EFightKind_Pvp, {EFightKind_Pvp, 249, 258, 30217, 250, 251}},
        {8, 1, EFightKind_Crusade, {EFightKind_Crusade, 280, 281, 30240, 282, 283}},
        {9, 0, EFightKind_Fuben, {EFightKind_Fuben, 58, 0, 30022, 59, 60}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("kind " + std::to_string(c.nKind) + ", activity type " +
                     std::to_string(c.nActivityType));
        const EFightKind eKind = CBattleSend::GetFightKind(c.nKind, c.nActivityType);
        EXPECT_EQ(c.eKind, eKind);
        const SFightMessages& messages = CBattleSend::GetFightMessages(eKind);
        EXPECT_EQ(c.messages.uEnter, messages.uEnter);
        EXPECT_EQ(c.messages.uEnterNext, messages.uEnterNext);
        EXPECT_EQ(c.messages.uStartReply, messages.uStartReply);
        EXPECT_EQ(c.messages.uVictory, messages.uVictory);
        EXPECT_EQ(c.messages.uFailure, messages.uFailure);
    }
}

TEST_F(BattleProtocolTest, EachRequestGoesOutAfterTheLinkWithItsBody)
{
    // The numbers every fight result reads.
    Player().GetBattleHelper()->SetExchangeCount(7);
    // The exam block is eight numbers that stay at 10000 unless set. Setting entry 2 to 12 and
    // entry 8 to 18 checks both the default and the places, counted from 1.
    Player().GetNewExamLogic()->InitExamParam(2, 12);
    Player().GetNewExamLogic()->InitExamParam(8, 18);
    // Eight different bytes, so a helper id written in the wrong byte order or cut to 32 bits
    // would not match.
    Friends()->SetHelpedFightFriend(0x0102030405060708ULL);
    CAnswerStatistical* pStats = CGameLogicMgr::m_pInstance->GetAnswerStatistical();
    // Pushed with 9 first, yet the body is expected in order of id: two entries, then 5 with 1
    // right of 2, then 9 with 1 right of 1.
    pStats->PushStatisticalParam(9, true);
    pStats->PushStatisticalParam(5, true);
    pStats->PushStatisticalParam(5, false);
    // Slots 36 to 40 receive 1 to 5, different values that show the answer tool counts go out in
    // slot order.
    for (int nSlot = 36; nSlot <= 40; ++nSlot)
        Numbers().SetSlot(nSlot, nSlot - 35);
    // The values sent for the two boxes. Slots 27 and 28 decide whether they are sent at all, as
    // the four victory cases show.
    Numbers().SetSlot(33, 31);
    Numbers().SetSlot(34, 41);
    CBattleQueueHelper* pQueues = CGameLogicMgr::m_pInstance->GetBattleQueueHelper();
    // One card is enough for a line-up to enter. The index 3 is also the second number of the
    // enter body.
    pQueues->SetBattleQueue(3, {HERO_A, 0, 0, 0, 0});
    pQueues->SetNowBattleQueueIndex(3);

    const Bytes exam = Body().Ints({10000, 12, 10000, 10000, 10000, 10000, 10000, 18});
    const Bytes stats = Body().Ints({2, 5, 1, 2, 9, 1, 1});
    const Bytes tools = Body().Ints({1, 2, 3, 4, 5});
    const Bytes helper = Body().U64(0x0102030405060708ULL);
    // Called inside the send functions, not while the table is built: the cases share one player,
    // so the flags have to be set just before the victory that reads them.
    auto boxes = [this](int nFirst, int nSecond)
    {
        Numbers().SetSlot(27, nFirst);
        Numbers().SetSlot(28, nSecond);
    };
    struct SCase
    {
        const char* szWhat;
        std::function<bool()> fnSend;
        unsigned nMsgId;
        Bytes body;
    };
    // A victory is exchanges, exam block, helper, the value of each offered box, statistics and
    // tools. A box not offered leaves no placeholder, so the body gets shorter. The failure has
    // only exam block, statistics and tools.
    const SCase cases[] = {
        {"enter", [] { return CBattleSend::SendEnterFuBen(STAGE); }, 58, Body().Ints({STAGE, 3})},
        {"victory with box 1 offered",
         [&]
         {
             boxes(1, 0);
             return CBattleSend::SendBattleVictory();
         },
         59, Body().I(7).Add(exam).Add(helper).I(31).Add(stats).Add(tools)},
        {"victory with no box offered",
         [&]
         {
             boxes(0, 0);
             return CBattleSend::SendBattleVictory();
         },
         59, Body().I(7).Add(exam).Add(helper).Add(stats).Add(tools)},
        {"victory with box 2 offered",
         [&]
         {
             boxes(0, 1);
             return CBattleSend::SendBattleVictory();
         },
         59, Body().I(7).Add(exam).Add(helper).I(41).Add(stats).Add(tools)},
        {"victory with both boxes offered",
         [&]
         {
             boxes(1, 1);
             return CBattleSend::SendBattleVictory();
         },
         59, Body().I(7).Add(exam).Add(helper).I(31).I(41).Add(stats).Add(tools)},
        {"failure", [] { return CBattleSend::SendBattleFailure(); }, 60,
         Body().Add(exam).Add(stats).Add(tools)},
        {"star reward", [] { return CBattleSend::SendGetFubenStarReward(CHAPTER); }, 88, Body().I(CHAPTER)},
        {"sweep", [] { return CBattleSend::SendMopUp(STAGE, 3); }, 89, Body().Ints({STAGE, 3})},
        {"revive", [] { return CBattleSend::SendRelive(); }, 90, Body().Byte(0)},
        {"answer tool of the bag", [] { return CBattleSend::SendUseATItem(ITEM_REMOVE_TWO); }, 91,
         Body().I(ITEM_REMOVE_TWO)},
        {"answer tool for rune", [] { return CBattleSend::SendDiamondAT(2); }, 92, Body().I(2)},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        // The server keeps all frames of the test, so a case finds its own from here on: the link
        // at nBefore and the request right after it.
        const size_t nBefore = m_server.GetFrameCount();
        ASSERT_TRUE(c.fnSend());
        ASSERT_TRUE(m_server.WaitForFrames(nBefore + 2, 3000));
        const std::vector<Server::SFrame> frames = m_server.GetFrames();
        // Each request goes on a fresh connection that its link message opened.
        EXPECT_EQ(38u, frames[nBefore].nMsgId);
        EXPECT_EQ(frames[nBefore].nConnection, frames[nBefore + 1].nConnection);
        EXPECT_EQ(c.nMsgId, frames[nBefore + 1].nMsgId);
        EXPECT_EQ(c.body, frames[nBefore + 1].body);
    }
    // One accepted connection for each case confirms that no request reused the connection of the
    // one before.
    EXPECT_EQ(static_cast<int>(sizeof(cases) / sizeof(cases[0])), m_server.GetAcceptCount());
    // Every request asked for the wait panel.
    size_t nWaits = 0;
    // This 59 is the number of the panel type; that the victory message has the same number is
    // chance.
    for (const std::string& strCall : m_pUI->m_vecWaitCalls)
        nWaits += strCall == "show 59" ? 1 : 0;
    EXPECT_EQ(sizeof(cases) / sizeof(cases[0]), nWaits);

    // A line-up without a card enters nothing: not even the link goes out.
    pQueues->SetNowBattleQueueIndex(4);
    // Line-up 4 was not filled. The empty send queue shows that the request was turned down before
    // anything was queued, not merely that it has not gone out yet.
    EXPECT_FALSE(CBattleSend::SendEnterFuBen(STAGE));
    EXPECT_EQ(0u, Net()->GetSendQueueSize());
}

// Frames are counted from the start of the test and come in pairs: 0 and 1 are link and victory, 2
// and 3 link and resend, 4 and 5 link and failure.
TEST_F(BattleProtocolTest, OnlyTheVictoryIsKeptForResend)
{
    Player().GetBattleHelper()->SetExchangeCount(4);
    ASSERT_TRUE(CBattleSend::SendBattleVictory());
    ASSERT_TRUE(m_server.WaitForFrames(2, 3000));
    const Bytes victoryBody = m_server.GetFrames()[1].body;
    ASSERT_TRUE(ResendCache()->HasCopy());
    EXPECT_EQ(59u, ResendCache()->GetMsgId());
    EXPECT_TRUE(ResendCache()->GetResendFlag());

    // Confirming the load-fail panel sends the same victory again, after a fresh link.
    ASSERT_TRUE(ResendCache()->SendMessageCache());
    ASSERT_TRUE(m_server.WaitForFrames(4, 3000));
    EXPECT_EQ(38u, m_server.GetFrames()[2].nMsgId);
    EXPECT_EQ(59u, m_server.GetFrames()[3].nMsgId);
    EXPECT_EQ(victoryBody, m_server.GetFrames()[3].body);

    // Any later battle request is not kept, so the victory is no longer resent.
    ASSERT_TRUE(CBattleSend::SendBattleFailure());
    ASSERT_TRUE(m_server.WaitForFrames(6, 3000));
    EXPECT_FALSE(ResendCache()->GetResendFlag());
}

TEST_F(BattleProtocolTest, BattleParametersFillTheFightCacheLineUpAndNumbers)
{
    // Slots 33 and 35 start at other values than 0, so finding 0 afterwards proves that the reply
    // reset them.
    Numbers().SetSlot(33, 5);
    Numbers().SetSlot(35, 4);
    Deliver(30022, BattleParam());

    for (const auto& expected : std::vector<std::pair<int, int>>{
             {24, 3}, {9, STAGE}, {27, 1}, {28, 0}, {31, 2}, {32, 0}, {33, 0}, {35, 0}})
        EXPECT_EQ(expected.second, Numbers().GetSlot(expected.first)) << "player number " << expected.first;
    EXPECT_EQ(2, Player().GetBattleHelper()->GetRoundCount());
    // The fight has started with no exchange yet.
    EXPECT_EQ(0, Player().GetBattleHelper()->GetExchangeCount());

    std::vector<MobParam> vRound;
    ASSERT_TRUE(Cache().GetIndexParam(0, vRound));
    ASSERT_EQ(2u, vRound.size());
    EXPECT_EQ(MONSTER_1, vRound[0].m_nCardId);
    EXPECT_EQ(MobParam::MOB_TABLE, vRound[0].m_eType);
    // The drops are asked for by round and place, and cards and items are kept apart: the monster
    // at place 1 of round 0 gives card 1002 in one list and item 77 in the other.
    EXPECT_EQ(std::vector<int>{HERO_B}, Cache().GetDropCardItemID(0, 1));
    EXPECT_EQ(std::vector<int>{77}, Cache().GetDropItemItemID(0, 1));
    EXPECT_EQ(MONSTER_2, vRound[1].m_nCardId);
    EXPECT_EQ(3, vRound[1].m_nPos);
    EXPECT_EQ(std::vector<int>{88}, Cache().GetDropItemItemID(1, 2));

    // The owned cards at their positions, and the friend helper after the last of them.
    CCardContainer* pCards = Player().GetCardContainer();
    const int expectedCards[] = {HERO_A, HERO_B, HERO_C};
    for (int nPos = 1; nPos <= 3; ++nPos)
    {
        // Compares pointers: the line-up refers to the player's own card objects, whereas the
        // fight cache holds its own record with the card's figures.
        EXPECT_EQ(pCards->GetCardDataByItemID(expectedCards[nPos - 1]), LineUp().GetBattleCardData(nPos));
        const MobParam* pFighter = Cache().GetAttackParam(nPos);
        ASSERT_NE(nullptr, pFighter);
        EXPECT_EQ(expectedCards[nPos - 1], pFighter->m_nCardId);
        EXPECT_EQ(MobParam::MOB_PLAYER, pFighter->m_eType);
    }
    EXPECT_EQ(5, Cache().GetAttackParam(1)->m_nLevel);
    // The record lists the slots that carry equipment, hence 2 and not the item's id.
    EXPECT_EQ(std::vector<int>{2}, Cache().GetAttackParam(1)->m_vEquip);
    EXPECT_EQ(2, Cache().GetAttackParam(2)->m_nStars);
    // The last card read stands at position 3, so the helper takes 4.
    EXPECT_EQ(Friends()->GetFriendCard(), LineUp().GetBattleCardData(4));
    ASSERT_NE(nullptr, Cache().GetAttackParam(4));
    EXPECT_EQ(HELPER_CARD, Cache().GetAttackParam(4)->m_nCardId);
    EXPECT_EQ(9, Cache().GetAttackParam(4)->m_nLevel);
    EXPECT_TRUE(Friends()->GetInFightBattle());

    // The fight loads its own cards from what the reply stored.
    Player().RealEnterFuBen();
    CBattleHelper* pFight = Player().GetBattleHelper();
    CBattleMgr* pFlow = CGameLogicMgr::m_pInstance->GetBattleMgr();
    for (int nSlot = 1; nSlot <= 4; ++nSlot)
        EXPECT_TRUE(pFlow->IsPlayerLive(nSlot)) << "slot " << nSlot;
    EXPECT_EQ(HELPER_CARD, pFight->GetCardData(4)->GetCardItemID());
    // The fight must work on separate card objects; if it shared them, damage in the fight would
    // reach the cards the player owns.
    EXPECT_NE(LineUp().GetBattleCardData(1), pFight->GetCardData(1));
    // Enemy slots follow the six own ones, so place 1 becomes slot 7 and place 3 becomes slot 9.
    EXPECT_EQ(MONSTER_1, pFight->GetCardData(7)->GetCardItemID());
    EXPECT_EQ(MONSTER_2, pFight->GetCardData(9)->GetCardItemID());
    EXPECT_TRUE(pFlow->IsMobLive(7));
    EXPECT_TRUE(pFlow->IsMobLive(9));

    // A skill use of the first hero is resolved on those cards, and only on them.
    CCardData* pOwned = pCards->GetCardDataByItemID(HERO_A);
    // Remembered before the blow so that the last check can show the owned card lost and gained
    // nothing.
    const int nOwnedHp = pOwned->GetBattleParam().m_nHp;
    ASSERT_TRUE(pFight->UseSkill(1, 401, 1));
    ASSERT_EQ(1u, pFlow->GetBattleDataList().size());
    const SAttackEffect* pEffect = pFlow->GetBattleDataList()[0]->GetEffect(0);
    ASSERT_NE(nullptr, pEffect);
    ASSERT_EQ(1u, pEffect->vTargets.size());
    const int nTarget = pEffect->vTargets[0];
    // The skill strikes one enemy and either living one is a valid choice, so the test accepts
    // both and carries on with the one struck.
    EXPECT_TRUE(nTarget == 7 || nTarget == 9) << nTarget;
    // Taken from the fight's card, not from the table's 100, so the expectation includes whatever
    // the card's level adds. Damage is a whole number, hence the truncation.
    const int nAttack = TruncToInt(pFight->GetCardData(1)->GetPropertyValue(CCardData::PROP_ATTACK));
    EXPECT_EQ(std::vector<int>{nAttack}, pEffect->vValues);
    EXPECT_EQ(500 - nAttack, pFight->GetCardData(nTarget)->GetBattleParam().m_nHp);
    EXPECT_EQ(nAttack, pFight->GetTotalHurt());
    EXPECT_EQ(nOwnedHp, pOwned->GetBattleParam().m_nHp);
}

TEST_F(BattleProtocolTest, FriendHelperStandsAfterTheLastCardReadWhileThatIsAPosition)
{
    struct SCase
    {
        const char* szWhat;
        std::vector<int> vCards;
        uint64_t uHelper;
        int nHelperPos; // 0: not added
    };
    // The helper's position is that of the last card read plus one, valid from 1 to 6. Cards at 5
    // and then 2 give 3, not 6; an empty list counts from 0 and gives 1; a card at 6 would give 7,
    // so no helper joins. In the last two cases the position would be free but no candidate
    // matches the id.
    const SCase cases[] = {
        {"after position 3", {HERO_A, 1, HERO_B, 2, HERO_C, 3}, HELPER_ID, 4},
        {"after the last read, not the highest", {HERO_A, 5, HERO_B, 2}, HELPER_ID, 3},
        {"no card read", {}, HELPER_ID, 1},
        {"after position 6", {HERO_A, 6}, HELPER_ID, 0},
        {"a helper that is no candidate", {HERO_A, 1}, 556, 0},
        {"no helper chosen", {HERO_A, 1}, 0, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        // The cases share one player, so the flag is cleared first; otherwise a helper from an
        // earlier case could pass for one of this case.
        Friends()->SetInFightBattle(false);
        Friends()->SetHelpedFightFriend(c.uHelper);
        Deliver(30022, BattleParam(c.vCards));
        EXPECT_EQ(c.nHelperPos != 0, Friends()->GetInFightBattle());
        for (int nPos = 1; nPos <= 6; ++nPos)
        {
            const bool bHelper = nPos == c.nHelperPos;
            EXPECT_EQ(bHelper, LineUp().GetBattleCardData(nPos) == Friends()->GetFriendCard())
                << "position " << nPos;
            const MobParam* pFighter = Cache().GetAttackParam(nPos);
            EXPECT_EQ(bHelper, pFighter != nullptr && pFighter->m_nCardId == HELPER_CARD)
                << "position " << nPos;
        }
        // After a card at 6 the helper must be left out, not stored one place beyond the line-up.
        EXPECT_EQ(nullptr, Cache().GetAttackParam(7));
    }
}

TEST_F(BattleProtocolTest, VictoryRewardsReachTheNumbersBagCardsAndProgress)
{
    Listen("Main_ThewAllRefresh");
    Listen("Player_Levelup");
    // An entry has to exist beforehand, or the empty statistics at the end would prove nothing
    // about the reset.
    CGameLogicMgr::m_pInstance->GetAnswerStatistical()->PushStatisticalParam(5, true);
    Deliver(30023, Victory());

    EXPECT_EQ(6, Numbers().GetCurLevel());
    EXPECT_EQ(120, Numbers().GetExp());
    EXPECT_EQ(40, Numbers().GetCurThew());
    EXPECT_EQ(5000u, Numbers().GetGold());
    // Below the stamina ceiling the countdown restarts with the seconds of the reply.
    ASSERT_EQ(1, PostCount("Main_ThewAllRefresh"));
    EXPECT_EQ(200, Posts("Main_ThewAllRefresh")[0].GetInt());
    EXPECT_EQ(70, Numbers().GetSlot(CDynamicData::SLOT_FRIEND_POINT));
    EXPECT_EQ(15u, Friends()->GetGetFriendPoint());

    const FubenBaseData* pProgress = Player().GetFubenMgr()->GetFubenBaseDataById(STAGE);
    ASSERT_NE(nullptr, pProgress);
    EXPECT_EQ(3, pProgress->nStar);
    EXPECT_EQ(2, pProgress->nEnterNum);
    // The stage had 1 star and now has 3; the chapter total follows to 3, not to 4, because the
    // new result replaces the old one.
    EXPECT_EQ(3, Player().GetFubenMgr()->GetFubenMapDataByID(CHAPTER)->nStar);
    EXPECT_EQ(3, Cache().GetStarWon());

    // The new card and the items are the drops won; the unknown card and kind 3 are not.
    const std::vector<DropParam>& vWon = Cache().GetDropWon();
    ASSERT_EQ(3u, vWon.size());
    EXPECT_EQ(1, vWon[0].nType);
    EXPECT_EQ(HERO_NEW, vWon[0].nId);
    EXPECT_EQ(61, vWon[1].nId);
    // The first of the two extra item places. The second holds 0 and adds no drop, which keeps the
    // list at three.
    EXPECT_EQ(63, vWon[2].nId);
    const CCardData* pNew = Player().GetCardContainer()->GetCardDataByItemID(HERO_NEW);
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(1, pNew->GetLevel());
    EXPECT_EQ(2, pNew->GetStars());
    EXPECT_EQ(1, Bag().GetPropsNum(61));
    EXPECT_EQ(0, Bag().GetPropsNum(62));
    EXPECT_EQ(1, Bag().GetPropsNum(63));
    // Two kinds of item, 61 and 63. A third would mean that the drop of kind 3 or the empty extra
    // place had reached the bag.
    EXPECT_EQ(2, Bag().GetItemCount());

    const CCardData* pHero = Player().GetCardContainer()->GetCardDataByItemID(HERO_A);
    EXPECT_EQ(500, pHero->GetExp());
    EXPECT_EQ(8, pHero->GetLevel());
    EXPECT_EQ(nullptr, Player().GetCardContainer()->GetCardDataByItemID(HERO_NOT_OWNED));

    // The result screen over a closed message box, the level-up and the statistics reset.
    EXPECT_EQ((std::vector<std::string>{"show 3", "show 4", "hide 6", "hide 110", "hide 8"}),
              g_vecScreenCalls);
    EXPECT_EQ(1, PostCount("Player_Levelup"));
    std::map<int, AnswerStatisticalParam> mapStats;
    CGameLogicMgr::m_pInstance->GetAnswerStatistical()->GetAnswerMap(mapStats);
    EXPECT_TRUE(mapStats.empty());

    // A won activity stage counts one more entry of its activity.
    CActivityHelper* pActivity = CGameLogicMgr::m_pInstance->GetActivityHelper();
    EXPECT_EQ(0, pActivity->GetGoActivityNum(7));
    // Stage 102 belongs to activity 7 and its activity type has not been set in this test, so this
    // is the case in which the victory itself counts the entry.
    Deliver(30023, Victory(ACTIVITY_STAGE));
    EXPECT_EQ(1, pActivity->GetGoActivityNum(7));
}

// Stamina from an earlier reply near INT_MIN and countdown seconds of 2^31 as a float are
// held at the int range, not wrapped (the fuzzer's reproducers are in its corpus).
TEST_F(BattleProtocolTest, ExtremeStaminaAndSecondsAreHeldAtTheIntRange)
{
    Listen("Main_ThewAllRefresh");
    // The gain up to 40 would be 40 + 2,147,483,647 = 2,147,483,687, which an int cannot hold.
    Numbers().SetCurThew(INT_MIN + 1);
    // As a float INT_MAX rounds up to 2,147,483,648, one more than an int can take, so turning it
    // back without a limit would be undefined in C++.
    Deliver(30023, Victory(STAGE, 40, INT_MAX));
    EXPECT_EQ(40, Numbers().GetCurThew());
    ASSERT_EQ(1, PostCount("Main_ThewAllRefresh"));
    EXPECT_EQ(INT_MAX, Posts("Main_ThewAllRefresh")[0].GetInt());
    EXPECT_EQ(INT_MAX, Player().GetThewHelper()->GetSurplusTime());
}

TEST_F(BattleProtocolTest, FailureSetsTheStaminaAndShowsTheResult)
{
    Listen("Main_ThewEnough");
    CGameLogicMgr::m_pInstance->GetAnswerStatistical()->PushStatisticalParam(5, true);
    // The stamina of 120 is above the ceiling of 100, so the 30 that follows it starts no
    // countdown.
    Deliver(30024, Body().Ints({120, 30}));

    EXPECT_EQ(120, Numbers().GetCurThew());
    // At the stamina ceiling no countdown runs.
    EXPECT_EQ(1, PostCount("Main_ThewEnough"));
    EXPECT_FALSE(Player().GetThewHelper()->IsRestoring());
    // Panel 4 comes before panel 3 here, the reverse of a victory. The list is compared in order,
    // so swapping the two calls fails the test.
    EXPECT_EQ((std::vector<std::string>{"show 4", "show 3", "hide 6", "hide 8"}), g_vecScreenCalls);
    std::map<int, AnswerStatisticalParam> mapStats;
    CGameLogicMgr::m_pInstance->GetAnswerStatistical()->GetAnswerMap(mapStats);
    EXPECT_TRUE(mapStats.empty());
}

TEST_F(BattleProtocolTest, StarRewardAppliesEachRewardWhileTheBodyHoldsData)
{
    Listen("Card_Show");
    AddScreen<CTestFubenBaseListUI>(45);
    CTestRewardConfirmUI* pDialog = AddScreen<CTestRewardConfirmUI>(124);
    // The reply marks its tiers in the chapter's progress, so that progress has to exist before
    // the delivery.
    ASSERT_NE(nullptr, Player().GetFubenMgr()->GetFubenMapDataByID(CHAPTER));

    // Seven rewards promised, six follow: the body ends after a whole reward.
    Deliver(30062, Body()
                       .Ints({CHAPTER, 2, 3, 6, 7})
                       .I(1)
                       .U64(1500)
                       .Ints({2, 80})
                       .Ints({3, HERO_REWARD, 2})
                       .Ints({3, HERO_A, 4})
                       .Ints({4, 61, 3})
                       .I(8));

    const CFubenData* pChapter = Player().GetFubenMgr()->GetFubenMapDataByID(CHAPTER);
    // Both tiers of the reply, 3 and 6, are marked with 1. The number behind them, 7, is the count
    // of rewards and not a third tier.
    EXPECT_EQ((std::map<int, unsigned char>{{3, 1}, {6, 1}}), pChapter->mapStarReward);
    // Gold and rune arrive as new totals, not as gains: 1500 is what the player has now, up from
    // 1000.
    EXPECT_EQ(1500u, Numbers().GetGold());
    EXPECT_EQ(80, Numbers().GetRune());
    const CCardData* pCard = Player().GetCardContainer()->GetCardDataByItemID(HERO_REWARD);
    ASSERT_NE(nullptr, pCard);
    // The stars come from the reward itself, unlike those of a card won as a drop, which come from
    // the card table.
    EXPECT_EQ(2, pCard->GetStars());
    EXPECT_EQ(3, Bag().GetPropsNum(61));

    // The card reveal for each card; a card of a hero already owned gives no card object.
    ASSERT_EQ(2, PostCount("Card_Show"));
    EXPECT_EQ(HERO_REWARD, Posts("Card_Show")[0].GetInt());
    // The flag tells whether the hero was owned before: false for the new HERO_REWARD, true for
    // HERO_A.
    EXPECT_FALSE(Posts("Card_Show")[0].GetBool());
    EXPECT_EQ(HERO_A, Posts("Card_Show")[1].GetInt());
    EXPECT_TRUE(Posts("Card_Show")[1].GetBool());

    // One panel 78 for each of the two cards, then the list's star panel, and the dialog last.
    EXPECT_EQ((std::vector<std::string>{"show 78", "show 78", "list star reward 9", "show 124"}),
              g_vecScreenCalls);
    // The dialog is given gains where the reply had totals: gold 1500 - 1000 = 500 and rune 80 -
    // 50 = 30. A card counts as 1 whatever its stars, and kind 8, which has no values in the body,
    // still gets a triple with zeros.
    EXPECT_EQ((std::vector<int>{1, 0, 500, 2, 0, 30, 3, HERO_REWARD, 1, 3, HERO_A, 1, 4, 61, 3, 8, 0, 0}),
              pDialog->m_vRewards);
}

TEST_F(BattleProtocolTest, SweepReadsFiveSweepsAndMultipliesTheFixedDropsWithoutOverflow)
{
    Listen("Main_UpdateMop");
    Listen("Player_Levelup");
    AddScreen<CTestFubenBaseListUI>(45);
    Deliver(30065, MopUp());

    EXPECT_EQ(6, Numbers().GetCurLevel());
    EXPECT_EQ(10, Numbers().GetExp());
    EXPECT_EQ(30, Numbers().GetCurThew());
    EXPECT_EQ(900u, Numbers().GetGold());
    EXPECT_EQ(3, Player().GetFubenMgr()->GetFubenBaseDataById(STAGE)->nEnterNum);

    // The sixth sweep's drop is not read; the fixed drops come 7 times, the large count held
    // at the int range.
    EXPECT_EQ(2, Bag().GetPropsNum(64));
    // Item 65 stands only in the fifth list, so this shows that the fifth sweep is read, just as
    // the 0 for item 66 shows that the sixth is not.
    EXPECT_EQ(1, Bag().GetPropsNum(65));
    EXPECT_EQ(0, Bag().GetPropsNum(66));
    // The table gives 2 for one sweep and the reply says 7 sweeps, so 14: the fixed drops follow
    // the number of sweeps done, not the five whose drops are read.
    EXPECT_EQ(14, Bag().GetPropsNum(61));
    EXPECT_EQ(std::numeric_limits<int>::max(), Bag().GetPropsNum(62));
    EXPECT_NE(nullptr, Player().GetCardContainer()->GetCardDataByItemID(HERO_NEW));

    CMopUpUIHelper* pMopUp = CGameLogicMgr::m_pInstance->GetMopUpUIHelper();
    // Only five sweeps have drops to show: the cache plays five of the seven.
    EXPECT_EQ(5, pMopUp->GetMopNum());
    EXPECT_EQ(STAGE, pMopUp->GetFubenBaseId());
    std::vector<int> vCards;
    // Sweeps are indexed from 0, so 1 is the second sweep, whose only drop is the card HERO_A.
    ASSERT_TRUE(pMopUp->GetMopDropCard(1, vCards));
    EXPECT_EQ(std::vector<int>{HERO_A}, vCards);
    std::map<int, int> mapItems;
    ASSERT_TRUE(pMopUp->GetMopDropItem(0, mapItems));
    EXPECT_EQ((std::map<int, int>{{64, 1}}), mapItems);
    EXPECT_EQ(40, pMopUp->GetMopDropMoney(4));
    EXPECT_EQ(15, pMopUp->GetMopDropExp(2));
    // The new card was a new card object; the card of a hero already owned was not.
    EXPECT_TRUE(pMopUp->GetCardGetState());
    // The same call as before gives a different answer because it moves on by one card, so the two
    // checks must stay in this order.
    EXPECT_FALSE(pMopUp->GetCardGetState());
    // The helper keeps stamina and level from before the reply, 50 and 5, although the player's
    // numbers already stand at 30 and 6.
    EXPECT_EQ(50, pMopUp->GetLastThew());
    EXPECT_EQ(5, pMopUp->GetLastLevel());

    EXPECT_EQ((std::vector<std::string>{"list entries", "hide 114", "show 115"}), g_vecScreenCalls);
    EXPECT_EQ(1, PostCount("Main_UpdateMop"));
    EXPECT_EQ(1, PostCount("Player_Levelup"));
}

TEST_F(BattleProtocolTest, ReviveFillsTheFightsOwnCardsNotTheOwnedCards)
{
    Deliver(30022, BattleParam());
    Player().RealEnterFuBen();
    CBattleHelper* pFight = Player().GetBattleHelper();
    CBattleMgr* pFlow = CGameLogicMgr::m_pInstance->GetBattleMgr();
    CCardData* pOwned = Player().GetCardContainer()->GetCardDataByItemID(HERO_A);
    // A fallen hero is recorded in three places: the card's health, the live state of the fight
    // flow and the live heroes of the battle helper. All three are set by hand so that the revive
    // has to restore each of them.
    pFight->GetCardData(1)->GetBattleParam().m_nHp = 0;
    pFlow->DeletePlayerLiveState(1);
    pFight->DeleteHeroLiveParam(1);
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 30);
    Numbers().SetSlot(CDynamicData::SLOT_RELIVE_COUNT, 1);

    // Without the battle scene only the price and the count change.
    Deliver(30066, Body().I(20));
    // The reply carries the price, not the new total: 30 - 20 = 10.
    EXPECT_EQ(10, Numbers().GetRune());
    EXPECT_EQ(2, Numbers().GetReliveCount());
    EXPECT_EQ(0, pFight->GetCardData(1)->GetCurAngerNums());
    EXPECT_FALSE(pFlow->IsPlayerLive(1));

    AddScreen<CTestStandUI>(5);
    // From here on only the calls caused by the second revive are compared.
    g_vecScreenCalls.clear();
    // More than the rune held leaves 0.
    Deliver(30066, Body().I(50));
    EXPECT_EQ(0, Numbers().GetRune());
    EXPECT_EQ(3, Numbers().GetReliveCount());
    EXPECT_EQ((std::vector<std::string>{"open stand", "hide 8"}), g_vecScreenCalls);
    EXPECT_TRUE(pFlow->IsPlayerLive(1));
    // All of them stand again: the three heroes and the friend's helper in slot 4.
    EXPECT_EQ(4, pFight->GetHeroLiveNum());
    EXPECT_EQ(1000, pFight->GetCardData(1)->GetBattleParam().m_nHp);
    EXPECT_EQ(4, pFight->GetCardData(1)->GetCurAngerNums());
    // Slot 2 had not fallen, yet its anger is filled as well, so the revive treats the whole side
    // and not just the dead.
    EXPECT_EQ(4, pFight->GetCardData(2)->GetCurAngerNums());
    EXPECT_EQ(0, pOwned->GetCurAngerNums());
}

TEST_F(BattleProtocolTest, GoldRuneAndAnswerTools)
{
    // Two pieces, so that one is left after the first use and the later uncharged attempts can be
    // seen to leave it there.
    Bag().AddProps(ITEM_REMOVE_TWO, 2, EItemSource_Default);
    CTestAnswerUI* pAnswer = AddScreen<CTestAnswerUI>(6);

    // This amount is 2 to the power 32, whose lower half is 0, so a reader that took only 32 bits
    // would end with no gold.
    Deliver(30063, Body().U64(0x100000000ULL));
    EXPECT_EQ(0x100000000ULL, Numbers().GetGold());
    // Sets the rune to 6; it is a total, not an addition to the 50 from the set-up.
    Deliver(30064, Body().I(6));
    EXPECT_EQ(6, Numbers().GetRune());

    Deliver(30067, Body().I(ITEM_REMOVE_TWO));
    EXPECT_EQ(1, Bag().GetPropsNum(ITEM_REMOVE_TWO));
    // A tool bought with rune takes its price even below 0.
    Deliver(30068, Body().I(2));
    // Kind 2 costs 10, so 6 becomes -4. Kind 1 then costs 5 and leads to -9. Kind 3 is no tool: it
    // costs nothing and calls no screen.
    EXPECT_EQ(-4, Numbers().GetRune());
    Deliver(30068, Body().I(1));
    EXPECT_EQ(-9, Numbers().GetRune());
    Deliver(30068, Body().I(3));
    EXPECT_EQ(-9, Numbers().GetRune());
    // Three calls for four replies. The tool from the bag and kind 2 reach the same effect, 901;
    // kind 1 reaches 902.
    EXPECT_EQ((std::vector<std::string>{"remove two 901", "show right 902", "remove two 901"}),
              g_vecScreenCalls);

    // A tool that finds nothing to mark is not charged.
    pAnswer->m_bApplies = false;
    // The screen is still asked in both of these cases, which brings the list from three calls to
    // five; only the charge is left out.
    Deliver(30067, Body().I(ITEM_REMOVE_TWO));
    Deliver(30068, Body().I(2));
    EXPECT_EQ(1, Bag().GetPropsNum(ITEM_REMOVE_TWO));
    EXPECT_EQ(-9, Numbers().GetRune());
    EXPECT_EQ(5u, g_vecScreenCalls.size());

    // A hidden answer screen gets no tool and charges nothing.
    pAnswer->m_bApplies = true;
    pAnswer->setVisible(false);
    Deliver(30067, Body().I(ITEM_REMOVE_TWO));
    EXPECT_EQ(1, Bag().GetPropsNum(ITEM_REMOVE_TWO));
    // Still five, so a hidden screen is not even asked, unlike a visible one whose tool does not
    // apply.
    EXPECT_EQ(5u, g_vecScreenCalls.size());
}

TEST_F(BattleProtocolTest, ShortAndLyingBodiesAreRefusedWithOneLineAndChangeNothing)
{
    // A fight, a victory and a sweep already applied: what a refused body must leave alone.
    Deliver(30022, BattleParam());
    Deliver(30023, Victory());
    // With the screens in place, a body wrongly accepted would leave a call in the list; without
    // them the mistake could pass unseen.
    AddScreen<CTestFubenBaseListUI>(45);
    Deliver(30065, MopUp());
    // A count other than 0 and one piece of the tool make a revive or a tool use that slipped
    // through visible in the held text.
    Numbers().SetSlot(CDynamicData::SLOT_RELIVE_COUNT, 2);
    Bag().AddProps(ITEM_REMOVE_TWO, 1, EItemSource_Default);
    AddScreen<CTestStandUI>(5);
    AddScreen<CTestAnswerUI>(6);
    AddScreen<CTestRewardConfirmUI>(124);
    // Taken once, after all preparation. Since each refusal has to leave this text unchanged,
    // every case starts from the same state.
    const std::string strHeld = HeldState();
    g_vecScreenCalls.clear();

    struct SCase
    {
        const char* szWhat;
        unsigned short uId;
        Bytes body;
    };
    // One tier and no count of rewards yet, so each case that uses it adds its own count and a
    // reward that breaks off.
    const Bytes starRewardHead = Body().Ints({CHAPTER, 1, 3});
    // A case either stops too soon, promises more entries than its bytes can hold, or carries a
    // value that is not allowed. The cut for the sweep is 13 because the unread sixth sweep fills
    // the last 12 bytes; a smaller cut would still leave the five sweeps whole. Five card values
    // leave a card without its position.
    const SCase cases[] = {
        {"fight parameters end early", 30022, Body().Add(BattleParam()).Cut(2)},
        {"more rounds than bytes", 30022, ParamHead().I(40).Ints({0, 0}).Add(ParamCards({HERO_A, 1}))},
        {"more monsters than bytes", 30022, ParamHead().Ints({1, 0, 30}).Add(ParamCards({HERO_A, 1}))},
        {"more drops than bytes", 30022,
         ParamHead().Ints({1, 0, 1, MONSTER_1, 1, 50}).Add(ParamCards({HERO_A, 1}))},
        {"more card values than bytes", 30022,
         ParamHead().Add(ParamRounds()).Ints({40, HERO_A, 1, HERO_B, 2, HERO_C, 3})},
        {"five card values", 30022, BattleParam({HERO_A, 1, HERO_B, 2, HERO_C})},
        {"a stage the table lacks", 30022, ParamHead(999).Add(ParamRounds()).Add(ParamCards({HERO_A, 1}))},
        {"line-up position 0", 30022, BattleParam({HERO_A, 0})},
        {"line-up position 7", 30022, BattleParam({HERO_B, 2, HERO_A, 7})},
        {"victory ends early", 30023, Victory().Cut(1)},
        {"more drops won than bytes", 30023,
         Body().Ints({5, 6, 120, 40}).U64(5000).Ints({200, STAGE, 2, 3}).Ints({900, 1, HERO_NEW})},
        {"more card results than bytes", 30023,
         Body()
             .Ints({5, 6, 120, 40})
             .U64(5000)
             .Ints({200, STAGE, 2, 3, 0, 63, 0, 70, 15})
             .Ints({9, HERO_A, 1, 1})},
        {"failure ends early", 30024, Body().I(120)},
        {"more tiers than bytes", 30062, Body().Ints({CHAPTER, 50, 3})},
        {"a reward that ends early", 30062, Body().Add(starRewardHead).Ints({1, 1, 7})},
        {"a reward kind without its values", 30062, Body().Add(starRewardHead).Ints({2, 4, 61})},
        {"gold ends early", 30063, Body().I(7)},
        {"rune ends early", 30064, Body().Byte(1).Byte(2)},
        {"sweep ends early", 30065, MopUp().Cut(13)},
        {"more sweep drops than bytes", 30065,
         Body().Ints({STAGE, 1, 6, 10, 30}).U64(900).Ints({100, 3, 20, 2, 64})},
        {"a sweep of a stage never played", 30065, MopUp(STAGE_NOT_PLAYED)},
        {"revive ends early", 30066, Body().Byte(20)},
        {"answer tool ends early", 30067, Body().Byte(ITEM_REMOVE_TWO)},
        {"rune tool ends early", 30068, Body().Byte(2).Byte(0)},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        Deliver(c.uId, c.body);
        // Compared after each delivery, so a body that was applied in part before being refused is
        // caught at the case that caused it.
        EXPECT_EQ(strHeld, HeldState());
        EXPECT_TRUE(g_vecScreenCalls.empty());
    }
    // An empty body is refused before anything is read, without a line.
    for (unsigned short uId : {30022, 30023, 30024, 30062, 30063, 30064, 30065, 30066, 30067, 30068})
    {
        SCOPED_TRACE(uId);
        Deliver(uId, Bytes());
        EXPECT_EQ(strHeld, HeldState());
    }
    // An unowned card is refused on the engine's log.
    Deliver(30022, BattleParam({HERO_A, 1, HERO_NOT_OWNED, 2}));
    // HERO_A alone would be fine, but one unowned card turns down the whole fight, so the line-up
    // is not replaced in part.
    EXPECT_EQ(strHeld, HeldState());
    // (Entering the fight also reports the fight armatures this test has no files for.)
    std::vector<std::string> vEngine;
    // Only lines about armatures are filtered out; anything else the engine logged stays and would
    // break the count of one.
    for (const std::string& strLine : EngineLines())
        if (strLine.find("ArmatureDataManager") == std::string::npos)
            vEngine.push_back(strLine);
    ASSERT_EQ(1u, vEngine.size());
    // The line says that the card id 1004 was looked for and not found. It is compared as a whole,
    // so a change to the logged wording has to be made here too.
    EXPECT_EQ("CBattleHandle::ReceiveBattleParam 函数找卡牌ID : 1004 没找到", vEngine[0]);
    // One line for each refusal.
    EXPECT_EQ(sizeof(cases) / sizeof(cases[0]), LogLinesWith(": body refused, ").size());
}

namespace
{
// A timed activity fight's start on stage 102: two rounds, then the cards.
Body EnterActivity(const std::vector<int>& vCards)
{
    // The head is shorter than that of an ordinary fight, just stage and number of rounds; rounds
    // and cards have the same layout and use the same builders.
    return Body().Ints({ACTIVITY_STAGE, 2}).Add(ParamRounds()).Add(ParamCards(vCards));
}

// A ranking row of the name with card 1001 first and no other card.
Body RankRow(const std::string& strName, int nFirst)
{
    // Five card places are written in full, a place being card, level and stars, with zeros where
    // there is no card. The name follows the cards and the remaining figures follow the name.
    Body row;
    row.Ints({HERO_A, 9, 3});
    for (int k = 1; k < 5; ++k)
        row.Ints({0, 0, 0});
    return row.Text(strName).Ints({nFirst, 20, 1, 30}).U64(2).I(3).U64(4);
}

// The head is the player's own rank, two own values and the number of rows. First values fall from
// 100 by one for each row, so a row can be recognised: row 9 holds 91.
Body Ranking(int nRows, int nSelfRank = 4)
{
    Body body;
    body.Ints({nSelfRank, 50, 60, nRows});
    for (int i = 0; i < nRows; ++i)
        body.Add(RankRow("p" + std::to_string(i), 100 - i));
    return body;
}
} // namespace

// The activity replies over the same loopback road.
class ActivityProtocolTest : public BattleProtocolTest
{
protected:
    static CActivityHelper& Activities() { return *CGameLogicMgr::m_pInstance->GetActivityHelper(); }
    // Changes the table record that FillTables made, so it applies to the deliveries after it and
    // can be called again between cases.
    void SetActivityType(int nType)
    {
        CTableDataMgr::m_pInstance->GetData<CFubenBase>(TABLE_FUBEN_BASE, ACTIVITY_STAGE)
            ->SetActivityType(nType);
    }
};

TEST_F(ActivityProtocolTest, FightStartPlacesTheLineUpAndCountsOneEntry)
{
    // Type 2 makes stage 102 a timed activity, the kind whose entry is counted when the fight
    // starts.
    SetActivityType(2);
    Deliver(30197, EnterActivity({HERO_A, 1, HERO_B, 2}));
    EXPECT_EQ(ACTIVITY_STAGE, Numbers().GetCurFubenId());
    EXPECT_EQ(2, Player().GetBattleHelper()->GetRoundCount());
    std::vector<MobParam> vRound;
    ASSERT_TRUE(Cache().GetIndexParam(1, vRound));
    EXPECT_EQ(MONSTER_3, vRound[0].m_nCardId);
    // Cards at 1 and 2 put the helper at 3, the same rule as in an ordinary fight.
    EXPECT_EQ(Friends()->GetFriendCard(), LineUp().GetBattleCardData(3));
    EXPECT_EQ(1, Activities().GetGoActivityNum(7));

    // The helper takes position 6 after a card at 5, and none after a card at 6.
    struct SCase
    {
        std::vector<int> vCards;
        bool bHelper;
    };
    for (const SCase& c : {SCase{{HERO_A, 4, HERO_B, 5}, true}, SCase{{HERO_A, 6}, false}})
    {
        // Cleared for the same reason as in the ordinary fights: the delivery above had already
        // brought the helper in.
        Friends()->SetInFightBattle(false);
        Deliver(30197, EnterActivity(c.vCards));
        EXPECT_EQ(c.bHelper, Friends()->GetInFightBattle());
        EXPECT_EQ(c.bHelper, LineUp().GetBattleCardData(6) == Friends()->GetFriendCard());
    }
    // One entry from the first start and one from each of the two in the loop. Whether a helper
    // joined makes no difference to the count.
    EXPECT_EQ(3, Activities().GetGoActivityNum(7));
}

TEST_F(ActivityProtocolTest, FightStartRefusesBadLineUpsAndUnownedCards)
{
    // The held text does not contain activity entries, so the count starts at 1 and is checked on
    // its own at the end.
    Activities().SetGoActivityNum(7, 1);
    const std::string strHeld = HeldState();
    // The cases differ from a good body in one point only: an unpaired card, a position past 6, a
    // false count, an unknown stage or missing bytes at the end.
    const std::pair<const char*, Bytes> cases[] = {
        {"an odd card count", EnterActivity({HERO_A, 1, HERO_B})},
        {"position 7", EnterActivity({HERO_A, 7})},
        {"more card values than bytes",
         Body().Ints({ACTIVITY_STAGE, 2}).Add(ParamRounds()).Ints({9, HERO_A, 1})},
        {"a stage the table lacks", Body().Ints({999, 2}).Add(ParamRounds()).Add(ParamCards({HERO_A, 1}))},
        {"ends early", EnterActivity({HERO_A, 1}).Cut(2)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        Deliver(30197, c.second);
        EXPECT_EQ(strHeld, HeldState());
    }
    EXPECT_EQ(sizeof(cases) / sizeof(cases[0]),
              LogLinesWith("CActivityHandle::ReceiveEnterActivity: body refused").size());

    Deliver(30197, EnterActivity({HERO_A, 1, HERO_NOT_OWNED, 2}));
    EXPECT_EQ(strHeld, HeldState());
    // Searches for the card's number instead of comparing the whole log, so other engine lines do
    // not disturb the check.
    bool bNamed = false;
    for (const std::string& strLine : EngineLines())
        bNamed |= strLine.find("card 1004 is not owned") != std::string::npos;
    EXPECT_TRUE(bNamed);
    EXPECT_EQ(1, Activities().GetGoActivityNum(7)) << "no fight, no entry";
    EXPECT_TRUE(g_vecScreenCalls.empty());
}

TEST_F(ActivityProtocolTest, OnlyAnUntimedActivityStagesVictoryCountsAnEntry)
{
    // Stages of another "activitytype" counted their entry when 30197 started the fight.
    for (const std::pair<int, int>& c : {std::pair<int, int>{-1, 0}, {0, 1}, {1, 0}})
    {
        SCOPED_TRACE(c.first);
        SetActivityType(c.first);
        // Set back to 0 for each type, so the count afterwards is exactly what this one victory
        // added.
        Activities().SetGoActivityNum(7, 0);
        Deliver(30023, Victory(ACTIVITY_STAGE));
        // Type 0 gives 1 while -1 and 1 stay at 0: a type below zero is treated like a timed one,
        // so the test for the untimed kind is for exactly 0.
        EXPECT_EQ(c.second, Activities().GetGoActivityNum(7));
    }
}

TEST_F(ActivityProtocolTest, ResultAppliesTheRewardsAndOpensTheActivityLayout)
{
    Activities().SetGoActivityNum(7, 1);
    // Close to the body of an ordinary victory, but without the two extra item places: the friend
    // points 70 and 15 follow the drops directly. The closing 0 is an empty last list.
    Deliver(30198, Body()
                       .Ints({5, 6, 120, 40})
                       .U64(5000)
                       .Ints({200, ACTIVITY_STAGE, 2, 3})
                       .Ints({2, 1, HERO_NEW, 2, 61})
                       .Ints({70, 15})
                       .Ints({1, HERO_A, 500, 8})
                       .Ints({0}));
    EXPECT_EQ(6, Numbers().GetCurLevel());
    EXPECT_EQ(5000u, Numbers().GetGold());
    EXPECT_EQ(3, Cache().GetStarWon());
    EXPECT_NE(nullptr, Player().GetCardContainer()->GetCardDataByItemID(HERO_NEW));
    EXPECT_EQ(1, Bag().GetPropsNum(61));
    EXPECT_EQ(70, Numbers().GetSlot(CDynamicData::SLOT_FRIEND_POINT));
    EXPECT_EQ(8, Player().GetCardContainer()->GetCardDataByItemID(HERO_A)->GetLevel());
    // Panel 12 comes first; the rest of the list matches an ordinary victory up to the level-up,
    // but without hiding panel 110.
    EXPECT_EQ((std::vector<std::string>{"show 12", "show 3", "show 4", "hide 6", "hide 8"}),
              g_vecScreenCalls);
    EXPECT_EQ(1, Activities().GetGoActivityNum(7)) << "the result counts no entry";

    const std::string strHeld = HeldState();
    g_vecScreenCalls.clear();
    // Five drops are promised and a single number follows. Level, gold and stars stand before that
    // point and are complete, so the unchanged state shows that nothing is applied until the whole
    // body has been read.
    Deliver(30198, Body().Ints({5, 6, 120, 40}).U64(5000).Ints({200, ACTIVITY_STAGE, 2, 3}).Ints({5, 1}));
    EXPECT_EQ(strHeld, HeldState());
    EXPECT_TRUE(g_vecScreenCalls.empty());
}

TEST_F(ActivityProtocolTest, EntriesAndBestResultsFillTheHelperAndShowTheList)
{
    // The real screen, not a recording one, so the test asks the manager for its current panel
    // instead of reading the shared list.
    AddScreen<CActivityUI>(EUIType_ActivityUI);
    // A result from earlier that the reply does not mention; it has to be gone afterwards because
    // the reply replaces the results and does not add to them.
    Activities().AddActivityScore(300, {1, 1});
    // A best-result entry of stage 0 is its id alone.
    Deliver(30200, Body()
                       .I(2)
                       .Ints({7, 3})
                       .U64(1717000000)
                       .Ints({8, 1})
                       .U64(0)
                       .I(3)
                       .I(0)
                       .Ints({ACTIVITY_STAGE, 5, 40})
                       .Ints({STAGE, 4, 30}));
    // An activity entry is id, entries and a 64-bit time; a best result is stage, score and time.
    // The result with stage 0 has no further values, and reading two more for it would shift the
    // two results behind it.
    EXPECT_EQ(3, Activities().GetGoActivityNum(7));
    EXPECT_EQ(1717000000u, Activities().GetGoActivityTime(7));
    EXPECT_EQ(1, Activities().GetGoActivityNum(8));
    EXPECT_EQ(nullptr, Activities().GetActivityScore(300));
    ASSERT_NE(nullptr, Activities().GetActivityScore(ACTIVITY_STAGE));
    EXPECT_EQ(40, Activities().GetActivityScore(ACTIVITY_STAGE)->nTime);
    EXPECT_EQ(4, Activities().GetActivityScore(STAGE)->nScore);
    EXPECT_EQ(EUIType_ActivityUI, m_pUI->GetCurPanel());

    // Short and lying bodies change and show nothing.
    m_pUI->ClearCurUI();
    // The first body promises two activities and holds one, the second breaks off inside a best
    // result, the third has a single byte. The 9 in the first two is a value that would show at
    // once if it were stored.
    for (const Bytes body :
         {Body().I(2).Ints({7, 9}).U64(1), Body().I(0).I(2).Ints({STAGE, 9}), Body().Byte(1)})
    {
        Deliver(30200, body);
        // The first body contains a complete entry with 9 for activity 7. Finding 3 shows that
        // entries are not stored while the rest is still being read.
        EXPECT_EQ(3, Activities().GetGoActivityNum(7));
        EXPECT_EQ(4, Activities().GetActivityScore(STAGE)->nScore);
        EXPECT_EQ(EUIType_None, m_pUI->GetCurPanel());
    }
    EXPECT_EQ(3u, LogLinesWith("CActivityHandle::ReceiveActivityScore: body refused").size());
}

TEST_F(ActivityProtocolTest, RankingOfUpToTenRowsIsShownAndElevenAreNot)
{
    // No rows is a valid ranking: the player's own figures are kept and the panel is still shown.
    Deliver(30199, Ranking(0));
    EXPECT_EQ(4, Activities().m_nSelfRank);
    EXPECT_EQ(60, Activities().m_nSelfSecondValue);
    EXPECT_EQ(std::vector<std::string>{"show 107"}, g_vecScreenCalls);

    g_vecScreenCalls.clear();
    Deliver(30199, Ranking(10));
    EXPECT_EQ(10, Activities().m_nRankNum);
    const CFinishActivityInfo* pLast = Activities().GetFinishActivityInfo(9);
    EXPECT_EQ("p9", pLast->m_strName);
    // No number in the row holds 10; the rank comes from the row's place in the list, index 9 plus
    // one.
    EXPECT_EQ(10, pLast->m_nRank);
    EXPECT_EQ(91, pLast->m_nFirstValue);
    EXPECT_EQ(HERO_A, pLast->m_nCardId[0]);
    EXPECT_EQ(3, pLast->m_nCardStar[0]);
    // Sent as the integer 3 and kept as a float.
    EXPECT_EQ(3.0f, pLast->m_fKept3);
    EXPECT_EQ(std::vector<std::string>{"show 107"}, g_vecScreenCalls);

    g_vecScreenCalls.clear();
    // Ten rows are the limit. With eleven the own rank is still taken over, 2 instead of 4, but
    // the panel is not shown and index 10 gives no entry.
    Deliver(30199, Ranking(11, 2));
    EXPECT_TRUE(g_vecScreenCalls.empty());
    EXPECT_EQ(2, Activities().m_nSelfRank);
    EXPECT_EQ("p0", Activities().GetFinishActivityInfo(0)->m_strName);
    EXPECT_EQ(nullptr, Activities().GetFinishActivityInfo(10));

    // A row count that the bytes cannot hold is refused.
    Deliver(30199, Body().Ints({1, 1, 1, 3}).Add(RankRow("x", 1)));
    // Three rows are promised and one follows. The own rank stays 2 although the body says 1, so
    // the row count is checked before the own figures are stored.
    EXPECT_EQ(2, Activities().m_nSelfRank);
    EXPECT_TRUE(g_vecScreenCalls.empty());
}

TEST_F(ActivityProtocolTest, FinishReportCarriesTheResultAndWeighsItAgainstTheBest)
{
    // The fight time of the report is taken from this screen, so it has to be open and its time is
    // set before each send.
    CStandUI* pStand = AddScreen<CTestStandUI>(EUIType_StandUI);
    Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, ACTIVITY_STAGE);
    Player().GetNewExamLogic()->InitExamParam(2, 12);
    Friends()->SetHelpedFightFriend(HELPER_ID);
    for (int nSlot = 36; nSlot <= 40; ++nSlot)
        Numbers().SetSlot(nSlot, nSlot - 35);
    // The block has eight places again. Only entry 2 was set in this test, so the last one keeps
    // 10000.
    const Bytes exam = Body().Ints({10000, 12, 10000, 10000, 10000, 10000, 10000, 10000});

    struct SCase
    {
        const char* szWhat;
        int nWin;
        int nRoundIndex;
        float fSeconds;
        int nRounds;   // reported
        bool bNewBest; // after the report
        ActivityScore best;
    };
    // A win reports the round index plus one, a loss the index itself: index 2 gives 3 or 2.
    // Seconds lose their fraction, 75.8 to 75. More rounds beat a shorter time, so 4 in 90
    // replaces 3 in 75; with equal rounds less time wins, even on a loss. The best carries over
    // from case to case, so the order of the rows matters.
    const SCase cases[] = {
        {"a first win", 1, 2, 75.8f, 3, true, {3, 75}},
        {"a loss with fewer rounds", 0, 2, 30.0f, 2, false, {3, 75}},
        {"more rounds", 1, 3, 90.0f, 4, true, {4, 90}},
        {"the same rounds in less time", 0, 4, 60.0f, 4, true, {4, 60}},
        {"the same rounds in more time", 1, 3, 70.0f, 4, false, {4, 60}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        Player().GetBattleHelper()->SetRoundIndex(c.nRoundIndex);
        // The places of the fallen monsters go out with their count in the order they were
        // recorded, hence "2, 8, 7" and not sorted.
        Player().GetBattleHelper()->SetMonsterDiePos(8);
        Player().GetBattleHelper()->SetMonsterDiePos(7);
        pStand->SetActivityUseTime(c.fSeconds);
        // A value that is neither won nor lost, so any write to this slot by the report would be
        // noticed.
        Numbers().SetSlot(CDynamicData::SLOT_LAST_FIGHT_WON, 5);
        const size_t nBefore = m_server.GetFrameCount();
        ASSERT_TRUE(CActivitySend::SendFinishActivity(c.nWin));
        ASSERT_TRUE(m_server.WaitForFrames(nBefore + 2, 3000));
        const Server::SFrame frame = m_server.GetFrames()[nBefore + 1];
        EXPECT_EQ(229u, frame.nMsgId);
        // Read after the send and expected to equal the value in the body; the loop runs no frame
        // tick in between, and the check relies on that.
        const uint64_t uTick = CGameLogicMgr::m_pInstance->GetTimeMgr()->GetTickTime();
        EXPECT_EQ(Bytes(Body()
                            .I(c.nRounds)
                            .U64(uTick)
                            .I(c.nWin)
                            .I(static_cast<int>(c.fSeconds))
                            .Ints({2, 8, 7, ACTIVITY_STAGE})
                            .Add(exam)
                            .U64(HELPER_ID)
                            .I(0)
                            .Ints({1, 2, 3, 4, 5})),
                  frame.body);
        // The report empties the list. Otherwise the next case would send four places where two
        // are expected.
        EXPECT_EQ(0, Player().GetBattleHelper()->GetMonsterDiePosSize());
        EXPECT_EQ(c.nWin != 0, Activities().m_bLastFightWon);
        // The flag belongs to the latest report only: it goes back to false when a result fails to
        // beat the best, as in the second and last rows.
        EXPECT_EQ(c.bNewBest, Activities().m_bNewBest);
        const ActivityScore* pBest = Activities().GetActivityScore(ACTIVITY_STAGE);
        ASSERT_NE(nullptr, pBest);
        EXPECT_EQ(c.best.nScore, pBest->nScore);
        EXPECT_EQ(c.best.nTime, pBest->nTime);
        // Only the result screen writes the player's won slot.
        EXPECT_EQ(5, Numbers().GetSlot(CDynamicData::SLOT_LAST_FIGHT_WON));
    }
    // The ranking request.
    const size_t nBefore = m_server.GetFrameCount();
    ASSERT_TRUE(CActivitySend::SendAskRankData(ACTIVITY_STAGE));
    ASSERT_TRUE(m_server.WaitForFrames(nBefore + 2, 3000));
    EXPECT_EQ(230u, m_server.GetFrames()[nBefore + 1].nMsgId);
    EXPECT_EQ(Bytes(Body().I(ACTIVITY_STAGE)), m_server.GetFrames()[nBefore + 1].body);
}
