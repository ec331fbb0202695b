#pragma once

#include "BaseSingleTon.h"
#include "SingleMgr.h"

// Builds the scrolling fight background of a scene-configuration row.
class CSceneMgr : public CBaseSingleTon<CSceneMgr>, public CSingleMgr
{
public:
    CSceneMgr() = default;

    // Removes the fight background's layers; no background is built yet.
    void ClearSprite() {}
    // The background's place and scale for a fight state (1 choosing); nothing to move
    // before the background is built.
    void SetBackGroundState(int nState, bool bAnimate) { (void)nState; (void)bAnimate; }
};
