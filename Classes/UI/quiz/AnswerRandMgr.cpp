/*
 * Picks the quiz questions of a fight. Rows filed by class and difficulty form a pool, and InitMgr
 * can set option counts only once that pool is filled. From then on a bead holds a question class,
 * rolled over the stage's weights, scripted, or changed by a talent. A draw clears the previous
 * one, pushes question ids into the CAnswerInfo, turns them into SQuestion entries with options,
 * and hands those to the answer screen, which later asks QuestionAnswer for the right option. The
 * four classes in m_aQuestionClass persist between draws, while m_vQuestions and the novice flag
 * belong to the latest draw.
 */
#include "UI/quiz/AnswerRandMgr.h"

#include <algorithm>
#include <set>

#include "Support/Log.h"
#include "Support/Utility.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerInfo.h"
#include "UI/quiz/AnswerMgr.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/BattleHelper.h"
#include "engine/MessageBox.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/DynamicData.h"
#include "quiz/BossAnswerTalentLogic.h"
#include "quiz/NewExamLogic.h"
#include "tables/AnswerDiff.h"
#include "tables/FubenBase.h"
#include "tables/NoviceQuestion.h"
#include "tutorial/NewbieData.h"

namespace
{

// Rolls run from 1 to this value, so a stage or difficulty weight reads as a percentage when its
// row adds up to 100.
const int ROLL_MAX = 100;
const int MAX_EXAM_INDEX = 9999;
// Exam questions are filed under this difficulty. RandPlayerQuestion also accepts it as an
// ordinary difficulty and then skips the weight tables.
const int EXAM_DIFFICULTY = 0;
// Random tries before DrawWrongOptions switches to a walk through the answer set.
const int WRONG_OPTION_ATTEMPTS = 5;
const int PIC_TEST_LAST_ID = 78;
const int RIGHT_WRONG_TEST_FIRST_ID = 20000;

CAnswerUI* FindAnswerUI()
{
    CUIManager* pUI = Screens();
    return pUI != nullptr ? pUI->FindUI<CAnswerUI>(EUIType_AnswerUI) : nullptr;
}

// Falls back to the current log when the game logic or its log is missing. Callers still test the
// result for null.
Log* QuizLog()
{
    CGameLogicMgr* pLogic = Logic();
    return pLogic != nullptr && pLogic->GetLog() != nullptr ? pLogic->GetLog() : Log::Current();
}

// Counts as false while the game logic or its state manager is missing, so such a fight takes the
// ordinary rolls.
bool IsPlotFight()
{
    CGameLogicMgr* pLogic = Logic();
    return pLogic != nullptr && pLogic->GetClientStateMgr() != nullptr &&
           pLogic->GetClientStateMgr()->IsPlotFightState();
}

CNewbieData* Newbie()
{
    CGameLogicMgr* pLogic = Logic();
    return pLogic != nullptr ? pLogic->GetNewbieData() : nullptr;
}

// Bead touches of the current fight.
int BoutCount()
{
    CPlayer* pPlayer = ThePlayer();
    return pPlayer != nullptr ? pPlayer->GetBattleHelper()->GetExchangeCount() : 0;
}

// Null without a player as well as without a stage record; callers then leave the classes as they
// stand at that moment.
const CFubenBase* CurStage()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return nullptr;
    return FindRecord<CFubenBase>(TABLE_FUBEN_BASE, pPlayer->GetDynamicData()->GetCurFubenId());
}

// Bead-difficulty list of an element set: one, two or three elements.
int DiffListOfProp(int nProp)
{
    if (nProp >= 1 && nProp <= 3)
        return 1;
    if (nProp >= 4 && nProp <= 6)
        return 2;
    if (nProp == 7)
        return 3;
    // No list: RandPlayerQuestion then keeps its default weights, which give difficulty 1.
    return 0;
}

// The 1-based weight whose band covers the roll; bands start at 1 and a weight of 0 has
// none. 0 when no band covers it.
int WeightBand(int nRoll, const std::vector<int>& vWeights)
{
    // Weights {30, 0, 70} give the bands 1 to 30, none, and 31 to 100, so a roll of 31 returns 3.
    // The start is wider than int so that large weights can be summed.
    long long nStart = 1;
    for (size_t i = 0; i < vWeights.size(); ++i)
    {
        const int nWeight = vWeights[i];
        // Skipped without moving the start, yet the index still counts, so later weights keep
        // their own class or difficulty number.
        if (nWeight == 0)
            continue;
        if (nRoll >= nStart && nRoll <= nStart + nWeight - 1)
            return static_cast<int>(i) + 1;
        nStart += nWeight;
    }
    return 0;
}

