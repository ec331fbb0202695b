#include "tables/CSV.h"

#include <cstring>

#include "Support/Utility.h"
#include "engine/EngineLog.h"
#include "engine/FileUtils.h"
#include "engine/Limits.h"

namespace
{

// The file found through the resource search paths, marked files already decoded.
engine::Data ReadDataFile(const std::string& strFileName)
{
    if (strFileName.empty())
        return engine::Data();
    return engine::FileUtils::getInstance()->getDataFromFile(strFileName);
}

// Whether a file of these bytes stays inside the data-file limits: a table is read once at
// start-up, so one oversized or hostile file must not take the memory of the whole run.
bool WithinLimits(const std::string& strFileName, const char* pText, size_t nLen, char cSeparator)
{
    const engine::Limits& limits = engine::Limits::get();
    if (nLen > limits.m_nDataFileBytes)
    {
        engine::engineLog("CSV: " + strFileName + " has " + std::to_string(nLen) + " bytes, more than " +
                          std::to_string(limits.m_nDataFileBytes) + "; it reads as missing");
        return false;
    }
    // A line of n separators has n + 1 cells; text after the last CR is a line of its own.
    size_t nCells = 0;
    for (const char* p = pText; p != nullptr && p < pText + nLen; ++p)
    {
        if (*p == cSeparator || *p == '\r')
            ++nCells;
    }
    const bool bEndsLine = nLen > 0 && (pText[nLen - 1] == '\r' ||
                                        (nLen > 1 && pText[nLen - 2] == '\r' && pText[nLen - 1] == '\n'));
    if (nLen > 0 && !bEndsLine)
        ++nCells;
    if (nCells > limits.m_nDataFileCells)
    {
        engine::engineLog("CSV: " + strFileName + " has more than " +
                          std::to_string(limits.m_nDataFileCells) + " cells; it reads as missing");
        return false;
    }
    return true;
}

} // namespace

CSV::CSV()
    : m_cSeparator('\t')
{
}

CSV::~CSV() {}

int CSV::Init(const std::string& strFileName, char cSeparator)
{
    m_cSeparator = cSeparator;
    engine::Data data = ReadDataFile(strFileName);
    if (!WithinLimits(strFileName, reinterpret_cast<const char*>(data.getBytes()), data.getSize(),
                      cSeparator))
        return 0;
    Parse(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
    return 0;
}

void CSV::Parse(const char* pText, size_t nLen)
{
    if (pText == nullptr)
        return;
    const char* p = pText;
    const char* pEnd = pText + nLen;
    while (p < pEnd)
    {
        const char* pCR = static_cast<const char*>(memchr(p, '\r', pEnd - p));
        const char* pLineEnd = pCR != nullptr ? pCR : pEnd;
        m_vRows.emplace_back();
        SpliteRange(p, pLineEnd, m_vRows.back());
        if (pCR == nullptr)
            break;
        p = pCR + 1;
        if (p < pEnd && *p == '\n')
            ++p;
    }
}

void CSV::SpliteRange(const char* pBegin, const char* pEnd, Row& vCells) const
{
    const char* p = pBegin;
    for (;;)
    {
        const char* pSep = static_cast<const char*>(memchr(p, m_cSeparator, pEnd - p));
        if (pSep == nullptr)
        {
            vCells.emplace_back(p, pEnd);
            return;
        }
        vCells.emplace_back(p, pSep);
        p = pSep + 1;
    }
}

bool CSV::Splite(const std::string& strLine, std::vector<std::string>& vCells) const
{
    SpliteRange(strLine.data(), strLine.data() + strLine.size(), vCells);
    return true;
}

int CSV::GetColumnCount() const
{
    return m_vRows.empty() ? 0 : static_cast<int>(m_vRows[0].size());
}

const CSV::Row* CSV::GetRow(int nRow) const
{
    if (nRow < 0 || nRow >= GetRowCount())
        return nullptr;
    return &m_vRows[nRow];
}

const std::string& CSV::CellRef(int nRow, int nCol) const
{
    static const std::string s_strEmpty;
    const Row* pRow = GetRow(nRow);
    if (pRow == nullptr || nCol < 0 || nCol >= static_cast<int>(pRow->size()))
        return s_strEmpty;
    return (*pRow)[nCol];
}

std::string CSV::GetCell(int nRow, int nCol) const
{
    return CellRef(nRow, nCol);
}

int CSV::GetCellInt(int nRow, int nCol) const
{
    return StringToInt(CellRef(nRow, nCol));
}

float CSV::GetCellFloat(int nRow, int nCol) const
{
    return StringToFloat(CellRef(nRow, nCol));
}

bool CSV::GetCellBool(int nRow, int nCol) const
{
    return GetCellInt(nRow, nCol) != 0;
}

void CSV::Clear()
{
    m_vRows.clear();
    m_vRows.shrink_to_fit();
}
