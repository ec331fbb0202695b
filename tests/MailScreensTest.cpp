/*
 * Drives the mail screens from outside: replies go in through the mail receivers, taps go to
 * widgets found by tag, and results are read from label texts, visibility, tips and the send
 * queue. The fixture supplies the layouts and a few table rows, and the expected texts follow from
 * those rows. Screen changes are recorded as a string of hooks such as "hide 13;show 42;", where
 * 13 is the mail list and 42 the reader. TakeHooks hands the string over and starts afresh, so
 * tests also call it to discard earlier steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DungeonScreenFixture.h"
#include "support/MailBodies.h"
#include "support/ReplyDelivery.h"
#include "support/TableRecords.h"

#include "engine/ImageView.h"
#include "engine/ListView.h"
#include "engine/Text.h"
#include "engine/TextField.h"

#include "UI/cards/CardUI.h"
#include "UI/framework/PromptHelper.h"
#include "UI/social/MailListItemUI.h"
#include "UI/social/MailListUI.h"
#include "UI/social/MailSendUI.h"
#include "UI/social/ReceiveAllMailUI.h"
#include "social/BaseMail.h"
#include "social/MailHandle.h"
#include "social/MailHelper.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"
#include "tables/MailData.h"
#include "tables/Prompt.h"
#include "tables/TextConfig.h"

// The mail screens on the shipped layouts, fed by the mail replies.

namespace
{
using testsupport::AddTableRecord;
using testsupport::Body;
using testsupport::MailMessage;
using testsupport::SArticle;

class MailScreensTest : public DungeonScreenFixture
{
protected:
    void SetUp() override
    {
        DungeonScreenFixture::SetUp();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        CPlayer::m_pInstance = new CPlayer();
        for (const auto& screen : {std::make_pair(EUIType_MailListUI, "MailListUI"),
                                   std::make_pair(EUIType_MailListItemUI, "MailListItemUI"),
                                   std::make_pair(EUIType_MailSendUI, "MailSendUI"),
                                   std::make_pair(EUIType_ReceiveAllMailUI, "ReceiveAllMailUI"),
                                   std::make_pair(EUIType_MsgBoxYesNo, "MsgBoxYesNo"),
                                   std::make_pair(EUIType_PromptBox, "PromptBox"),
                                   std::make_pair(EUIType_MainSecondaryUI, "Panel")})
            UseLayout(screen.first, screen.second);
        // Comes after the loop because the box needs its MsgBoxYesNo layout registered.
        m_pUI->CreateYesNoMsgBox();
        // Numbers the tests count with: 96 is the box size, 74 the days an untaken mail is kept,
        // 75 the days for a taken one, 211 the title length, 72 the sender shown when a mail names
        // none, 163 the stamina ceiling.
        for (const auto& row :
             {std::make_pair(96, "100"), std::make_pair(74, "30"), std::make_pair(75, "3"),
              std::make_pair(211, "4"), std::make_pair(72, "System"), std::make_pair(163, "50"),
              std::make_pair(123, "8"), std::make_pair(37, "icon_gold.png")})
            AddTableRecord<CConfigInfo>(TABLE_CONFIG, row.first)->SetInfo(row.second);
        // Texts 144 and 145 wrap the sender and title of a finished and an open mail, so the state
        // can be read off the expected strings.
        for (const auto& text :
             {std::make_pair(92, "%d days (%d)"), std::make_pair(93, "%d hours (%d)"),
              std::make_pair(144, "done %s"), std::make_pair(145, "new %s"), std::make_pair(112, "box full")})
            AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, text.first)->SetText(text.second);
        // Mails of kind 4 take their title from this row and not from their content.
        AddTableRecord<CMailData>(TABLE_MAIL, 4)->SetTitle("Compensation");
        for (int nId : {14, 46, 47})
        {
            CPrompt* pPrompt = AddTableRecord<CPrompt>(TABLE_PROMPT, nId);
            pPrompt->SetInfo("prompt " + std::to_string(nId));
            pPrompt->SetType(1);
        }
        for (int nCard : {301, 302, 303})
            AddTableRecord<CCardParam>(TABLE_CARD, nCard)->SetFirstStar(2);
        // Drops whatever the set-up recorded, so a test starts with an empty hook string.
        TakeHooks();
    }
    void TearDown() override
    {
        // The row template is shared through a static, so it would outlast the test. It is
        // released before the base fixture takes down what it was built on.
        CMailListItemUI::ReleaseTemplate();
        DungeonScreenFixture::TearDown();
    }

    static constexpr auto Deliver = &testsupport::DeliverReply;
    static CMailHelper& Mails() { return *CGameLogicMgr::m_pInstance->GetMailHelper(); }
    CMailListUI* List() { return m_pUI->FindUI<CMailListUI>(EUIType_MailListUI); }
    CMailSendUI* Reader() { return m_pUI->FindUI<CMailSendUI>(EUIType_MailSendUI); }
    // A page of mails of the kinds (ids 10 up) with the header's numbers.
    void Page(int nTotal, int nPage, int nPages, const std::vector<int>& vKinds)
    {
        // The size of vKinds goes into each message as the page's mail count, so the page is
        // complete with the last one. A failed ASSERT leaves only this helper; the calling test
        // goes on.
        for (size_t i = 0; i < vKinds.size(); ++i)
            ASSERT_TRUE(Deliver(&CMailHandle::ReceiveMailData, 30158,
                                MailMessage(nTotal, nPage, nPages, static_cast<int>(vKinds.size()), 10 + i,
                                            vKinds[i], static_cast<int>(i))));
    }
    static engine::Widget* RowCtrl(int nRow, int nTag)
    {
        return Mails().GetListItem(nRow)->GetRoot()->getWidgetChildByTag(nTag);
    }
    // The screen hooks without the wait panel's.
    std::string Hooks()
    {
        std::string strHooks = TakeHooks();
        // Loops because the wait panel may show up more than once; 10 is the length of "direct
        // 59;".
        for (size_t at; (at = strHooks.find("direct 59;")) != std::string::npos;)
            strHooks.erase(at, 10);
        return strHooks;
    }
    size_t TipCount()
    {
        // One frame runs first so that a prompt raised by the last tap is counted. Tests compare
        // the number before and after a step.
        frames(1);
        return CGameLogicMgr::m_pInstance->GetPromptHelper()->GetTips().size();
    }
};
} // namespace

TEST_F(MailScreensTest, APageIsListedOnceAfterItsLastMailWithItsNumbers)
{
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(Deliver(&CMailHandle::ReceiveMailData, 30158, MailMessage(30, 2, 0, 3, 10 + i, 0, i)));
        // Nothing is shown while the page is still coming in; the third of three mails opens the
        // list.
        EXPECT_EQ(i < 2 ? "" : "show 13;", TakeHooks()) << i;
    }
    ASSERT_NE(nullptr, List());
    EXPECT_EQ(3u, List()->GetListView()->getItems().size());
    // A page count of 0 reads 1.
    EXPECT_EQ("2/1", TextOf(List()->GetRootWidget()->getWidgetChildByTag(16)));
    EXPECT_EQ("30/100", TextOf(List()->GetRootWidget()->getWidgetChildByTag(19)));
    EXPECT_EQ(2, Mails().GetCurPage());
    // The store keeps the 0 as it was sent; only the label turns it into 1.
    EXPECT_EQ(0, Mails().GetPageCount());

    // The store takes all 25 mails, but the list draws only 20 rows.
    Page(40, 1, 2, std::vector<int>(25, 0));
    EXPECT_EQ(25, Mails().GetNowPageMailNum());
    EXPECT_EQ(20u, List()->GetListView()->getItems().size());

    // A quick swipe asks for the next or the previous page; a slow one for nothing.
    const size_t nQueued = CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize();
    for (enumTurnPage eTurn : {TurnPage_QuickLeft, TurnPage_QuickRight, TurnPage_SlowLeft, TurnPage_PastTop})
        List()->OnTurnPage(eTurn);
    // Two quick swipes at two queue entries each, link check and request, make 4. The slow swipe
    // and the pull past the top add none.
    EXPECT_EQ(nQueued + 4, CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize());

    // An empty page empties the list.
    Body empty;
    empty.Ints({0, 1, 1, 0});
    ASSERT_TRUE(Deliver(&CMailHandle::ReceiveMailData, 30158, empty));
    EXPECT_EQ(0u, List()->GetListView()->getItems().size());
}

// Config row 96 sets the box size to 100. A total of exactly 100 already counts as full and brings
// up another screen ahead of the list; 99 does not.
TEST_F(MailScreensTest, AFullBoxIsConfirmedBeforeTheList)
{
    Page(100, 1, 1, {0});
    EXPECT_EQ("direct 8;show 13;", TakeHooks());
    // The list takes the place of an open panel: the "hide 54" below is this one.
    m_pUI->ShowPanel(EUIType_MainSecondaryUI);
    TakeHooks();
    Page(99, 1, 1, {0});
    EXPECT_EQ("hide 54;show 13;", TakeHooks());
}

// Both deadlines come from the same age. Untaken: 30 days less 1 whole day leaves 29 days. Taken:
// 3 days are 72 hours, less 26 leaves 46 hours.
TEST_F(MailScreensTest, RowsShowTheirMailsState)
{
    // Age 26 hours: one day gone, 26 hours since taking.
    const uint64_t uAge = 26 * 3600;
    // Mail 10 has an empty sender name and gets the one from the config. A player's mail uses its
    // content as title, cut at 4, so "abcdefg" becomes "abcd".
    const std::vector<Body> vMails = {
        MailMessage(4, 1, 1, 4, 10, 4, 0, {{3, 50, 0}}, false, false, "", "gold", uAge),
        MailMessage(4, 1, 1, 4, 11, 4, 1, {{1, 1, 301}}, true, true, "GM", "card", uAge),
        MailMessage(4, 1, 1, 4, 12, 0, 2, {}, false, false, "Ann", "abcdefg", uAge),
        MailMessage(4, 1, 1, 4, 13, 0, 3, {}, true, false, "Bo", "hello", uAge),
    };
    for (const Body& mail : vMails)
        ASSERT_TRUE(Deliver(&CMailHandle::ReceiveMailData, 30158, mail));

    struct SRow
    {
        const char* szSender;
        const char* szTitle;
        const char* szTimeLeft;
        bool bDelete;
        bool bGrey;
    };
    // The delete button and the grey icon go together: a system mail is finished once taken, a
    // player's mail once read. Reading does not shorten the deadline, so the last row still shows
    // days.
    const SRow rows[] = {
        {"new System", "new Compensation", "29 days (1)", false, false}, // untaken: days left
        {"done GM", "done Compensation", "46 hours (3)", true, true},    // taken: hours left
        {"new Ann", "new abcd", "29 days (1)", false, false},            // unread player's mail
        {"done Bo", "done hell", "29 days (1)", true, true},             // read player's mail
    };
    for (int i = 0; i < 4; ++i)
    {
        CMailListItemUI* pRow = Mails().GetListItem(i);
        EXPECT_EQ(rows[i].szSender, pRow->GetSenderText()) << i;
        EXPECT_EQ(rows[i].szTitle, pRow->GetTitleText()) << i;
        EXPECT_EQ(rows[i].szTimeLeft, TextOf(RowCtrl(i, CMailListItemUI::TAG_TIME_LEFT))) << i;
        EXPECT_EQ(rows[i].bDelete, RowCtrl(i, CMailListItemUI::TAG_DELETE)->isVisible()) << i;
        EXPECT_EQ(rows[i].bGrey, pRow->GetIcon()->GetHeadPicture()->isGray()) << i;
        EXPECT_FALSE(TextOf(RowCtrl(i, CMailListItemUI::TAG_DATE)).empty()) << i;
    }
    EXPECT_TRUE(Mails().GetListItem(0)->GetIcon()->GetRoot()->isVisible());

    // A reused row drops the icon it drew: a system mail without attachments shows none.
    Page(1, 2, 2, {4});
    EXPECT_FALSE(Mails().GetListItem(0)->GetIcon()->GetRoot()->isVisible());
}

// Characters are added until their widths reach the limit. With limit 5 and ideographs of width 2
// the sums are 2, 4 and 6: at 4 there is still room, so the third is added although it goes over.
TEST_F(MailScreensTest, PlayerMailTitlesCountIdeographsTwice)
{
    struct SCase
    {
        const char* szContent;
        int nLimit;
        std::u16string strTitle;
    };
    // The invalid bytes are written as split literals because a hex escape swallows the hex digits
    // after it: the letter a directly behind \xff would become part of the escape.
    const SCase cases[] = {
        {"abcdefgh", 4, u"abcd"},
        {"\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97\xe7\xac\xa6", 4, u"\u4e2d\u6587"}, // CJK: half as many
        {"\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97", 5, u"\u4e2d\u6587\u5b57"},       // the one reaching it stays
        {"ab", 12, u"ab"},
        {"\xff"
         "a\xe4\xb8",
         12,
         u"\u00ff"
         "a\u00e4\u00b8"},                    // invalid and cut bytes are one each
        {"\xc3\xa9t\xc3\xa9", 2, u"\u00e9t"}, // other letters count one
    };
    for (const SCase& c : cases)
        EXPECT_EQ(c.strTitle, CMailListItemUI::PlayerMailTitle(c.szContent, c.nLimit)) << c.szContent;
}

// Reading and taking both go through the server: a tap queues a request, and the screen changes
// when the reply is delivered.
TEST_F(MailScreensTest, TheReaderOpensMarksAndTakes)
{
    Page(3, 1, 1, {0, 4});
    // AddArticle takes count, id, kind here, while the messages carry kind, count, id. So this is
    // 7 of kind 3, gold, and the next line is 2 of item 31.
    Mails().GetMailByDBId(11)->AddArticle({7, 0, 3});
    Mails().GetMailByDBId(11)->AddArticle({2, 31, 2});
    TakeHooks();
    // An unread row only asks the server to mark it.
    const size_t nBefore = CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize();
    Tap(RowCtrl(1, CMailListItemUI::TAG_TOUCH));
    EXPECT_EQ(nBefore + 2, CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize());
    EXPECT_EQ("", Hooks());

    Body read;
    read.U64(11);
    ASSERT_TRUE(Deliver(&CMailHandle::ReceiveSeeMail, 30161, read));
    EXPECT_EQ("hide 13;show 42;", Hooks());
    CMailSendUI* pReader = Reader();
    ASSERT_NE(nullptr, pReader);
    engine::Widget* pRoot = pReader->GetRootWidget();
    EXPECT_EQ("sender", TextOf(pRoot->getWidgetChildByTag(4269)));
    EXPECT_EQ(11u, Mails().GetShowSystemMailId());
    // Opening a mail also stores its sender as the receiver, ready for an answer.
    EXPECT_EQ(911u, Mails().GetMailReceiverId());
    EXPECT_TRUE(pRoot->getWidgetChildByTag(5288)->isTouchEnabled());
    EXPECT_TRUE(pRoot->getWidgetChildByTag(5964)->isVisible()); // the sender is a player
    engine::Widget* pArticles = pRoot->getWidgetChildByTag(5291);
    EXPECT_TRUE(pArticles->isVisible());
    EXPECT_TRUE(pArticles->getWidgetChildByTag(1)->isVisible());
    // The label shows the 7 gold added above. Two attachments fill places 1 and 2, so 3 stays
    // hidden.
    EXPECT_EQ("7", TextOf(pArticles->getWidgetChildByTag(21)));
    EXPECT_TRUE(pArticles->getWidgetChildByTag(2)->isVisible());
    EXPECT_FALSE(pArticles->getWidgetChildByTag(3)->isVisible());

    // Stamina at the ceiling: a stamina attachment is refused with prompt 14.
    Mails().GetMailByDBId(11)->AddArticle({5, 0, 7});
    CPlayer::m_pInstance->GetDynamicData()->SetCurThew(50);
    const size_t nQueued = CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize();
    const size_t nTips = TipCount();
    Tap(pRoot->getWidgetChildByTag(5288));
    EXPECT_EQ(nQueued, CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize());
    EXPECT_EQ(nTips + 1, TipCount());
    // A refusal keeps the shown mail id, so the same button can be tapped again below.
    EXPECT_EQ(11u, Mails().GetShowSystemMailId());

    // One below the ceiling of 50 is enough to let the take through, though 49 + 5 would go over
    // it.
    CPlayer::m_pInstance->GetDynamicData()->SetCurThew(49);
    Tap(pRoot->getWidgetChildByTag(5288));
    EXPECT_EQ(nQueued + 2, CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize());
    // Sending clears the shown id without waiting for the reply.
    EXPECT_EQ(0u, Mails().GetShowSystemMailId());

    // The take reply closes the reader back to the list and the row turns taken.
    ASSERT_TRUE(
        Deliver(&CMailHandle::ReceiveGetMailArticle, 30160, testsupport::TakeMessage(11, 1, 0, {{7, 4, 0}})));
    EXPECT_EQ("hide 42;show 13;", Hooks());
    EXPECT_FALSE(pRoot->getWidgetChildByTag(5288)->isTouchEnabled());
    EXPECT_TRUE(RowCtrl(1, CMailListItemUI::TAG_DELETE)->isVisible());
    // 49 plus the 4 in the reply, not the 5 stored in the mail: the reply decides what is paid,
    // and the ceiling does not cut it.
    EXPECT_EQ(53, CPlayer::m_pInstance->GetDynamicData()->GetCurThew());
}

TEST_F(MailScreensTest, TheComposerSendsOnlyAText)
{
    Page(1, 1, 1, {0});
    // A mail already read opens straight from the tap, with no reply needed. The refresh passes
    // the changed state on to the row.
    Mails().GetMailByDBId(10)->SetRead(true);
    Mails().RefreshMailListData(1, 1);
    Tap(RowCtrl(0, CMailListItemUI::TAG_TOUCH));
    CMailSendUI* pReader = Reader();
    ASSERT_NE(nullptr, pReader);
    engine::Widget* pRoot = pReader->GetRootWidget();
    EXPECT_TRUE(pRoot->getWidgetChildByTag(5895)->isVisible());
    EXPECT_FALSE(pRoot->getWidgetChildByTag(4273)->isVisible());
    // 5895 switches the reader to writing; the send button 4273 is hidden until then.
    Tap(pRoot->getWidgetChildByTag(5895));
    EXPECT_TRUE(pRoot->getWidgetChildByTag(4273)->isVisible());
    EXPECT_TRUE(pRoot->getWidgetChildByTag(4268)->isVisible());

    const size_t nQueued = CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize();
    const size_t nTips = TipCount();
    Tap(pRoot->getWidgetChildByTag(4273));
    // Without a text the send stops before even the link check is queued.
    EXPECT_EQ(nQueued, CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize());
    EXPECT_EQ(nTips + 1, TipCount()); // prompt 47
    pReader->SetMailContent("hi");
    Tap(pRoot->getWidgetChildByTag(4273));
    EXPECT_EQ(nQueued + 2, CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize());
    // Sending empties the field, so another tap would find no text to send.
    EXPECT_EQ("", pReader->GetMailContent());
}

TEST_F(MailScreensTest, TakeAllLaysOutCardsItemsAndTotals)
{
    Body summary;
    // The body holds a count and id, count pairs for items, the same for cards, then eight totals,
    // the first of them gold and the last crusade coins.
    summary.I(1).Ints({31, 4});                          // items
    summary.I(4).Ints({303, 1, 301, 1, 999, 1, 302, 1}); // cards; 999 is not in the table
    summary.Ints({100, 0, 0, 0, 0, 0, 0, 6});            // gold and crusade coins
    ASSERT_TRUE(Deliver(&CMailHandle::ReceiveMailAll, 30163, summary));
    CReceiveAllMailUI* pSummary = m_pUI->FindUI<CReceiveAllMailUI>(EUIType_ReceiveAllMailUI);
    ASSERT_NE(nullptr, pSummary);
    EXPECT_TRUE(pSummary->GetVisible());
    // This is the index of the last slot in use, not the number of slots: three cards, one item
    // and two totals fill 0 to 5. The unknown card 999 leaves no gap.
    EXPECT_EQ(5, pSummary->GetSlotCount());
    // Three cards in slots 0 to 2 of row 1, in ascending id, then the item and the totals.
    for (int nSlot = 0; nSlot < 3; ++nSlot)
    {
        CCardUI* pIcon = pSummary->GetIcon(nSlot);
        ASSERT_NE(nullptr, pIcon);
        EXPECT_EQ(pSummary->GetRow(1), pIcon->GetRoot()->getParent());
        EXPECT_EQ("1", pIcon->GetCountLabel()->getString());
    }
    EXPECT_EQ("4", pSummary->GetIcon(3)->GetCountLabel()->getString());
    EXPECT_EQ("100", pSummary->GetIcon(4)->GetCountLabel()->getString());
    EXPECT_EQ(pSummary->GetRow(2), pSummary->GetIcon(5)->GetRoot()->getParent());
    const float fWidth = pSummary->GetIcon(0)->GetRoot()->getContentSize().width;
    // A slot's x is a margin of 8 plus, for each icon before it, the icon width and a gap of 8.
    // With icons 100 wide, slot 2 would start at 8 + 2 * 108 = 224.
    EXPECT_FLOAT_EQ(8.0f + 2 * (8.0f + fWidth), pSummary->GetIcon(2)->GetRoot()->getPositionX());
    // Rows are numbered from 1.
    EXPECT_EQ(nullptr, pSummary->GetRow(0));

    Tap(pSummary->GetRootWidget()->getWidgetChildByTag(58));
    // Closing resets the index to -1, the value for no entries, since 0 already means one.
    EXPECT_EQ(-1, pSummary->GetSlotCount());
    // The next summary reuses the icons; those past its entries show no old gains.
    Body next;
    // One item, no cards, and totals of 0, which take no slot, so only slot 0 is used.
    next.I(1).Ints({31, 2}).I(0).Ints({0, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(Deliver(&CMailHandle::ReceiveMailAll, 30163, next));
    EXPECT_EQ(0, pSummary->GetSlotCount());
    EXPECT_TRUE(pSummary->GetIcon(0)->GetRoot()->isVisible());
    EXPECT_FALSE(pSummary->GetIcon(1)->GetRoot()->isVisible());
    EXPECT_FALSE(pSummary->GetIcon(5)->GetRoot()->isVisible());
    Tap(pSummary->GetRootWidget()->getWidgetChildByTag(58));
    EXPECT_FALSE(pSummary->GetVisible());
    // A missing list control gives 1 here, so the comparison with 0 fails instead of passing
    // unnoticed.
    EXPECT_EQ(0u, pSummary->GetRootWidget()->getWidgetChildByTag(59) != nullptr
                      ? dynamic_cast<engine::ListView*>(pSummary->GetRootWidget()->getWidgetChildByTag(59))
                            ->getItems()
                            .size()
                      : 1u);
}

// A control that cannot be bound is reported on stdout, so the output is captured while the
// screens are built. The text searched for has to match that report word for word.
TEST_F(MailScreensTest, ShippedLayoutsBindEveryControl)
{
    testing::internal::CaptureStdout();
    // EXPECT rather than ASSERT, because leaving early would skip the GetCapturedStdout call that
    // ends the capture.
    for (EUIType eType : {EUIType_MailListUI, EUIType_MailSendUI, EUIType_ReceiveAllMailUI})
        EXPECT_NE(nullptr, m_pUI->CreateGetUI(eType, true)) << eType;
    // The row can be fetched and bound before any mail has been delivered.
    EXPECT_TRUE(Mails().GetListItem(0)->InitUI());
    const std::string strLog = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::string::npos, strLog.find("relating dialog control invalid")) << strLog;
}
