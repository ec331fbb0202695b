#pragma once

#include <map>
#include <memory>

#include "tutorial/NewbieGroup.h"

// The player's completed tutorial steps, kept in groups that the record owns.
class CNewbieCom
{
public:
    CNewbieCom() = default;

    CNewbieGroup* FindGroup(int nGroup) const;
    // An empty group entered under its id (the existing one when already there).
    CNewbieGroup* CreateGroup(int nGroup);
    bool IsStepDone(int nGroup, int nStep) const
    {
        const CNewbieGroup* pGroup = FindGroup(nGroup);
        return pGroup != nullptr && pGroup->IsCompeleteStep(static_cast<unsigned int>(nStep));
    }
    // Empties every group; the groups stay.
    void Clear();

private:
    std::map<int, std::unique_ptr<CNewbieGroup>> m_mapGroups;
};
