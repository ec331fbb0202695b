#include "quiz/QuestionDataMgr.h"

#include "quiz/QuestionData.h"

CQuestionDataMgr::~CQuestionDataMgr()
{
    ClearQuestionData();
}

CQuestionData* CQuestionDataMgr::AddQuestionData(int nId, const std::string& strAuthor,
                                                 const std::string& strQuestion,
                                                 const std::string& strAnswer1, const std::string& strAnswer2,
                                                 const std::string& strAnswer3, const std::string& strAnswer4,
                                                 int nRight, uint64_t uTime, int nKeptValue, int nGoodNum,
                                                 int nCardId)
{
    if (strAuthor.empty() || strQuestion.empty() || strAnswer1.empty() || strAnswer2.empty() ||
        strAnswer3.empty() || strAnswer4.empty())
        return nullptr;
    CQuestionData* pData = new CQuestionData();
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

int CQuestionDataMgr::ClearQuestionData()
{
    const int nCount = GetQuestionDataCount();
    for (CQuestionData* pData : m_vecQuestion)
        delete pData;
    m_vecQuestion.clear();
    return nCount;
}

CQuestionData* CQuestionDataMgr::GetQuestionDataFromQuestionID(int nId) const
{
    for (CQuestionData* pData : m_vecQuestion)
        if (pData->GetQuestionID() == nId)
            return pData;
    return nullptr;
}
