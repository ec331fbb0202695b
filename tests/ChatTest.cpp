/*
 * Feeds server replies to the static handlers of CCommondHandle and checks what reaches the talk
 * helper and the open chat screens. The helper keeps the lines, the channel states and the current
 * channel, while the screens supply names, visibility and page numbers. Outgoing messages are not
 * decoded: tests compare the send queue's size before and after a step, and one request adds two
 * entries, its link message and itself. Several tests open a screen before delivering a reply,
 * because they check how that screen follows the new data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "support/DungeonScreenFixture.h"
#include "support/ReplyDelivery.h"
#include "support/TableRecords.h"

#include "engine/ListView.h"
#include "engine/Text.h"
#include "engine/TextField.h"

#include "UI/framework/PromptUI.h"
#include "UI/social/TalkPlayerChatUI.h"
#include "UI/social/TalkPrivateUI.h"
#include "UI/social/TalkSpeakUI.h"
#include "UI/social/TalkUI.h"
#include "core/TimeMgr.h"
#include "social/CommondHandle.h"
#include "social/CommondSend.h"
#include "social/TalkHelper.h"
#include "tables/ConfigInfo.h"
#include "tables/Prompt.h"
#include "tables/TextConfig.h"

// The chat store, the chat replies and the chat screens on their shipped layouts.

namespace
{
using testsupport::AddTableRecord;
using testsupport::Body;

class ChatTest : public DungeonScreenFixture
{
protected:
    void SetUp() override
    {
        DungeonScreenFixture::SetUp();
        // A new network manager and player for each test, so that queue counts and the role name
        // start from the same state.
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        CPlayer::m_pInstance = new CPlayer();
        // This name decides whose line is whose: a private line sent by "Me" is the player's own
        // and takes its partner from the last field of the reply.
        CPlayer::m_pInstance->SetRoleName("Me");
        for (const auto& screen :
             {std::make_pair(EUIType_TalkUI, "TalkUI"),
              std::make_pair(EUIType_TalkPlayerChatUI, "TalkPlayerChatUI"),
              std::make_pair(EUIType_TalkSpeakUI, "TalkSpeakUI"),
              std::make_pair(EUIType_TalkPrivateUI, "TalkPrivateUI"),
              std::make_pair(EUIType_PromptUI, "PromptUI"), std::make_pair(EUIType_PromptBox, "PromptBox")})
            UseLayout(screen.first, screen.second);
        AddTableRecord<CConfigInfo>(TABLE_CONFIG, 225)->SetInfo("10");
        // Rows 211 and 212 are the patterns for names in the private list, so partner Bo shows as
        // "to Bo" or "from Bo". Row 213 is the text that the feedback test expects in the prompt.
        for (const auto& text :
             {std::make_pair(211, "to %s"), std::make_pair(212, "from %s"), std::make_pair(213, "not yet")})
            AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, text.first)->SetText(text.second);
        CPrompt* pPrompt = AddTableRecord<CPrompt>(TABLE_PROMPT, 69);
        pPrompt->SetInfo("too often");
        pPrompt->SetType(1);
        TakeHooks();
    }

    // Short name for the shared delivery helper. Its result tells whether the handler accepted the
    // body, and a body that ends too early gives false.
    static constexpr auto Deliver = &testsupport::DeliverReply;
    static bool Line(int nType, const std::string& strText, const std::string& strSender,
                     const std::string& strPartner = "")
    {
        // The fields must be written in this order: channel, a 64-bit value, text, sender,
        // partner. The 64-bit value is the same for every line, so no test can rely on it to tell
        // lines apart.
        return Deliver(&CCommondHandle::ReceiveChat, 30227,
                       Body().I(nType).U64(1717198200).Text(strText).Text(strSender).Text(strPartner));
    }
    static CTalkHelper& Talks() { return *CGameLogicMgr::m_pInstance->GetTalkHelper(); }
    CTalkUI* Chat()
    {
        // Showing comes before the lookup, so a test gets a screen even when none has been opened
        // yet.
        m_pUI->ShowPanelDirect(EUIType_TalkUI);
        return m_pUI->FindUI<CTalkUI>(EUIType_TalkUI);
    }
    static std::vector<std::string> Texts()
    {
        // Copied in store order, oldest first, so a test can compare order and content in one
        // assertion.
        std::vector<std::string> vTexts;
        for (int i = 0; i < Talks().GetTalkDataCount(); ++i)
            vTexts.push_back(Talks().GetTalkData(i)->GetText());
        return vTexts;
    }
    // The names the list rows show.
    std::vector<std::string> ListedNames(CTalkUI* pChat)
    {
        std::vector<std::string> vNames;
        // The count comes from the list view but the widgets come from GetRow, so both must agree
        // on number and order. Tag 63 is the name label, which is also what the tests tap.
        for (size_t i = 0; i < pChat->GetListView()->getItems().size(); ++i)
            vNames.push_back(
                TextOf(pChat->GetRow(static_cast<int>(i))->GetRootWidget()->getWidgetChildByTag(63)));
        return vNames;
    }
    // Earlier requests stay in the queue during a test, so only the difference between two
    // readings means anything.
    static size_t Queued() { return CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize(); }
    static engine::Widget* Ctrl(CUIBase* pScreen, int nTag)
    {
        // The controls hang under the child with tag 4, not directly under the root. The tag has
        // to exist in the layout, since callers use the result at once.
        return pScreen->GetRootWidget()->getWidgetChildByTag(4)->getWidgetChildByTag(nTag);
    }
};
} // namespace

TEST_F(ChatTest, TheStoreKeepsTheNewestTenLines)
{
    for (int i = 1; i <= 11; ++i)
        Talks().AddTalkData(ETalkType_World, "Ann", std::to_string(i), 0, "");
    // Eleven lines go in and the oldest is dropped: "1" is gone, "2" moves to index 0 and "11"
    // ends at index 9. An index on either side of that range gives null.
    ASSERT_EQ(10, Talks().GetTalkDataCount());
    EXPECT_EQ("2", Talks().GetTalkData(0)->GetText());
    EXPECT_EQ("11", Talks().GetTalkData(9)->GetText());
    EXPECT_EQ(nullptr, Talks().GetTalkData(10));
    EXPECT_EQ(nullptr, Talks().GetTalkData(-1));
    // Channels run from 0 to 2. Index 3 reads as closed, and writing to it changes nothing,
    // neither there nor in its neighbour 2.
    EXPECT_EQ(ETalkChannelType_Closed, Talks().GetTalkChannelType(3));
    Talks().SetTalkChannelType(3, ETalkChannelType_Open);
    EXPECT_EQ(ETalkChannelType_Closed, Talks().GetTalkChannelType(3));
    EXPECT_EQ(ETalkChannelType_Open, Talks().GetTalkChannelType(2));
}

TEST_F(ChatTest, LinesAreStoredByChannelWithTheirPartner)
{
    ASSERT_TRUE(Line(0, "hello", "Ann", "x"));
    ASSERT_TRUE(Line(2, "psst", "Bo", "Me"));  // from another player: the partner is the sender
    ASSERT_TRUE(Line(2, "hi Cy", "Me", "Cy")); // the player's own: the partner is the recipient
    ASSERT_TRUE(Line(1, "third", "Dee", ""));  // other channels are not stored
    ASSERT_EQ((std::vector<std::string>{"hello", "psst", "hi Cy"}), Texts());
    // A world line keeps the partner field as it was sent; only private lines work out the partner
    // from the sender.
    EXPECT_EQ("x", Talks().GetTalkData(0)->GetPartnerName());
    EXPECT_EQ("Bo", Talks().GetTalkData(1)->GetPartnerName());
    EXPECT_EQ("Cy", Talks().GetTalkData(2)->GetPartnerName());
    // The body stops after the text, with sender and partner missing. The handler reports failure
    // and the count stays at 3, so half a line is not stored.
    EXPECT_FALSE(Deliver(&CCommondHandle::ReceiveChat, 30227, Body().I(0).U64(1).Text("cut")));
    EXPECT_EQ(3, Talks().GetTalkDataCount());

    // A page answer empties the store and sets the channel and its page.
    CTalkUI* pChat = Chat();
    // The body holds channel 2, then page 4. The screen had to be opened first because the page
    // number is read from it, while the channel is read from the helper.
    ASSERT_TRUE(Deliver(&CCommondHandle::ReceiveChatMessageOnePage, 30228, Body().I(2).I(4)));
    EXPECT_EQ(0, Talks().GetTalkDataCount());
    EXPECT_EQ(ETalkType_Private, Talks().GetCurTalkType());
    EXPECT_EQ(4, pChat->GetCurPage(2));
}

TEST_F(ChatTest, ThePrivateRunEndsTheWorldList)
{
    CTalkUI* pChat = Chat();
    ASSERT_NE(nullptr, pChat);
    ASSERT_TRUE(Line(0, "a", "Ann"));
    ASSERT_TRUE(Line(0, "b", "Me"));
    ASSERT_TRUE(Line(2, "c", "Bo", "Me"));
    ASSERT_TRUE(Line(0, "d", "Cy"));
    // "c" is a private line and ends the run, so "d" is not listed although it is a world line and
    // came later.
    EXPECT_EQ((std::vector<std::string>{"Ann", "Me"}), ListedNames(pChat));
    // Another player's name is underlined, the player's own is not.
    EXPECT_TRUE(pChat->GetRow(0)->GetUnderline()->isVisible());
    EXPECT_FALSE(pChat->GetRow(1)->GetUnderline()->isVisible());

    // The private channel names the partner.
    Talks().ClearTalkData();
    Talks().SetCurTalkType(ETalkType_Private);
    ASSERT_TRUE(Line(2, "c", "Bo", "Me"));
    ASSERT_TRUE(Line(2, "e", "Me", "Bo"));
    // The pattern follows the sender and the name follows the partner: Bo to Me gives "from Bo",
    // Me to Bo gives "to Bo".
    EXPECT_EQ((std::vector<std::string>{"from Bo", "to Bo"}), ListedNames(pChat));

    // Touching another player's name asks for them; one's own does nothing.
    const size_t nQueued = Queued();
    // Row 1 shows "to Bo", yet the line was sent by the player. The sender decides, not the name
    // on the label, so nothing is queued.
    Tap(pChat->GetRow(1)->GetRootWidget()->getWidgetChildByTag(63));
    EXPECT_EQ(nQueued, Queued());
    Tap(pChat->GetRow(0)->GetRootWidget()->getWidgetChildByTag(63));
    EXPECT_EQ(nQueued + 2, Queued());
}

TEST_F(ChatTest, SwitchAnswersByKind)
{
    CTalkUI* pChat = Chat();
    ASSERT_NE(nullptr, pChat);
    struct SCase
    {
        int nKind;
        int nOnOff;
        int nSwitch;
        size_t nSent;
    };
    // In the second column -1 means that the reply left the on/off value alone. Only kinds 0 and 1
    // set it, and only kind 3 closes the channel.
    const SCase cases[] = {
        {0, ETalkOnOffType_Off, ETalkChannelType_Open, 1}, // and page 0 of the world chat
        {1, ETalkOnOffType_Off, ETalkChannelType_Open, 0},
        {2, -1, ETalkChannelType_Open, 0},
        {3, -1, ETalkChannelType_Closed, 0},
        {4, -1, ETalkChannelType_Open, 0},
        {5, -1, ETalkChannelType_Open, 0},
    };
    for (const SCase& c : cases)
    {
        // Both values are reset for each case, otherwise the closed state from kind 3 would carry
        // over into kind 4. As the channel starts open, an open result can mean either untouched
        // or opened again.
        Talks().SetTalkOnOff(-1);
        Talks().SetTalkChannelType(0, ETalkChannelType_Open);
        const size_t nQueued = Queued();
        ASSERT_TRUE(Deliver(&CCommondHandle::ReceiveWorldSwitch, 30229, Body().I(0).I(c.nKind))) << c.nKind;
        EXPECT_EQ(c.nOnOff, Talks().GetTalkOnOff()) << c.nKind;
        EXPECT_EQ(c.nSwitch, Talks().GetTalkChannelType(0)) << c.nKind;
        EXPECT_EQ(nQueued + 2 * c.nSent, Queued()) << c.nKind;
    }
    // The closed world channel offers the open button.
    ASSERT_TRUE(Deliver(&CCommondHandle::ReceiveWorldSwitch, 30229, Body().I(0).I(3)));
    // The loop ended on kind 5 with the channel open, which is why kind 3 is delivered once more
    // before the buttons are checked.
    EXPECT_TRUE(Ctrl(pChat, 138)->isVisible());
    EXPECT_FALSE(Ctrl(pChat, 85)->isVisible());
}

TEST_F(ChatTest, PageRequestsOutsideTheChannelsSendNothing)
{
    const size_t nQueued = Queued();
    // A negative page and a channel above 2 are both refused before anything is queued. The
    // accepted request below uses the limits themselves, channel 2 and page 0.
    EXPECT_FALSE(CCommondSend::SendChatMessageOnePage(0, -1));
    EXPECT_FALSE(CCommondSend::SendChatMessageOnePage(3, 0));
    EXPECT_EQ(nQueued, Queued());
    EXPECT_TRUE(CCommondSend::SendChatMessageOnePage(2, 0));
    EXPECT_EQ(nQueued + 2, Queued());

    // Paging past the end on page 0 asks for page 0 again; past the top for the next page.
    CTalkUI* pChat = Chat();
    pChat->ListViewExQustionCallBack(TurnPage_PastTop);
    EXPECT_EQ(0, pChat->GetCurPage(0));
    // The totals count from the start of the test: 2 for the direct request, 4 after this turn, 6
    // after the next two calls, which together add one request.
    EXPECT_EQ(nQueued + 4, Queued());
    pChat->ListViewExQustionCallBack(TurnPage_PastBottom);
    EXPECT_EQ(1, pChat->GetCurPage(0));
    pChat->ListViewExQustionCallBack(TurnPage_QuickLeft);
    EXPECT_EQ(nQueued + 6, Queued());
}

TEST_F(ChatTest, WorldLinesKeepTheirIntervalAndPrivateLinesGoToTheTarget)
{
    m_pUI->ShowPanelDirect(EUIType_TalkSpeakUI);
    auto* pSpeak = m_pUI->FindUI<CTalkSpeakUI>(EUIType_TalkSpeakUI);
    ASSERT_NE(nullptr, pSpeak);
    const long long nNow = CGameLogicMgr::m_pInstance->GetTimeMgr()->GetDeviceTime();
    struct SCase
    {
        long long nLast; // 0: the first message
        size_t nSent;    // 268 and 270, each after its link message
    };
    // Times are taken relative to one clock reading. With no earlier message, or one 20 back, both
    // requests go out; with one only 3 back, one of the two is held.
    const SCase cases[] = {{0, 2}, {nNow - 3, 1}, {nNow - 20, 2}};
    for (const SCase& c : cases)
    {
        Talks().SetCurTalkType(ETalkType_World);
        // Set again for each case, so that a send in one round cannot decide the next. The text
        // needs the same care because sending resets it to a blank.
        Talks().SetLastWorldTime(static_cast<uint64_t>(c.nLast));
        pSpeak->SetMailContent("hi");
        const size_t nQueued = Queued();
        pSpeak->ButCallSend(nullptr, engine::TOUCH_EVENT_ENDED);
        EXPECT_EQ(nQueued + 2 * c.nSent, Queued()) << c.nLast;
        // The field is reset to one blank and the chat panel comes back.
        EXPECT_EQ(" ", pSpeak->GetMailContent());
        EXPECT_TRUE(m_pUI->IsVisible(EUIType_TalkUI));
        EXPECT_FALSE(m_pUI->IsVisible(EUIType_TalkSpeakUI));
        // Sending hid the input screen, so it is shown again for the next round and for the
        // private part after the loop.
        m_pUI->ShowPanelDirect(EUIType_TalkSpeakUI);
    }

    // A private line; the input takes touches again at its next show.
    Talks().SetCurTalkType(ETalkType_Private);
    pSpeak->SetPrivateName("Bo");
    const size_t nQueued = Queued();
    pSpeak->ButCallSend(nullptr, engine::TOUCH_EVENT_ENDED); // the blank left in the field is sent
    EXPECT_EQ(nQueued + 4, Queued());
    // After a send the input stops taking touches; only showing the screen again turns them back
    // on.
    EXPECT_FALSE(pSpeak->GetRootWidget()->getWidgetChildByTag(4)->isTouchEnabled());
    m_pUI->ShowPanelDirect(EUIType_TalkSpeakUI);
    EXPECT_TRUE(pSpeak->GetRootWidget()->getWidgetChildByTag(4)->isTouchEnabled());
}

TEST_F(ChatTest, ThePlayerMenuAndTheFeedbackPanel)
{
    ASSERT_TRUE(Line(0, "a", "Bo"));
    ASSERT_TRUE(Deliver(&CCommondHandle::ReceiveChatSelectName, 30230, Body().I(12).Text("Bo")));
    auto* pMenu = m_pUI->FindUI<CTalkPrivateUI>(EUIType_TalkPrivateUI);
    ASSERT_NE(nullptr, pMenu);
    EXPECT_TRUE(pMenu->GetVisible());
    EXPECT_EQ("Bo", TextOf(Ctrl(pMenu, 61)));
    EXPECT_EQ("Lv:12", TextOf(Ctrl(pMenu, 62)));

    const size_t nQueued = Queued();
    Tap(Ctrl(pMenu, 11)); // shield
    // One tap sends one request and swaps the buttons: 11 disappears and 162 takes its place.
    EXPECT_EQ(nQueued + 2, Queued());
    EXPECT_FALSE(Ctrl(pMenu, 11)->isVisible());
    EXPECT_TRUE(Ctrl(pMenu, 162)->isVisible());

    // This tap switches the current channel, passes the name on to the input screen, shows that
    // screen and closes the menu.
    Tap(Ctrl(pMenu, 10)); // private chat
    EXPECT_EQ(ETalkType_Private, Talks().GetCurTalkType());
    EXPECT_EQ("Bo", m_pUI->FindUI<CTalkSpeakUI>(EUIType_TalkSpeakUI)->GetPrivateName());
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_TalkSpeakUI));
    EXPECT_FALSE(pMenu->GetVisible());

    // The second number selects the answer: 7 shows no prompt, 8 does. The silent one comes first,
    // since a prompt left open by 8 would spoil its check.
    ASSERT_TRUE(Deliver(&CCommondHandle::ReceiveChatFeedback, 30231, Body().I(0).I(7)));
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_PromptUI));
    ASSERT_TRUE(Deliver(&CCommondHandle::ReceiveChatFeedback, 30231, Body().I(0).I(8)));
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_PromptUI));
    EXPECT_EQ("not yet", m_pUI->FindUI<CPromptUI>(EUIType_PromptUI)->GetContent());
}

TEST_F(ChatTest, ShippedLayoutsBindEveryControl)
{
    // A control that fails to bind is reported only in the log here, so standard output is
    // captured from before the screens are built until after the list is refreshed.
    testing::internal::CaptureStdout();
    for (EUIType eType : {EUIType_TalkUI, EUIType_TalkSpeakUI, EUIType_TalkPrivateUI})
        EXPECT_NE(nullptr, m_pUI->CreateGetUI(eType, true)) << eType;
    // One stored line gives the refresh a row to build, so the row's controls are covered as well.
    ASSERT_TRUE(Line(0, "a", "Bo"));
    m_pUI->FindUI<CTalkUI>(EUIType_TalkUI)->RefreshArenaRoundRankList();
    const std::string strLog = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::string::npos, strLog.find("relating dialog control invalid")) << strLog;
}
