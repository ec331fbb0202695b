/*
 * Keeps a set for the duplicate test beside a vector for access by index; both are filled and
 * cleared together.
 */
#include "tutorial/NewbieGroup.h"

#include <cstddef>

void CNewbieGroup::PushCompeleteStep(unsigned int uStep)
{
    if (m_setSteps.insert(uStep).second)
        m_vecSteps.push_back(uStep);
}

unsigned int CNewbieGroup::GetCompelete(int i) const
{
    if (i < 0 || i >= GetCompeleteCount())
        return 0;
    return m_vecSteps[static_cast<std::size_t>(i)];
}

void CNewbieGroup::Clear()
{
    m_setSteps.clear();
    m_vecSteps.clear();
}
