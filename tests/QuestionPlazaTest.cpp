/*
 * Checks the question plaza, the form for a player's own question and the answer activity, from
 * data up to screens. Incoming messages are built byte by byte and handed straight to the
 * registered handler, while outgoing requests travel to a loopback server whose frames are
 * compared by id and body. Between them sit the question pools, one for each plaza tab, which
 * handlers fill and screens read. Tests that look at requests start the server before anything is
 * sent and wait for earlier frames before clearing them, so that late ones are not counted in the
 * next step.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/ListView.h"
#include "engine/Text.h"
#include "engine/TextField.h"
#include "engine/desktop/DesktopAppPlatform.h"

#include "devserver/BodyBuilder.h"
#include "support/LoopbackConnect.h"
#include "devserver/LoopbackGameServer.h"
#include "support/PromptFixture.h"
#include "support/TableRecords.h"
#include "support/WidgetTouch.h"

#include "UI/framework/MsgBoxYesNo.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryUI.h"
#include "UI/quiz/AnswerActivityUI.h"
#include "UI/quiz/InputQuestionUI.h"
#include "UI/quiz/QuestionplazaShareUI.h"
#include "UI/quiz/QuestionplazaUI.h"
#include "UI/quiz/Questionplaza_MeUI.h"
#include "UI/quiz/Questionplaza_QuestUI.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "quiz/AnswerActivityHelper.h"
#include "quiz/QuestionData.h"
#include "quiz/QuestionHandle.h"
#include "quiz/QuestionPiazzaMgr.h"
#include "quiz/QuestionSend.h"
#include "tables/AnswerTextData.h"
#include "tables/FuncOpenParam.h"
#include "tables/Question.h"
#include "tables/TextConfig.h"
#include "tables/UIConfig.h"

// The question plaza: its pools, the page reader, the requests on the loopback server and
// the plaza screen on the repository's layouts.

namespace
{
using Bytes = std::vector<unsigned char>;
using testsupport::AddTableRecord;
using testsupport::Body;

// One 33013 record; the texts are the question, the four answers and the author.
Body Record(int nId, const std::string& strQuestion = "Q?", const std::string& strAnswer2 = "b",
            unsigned long long uTime = 0, int nLiked = 0)
{
    // Order and widths are the message format, so a field moved here shifts all that follow. The
    // byte 2 comes back as the question's state, the 0 after the four answers marks the first one
    // as right, and the last number is the liked flag.
    Body body;
    body.I(nId).Byte(2).Text(strQuestion).Text("a").Text(strAnswer2).Text("c").Text("d").I(0);
    body.Text("author").I(5).U64(uTime).I(7).I(0).I(nLiked);
    return body;
}

Body Page(int nTab, int nCur, int nMax, const std::vector<Body>& vecRecords, int nCount = -1)
{
    // The count normally matches the records given. Passing nCount writes a different number into
    // the header, which is how a page that claims more than it holds is built.
    Body body;
    body.Ints({nTab, nCur, nMax, nCount < 0 ? static_cast<int>(vecRecords.size()) : nCount});
    for (const Body& record : vecRecords)
        body.Add(record);
    return body;
}

// Lists the ids in pool order, so one comparison covers both the contents and the order.
std::vector<int> Ids(CQuestionDataMgr* pPool)
{
    std::vector<int> vecIds;
    for (int i = 0; i < pPool->GetQuestionDataCount(); ++i)
        vecIds.push_back(pPool->GetQuestionDataFromIndex(i)->GetQuestionID());
    return vecIds;
}

// A pool hands out records and keeps deleted ones for reuse. The test follows one record through
// deletion and back, and checks that the others keep their order.
TEST(QuestionDataMgrTest, DeletingKeepsTheOrderAndRecordsAreReused)
{
    CQuestionDataMgr* pPool = new CQuestionDataMgr();
    // An empty answer is refused with null, and nothing is stored.
    EXPECT_EQ(nullptr, pPool->AddQuestionData(9, "x", "q", "a", "", "c", "d", 0, 0, 0, 0, 0));
    CQuestionData* pFirst = nullptr;
    for (int nId : {1, 2, 3})
    {
        CQuestionData* pData = pPool->AddQuestionData(nId, "x", "q", "a", "b", "c", "d", 0, 0, 0, 0, 0);
        ASSERT_NE(nullptr, pData);
        // This keeps record 2, the one deleted from the middle, so its address can be compared
        // after reuse.
        if (nId == 2)
            pFirst = pData;
    }
    // The flag is set only to prove later that reuse wipes it.
    pFirst->SetIsGood(true);
    EXPECT_TRUE(pPool->DeleteQuestion(2));
    EXPECT_FALSE(pPool->DeleteQuestion(2));
    EXPECT_EQ(std::vector<int>({1, 3}), Ids(pPool));
    EXPECT_EQ(1, pPool->GetIndexFromQuestionID(3));
    EXPECT_EQ(-1, pPool->GetIndexFromQuestionID(2));
    // Two records remain at indexes 0 and 1, so 2 is now past the end and gives null.
    EXPECT_EQ(nullptr, pPool->GetQuestionDataFromIndex(2));
    // The deleted record comes back first, emptied of its old state.
    CQuestionData* pReused = pPool->AddQuestionData(4, "x", "q", "a", "b", "c", "d", 1, 0, 0, 0, 0);
    EXPECT_EQ(pFirst, pReused);
    EXPECT_FALSE(pReused->GetIsGood());
    EXPECT_EQ(3, pPool->ClearQuestionData());
    // Records 1, 3 and 4 were cleared. Record 4 sits in the object that once held 2, so three
    // objects wait for reuse and not four.
    EXPECT_EQ(3, pPool->GetRecycleCount());
    pPool->release();
}

// Sets up the plaza's screens, texts, network manager and player on top of the prompt fixture,
// with helpers to inject a server reply, open the plaza and follow a path of widget tags.
class QuestionPlazaTest : public PromptFixture
{
protected:
    void SetUp() override
    {
        PromptFixture::SetUp();
        for (const auto& row : std::vector<std::pair<int, const char*>>{{EUIType_CardUI, "CardUI"},
                                                                        {96, "QuestionplazaUI"},
                                                                        {97, "Questionplaza_QuestUI"},
                                                                        {111, "Questionplaza_MeUI"},
                                                                        {129, "QuestionplazaShareUI"},
                                                                        {130, "QuestionplazaShareListUI"}})
        {
            // The row is handed to the table by raw pointer and is not freed here.
            CUIConfig* pRow = new CUIConfig();
            pRow->SetId(row.first);
            pRow->SetName(row.second);
            pRow->SetOrder(4);
            CTableDataMgr::m_pInstance->GetTable(TABLE_UI_CONFIG)->PushInfo(pRow);
        }
        // Short texts keep the expected strings readable: 147 and 148 enclose the page label as in
        // "P1/5.", 116, 117 and 119 are the time units, and 191 follows the player's name in the
        // default share message.
        for (const auto& text : std::vector<std::pair<int, const char*>>{{116, "h"},
                                                                         {117, "min"},
                                                                         {119, "d"},
                                                                         {120, "deleted"},
                                                                         {121, "not deleted"},
                                                                         {132, "like failed"},
                                                                         {147, "P"},
                                                                         {148, "."},
                                                                         {191, " shares"}})
            AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, text.first)->SetText(text.second);
        // Refusals and confirmations are shown through this box, and tests confirm through it, so
        // it has to exist before the first prompt.
        m_pUI->CreateYesNoMsgBox();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        CPlayer::m_pInstance = new CPlayer();
        CPlayer::m_pInstance->SetRoleName("Ann");
        CPlayer::m_pInstance->SetPlayerId(4242);
        // The handler object is local and gone after set-up. What stays is the set of functions it
        // registers in the network manager's table, where Reply looks them up.
        CQuestionHandle handle;
        handle.SetHandleTable(CGameNetMgr::m_pInstance->GetMsgHandleDataMgr());
        handle.RegistAllSysTemHandle();
    }

    void TearDown() override
    {
        // The server stops while the network manager still exists. Tests that did not call
        // StartServer come through here too, so stopping has to work on a server that was not
        // started.
        m_server.Stop();
        CPlayer::DestroyInstance();
        CGameNetMgr::DestroyInstance();
        PromptFixture::TearDown();
    }

    void StartServer()
    {
        // ASSERT_TRUE leaves only this helper when it fails; the calling test carries on with a
        // recorded failure.
        ASSERT_TRUE(testsupport::ConnectLoopback(CGameNetMgr::m_pInstance->GetNetLogic(), m_server));
    }

    static bool Reply(unsigned short uId, const Bytes& body)
    {
        // Calls the handler directly without using the connection, so replies work without a
        // server and have taken effect when this returns. An id with no handler gives false, the
        // same as a refused body.
        HandleFun pFun = CGameNetMgr::m_pInstance->GetMsgHandleDataMgr()->GetSystemHandle(uId);
        // Handlers take a pointer to writable bytes, so they get a copy and the caller's body
        // stays intact. The length is passed as 16 bits, which limits a body to 65535 bytes.
        Bytes copy = body;
        return pFun != nullptr && pFun(uId, 0, 0, 0, copy.data(), static_cast<unsigned short>(copy.size()));
    }

    static CQuestionDataMgr* Pool(int nTab)
    {
        // The tab numbers match the page messages: 0 is the list of all questions, 1 the good ones
        // and 3 the player's own.
        return CPlayer::m_pInstance->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(nTab);
    }

    CQuestionplazaUI* OpenPlaza()
    {
        // Opens the plaza directly, without the home panel and its level condition.
        CQuestionplazaUI* pPlaza = m_pUI->CreateQuestionplazaUI();
        m_pUI->ShowPanelDirect(EUIType_QuestionplazaUI);
        return pPlaza;
    }

    // The way a player gets there: the home panel's plaza button, open from level 20.
    CQuestionplazaUI* OpenPlazaFromHome()
    {
        CUIConfig* pRow = new CUIConfig();
        pRow->SetId(EUIType_MainSecondaryUI);
        pRow->SetName("MainSecondaryUI");
        pRow->SetOrder(4);
        CTableDataMgr::m_pInstance->GetTable(TABLE_UI_CONFIG)->PushInfo(pRow);
        AddTableRecord<CFuncOpenParam>(TABLE_FUNC_OPEN, 3)->SetOpenLevel(20);
        // Exactly the required level, so this also checks that the limit itself is enough.
        CPlayer::m_pInstance->GetDynamicData()->SetSlot(CDynamicData::SLOT_LEVEL, 20);
        m_pUI->ShowPanel(EUIType_MainSecondaryUI);
        CMainSecondaryUI* pHome = m_pUI->FindUI<CMainSecondaryUI>(EUIType_MainSecondaryUI);
        if (pHome == nullptr)
            return nullptr;
        testsupport::TapWidget(Child(pHome, {4, 410}));
        // Null when the tap did not open the plaza, which callers have to check.
        return m_pUI->FindUI<CQuestionplazaUI>(EUIType_QuestionplazaUI);
    }

    static int PromptType() { return CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->GetType(); }
    static void ClosePrompt() { CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->CloseMsgYesNoUI(); }

    // Follows the tags from the root widget, one level per tag. A missing step gives null and the
    // remaining tags are skipped, so a wrong path ends in a failed check and not in a crash.
    static engine::Widget* Child(CUIBase* pUI, std::initializer_list<int> tags)
    {
        engine::Widget* pWidget = pUI->GetRootWidget();
        for (int nTag : tags)
            pWidget = pWidget != nullptr ? pWidget->getWidgetChildByTag(nTag) : nullptr;
        return pWidget;
    }
    static std::string TextOf(engine::Widget* pWidget)
    {
        engine::Text* pText = dynamic_cast<engine::Text*>(pWidget);
        return pText != nullptr ? pText->getString() : "<none>";
    }
    static bool Visible(engine::Widget* pWidget) { return pWidget != nullptr && pWidget->isVisible(); }

    // The 5013 bodies as {tab, page} pairs.
    std::vector<Bytes> Asks(size_t nFrames) { return testsupport::FrameBodies(m_server, nFrames, 5013); }

    CLoopbackGameServer m_server;
};

// Two kinds of bad input are told apart. A single unusable record is skipped and the rest of the
// page is kept, while a page whose header or length does not add up is refused as a whole.
TEST_F(QuestionPlazaTest, ThePageReaderDropsBadRecordsAndRefusesPagesThatLie)
{
    const std::string strLong(300, 'x');
    struct SCase
    {
        const char* szName;
        Bytes body;
        bool bAccepted;
        std::vector<int> vecIds;
    };
    const Body full = Page(1, 0, 0, {Record(1), Record(2), Record(3)});
    const SCase cases[] = {
        {"a text above 255 bytes in record 2 of 3",
         Page(1, 0, 0, {Record(1), Record(2, strLong), Record(3)}),
         true,
         {1, 3}},
        {"an empty answer", Page(1, 0, 0, {Record(1), Record(2, "Q?", ""), Record(3)}), true, {1, 3}},
        {"a count no body can hold", Body().Ints({1, 0, 0, 0x7fffffff}).Add(Record(1)), false, {99}},
        {"fewer records than counted", Page(1, 0, 0, {Record(1), Record(2)}, 3), false, {99}},
        {"a cut last record", full.Cut(1), false, {99}},
        {"tab 4", Page(4, 0, 0, {Record(1)}), false, {99}},
        {"a whole page", full, true, {1, 2, 3}},
    };
    for (const SCase& test : cases)
    {
        // Record 99 shows what happened to the pool: an accepted page replaces it, and a refused
        // one must leave it as the only entry.
        Pool(1)->ClearQuestionData();
        Pool(1)->AddQuestionData(99, "x", "q", "a", "b", "c", "d", 0, 0, 0, 0, 0);
        EXPECT_EQ(test.bAccepted, Reply(33013, test.body)) << test.szName;
        EXPECT_EQ(test.vecIds, Ids(Pool(1))) << test.szName;
    }
    // Liked and the badge travel with the record.
    ASSERT_TRUE(Reply(33013, Page(0, 0, 0, {Record(5, "Q?", "b", 0, 1)})));
    EXPECT_TRUE(Pool(0)->GetQuestionDataFromIndex(0)->GetIsGood());
    EXPECT_EQ(2, Pool(0)->GetQuestionDataFromIndex(0)->GetState());
    EXPECT_EQ("author", Pool(0)->GetQuestionDataFromIndex(0)->GetAuthor());
}

TEST_F(QuestionPlazaTest, RequestsCarryTheirBodies)
{
    StartServer();
    CQuestionSend* pSend = CGameNetMgr::m_pInstance->GetQuestionSend();
    // Four requests just outside the limits: tabs end at 3, pages start at 0, texts hold at most
    // 255 bytes and the right answer is 0 to 3. Each returns false, and the id list below shows
    // that none of them sent a frame.
    EXPECT_FALSE(pSend->AskQuestionPiazza(static_cast<EQuestionplazaUI_Type>(4), 0));
    EXPECT_FALSE(pSend->AskQuestionPiazza(EQuestionplazaUI_All, -1));
    EXPECT_FALSE(pSend->SendInputQuestion(std::string(256, 'q'), "a", "b", "c", "d", 0));
    EXPECT_FALSE(pSend->SendInputQuestion("q", "a", "b", "c", "d", 4));
    Pool(3)->AddQuestionData(31, "x", "q", "a", "b", "c", "d", 0, 0, 0, 0, 0);
    ASSERT_TRUE(pSend->SendGoodQuestion(Pool(3)->GetQuestionDataFromIndex(0)));
    ASSERT_TRUE(pSend->SendDeleteQuestion(Pool(3)->GetQuestionDataFromIndex(0)));
    ASSERT_TRUE(pSend->SendInputQuestion("Why?", "A", "B", "C", "D", 2));
    // The comma makes the wait finish before the frames are copied. Reading first could catch the
    // server with only part of the six.
    const std::vector<CLoopbackGameServer::SFrame> frames =
        (m_server.WaitForFrames(6, 3000), m_server.GetFrames());
    std::vector<unsigned> vecIds;
    for (const auto& frame : frames)
        vecIds.push_back(frame.nMsgId);
    // Each request is a pair, a leading message and then the one that matters: 38 goes before the
    // like, 5002 before deleting and before a new question. That is why the bodies are read at
    // indexes 1, 3 and 5.
    EXPECT_EQ(std::vector<unsigned>({38, 162, 5002, 5015, 5002, 5012}), vecIds);
    ASSERT_EQ(6u, frames.size());
    EXPECT_EQ(Bytes(Body().I(31)), frames[1].body);
    EXPECT_EQ(Bytes(Body().I(31)), frames[3].body);
    // Author, question and four answers come first, then the right answer counted from 0, then a
    // zero.
    EXPECT_EQ(Bytes(Body().Text("Ann").Text("Why?").Text("A").Text("B").Text("C").Text("D").I(2).I(0)),
              frames[5].body);
}

TEST_F(QuestionPlazaTest, OpeningAsksForPageZeroAndAPageShowsTenRows)
{
    StartServer();
    CQuestionplazaUI* pPlaza = OpenPlazaFromHome();
    ASSERT_NE(nullptr, pPlaza);
    EXPECT_EQ(EUIType_QuestionplazaUI, m_pUI->GetCurPanel());
    // Opening sends 5002 and then 5013, and the request asks for tab 0, page 0.
    m_server.WaitForFrames(2, 3000);
    const std::vector<CLoopbackGameServer::SFrame> frames = m_server.GetFrames();
    ASSERT_EQ(2u, frames.size());
    EXPECT_EQ(5002u, frames[0].nMsgId);
    EXPECT_EQ(5013u, frames[1].nMsgId);
    EXPECT_EQ(Bytes(Body().Ints({0, 0})), frames[1].body);

    std::vector<Body> vecRecords;
    // Twelve records against ten rows: the surplus must not create more rows.
    for (int i = 1; i <= 12; ++i)
        vecRecords.push_back(Record(i));
    // Current page 0 and last page 4 are counted from 0, so the label reads "P1/5.".
    ASSERT_TRUE(Reply(33013, Page(0, 0, 4, vecRecords)));
    engine::ListView* pList = dynamic_cast<engine::ListView*>(Child(pPlaza, {16, 10}));
    ASSERT_NE(nullptr, pList);
    EXPECT_EQ(20u, pList->getItems().size()); // ten rows, each with its spacer
    EXPECT_EQ("P1/5.", TextOf(Child(pPlaza, {16, 72})));
    // Eleven copies of the row template exist, one more than the rows in the list.
    EXPECT_EQ(10, CQuestionplaza_QuestUI::GetTemplateCloneNums() - 1); // and the enlarged view

    // Turning back from page 0 asks for page 0; the tab switch carries page 2.
    m_server.ClearFrames();
    pPlaza->OnTurnPage(TurnPage_PastTop);
    // The tab switch does not reset the page, so a page set here must turn up in the request as
    // {1, 2}.
    pPlaza->SetCurPage(2);
    pPlaza->ClickBiaoqin(EQuestionplazaUI_Good);
    // Two requests make four frames, since each is led by a 5002 that the helper filters out.
    EXPECT_EQ(std::vector<Bytes>({Body().Ints({0, 0}), Body().Ints({1, 2})}), Asks(4));
    EXPECT_EQ(EQuestionplazaUI_Good, pPlaza->GetCurTab());
    // The button of the open tab is disabled and the one for the tab just left can be pressed
    // again.
    EXPECT_FALSE(dynamic_cast<engine::Button*>(Child(pPlaza, {8}))->isEnabled());
    EXPECT_TRUE(dynamic_cast<engine::Button*>(Child(pPlaza, {7}))->isEnabled());
}

TEST_F(QuestionPlazaTest, AnAnswerShowsTheMarksAndTheTimeIsInMinutesHoursOrDays)
{
    OpenPlaza();
    // The plaza measures ages against the real clock, so the records are dated from it. 59 minutes
    // and 10 seconds is cut to "59min" and leaves 50 seconds before the text would change; 25
    // hours is cut to "1d".
    const unsigned long long uNow = static_cast<unsigned long long>(std::time(nullptr));
    ASSERT_TRUE(Reply(
        33013,
        Page(0, 0, 0, {Record(1, "Q?", "b", uNow - 59 * 60 - 10), Record(2, "Q?", "b", uNow - 25 * 3600)})));
    CQuestionplazaUI* pPlaza = m_pUI->FindUI<CQuestionplazaUI>(EUIType_QuestionplazaUI);
    CQuestionplaza_QuestUI* pRow = pPlaza->GetQuestRow(0);
    EXPECT_EQ("59min", TextOf(Child(pRow, {7})));
    EXPECT_EQ("1d", TextOf(Child(pPlaza->GetQuestRow(1), {7})));
    EXPECT_TRUE(Visible(Child(pRow, {47})));
    // Tag 54 is the delete control, which appears only for the player's own questions.
    EXPECT_FALSE(Visible(Child(pRow, {54})));

    // The right answer is the first; the player picks the third.
    pRow->ClickAnswer(Child(pRow, {93, 33}), engine::TOUCH_EVENT_ENDED);
    EXPECT_EQ(2, pRow->GetChosenAnswer());
    for (int k = 0; k < 4; ++k)
    {
        // Under answer k, 26 + 5 * k is the right mark and 27 + 5 * k the wrong one. For the third
        // answer these are 36 and 37. All three wrong answers get the wrong mark, not only the
        // chosen one.
        EXPECT_EQ(k == 0, Visible(Child(pRow, {91 + k, 26 + 5 * k}))) << k;
        EXPECT_EQ(k != 0, Visible(Child(pRow, {91 + k, 27 + 5 * k}))) << k;
        // One pick settles the question, so none of the four buttons may take another touch.
        EXPECT_FALSE(Child(pRow, {91 + k, 23 + 5 * k})->isTouchEnabled()) << k;
    }
    // The wrongly chosen answer and the right one get different pictures, and the letter of the
    // right answer, "A", appears in place of the control at 47.
    EXPECT_EQ("button_answer2.png", pRow->GetAnswerPicture(2));
    EXPECT_EQ("button_answer1.png", pRow->GetAnswerPicture(0));
    EXPECT_EQ("A", TextOf(Child(pRow, {50})));
    EXPECT_FALSE(Visible(Child(pRow, {47})));
}

TEST_F(QuestionPlazaTest, ALikeMarksEveryPoolOrAsksForThePageAgain)
{
    StartServer();
    CQuestionplazaUI* pPlaza = OpenPlaza();
    ASSERT_TRUE(Reply(33013, Page(0, 0, 0, {Record(1), Record(2)})));
    // Question 2 is now in two pools, which is what the marking further down depends on.
    ASSERT_TRUE(Reply(33013, Page(1, 0, 0, {Record(2)})));
    // The opening frames may still be on their way. Waiting for both before clearing keeps them
    // out of the counts below.
    m_server.WaitForFrames(2, 3000);
    m_server.ClearFrames();
    CQuestionplaza_QuestUI* pRow = pPlaza->GetQuestRow(1);
    pRow->ClickGoodQuestion(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_EQ(std::vector<Bytes>{Body().I(2)}, testsupport::FrameBodies(m_server, 2, 162));

    // The reply holds the result, the question id and the new number of likes. A result of 0 must
    // leave the question unmarked, although the number 9 came with it.
    ASSERT_TRUE(Reply(30125, Body().Ints({0, 2, 9})));
    EXPECT_FALSE(Pool(0)->GetQuestionDataFromQuestionID(2)->GetIsGood());
    EXPECT_EQ(132, PromptType());
    // Four frames since the clearing: two for the like and two for the page asked for again.
    EXPECT_EQ(std::vector<Bytes>{Body().Ints({0, 0})}, Asks(4));
    ClosePrompt();

    ASSERT_TRUE(Reply(30125, Body().Ints({1, 2, 9})));
    // The copies in both pools change together, or the other tab would still offer the like.
    for (int nTab : {0, 1})
    {
        EXPECT_TRUE(Pool(nTab)->GetQuestionDataFromQuestionID(2)->GetIsGood()) << nTab;
        EXPECT_EQ(9, Pool(nTab)->GetQuestionDataFromQuestionID(2)->GetGoodNum()) << nTab;
    }
    // The open row follows at once, without a new page from the server.
    EXPECT_EQ("9", TextOf(Child(pRow, {45, 46})));
    EXPECT_FALSE(dynamic_cast<engine::Button*>(Child(pRow, {45}))->isEnabled());
}

// Deleting takes three steps: the enlarged view asks, the confirmation sends, and only the
// server's success reply removes the question.
TEST_F(QuestionPlazaTest, OwnQuestionsAreDeletedThroughTheirConfirmation)
{
    StartServer();
    CQuestionplazaUI* pPlaza = OpenPlaza();
    pPlaza->ClickBiaoqin(EQuestionplazaUI_Me);
    ASSERT_TRUE(Reply(33013, Page(3, 0, 0, {Record(1), Record(2), Record(3)})));
    ASSERT_TRUE(Reply(33016, Body().Ints({3, 3, 40})));
    EXPECT_EQ("3", TextOf(Child(pPlaza, {17, 27})));
    EXPECT_EQ("40", TextOf(Child(pPlaza, {17, 28})));
    // The new total replaces the 40 and is not added to it.
    ASSERT_TRUE(Reply(30162, Body().I(41)));
    EXPECT_EQ(41, Pool(3)->GetGoodCount());

    pPlaza->GetMeRow(1)->ClickZoomMaxQuestion(nullptr, engine::TOUCH_EVENT_ENDED);
    CQuestionplaza_QuestUI* pZoom = pPlaza->GetZoomRow();
    ASSERT_TRUE(pZoom->GetRootWidget()->isVisible());
    EXPECT_EQ(2, pZoom->GetQuestionID());
    // The delete control is visible here because the question comes from the player's own tab.
    EXPECT_TRUE(Visible(Child(pZoom, {54})));
    pZoom->ClickDeleteQuestion(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_EQ(118, PromptType());
    // Opening and switching the tab account for the four frames. After the clearing, any 5015 that
    // arrives can only come from the confirmation.
    m_server.WaitForFrames(4, 3000);
    m_server.ClearFrames();
    m_pUI->FindUI<CMsgBoxYesNo>(EUIType_MsgBoxYesNo)->ProcConfirm();
    EXPECT_EQ(std::vector<Bytes>{Body().I(2)}, testsupport::FrameBodies(m_server, 2, 5015));

    // A refusal shows its own prompt and leaves the three questions in place.
    ASSERT_TRUE(Reply(33017, Body().Ints({0, 2, 3})));
    EXPECT_EQ(121, PromptType());
    EXPECT_EQ(3, Pool(3)->GetQuestionDataCount());
    // Result 1 for question 2, with two questions left. The pool, the enlarged view, the count
    // label and the list all have to follow.
    ASSERT_TRUE(Reply(33017, Body().Ints({1, 2, 2})));
    EXPECT_EQ(120, PromptType());
    EXPECT_EQ(std::vector<int>({1, 3}), Ids(Pool(3)));
    EXPECT_FALSE(pZoom->GetRootWidget()->isVisible());
    EXPECT_EQ("2", TextOf(Child(pPlaza, {17, 27})));
    engine::ListView* pMeList = dynamic_cast<engine::ListView*>(Child(pPlaza, {17, 18}));
    // One item per question here, without the spacers that double the count in the plaza's main
    // list.
    EXPECT_EQ(2u, pMeList->getItems().size());
}

TEST_F(QuestionPlazaTest, SharingSendsTheFirstFiveOwnQuestions)
{
    engine::DesktopAppPlatform platform{engine::DesktopAppPlatform::Settings()};
    // The platform object lives on this function's stack, so the pointer is reset at the end
    // before the object goes out of scope.
    engine::IAppPlatform::setInstance(&platform);
    OpenPlaza();
    CQuestionplazaUI* pPlaza = m_pUI->FindUI<CQuestionplazaUI>(EUIType_QuestionplazaUI);
    pPlaza->OnShare(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_QuestionplazaShareUI)); // nothing to share

    ASSERT_TRUE(Reply(33013, Page(3, 0, 0, {Record(11), Record(12)})));
    pPlaza->OnShare(nullptr, engine::TOUCH_EVENT_ENDED);
    ASSERT_TRUE(m_pUI->IsVisible(EUIType_QuestionplazaShareUI));
    CQuestionplazaShareUI* pShare = m_pUI->FindUI<CQuestionplazaShareUI>(EUIType_QuestionplazaShareUI);
    EXPECT_EQ(2u, dynamic_cast<engine::ListView*>(Child(pShare, {6}))->getItems().size());
    // The text field is still empty, so the message falls back to the player's name followed by
    // text 191, "Ann shares".
    pShare->OnShare(nullptr, engine::TOUCH_EVENT_ENDED);
    dynamic_cast<engine::TextField*>(Child(pShare, {10}))->setString("Try these");
    pShare->OnShare(nullptr, engine::TOUCH_EVENT_ENDED);
    std::vector<std::vector<std::string>> vecShares;
    for (const auto& call : platform.getCalls())
        if (call.strMethod == "SendQuestion")
            vecShares.push_back(call.vecArgs);
    ASSERT_EQ(2u, vecShares.size());
    // The player's id comes first, followed by five question places. Two questions fill the first
    // two and -1 stands in the other three.
    EXPECT_EQ(std::vector<std::string>({"4242", "11", "12", "-1", "-1", "-1", "Ann shares", ""}),
              vecShares[0]);
    EXPECT_EQ("Try these", vecShares[1][6]);
    engine::IAppPlatform::setInstance(nullptr);
}

TEST(QuestionplazaTextCutTest, TextsAreCutToADisplayWidth)
{
    std::string strCjk;
    // Three bytes for each character, so twenty of them make 60 bytes.
    for (int i = 0; i < 20; ++i)
        strCjk += "\xe4\xb8\xad"; // U+4E2D
    struct SCase
    {
        std::string strText;
        int nWidth;
        std::string strCut;
    };
    // A three-byte character counts as width 2, so width 16 keeps 8 of them, which is 24 bytes. In
    // the third case a, b and the character use 1 + 1 + 2 = 4. Stray or incomplete bytes count as
    // 1 each and must not make the cut read past the end. Some literals are split in two because a
    // \x escape takes every hex digit that follows and would swallow the letters c, a or b.
    const SCase cases[] = {
        {strCjk, 16, strCjk.substr(0, 24) + "....."},
        {"short", 16, "short"},
        {"ab\xe4\xb8\xad"
         "cdefghijklmnopq",
         4, "ab\xe4\xb8\xad....."},
        {"\xc3\xa9t\xc3\xa9", 16, "\xc3\xa9t\xc3\xa9"}, // two-byte letters count 1
        {"\x80\x80\x80xyz", 3, "\x80\x80\x80....."},    // lone continuation bytes
        {"abc\xe4\xb8", 16, "abc\xe4\xb8"},             // a sequence cut at the end
        {"\xe4"
         "abc",
         2,
         "\xe4"
         "a....."}, // a lead byte without its continuation
    };
    for (const SCase& test : cases)
        EXPECT_EQ(test.strCut, CQuestionplazaUI::CutTextLength(test.strText, test.nWidth, true))
            << test.strText;
    // Without the flag the cut falls at the same place and no dots are added.
    EXPECT_EQ(strCjk.substr(0, 24), CQuestionplazaUI::CutTextLength(strCjk, 16, false));
}
} // namespace

namespace
{
// Builds on the plaza fixture, because sending a question and leaving the form use the same
// connection, prompts and page requests.
class InputQuestionTest : public QuestionPlazaTest
{
protected:
    void SetUp() override
    {
        // The base set-up creates the interface manager and the tables used here, so it has to run
        // first.
        QuestionPlazaTest::SetUp();
        CUIConfig* pRow = new CUIConfig();
        pRow->SetId(EUIType_InputQuestionUI);
        pRow->SetName("InputQuestionUI");
        pRow->SetOrder(4);
        CTableDataMgr::m_pInstance->GetTable(TABLE_UI_CONFIG)->PushInfo(pRow);
        m_pForm = m_pUI->CreateInputQuestionUI();
    }

    engine::TextField* Field(int nPanel, int nTag)
    {
        // Null when the tag is missing or belongs to another kind of widget.
        return dynamic_cast<engine::TextField*>(Child(m_pForm, {nPanel, nTag}));
    }
    void Fill(const std::string& strQuestion, const std::vector<std::string>& vecAnswers, int nRight)
    {
        Field(15, 55)->setString(strQuestion);
        // Each answer's field has the tag of its panel plus 2, for example 25 inside 23.
        const int panels[] = {23, 26, 29, 32};
        for (int i = 0; i < 4; ++i)
            Field(panels[i], panels[i] + 2)->setString(vecAnswers[static_cast<size_t>(i)]);
        const int choices[] = {83, 87, 91, 95};
        // A negative value chooses nothing. It does not undo an earlier choice, so ClearInputData
        // has to come before.
        if (nRight >= 0)
            m_pForm->OnChoose(Child(m_pForm, {choices[nRight]}), engine::TOUCH_EVENT_ENDED);
    }

    // Points at the form that the interface manager created; the test does not delete it.
    CInputQuestionUI* m_pForm = nullptr;
};

TEST_F(InputQuestionTest, TheChecksRunInOrderAndOnlyAWholeFormIsSent)
{
    StartServer();
    ASSERT_NE(nullptr, m_pForm);
    const std::string strLong(256, 'x');
    struct SCase
    {
        const char* szName;
        std::string strQuestion;
        std::vector<std::string> vecAnswers;
        int nRight;
        int nText;
    };
    // The first case breaks several rules at once and must report only the empty question, 106,
    // which fixes that check as the first. The others have one fault each. The two long texts
    // share message 408, and at 256 bytes they are one byte over the limit.
    const SCase cases[] = {
        {"all empty", "", {"", "", "", ""}, -1, 106},
        {"an empty answer", "Q", {"a", "b", "", "d"}, 0, 107},
        {"two equal answers", "Q", {"a", "b", "a", "d"}, 0, 115},
        {"no right answer", "Q", {"a", "b", "c", "d"}, -1, 108},
        {"an answer of 256 bytes", "Q", {"a", strLong, "c", "d"}, 1, 408},
        {"a question of 256 bytes", strLong, {"a", "b", "c", "d"}, 1, 408},
    };
    for (const SCase& test : cases)
    {
        // A right answer chosen in the previous case would otherwise hide the "no right answer"
        // message.
        m_pForm->ClearInputData();
        Fill(test.strQuestion, test.vecAnswers, test.nRight);
        m_pForm->OnSend(nullptr, engine::TOUCH_EVENT_ENDED);
        EXPECT_EQ(test.nText, PromptType()) << test.szName;
        ClosePrompt();
    }
    m_pForm->ClearInputData();
    // "a" and "A" count as two different answers. Index 2 stands for panel 91, whose mark has the
    // tag 94.
    Fill("Why?", {"a", "A", "c", "d"}, 2); // letter case counts
    EXPECT_TRUE(Visible(Child(m_pForm, {91, 94})));
    EXPECT_FALSE(Visible(Child(m_pForm, {83, 86})));
    m_pForm->OnSend(nullptr, engine::TOUCH_EVENT_ENDED);
    // Exactly one 5012 body is expected, so the six refused forms sent none of theirs.
    EXPECT_EQ(
        std::vector<Bytes>{Body().Text("Ann").Text("Why?").Text("a").Text("A").Text("c").Text("d").I(2).I(0)},
        testsupport::FrameBodies(m_server, 2, 5012));

    // A refusal leaves the form; the success prompt's confirm empties it.
    ASSERT_TRUE(Reply(33012, Body().I(0)));
    EXPECT_EQ(110, PromptType());
    EXPECT_EQ("Why?", Field(15, 55)->getString());
    ASSERT_TRUE(Reply(33012, Body().I(1)));
    EXPECT_EQ(109, PromptType());
    m_pUI->FindUI<CMsgBoxYesNo>(EUIType_MsgBoxYesNo)->ProcConfirm();
    EXPECT_EQ("", Field(15, 55)->getString());
    // -1 means that no right answer is chosen, so the emptied form cannot be sent again as it
    // stands.
    EXPECT_EQ(-1, m_pForm->GetRightAnswer());

    m_server.ClearFrames();
    // Leaving the form closes it and asks for page 0 of the player's own questions, tab 3.
    m_pForm->OnQuit(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_InputQuestionUI));
    EXPECT_EQ(std::vector<Bytes>{Body().Ints({3, 0})}, Asks(2));
}
} // namespace

namespace
{
// Needs neither server nor player: two questions with four answer texts each are placed in the
// tables, and the activity is played on its real screen.
class AnswerActivityTest : public PromptFixture
{
protected:
    void SetUp() override
    {
        PromptFixture::SetUp();
        CUIConfig* pRow = new CUIConfig();
        pRow->SetId(EUIType_AnswerActivityUI);
        pRow->SetName("AnswerActivityUI");
        pRow->SetOrder(4);
        CTableDataMgr::m_pInstance->GetTable(TABLE_UI_CONFIG)->PushInfo(pRow);
        for (int nId : {501, 502})
        {
            CQuestion* pQuestion = AddTableRecord<CQuestion>(TABLE_QUESTION, nId);
            pQuestion->SetQuestion("Question " + std::to_string(nId));
            pQuestion->SetOptionCount(4);
            // Answer values count from 1, so 2 stands for "two" and 3 for "three".
            pQuestion->SetRightAnswer(nId == 501 ? 2 : 3);
            // The question finds its answer texts through this id, which here equals its own. The
            // texts are added in order, and a text's position is its value.
            pQuestion->SetTextId(nId);
            CAnswerTextData* pSet = AddTableRecord<CAnswerTextData>(TABLE_ANSWER_TEXT, nId);
            for (const char* szText : {"one", "two", "three", "four"})
                pSet->SetAnswerTextData(szText);
        }
    }

    static std::string TextOf(engine::Widget* pWidget)
    {
        engine::Text* pText = dynamic_cast<engine::Text*>(pWidget);
        return pText != nullptr ? pText->getString() : "<none>";
    }
    static CAnswerActivityHelper* Activity() { return CGameLogicMgr::m_pInstance->GetAnswerActivityHelper(); }
    CAnswerActivityUI* Screen() { return m_pUI->FindUI<CAnswerActivityUI>(EUIType_AnswerActivityUI); }
    // The option button that shows the value.
    int ButtonOf(int nValue)
    {
        // The test does not assume which button holds which value, so it searches. -1 means that
        // no button shows it.
        for (int i = 0; i < CAnswerActivityUI::OPTION_COUNT; ++i)
            if (Screen()->GetOptionValue(i) == nValue)
                return i;
        return -1;
    }
};

TEST_F(AnswerActivityTest, TwoQuestionsAnsweredRightAndWrongAreJudgedByTheirRecords)
{
    // The helper belongs to the game logic singleton, so counts left from earlier use are cleared
    // before the list is set.
    Activity()->ClearData();
    Activity()->SetProblemList({501, 502});
    m_pUI->CreateGetUI(EUIType_AnswerActivityUI, true);
    m_pUI->ShowPanelDirect(EUIType_AnswerActivityUI);
    ASSERT_NE(nullptr, Screen());
    EXPECT_EQ(501, Screen()->GetQuestionID());
    EXPECT_EQ("Question 501",
              TextOf(Screen()->GetRootWidget()->getWidgetChildByTag(178)->getWidgetChildByTag(17)));
    const int nRight = ButtonOf(2);
    // Widget tags are the button index plus 1. An index of -1 would turn into tag 0, so the test
    // stops here instead.
    ASSERT_GE(nRight, 0);
    EXPECT_EQ("two",
              TextOf(Screen()->GetRootWidget()->getWidgetChildByTag(nRight + 1)->getWidgetChildByTag(7)));
    Screen()->ChoseAnswer(nRight);
    EXPECT_EQ(CAnswerActivityUI::EFFECT_RIGHT, Screen()->GetLastEffectID());
    EXPECT_EQ(1, Activity()->GetAnswerRightNum());
    Run(5.0f); // the effect ends and the next question comes
    EXPECT_EQ(502, Screen()->GetQuestionID());

    // Buttons are looked up again for every question, since the values may sit in other places
    // now.
    const int nWrong = ButtonOf(1);
    ASSERT_GE(nWrong, 0);
    Screen()->ChoseAnswer(nWrong);
    EXPECT_EQ(CAnswerActivityUI::EFFECT_WRONG, Screen()->GetLastEffectID());
    engine::Widget* pRightButton = Screen()->GetRootWidget()->getWidgetChildByTag(ButtonOf(3) + 1);
    // After a wrong pick two marks show: 5 on the button with the right answer and 6 on the one
    // that was picked.
    EXPECT_TRUE(pRightButton->getWidgetChildByTag(5)->isVisible());
    EXPECT_TRUE(
        Screen()->GetRootWidget()->getWidgetChildByTag(nWrong + 1)->getWidgetChildByTag(6)->isVisible());
    // A wrong answer adds to the rounds but not to the right ones: two answered, one right.
    EXPECT_EQ(1, Activity()->GetAnswerRightNum());
    EXPECT_EQ(2, Activity()->GetAnswerRound());
    Run(5.0f);
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_AnswerActivityUI)); // every question asked
}
} // namespace
