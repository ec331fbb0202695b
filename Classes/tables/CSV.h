#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Support/PageAllocator.h"

// Rows of text cells of one tab-separated data file. A line ends at CR (an LF right
// after it is skipped; any other LF stays in the cell), cells are cut at the
// separator with no quoting, escaping or trimming.
//
// The file's bytes are kept as they were read and cells are views into them: cutting a
// file allocates no string per cell. The file is cut into rows at once; a row is cut into
// cells when one of its cells is first read, and the cuts of the row read last are kept
// (readers go through a table row by row), so no cell positions are held for the whole
// file. A CSV is not copied, since its rows refer to it; it is read from one thread. Its
// rows only live while a table is read, so a large vector of them is a page block (see
// CPageAllocator), given back to the system as soon as the table is done.
class CSV
{
public:
    // The text of one cell, valid as long as the CSV keeps its rows.
    class Cell : public std::string_view
    {
    public:
        Cell() = default;
        Cell(const char* p, size_t n)
            : std::string_view(p, n)
        {
        }
        operator std::string() const { return std::string(data(), size()); }
    };

    // The cells of one row.
    class Row
    {
    public:
        size_t size() const { return m_nCount; }
        // A row holds exactly its own cells.
        size_t capacity() const { return m_nCount; }
        bool empty() const { return m_nCount == 0; }
        Cell operator[](size_t nCol) const { return m_pCsv->CellOf(*this, nCol); }
        operator std::vector<std::string>() const;

    private:
        friend class CSV;
        Row(const CSV* pCsv, uint32_t nStart, uint32_t nEnd, uint32_t nCount)
            : m_pCsv(pCsv)
            , m_nStart(nStart)
            , m_nEnd(nEnd)
            , m_nCount(nCount)
        {
        }

        const CSV* m_pCsv;
        uint32_t m_nStart; // offset of the row's first byte
        uint32_t m_nEnd;   // offset of its CR, or the end of the text
        uint32_t m_nCount;
    };

    CSV();
    ~CSV();
    CSV(const CSV&) = delete;
    CSV& operator=(const CSV&) = delete;

    // Reads the file through the engine's file access and appends its rows; earlier
    // rows are kept. A missing or empty file adds nothing; one above the data-file limits of
    // engine::Limits (bytes, cells) reads as missing, with one log line naming it.
    int Init(const std::string& strFileName, char cSeparator);
    // Appends the rows of a text already in memory (same line and cell rules).
    void Parse(const char* pText, size_t nLen);
    // The same, keeping the given bytes instead of a copy when no rows are held yet.
    void Parse(std::vector<unsigned char>&& vText);
    void SetSeparator(char cSeparator) { m_cSeparator = cSeparator; }
    // Appends the cells of one line to vCells.
    bool Splite(const std::string& strLine, std::vector<std::string>& vCells) const;

    int GetRowCount() const { return static_cast<int>(m_vRows.size()); }
    int GetColumnCount() const;
    const Row* GetRow(int nRow) const
    {
        return nRow >= 0 && nRow < GetRowCount() ? &m_vRows[static_cast<size_t>(nRow)] : nullptr;
    }

    std::string GetCell(int nRow, int nCol) const;
    // The cell without a copy; an empty text outside the file.
    Cell CellRef(int nRow, int nCol) const
    {
        const Row* pRow = GetRow(nRow);
        if (pRow == nullptr || nCol < 0 || static_cast<size_t>(nCol) >= pRow->size())
            return Cell();
        return (*pRow)[static_cast<size_t>(nCol)];
    }
    int GetCellInt(int nRow, int nCol) const;
    float GetCellFloat(int nRow, int nCol) const;
    bool GetCellBool(int nRow, int nCol) const;

    // The typed readings of a cell's text.
    static int CellToInt(std::string_view text);
    static float CellToFloat(std::string_view text);
    // A piece of a list cell as xStrToInt reads it: -1 when empty.
    static int PieceToInt(std::string_view piece) { return piece.empty() ? -1 : CellToInt(piece); }
    // Calls fn with every piece of a list cell cut at cSeparator, as SplitString cuts a
    // text (an empty cell has no piece, a trailing separator an empty last one).
    template <class F>
    static void ForEachPiece(std::string_view text, char cSeparator, F fn)
    {
        if (text.empty())
            return;
        for (;;)
        {
            const size_t nPos = text.find(cSeparator);
            if (nPos == std::string_view::npos)
            {
                fn(text);
                return;
            }
            fn(text.substr(0, nPos));
            text.remove_prefix(nPos + 1);
        }
    }

    void Clear();

    // Separators and CRs of a text, the cells and rows it cuts into.
    struct SCutCount
    {
        size_t nCuts = 0;
        size_t nCrs = 0;
    };

private:
    // Adds the bytes to the text (not when empty, or beyond what 32-bit offsets reach).
    bool Append(const char* pText, size_t nLen);
    // Cuts the text from nFrom to the end of m_vText into rows; pKnown, when given, is the
    // count of that text already taken.
    void CutRows(size_t nFrom, const SCutCount* pKnown);
    Cell CellAt(uint32_t nBegin, uint32_t nEnd) const
    {
        return Cell(reinterpret_cast<const char*>(m_vText.data()) + nBegin, nEnd - nBegin);
    }
    Cell CellOf(const Row& row, size_t nCol) const
    {
        if (row.m_nStart != m_nCutRowStart)
            CutCells(row);
        // A cell starts after the separator that ends the one before it.
        const uint32_t nBegin = nCol == 0 ? row.m_nStart : m_vCutEnds[nCol - 1] + 1;
        return CellAt(nBegin, m_vCutEnds[nCol]);
    }
    // Finds where each cell of the row ends (its separator, or the row's end).
    void CutCells(const Row& row) const;

    // No row starts here: rows start inside the text, which 32-bit offsets reach.
    static const uint32_t NO_ROW = UINT32_MAX;

    template <typename T>
    using TPageVector = std::vector<T, CPageAllocator<T>>;

    char m_cSeparator;
    std::vector<unsigned char> m_vText;
    TPageVector<Row> m_vRows;
    // The row cut into cells last (by its start) and where its cells end.
    mutable uint32_t m_nCutRowStart = NO_ROW;
    mutable std::vector<uint32_t> m_vCutEnds;
};
