/*
 * Tests how the four beads of the answer screen get their question classes, how questions are
 * drawn for those classes and how the answer options are laid out. The fixture loads the quiz and
 * stage tables, has CAnswerRandMgr build its question pool and registers an answer screen that
 * records class changes. The usual path is to roll or script the classes, draw question ids into
 * CAnswerInfo and then compare these with what the manager and the screen hold. Classes have to be
 * in place before a draw. The client state, the bout count and the scripted fight count decide
 * whether the weights or the script are used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/PlayerFixture.h"

#include "Support/Utility.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerInfo.h"
#include "UI/quiz/AnswerMgr.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/BattleHelper.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "player/DynamicData.h"
#include "quiz/BossAnswerTalentLogic.h"
#include "quiz/NewExamLogic.h"
#include "tables/AnswerDiff.h"
#include "tables/FubenBase.h"
#include "tables/NoviceQuestion.h"
#include "tables/Question.h"
#include "tables/TableAnswerImage.h"
#include "tables/TableAnswerText.h"
#include "tables/TableAnswerType.h"
#include "tables/TableDiff.h"
#include "tables/TableFubenBase.h"
#include "tables/TableNoviceQuestion.h"
#include "tables/TableQuestion.h"
#include "tutorial/NewbieData.h"

namespace
{

// Sets just the three values that filing depends on. The option count and the right answer are
// left for the tests that need them.
CQuestion MakeQuestion(int nId, EQuestionClass eClass, int nDifficulty)
{
    CQuestion question;
    question.SetId(nId);
    question.SetClass(eClass);
    question.SetDifficulty(nDifficulty);
    return question;
}

// The answer screen with the class-picture changes it was asked for.
class CRecordingAnswerUI : public CAnswerUI
{
public:
    // Notes the bead and then runs the real change, so the screen's pictures and touch state still
    // follow. The action is expected to be 7 because that is the number the talent test hands to
    // ChangeQuestionClass.
    void PlayQuesTypeMoveOutAction(int nBead, int nClass, int nAction) override
    {
        m_vMoves.push_back(nBead);
        EXPECT_EQ(7, nAction);
        CAnswerUI::PlayQuesTypeMoveOutAction(nBead, nClass, nAction);
    }

    // The order matters: the talent test compares it with the order in which beads are picked.
    std::vector<int> m_vMoves;
};

// The repository's quiz and stage tables, the question pool they fill and the answer screen.
class AnswerRandTest : public testsupport::PlayerTest
{
protected:
    // Stages of res/Data: all eight classes with weights 1 to 8 (sum 36), four positive
    // weights, three positive weights.
    static constexpr int STAGE_ALL = 101;
    static constexpr int STAGE_FOUR = 102;
    static constexpr int STAGE_THREE = 103;
    // Class 1 has five difficulty-0 questions; 54 has an answer set of three.
    static constexpr int FIRST_EXAM_QUESTION = 49;
    static constexpr int THREE_ANSWERS = 54;

    // The tables have to be read before InitMgr, which builds the pool from them. The screen is
    // registered before any roll, as the rolled classes are checked on its beads too.
    void SetUp() override
    {
        PlayerTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(TEST_SOURCE_DIR) + "/res"});
        CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
        pTables->ReadTable(TABLE_FUBEN_BASE, new CTableFubenBase(), "Data/scenedate.tab");
        pTables->ReadTable(TABLE_ANSWER_TEXT, new CTableAnswerText(), "Data/answertext.tab");
        pTables->ReadTable(TABLE_ANSWER_IMAGE, new CTableAnswerImage(), "Data/answerimage.tab");
        pTables->ReadTable(TABLE_ANSWER_TYPE, new CTableAnswerType(), "Data/answertype.tab");
        pTables->ReadTable(TABLE_QUESTION, new CTableQuestion(), "Data/answer.tab");
        pTables->ReadTable(TABLE_ANSWER_DIFF, new CTableDiff(), "Data/beaddifficuley.tab");
        pTables->ReadTable(TABLE_NOVICE_QUESTION, new CTableNoviceQuestion(), "Data/answertest.tab");
        ASSERT_TRUE(Rand().InitMgr());
        CUIManager::m_pInstance = new CUIManager();
        m_pAnswer = new CRecordingAnswerUI();
        CUIManager::m_pInstance->_RegistUI(EUIType_AnswerUI, m_pAnswer);
        Logic().GetClientStateMgr()->EnterState(EClientState_Fight);
        SetStage(STAGE_ALL);
        // The message box record is shared by the whole program, and one test expects exactly one
        // entry in it.
        engine::MessageBoxRecord::clear();
        // A fixed seed makes the rolls repeatable, which matters to the tests that wait for a
        // certain outcome within a limited number of runs.
        SeedRandom(26);
    }

    static CGameLogicMgr& Logic() { return *CGameLogicMgr::m_pInstance; }
    static CAnswerRandMgr& Rand() { return *Logic().GetAnswerRandMgr(); }
    CAnswerInfo& Info() { return *Player().GetAnswerInfo(); }
    CNewbieData& Newbie() { return *Logic().GetNewbieData(); }
    CNewExamLogic& Exam() { return *Player().GetNewExamLogic(); }

    void SetStage(int nStage) { Player().GetDynamicData()->SetSlot(CDynamicData::SLOT_CUR_FUBEN, nStage); }
    void SetBout(int nBout) { Player().GetBattleHelper()->SetExchangeCount(nBout); }
    // A stage of the test's own with these class weights.
    void UseWeights(const std::vector<int>& vWeights)
    {
        // Takes a fresh stage number at each call, so the weights of an earlier case can't remain
        // in use.
        AddStage(m_nNextStage)->SetAnswerTypes(vWeights);
        SetStage(m_nNextStage++);
    }
    // The beads carry these classes: the scripted fight's first round, rolled at its start.
    void ScriptClasses(const std::vector<int>& vClasses)
    {
        // Removes the script of an earlier case; otherwise its questions would still stand in
        // round 0 ahead of the new ones.
        Newbie().Clear();
        Newbie().SetFightCount(1);
        // The arguments of PushQuestion are the class, the round, the question id and the place of
        // the right answer.
        for (size_t i = 0; i < vClasses.size(); ++i)
            Newbie().PushQuestion(vClasses[i], 0, static_cast<int>(i) + 1, 0);
        // The script is used only while the client is in the scripted fight state. The state goes
        // back to the ordinary fight after the roll, so the tests draw from the pool with known
        // classes.
        Logic().GetClientStateMgr()->EnterState(EClientState_PlotFight);
        SetBout(0);
        Rand().RandQuestionClass();
        Logic().GetClientStateMgr()->EnterState(EClientState_Fight);
        // A failing ASSERT leaves only this helper, not the test that called it, so further
        // failures may follow from the same cause.
        ASSERT_EQ(vClasses, Rand().GetQuestionClasses());
    }
    // The ids the draw stored in the player's answer info; there may be fewer than four, or none.
    std::vector<int> DrawnIds()
    {
        std::vector<int> vIds;
        for (int i = 0; i < Info().GetQuestionCount(); ++i)
            vIds.push_back(Info().GetQuestion(i));
        return vIds;
    }
    // The ids on the screen's four beads. Comparing them with DrawnIds shows that a draw reached
    // the screen as well.
    std::vector<int> ShownIds()
    {
        std::vector<int> vIds;
        for (int nBead = 0; nBead < 4; ++nBead)
            vIds.push_back(m_pAnswer->GetQuestion(nBead).m_nQuestionId);
        return vIds;
    }
    // This and ClassOf use the found question without a null check, so they are for ids of the
    // question table only.
    int DifficultyOf(int nId) { return Rand().FindQuestion(nId)->GetDifficulty(); }
    int ClassOf(int nId) { return Rand().FindQuestion(nId)->GetClass(); }
    // Counts the log lines that contain strText, so a part of the message is enough.
    int CountLines(const std::string& strText)
    {
        std::vector<std::string> vLines = LogLines();
        return static_cast<int>(std::count_if(vLines.begin(), vLines.end(),
                                              [&](const std::string& strLine)
                                              { return strLine.find(strText) != std::string::npos; }));
    }

    CRecordingAnswerUI* m_pAnswer = nullptr;
    int m_nNextStage = 9000; // beyond the stages of res/Data
};

} // namespace

// Works on a manager of its own with rows made in memory, without the fixture's tables. Questions
// 11 and 14 share class and difficulty and stay in row order, although 13 with another difficulty
// lies between them.
TEST(AnswerRandMgrTest, QuestionsAreFiledByClassThenDifficultyInRowOrder)
{
    CAnswerRandMgr rand;
    std::vector<CQuestion> rows = {
        MakeQuestion(11, QUESTION_CLASS_3, 2), MakeQuestion(12, QUESTION_CLASS_1, 1),
        MakeQuestion(13, QUESTION_CLASS_3, 1), MakeQuestion(14, QUESTION_CLASS_3, 2),
        MakeQuestion(15, QUESTION_CLASS_TRUE_FALSE, 1)};
    for (CQuestion& row : rows)
        rand.QuestionClassify(&row);
    // A null row is ignored and adds no class.
    rand.QuestionClassify(nullptr);

    SSameTypeQuestion* pThree = rand.GetTypeQuestion(QUESTION_CLASS_3);
    ASSERT_NE(pThree, nullptr);
    ASSERT_EQ(pThree->m_lDiffQuestions.size(), 2u);
    // Difficulties keep the order in which they first appeared.
    EXPECT_EQ(pThree->m_lDiffQuestions.front().m_nDifficulty, 2);
    ASSERT_NE(pThree->GetDiffQuestion(2), nullptr);
    EXPECT_EQ(pThree->GetDiffQuestion(2)->m_vQuestionIds, (std::vector<int>{11, 14}));
    EXPECT_EQ(pThree->GetDiffQuestion(1)->m_vQuestionIds, (std::vector<int>{13}));
    // A difficulty without questions gives null, as does a class without questions further down,
    // so callers have to check both steps.
    EXPECT_EQ(pThree->GetDiffQuestion(3), nullptr);

    EXPECT_EQ(rand.GetTypeQuestion(QUESTION_CLASS_TRUE_FALSE)->GetDiffQuestion(1)->m_vQuestionIds,
              (std::vector<int>{15}));
    EXPECT_EQ(rand.GetTypeQuestion(QUESTION_CLASS_PICTURE), nullptr);
    // No classes have been rolled for this manager, so a bead index finds none.
    EXPECT_EQ(rand.GetQcByIndex(0), QUESTION_CLASS_NONE);
}

// The count is that of the answer set a question refers to and differs between questions, so code
// that fills the four options can't rely on four answers.
TEST_F(AnswerRandTest, OptionCountsComeFromEachQuestionsAnswerSet)
{
    EXPECT_EQ(4, Rand().FindQuestion(1)->GetOptionCount());  // text set 2
    EXPECT_EQ(4, Rand().FindQuestion(37)->GetOptionCount()); // picture set 1
    EXPECT_EQ(2, Rand().FindQuestion(43)->GetOptionCount()); // true and false
    EXPECT_EQ(3, Rand().FindQuestion(THREE_ANSWERS)->GetOptionCount());
}

TEST_F(AnswerRandTest, FightStartRollsOfTheStagesClassWeights)
{
    // bDistinct is checked in each run, while bRepeats needs just one run of the forty in which
    // two beads share a class.
    struct SCase
    {
        const char* szWhat;
        std::vector<int> vWeights; // empty: the stage of res/Data
        int nStage;
        std::set<int> setClasses; // what the beads may carry
        bool bDistinct;           // always four different classes
        bool bRepeats;            // some roll repeats a class
    };
    // A roll goes from 1 to 100 and is matched against the running sum of the weights. With 100,
    // 5, 5, 5 the first class covers every roll and the others start at 101. With 60 and 40 rolls
    // up to 60 give class 1 and the rest class 2. Four different classes can't be found there, so
    // the roll has to accept repeats instead of searching on.
    const SCase cases[] = {
        {"four positive weights", {}, STAGE_FOUR, {1, 2, 3, 4}, true, false},
        {"three positive weights", {}, STAGE_THREE, {1, 2, 3}, false, true},
        {"weights 1 to 8, rolls above 36 roll again", {}, STAGE_ALL, {1, 2, 3, 4, 5, 6, 7, 8}, true, false},
        // More than three positive weights, but only class 1 can be reached.
        {"one reachable class", {100, 5, 5, 5, 0, 0, 0, 0}, 0, {1}, false, true},
        {"two reachable classes", {60, 40, 5, 5, 0, 0, 0, 0}, 0, {1, 2}, false, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        // An empty weight list stands for a stage from the loaded table; otherwise a new stage is
        // made from the list.
        if (c.vWeights.empty())
            SetStage(c.nStage);
        else
            UseWeights(c.vWeights);
        bool bRepeated = false;
        for (int nRun = 0; nRun < 40; ++nRun)
        {
            Rand().RandQuestionClass();
            const std::vector<int>& vClasses = Rand().GetQuestionClasses();
            ASSERT_EQ(4u, vClasses.size());
            for (int nClass : vClasses)
                EXPECT_EQ(1u, c.setClasses.count(nClass)) << nClass;
            const std::set<int> setSeen(vClasses.begin(), vClasses.end());
            if (c.bDistinct)
            {
                EXPECT_EQ(4u, setSeen.size());
            }
            bRepeated = bRepeated || setSeen.size() < 4;
            // Checks that the screen was told of the roll: the picture name carries the class
            // number, such as Quiz/class_3.png for class 3.
            for (int nBead = 0; nBead < 4; ++nBead)
                EXPECT_EQ("Quiz/class_" + std::to_string(vClasses[static_cast<size_t>(nBead)]) + ".png",
                          m_pAnswer->GetAnswerTypePic(nBead));
        }
        EXPECT_EQ(c.bRepeats, bRepeated);
    }
}

TEST_F(AnswerRandTest, StagesWithoutUsableWeightsGiveClassOneWithoutPictures)
{
    struct SCase
    {
        const char* szWhat;
        std::vector<int> vWeights;
        int nLogLines;
    };
    // A list of the wrong length is turned down without a log line, whereas eight weights that
    // cover no roll are logged once per roll. In each case the beads fall back to class 1 and the
    // first bead's picture stays empty.
    const SCase cases[] = {
        {"a list not eight long", {10, 20}, 0},
        {"all weights 0", {0, 0, 0, 0, 0, 0, 0, 0}, 1},
        {"only negative weights", {-5, -5, 0, 0, 0, 0, 0, 0}, 1},
    };
    int nLines = 0;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        UseWeights(c.vWeights);
        Rand().RandQuestionClass();
        EXPECT_EQ((std::vector<int>{1, 1, 1, 1}), Rand().GetQuestionClasses());
        EXPECT_EQ("", m_pAnswer->GetAnswerTypePic(0));
        nLines += c.nLogLines;
    }
    // Checked once after the loop because the log keeps the lines of the earlier cases; two of the
    // three cases write one.
    EXPECT_EQ(nLines, CountLines("has no class a roll can reach"));
}

TEST_F(AnswerRandTest, AnExchangesEndReRollsOnlyTheUsedBead)
{
    Rand().RandQuestionClass();
    // No bead chosen: all four are rolled.
    m_pAnswer->SetChosenBeadIndex(-1);
    Rand().RandChosedQuestionClass();
    ASSERT_EQ(4u, Rand().GetQuestionClasses().size());

    // One roll of 1 to 100 over weights summing to 36: an uncovered roll gives class 0.
    m_pAnswer->SetChosenBeadIndex(2);
    std::set<int> setBead2;
    for (int nRun = 0; nRun < 30; ++nRun)
    {
        // A copy, so that it keeps the old classes when the next call changes the manager's list.
        const std::vector<int> vBefore = Rand().GetQuestionClasses();
        Rand().RandChosedQuestionClass();
        const std::vector<int>& vAfter = Rand().GetQuestionClasses();
        EXPECT_EQ(vBefore[0], vAfter[0]);
        EXPECT_EQ(vBefore[1], vAfter[1]);
        EXPECT_EQ(vBefore[3], vAfter[3]);
        setBead2.insert(vAfter[2]);
        EXPECT_EQ(Logic().GetAnswerMgr()->GetAnswerTypeImage(vAfter[2]), m_pAnswer->GetAnswerTypePic(2));
    }
    // Rolls from 37 to 100 hit no weight, so 64 of 100 rolls give class 0 and thirty runs are
    // ample to see it. The roll at the fight's start tries again in that case; this one does not.
    EXPECT_EQ(1u, setBead2.count(0));
    // The set is sorted, so its last element is the highest class seen.
    EXPECT_LE(*setBead2.rbegin(), 8);

    // A boss forcing class 0 gives a random class of 1 to 8, any other value that class.
    CBossAnswerTalentLogic* pBoss = Logic().GetBossAnswerTalentLogic();
    pBoss->SetForcedQuestionClass(0);
    for (int nRun = 0; nRun < 30; ++nRun)
    {
        Rand().RandChosedQuestionClass();
        EXPECT_GE(Rand().GetQcByIndex(2), 1);
        EXPECT_LE(Rand().GetQcByIndex(2), 8);
    }
    // Takes the place of the roll altogether, so one call is enough to check it.
    pBoss->SetForcedQuestionClass(6);
    Rand().RandChosedQuestionClass();
    EXPECT_EQ(6, Rand().GetQcByIndex(2));
}

TEST_F(AnswerRandTest, ScriptedFightsTakeTheirRoundsClasses)
{
    Newbie().SetFightCount(1);
    // Round 0 gets classes 1 to 4 and round 1 classes 5 to 8, so the classes alone show which
    // round was used.
    for (int nRound = 0; nRound < 2; ++nRound)
        for (int i = 0; i < 4; ++i)
            Newbie().PushQuestion(nRound * 4 + i + 1, nRound, 100 + nRound * 10 + i, 0);
    Newbie().PushQuestion(8, 0, 104, 0); // round 0's fifth: the later fights' replacement
    Logic().GetClientStateMgr()->EnterState(EClientState_PlotFight);
    SetBout(0);
    Rand().RandQuestionClass();
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), Rand().GetQuestionClasses());

    // The first scripted fight: after the first bout, round 1's classes replace all four.
    m_pAnswer->SetChosenBeadIndex(1);
    // For the classes, bout 0 belongs to round 0 and bout 1 to round 1.
    SetBout(1);
    Rand().RandChosedQuestionClass();
    EXPECT_EQ((std::vector<int>{5, 6, 7, 8}), Rand().GetQuestionClasses());

    // A later scripted fight: the used bead takes round 0's fifth class.
    Newbie().SetFightCount(2);
    // Only bead 1 changes, from 6 to the 8 of round 0's fifth question; the other three keep the
    // classes of round 1.
    Rand().RandChosedQuestionClass();
    EXPECT_EQ((std::vector<int>{5, 8, 7, 8}), Rand().GetQuestionClasses());
    EXPECT_EQ("Quiz/class_8.png", m_pAnswer->GetAnswerTypePic(1));
}

TEST_F(AnswerRandTest, TalentsChangeTheClassesOfAsManyBeadsAsTheyCount)
{
    struct SCase
    {
        const char* szWhat;
        int nClass;
        int nCount;
        std::vector<int> vMoves; // beads changed, in order
        std::vector<int> vAfter; // empty: any class 1 to 8
    };
    // The beads start as 3, 1, 3, 2. Beads of another class are taken first in bead order, here 1
    // and 3, and those that already have the class only when the count asks for more, here 0 and
    // 2. Counts outside 1 to 4 change nothing.
    const SCase cases[] = {
        {"class 3 for two beads: those of other classes", 3, 2, {1, 3}, {3, 3, 3, 3}},
        {"class 3 for four beads: the others follow", 3, 4, {1, 3, 0, 2}, {3, 3, 3, 3}},
        {"class 2 for one bead", 2, 1, {0}, {2, 1, 3, 2}},
        {"random classes for four beads", 0, 4, {}, {}},
        {"a count of 0", 3, 0, {}, {3, 1, 3, 2}},
        {"a count of 5", 3, 5, {}, {3, 1, 3, 2}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        // Restores the same starting classes for each case, as the previous one has changed them.
        ScriptClasses({3, 1, 3, 2});
        m_pAnswer->m_vMoves.clear();
        // Switched on beforehand, so that finding it off afterwards can only come from the change.
        m_pAnswer->SetPropBeadWidgetTouchEnable(true);
        Rand().ChangeQuestionClass(static_cast<EQuestionClass>(c.nClass), c.nCount, 7);
        const std::vector<int>& vAfter = Rand().GetQuestionClasses();
        if (c.vAfter.empty())
        {
            EXPECT_EQ(4u, m_pAnswer->m_vMoves.size());
            for (int nClass : vAfter)
                EXPECT_TRUE(nClass >= 1 && nClass <= 8) << nClass;
        }
        else
        {
            EXPECT_EQ(c.vMoves, m_pAnswer->m_vMoves);
            EXPECT_EQ(c.vAfter, vAfter);
        }
        // The changed beads show their new pictures; touching waits for the change.
        for (int nBead : m_pAnswer->m_vMoves)
            EXPECT_EQ(Logic().GetAnswerMgr()->GetAnswerTypeImage(vAfter[static_cast<size_t>(nBead)]),
                      m_pAnswer->GetAnswerTypePic(nBead));
        // Touching is off exactly when some bead was changed; a refused count leaves it on.
        EXPECT_EQ(m_pAnswer->m_vMoves.empty(), m_pAnswer->IsPropBeadWidgetTouchEnabled());
    }
}

TEST_F(AnswerRandTest, TheExamAsksTheClassesDifficultyZeroQuestionsInTurn)
{
    ScriptClasses({1, 2, 3, 4});
    Info().SetCurQuestionClass(1);
    // The exam index counts from 1: index 3 asks the third question, 49 + 2 = 51, and all four
    // beads show it. The draw then moves the index on to 4.
    Exam().InitExamParam(1, 3);
    Rand().RandPlayerQuestion(&Info(), 2);
    const int nThird = FIRST_EXAM_QUESTION + 2;
    EXPECT_EQ((std::vector<int>{nThird, nThird, nThird, nThird}), DrawnIds());
    EXPECT_EQ((std::vector<int>{nThird, nThird, nThird, nThird}), ShownIds());
    EXPECT_EQ(4, Exam().GetExamIndexByType(1));

    // A boss forcing the difficulty keeps the exam waiting (none does here).
    EXPECT_FALSE(Logic().GetBossAnswerTalentLogic()->ChangeDiffSkillUsed());

    // Past the fifth question the exam closes and the beads' own questions are drawn.
    Exam().InitExamParam(1, 6);
    Rand().RandPlayerQuestion(&Info(), 2);
    EXPECT_EQ(CNewExamLogic::NO_EXAM, Exam().GetExamIndexByType(1));
    ASSERT_EQ(4, Info().GetQuestionCount());
    // The scripted classes were 1, 2, 3, 4, so bead 0 must have a question of class 1, bead 1 one
    // of class 2 and so on.
    for (int nBead = 0; nBead < 4; ++nBead)
        EXPECT_EQ(nBead + 1, ClassOf(Info().GetQuestion(nBead)));
    EXPECT_EQ(1, CountLines("RandomNoviceQuestion Index Error!"));
}

TEST_F(AnswerRandTest, AClassWithoutDifficultyZeroQuestionsEndsItsExam)
{
    ScriptClasses({2, 2, 2, 2});
    Info().SetCurQuestionClass(2);
    // Index 1 is already past the end, since class 2 has no question of difficulty 0. The four
    // beads still get questions from the ordinary draw.
    Exam().InitExamParam(2, 1);
    Rand().RandPlayerQuestion(&Info(), 1);
    EXPECT_EQ(CNewExamLogic::NO_EXAM, Exam().GetExamIndexByType(2));
    EXPECT_EQ(4, Info().GetQuestionCount());
}

TEST_F(AnswerRandTest, DifficultyWeightsFollowTheChosenBeadsColour)
{
    // Row 9 tells the lists apart: "one" gives difficulty 1, "two" 3 and "three" 2.
    CAnswerDiff* pRow = AddRecord<CAnswerDiff>(TABLE_ANSWER_DIFF, 9);
    // The three weights stand for difficulties 1, 2 and 3, so a single 100 makes the difficulty
    // certain and shows which list was taken.
    pRow->SetList(1, {100, 0, 0});
    pRow->SetList(2, {0, 0, 100});
    pRow->SetList(3, {0, 100, 0});
    struct SCase
    {
        int nColour;
        int nDynamicDiff;
        int nDifficulty;
    };
    // Colour 2 and the unset colour 0 read list 1, colours 5 and 6 list 2, and colour 7 list 3.
    // Row 0 bypasses the lists and asks for difficulty 0.
    const SCase cases[] = {
        {2, 9, 1},  {5, 9, 3}, {6, 9, 3}, {7, 9, 2}, {0, 9, 1}, {5, 0, 0}, // difficulty-0 questions only
        {5, 50, 1},                                                        // no such row: weights 100, 0, 0
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("colour " + std::to_string(c.nColour) + " row " + std::to_string(c.nDynamicDiff));
        // Class 1 on all beads, as it is the class with questions of difficulty 0 that the case
        // with row 0 needs.
        ScriptClasses({1, 1, 1, 1});
        Info().SetCurQuestionClass(1);
        m_pAnswer->SetChosenProp(c.nColour);
        Rand().RandPlayerQuestion(&Info(), c.nDynamicDiff);
        ASSERT_EQ(4, Info().GetQuestionCount());
        for (int nId : DrawnIds())
        {
            EXPECT_EQ(c.nDifficulty, DifficultyOf(nId)) << nId;
            EXPECT_EQ(1, ClassOf(nId));
        }
        EXPECT_EQ(DrawnIds(), ShownIds());
    }
    // Only row 50 is reported as not found; row 0 is a case of its own and writes no such line.
    EXPECT_EQ(1, CountLines("get TableDiff Failed!"));
}

TEST_F(AnswerRandTest, BeadsWithoutFourClassesDrawNothing)
{
    // No stage has this id, so the roll leaves the class list empty instead of falling back to
    // class 1.
    SetStage(-1);
    Rand().RandQuestionClass();
    EXPECT_TRUE(Rand().GetQuestionClasses().empty());
    // A leftover from an earlier draw. The refused draw has to remove it, or the old question
    // would be asked again.
    Info().PushQuestion(5);
    Rand().RandPlayerQuestion(&Info(), 1);
    EXPECT_EQ(0, Info().GetQuestionCount());
    EXPECT_TRUE(Rand().GetQuestions().empty());
    ASSERT_EQ(1u, engine::MessageBoxRecord::getCount());
    EXPECT_EQ("error", engine::MessageBoxRecord::getEntries()[0].strTitle);
    EXPECT_EQ("CAnswerRandMgr::RandomQuetionByClass, m_aQuestionClass.size() != 4",
              engine::MessageBoxRecord::getEntries()[0].strMessage);
}

TEST_F(AnswerRandTest, ScriptedExchangesAskTheRoundsQuestionsWithTheRightAnswerInPlace)
{
    // Round 0: questions 1 to 4 with right places 0 to 3 and a fifth; round 1: three only.
    for (int i = 0; i < 4; ++i)
        Newbie().PushQuestion(1, 0, i + 1, i);
    Newbie().PushQuestion(1, 0, 7, 2);
    for (int i = 0; i < 3; ++i)
        Newbie().PushQuestion(1, 1, 13 + i, 1);
    // Rolled while the client is still in the ordinary fight state, so the beads have four classes
    // before the script takes over.
    Rand().RandQuestionClass();
    Logic().GetClientStateMgr()->EnterState(EClientState_PlotFight);
    m_pAnswer->SetChosenBeadIndex(1);
    struct SCase
    {
        const char* szWhat;
        int nFight;
        int nBout;
        std::vector<int> vIds;
    };
    // For the questions the bout count starts at 1: bout 1 asks round 0 and bout 2 round 1. In the
    // later fight, bout 3 asks round 0 again, with question 7 in place of question 2 on the chosen
    // bead 1. A round with three questions is refused as a whole.
    const SCase cases[] = {
        {"first fight, first bout", 1, 1, {1, 2, 3, 4}},
        {"later fight: the chosen bead asks round 0's fifth", 2, 3, {1, 7, 3, 4}},
        {"a round of three", 1, 2, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        Newbie().SetFightCount(c.nFight);
        SetBout(c.nBout);
        Rand().RandPlotQuestion(&Info());
        EXPECT_EQ(c.vIds, DrawnIds());
        ASSERT_EQ(c.vIds.size(), Rand().GetQuestions().size());
        for (size_t i = 0; i < c.vIds.size(); ++i)
        {
            const SQuestion& question = Rand().GetQuestions()[i];
            // The script names a place and not a value: question 3 has place 2, so its right
            // answer must stand at option index 2.
            const int nPlace = Newbie().GetRightIndex(0, question.m_nQuestionId);
            EXPECT_EQ(Rand().FindQuestion(question.m_nQuestionId)->GetRightAnswer(),
                      question.m_aOption[nPlace]);
        }
    }
    EXPECT_EQ(1, CountLines("Random Plot Question Error! Check Round Nums!"));
}

TEST_F(AnswerRandTest, OptionsHoldTheRightAnswerAndDistinctWrongOnes)
{
    // More answers than places, with a right answer above 4, so picking just the first four values
    // would miss it.
    CQuestion six = MakeQuestion(900, QUESTION_CLASS_1, 1);
    six.SetOptionCount(6);
    six.SetRightAnswer(5);
    CQuestion none = six;
    none.SetOptionCount(0);
    struct SCase
    {
        const char* szWhat;
        const CQuestion* pQuestion;
        size_t nOptions;
    };
    // At most four options are made, fewer when the question has fewer answers, and none for a
    // question without answers or for null.
    const SCase cases[] = {
        {"six answers", &six, 4},
        {"three answers", Rand().FindQuestion(THREE_ANSWERS), 3},
        {"true and false", Rand().FindQuestion(43), 2},
        {"no answers", &none, 0},
        {"no question", nullptr, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        // The order and the wrong answers are random, so the rules are checked over several draws.
        for (int nRun = 0; nRun < 20; ++nRun)
        {
            std::vector<int> vOptions;
            Rand().RandomOption(c.pQuestion, vOptions);
            ASSERT_EQ(c.nOptions, vOptions.size());
            // Also keeps the null question away from the checks below, which use c.pQuestion.
            if (vOptions.empty())
                continue;
            // A set drops duplicates, so equal sizes mean that no option appears twice.
            EXPECT_EQ(c.nOptions, std::set<int>(vOptions.begin(), vOptions.end()).size());
            EXPECT_NE(vOptions.end(),
                      std::find(vOptions.begin(), vOptions.end(), c.pQuestion->GetRightAnswer()));
            for (int nValue : vOptions)
                EXPECT_TRUE(nValue >= 1 && nValue <= c.pQuestion->GetOptionCount()) << nValue;
        }
    }

    // Fewer than four options leave the bead's options at 0.
    Info().Clear();
    Info().PushQuestion(THREE_ANSWERS);
    Info().PushQuestion(1);
    // Both questions stay in the list: the one with three answers keeps its place with options of
    // 0, so the second is still found at index 1.
    Rand().GenerateQuestions(&Info());
    ASSERT_EQ(2u, Rand().GetQuestions().size());
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}),
              std::vector<int>(Rand().GetQuestions()[0].m_aOption, Rand().GetQuestions()[0].m_aOption + 4));
    EXPECT_NE(0, Rand().GetQuestions()[1].m_aOption[0]);
}

TEST_F(AnswerRandTest, ScriptedRightPlacesOutsideTheFourGoFirst)
{
    const CQuestion* pQuestion = Rand().FindQuestion(1); // right answer 2 of four
    struct SCase
    {
        int nScripted; // none: not scripted, so -1
        int nPlace;
        bool bLogged;
    };
    // Places 0 to 3 are used as they stand. Place 4 and the -1 of a question missing from the
    // script put the right answer first, and each writes one log line.
    const SCase cases[] = {{2, 2, false}, {0, 0, false}, {4, 0, true}, {-1, 0, true}};
    int nLogged = 0;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nScripted);
        // Without this the entry of an earlier case would still answer for question 1, and the
        // last case would not count as unscripted.
        Newbie().Clear();
        if (c.nScripted >= 0)
            Newbie().PushQuestion(1, 0, 1, c.nScripted);
        std::vector<int> vOptions;
        Rand().PlotRandomOption(pQuestion, vOptions);
        ASSERT_EQ(4u, vOptions.size());
        EXPECT_EQ(2, vOptions[static_cast<size_t>(c.nPlace)]);
        nLogged += c.bLogged ? 1 : 0;
    }
    EXPECT_EQ(nLogged, CountLines("PlotOutofOrder"));
}

TEST_F(AnswerRandTest, TreasureBoxQuestionsAreJudgedFromTheTableTheyCameFrom)
{
    CNoviceQuestion* pNovice = AddRecord<CNoviceQuestion>(TABLE_NOVICE_QUESTION, 100);
    pNovice->SetTextId(2);
    pNovice->SetRightAnswer(3);
    m_pAnswer->SetTreaBoxQuestion(true);
    CDynamicData* pNumbers = Player().GetDynamicData();

    // Count 100: the novice question, still judged as one when the count has moved on.
    pNumbers->SetSlot(CDynamicData::SLOT_NOVICE_QUESTIONS, 100);
    Rand().RandPlayerNoviceQuestion(&Info());
    EXPECT_EQ((std::vector<int>{100}), DrawnIds());
    EXPECT_EQ(100, m_pAnswer->GetQuestion(0).m_nQuestionId);
    const int* pOptions = m_pAnswer->GetQuestion(0).m_aOption;
    EXPECT_NE(pOptions + 4, std::find(pOptions, pOptions + 4, 3));
    for (int nCount : {101, 102})
    {
        pNumbers->SetSlot(CDynamicData::SLOT_NOVICE_QUESTIONS, nCount);
        // The draw decides which table judges the answer, not the current count, so moving the
        // count on does not change the result.
        EXPECT_EQ(3, Rand().QuestionAnswer(100)) << nCount;
    }

    // Count 101: the battle scene asks picture questions, judged from the question table.
    pNumbers->SetSlot(CDynamicData::SLOT_NOVICE_QUESTIONS, 101);
    Rand().RandPlayerImageQuestion(&Info());
    ASSERT_EQ(4, Info().GetQuestionCount());
    for (int nId : DrawnIds())
    {
        EXPECT_EQ(QUESTION_CLASS_PICTURE, ClassOf(nId));
        EXPECT_EQ(1, DifficultyOf(nId));
        // The picture draw ends the novice judging: the same call now returns the answer from the
        // question table.
        EXPECT_EQ(Rand().FindQuestion(nId)->GetRightAnswer(), Rand().QuestionAnswer(nId));
    }

    // A count without a novice question asks nothing.
    pNumbers->SetSlot(CDynamicData::SLOT_NOVICE_QUESTIONS, 99);
    // No novice question has id 99. The call removes the four picture questions drawn before and
    // leaves the novice mark off.
    Rand().RandPlayerNoviceQuestion(&Info());
    EXPECT_EQ(0, Info().GetQuestionCount());
    EXPECT_FALSE(Rand().IsNoviceTreaBoxQuestion());
}

TEST_F(AnswerRandTest, TheEasierQuestionTalentDrawsEachBeadsClassAtTheDifficulty)
{
    // Four different classes, so a question given to the wrong bead shows up.
    ScriptClasses({1, 7, 8, 6});
    Rand().RandPlayerQuesByDiff(&Info(), 3);
    ASSERT_EQ(4, Info().GetQuestionCount());
    for (int nBead = 0; nBead < 4; ++nBead)
    {
        EXPECT_EQ(Rand().GetQcByIndex(nBead), ClassOf(Info().GetQuestion(nBead)));
        EXPECT_EQ(3, DifficultyOf(Info().GetQuestion(nBead)));
    }
    // Only class 1 has difficulty-0 questions: the other beads add none.
    Rand().RandPlayerQuesByDiff(&Info(), 0);
    // The draw replaces the earlier four questions and does not fill up missing ones, so the
    // question count can be below the number of beads.
    EXPECT_EQ(1, Info().GetQuestionCount());
}

TEST_F(AnswerRandTest, RandomQuestionsKeepToTheClassAndLevel)
{
    struct SCase
    {
        int nClass;
        int nLevel;
        std::set<int> setIds;
    };
    // Level is not difficulty: questions 49 to 53 have difficulty 0 and are found here under level
    // 1. Class 0 searches all classes, and a level without questions gives an empty result.
    const SCase cases[] = {
        {7, 5, {37, 38}},
        {0, 1, {49, 50, 51, 52, 53}}, // every class: only the exam questions are of level 1
        {7, 0, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nClass);
        std::vector<int> vIds;
        Rand().RandomQuestion(c.nClass, c.nLevel, vIds);
        // The result holds four ids or none. Class 7 has just two questions of level 5, so ids
        // repeat there and callers can't expect four different questions.
        EXPECT_EQ(c.setIds.empty() ? 0u : 4u, vIds.size());
        for (int nId : vIds)
            EXPECT_EQ(1u, c.setIds.count(nId)) << nId;
    }
}
