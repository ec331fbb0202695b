#include "HandleBaseMgr.h"

#include "HandleBase.h"

CHandleBaseMgr::~CHandleBaseMgr()
{
    m_vecHandle.clear();
}

void CHandleBaseMgr::RegistAllSysTemHandle()
{
    for (CHandleBase* pHandle : m_vecHandle)
        pHandle->RegistAllSysTemHandle();
}

bool CHandleBaseMgr::RegistHandleBase(CHandleBase* pHandle)
{
    if (pHandle == nullptr)
        return false;
    m_vecHandle.push_back(pHandle);
    return true;
}
