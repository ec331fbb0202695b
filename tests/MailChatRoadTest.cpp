/*
 * Plays whole user journeys by tapping widgets found by tag and checking both sides of the
 * exchange. For each step a test waits until the request has reached the server, compares its
 * body, and then pumps the game until the reply has changed a screen or the player's data. Replies
 * must be scripted before the tap that triggers their request. The tests share the layouts, table
 * rows, player and connection that SetUp prepares, and each later step of a journey builds on the
 * screens and data the earlier ones left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DungeonScreenFixture.h"
#include "support/LoopbackRoad.h"
#include "support/MailBodies.h"
#include "support/NoticeBarText.h"
#include "support/TableRecords.h"

#include "engine/ListView.h"
#include "engine/RichText.h"

#include "UI/framework/PromptHelper.h"
#include "UI/main/MainSecondaryUI.h"
#include "UI/main/MainUI.h"
#include "UI/social/FriendInfoUI.h"
#include "UI/social/MailListItemUI.h"
#include "UI/social/MailListUI.h"
#include "UI/social/MailSendUI.h"
#include "UI/social/NoticeUI.h"
#include "UI/social/ReceiveAllMailUI.h"
#include "UI/social/TalkPlayerChatUI.h"
#include "UI/social/TalkPrivateUI.h"
#include "UI/social/TalkSpeakUI.h"
#include "UI/social/TalkUI.h"
#include "social/CommondSend.h"
#include "social/FriendInfo.h"
#include "social/MailHelper.h"
#include "social/TalkHelper.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"
#include "tables/Notice.h"
#include "tables/Prompt.h"

// The mail and chat roads against the loopback game server, the server's replies scripted per
// request id: from the home panel's mail button to the take-all summary and a mail to a friend,
// from the main bar's chat button to the player menu, and two notices over the notice bar.

namespace
{
using testsupport::AddTableRecord;
using testsupport::Body;
using testsupport::MailMessage;
using testsupport::TakeMessage;
using Bytes = LoopbackRoad::Bytes;
using Step = CLoopbackGameServer::SStep;

// The widget of the tag anywhere below the root.
engine::Widget* FindTag(engine::Widget* pRoot, int nTag)
{
    if (pRoot == nullptr)
        return nullptr;
    if (engine::Widget* pChild = pRoot->getWidgetChildByTag(nTag))
        return pChild;
    // Goes depth first, so the first match in child order wins when a tag occurs more than once. A
    // child that is no widget becomes null in the cast and ends that branch, so widgets below a
    // plain node are not found.
    for (engine::Node* pNode : pRoot->getChildren())
        if (engine::Widget* pFound = FindTag(dynamic_cast<engine::Widget*>(pNode), nTag))
            return pFound;
    return nullptr;
}

Step Reply(unsigned uId, const Bytes& body)
{
    return Step::Write(CLoopbackGameServer::MakeFrame(uId, body));
}

class MailChatRoadTest : public DungeonScreenFixture
{
protected:
    void SetUp() override
    {
        DungeonScreenFixture::SetUp();
        for (const auto& screen :
             {std::make_pair(EUIType_MainSecondaryUI, "MainSecondaryUI"),
              std::make_pair(EUIType_MainUI, "MainUI"), std::make_pair(EUIType_MailListUI, "MailListUI"),
              std::make_pair(EUIType_MailListItemUI, "MailListItemUI"),
              std::make_pair(EUIType_MailSendUI, "MailSendUI"),
              std::make_pair(EUIType_ReceiveAllMailUI, "ReceiveAllMailUI"),
              std::make_pair(EUIType_FriendInfoUI, "FriendInfoUI"), std::make_pair(EUIType_TalkUI, "TalkUI"),
              std::make_pair(EUIType_TalkPlayerChatUI, "TalkPlayerChatUI"),
              std::make_pair(EUIType_TalkSpeakUI, "TalkSpeakUI"),
              std::make_pair(EUIType_TalkPrivateUI, "TalkPrivateUI"),
              std::make_pair(EUIType_NoticeUI, "NoticeUI")})
            UseLayout(screen.first, screen.second);
        for (const auto& row :
             {std::make_pair(96, "100"), std::make_pair(225, "10"), std::make_pair(51, "1")})
            AddTableRecord<CConfigInfo>(TABLE_CONFIG, row.first)->SetInfo(row.second);
        CPrompt* pNotice = AddTableRecord<CPrompt>(TABLE_PROMPT, 8);
        // Each ^ stands for one argument of the notice, filled in order: "Ann" and 3 give "Ann won
        // 3".
        pNotice->SetInfo("^ won ^");
        pNotice->SetType(2);
        pNotice->SetMoveTime(4.0f);
        // Card 301 is the one attached to mail 12 and named in the take-all replies.
        CCardParam* pCard = AddTableRecord<CCardParam>(TABLE_CARD, 301);
        pCard->SetFirstStar(2);
        pCard->SetHeroType(1);
        pCard->SetCardKind(CCardParam::CARD_KIND_HERO);
        CPlayer::m_pInstance = new CPlayer();
        // The name matters twice in the chat test: as the sender in request 268 and as the author
        // of the third chat line.
        CPlayer::m_pInstance->SetRoleName("Me");
        // The starting amount for the mail test, where taking 100 gold must lead to 1100.
        Numbers().SetGold(1000);
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        ASSERT_TRUE(m_road.Start());
    }
    void TearDown() override
    {
        // The connection is stopped first, so no traffic arrives while the fixture takes down the
        // screens. The row template is released through the class and not through a screen, so it
        // needs its own call.
        m_road.Stop();
        CMailListItemUI::ReleaseTemplate();
        DungeonScreenFixture::TearDown();
    }

    // A script lists the steps the server plays in order when uRequest arrives; one request may be
    // answered by several frames.
    void Script(unsigned uRequest, const CLoopbackGameServer::Script& script)
    {
        m_road.Server().SetReply(uRequest, script);
    }
    bool Sent(unsigned uId) { return m_road.WaitForRequest(uId); }
    // Call it after Sent has succeeded for the same id, as the body exists only once the request
    // has arrived.
    Bytes Last(unsigned uId) const { return m_road.LastBody(uId); }
    static bool Pump(const std::function<bool()>& condition) { return LoopbackRoad::PumpUntil(condition); }
    template <class T>
    T* Screen(EUIType eType)
    {
        return m_pUI->FindUI<T>(eType);
    }
    static CMailHelper& Mails() { return *CGameLogicMgr::m_pInstance->GetMailHelper(); }
    static CTalkHelper& Talks() { return *CGameLogicMgr::m_pInstance->GetTalkHelper(); }

    LoopbackRoad m_road;
};
} // namespace

TEST_F(MailChatRoadTest, FromTheHomePanelsMailButtonToTheTakeAllSummary)
{
    // One list request is answered by three frames, one for each mail: 10 without attachment, 11
    // with 100 gold and 12 with one card 301.
    Script(189, {Reply(30158, MailMessage(3, 1, 1, 3, 10, 0, 0)),
                 Reply(30158, MailMessage(3, 1, 1, 3, 11, 4, 1, {{3, 100, 0}})),
                 Reply(30158, MailMessage(3, 1, 1, 3, 12, 4, 2, {{1, 1, 301}}))});
    Script(193, {Reply(30161, Body().U64(11))});
    Script(192, {Reply(30160, TakeMessage(11, 1, 0, {{3, 100, 0}}))});
    // Take-all gets two answers: first the summary, then the take message that marks mail 12.
    Script(194, {Reply(30163, Body().I(0).I(1).Ints({301, 1}).Ints({0, 0, 0, 0, 0, 0, 0, 0})),
                 Reply(30164, TakeMessage(12, 1, 0, {{1, 1, 301}}))});
    Script(188, {Reply(30157, Body().Byte(0))});

    m_pUI->ShowPanel(EUIType_MainSecondaryUI);
    Tap(FindTag(m_pUI->GetUI(EUIType_MainSecondaryUI)->GetRootWidget(), 4621));
    ASSERT_TRUE(Sent(189));
    EXPECT_EQ(Bytes(Body().Ints({1, 1})), Last(189));
    // The rows come in separate frames, so the test waits for the full count before it touches the
    // list.
    ASSERT_TRUE(Pump([this] { return Mails().GetNowPageMailNum() == 3; }));
    EXPECT_EQ(EUIType_MailListUI, m_pUI->GetCurPanel());
    auto* pList = Screen<CMailListUI>(EUIType_MailListUI);
    EXPECT_EQ(3u, pList->GetListView()->getItems().size());

    // An unread row asks to mark it; the answer opens the reader.
    Tap(Mails().GetListItem(1)->GetRoot()->getWidgetChildByTag(CMailListItemUI::TAG_TOUCH));
    ASSERT_TRUE(Sent(193));
    // Rows count from 0, so row 1 is the second mail, 11, and the request carries that id.
    EXPECT_EQ(Bytes(Body().U64(11)), Last(193));
    ASSERT_TRUE(Pump([this] { return m_pUI->GetCurPanel() == EUIType_MailSendUI; }));
    // The pointer is used again further down, because the mail to the friend is written on this
    // same screen.
    auto* pReader = Screen<CMailSendUI>(EUIType_MailSendUI);
    EXPECT_EQ(11u, Mails().GetShowSystemMailId());

    // Take: 192, then the gold and the reader closed back to the list.
    Tap(pReader->GetRootWidget()->getWidgetChildByTag(5288));
    ASSERT_TRUE(Sent(192));
    EXPECT_EQ(Bytes(Body().U64(11)), Last(192));
    ASSERT_TRUE(Pump([this] { return m_pUI->GetCurPanel() == EUIType_MailListUI; }));
    // 1000 from SetUp plus the 100 attached to mail 11.
    EXPECT_EQ(1100u, Numbers().GetGold());
    EXPECT_TRUE(Mails().GetMailByDBId(11)->IsTaken());

    // Take-all: 194, the summary with the card, and the card taken.
    Tap(pList->GetRootWidget()->getWidgetChildByTag(53));
    ASSERT_TRUE(Sent(194));
    // The flag comes from the second of the two replies, so the summary frame, sent before it, has
    // been handled by then.
    ASSERT_TRUE(Pump([this] { return Mails().GetMailByDBId(12)->IsTaken(); }));
    auto* pSummary = Screen<CReceiveAllMailUI>(EUIType_ReceiveAllMailUI);
    ASSERT_NE(nullptr, pSummary);
    EXPECT_TRUE(pSummary->GetVisible());
    EXPECT_EQ(0, pSummary->GetSlotCount());
    EXPECT_NE(nullptr, CPlayer::m_pInstance->GetCardContainer()->GetCardDataByItemID(301));

    // A mail to a friend from the friend detail: 188, and 30157 goes back there.
    CFriendInfo friendInfo;
    // 777 is the friend's id, which must come back as the receiver at the end of the 188 body.
    friendInfo.SetPlayerInfo(777, false, 0, 0, "Bo", "", 9, 0, 0, true, 0, 0, 0);
    m_pUI->ShowPanel(EUIType_FriendInfoUI);
    auto* pDetail = Screen<CFriendInfoUI>(EUIType_FriendInfoUI);
    // The panel is shown first and filled afterwards; the mail button then takes the receiver from
    // this friend.
    pDetail->ShowFriendInfo(friendInfo);
    Tap(pDetail->GetRootWidget()->getWidgetChildByTag(4253));
    ASSERT_EQ(EUIType_MailSendUI, m_pUI->GetCurPanel());
    pReader->SetMailContent("hello");
    Tap(pReader->GetRootWidget()->getWidgetChildByTag(4273));
    ASSERT_TRUE(Sent(188));
    EXPECT_EQ(Bytes(Body().Text("hello").U64(777)), Last(188));
    ASSERT_TRUE(Pump([this] { return m_pUI->GetCurPanel() == EUIType_FriendInfoUI; }));
}

TEST_F(MailChatRoadTest, FromTheMainBarsChatButtonToThePlayerMenu)
{
    // The first frame opens the answer and the next three bring one chat line each, by Ann, Bo and
    // the player, in that order. The same script answers again when the page is asked for a second
    // time.
    Script(270, {Reply(30228, Body().I(0).I(0)),
                 Reply(30227, Body().I(0).U64(1717198200).Text("hi").Text("Ann").Text("")),
                 Reply(30227, Body().I(0).U64(1717198260).Text("yo").Text("Bo").Text("")),
                 Reply(30227, Body().I(0).U64(1717198320).Text("hey").Text("Me").Text(""))});
    Script(272, {Reply(30230, Body().I(14).Text("Bo"))});

    m_pUI->ShowPanelDirect(EUIType_MainUI);
    m_pUI->FindUI<CMainUI>(EUIType_MainUI)->ShowMainChat(true);
    engine::Widget* pChatButton = FindTag(m_pUI->GetUI(EUIType_MainUI)->GetRootWidget(), 5159);
    ASSERT_NE(nullptr, pChatButton);
    Tap(pChatButton);
    ASSERT_TRUE(Sent(269));
    // No reply to 269 is scripted here, and the chat screen must be visible without one.
    EXPECT_EQ(Bytes(Body().I(0)), Last(269));
    auto* pChat = Screen<CTalkUI>(EUIType_TalkUI);
    ASSERT_NE(nullptr, pChat);
    EXPECT_TRUE(pChat->GetVisible());

    // Both the button that loads the page and the speak button sit below this panel, so it is
    // looked up once.
    engine::Widget* pPanel = pChat->GetRootWidget()->getWidgetChildByTag(4);
    Tap(pPanel->getWidgetChildByTag(9));
    ASSERT_TRUE(Sent(270));
    EXPECT_EQ(Bytes(Body().Ints({0, 0})), Last(270));
    // The result is kept in a variable so that a failed assertion can print the counts of chat
    // data, rows and requests.
    const bool bListed = Pump([&] { return pChat->GetListView()->getItems().size() == 3; });
    ASSERT_TRUE(bListed) << Talks().GetTalkDataCount() << " " << pChat->GetListView()->getItems().size()
                         << " " << m_road.Requests().size();

    // Speak and send: 268 with the player's own name, then world page 0 again.
    Tap(pPanel->getWidgetChildByTag(5));
    auto* pSpeak = Screen<CTalkSpeakUI>(EUIType_TalkSpeakUI);
    ASSERT_NE(nullptr, pSpeak);
    pSpeak->SetMailContent("hello all");
    // Calls the button's handler directly instead of tapping; the event is the end of a touch, the
    // point at which a tap takes effect.
    pSpeak->ButCallSend(nullptr, engine::TOUCH_EVENT_ENDED);
    ASSERT_TRUE(Sent(268));
    EXPECT_EQ(Bytes(Body().I(0).Text("hello all").Text("Me")), Last(268));

    // Another player's name: 272; the answer opens the menu, whose shield sends 273.
    ASSERT_TRUE(Pump([&] { return pChat->GetListView()->getItems().size() == 3; }));
    // Row 1 is Bo's line. Row 2 would be the player's own, which would not test the menu for
    // another player.
    Tap(pChat->GetRow(1)->GetRootWidget()->getWidgetChildByTag(63));
    ASSERT_TRUE(Sent(272));
    EXPECT_EQ(Bytes(Body().Text("Bo")), Last(272));
    // The menu appears only after the reply to 272 has been handled, so it cannot be looked up
    // straight after the tap.
    ASSERT_TRUE(Pump([this] { return m_pUI->IsVisible(EUIType_TalkPrivateUI); }));
    auto* pMenu = Screen<CTalkPrivateUI>(EUIType_TalkPrivateUI);
    Tap(pMenu->GetRootWidget()->getWidgetChildByTag(4)->getWidgetChildByTag(11));
    ASSERT_TRUE(Sent(273));
    EXPECT_EQ(Bytes(Body().I(0).Text("Bo")), Last(273));
}

TEST_F(MailChatRoadTest, TwoServerNoticesCrossTheBarOneAfterTheOther)
{
    m_pUI->ShowPanelDirect(EUIType_NoticeUI);
    auto* pBar = Screen<CNoticeUI>(EUIType_NoticeUI);
    ASSERT_NE(nullptr, pBar);
    // A request opens the connection the server pushes on.
    ASSERT_TRUE(CCommondSend::SendChatOnOff(ETalkOnOffType_Off));
    // Once the request has arrived the server has a client, and the push below can reach it.
    ASSERT_TRUE(Sent(269));
    Body notices;
    // The number of notices comes first. Each one then gives its prompt row, 8, its argument
    // count, 2, and the arguments, where a byte 7 precedes a text and a byte 3 a number.
    notices.I(2);
    notices.I(8).I(2).Byte(7).Text("Ann").Byte(3).I(3);
    notices.I(8).I(2).Byte(7).Text("Bo").Byte(3).I(5);
    ASSERT_TRUE(m_road.Server().Send(CLoopbackGameServer::MakeFrame(30119, notices)));
    const auto Moving = [pBar] { return testsupport::MovingNoticeText(*pBar); };
    const bool bShown = Pump([&] { return Moving() == "Ann won 3"; });
    ASSERT_TRUE(bShown) << Moving() << " " << CGameLogicMgr::m_pInstance->GetPromptHelper()->GetNoticeCount();
    // Two notices came in and one is moving, so one is still waiting.
    EXPECT_EQ(1u, CGameLogicMgr::m_pInstance->GetPromptHelper()->GetNoticeCount());
    // The first line's whole crossing, in scheduler time.
    for (int i = 0; i < 150 && Moving() == "Ann won 3"; ++i)
        frames(1, 0.1f);
    // The loop above stops as soon as the text changes, so the second line must follow at once
    // with no empty bar between. Its limit of 150 frames of 0.1, 15 in total, is well over the
    // prompt's move time of 4 and makes a stuck bar fail instead of hang.
    EXPECT_EQ("Bo won 5", Moving());
}