// One element with equal chance, both ends of the range included. The list must not be empty,
// which callers check beforehand.
int PickFrom(const std::vector<int>& vIds)
{
    return vIds[static_cast<size_t>(Random(0, static_cast<int>(vIds.size()) - 1))];
}

// Walks up the list and swaps each element with one at or before its own place, itself included.
// Lists of zero or one element take nothing from the generator.
void Shuffle(std::vector<int>& vValues)
{
    for (size_t p = 1; p < vValues.size(); ++p)
        std::swap(vValues[p], vValues[static_cast<size_t>(RandomRaw()) % (p + 1)]);
}

void ShowNoClassBox()
{
    engine::MessageBox("CAnswerRandMgr::RandomQuetionByClass, m_aQuestionClass.size() != 4", "error");
}

} // namespace

// The pointer leads into the list node itself, so callers can add ids through it. Null when the
// class has no such difficulty.
SSameDiffQuestion* SSameTypeQuestion::GetDiffQuestion(int nDifficulty)
{
    for (SSameDiffQuestion& diff : m_lDiffQuestions)
        if (diff.m_nDifficulty == nDifficulty)
            return &diff;
    return nullptr;
}

// Walks the pool, so QuestionClassify must have filed the rows first. The count is stored in the
// question record and is what RandomOption and PlotRandomOption draw from; a pooled id without a
// record is passed over.
bool CAnswerRandMgr::InitMgr()
{
    for (const SSameTypeQuestion& type : m_lQuestionPool)
        for (const SSameDiffQuestion& diff : type.m_lDiffQuestions)
            for (int nId : diff.m_vQuestionIds)
                if (CQuestion* pQuestion = FindQuestion(nId))
                    pQuestion->SetOptionCount(OptionCountOf(pQuestion));
    return true;
}

// A non-zero text id decides for the text answer set, and otherwise the picture set is counted.
// Without the answer manager the count is 0, and a question with that count gets no options.
int CAnswerRandMgr::OptionCountOf(const CQuestion* pQuestion)
{
    CGameLogicMgr* pLogic = Logic();
    const CAnswerMgr* pAnswer = pLogic != nullptr ? pLogic->GetAnswerMgr() : nullptr;
    if (pAnswer == nullptr)
        return 0;
    return pQuestion->GetTextId() != 0 ? pAnswer->GetTextNums(pQuestion->GetTextId())
                                       : pAnswer->GetImageNums(pQuestion->GetImageId());
}

// Creates the class group and the difficulty group on first sight, then appends the id. Ids are
// not compared, so a row filed twice would be drawn twice as often. The append order matters
// because DrawExamQuestion picks by position.
void CAnswerRandMgr::QuestionClassify(CQuestion* pQuestion)
{
    if (pQuestion == nullptr)
        return;
    SSameTypeQuestion* pType = GetTypeQuestion(static_cast<EQuestionClass>(pQuestion->GetClass()));
    if (pType == nullptr)
    {
        m_lQuestionPool.emplace_back();
        pType = &m_lQuestionPool.back();
        pType->m_nClass = pQuestion->GetClass();
    }
    SSameDiffQuestion* pDiff = pType->GetDiffQuestion(pQuestion->GetDifficulty());
    if (pDiff == nullptr)
    {
        pType->m_lDiffQuestions.emplace_back();
        pDiff = &pType->m_lDiffQuestions.back();
        pDiff->m_nDifficulty = pQuestion->GetDifficulty();
    }
    pDiff->m_vQuestionIds.push_back(pQuestion->GetId());
}

CQuestion* CAnswerRandMgr::FindQuestion(int nId) const
{
    return FindRecord<CQuestion>(TABLE_QUESTION, nId);
}

SSameTypeQuestion* CAnswerRandMgr::GetTypeQuestion(EQuestionClass eClass)
{
    for (SSameTypeQuestion& type : m_lQuestionPool)
        if (type.m_nClass == static_cast<int>(eClass))
            return &type;
    return nullptr;
}

// The upper bound is the current size, not four, because the classes are empty until a roll or a
// script has filled them.
int CAnswerRandMgr::GetQcByIndex(int nBead) const
{
    if (nBead < 0 || nBead >= static_cast<int>(m_aQuestionClass.size()))
        return QUESTION_CLASS_NONE;
    return m_aQuestionClass[static_cast<size_t>(nBead)];
}

int CAnswerRandMgr::GetQuestionClass(int nRoll, const CFubenBase* pStage)
{
    return pStage != nullptr ? WeightBand(nRoll, pStage->GetAnswerTypes()) : 0;
}

