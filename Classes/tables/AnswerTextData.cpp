/*
 * Packs options into one string and finds them again by walking the lengths from the front, so
 * reading a late option costs more than an early one.
 */
#include "tables/AnswerTextData.h"

void CAnswerTextData::SetAnswerTextData(std::string_view text)
{
    // Skipped texts take no number: after "a", "" and "b", option 2 is "b".
    if (text.empty())
        return;
    size_t nLen = text.size();
    // A length of 300 is stored as 0xAC, 0x02: the low seven bits 0x2C with the top bit set, then
    // 2.
    while (nLen >= 0x80)
    {
        m_strTexts.push_back(static_cast<char>(0x80 | (nLen & 0x7f)));
        nLen >>= 7;
    }
    m_strTexts.push_back(static_cast<char>(nLen));
    m_strTexts.append(text.data(), text.size());
    ++m_nCount;
}

size_t CAnswerTextData::StoredSize(std::string_view text)
{
    if (text.empty())
        return 0;
    // Must match the writer above: 300 bytes of text give 1 + 300 + 1 = 302.
    size_t nBytes = 1 + text.size();
    for (size_t nLen = text.size(); nLen >= 0x80; nLen >>= 7)
        ++nBytes;
    return nBytes;
}

std::string CAnswerTextData::GetAnswerTextData(int i) const
{
    if (i < 1 || i > m_nCount)
        return std::string();
    size_t nPos = 0;
    // Needs no end test, since i is at most the stored count.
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
