/*
 * Takes player objects and answer records from their pools and returns them, handing each pool its
 * own growth step, which counts only when the free list is empty.
 */
#include "core/ObjectPoolMgr.h"

AnswerParam* CObjectPoolMgr::MallocAnswerParam()
{
    return m_AnswerParamPool.Malloc(m_nAnswerParamGrowStep);
}

void CObjectPoolMgr::FreeAnswerParam(AnswerParam* pParam)
{
    m_AnswerParamPool.Free(pParam);
}

void CObjectPoolMgr::SetAnswerParamPoolSize(unsigned int nSize)
{
    m_nAnswerParamGrowStep = nSize;
    m_AnswerParamPool.Grow(nSize);
}

CPlayer* CObjectPoolMgr::MallocPlayer()
{
    return m_PlayerPool.Malloc(m_nPlayerGrowStep);
}

void CObjectPoolMgr::FreePlayer(CPlayer* pPlayer)
{
    m_PlayerPool.Free(pPlayer);
}
