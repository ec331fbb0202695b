/*
 * Creates the question pools together with the plaza and releases each with it.
 */
#include "quiz/QuestionPiazzaMgr.h"

CQuestionPiazzaMgr::CQuestionPiazzaMgr()
{
    for (CQuestionDataMgr*& pPool : m_arrPool)
        pPool = new CQuestionDataMgr();
}

CQuestionPiazzaMgr::~CQuestionPiazzaMgr()
{
    for (CQuestionDataMgr* pPool : m_arrPool)
        pPool->release();
}
