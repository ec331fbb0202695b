/*
 * Owns a table's records in a vector slotted by id minus the key base, so a lookup is an index
 * step, not a search. PushInfo and FindData must work with the same key base, or records are
 * looked for in the wrong slots.
 */
#include "tables/SerialTable.h"

#include "Support/Log.h"
#include "tables/TableBaseInfo.h"

CSerialTable::CSerialTable()
    : m_nKeyBase(0)
{
}

CSerialTable::~CSerialTable()
{
    for (CTableBaseInfo* pInfo : m_vData)
        delete pInfo;
    m_vData.clear();
}

bool CSerialTable::ReadTable(const std::string& strFileName, int nKeyRow, int nKeyBase)
{
    // Stored before the base class reads, so records pushed during the read get the right slots.
    m_nKeyBase = nKeyBase;
    return CTableBase::ReadTable(strFileName, nKeyRow, nKeyBase);
}

CTableBaseInfo* CSerialTable::FindData(int nId) const
{
    return GetDataByIndex(GetRowByKey(nId));
}

// Takes over any non-null record, even when it returns false: a refused one is deleted here. With
// key base 1000, id 1003 goes to slot 3 and id 999 is refused.
bool CSerialTable::PushInfo(CTableBaseInfo* pInfo)
{
    if (pInfo == nullptr)
        return false;
    // Computed wide: an id near the int limits minus the key base must not wrap.
    long long nIndex = static_cast<long long>(pInfo->GetId()) - m_nKeyBase;
    if (nIndex < 0)
    {
        delete pInfo;
        return false;
    }
    if (nIndex > MAX_ID)
    {
        if (Log* pLog = Log::Current())
            pLog->WriteDebugLog("%s: record id %d is above %d, row refused", GetTableName().c_str(),
                                pInfo->GetId(), MAX_ID);
        delete pInfo;
        return false;
    }
    size_t nSlot = static_cast<size_t>(nIndex);
    if (nSlot >= m_vData.size())
        m_vData.resize(nSlot + 1, nullptr);
    // The first record of an id stays; a repeat is dropped.
    if (m_vData[nSlot] != nullptr)
    {
        delete pInfo;
        return false;
    }
    m_vData[nSlot] = pInfo;
    return true;
}

CTableBaseInfo* CSerialTable::GetDataByIndex(int nIndex) const
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vData.size()))
        return nullptr;
    return m_vData[nIndex];
}
