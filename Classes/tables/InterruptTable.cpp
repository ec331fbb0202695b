/*
 * Keeps records in a map by id and owns them: PushInfo takes them over and the destructor deletes
 * them.
 */
#include "tables/InterruptTable.h"

#include "tables/TableBaseInfo.h"

CInterruptTable::CInterruptTable() {}

CInterruptTable::~CInterruptTable()
{
    for (auto& entry : m_mapData)
        delete entry.second;
    m_mapData.clear();
}

bool CInterruptTable::ReadTable(const std::string& strFileName, int nKeyRow, int /*nKeyBase*/)
{
    // The caller's key base is dropped and 0 passed on, since the map needs no offset.
    return CTableBase::ReadTable(strFileName, nKeyRow, 0);
}

CTableBaseInfo* CInterruptTable::FindData(int nId) const
{
    auto it = m_mapData.find(nId);
    return it == m_mapData.end() ? nullptr : it->second;
}

bool CInterruptTable::PushInfo(CTableBaseInfo* pInfo)
{
    if (pInfo == nullptr)
        return false;
    if (!m_mapData.emplace(pInfo->GetId(), pInfo).second)
    {
        // The first record of an id stays. The rejected one is deleted here, so the caller must
        // not touch it after false.
        delete pInfo;
        return false;
    }
    return true;
}
