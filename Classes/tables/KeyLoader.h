#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tables/CSV.h"

// A CSV whose columns are reached by the names on its key row.
//
// Readers ask for the same columns in the same order on every row, so the index of the
// k-th name asked for in a row is kept and reused on the next row when the name is the
// same: the column map is searched once per column of a table, not once per cell.
class CKeyLoader
{
public:
    CKeyLoader();
    CKeyLoader(const std::string& strFileName, int nKeyRow, char cSeparator);
    ~CKeyLoader();

    // Reads the file and registers its column names. The column map is not emptied
    // here: Clear the loader before it reads another file.
    bool Init(const std::string& strFileName, int nKeyRow, char cSeparator);
    // Same as Init on a text already in memory.
    bool InitFromText(const char* pText, size_t nLen, int nKeyRow, char cSeparator);
    void ReadKey();
    void AddKey(const std::string& strName, int nCol);

    int GetCol(const std::string& strName) const;

    std::string GetString(int nRow, int nCol) const;
    std::string GetString(int nRow, const std::string& strName) const;
    std::string GetString(int nRow, const char* szName) const;
    int GetInt(int nRow, int nCol) const;
    int GetInt(int nRow, const std::string& strName) const;
    int GetInt(int nRow, const char* szName) const;
    float GetFloat(int nRow, int nCol) const;
    float GetFloat(int nRow, const std::string& strName) const;
    float GetFloat(int nRow, const char* szName) const;
    bool GetBool(int nRow, int nCol) const;
    bool GetBool(int nRow, const std::string& strName) const;
    bool GetBool(int nRow, const char* szName) const;

    // The column of a name as a row's reader asks for it (see above); -1 when absent.
    int ColumnFor(int nRow, std::string_view name) const
    {
        if (nRow == m_nAskedRow && m_nNextAsked < m_vAsked.size())
        {
            const SAsked& asked = m_vAsked[m_nNextAsked];
            if (asked.strName.size() == name.size())
            {
                // Column names are short: a plain loop beats a call to memcmp.
                size_t i = 0;
                while (i < name.size() && asked.strName[i] == name[i])
                    ++i;
                if (i == name.size())
                {
                    ++m_nNextAsked;
                    return asked.nCol;
                }
            }
        }
        return AskColumn(nRow, name);
    }
    // The same for a terminated name, compared without measuring it first.
    int ColumnFor(int nRow, const char* szName) const
    {
        if (szName == nullptr)
            return -1;
        if (nRow == m_nAskedRow && m_nNextAsked < m_vAsked.size())
        {
            const SAsked& asked = m_vAsked[m_nNextAsked];
            if (SameName(asked.strName, szName))
            {
                ++m_nNextAsked;
                return asked.nCol;
            }
        }
        return AskColumn(nRow, std::string_view(szName));
    }
    // The cell of a named column in a row, as a view of the file's bytes (valid until the
    // loader is cleared); empty when the row, the column or the cell is missing.
    CSV::Cell CellFor(int nRow, const char* szName) const
    {
        return m_csv.CellRef(nRow, ColumnFor(nRow, szName));
    }
    CSV::Cell CellFor(int nRow, std::string_view name) const
    {
        return m_csv.CellRef(nRow, ColumnFor(nRow, name));
    }
    CSV::Cell CellAt(int nRow, int nCol) const { return m_csv.CellRef(nRow, nCol); }
    // Starts the asking order of a row again (a reader reads the row from its start).
    void StartRow(int nRow) const;

    // Every line of the file, the header lines included.
    int GetRowCount() const { return m_csv.GetRowCount(); }
    // The cell count of line 0, which fixes the columns of the whole file.
    int GetColCount() const { return m_csv.GetColumnCount(); }

    void Clear();

private:
    void ForgetAsked();
    // ColumnFor past the names already asked in this place of the row.
    int AskColumn(int nRow, std::string_view name) const;

    static bool SameName(const std::string& strName, const char* szName)
    {
        // A terminated name holds no NUL, so it stops at the first one it meets.
        const size_t nLen = strName.size();
        for (size_t i = 0; i < nLen; ++i)
        {
            if (szName[i] == '\0' || szName[i] != strName[i])
                return false;
        }
        return szName[nLen] == '\0';
    }

    struct SAsked
    {
        std::string strName;
        int nCol;
    };

    CSV m_csv;
    int m_nKeyRow;
    std::unordered_map<std::string, int> m_mapColumns;
    // The names asked for in the row being read, in asking order.
    mutable std::vector<SAsked> m_vAsked;
    mutable int m_nAskedRow;
    mutable size_t m_nNextAsked;
};
