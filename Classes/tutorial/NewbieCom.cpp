/*
 * Looks up, creates and empties the groups of completed steps.
 */
#include "tutorial/NewbieCom.h"

CNewbieGroup* CNewbieCom::FindGroup(int nGroup) const
{
    auto it = m_mapGroups.find(nGroup);
    return it != m_mapGroups.end() ? it->second.get() : nullptr;
}

CNewbieGroup* CNewbieCom::CreateGroup(int nGroup)
{
    // A new id gets a null entry here, which must be filled at once because Clear uses each entry
    // without a null check.
    std::unique_ptr<CNewbieGroup>& pGroup = m_mapGroups[nGroup];
    if (pGroup == nullptr)
        pGroup.reset(new CNewbieGroup(nGroup));
    return pGroup.get();
}

void CNewbieCom::Clear()
{
    for (auto& entry : m_mapGroups)
        entry.second->Clear();
}