// Unlike a class, a difficulty has a fallback: with weights {50, 30, 0} a roll of 90 lies beyond
// the last band and gives 1.
int CAnswerRandMgr::GetQuestionDiff(int nRoll, const std::vector<int>& vWeights)
{
    const int nBand = WeightBand(nRoll, vWeights);
    return nBand != 0 ? nBand : 1;
}

void CAnswerRandMgr::ShowClassPicture(int nBead)
{
    CAnswerUI* pAnswer = FindAnswerUI();
    CGameLogicMgr* pLogic = Logic();
    if (pAnswer == nullptr || pLogic == nullptr || pLogic->GetAnswerMgr() == nullptr)
        return;
    pAnswer->SetAnswerTypePic(pLogic->GetAnswerMgr()->GetAnswerTypeImage(GetQcByIndex(nBead)), nBead);
}

void CAnswerRandMgr::ShowClassPictures()
{
    for (int nBead = 0; nBead < static_cast<int>(m_aQuestionClass.size()); ++nBead)
        ShowClassPicture(nBead);
}

void CAnswerRandMgr::UseDefaultClasses()
{
    m_aQuestionClass.assign(BEAD_COUNT, QUESTION_CLASS_1);
}

// Takes the script only when it names exactly four classes. Otherwise the classes stay untouched
// and false tells the caller to roll instead.
bool CAnswerRandMgr::TakeScriptedClasses(int nRound)
{
    CNewbieData* pNewbie = Newbie();
    if (pNewbie == nullptr)
        return false;
    std::vector<int> vClasses = pNewbie->GetRoundQuestionClass(nRound);
    if (vClasses.size() != static_cast<size_t>(BEAD_COUNT))
        return false;
    m_aQuestionClass = vClasses;
    ShowClassPictures();
    return true;
}

// Clears the old classes first, so without a stage the list stays empty, HasFourClasses fails and
// RandPlayerQuestion shows the error box. The script has priority in a plot fight; weights that
// are incomplete or reach no class lead to the default classes.
void CAnswerRandMgr::RandQuestionClass()
{
    m_aQuestionClass.clear();
    if (IsPlotFight() && TakeScriptedClasses(BoutCount()))
        return;
    const CFubenBase* pStage = CurStage();
    if (pStage == nullptr)
        return;
    if (pStage->GetAnswerTypes().size() != static_cast<size_t>(CLASS_WEIGHT_COUNT))
    {
        UseDefaultClasses();
        return;
    }
    // Decided before rolling, so that the roll always ends: four different classes need four
    // classes that a roll can reach.
    std::set<int> reachable;
    // Tries every possible roll instead of counting non-zero weights, since a band may lie beyond
    // 100: with weights 100 and 20 the second covers 101 to 120 and is never rolled.
    for (int nRoll = 1; nRoll <= ROLL_MAX; ++nRoll)
        if (const int nClass = GetQuestionClass(nRoll, pStage))
            reachable.insert(nClass);
    if (reachable.empty())
    {
        if (Log* pLog = QuizLog())
            pLog->WriteErrorLog("CAnswerRandMgr::RandQuestionClass stage %d has no class a roll can reach",
                                pStage->GetId());
        UseDefaultClasses();
        return;
    }
    // With fewer than four reachable classes repeats are allowed. Weights of 50 and 50 with the
    // rest 0 reach two classes, and insisting on four different ones would loop forever.
    const bool bDistinct = reachable.size() >= static_cast<size_t>(BEAD_COUNT);
    while (m_aQuestionClass.size() < static_cast<size_t>(BEAD_COUNT))
    {
        const int nClass = GetQuestionClass(Random(1, ROLL_MAX), pStage);
        // The roll fell outside the bands, so it is repeated. At least one class is reachable
        // here, which lets the loop finish.
        if (nClass == 0)
            continue;
        if (bDistinct &&
            std::find(m_aQuestionClass.begin(), m_aQuestionClass.end(), nClass) != m_aQuestionClass.end())
            continue;
        m_aQuestionClass.push_back(nClass);
    }
    ShowClassPictures();
}

