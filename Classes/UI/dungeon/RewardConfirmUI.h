#pragma once

#include <vector>

#include "UI/framework/UIBase.h"

// The reward dialog (screen type 124).
class CRewardConfirmUI : public CUIBase
{
public:
    CRewardConfirmUI() = default;

    // The chapter star rewards just applied, as (kind, id, amount) triples; the dialog
    // draws the first five once its rows are built.
    virtual void SetFubenStarRewardParam(const std::vector<int>& vRewards) { (void)vRewards; }
    // A task's rewards just applied; a second fill replaces the first.
    void SetTaskParam(int nTaskId, const std::vector<int>& vRewards)
    {
        m_nTaskId = nTaskId;
        m_vRewards = vRewards;
    }
    // The sign-in rewards just applied (none when the sign-in was refused).
    void SetSignParam(const std::vector<int>& vRewards)
    {
        m_nTaskId = 0;
        m_vRewards = vRewards;
    }
    int GetTaskId() const { return m_nTaskId; }
    const std::vector<int>& GetRewards() const { return m_vRewards; }

private:
    int m_nTaskId = 0;
    std::vector<int> m_vRewards;
};
