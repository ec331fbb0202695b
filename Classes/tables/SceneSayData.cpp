/*
 * Appends a stage's tips in call order and hands them out by position.
 */
#include "tables/SceneSayData.h"

void CSceneSayData::SetData(int nPlayerId, const std::string& strText)
{
    SText text;
    text.nPlayerId = nPlayerId;
    text.strText = strText;
    m_vText.push_back(text);
}

const SText* CSceneSayData::GetStructText(int nIndex) const
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vText.size()))
        return nullptr;
    // Points into the vector, so a later SetData can leave it dangling.
    return &m_vText[nIndex];
}
