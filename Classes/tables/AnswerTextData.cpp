#include "tables/AnswerTextData.h"

void CAnswerTextData::SetAnswerTextData(const std::string& strText)
{
    if (!strText.empty())
        m_vText.push_back(strText);
}

std::string CAnswerTextData::GetAnswerTextData(int i) const
{
    if (i < 1 || i > static_cast<int>(m_vText.size()))
        return std::string();
    return m_vText[i - 1];
}
