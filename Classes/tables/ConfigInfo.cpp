/*
 * Converts a configuration row's text to a number on each call.
 */
#include "tables/ConfigInfo.h"

#include "Support/Utility.h"

int CConfigInfo::GetInt() const
{
    return StringToInt(m_strText);
}

float CConfigInfo::GetFloat() const
{
    return StringToFloat(m_strText);
}
