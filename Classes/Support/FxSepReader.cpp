/*
 * Walks a separated text in place with two pointers, one at the start of the current item and one
 * at its end, and copies an item out only when it is asked for. The walk is over when the start
 * pointer stands on the terminating zero.
 */
#include "Support/FxSepReader.h"

#include <cstring>

CFxSepReader::CFxSepReader(const char* szText, char cSeparator)
{
    Start(szText, cSeparator);
}

CFxSepReader::CFxSepReader(char* szText, char cSeparator)
{
    Start(szText, cSeparator);
}

void CFxSepReader::Start(const char* szText, char cSeparator)
{
    m_szItem[0] = '\0';
    m_pText = szText;
    m_cSep = cSeparator;
    m_pCur = szText;
    m_pSep = szText;
    if (m_pCur == nullptr || *m_pCur == '\0')
        return;
    const char* p = strchr(m_pCur, m_cSep);
    m_pSep = (p != nullptr && m_cSep != '\0') ? p : m_pCur + strlen(m_pCur);
}

bool CFxSepReader::SepEnd() const
{
    return m_pCur == nullptr || *m_pCur == '\0';
}

const char* CFxSepReader::GetCurItem()
{
    memset(m_szItem, 0, sizeof(m_szItem));
    if (SepEnd())
        return m_szItem;
    size_t nLen = static_cast<size_t>(m_pSep - m_pCur);
    if (nLen > ITEM_BUFFER_SIZE - 1)
        nLen = ITEM_BUFFER_SIZE - 1;
    memcpy(m_szItem, m_pCur, nLen);
    return m_szItem;
}

void CFxSepReader::SepAdd()
{
    if (SepEnd())
        return;
    // The last item ends at the terminating zero, so stepping one past it would leave the text.
    if (*m_pSep == '\0')
    {
        m_pCur = m_pSep;
        return;
    }
    m_pCur = m_pSep + 1;
    if (*m_pCur == '\0')
        return;
    const char* p = strchr(m_pCur, m_cSep);
    m_pSep = (p != nullptr) ? p : m_pCur + strlen(m_pCur);
}
