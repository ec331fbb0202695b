#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "tables/KeyLoader.h"

class CTableBaseInfo;

// Base of every table class: typed access by column name to the cells of the read row.
class CTableBaseLoader
{
public:
    CTableBaseLoader();
    virtual ~CTableBaseLoader();

    // Builds the record of the read row, or returns null to skip the row.
    virtual CTableBaseInfo* ReadRow() = 0;

    bool Init(const std::string& strFileName, int nKeyRow);
    // Reads an in-memory text instead of a file (same rules as Init).
    bool InitFromText(const std::string& strText, int nKeyRow);

    CTableBaseInfo* ReadOneRow(int nRow);
    void SetReadRow(int nRow);
    int GetReadRow() const { return m_nReadRow; }

    // The read row's cell as a view of the file's bytes, for setters that copy it once:
    // valid until the loader's data is cleared; empty for a missing column or cell.
    std::string_view GetView(const char* szName) const
    {
        return m_pKeyLoader ? m_pKeyLoader->CellFor(m_nReadRow, szName) : std::string_view();
    }
    std::string_view GetView(const std::string& strName) const
    {
        return m_pKeyLoader ? m_pKeyLoader->CellFor(m_nReadRow, std::string_view(strName))
                            : std::string_view();
    }

    std::string GetString(int nCol) const;
    std::string GetString(const std::string& strName) const;
    std::string GetString(const char* szName) const;
    int GetInt(int nCol) const;
    int GetInt(const std::string& strName) const { return CSV::CellToInt(GetView(strName)); }
    int GetInt(const char* szName) const { return CSV::CellToInt(GetView(szName)); }
    float GetFloat(int nCol) const;
    float GetFloat(const std::string& strName) const { return CSV::CellToFloat(GetView(strName)); }
    float GetFloat(const char* szName) const { return CSV::CellToFloat(GetView(szName)); }
    bool GetBool(int nCol) const;
    bool GetBool(const std::string& strName) const { return GetInt(strName) != 0; }
    bool GetBool(const char* szName) const { return GetInt(szName) != 0; }

    // The names szPrefix + n for n = 1 to N: readers of numbered columns build them once,
    // not for every row.
    template <size_t N>
    static std::array<std::string, N> NumberedNames(const char* szPrefix)
    {
        std::array<std::string, N> aNames;
        for (size_t n = 0; n < N; ++n)
            aNames[n] = szPrefix + std::to_string(n + 1);
        return aNames;
    }

    int GetRowCount() const;
    int GetColCount() const;
    // Whether the file names the column: a count read from a row stops at the first
    // numbered column the file lacks.
    bool HasColumn(const std::string& strName) const;

    // Frees the file's text; records already built stay with their table.
    void ClearData();
    // Takes the rows source has cut from its file (source keeps none): the next Init of
    // the same file and key row uses them instead of reading the file again.
    void TakeRows(CTableBaseLoader& source);

    const std::string& GetFileName() const { return m_strFileName; }

private:
    CTableBaseLoader(const CTableBaseLoader&) = delete;
    CTableBaseLoader& operator=(const CTableBaseLoader&) = delete;

    CKeyLoader* m_pKeyLoader;
    std::string m_strFileName;
    int m_nKeyRow;
    int m_nReadRow;
    // The file whose rows were taken from another loader, empty when none are waiting.
    std::string m_strTakenFile;
    int m_nTakenKeyRow;
};
