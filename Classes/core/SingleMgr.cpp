/*
 * Forwards each call by looping over the live manager list, so a sub-manager must not register or
 * clear managers from within Init, Stop or FrameOnMove.
 */
#include "core/SingleMgr.h"

bool CSingleMgr::Init()
{
    for (CBaseMgr* pMgr : m_vecMgr)
        pMgr->Init();
    return true;
}

void CSingleMgr::Stop()
{
    for (CBaseMgr* pMgr : m_vecMgr)
        pMgr->Stop();
}

void CSingleMgr::FrameOnMove(float dt)
{
    for (CBaseMgr* pMgr : m_vecMgr)
        pMgr->FrameOnMove(dt);
}

void CSingleMgr::RegisterMgr(CBaseMgr* pMgr)
{
    if (pMgr != nullptr)
        m_vecMgr.push_back(pMgr);
}

void CSingleMgr::ClearMgr()
{
    m_vecMgr.clear();
}