// Renews the used bead in one of three ways: from the script in a plot fight, from a class forced
// by the boss talent, or by a roll over the stage's weights. The other three beads keep their
// class, except when a whole scripted round is taken or no bead is chosen.
void CAnswerRandMgr::RandChosedQuestionClass()
{
    CAnswerUI* pAnswer = FindAnswerUI();
    if (pAnswer == nullptr)
        return;
    const int nBead = pAnswer->GetChosenBeadIndex();
    // No bead chosen yet: all four classes are rolled as at the start of a fight.
    if (nBead == -1)
    {
        RandQuestionClass();
        return;
    }
    // Also false while the classes are empty, which keeps the writes below inside the list.
    const bool bBead = nBead >= 0 && nBead < static_cast<int>(m_aQuestionClass.size());
    if (IsPlotFight())
    {
        CNewbieData* pNewbie = Newbie();
        const int nBout = BoutCount();
        // The first fight is scripted round by round, and the bout count selects the round. When
        // the script has no four classes for it, control drops out of this block to the ordinary
        // roll.
        if (pNewbie != nullptr && (pNewbie->GetFightCount() == CNewbieData::FIRST_FIGHT || nBout == 0))
        {
            if (TakeScriptedClasses(nBout))
                return;
        }
        else if (pNewbie != nullptr)
        {
            if (bBead)
            {
                // Later plot fights replace just the used bead, with index 4 of round 0.
                // RandPlotQuestion reads its question id from the same index, so class and
                // question must match in the script.
                m_aQuestionClass[static_cast<size_t>(nBead)] =
                    pNewbie->GetRoundIndexQuestClass(0, BEAD_COUNT);
                ShowClassPicture(nBead);
            }
            return;
        }
    }
    const CFubenBase* pStage = CurStage();
    if (pStage == nullptr || !bBead)
        return;
    CGameLogicMgr* pLogic = Logic();
    const CBossAnswerTalentLogic* pBoss = pLogic != nullptr ? pLogic->GetBossAnswerTalentLogic() : nullptr;
    // NONE means no forced class, 0 asks for a random class regardless of the stage's weights, and
    // other values are taken as the class itself.
    const int nForced = pBoss != nullptr ? pBoss->GetForcedQuestionClass() : CBossAnswerTalentLogic::NONE;
    int nClass = nForced;
    // One roll only: a roll that no band covers leaves the bead without a class.
    if (nForced == CBossAnswerTalentLogic::NONE)
        nClass = GetQuestionClass(Random(1, ROLL_MAX), pStage);
    else if (nForced == 0)
        nClass = Random(QUESTION_CLASS_1, QUESTION_CLASS_TRUE_FALSE);
    m_aQuestionClass[static_cast<size_t>(nBead)] = nClass;
    ShowClassPicture(nBead);
}

int CAnswerRandMgr::RollChangedClass(EQuestionClass eClass) const
{
    return eClass == 0 ? Random(QUESTION_CLASS_1, QUESTION_CLASS_TRUE_FALSE) : static_cast<int>(eClass);
}

// Changes exactly nCount beads in two passes. The first takes beads whose class really changes;
// the second fills up with beads that already have the rolled class. With classes {2, 2, 5, 1},
// class 2 and a count of 3, the first pass takes beads 2 and 3 and the second takes bead 0.
void CAnswerRandMgr::ChangeQuestionClass(EQuestionClass eClass, int nCount, int nAction)
{
    CAnswerUI* pAnswer = FindAnswerUI();
    if (pAnswer == nullptr || nCount < 1 || nCount > BEAD_COUNT || !HasFourClasses())
        return;
    bool aChanged[BEAD_COUNT] = {false, false, false, false};
    int nChanged = 0;
    auto change = [&](int nBead, int nClass)
    {
        // The class is stored at once, so a draw sees it even while the screen's move-out action
        // is running.
        m_aQuestionClass[static_cast<size_t>(nBead)] = nClass;
        aChanged[nBead] = true;
        ++nChanged;
        pAnswer->PlayQuesTypeMoveOutAction(nBead, nClass, nAction);
    };
    for (int nBead = 0; nBead < BEAD_COUNT && nChanged < nCount; ++nBead)
    {
        // For class 0 this rolls anew per bead, and the second pass rolls again for a bead that
        // was passed over here.
        const int nClass = RollChangedClass(eClass);
        if (m_aQuestionClass[static_cast<size_t>(nBead)] != nClass)
            change(nBead, nClass);
    }
    for (int nBead = 0; nBead < BEAD_COUNT && nChanged < nCount; ++nBead)
        if (!aChanged[nBead])
            change(nBead, RollChangedClass(eClass));
    // Touch is switched off once the changes have been handed to the screen; nothing in this class
    // switches it on again.
    if (nChanged > 0)
        pAnswer->SetPropBeadWidgetTouchEnable(false);
}

bool CAnswerRandMgr::HasFourClasses() const
{
    return m_aQuestionClass.size() == static_cast<size_t>(BEAD_COUNT);
}

// Runs before the draws check the screen or the player, so a draw that gives up leaves no
// questions of the previous exchange behind. Resetting the flag makes QuestionAnswer use the
// question table again.
void CAnswerRandMgr::StartDraw(CAnswerInfo* pInfo)
{
    pInfo->Clear();
    m_vQuestions.clear();
    m_bNoviceTreaBox = false;
}

