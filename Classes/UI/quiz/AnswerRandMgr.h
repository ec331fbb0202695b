#pragma once

#include <list>
#include <vector>

#include "UI/quiz/SQuestion.h"
#include "core/BaseMgr.h"
#include "tables/Question.h"

class CAnswerInfo;
class CFubenBase;

// The pooled ids of one difficulty, in the question table's row order.
struct SSameDiffQuestion
{
    int m_nDifficulty = 0;
    std::vector<int> m_vQuestionIds;
};

// One question class and its difficulties, in order of first appearance.
struct SSameTypeQuestion
{
    int m_nClass = 0;
    std::list<SSameDiffQuestion> m_lDiffQuestions;

    SSameDiffQuestion* GetDiffQuestion(int nDifficulty);
};

// Rolls the beads' question classes and draws an exchange's questions by class and
// difficulty, with their shuffled options, for the answer screen. Every draw and shuffle
// takes the process-wide generator, so a seeded run repeats itself.
class CAnswerRandMgr : public CBaseMgr
{
public:
    static constexpr int BEAD_COUNT = 4;
    static constexpr int CLASS_WEIGHT_COUNT = 8;
    static constexpr int WRONG_OPTION_COUNT = 3;

    CAnswerRandMgr() = default;

    // Sets every pooled question's option count; called once after all tables are read.
    virtual bool InitMgr();
    virtual bool ReleaseMgr() { return true; }
    void Stop() override { ReleaseMgr(); }

    // Files one question row under its class and difficulty; null does nothing.
    void QuestionClassify(CQuestion* pQuestion);
    // The question-table record; null when missing.
    CQuestion* FindQuestion(int nId) const;
    SSameTypeQuestion* GetTypeQuestion(EQuestionClass eClass);
    // The bead's class; QUESTION_CLASS_NONE outside the rolled beads.
    int GetQcByIndex(int nBead) const;
    const std::vector<int>& GetQuestionClasses() const { return m_aQuestionClass; }

    // The classes of all four beads at a fight's start (scripted ones in the plot fight),
    // with their pictures.
    void RandQuestionClass();
    // After an exchange: a new class for the bead that was used.
    void RandChosedQuestionClass();
    // A talent changes the class of up to nCount beads (class 0: a random class per bead).
    void ChangeQuestionClass(EQuestionClass eClass, int nCount, int nAction);

    // The exchange's questions of a normal fight at the dynamic difficulty, shown on the
    // answer screen.
    void RandPlayerQuestion(CAnswerInfo* pInfo, int nDifficulty);
    // The scripted fight's questions.
    void RandPlotQuestion(CAnswerInfo* pInfo);
    // One question per bead class at exactly that difficulty (the easier-question talent).
    void RandPlayerQuesByDiff(CAnswerInfo* pInfo, int nDifficulty);
    // The battle scene's treasure-box question: four picture questions, or the next novice
    // question.
    void RandPlayerImageQuestion(CAnswerInfo* pInfo);
    void RandPlayerNoviceQuestion(CAnswerInfo* pInfo);
    // The last treasure-box question was drawn from the novice table; it is judged from
    // there whatever the novice count has become since.
    bool IsNoviceTreaBoxQuestion() const { return m_bNoviceTreaBox; }

    // Appends three wrong options and the right one, shuffled; nothing for a question
    // without options.
    void RandomOption(const CQuestion* pQuestion, std::vector<int>& vOptions);
    void RandomOption(int nQuestionId, std::vector<int>& vOptions);
    // The same with the right answer at its scripted place instead of shuffled.
    void PlotRandomOption(const CQuestion* pQuestion, std::vector<int>& vOptions);
    // The exchange's questions from the round's ids, with options (scripted or shuffled).
    void GenerateQuestions(CAnswerInfo* pInfo, bool bPlot = false);
    const std::vector<SQuestion>& GetQuestions() const { return m_vQuestions; }
    // The 1-based right answer of a question on the answer screen; 0 when unknown.
    int QuestionAnswer(int nQuestionId);
    // Hands each drawn question that exists to the answer screen.
    void ShowQuestionsToUI();
    void ShowNoviceQuestionsToUI();

    // Four picks among the class's questions (every class for 0) up to the level.
    void RandomQuestion(int nClass, int nLevel, std::vector<int>& vIds);
    void RandomPicQuestionTest(std::vector<int>& vIds);
    void RandomRightWrongQuestionTest(std::vector<int>& vIds);

    // The class whose weight band of the stage covers the roll (1 to 100); 0 when none.
    static int GetQuestionClass(int nRoll, const CFubenBase* pStage);
    // The 1-based band of the weights that covers the roll; 1 when none.
    static int GetQuestionDiff(int nRoll, const std::vector<int>& vWeights);

private:
    // The bead's picture on the answer screen, from its class.
    void ShowClassPicture(int nBead);
    void ShowClassPictures();
    // Four beads of class 1, pictures left as they are.
    void UseDefaultClasses();
    bool TakeScriptedClasses(int nRound);
    int RollChangedClass(EQuestionClass eClass) const;
    // The exam question of the chosen class, four times; false when no exam applies.
    bool DrawExamQuestion(CAnswerInfo* pInfo);
    // One id per class from the pool, at a difficulty rolled over the weights.
    void DrawByWeights(CAnswerInfo* pInfo, const std::vector<int>& vClasses,
                       const std::vector<int>& vWeights);
    bool HasFourClasses() const;
    // Three wrong options of an answer set of nCount entries.
    static std::vector<int> DrawWrongOptions(int nCount, int nRight);
    static int OptionCountOf(const CQuestion* pQuestion);
    void StartDraw(CAnswerInfo* pInfo);

    std::vector<SQuestion> m_vQuestions;
    // Lists keep the groups' addresses stable while the table grows the pool.
    std::list<SSameTypeQuestion> m_lQuestionPool;
    std::vector<int> m_aQuestionClass;
    bool m_bNoviceTreaBox = false;
};
