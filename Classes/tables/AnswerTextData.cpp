#include "tables/AnswerTextData.h"

void CAnswerTextData::SetAnswerTextData(const std::string& strText)
{
    if (strText.empty())
        return;
    size_t nLen = strText.size();
    while (nLen >= 0x80)
    {
        m_strTexts.push_back(static_cast<char>(0x80 | (nLen & 0x7f)));
        nLen >>= 7;
    }
    m_strTexts.push_back(static_cast<char>(nLen));
    m_strTexts += strText;
    ++m_nCount;
}

std::string CAnswerTextData::GetAnswerTextData(int i) const
{
    if (i < 1 || i > m_nCount)
        return std::string();
    size_t nPos = 0;
    for (int n = 1;; ++n)
    {
        size_t nLen = 0;
        for (int nShift = 0;; nShift += 7)
        {
            const unsigned char c = static_cast<unsigned char>(m_strTexts[nPos++]);
            nLen |= static_cast<size_t>(c & 0x7f) << nShift;
            if ((c & 0x80) == 0)
                break;
        }
        if (n == i)
            return m_strTexts.substr(nPos, nLen);
        nPos += nLen;
    }
}
