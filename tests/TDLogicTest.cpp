/*
 * Sends analytics events through CTDLogic and checks which of them reach a recording desktop sink,
 * and with which arguments. One table of cases serves two tests: with the switch on, a case must
 * yield exactly its event or none, and with it off the whole table must yield nothing. Events go
 * from CTDLogic to whichever ITdLogic instance is installed, with numbers turned into decimal
 * text. The switch is row 29 of the game configuration, so SetSwitch has to run before events are
 * sent.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/desktop/DesktopTdLogic.h"

#include "support/TableRegistryTest.h"
#include "support/TempDir.h"

#include "core/TDLogic.h"
#include "game/GameLogicMgr.h"
#include "tables/TableDataMgr.h"

namespace
{

using Args = std::vector<std::string>;

// The desktop sink without the methods named, as an app class that lacks them.
class CPartialTdLogic : public engine::DesktopTdLogic
{
public:
    explicit CPartialTdLogic(std::set<std::string> setMissing)
        : m_setMissing(std::move(setMissing))
    {
    }
    // Named methods are reported as absent; other names still go through the base class's own
    // check of name and signature.
    bool hasMethod(const std::string& strName, const std::string& strSignature) const override
    {
        return m_setMissing.count(strName) == 0 && engine::DesktopTdLogic::hasMethod(strName, strSignature);
    }

private:
    std::set<std::string> m_setMissing;
};

// One call and its expected outcome. The call takes the logic object as a parameter, so the table
// does not depend on any instance that exists when it is built.
struct SEventCase
{
    const char* szWhat;
    std::function<void(CTDLogic*)> fnSend;
    // The event that reaches the analytics class, or "" when none does.
    const char* szEvent;
    // The arguments as text, in the order in which the sink records them; left empty when no event
    // is expected.
    Args vecArgs;
};

// Larger than 4,294,967,295, so an id cut to 32 bits on the way would change the recorded text.
const uint64_t PID = 9000000001ULL;
const char* const ACC = "acc-1";
const char* const DATE = "2024-05-06";

const std::vector<SEventCase>& Cases()
{
    // Neighbouring cases mark the limits, which differ by event. A player's level 1 is sent and 0
    // is not, while a card's level 0 is sent and -1 is not. A player id of 0 stops the events that
    // need one, but an empty account passes for SetAccount and OnCustEvent1. The friend id 1ULL <<
    // 40 is 1099511627776, again too large for 32 bits.
    static const std::vector<SEventCase> s_vecCases = {
        {"init", [](CTDLogic* p) { p->Init("1001"); }, "Init", {"1001"}},
        {"init without channel", [](CTDLogic* p) { p->Init(""); }, "", {}},
        {"regist",
         [](CTDLogic* p) { p->Regist(ACC, PID, "s1", 3); },
         "Regist",
         {ACC, "9000000001", "s1", "3"}},
        {"regist without player", [](CTDLogic* p) { p->Regist(ACC, 0, "s1", 3); }, "", {}},
        {"regist without text", [](CTDLogic* p) { p->Regist(ACC, PID, "", 3); }, "", {}},
        {"login",
         [](CTDLogic* p) { p->Login(ACC, DATE, PID, "s1", 4); },
         "Login",
         {ACC, DATE, "9000000001", "s1", "4"}},
        {"login without date", [](CTDLogic* p) { p->Login(ACC, "", PID, "s1", 4); }, "", {}},
        {"login without text", [](CTDLogic* p) { p->Login(ACC, DATE, PID, "", 4); }, "", {}},
        {"set account",
         [](CTDLogic* p) { p->SetAccount("", PID, "s1", 0); },
         "SetAccount",
         {"", "9000000001", "s1", "0"}},
        {"set account without player", [](CTDLogic* p) { p->SetAccount(ACC, 0, "s1", 5); }, "", {}},
        {"custom event 1, even with no account",
         [](CTDLogic* p) { p->OnCustEvent1(""); },
         "OnCustEvent1",
         {""}},
        {"story fight", [](CTDLogic* p) { p->StoryFightSecond(ACC, DATE); }, "StoryFightSecond", {ACC, DATE}},
        {"story end without date", [](CTDLogic* p) { p->StoryFightEnd(ACC, ""); }, "", {}},
        {"create enter, no player needed",
         [](CTDLogic* p) { p->CreatePlayerEnter(ACC, DATE); },
         "CreatePlayerEnter",
         {ACC, DATE}},
        {"create success",
         [](CTDLogic* p) { p->CreatePlayerSuccess(ACC, DATE, PID, "Hero"); },
         "CreatePlayerSuccess",
         {ACC, DATE, "9000000001", "Hero"}},
        {"create success without name",
         [](CTDLogic* p) { p->CreatePlayerSuccess(ACC, DATE, PID, ""); },
         "",
         {}},
        {"level 1",
         [](CTDLogic* p) { p->LevelUp(ACC, DATE, PID, 1); },
         "LevelUp",
         {ACC, DATE, "9000000001", "1"}},
        {"level 0", [](CTDLogic* p) { p->LevelUp(ACC, DATE, PID, 0); }, "", {}},
        {"stamina with zeros",
         [](CTDLogic* p) { p->BuyThew(ACC, DATE, PID, 0, 0); },
         "BuyThew",
         {ACC, DATE, "9000000001", "0", "0"}},
        {"stamina without player", [](CTDLogic* p) { p->BuyThew(ACC, DATE, 0, 1, 1); }, "", {}},
        {"task 0", [](CTDLogic* p) { p->GetNormalTaskReward(ACC, DATE, PID, 0); }, "", {}},
        {"sign-in without player", [](CTDLogic* p) { p->SignInPatch(ACC, DATE, 0); }, "", {}},
        {"stage",
         [](CTDLogic* p) { p->FubenCompeleted(ACC, DATE, PID, 101); },
         "FubenCompeleted",
         {ACC, DATE, "9000000001", "101"}},
        {"stage -1", [](CTDLogic* p) { p->FubenFailed(ACC, DATE, PID, -1); }, "", {}},
        {"draw", [](CTDLogic* p) { p->LotteryTen(ACC, DATE, PID); }, "LotteryTen", {ACC, DATE, "9000000001"}},
        {"summon card 0", [](CTDLogic* p) { p->CallHero(ACC, DATE, PID, 0); }, "", {}},
        {"card to level 0",
         [](CTDLogic* p) { p->HeroLevelUp(ACC, DATE, PID, 5, 0); },
         "HeroLevelUp",
         {ACC, DATE, "9000000001", "5", "0"}},
        {"card level -1", [](CTDLogic* p) { p->HeroLevelUp(ACC, DATE, PID, 5, -1); }, "", {}},
        {"card 0 levels", [](CTDLogic* p) { p->HeroLevelUp(ACC, DATE, PID, 0, 3); }, "", {}},
        {"equipment 0", [](CTDLogic* p) { p->PutonEquip(ACC, DATE, PID, 5, 0); }, "", {}},
        {"advance",
         [](CTDLogic* p) { p->HeroAdvance(ACC, DATE, PID, 5, 1); },
         "HeroAdvance",
         {ACC, DATE, "9000000001", "5", "1"}},
        {"evolution to 0", [](CTDLogic* p) { p->HeroEvolution(ACC, DATE, PID, 5, 0); }, "", {}},
        {"friend",
         [](CTDLogic* p) { p->FriendAccept(ACC, DATE, PID, 1ULL << 40); },
         "FriendAccept",
         {ACC, DATE, "9000000001", "1099511627776"}},
        {"friend 0", [](CTDLogic* p) { p->FriendApply(ACC, DATE, PID, 0); }, "", {}},
        {"shop",
         [](CTDLogic* p) { p->ShopBuy(ACC, DATE, PID, 3, 2, 1, 500); },
         "ShopBuy",
         {ACC, DATE, "9000000001", "3", "2", "1", "500"}},
        {"shop goods 0", [](CTDLogic* p) { p->ShopBuy(ACC, DATE, PID, 0, 2, 1, 500); }, "", {}},
        {"refresh 0", [](CTDLogic* p) { p->ShopRefresh(ACC, DATE, PID, 0); }, "", {}},
        // The analytics class takes signed longs: the top bit shows as a negative id.
        {"id above the signed range",
         [](CTDLogic* p) { p->SignIn(ACC, DATE, UINT64_MAX); },
         "SignIn",
         {ACC, DATE, "-1"}},
    };
    return s_vecCases;
}

// Installs the recording sink and a root logic manager around each test, on top of the table
// registry that the base fixture sets up.
class TDLogicTest : public testsupport::TableRegistryTest
{
protected:
    void SetUp() override
    {
        testsupport::TableRegistryTest::SetUp();
        // CTDLogic sends nothing without this manager, even with the switch on.
        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        engine::ITdLogic::setInstance(&m_sink);
    }
    void TearDown() override
    {
        // The installed pointer refers to a member of this fixture, so it is cleared before the
        // fixture goes away. The steps undo SetUp in reverse order.
        engine::ITdLogic::setInstance(nullptr);
        CGameLogicMgr::DestroyInstance();
        testsupport::TableRegistryTest::TearDown();
    }

    // A fresh registry whose game configuration holds the analytics switch (no row at all
    // when null).
    void SetSwitch(const char* szValue)
    {
        // The registry is replaced on each call so that a value read earlier cannot linger, which
        // matters when a test goes through several switch values.
        CTableDataMgr::DestroyInstance();
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        // The first row holds the column names. Row 28 is always written, so the null case tests a
        // table that lacks only the switch row and is not empty.
        testsupport::TabRows rows = {{"ID", "Text"}, {"28", "1"}};
        if (szValue != nullptr)
            rows.push_back({"29", szValue});
        // The table has to be written before it is read on the next line; only then does the new
        // switch value count.
        WriteData("GameConfig", rows);
        Tables().ReadFirstGameConfig();
    }

    engine::DesktopTdLogic m_sink;
};

TEST_F(TDLogicTest, EventsAreSentOnlyWhenTheirConditionsHold)
{
    SetSwitch("1");
    for (const SEventCase& c : Cases())
    {
        // Clearing first ties the count below to this one case.
        m_sink.clearEvents();
        c.fnSend(CTDLogic::GetInstance());
        if (*c.szEvent == '\0')
        {
            EXPECT_TRUE(m_sink.getEvents().empty()) << c.szWhat;
            continue;
        }
        // Exactly one event is required, and the assertion also guards the index 0 used below.
        ASSERT_EQ(1u, m_sink.getEvents().size()) << c.szWhat;
        EXPECT_EQ(c.szEvent, m_sink.getEvents()[0].strName) << c.szWhat;
        EXPECT_EQ(c.vecArgs, m_sink.getEvents()[0].vecArgs) << c.szWhat;
    }
}

TEST_F(TDLogicTest, NothingIsSentWhileAnalyticsAreOff)
{
    // A zero, a negative number, a text that is no number and a missing row all mean off. The cast
    // gives the list one element type, const char*, which a bare nullptr would prevent.
    for (const char* szSwitch : {"0", "-1", "on", static_cast<const char*>(nullptr)})
    {
        SetSwitch(szSwitch);
        // The sink is not cleared between rounds, so an event that slipped through would still be
        // there at the check.
        for (const SEventCase& c : Cases())
            c.fnSend(CTDLogic::GetInstance());
        EXPECT_TRUE(m_sink.getEvents().empty()) << (szSwitch != nullptr ? szSwitch : "no row");
    }
    // Without the root logic manager there is no configuration to enable anything.
    SetSwitch("1");
    // The switch is turned on first, so that the missing manager alone explains why Init sends
    // nothing.
    CGameLogicMgr::DestroyInstance();
    CTDLogic::GetInstance()->Init("1001");
    EXPECT_TRUE(m_sink.getEvents().empty());
}

TEST_F(TDLogicTest, AnEventWhoseMethodIsMissingIsSkippedAlone)
{
    // The value 2 turns analytics on just as 1 does.
    SetSwitch("2");
    CPartialTdLogic partial({"LevelUp"});
    // Takes the place of the fixture's sink, so the events below are recorded in partial.
    engine::ITdLogic::setInstance(&partial);
    // Level 2 meets the event's own conditions, so only the missing method can stop it. The SignIn
    // that follows shows that the others still go out.
    CTDLogic::GetInstance()->LevelUp(ACC, DATE, PID, 2);
    CTDLogic::GetInstance()->SignIn(ACC, DATE, PID);
    ASSERT_EQ(1u, partial.getEvents().size());
    EXPECT_EQ("SignIn", partial.getEvents()[0].strName);
}

TEST_F(TDLogicTest, TheDesktopSinkWritesOneLinePerEventToTheDataFolder)
{
    SetSwitch("1");
    CTDLogic::GetInstance()->Init("1001");
    // The name holds a tab, a line break and a backslash. Each is written as two characters, since
    // a raw tab would look like a new field and a raw line break like a new event.
    CTDLogic::GetInstance()->CreatePlayerSuccess(ACC, DATE, PID, "a\tb\nc\\");
    CTDLogic::GetInstance()->ShopRefresh(ACC, DATE, PID, 2);
    EXPECT_EQ(m_dir.sub("data") + "/analytics.txt", engine::DesktopTdLogic::getFilePath());
    // Lines stand in the order of the calls, each with the event's name first and its arguments
    // after it, separated by tabs.
    EXPECT_EQ("Init\t1001\n"
              "CreatePlayerSuccess\tacc-1\t2024-05-06\t9000000001\ta\\tb\\nc\\\\\n"
              "ShopRefresh\tacc-1\t2024-05-06\t9000000001\t2\n",
              testsupport::TempDir::readFile(engine::DesktopTdLogic::getFilePath()));
}

} // namespace
