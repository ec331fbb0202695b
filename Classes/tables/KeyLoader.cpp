/*
 * Turns column names into indices over a parsed CSV and passes the typed reads on to it. Init or
 * InitFromText fills the CSV, then ReadKey maps the names on the key row to their columns. The
 * getters by name go through ColumnFor, which falls back to AskColumn when the name at the current
 * place differs. These const getters move the mutable asking state, so two threads must not read
 * one loader by name at the same time.
 */
#include "tables/KeyLoader.h"

CKeyLoader::CKeyLoader()
    : m_nKeyRow(1)
    , m_nAskedRow(-1)
    , m_nNextAsked(0)
{
}

CKeyLoader::CKeyLoader(const std::string& strFileName, int nKeyRow, char cSeparator)
    : m_nKeyRow(nKeyRow)
    , m_nAskedRow(-1)
    , m_nNextAsked(0)
{
    Init(strFileName, nKeyRow, cSeparator);
}

CKeyLoader::~CKeyLoader() {}

bool CKeyLoader::Init(const std::string& strFileName, int nKeyRow, char cSeparator)
{
    m_nKeyRow = nKeyRow;
    m_csv.Clear();
    // Row numbers start over with the new text; without this, an ask on the row last read would go
    // on from the old place.
    ForgetAsked();
    m_csv.Init(strFileName, cSeparator);
    // Needs both the key row number and the parsed cells, so it comes last.
    ReadKey();
    return true;
}

bool CKeyLoader::InitFromText(const char* pText, size_t nLen, int nKeyRow, char cSeparator)
{
    m_nKeyRow = nKeyRow;
    m_csv.Clear();
    ForgetAsked();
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
    // emplace keeps the first index of a repeated name: with Id, Name, Id on the key row, Id stays
    // 0 and column 2 is reached by index only. A new name drops the remembered indices, because
    // one of them may hold -1 for it.
    if (m_mapColumns.emplace(strName, nCol).second)
        ForgetAsked();
}

int CKeyLoader::GetCol(const std::string& strName) const
{
    auto it = m_mapColumns.find(strName);
    return it == m_mapColumns.end() ? -1 : it->second;
}

int CKeyLoader::AskColumn(int nRow, std::string_view name) const
{
    // If row 5 asked for Id and Name, the list has two places. The first ask on row 6 sets the
    // counter back to 0 and reuses place 0; Name then matches inside ColumnFor and does not come
    // here.
    if (nRow != m_nAskedRow)
    {
        m_nAskedRow = nRow;
        m_nNextAsked = 0;
    }
    if (m_nNextAsked < m_vAsked.size())
    {
        SAsked& asked = m_vAsked[m_nNextAsked++];
        if (asked.strName != name)
        {
            // The reader took another path in this row: remember the new name in this place.
            asked.strName.assign(name.data(), name.size());
            asked.nCol = GetCol(asked.strName);
        }
        return asked.nCol;
    }
    // The row asks for more names than the list holds, so it grows by one place. An absent name is
    // remembered with its -1 and is not searched for again on the next row.
    m_vAsked.push_back({std::string(name), -1});
    ++m_nNextAsked;
    m_vAsked.back().nCol = GetCol(m_vAsked.back().strName);
    return m_vAsked.back().nCol;
}

std::string CKeyLoader::GetString(int nRow, int nCol) const
{
    return m_csv.GetCell(nRow, nCol);
}

std::string CKeyLoader::GetString(int nRow, const std::string& strName) const
{
    return m_csv.GetCell(nRow, ColumnFor(nRow, std::string_view(strName)));
}

std::string CKeyLoader::GetString(int nRow, const char* szName) const
{
    return m_csv.GetCell(nRow, ColumnFor(nRow, szName));
}

int CKeyLoader::GetInt(int nRow, int nCol) const
{
    return m_csv.GetCellInt(nRow, nCol);
}

int CKeyLoader::GetInt(int nRow, const std::string& strName) const
{
    return m_csv.GetCellInt(nRow, ColumnFor(nRow, strName));
}

int CKeyLoader::GetInt(int nRow, const char* szName) const
{
    return m_csv.GetCellInt(nRow, ColumnFor(nRow, szName));
}

float CKeyLoader::GetFloat(int nRow, int nCol) const
{
    return m_csv.GetCellFloat(nRow, nCol);
}

float CKeyLoader::GetFloat(int nRow, const std::string& strName) const
{
    return m_csv.GetCellFloat(nRow, ColumnFor(nRow, strName));
}

float CKeyLoader::GetFloat(int nRow, const char* szName) const
{
    return m_csv.GetCellFloat(nRow, ColumnFor(nRow, szName));
}

bool CKeyLoader::GetBool(int nRow, int nCol) const
{
    return m_csv.GetCellBool(nRow, nCol);
}

bool CKeyLoader::GetBool(int nRow, const std::string& strName) const
{
    return m_csv.GetCellBool(nRow, ColumnFor(nRow, strName));
}

bool CKeyLoader::GetBool(int nRow, const char* szName) const
{
    return m_csv.GetCellBool(nRow, ColumnFor(nRow, szName));
}

void CKeyLoader::Clear()
{
    m_csv.Clear();
    // Names left in the map would keep their old columns, since AddKey does not overwrite them.
    m_mapColumns.clear();
    ForgetAsked();
}

void CKeyLoader::ForgetAsked()
{
    m_vAsked.clear();
    m_nAskedRow = -1;
    m_nNextAsked = 0;
}

void CKeyLoader::StartRow(int nRow) const
{
    // Without this, a second pass over the same row would go on behind the names already asked and
    // append them again. The list itself is kept.
    m_nAskedRow = nRow;
    m_nNextAsked = 0;
}
