#pragma once

#include <string>

class CKeyLoader;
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

    std::string GetString(int nCol) const;
    std::string GetString(const std::string& strName) const;
    std::string GetString(const char* szName) const;
    int GetInt(int nCol) const;
    int GetInt(const std::string& strName) const;
    int GetInt(const char* szName) const;
    float GetFloat(int nCol) const;
    float GetFloat(const std::string& strName) const;
    float GetFloat(const char* szName) const;
    bool GetBool(int nCol) const;
    bool GetBool(const std::string& strName) const;
    bool GetBool(const char* szName) const;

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
