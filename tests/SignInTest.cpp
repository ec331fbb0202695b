/*
 * Drives the monthly sign-in from three sides: rule checks on the player's manager, server replies
 * passed to their handlers, and screens read back through their widgets. The fixtures fix the
 * clock at noon on a chosen May day, and the expected counts follow from that day, the signed
 * count and the last signed day. Accepted replies carry new totals for gold and rune, so the
 * player's state takes the total while the reward dialog shows the difference from what was held.
 * State set early in a test feeds its later checks, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "support/LoginFixture.h"

#include "UI/dungeon/RewardConfirmUI.h"
#include "UI/dungeon/SignInUI.h"
#include "core/TimeMgr.h"
#include "dungeon/SignInMgr.h"
#include "dungeon/SignInSend.h"
#include "game/GameLogicMgr.h"
#include "player/CardContainer.h"
#include "player/PropsContainer.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"

// The sign-in rules on a clock of the test's day, and its requests and replies over the
// loopback game server.

namespace
{
using testsupport::Body;

// 1 May 2024, 12:00 UTC.
const unsigned long long MAY_FIRST = 1714564800ULL;
const int CARD = 700;

// Adds to a logged-in player the prompts, card and screen these tests reach, and starts the clock
// on 15 May. The tests then change state either directly through the manager or by delivering a
// reply body.
class SignInTest : public testsupport::LoginTest
{
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        for (int nPrompt : {42, 43})
            AddPrompt(nPrompt);
        AddText(94, "recharge?");
        AddCard(CARD, 1, CCardParam::CARD_KIND_HERO, 500.0f, 50.0f);
        UI().m_mapScreens[EUIType_SignInUI] = new CSignInUI();
        SetDay(15);
    }

    // Days count from 1, so day 1 adds nothing and day 15 adds 14 * 86400 = 1209600 seconds. The
    // cast widens the factor before the multiplication. Noon leaves twelve hours on either side
    // before the date would change.
    static void SetDay(int nDay)
    {
        CTimeMgr* pClock = CGameLogicMgr::m_pInstance->GetTimeMgr();
        pClock->SetTimeOffset(MAY_FIRST + static_cast<unsigned long long>(nDay - 1) * 86400);
        pClock->UpdateTime();
    }
    // Config record 60 holds the make-up price as text; Patch compares the player's rune with it.
    void SetPrice(int nPrice) { AddRecord<CConfigInfo>(TABLE_CONFIG, 60)->SetInfo(std::to_string(nPrice)); }
    CSignInMgr& SignIn() { return *Player().GetSignInMgr(); }
    CDynamicData& Numbers() { return *Player().GetDynamicData(); }
    // The state the replies change, as text.
    std::string Held()
    {
        // Flattens the values into one string, so a single comparison shows whether a refused
        // reply touched one of them. Sections appear in index order, " T" for a claimed one and "
        // -" for an unclaimed one.
        std::string str =
            std::to_string(SignIn().GetSignInDays()) + " " + std::to_string(SignIn().GetLastSignInDay());
        for (int i = 0; i < CSignInMgr::SECTION_COUNT; ++i)
            str += SignIn().GetAddUpRewardStatus(i) ? " T" : " -";
        return str + " gold " + std::to_string(Numbers().GetGold()) + " rune " +
               std::to_string(Numbers().GetRune());
    }
};

TEST_F(SignInTest, RulesOfTheCalendar)
{
    // The expected numbers follow one rule. If today is signed, the target is the smaller of the
    // day and 25; if not, a place is kept for today, so it is the smaller of the day less one and
    // 24. The remainder is the target minus the signed count, not below zero: day 28 with 20
    // signed, today included, gives 25 - 20 = 5, while 24 signed with today open gives 24 - 24 =
    // 0.
    struct SCase
    {
        int nDay;
        int nSigned;
        bool bToday;
        bool bCanSignIn;
        // The day a make-up would fill: the signed count plus one, or 0 when nothing is left to
        // make up. Day 3 with 1 signed gives 2.
        int nPatchDay;
        int nRemain;
        // In these rows 6 goes with a day that can be signed, 3 with a day already signed and 4
        // with a full count of 25.
        int nSignIn; // SignIn()
    };
    const SCase cases[] = {
        {3, 0, false, true, 1, 2, 6},   {3, 1, false, true, 2, 1, 6},    {3, 2, false, true, 0, 0, 6},
        {3, 3, true, false, 0, 0, 3},   {3, 2, true, false, 3, 1, 3},    {28, 25, false, false, 0, 0, 4},
        {28, 24, false, true, 0, 0, 6}, {28, 20, true, false, 21, 5, 3}, {1, 0, false, true, 0, 0, 6},
    };
    SetPrice(0);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("day " + std::to_string(c.nDay) + ", " + std::to_string(c.nSigned) + " signed" +
                     (c.bToday ? ", today" : ""));
        SetDay(c.nDay);
        // Needed for the rows with 0 signed: SetSignInDays refuses 0 and keeps the old count, so
        // the zero has to come from Reset. Without it the last row would still hold the 20 of the
        // row before.
        SignIn().Reset();
        SignIn().SetSignInDays(c.nSigned);
        // Yesterday's number stands for today not being signed; on day 1 that is 0.
        SignIn().SetLastSignInDay(c.bToday ? c.nDay : c.nDay - 1);
        EXPECT_EQ(c.bCanSignIn, SignIn().GetCanSignIn());
        EXPECT_EQ(c.nPatchDay, SignIn().GetPatchDay());
        EXPECT_EQ(c.nRemain, SignIn().GetCanSigInRemainDays());
        EXPECT_EQ(c.nSignIn, SignIn().SignIn());
        // A free make-up needs no rune.
        EXPECT_EQ(c.nPatchDay != 0 ? CSignInMgr::RESULT_OK : CSignInMgr::RESULT_NO_DAY, SignIn().Patch());
    }
    // The refusals explain themselves.
    EXPECT_FALSE(TakePrompts().empty());

    // A days value outside 1 to 25 leaves the count.
    SetDay(28);
    SignIn().SetSignInDays(20);
    SignIn().SetLastSignInDay(28);
    EXPECT_FALSE(SignIn().SetSignInDays(0));
    EXPECT_FALSE(SignIn().SetSignInDays(26));
    EXPECT_EQ(20, SignIn().GetSignInDays());
    // Signed days are the run from 1 up to the count, so with 20 signed the edge lies between 20
    // and 21, and 0 falls outside.
    EXPECT_FALSE(SignIn().GetDayIsSignIn(21));
    EXPECT_TRUE(SignIn().GetDayIsSignIn(20));
    EXPECT_FALSE(SignIn().GetDayIsSignIn(0));

    // Rune below the price puts up the recharge prompt in place of the confirmation.
    SetPrice(30);
    // One below the price of 30. Day 21 is still open for a make-up from the state set above, so
    // Patch gets past the day check and stops at the rune.
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 29);
    EXPECT_EQ(CSignInMgr::RESULT_RUNE_SHORT, SignIn().Patch());
    EXPECT_EQ("recharge?", MessageText());
}

TEST_F(SignInTest, SectionsAreClaimedOnceWhenReached)
{
    // Five days are enough for section 0, while section 1 needs ten. The indexes 5 and -1 then
    // probe both ends of the valid range.
    SignIn().SetSignInDays(5);
    EXPECT_EQ(CSignInMgr::RESULT_OK, SignIn().SignInReward(0));
    EXPECT_EQ(CSignInMgr::RESULT_NOT_REACHED, SignIn().SignInReward(1));
    EXPECT_EQ(CSignInMgr::RESULT_INVALID, SignIn().SignInReward(5));
    EXPECT_EQ(CSignInMgr::RESULT_INVALID, SignIn().SignInReward(-1));
    EXPECT_EQ(-1, SignIn().GetAddUpSignInSection(5));
    EXPECT_FALSE(SignIn().SetAddUpRewardStatus(5, true));

    // 30139 takes four entries of five; a card the table lacks adds nothing.
    Numbers().SetGold(1000);
    // After code 6 and section 0, an entry starts with its kind: 1 is gold with a 64-bit total, 2
    // rune with a total, 3 a card id, 4 an item id with a count. Totals replace the held amounts,
    // so gold goes from 1000 to 1500 and rune from 10 to 25, while the item count is added.
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 10);
    Deliver(30139,
            Body().Ints({6, 0, 1}).U64(1500).Ints({2, 25}).Ints({3, 999}).Ints({4, 61, 2}).Ints({4, 62, 1}));
    EXPECT_TRUE(SignIn().GetAddUpRewardStatus(0));
    EXPECT_EQ(CSignInMgr::RESULT_TAKEN, SignIn().SignInReward(0));
    EXPECT_EQ(1500u, Numbers().GetGold());
    EXPECT_EQ(25, Numbers().GetRune());
    EXPECT_EQ(2, Player().GetPropsContainer()->GetPropsNum(61));
    EXPECT_EQ(0, Player().GetPropsContainer()->GetPropsNum(62));

    // The month change clears the days, the sections and the loaded state.
    SignIn().SetLoaded(true);
    // This value has to outlive the month change, unlike the day count and the section flags.
    SignIn().SetLastSignInDay(14);
    SignIn().ResetMonthData();
    EXPECT_FALSE(SignIn().IsLoaded());
    EXPECT_EQ(0, SignIn().GetSignInDays());
    EXPECT_FALSE(SignIn().GetAddUpRewardStatus(0));
    EXPECT_EQ(14, SignIn().GetLastSignInDay());
}

TEST_F(SignInTest, RepliesApplyTheirRewardAndShowTheDialog)
{
    Listen("Card_Show");
    // Signed days, then the last signed day. This body has no leading result code, unlike the
    // replies below.
    Deliver(30137, Body().Ints({3, 14}));
    EXPECT_TRUE(SignIn().IsLoaded());
    EXPECT_EQ(3, SignIn().GetSignInDays());
    EXPECT_EQ(14, SignIn().GetLastSignInDay());
    EXPECT_EQ(EUIType_SignInUI, UI().GetCurPanel());

    // Gold differences are 64-bit, held at the int range.
    Numbers().SetGold(1000);
    // Code 6, four days, last day 15, then kind 1 with its total. The total needs more than 32
    // bits, so a narrowed read would lose it.
    Deliver(30138, Body().Ints({6, 4, 15, 1}).U64(1ULL << 40));
    EXPECT_EQ(4, SignIn().GetSignInDays());
    EXPECT_EQ(15, SignIn().GetLastSignInDay());
    EXPECT_EQ((1ULL << 40), Numbers().GetGold());

    // A card reward shows the reveal; a kind without fields counts nothing.
    Deliver(30138, Body().Ints({6, 5, 15, 3, CARD, 1}));
    EXPECT_NE(nullptr, Player().GetCardContainer()->GetCardDataByItemID(CARD));
    // An ASSERT, because the next lines index the first post.
    ASSERT_EQ(1, PostCount("Card_Show"));
    EXPECT_EQ(CARD, Posts("Card_Show")[0].GetInt());
    EXPECT_TRUE(Posts("Card_Show")[0].GetBool() == false) << "not owned before";

    // The make-up's rune reward is weighed against the rune its price left.
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 100);
    // After the seven days comes the rune left once the price is paid, 70, and then kind 2 with
    // the new total, 95.
    Deliver(30140, Body().Ints({6, 7, 70, 2, 95}));
    EXPECT_EQ(7, SignIn().GetSignInDays());
    EXPECT_EQ(95, Numbers().GetRune());

    // Another code changes nothing but still shows the dialog, empty.
    const std::string strHeld = Held();
    for (unsigned short uId : {30138, 30139, 30140})
    {
        SCOPED_TRACE(uId);
        UI().m_vecCalls.clear();
        // Code 3 is followed by plausible values. Were the code ignored, 30138 would set 9 days
        // and 7 gold, and the comparison would fail.
        Deliver(uId, Body().Ints({3, 9, 9, 1}).U64(7));
        EXPECT_EQ(strHeld, Held());
        EXPECT_EQ(std::vector<std::string>{"show 124"}, UI().m_vecCalls);
    }
    // A body that ends inside a value is refused and shows nothing.
    const std::pair<unsigned short, CLoopbackGameServer::Bytes> shortBodies[] = {
        {30137, Body().I(3)}, {30138, Body().Ints({6, 8, 15, 1}).I(5)}, {30140, Body().Ints({6, 8})}};
    for (const auto& c : shortBodies)
    {
        UI().m_vecCalls.clear();
        Deliver(c.first, c.second);
        EXPECT_EQ(strHeld, Held());
        EXPECT_TRUE(UI().m_vecCalls.empty());
    }
}

TEST_F(SignInTest, RequestsGoOutAfterTheLink)
{
    const std::pair<std::function<bool()>, std::pair<unsigned, Body>> cases[] = {
        {[] { return CSignInSend::InitSignIn(); }, {168u, Body().Byte(0)}},
        {[] { return CSignInSend::SignIn(); }, {169u, Body().Byte(0)}},
        {[] { return CSignInSend::SignInReward(3); }, {170u, Body().I(3)}},
        {[] { return CSignInSend::Patch(); }, {171u, Body().Byte(0)}},
    };
    // Frames pile up over the loop. A request adds two, message 38 and then its own, so this is
    // the index where the current pair starts.
    size_t nFrames = 0;
    for (const auto& c : cases)
    {
        ASSERT_TRUE(c.first());
        const std::vector<CLoopbackGameServer::SFrame> frames = Frames(nFrames + 2);
        ASSERT_GE(frames.size(), nFrames + 2);
        EXPECT_EQ(38u, frames[nFrames].nMsgId);
        EXPECT_EQ(c.second.first, frames[nFrames + 1].nMsgId);
        EXPECT_EQ(CLoopbackGameServer::Bytes(c.second.second), frames[nFrames + 1].body);
        nFrames += 2;
    }
}

TEST(SignInCalendarTest, ColumnsAreAtLeastOne)
{
    EXPECT_EQ(5, CSignInUI::CalendarColumns(600.0f, 110.0f));
    EXPECT_EQ(1, CSignInUI::CalendarColumns(100.0f, 110.0f));
    // A width of zero or less cannot be divided by and gives one column, just as a cell wider than
    // the calendar does.
    EXPECT_EQ(1, CSignInUI::CalendarColumns(600.0f, 0.0f));
    EXPECT_EQ(1, CSignInUI::CalendarColumns(600.0f, -5.0f));
}
} // namespace

#include "support/DungeonScreenFixture.h"
#include "support/TableRecords.h"
#include "support/UtcZone.h"

#include "UI/dungeon/SignInDayUI.h"
#include "dungeon/SignInHandle.h"
#include "tables/ItemParam.h"
#include "tables/SignInRewardData.h"
#include "tables/TextConfig.h"

namespace
{
// Runs the screens on their layouts and hands replies straight to the handlers, without the login
// fixture. Requests are checked by how many messages are queued.
class SignInScreenTest : public DungeonScreenFixture
{
protected:
    void SetUp() override
    {
        DungeonScreenFixture::SetUp();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        UseLayout(EUIType_SignInUI, "SignInUI");
        UseLayout(EUIType_SignInItem, "SignInDayUI");
        UseLayout(EUIType_RewardConfirmUI, "RewardConfirmUI");
        CPlayer::m_pInstance = new CPlayer();
        testsupport::AddTableRecord<CItemParam>(TABLE_ITEM, 61);
        // The strings the expected texts are built from: 46 gives "05.01", 47 gives "5 days" and
        // 207 is the prefix in "x50".
        const std::pair<int, const char*> texts[] = {{1, "Gold"}, {46, "%s.%s"}, {47, "%d days"}, {207, "x"}};
        for (const auto& text : texts)
            testsupport::AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, text.first)->SetText(text.second);
        CSignInRewardData* pMay = testsupport::AddTableRecord<CSignInRewardData>(TABLE_SIGN_IN, 5);
        // Section 0, first slot: kind 1 is gold and the third value is the amount, here 100.
        pMay->SetAddUpReward(0, 0, SSignInReward{1, 0, 100, 0, 0});
        pMay->SetDayReward(0, SSignInReward{1, 0, 50, 3, 0});
        CTimeMgr* pClock = CGameLogicMgr::m_pInstance->GetTimeMgr();
        pClock->SetTimeOffset(MAY_FIRST + 14 * 86400);
        pClock->UpdateTime();
        CPlayer::m_pInstance->GetSignInMgr()->SetSignInDays(3);
        CPlayer::m_pInstance->GetSignInMgr()->SetLastSignInDay(3);
    }
    void TearDown() override
    {
        CSignInDayUI::ReleaseTemplate();
        DungeonScreenFixture::TearDown();
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the zone covers both.
    testsupport::CUtcZone m_zone;
};

TEST_F(SignInScreenTest, CalendarCountersAndSections)
{
    m_pUI->ShowPanel(EUIType_SignInUI);
    CSignInUI* pScreen = m_pUI->FindUI<CSignInUI>(EUIType_SignInUI);
    ASSERT_NE(nullptr, pScreen);
    engine::Widget* pRoot = pScreen->GetRootWidget();
    auto ctrl = [pRoot](int nTag) { return engine::Widget::seekWidgetByTag(pRoot, nTag); };
    EXPECT_EQ("05.01 - 05.31", TextOf(ctrl(CSignInUI::TAG_DATE)));
    EXPECT_EQ("3", TextOf(ctrl(CSignInUI::TAG_SIGNED)));
    // On 15 May with today unsigned, 14 earlier days less the 3 signed leave 11.
    EXPECT_EQ("11", TextOf(ctrl(CSignInUI::TAG_REMAIN)));
    EXPECT_TRUE(ctrl(CSignInUI::TAG_SIGN_IN)->isEnabled());
    EXPECT_TRUE(ctrl(CSignInUI::TAG_SIGN_IN_HL)->isVisible());

    // Five cells of 110 x 90 a row in the 600 x 480 calendar, from its top left.
    const struct
    {
        // Counts from 0. Index 6 is row 1, column 1; the step is the cell size plus 1, so x = 111
        // and y = 390 - 91 = 299. Index 24 is row 4, column 4: x = 4 * 111 = 444, y = 390 - 4 * 91
        // = 26.
        int nDay;
        float fX;
        float fY;
    } cells[] = {{0, 0, 390}, {6, 111, 299}, {24, 444, 26}};
    for (const auto& cell : cells)
    {
        const engine::Vec2 at = pScreen->GetDay(cell.nDay)->GetRootWidget()->getPosition();
        EXPECT_EQ(cell.fX, at.x) << cell.nDay;
        EXPECT_EQ(cell.fY, at.y) << cell.nDay;
    }
    CSignInDayUI* pFirst = pScreen->GetDay(0);
    EXPECT_EQ("1", TextOf(pFirst->Ctrl(CSignInDayUI::TAG_DAY)));
    EXPECT_TRUE(pFirst->Ctrl(CSignInDayUI::TAG_SIGNED)->isVisible());
    EXPECT_EQ("x50", TextOf(pFirst->Ctrl(CSignInDayUI::TAG_COUNT)));
    EXPECT_FALSE(pScreen->GetDay(3)->Ctrl(CSignInDayUI::TAG_SIGNED)->isVisible());

    // Section 0 (5 days) is not reached; its gold row shows, the empty slots do not.
    EXPECT_EQ(0, pScreen->GetSection());
    EXPECT_EQ("5 days", TextOf(ctrl(CSignInUI::TAG_SECTION_TITLE)));
    EXPECT_TRUE(ctrl(CSignInUI::TAG_NOT_REACHED)->isVisible());
    EXPECT_FALSE(ctrl(CSignInUI::TAG_CLAIM)->isVisible());
    EXPECT_EQ("Gold", TextOf(ctrl(CSignInUI::TAG_FIRST_NAME)));
    EXPECT_EQ("100", TextOf(ctrl(CSignInUI::TAG_FIRST_COUNT)));
    EXPECT_FALSE(ctrl(CSignInUI::TAG_FIRST_NAME + 1)->isVisible());
    Tap(ctrl(CSignInUI::TAG_FIRST_TAB + 1));
    EXPECT_EQ(1, pScreen->GetSection());
    EXPECT_EQ("10 days", TextOf(ctrl(CSignInUI::TAG_SECTION_TITLE)));

    // With five days the claim sends 170; the sign-in sends 169.
    CPlayer::m_pInstance->GetSignInMgr()->SetSignInDays(5);
    // The count was changed behind the screen's back, so choosing the tab again makes the section
    // show its new state.
    Tap(ctrl(CSignInUI::TAG_FIRST_TAB));
    EXPECT_TRUE(ctrl(CSignInUI::TAG_CLAIM)->isVisible());
    Tap(ctrl(CSignInUI::TAG_CLAIM));
    // A tap queues two messages, as in the loopback test, so the totals go from 2 to 4.
    EXPECT_EQ(2u, Queued());
    Tap(ctrl(CSignInUI::TAG_SIGN_IN));
    EXPECT_EQ(4u, Queued());
    m_pUI->HidePanelDirect(EUIType_SignInUI);
    EXPECT_EQ(-1, pScreen->GetSection());
}
} // namespace

namespace
{
// The amounts the reward dialog shows for a reply's body.
std::vector<std::string> Amounts(HandleFun pReply, unsigned short uId, const CLoopbackGameServer::Bytes& body)
{
    // The handler takes a pointer to mutable bytes, so it gets a copy of the const body.
    std::vector<unsigned char> bytes(body);
    pReply(uId, 0, 0, 0, bytes.data(), static_cast<unsigned short>(bytes.size()));
    std::vector<std::string> vAmounts;
    CRewardConfirmUI* pDialog = CUIManager::m_pInstance->FindUI<CRewardConfirmUI>(EUIType_RewardConfirmUI);
    // The marker keeps a dialog that did not open apart from one that opened without rows, which
    // returns an empty list.
    if (pDialog == nullptr || !pDialog->GetVisible())
        return {"no dialog"};
    for (int i = 0; i < pDialog->GetShownCount(); ++i)
    {
        const engine::Widget* pAmount = pDialog->GetRow(i)->getWidgetChildByTag(49);
        const auto* pText = dynamic_cast<const engine::Text*>(pAmount);
        vAmounts.push_back(pText != nullptr && pText->isVisible() ? pText->getString() : "");
    }
    return vAmounts;
}

TEST_F(SignInScreenTest, RewardDialogShowsTheAmountsOfEachReply)
{
    CDynamicData& numbers = Numbers();
    // Gold differences are 64-bit, held at the int range.
    numbers.SetGold(1000);
    EXPECT_EQ(std::vector<std::string>{"x2147483647"},
              Amounts(&CSignInHandle::SignIn, 30138, Body().Ints({6, 4, 15, 1}).U64(1ULL << 40)));
    // The call before left 2 to the power 40 in gold, so a new total of 5 is a loss beyond the int
    // range. It leaves gold at 5, which the next check needs: 1500 - 5 = 1495.
    EXPECT_EQ(std::vector<std::string>{"x-2147483648"},
              Amounts(&CSignInHandle::SignIn, 30138, Body().Ints({6, 4, 15, 1}).U64(5)));
    // A section takes four entries of five; a card the table lacks is {3, 0, 0}.
    numbers.SetSlot(CDynamicData::SLOT_RUNE, 10);
    EXPECT_EQ(
        (std::vector<std::string>{"x1495", "x15", "x0", "x2"}),
        Amounts(
            &CSignInHandle::SignInReward, 30139,
            Body().Ints({6, 0, 1}).U64(1500).Ints({2, 25}).Ints({3, 999}).Ints({4, 61, 2}).Ints({4, 61, 1})));
    // The make-up's rune reward is weighed against the rune its price left.
    numbers.SetSlot(CDynamicData::SLOT_RUNE, 100);
    // Counted from 70, the gain is 95 - 70 = 25; counted from the 100 held before, it would be -5.
    EXPECT_EQ(std::vector<std::string>{"x25"},
              Amounts(&CSignInHandle::Patch, 30140, Body().Ints({6, 7, 70, 2, 95})));
    // A kind without its fields and a refused sign-in show the dialog empty.
    EXPECT_TRUE(Amounts(&CSignInHandle::SignIn, 30138, Body().Ints({6, 6, 15, 2})).empty());
    EXPECT_TRUE(Amounts(&CSignInHandle::SignIn, 30138, Body().Ints({3})).empty());
}
} // namespace
