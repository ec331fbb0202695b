#pragma once

#include <set>
#include <vector>

// The completed steps of one tutorial group, as a set and in the order first added.
class CNewbieGroup
{
public:
    explicit CNewbieGroup(int nGroupId)
        : m_nGroupId(nGroupId)
    {
    }

    int GetGroupId() const { return m_nGroupId; }
    // A step already held is not added again.
    void PushCompeleteStep(unsigned int uStep);
    bool IsCompeleteStep(unsigned int uStep) const { return m_setSteps.count(uStep) != 0; }
    int GetCompeleteCount() const { return static_cast<int>(m_vecSteps.size()); }
    unsigned int GetCompelete(int i) const; // 0 outside the list
    void Clear();

private:
    int m_nGroupId;
    std::set<unsigned int> m_setSteps;
    std::vector<unsigned int> m_vecSteps;
};
