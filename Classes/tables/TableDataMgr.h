#pragma once

#include <string>

#include "core/BaseSingleTon.h"
#include "core/SingleMgr.h"
#include "tables/ETable.h"

class CTableBase;
class CTableBaseInfo;

// The registry of all data tables: one slot per table number, filled in fixed phases at
// start-up and read-only afterwards. It owns the registered tables. Every look-up answers
// null, 0 or "" for a number outside 0 to 78, an empty slot or a missing id.
class CTableDataMgr : public CBaseSingleTon<CTableDataMgr>, public CSingleMgr
{
public:
    static const int KEY_ROW = 1;
    static const int FIRST_DATA_ROW = 2;

    CTableDataMgr();
    ~CTableDataMgr() override;

    // The game- and channel-configuration tables.
    void ReadFirstGameConfig();
    // The version table.
    void ReadVersionConfig();
    // The tables screens need before all others: UI pictures, UI configuration, text colours.
    void ReadAhead();
    // The text table.
    virtual void ReadTextConfig();
    // Every other table, in the order their readers rely on.
    void ReadAllTable();

    CTableBaseInfo* FindData(ETable eTable, int nId) const;
    // FindData with a checked down-cast: null for a record of another class.
    template <class T>
    T* GetData(ETable eTable, int nId) const
    {
        return dynamic_cast<T*>(FindData(eTable, nId));
    }
    CTableBase* GetTable(ETable eTable) const;
    // GetTable with a checked down-cast: null for a table of another class.
    template <class T>
    T* FindTable(ETable eTable) const
    {
        return dynamic_cast<T*>(GetTable(eTable));
    }
    int GetDataCount(ETable eTable) const;
    CTableBaseInfo* GetDataByIndex(ETable eTable, int nIndex) const;

    // The UI text of an ETextConfig id.
    std::string GetConfigText(int nTextId) const;
    // The free source text ("origin_text") of an item id.
    std::string GetItemText(int nItemId) const;
    // "UI/" + the layout name + ".ExportJson" of a screen type; "" without a row.
    std::string GetUIFileName(int nUIType) const;
    // The layer of a screen type; 1 without a row.
    int GetUIFileOrder(int nUIType) const;

    // Loading. Every operation takes the tables it is handed: what is not registered is
    // deleted once it has been read, so nothing leaks and no slot changes hands.

    // Registers the table when its slot is empty; true for any number from 0 to 78.
    bool CheckTable(ETable eTable, CTableBase* pTable);
    // Reads a file into a table of its own; the slot keeps the table registered first.
    // pNext, when given, takes the file's rows so that its own ReadTable of the same file
    // does not read it again.
    bool ReadTable(ETable eTable, CTableBase* pTable, const std::string& strFileName, int nKeyBase = 0,
                   int nFirstRow = FIRST_DATA_ROW, CTableBase* pNext = nullptr);
    // The reading loop of a table already initialised from its file.
    void ReadTable(CTableBase* pTable, int nFirstRow);
    // The reading loop of pReader's file into pTarget; pReader is deleted.
    void ReadTable(CTableBase* pReader, CTableBase* pTarget, int nFirstRow);
    // Registers pTarget, or, when the slot is taken, deletes it and hands back the
    // registered table instead.
    bool CheckTableBase(ETable eTable, CTableBase*& pTarget);
    // A reader table reads the file and its records go into the registered target.
    bool ReadTableBase(ETable eTable, CTableBase* pReader, CTableBase* pTarget,
                       const std::string& strFileName, int nKeyBase = 0, int nFirstRow = FIRST_DATA_ROW);
    // Puts a table in a slot, deleting what was there.
    bool CreateTable(ETable eTable, CTableBase* pTable);

    static bool IsTableNumber(int nTable) { return nTable >= 0 && nTable < TABLE_COUNT; }

private:
    CTableDataMgr(const CTableDataMgr&) = delete;
    CTableDataMgr& operator=(const CTableDataMgr&) = delete;

    CTableBase* m_pTables[TABLE_COUNT];
};
