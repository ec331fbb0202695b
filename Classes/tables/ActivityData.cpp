/*
 * Looks up a stage's picture without adding an entry for unknown stages.
 */
#include "tables/ActivityData.h"

std::string CActivityData::GetFubenImage(int nStageId) const
{
    auto it = m_mapFubenImage.find(nStageId);
    return it == m_mapFubenImage.end() ? std::string() : it->second;
}
