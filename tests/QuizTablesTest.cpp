/*
 * Feeds small in-memory tab rows to the quiz table readers and checks the records that come out.
 * The first row of each set names the columns, and rows with id 0 leave no record. Besides the
 * records, the tests watch three side effects of loading: question ids entering the
 * random-question index, message boxes for malformed odds and log lines for malformed talent data.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Support/Log.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "engine/MessageBox.h"
#include "game/GameLogicMgr.h"
#include "support/GameRoots.h"
#include "support/TabFixture.h"
#include "support/TempDir.h"
#include "tables/AnswerDiff.h"
#include "tables/AnswerTalent.h"
#include "tables/AnswerTextData.h"
#include "tables/NoviceQuestion.h"
#include "tables/Question.h"
#include "tables/TableAnswerImage.h"
#include "tables/TableAnswerTalent.h"
#include "tables/TableAnswerText.h"
#include "tables/TableDiff.h"
#include "tables/TableNoviceQuestion.h"
#include "tables/TableQuestion.h"

using testsupport::TabRows;

namespace
{

// Shared by the question and novice question tests, so changing a cell shifts expectations in
// several places. The last two rows have ids that must not be found afterwards, yet they differ in
// whether their activity counts.
const TabRows s_questionRows = {
    {"id", "level", "difficulty", "textid", "imageid", "question", "type", "rightodds", "answeractivity",
     "answer", "answer1"},
    {"1", "3", "2", "0", "12", "Which flag?", "7", "0.456", "4", "2", "9"},
    {"2", "1", "1", "5", "12", "Capital?", "1", "1", "0", "3", ""},
    {"3", "1", "3", "7", "0", "The sun is a star", "8", "3e30", "-2", "1", "2"},
    {"-5", "1", "1", "5", "0", "Negative id", "1", "0.5", "6", "1", ""},
    {"0", "1", "1", "5", "0", "No id", "1", "0.5", "8", "1", ""},
};

} // namespace

TEST(QuizTables, QuestionRowsReachTheQuizIndexWhileTheyLoadOnlyWithALogicRoot)
{
    testsupport::GameRootsEnvironment env;
    // Without the logic root the rows load and nothing else happens.
    EXPECT_NE(testsupport::ReadTabRows<CTableQuestion>(s_questionRows)->FindData(1), nullptr);

    CGameLogicMgr::m_pInstance = new CGameLogicMgr();
    // The table itself is not kept, because the checks below look at what loading put into the
    // index.
    testsupport::ReadTabRows<CTableQuestion>(s_questionRows);
    CAnswerRandMgr* pRand = CGameLogicMgr::m_pInstance->GetAnswerRandMgr();
    SSameTypeQuestion* pPictures = pRand->GetTypeQuestion(QUESTION_CLASS_PICTURE);
    ASSERT_NE(pPictures, nullptr);
    ASSERT_NE(pPictures->GetDiffQuestion(2), nullptr);
    // Ids are grouped by class and then by difficulty. Row 1 has type 7 and difficulty 2, so it
    // must be the only id in that picture group; row 3 lands under true/false with difficulty 3.
    EXPECT_EQ(pPictures->GetDiffQuestion(2)->m_vQuestionIds, std::vector<int>{1});
    SSameTypeQuestion* pTrueFalse = pRand->GetTypeQuestion(QUESTION_CLASS_TRUE_FALSE);
    ASSERT_NE(pTrueFalse, nullptr);
    ASSERT_NE(pTrueFalse->GetDiffQuestion(3), nullptr);
    EXPECT_EQ(pTrueFalse->GetDiffQuestion(3)->m_vQuestionIds, std::vector<int>{3});
}

TEST(QuizTables, QuestionOptionSetsClassesAndRates)
{
    auto pTable = testsupport::ReadTabRows<CTableQuestion>(s_questionRows);
    EXPECT_EQ(pTable->FindData(0), nullptr);
    EXPECT_EQ(pTable->FindData(-5), nullptr);

    struct Case
    {
        int nId;
        // Text or image, decided by which library id the row uses; the file's type column is
        // compared with nClass instead.
        int nKind;
        int nLib;
        int nClass;
        int nAnswer1;
        // The odds as a whole percentage with the fraction cut off: 0.456 becomes 45 and 1 becomes
        // 100.
        int nRate;
    };
    const Case cases[] = {
        {1, QUESTION_TYPE_IMAGE, 12, QUESTION_CLASS_PICTURE, 0, 45},       // textid 0: the pictures
        {2, QUESTION_TYPE_TEXT, 5, 1, 0, 100},                             // textid wins over imageid
        {3, QUESTION_TYPE_TEXT, 7, QUESTION_CLASS_TRUE_FALSE, 2, INT_MAX}, // rate clamped
    };
    for (const Case& c : cases)
    {
        // The cast gives null both for a missing record and for one of another class, so the
        // assertion covers both before the pointer is used.
        auto* pQuestion = dynamic_cast<CQuestion*>(pTable->FindData(c.nId));
        ASSERT_NE(pQuestion, nullptr) << c.nId;
        EXPECT_EQ(pQuestion->GetType(), c.nKind) << c.nId;
        EXPECT_EQ(pQuestion->GetLibId(), c.nLib) << c.nId;
        EXPECT_EQ(pQuestion->GetClass(), c.nClass) << c.nId;
        EXPECT_EQ(pQuestion->GetAnswer1(), c.nAnswer1) << c.nId;
        EXPECT_EQ(pQuestion->GetRightOdds(), c.nRate) << c.nId;
        EXPECT_EQ(pQuestion->GetOptionCount(), 0) << c.nId;
    }
    auto* pFirst = dynamic_cast<CQuestion*>(pTable->FindData(1));
    EXPECT_EQ(pFirst->GetImageId(), 12);
    EXPECT_EQ(pFirst->GetTextId(), 0);
    EXPECT_EQ(pFirst->GetRightAnswer(), 2);
    // Activities above 0, in row order; the negative-id row passed the reader.
    EXPECT_EQ(pTable->GetAnswerActivityList(), (std::vector<int>{4, 6}));
    std::vector<int> vList;
    pTable->GetAnswerActivity(vList);
    EXPECT_TRUE(vList.empty());

    // The novice file has the same columns and records of its own class.
    auto pNovice = testsupport::ReadTabRows<CTableNoviceQuestion>(s_questionRows);
    // Casting to the novice class shows that this reader creates its own record type from the same
    // rows.
    auto* pNoviceFirst = dynamic_cast<CNoviceQuestion*>(pNovice->FindData(1));
    ASSERT_NE(pNoviceFirst, nullptr);
    EXPECT_EQ(pNoviceFirst->GetType(), QUESTION_TYPE_IMAGE);
    EXPECT_EQ(pNovice->GetAnswerActivityList(), (std::vector<int>{4, 6}));
}

TEST(QuizTables, OptionsSkipEmptyCells)
{
    // Filled cells are packed together and numbered from 1, so the text3 cell of row 5 becomes
    // option 2 and the text20 cell of row 6 becomes option 1. Numbers outside that range give an
    // empty text. The image column is ignored here.
    auto pTexts = testsupport::ReadTabRows<CTableAnswerText>({
        {"id", "text1", "text2", "text3", "text20", "image1"},
        {"5", "Paris", "", "Rome", "", "ignored.png"},
        {"6", "", "", "", "Last", ""},
    });
    auto* pSome = dynamic_cast<CAnswerTextData*>(pTexts->FindData(5));
    ASSERT_NE(pSome, nullptr);
    EXPECT_EQ(pSome->GetSize(), 2);
    EXPECT_EQ(pSome->GetAnswerTextData(1), "Paris");
    EXPECT_EQ(pSome->GetAnswerTextData(2), "Rome");
    EXPECT_EQ(pSome->GetAnswerTextData(0), "");
    EXPECT_EQ(pSome->GetAnswerTextData(3), "");
    auto* pLast = dynamic_cast<CAnswerTextData*>(pTexts->FindData(6));
    ASSERT_NE(pLast, nullptr);
    EXPECT_EQ(pLast->GetSize(), 1);
    EXPECT_EQ(pLast->GetAnswerTextData(1), "Last");

    // The image reader fills the same record class, but from the image columns, and passes over
    // text3.
    auto pImages = testsupport::ReadTabRows<CTableAnswerImage>({
        {"id", "image1", "image2", "text3"},
        {"12", "a.png", "b.png", "ignored"},
    });
    auto* pPictures = dynamic_cast<CAnswerTextData*>(pImages->FindData(12));
    ASSERT_NE(pPictures, nullptr);
    EXPECT_EQ(pPictures->GetSize(), 2);
    EXPECT_EQ(pPictures->GetAnswerTextData(2), "b.png");
}

TEST(QuizTables, DifficultyOddsReportListsOfTheWrongLength)
{
    // The recorded boxes are shared between tests, so they are cleared before loading and again at
    // the end; a leftover entry would break the count of one.
    engine::MessageBoxRecord::clear();
    auto pTable = testsupport::ReadTabRows<CTableDiff>({
        {"difficulty", "one", "two", "three"},
        {"1", "80|15|5", "60|40", "20|30|50"},
        {"2", "70|20|10", "50|30|20", "10|30|60"},
        {"0", "1", "1", "1"},
    });
    EXPECT_EQ(pTable->FindData(0), nullptr);
    auto vBoxes = engine::MessageBoxRecord::getEntries();
    // Only column two of row 1 has the wrong length, two numbers instead of three. The row with
    // difficulty 0 has short lists as well but raises no box.
    ASSERT_EQ(vBoxes.size(), 1u);
    EXPECT_EQ(vBoxes[0].strMessage, "beaddifficuley.tab two error!");
    EXPECT_EQ(vBoxes[0].strTitle, "Tab Error!");
    auto* pDiff = dynamic_cast<CAnswerDiff*>(pTable->FindData(1));
    ASSERT_NE(pDiff, nullptr);
    // The short list is reported but still stored as read. Lists are numbered from 1 in column
    // order, so 4 has no column and comes back empty.
    EXPECT_EQ(pDiff->GetList(2), (std::vector<int>{60, 40}));
    EXPECT_EQ(pDiff->GetList(3), (std::vector<int>{20, 30, 50}));
    EXPECT_TRUE(pDiff->GetList(4).empty());
    engine::MessageBoxRecord::clear();
}

TEST(QuizTables, AnswerTalentData)
{
    testsupport::TempDir dir;
    Log log;
    log.Init(dir.sub("log.txt").c_str());
    // Logging has to run while the table loads, because the error lines checked at the end are
    // written by the reader.
    log.StartLog();
    // In date1 a bar separates the list from the value and ampersands separate the list items:
    // 3&4&5|60 gives the list 3, 4, 5 and the value 60.
    auto pTable = testsupport::ReadTabRows<CTableAnswerTalent>({
        {"Id", "type", "name", "effecttrigger", "date1"},
        {"1", "1", "Swap", "0.5", "3&4&5|60"},
        {"2", "2", "Hint", "0", "7"},
        {"3", "2", "Empty", "0", ""},
        {"4", "2", "Three", "0", "1|2|3"},
        {"0", "1", "Skipped", "0", "1"},
    });
    log.StopLog();
    EXPECT_EQ(pTable->FindData(0), nullptr);

    struct Case
    {
        int nId;
        std::vector<int> vList;
        int nValue;
    };
    // A cell without a bar still yields its list, with value 0. Three parts, as in row 4, leave
    // both the list and the value empty.
    const Case cases[] = {{1, {3, 4, 5}, 60}, {2, {7}, 0}, {3, {}, 0}, {4, {}, 0}};
    for (const Case& c : cases)
    {
        auto* pTalent = dynamic_cast<CAnswerTalent*>(pTable->FindData(c.nId));
        ASSERT_NE(pTalent, nullptr) << c.nId;
        EXPECT_EQ(pTalent->GetList(), c.vList) << c.nId;
        EXPECT_EQ(pTalent->GetValue(), c.nValue) << c.nId;
    }
    std::string strLog = testsupport::TempDir::readFile(dir.sub("log.txt"));
    size_t nFirst = strLog.find("CTableAnswerTalent::ReadRow(), Read Date1 Error!! Ele != 2");
    // Must stop the test on failure: npos + 1 wraps to 0, and the next search would start from the
    // beginning.
    ASSERT_NE(nFirst, std::string::npos);
    // Searching from one character past the first hit demands a second report; further ones would
    // also pass.
    EXPECT_NE(strLog.find("Ele != 2", nFirst + 1), std::string::npos);
}
