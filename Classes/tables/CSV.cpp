#include "tables/CSV.h"

#include <cstring>

#include "Support/Utility.h"
#include "engine/FileUtils.h"

namespace
{

// The file found through the resource search paths, marked files already decoded.
engine::Data ReadDataFile(const std::string& strFileName)
{
    if (strFileName.empty())
        return engine::Data();
    return engine::FileUtils::getInstance()->getDataFromFile(strFileName);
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
        // Rows are usually as wide as the first one.
        if (m_vRows.size() > 1)
            m_vRows.back().reserve(m_vRows.front().size());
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
