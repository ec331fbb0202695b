/*
 * Fills quiz questions from table rows and passes each one made by ReadRow to an optional hook
 * shared by the whole program. ReadQuestion is static and gets the loader and the activity list as
 * arguments, so another table can use it. The hook has to be set before the rows are read, since
 * questions read earlier are not handed over later.
 */
#include "tables/TableQuestion.h"

#include "Support/Utility.h"
#include <utility>

#include "tables/Question.h"
#include "tables/TableBaseLoader.h"

// The local static is built on first use, so the hook exists whenever SetRowHook is first called.
std::function<void(CQuestion*)>& CTableQuestion::RowHook()
{
    static std::function<void(CQuestion*)> s_fnHook;
    return s_fnHook;
}

void CTableQuestion::SetRowHook(std::function<void(CQuestion*)> fnHook)
{
    RowHook() = std::move(fnHook);
}

// Leaves the id to the caller, which has already checked and set it.
void CTableQuestion::ReadQuestion(const CTableBaseLoader& loader, CQuestion* pQuestion,
                                  std::vector<int>& vActivity)
{
    pQuestion->SetType(QUESTION_TYPE_TEXT);
    pQuestion->SetLevel(loader.GetInt("level"));
    pQuestion->SetDifficulty(loader.GetInt("difficulty"));
    // Each column once, in the same order on every row, whichever kind the question is.
    const int nTextId = loader.GetInt("textid");
    const int nImageId = loader.GetInt("imageid");
    pQuestion->SetLibId(nTextId);
    // The image id stands in when there is no text id: "textid" 0 and "imageid" 7 give library id
    // 7 and the image type.
    if (nTextId == 0)
    {
        pQuestion->SetLibId(nImageId);
        pQuestion->SetType(QUESTION_TYPE_IMAGE);
    }
    pQuestion->SetImageId(nImageId);
    pQuestion->SetQuestion(loader.GetView("question"));
    pQuestion->SetTextId(nTextId);
    pQuestion->SetQuestionImage(loader.GetView("questionimg"));
    pQuestion->SetClass(static_cast<EQuestionClass>(loader.GetInt("type")));
    pQuestion->SetAuthor(loader.GetView("author"));
    pQuestion->SetAuthorIcon(loader.GetView("author_icon"));
    // Widened before the product: a rate beyond the int range is clamped, not wrapped.
    pQuestion->SetRightOdds(TruncToInt(static_cast<double>(loader.GetFloat("rightodds")) * 100.0));
    int nActivity = loader.GetInt("answeractivity");
    if (nActivity > 0)
        vActivity.push_back(nActivity);
    pQuestion->SetRightAnswer(loader.GetInt("answer"));
    pQuestion->SetSmallType(loader.GetInt("smalltype"));
    // Needs the class set above; other classes keep their default first answer.
    if (pQuestion->GetClass() == QUESTION_CLASS_TRUE_FALSE)
        pQuestion->SetAnswer1(loader.GetInt("answer1"));
}

CTableBaseInfo* CTableQuestion::ReadRow()
{
    int nId = GetInt("id");
    if (nId == 0)
        return nullptr;
    CQuestion* pQuestion = new CQuestion();
    pQuestion->SetId(nId);
    ReadQuestion(*this, pQuestion, m_vAnswerActivity);
    // Calling an empty std::function throws, hence the test. The question is fully read by now, so
    // the hook can rely on its class and difficulty.
    if (RowHook())
        RowHook()(pQuestion);
    return pQuestion;
}

void CTableQuestion::SetAnswerActivity(int nValue)
{
    if (nValue > 0)
        m_vAnswerActivity.push_back(nValue);
}

void CTableQuestion::GetAnswerActivity(std::vector<int>& /*vList*/) const
{
    if (static_cast<int>(m_vAnswerActivity.size()) >= ANSWER_ACTIVITY_DRAW)
        Random(0, static_cast<int>(m_vAnswerActivity.size()) - 1);
}
