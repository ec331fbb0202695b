#include "tables/KeyLoader.h"

CKeyLoader::CKeyLoader()
    : m_nKeyRow(1)
{
}

CKeyLoader::CKeyLoader(const std::string& strFileName, int nKeyRow, char cSeparator)
    : m_nKeyRow(nKeyRow)
{
    Init(strFileName, nKeyRow, cSeparator);
}

CKeyLoader::~CKeyLoader() {}

bool CKeyLoader::Init(const std::string& strFileName, int nKeyRow, char cSeparator)
{
    m_nKeyRow = nKeyRow;
    m_csv.Clear();
    m_csv.Init(strFileName, cSeparator);
    ReadKey();
    return true;
}

bool CKeyLoader::InitFromText(const char* pText, size_t nLen, int nKeyRow, char cSeparator)
{
    m_nKeyRow = nKeyRow;
    m_csv.Clear();
    m_csv.SetSeparator(cSeparator);
    m_csv.Parse(pText, nLen);
    ReadKey();
    return true;
}

void CKeyLoader::ReadKey()
{
    int nCols = m_csv.GetColumnCount();
    for (int i = 0; i < nCols; ++i)
        AddKey(m_csv.CellRef(m_nKeyRow, i), i);
}

void CKeyLoader::AddKey(const std::string& strName, int nCol)
{
    m_mapColumns.emplace(strName, nCol);
}

int CKeyLoader::GetCol(const std::string& strName) const
{
    auto it = m_mapColumns.find(strName);
    return it == m_mapColumns.end() ? -1 : it->second;
}

std::string CKeyLoader::GetString(int nRow, int nCol) const
{
    return m_csv.GetCell(nRow, nCol);
}

std::string CKeyLoader::GetString(int nRow, const std::string& strName) const
{
    return m_csv.GetCell(nRow, GetCol(strName));
}

int CKeyLoader::GetInt(int nRow, int nCol) const
{
    return m_csv.GetCellInt(nRow, nCol);
}

int CKeyLoader::GetInt(int nRow, const std::string& strName) const
{
    return m_csv.GetCellInt(nRow, GetCol(strName));
}

float CKeyLoader::GetFloat(int nRow, int nCol) const
{
    return m_csv.GetCellFloat(nRow, nCol);
}

float CKeyLoader::GetFloat(int nRow, const std::string& strName) const
{
    return m_csv.GetCellFloat(nRow, GetCol(strName));
}

bool CKeyLoader::GetBool(int nRow, int nCol) const
{
    return m_csv.GetCellBool(nRow, nCol);
}

bool CKeyLoader::GetBool(int nRow, const std::string& strName) const
{
    return m_csv.GetCellBool(nRow, GetCol(strName));
}

void CKeyLoader::Clear()
{
    m_csv.Clear();
    m_mapColumns.clear();
}
