/*
 * Keeps plaza questions in the order they were added and hands out raw pointers to them. A record
 * sits either in the live vector or in the recycle queue; it is allocated only when the queue is
 * empty and deleted only by the destructor. A pointer from a lookup thus still points to a record
 * after a delete or clear, but that record may since have been refilled as another question.
 */
#include "quiz/QuestionDataMgr.h"

#include "quiz/QuestionData.h"

CQuestionDataMgr::~CQuestionDataMgr()
{
    // Moves the live records into the queue first, so that the one loop below frees them all.
    ClearQuestionData();
    for (CQuestionData* pData : m_queRecycle)
        delete pData;
}

CQuestionData* CQuestionDataMgr::AddQuestionData(int nId, const std::string& strAuthor,
                                                 const std::string& strQuestion,
                                                 const std::string& strAnswer1, const std::string& strAnswer2,
                                                 const std::string& strAnswer3, const std::string& strAnswer4,
                                                 int nRight, uint64_t uTime, int nKeptValue, int nGoodNum,
                                                 int nCardId)
{
    // Tested before a record is taken, so a refusal leaves both lists as they were.
    if (strAuthor.empty() || strQuestion.empty() || strAnswer1.empty() || strAnswer2.empty() ||
        strAnswer3.empty() || strAnswer4.empty())
        return nullptr;
    CQuestionData* pData = nullptr;
    if (!m_queRecycle.empty())
    {
        // The longest-waiting record is reused first. The assignment below also wipes its like
        // flag and state, which the setters further down do not touch.
        pData = m_queRecycle.front();
        m_queRecycle.pop_front();
        *pData = CQuestionData();
    }
    else
    {
        pData = new CQuestionData();
    }
    pData->SetQuestionID(nId);
    pData->SetAuthor(strAuthor);
    pData->SetQuestion(strQuestion);
    pData->SetQuestionAnswer(0, strAnswer1);
    pData->SetQuestionAnswer(1, strAnswer2);
    pData->SetQuestionAnswer(2, strAnswer3);
    pData->SetQuestionAnswer(3, strAnswer4);
    pData->SetRightAnswer(nRight);
    pData->SetSendTime(uTime);
    pData->SetKeptValue(nKeptValue);
    pData->SetGoodNum(nGoodNum);
    pData->SetCardId(nCardId);
    m_vecQuestion.push_back(pData);
    return pData;
}

bool CQuestionDataMgr::DeleteQuestion(int nId)
{
    const int nIndex = GetIndexFromQuestionID(nId);
    if (nIndex < 0)
        return false;
    // Queued before the erase, after which this index names the next record or none and the
    // pointer would be lost.
    m_queRecycle.push_back(m_vecQuestion[static_cast<size_t>(nIndex)]);
    m_vecQuestion.erase(m_vecQuestion.begin() + nIndex);
    return true;
}

int CQuestionDataMgr::ClearQuestionData()
{
    const int nCount = GetQuestionDataCount();
    m_queRecycle.insert(m_queRecycle.end(), m_vecQuestion.begin(), m_vecQuestion.end());
    m_vecQuestion.clear();
    return nCount;
}

CQuestionData* CQuestionDataMgr::GetQuestionDataFromIndex(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetQuestionDataCount() ? m_vecQuestion[static_cast<size_t>(nIndex)]
                                                          : nullptr;
}

int CQuestionDataMgr::GetIndexFromQuestionID(int nId) const
{
    // Ids are not checked for duplicates when added; the first match wins, so DeleteQuestion
    // removes only that one.
    for (size_t i = 0; i < m_vecQuestion.size(); ++i)
        if (m_vecQuestion[i]->GetQuestionID() == nId)
            return static_cast<int>(i);
    return -1;
}

CQuestionData* CQuestionDataMgr::GetQuestionDataFromQuestionID(int nId) const
{
    // An absent id gives index -1, which the index lookup turns into null.
    return GetQuestionDataFromIndex(GetIndexFromQuestionID(nId));
}
