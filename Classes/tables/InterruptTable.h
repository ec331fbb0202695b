#pragma once

#include <map>

#include "tables/TableBase.h"

// A table whose records sit in a map by id, for sparse or large ids. Index access
// always misses.
class CInterruptTable : public CTableBase
{
public:
    CInterruptTable();
    virtual ~CInterruptTable();

    bool ReadTable(const std::string& strFileName, int nKeyRow, int nKeyBase) override;
    CTableBaseInfo* FindData(int nId) const override;
    bool PushInfo(CTableBaseInfo* pInfo) override;
    int GetInfoCount() const override { return static_cast<int>(m_mapData.size()); }
    CTableBaseInfo* GetDataByIndex(int /*nIndex*/) const override { return nullptr; }

    const std::map<int, CTableBaseInfo*>& GetAllData() const { return m_mapData; }

private:
    std::map<int, CTableBaseInfo*> m_mapData;
};
