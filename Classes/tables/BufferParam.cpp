/*
 * Stores each extra property as two consecutive floats, index before value.
 */
#include "tables/BufferParam.h"

void CBufferParam::AddExtraProp(int nIndex, float fValue)
{
    if (nIndex < 0 || nIndex >= PROP_COUNT)
        return;
    m_vExtraProp.push_back(static_cast<float>(nIndex));
    m_vExtraProp.push_back(fValue);
}
