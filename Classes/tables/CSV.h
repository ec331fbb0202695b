#pragma once

#include <string>
#include <vector>

// Rows of text cells of one tab-separated data file. A line ends at CR (an LF right
// after it is skipped; any other LF stays in the cell), cells are cut at the
// separator with no quoting, escaping or trimming.
class CSV
{
public:
    typedef std::vector<std::string> Row;

    CSV();
    ~CSV();

    // Reads the file through the engine's file access and appends its rows; earlier
    // rows are kept. A missing or empty file adds nothing; one above the data-file limits of
    // engine::Limits (bytes, cells) reads as missing, with one log line naming it.
    int Init(const std::string& strFileName, char cSeparator);
    // Appends the rows of a text already in memory (same line and cell rules).
    void Parse(const char* pText, size_t nLen);
    void SetSeparator(char cSeparator) { m_cSeparator = cSeparator; }
    // Appends the cells of one line to vCells.
    bool Splite(const std::string& strLine, std::vector<std::string>& vCells) const;

    int GetRowCount() const { return static_cast<int>(m_vRows.size()); }
    int GetColumnCount() const;
    const Row* GetRow(int nRow) const;

    std::string GetCell(int nRow, int nCol) const;
    // The cell without a copy; an empty text outside the file.
    const std::string& CellRef(int nRow, int nCol) const;
    int GetCellInt(int nRow, int nCol) const;
    float GetCellFloat(int nRow, int nCol) const;
    bool GetCellBool(int nRow, int nCol) const;

    void Clear();

private:
    void SpliteRange(const char* pBegin, const char* pEnd, Row& vCells) const;

    char m_cSeparator;
    std::vector<Row> m_vRows;
};
