#pragma once

#include "tables/ETable.h"
#include "tables/SerialTable.h"
#include "tables/TableDataMgr.h"

namespace testsupport
{

// A record of class T with the id, added to the table of that number in the table
// manager (a serial table, made when missing), or the one it holds already; the table owns it.
template <class T>
T* AddTableRecord(ETable eTable, int nId)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pTables->GetTable(eTable) == nullptr)
        pTables->CreateTable(eTable, new CSerialTable());
    // The table refuses (and deletes) a second record of an id: hand back the first.
    if (T* pExisting = pTables->GetData<T>(eTable, nId))
        return pExisting;
    T* pRecord = new T();
    pRecord->SetId(nId);
    pTables->GetTable(eTable)->PushInfo(pRecord);
    return pRecord;
}

} // namespace testsupport
