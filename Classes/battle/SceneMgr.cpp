#include "battle/SceneMgr.h"

void CSceneMgr::CreateScene(engine::Node* pLayer, int nSceneId)
{
    m_pLayer = pLayer;
    m_nSceneId = nSceneId;
    m_nState = 0;
}

void CSceneMgr::SetBackGroundState(int nState, bool bAnimate)
{
    (void)bAnimate;
    m_nState = nState;
}

void CSceneMgr::ClearSprite()
{
    m_pLayer = nullptr;
    m_nSceneId = 0;
    m_nState = 0;
}
