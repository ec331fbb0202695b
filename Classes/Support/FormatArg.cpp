/*
 * Makes a text argument that borrows the caller's characters; null keeps the empty defaults.
 */
#include "Support/FormatArg.h"

#include <cstring>

CFormatArg::CFormatArg(const char* sz)
    : m_eType(TYPE_TEXT)
{
    if (sz != nullptr)
    {
        m_pText = sz;
        m_nTextLen = strlen(sz);
    }
}
