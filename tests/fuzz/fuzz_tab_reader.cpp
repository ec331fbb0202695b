// The tab reader on any text: the rows and cells it cuts must put the text back
// together (cells joined by the separator, lines by CR, an LF right after a CR
// being the only byte dropped), and the keyed reader must answer every look-up
// by name and by number without reading outside the file.
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "tables/CSV.h"
#include "tables/KeyLoader.h"

namespace
{
// The text with every LF that follows a CR taken out.
std::string WithoutCrLf(const char* p, size_t n)
{
    std::string str;
    str.reserve(n);
    for (size_t i = 0; i < n; ++i)
    {
        if (p[i] == '\n' && i > 0 && p[i - 1] == '\r')
            continue;
        str += p[i];
    }
    return str;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    // Byte 0 picks the separator: the data files' tab, or any other byte.
    const char cSeparator = pData[0] < 0x80 ? '\t' : static_cast<char>(pData[0]);
    const char* pText = reinterpret_cast<const char*>(pData + 1);
    const size_t nText = nSize - 1;

    CSV csv;
    csv.SetSeparator(cSeparator);
    csv.Parse(pText, nText);
    std::string strJoined;
    for (int nRow = 0; nRow < csv.GetRowCount(); ++nRow)
    {
        const CSV::Row* pRow = csv.GetRow(nRow);
        FUZZ_CHECK(pRow != nullptr && !pRow->empty());
        if (nRow > 0)
            strJoined += '\r';
        for (size_t nCol = 0; nCol < pRow->size(); ++nCol)
        {
            if (nCol > 0)
                strJoined += cSeparator;
            FUZZ_CHECK((*pRow)[nCol].find('\r') == std::string::npos);
            FUZZ_CHECK((*pRow)[nCol].find(cSeparator) == std::string::npos);
            strJoined += (*pRow)[nCol];
        }
    }
    std::string strExpected = WithoutCrLf(pText, nText);
    // A text ending in CR (or CR LF) has no empty row after it.
    if (!strExpected.empty() && strExpected.back() == '\r')
        strExpected.pop_back();
    FUZZ_CHECK(strJoined == strExpected);
    FUZZ_CHECK(csv.GetRow(-1) == nullptr && csv.GetRow(csv.GetRowCount()) == nullptr);
    FUZZ_CHECK(csv.CellRef(0, -1).empty() && csv.CellRef(csv.GetRowCount(), 0).empty());

    // The keyed reader as the tables use it: names on line 1, rows from line 2,
    // columns fixed by line 0; every name and every number of a row is read.
    CKeyLoader loader;
    loader.InitFromText(pText, nText, 1, cSeparator);
    FUZZ_CHECK(loader.GetRowCount() == csv.GetRowCount());
    const int nCols = loader.GetColCount();
    const int nRows = loader.GetRowCount() < 64 ? loader.GetRowCount() : 64;
    for (int nCol = 0; nCol < nCols; ++nCol)
    {
        const std::string strName = csv.CellRef(1, nCol);
        const int nFound = loader.GetCol(strName);
        // The first of two equal names wins.
        FUZZ_CHECK(nFound >= 0 && nFound <= nCol && csv.CellRef(1, nFound) == strName);
        for (int nRow = 2; nRow < nRows; ++nRow)
        {
            FUZZ_CHECK(loader.GetString(nRow, strName) == csv.CellRef(nRow, nFound));
            (void)loader.GetInt(nRow, strName);
            (void)loader.GetFloat(nRow, nCol);
            (void)loader.GetBool(nRow, strName);
        }
    }
    return 0;
}
