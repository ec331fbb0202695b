#pragma once

#include "core/BaseSingleTon.h"
#include "core/SingleMgr.h"

namespace engine
{
class Node;
}

// Builds the scrolling fight background of a scene-configuration row and keeps its state:
// 1 choosing, 2 dimmed for an exchange, 3 back to normal.
class CSceneMgr : public CBaseSingleTon<CSceneMgr>, public CSingleMgr
{
public:
    CSceneMgr() = default;

    // The background of the scene row on the layer; a fight's first state is 0.
    void CreateScene(engine::Node* pLayer, int nSceneId);
    // The entry shake ends in the choosing state.
    void PlayCurSceneShake() { m_nState = 1; }
    void SetBackgroundDark() { m_nState = 2; }
    void SetBackgroundNormal() { m_nState = 3; }
    void SetBackGroundState(int nState, bool bAnimate);
    // Removes the fight background's layers.
    void ClearSprite();

    int GetSceneId() const { return m_nSceneId; }
    engine::Node* GetLayer() const { return m_pLayer; }
    int GetBackGroundState() const { return m_nState; }

private:
    engine::Node* m_pLayer = nullptr;
    int m_nSceneId = 0;
    int m_nState = 0;
};
