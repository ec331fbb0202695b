#pragma once

#include <vector>

#include "tables/TableBase.h"

// A table whose records sit in a vector indexed by id minus the key base; gaps are null.
class CSerialTable : public CTableBase
{
public:
    // Highest id kept: a data file cannot make the vector grow past it.
    static const int MAX_ID = 1000000;

    CSerialTable();
    virtual ~CSerialTable();

    // Plain serial tables (items, cards, equipment, dungeon types) read nothing themselves.
    CTableBaseInfo* ReadRow() override { return nullptr; }

    bool ReadTable(const std::string& strFileName, int nKeyRow, int nKeyBase) override;
    CTableBaseInfo* FindData(int nId) const override;
    bool PushInfo(CTableBaseInfo* pInfo) override;
    int GetInfoCount() const override { return static_cast<int>(m_vData.size()); }
    CTableBaseInfo* GetDataByIndex(int nIndex) const override;
    void ShrinkToFit() override { m_vData.shrink_to_fit(); }

    int GetRowByKey(int nId) const { return nId - m_nKeyBase; }
    void SetKeyBase(int nKeyBase) { m_nKeyBase = nKeyBase; }

private:
    std::vector<CTableBaseInfo*> m_vData;
    int m_nKeyBase;
};
