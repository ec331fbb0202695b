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
    int ColumnFor(int nRow, std::string_view name) const;
    // Starts the asking order of a row again (a reader reads the row from its start).
    void StartRow(int nRow) const;

    // Every line of the file, the header lines included.
    int GetRowCount() const { return m_csv.GetRowCount(); }
    // The cell count of line 0, which fixes the columns of the whole file.
    int GetColCount() const { return m_csv.GetColumnCount(); }

    void Clear();

private:
    void ForgetAsked();
    int NamedColumn(int nRow, const char* szName) const;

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
