#pragma once

#include <vector>

#include "core/BaseMgr.h"

// A manager that forwards Init, Stop and FrameOnMove to its sub-managers in registration
// order. It does not own them.
class CSingleMgr : public CBaseMgr
{
public:
    CSingleMgr() = default;
    ~CSingleMgr() override = default;

    // Always true: a sub-manager that fails its Init does not stop the others.
    bool Init() override;
    void Stop() override;
    void FrameOnMove(float dt) override;

    // The same manager registered twice is ticked twice.
    void RegisterMgr(CBaseMgr* pMgr);
    void ClearMgr();

    const std::vector<CBaseMgr*>& GetMgrList() const { return m_vecMgr; }

private:
    std::vector<CBaseMgr*> m_vecMgr;
};
