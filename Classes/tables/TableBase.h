#pragma once

#include <string>

#include "tables/TableBaseLoader.h"

class CTableBaseInfo;

// Base of every table: a loader that keeps the records it reads.
class CTableBase : public CTableBaseLoader
{
public:
    CTableBase();
    virtual ~CTableBase();

    virtual bool ReadTable(const std::string& strFileName, int nKeyRow, int nKeyBase);
    virtual CTableBaseInfo* FindData(int nId) const = 0;
    // Takes the record: one that is not kept (null aside) is deleted here.
    virtual bool PushInfo(CTableBaseInfo* pInfo) = 0;
    virtual int GetInfoCount() const = 0;
    virtual CTableBaseInfo* GetDataByIndex(int nIndex) const = 0;
    // Gives back the room kept for records to come, once a reading has pushed its rows.
    virtual void ShrinkToFit() {}

    // The reading loop: every data row from nFirstRow on becomes a record of pTarget
    // (this table when null); the file's text is freed afterwards unless pNext takes the
    // rows for a reading of its own (see TakeRows).
    void ReadRows(CTableBase* pTarget, int nFirstRow, CTableBase* pNext = nullptr);

    const std::string& GetTableName() const { return m_strTableName; }

private:
    std::string m_strTableName;
};
