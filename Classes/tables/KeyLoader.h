#pragma once

#include <string>
#include <unordered_map>

#include "tables/CSV.h"

// A CSV whose columns are reached by the names on its key row.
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
    int GetInt(int nRow, int nCol) const;
    int GetInt(int nRow, const std::string& strName) const;
    float GetFloat(int nRow, int nCol) const;
    float GetFloat(int nRow, const std::string& strName) const;
    bool GetBool(int nRow, int nCol) const;
    bool GetBool(int nRow, const std::string& strName) const;

    // Every line of the file, the header lines included.
    int GetRowCount() const { return m_csv.GetRowCount(); }
    // The cell count of line 0, which fixes the columns of the whole file.
    int GetColCount() const { return m_csv.GetColumnCount(); }

    void Clear();

private:
    CSV m_csv;
    int m_nKeyRow;
    std::unordered_map<std::string, int> m_mapColumns;
};