// Returns false whenever the ordinary draw should take over, without having pushed anything. The
// exam index counts from 1 in the order the rows were filed.
bool CAnswerRandMgr::DrawExamQuestion(CAnswerInfo* pInfo)
{
    const int nClass = pInfo->GetCurQuestionClass();
    CGameLogicMgr* pLogic = Logic();
    CPlayer* pPlayer = ThePlayer();
    if (nClass == QUESTION_CLASS_NONE || pPlayer == nullptr)
        return false;
    // Once the talent that changes the difficulty has been used, the exam question is passed over
    // and the exam's index stays where it is.
    if (pLogic != nullptr && pLogic->GetBossAnswerTalentLogic() != nullptr &&
        pLogic->GetBossAnswerTalentLogic()->ChangeDiffSkillUsed())
        return false;
    CNewExamLogic* pExam = pPlayer->GetNewExamLogic();
    const int nIndex = pExam->GetExamIndexByType(nClass);
    if (nIndex < 1 || nIndex > MAX_EXAM_INDEX)
        return false;
    SSameTypeQuestion* pType = GetTypeQuestion(static_cast<EQuestionClass>(nClass));
    const SSameDiffQuestion* pList = pType != nullptr ? pType->GetDiffQuestion(EXAM_DIFFICULTY) : nullptr;
    // An exam with no questions in the pool is marked complete, as is one whose index has run past
    // the end.
    if (pList == nullptr || pList->m_vQuestionIds.empty())
    {
        pExam->SetExamComplete(nClass);
        return false;
    }
    if (nIndex > static_cast<int>(pList->m_vQuestionIds.size()))
    {
        if (Log* pLog = QuizLog())
            pLog->WriteErrorLog("RandomNoviceQuestion Index Error!");
        pExam->SetExamComplete(nClass);
        return false;
    }
    // Index 3 pushes the third id four times, so every bead carries the same question and the
    // choice of bead makes no difference.
    for (int nBead = 0; nBead < BEAD_COUNT; ++nBead)
        pInfo->PushQuestion(pList->m_vQuestionIds[static_cast<size_t>(nIndex - 1)]);
    // Reached only after the question was pushed, so a failed draw does not update the exam.
    pExam->UpdateExamParam(nClass);
    return true;
}

// Rolls as many difficulties as there are weights, then each class picks one of them at random.
// Weights {50, 30, 20} with rolls 40, 95 and 60 give the difficulties 1, 3 and 2. A class without
// questions at the picked difficulty is skipped and pushes nothing, so fewer ids than classes may
// result.
void CAnswerRandMgr::DrawByWeights(CAnswerInfo* pInfo, const std::vector<int>& vClasses,
                                   const std::vector<int>& vWeights)
{
    if (vWeights.empty())
        return;
    std::vector<int> vDiffs;
    for (size_t i = 0; i < vWeights.size(); ++i)
        vDiffs.push_back(GetQuestionDiff(Random(1, ROLL_MAX), vWeights));
    for (int nClass : vClasses)
    {
        SSameTypeQuestion* pType = GetTypeQuestion(static_cast<EQuestionClass>(nClass));
        if (pType == nullptr)
            continue;
        const SSameDiffQuestion* pList = pType->GetDiffQuestion(PickFrom(vDiffs));
        if (pList == nullptr || pList->m_vQuestionIds.empty())
            continue;
        pInfo->PushQuestion(PickFrom(pList->m_vQuestionIds));
    }
}

// Tries the exam question first. Otherwise difficulty 0 draws from the chosen class alone, while
// other difficulties select a weight row and draw one question per bead class.
void CAnswerRandMgr::RandPlayerQuestion(CAnswerInfo* pInfo, int nDifficulty)
{
    if (pInfo == nullptr)
        return;
    StartDraw(pInfo);
    CAnswerUI* pAnswer = FindAnswerUI();
    if (pAnswer == nullptr || ThePlayer() == nullptr)
        return;
    if (!DrawExamQuestion(pInfo))
    {
        if (!HasFourClasses())
        {
            ShowNoClassBox();
            return;
        }
        if (nDifficulty == EXAM_DIFFICULTY)
        {
            SSameTypeQuestion* pType =
                GetTypeQuestion(static_cast<EQuestionClass>(pInfo->GetCurQuestionClass()));
            const SSameDiffQuestion* pList =
                pType != nullptr ? pType->GetDiffQuestion(EXAM_DIFFICULTY) : nullptr;
            // Four independent picks, so the same question may appear on several beads.
            if (pList != nullptr && !pList->m_vQuestionIds.empty())
                for (int nBead = 0; nBead < BEAD_COUNT; ++nBead)
                    pInfo->PushQuestion(PickFrom(pList->m_vQuestionIds));
        }
        else
        {
            // These weights give difficulty 1 on every roll; they stay in force when the row is
            // missing or the chosen bead has no weight list.
            std::vector<int> vWeights = {100, 0, 0};
            const CAnswerDiff* pRow = FindRecord<CAnswerDiff>(TABLE_ANSWER_DIFF, nDifficulty);
            if (pRow == nullptr)
            {
                if (Log* pLog = QuizLog())
                    pLog->WriteErrorLog("get TableDiff Failed!");
            }
            else if (const int nList = DiffListOfProp(pAnswer->GetChosenProp()))
                vWeights = pRow->GetList(nList);
            DrawByWeights(pInfo, m_aQuestionClass, vWeights);
        }
    }
    GenerateQuestions(pInfo);
    ShowQuestionsToUI();
}

