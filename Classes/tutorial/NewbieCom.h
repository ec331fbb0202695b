#pragma once

#include <map>
#include <set>

// The completed tutorial steps, kept in groups.
class CNewbieCom
{
public:
    CNewbieCom() = default;

    void AddStep(int nGroup, int nStep) { m_mapGroups[nGroup].insert(nStep); }
    bool IsStepDone(int nGroup, int nStep) const
    {
        auto it = m_mapGroups.find(nGroup);
        return it != m_mapGroups.end() && it->second.count(nStep) != 0;
    }
    void Clear() { m_mapGroups.clear(); }

private:
    std::map<int, std::set<int>> m_mapGroups;
};
