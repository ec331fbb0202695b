#pragma once

#include "engine/Ref.h"

// Base of every per-frame manager.
class CBaseMgr : public engine::Ref
{
public:
    CBaseMgr() = default;
    virtual ~CBaseMgr() = default;

    virtual bool Init() { return true; }
    virtual void Stop() {}
    // dt is the frame time in seconds.
    virtual void FrameOnMove(float dt) { (void)dt; }
};