// The ids come from the script, not from the pool, and the right answers go to scripted places
// because GenerateQuestions is called with bPlot set.
void CAnswerRandMgr::RandPlotQuestion(CAnswerInfo* pInfo)
{
    if (pInfo == nullptr)
        return;
    StartDraw(pInfo);
    CAnswerUI* pAnswer = FindAnswerUI();
    CNewbieData* pNewbie = Newbie();
    if (pAnswer == nullptr || pNewbie == nullptr)
        return;
    if (!HasFourClasses())
    {
        ShowNoClassBox();
        return;
    }
    const int nBout = BoutCount();
    std::vector<int> vIds;
    if (pNewbie->GetFightCount() == CNewbieData::FIRST_FIGHT || nBout == 1)
    {
        // Rounds count from 0 and bouts from 1. At bout 2 the questions come from round 1, while
        // RandChosedQuestionClass reads the classes of round 2 at the same count.
        vIds = pNewbie->GetRoundQuestionID(nBout - 1);
    }
    else
    {
        vIds = pNewbie->GetRoundQuestionID(0);
        const int nBead = pAnswer->GetChosenBeadIndex();
        // Later fights reuse round 0 and swap in one id for the chosen bead, the counterpart of
        // the class swap in RandChosedQuestionClass.
        if (nBead >= 0 && nBead < BEAD_COUNT && vIds.size() == static_cast<size_t>(BEAD_COUNT))
            vIds[static_cast<size_t>(nBead)] = pNewbie->GetRoundIndexQuestID(0, BEAD_COUNT);
    }
    if (vIds.size() != static_cast<size_t>(BEAD_COUNT))
        if (Log* pLog = QuizLog())
            pLog->WriteErrorLog("Random Plot Question Error! Check Round Nums!");
    for (int nId : vIds)
        pInfo->PushQuestion(nId);
    GenerateQuestions(pInfo, true);
    ShowQuestionsToUI();
}

// Uses the given difficulty without a roll. A class that has no question there is left out rather
// than drawn from a neighbouring difficulty.
void CAnswerRandMgr::RandPlayerQuesByDiff(CAnswerInfo* pInfo, int nDifficulty)
{
    if (pInfo == nullptr)
        return;
    StartDraw(pInfo);
    if (FindAnswerUI() == nullptr)
        return;
    for (int nClass : m_aQuestionClass)
    {
        SSameTypeQuestion* pType = GetTypeQuestion(static_cast<EQuestionClass>(nClass));
        const SSameDiffQuestion* pList = pType != nullptr ? pType->GetDiffQuestion(nDifficulty) : nullptr;
        if (pList != nullptr && !pList->m_vQuestionIds.empty())
            pInfo->PushQuestion(PickFrom(pList->m_vQuestionIds));
    }
    GenerateQuestions(pInfo);
    ShowQuestionsToUI();
}

void CAnswerRandMgr::RandPlayerImageQuestion(CAnswerInfo* pInfo)
{
    if (pInfo == nullptr)
        return;
    StartDraw(pInfo);
    if (FindAnswerUI() == nullptr)
        return;
    // Weights 100, 0, 0 roll difficulty 1 every time.
    DrawByWeights(pInfo, std::vector<int>(BEAD_COUNT, QUESTION_CLASS_PICTURE), {100, 0, 0});
    GenerateQuestions(pInfo);
    ShowQuestionsToUI();
}

