#include "UI/quiz/AnswerUI.h"

#include "UI/quiz/AnswerMgr.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"

namespace
{
bool IsBead(int nBead)
{
    return nBead >= 0 && nBead < CAnswerUI::BEAD_COUNT;
}
} // namespace

void CAnswerUI::SetQuestion(const SQuestion& question, int nBead)
{
    if (IsBead(nBead))
        m_aQuestion[nBead] = question;
}

void CAnswerUI::SetCurQuestion(int nBead)
{
    if (IsBead(nBead))
        m_CurQuestion = m_aQuestion[nBead];
}

const SQuestion& CAnswerUI::GetQuestion(int nBead) const
{
    static const SQuestion s_none;
    return IsBead(nBead) ? m_aQuestion[nBead] : s_none;
}

void CAnswerUI::SetAnswerTypePic(const std::string& strPicture, int nBead)
{
    if (IsBead(nBead))
        m_aTypePic[nBead] = strPicture;
}

const std::string& CAnswerUI::GetAnswerTypePic(int nBead) const
{
    static const std::string s_none;
    return IsBead(nBead) ? m_aTypePic[nBead] : s_none;
}

void CAnswerUI::PlayQuesTypeMoveOutAction(int nBead, int nClass, int nAction)
{
    (void)nClass;
    (void)nAction;
    CGameLogicMgr* pLogic = Logic();
    if (!IsBead(nBead) || pLogic == nullptr || pLogic->GetAnswerRandMgr() == nullptr ||
        pLogic->GetAnswerMgr() == nullptr)
        return;
    // The class is read back from the selection, which stored it before the change began.
    const int nNewClass = pLogic->GetAnswerRandMgr()->GetQcByIndex(nBead);
    SetAnswerTypePic(pLogic->GetAnswerMgr()->GetAnswerTypeImage(nNewClass), nBead);
}
