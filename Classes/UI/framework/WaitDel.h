#pragma once

#include "UI/framework/WaitEffect.h"

// A wait that removes its node from its parent when the delay is over, or at once when it
// is stopped. The creator hands one reference that it holds on the node over to the wait,
// which drops it together with the removal; a wait destroyed before it fired drops it then.
class CWaitDel : public CWaitEffect
{
public:
    CWaitDel(engine::Node* pNode, float fDelay, bool bFlag);
    ~CWaitDel() override;

    // Drops the handed-over reference before the node goes.
    void UnInit() override;

    void StartPlay() override;
    // Removes the node and drops the handed-over reference once; every call ends the wait
    // (runs its end callbacks).
    void StopPlay() override;

    bool IsRemoved() const { return m_bRemoved; }

private:
    bool m_bRemoved = false;
};