// Draws a single question and fills m_vQuestions itself, since GenerateQuestions looks ids up in
// the question table and not in the novice table.
void CAnswerRandMgr::RandPlayerNoviceQuestion(CAnswerInfo* pInfo)
{
    if (pInfo == nullptr)
        return;
    StartDraw(pInfo);
    CPlayer* pPlayer = ThePlayer();
    if (FindAnswerUI() == nullptr || pPlayer == nullptr)
        return;
    const int nId = pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_NOVICE_QUESTIONS);
    CNoviceQuestion* pNovice = FindRecord<CNoviceQuestion>(TABLE_NOVICE_QUESTION, nId);
    if (pNovice == nullptr)
        return;
    // The options come from the novice question's own answer set, which the screen shows and
    // which holds its right answer.
    pNovice->SetOptionCount(OptionCountOf(pNovice));
    // The option count must be set before this call. InitMgr covers pooled questions only, and a
    // count of 0 would give no options.
    std::vector<int> vOptions;
    RandomOption(pNovice, vOptions);
    SQuestion question;
    question.m_nQuestionId = nId;
    if (vOptions.size() >= static_cast<size_t>(SQuestion::OPTION_COUNT))
        std::copy(vOptions.begin(), vOptions.begin() + SQuestion::OPTION_COUNT, question.m_aOption);
    pInfo->PushQuestion(nId);
    m_vQuestions.push_back(question);
    // Set last, after StartDraw cleared it, so it stays false when the novice record is missing.
    m_bNoviceTreaBox = true;
    ShowNoviceQuestionsToUI();
}

// Returns up to three different values from 1 to nCount, none of them nRight. nCount must be at
// least 1. A set of three entries that includes the right one yields only two, so callers must not
// rely on the size.
std::vector<int> CAnswerRandMgr::DrawWrongOptions(int nCount, int nRight)
{
    std::vector<int> vWrong;
    auto take = [&](int nValue)
    {
        if (nValue != nRight && std::find(vWrong.begin(), vWrong.end(), nValue) == vWrong.end())
            vWrong.push_back(nValue);
    };
    for (int nAttempt = 0; nAttempt < WRONG_OPTION_ATTEMPTS && vWrong.size() < WRONG_OPTION_COUNT; ++nAttempt)
        take(Random(1, nCount));
    if (vWrong.size() < WRONG_OPTION_COUNT)
    {
        // Random tries may hit duplicates, so the rest is taken in order from a random start,
        // wrapping at the end. With nCount 6, nRight 2 and nStart 4 the walk offers 5, 6 and 1. It
        // visits each entry at most once and therefore ends even for small sets.
        const int nStart = Random(0, nCount - 1);
        for (int i = 0; i < nCount && vWrong.size() < WRONG_OPTION_COUNT; ++i)
            take((nStart + i) % nCount + 1);
    }
    return vWrong;
}

void CAnswerRandMgr::RandomOption(const CQuestion* pQuestion, std::vector<int>& vOptions)
{
    // An empty answer set has no value to draw (a draw over 1 to 0 would give 1).
    if (pQuestion == nullptr || pQuestion->GetOptionCount() <= 0)
        return;
    std::vector<int> vDrawn = DrawWrongOptions(pQuestion->GetOptionCount(), pQuestion->GetRightAnswer());
    vDrawn.push_back(pQuestion->GetRightAnswer());
    Shuffle(vDrawn);
    vOptions.insert(vOptions.end(), vDrawn.begin(), vDrawn.end());
}

// An unknown id yields a null question, for which nothing is appended.
void CAnswerRandMgr::RandomOption(int nQuestionId, std::vector<int>& vOptions)
{
    RandomOption(FindQuestion(nQuestionId), vOptions);
}

// The wrong options keep the order in which they were drawn; only the right answer has a fixed
// place.
void CAnswerRandMgr::PlotRandomOption(const CQuestion* pQuestion, std::vector<int>& vOptions)
{
    if (pQuestion == nullptr || pQuestion->GetOptionCount() <= 0)
        return;
    std::vector<int> vDrawn = DrawWrongOptions(pQuestion->GetOptionCount(), pQuestion->GetRightAnswer());
    CNewbieData* pNewbie = Newbie();
    int nPlace = pNewbie != nullptr ? pNewbie->GetRightIndex(pQuestion->GetClass(), pQuestion->GetId()) : -1;
    if (nPlace < 0 || nPlace >= SQuestion::OPTION_COUNT)
    {
        // A script fault: the right answer must stay among the four shown.
        if (Log* pLog = QuizLog())
            pLog->WriteErrorLog("PlotOutofOrder: question %d has right index %d", pQuestion->GetId(), nPlace);
        nPlace = 0;
    }
    // Small answer sets give fewer than three wrong options. With one wrong option and place 3 the
    // right answer goes to place 1, the end of the list; inserting past the end would be undefined
    // behaviour.
    nPlace = std::min(nPlace, static_cast<int>(vDrawn.size()));
    vDrawn.insert(vDrawn.begin() + nPlace, pQuestion->GetRightAnswer());
    vOptions.insert(vOptions.end(), vDrawn.begin(), vDrawn.end());
}

