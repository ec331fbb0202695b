/*
 * Holds one piece of equipment's properties, drop stages and composition materials, with range
 * checks on indexed access.
 */
#include "tables/EquipParam.h"

#include "Support/Utility.h"

int CEquipParam::GetDataColumnProp(int n)
{
    // The order is not sequential: column 3 fills property 8, column 9 property 2 and column 16
    // property 17.
    static constexpr int s_nProp[DATA_COLUMN_COUNT] = {0, 1, 8, 9, 10, 11, 12, 13, 2, 3, 4, 5, 6, 7, 14, 17};
    if (n < 1 || n > DATA_COLUMN_COUNT)
        return -1;
    return s_nProp[n - 1];
}

CEquipParam::CEquipParam()
{
    // The array has no initializer in the header, so without this loop unset properties would hold
    // indeterminate values.
    for (float& f : m_fProp)
        f = 0.0f;
}

bool CEquipParam::SetEquipPropValue(int nIndex, float fValue)
{
    if (nIndex < 0 || nIndex >= PROP_COUNT)
        return false;
    m_fProp[nIndex] = fValue;
    return true;
}

float CEquipParam::GetEquipPropValue(int nIndex) const
{
    if (nIndex < 0 || nIndex >= PROP_COUNT)
        return 0.0f;
    return m_fProp[nIndex];
}

void CEquipParam::SetItemSource(const std::string& strText)
{
    std::vector<std::string> vPieces;
    SplitString(strText, vPieces, '|');
    // Starts from a copy of the ids already held, so a second call adds stages instead of
    // replacing them.
    std::set<int> setIds = m_setOrigin.Get();
    for (const std::string& strPiece : vPieces)
        setIds.insert(StringToInt(strPiece));
    m_setOrigin.Set(setIds);
}

void CEquipParam::PushStuff(int nItemId, int nCount)
{
    // Both lists must grow together, because index i names the same material in each.
    m_vStuffId.push_back(nItemId);
    m_vStuffCount.push_back(nCount);
}

int CEquipParam::GetStuff(int i) const
{
    if (i < 0 || i >= static_cast<int>(m_vStuffId.size()))
        return 0;
    return m_vStuffId[i];
}

int CEquipParam::GetStuffCount(int i) const
{
    if (i < 0 || i >= static_cast<int>(m_vStuffCount.size()))
        return 0;
    return m_vStuffCount[i];
}