// Rebuilds m_vQuestions from the ids in pInfo, which must be pushed beforehand. Ids without a
// record are passed over, so the list may hold fewer than four entries.
void CAnswerRandMgr::GenerateQuestions(CAnswerInfo* pInfo, bool bPlot)
{
    m_vQuestions.clear();
    if (pInfo == nullptr)
        return;
    for (int nBead = 0; nBead < BEAD_COUNT; ++nBead)
    {
        const int nId = pInfo->GetQuestion(nBead);
        const CQuestion* pQuestion = FindQuestion(nId);
        if (pQuestion == nullptr)
            continue;
        std::vector<int> vOptions;
        if (bPlot)
            PlotRandomOption(pQuestion, vOptions);
        else
            RandomOption(pQuestion, vOptions);
        SQuestion question;
        question.m_nQuestionId = nId;
        // Copied only when there are enough options to fill the array; a shorter list leaves
        // m_aOption at its default values.
        if (vOptions.size() >= static_cast<size_t>(SQuestion::OPTION_COUNT))
            std::copy(vOptions.begin(), vOptions.begin() + SQuestion::OPTION_COUNT, question.m_aOption);
        m_vQuestions.push_back(question);
    }
}

// Without the screen or the player the result is 0, the same as for an unknown question.
int CAnswerRandMgr::QuestionAnswer(int nQuestionId)
{
    CAnswerUI* pAnswer = FindAnswerUI();
    if (pAnswer == nullptr || ThePlayer() == nullptr)
        return 0;
    // Judged from the table the question was drawn from, whatever the count says by now.
    if (pAnswer->IsTreaBoxQuestion() && m_bNoviceTreaBox)
    {
        const CNoviceQuestion* pNovice = FindRecord<CNoviceQuestion>(TABLE_NOVICE_QUESTION, nQuestionId);
        return pNovice != nullptr ? pNovice->GetRightAnswer() : 0;
    }
    const CQuestion* pQuestion = FindQuestion(nQuestionId);
    return pQuestion != nullptr ? pQuestion->GetRightAnswer() : 0;
}

void CAnswerRandMgr::ShowQuestionsToUI()
{
    CAnswerUI* pAnswer = FindAnswerUI();
    if (pAnswer == nullptr)
        return;
    for (size_t i = 0; i < m_vQuestions.size(); ++i)
        if (FindQuestion(m_vQuestions[i].m_nQuestionId) != nullptr)
            pAnswer->SetQuestion(m_vQuestions[i], static_cast<int>(i));
}

// Separate from ShowQuestionsToUI because the id must exist in the novice table here; the same
// number in the question table would be another record.
void CAnswerRandMgr::ShowNoviceQuestionsToUI()
{
    CAnswerUI* pAnswer = FindAnswerUI();
    if (pAnswer == nullptr)
        return;
    for (size_t i = 0; i < m_vQuestions.size(); ++i)
        if (FindRecord<CNoviceQuestion>(TABLE_NOVICE_QUESTION, m_vQuestions[i].m_nQuestionId) != nullptr)
            pAnswer->SetQuestion(m_vQuestions[i], static_cast<int>(i));
}

// Collects the candidates first and then picks with repetition, so a single candidate is appended
// four times. Without candidates vIds stays as it was.
void CAnswerRandMgr::RandomQuestion(int nClass, int nLevel, std::vector<int>& vIds)
{
    std::vector<int> vCandidates;
    for (const SSameTypeQuestion& type : m_lQuestionPool)
    {
        if (nClass != 0 && type.m_nClass != nClass)
            continue;
        for (const SSameDiffQuestion& diff : type.m_lDiffQuestions)
            for (int nId : diff.m_vQuestionIds)
                if (const CQuestion* pQuestion = FindQuestion(nId))
                    if (pQuestion->GetLevel() <= nLevel)
                        vCandidates.push_back(nId);
    }
    if (vCandidates.empty())
        return;
    for (int i = 0; i < BEAD_COUNT; ++i)
        vIds.push_back(PickFrom(vCandidates));
}

// Ids from 1 to 78, repeats possible, appended without checking that the records exist.
void CAnswerRandMgr::RandomPicQuestionTest(std::vector<int>& vIds)
{
    for (int i = 0; i < BEAD_COUNT; ++i)
        vIds.push_back(Random(1, PIC_TEST_LAST_ID));
}

// Appends the fixed ids 20000 to 20003, with no draw from the generator.
void CAnswerRandMgr::RandomRightWrongQuestionTest(std::vector<int>& vIds)
{
    for (int i = 0; i < BEAD_COUNT; ++i)
        vIds.push_back(RIGHT_WRONG_TEST_FIRST_ID + i);
}
