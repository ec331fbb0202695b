/*
 * Gives typed access to the cells of one current row of a tab-separated file or text, answering
 * empty, zero or false when there is no key loader. Init or InitFromText comes first, then
 * SetReadRow, directly or through ReadOneRow, chooses the row that the getters read. ReadRow of
 * the derived class turns that row into a record. TakeRows moves cut rows between loaders, so that
 * two tables fed by one file need it cut once.
 */
#include "tables/TableBaseLoader.h"

#include <utility>

#include "tables/KeyLoader.h"

CTableBaseLoader::CTableBaseLoader()
    : m_pKeyLoader(new CKeyLoader())
    , m_nKeyRow(1)
    , m_nReadRow(0)
    , m_nTakenKeyRow(0)
{
}

CTableBaseLoader::~CTableBaseLoader()
{
    delete m_pKeyLoader;
    m_pKeyLoader = nullptr;
}

bool CTableBaseLoader::Init(const std::string& strFileName, int nKeyRow)
{
    m_strFileName = strFileName;
    m_nKeyRow = nKeyRow;
    if (m_pKeyLoader == nullptr)
        return false;
    const bool bTaken = !m_strTakenFile.empty() && m_strTakenFile == strFileName && m_nTakenKeyRow == nKeyRow;
    // Taken rows serve one Init only: the mark goes whether or not it matched, so a later Init
    // reads the file.
    m_strTakenFile.clear();
    if (bTaken)
        return true;
    return m_pKeyLoader->Init(strFileName, nKeyRow, '\t');
}

bool CTableBaseLoader::InitFromText(const std::string& strText, int nKeyRow)
{
    m_nKeyRow = nKeyRow;
    if (m_pKeyLoader == nullptr)
        return false;
    return m_pKeyLoader->InitFromText(strText.data(), strText.size(), nKeyRow, '\t');
}

CTableBaseInfo* CTableBaseLoader::ReadOneRow(int nRow)
{
    SetReadRow(nRow);
    return ReadRow();
}

void CTableBaseLoader::SetReadRow(int nRow)
{
    m_nReadRow = nRow;
    if (m_pKeyLoader)
        m_pKeyLoader->StartRow(nRow);
}

std::string CTableBaseLoader::GetString(int nCol) const
{
    return m_pKeyLoader ? m_pKeyLoader->GetString(m_nReadRow, nCol) : std::string();
}

std::string CTableBaseLoader::GetString(const std::string& strName) const
{
    return std::string(GetView(strName));
}

std::string CTableBaseLoader::GetString(const char* szName) const
{
    return std::string(GetView(szName));
}

int CTableBaseLoader::GetInt(int nCol) const
{
    return m_pKeyLoader ? m_pKeyLoader->GetInt(m_nReadRow, nCol) : 0;
}

float CTableBaseLoader::GetFloat(int nCol) const
{
    return m_pKeyLoader ? m_pKeyLoader->GetFloat(m_nReadRow, nCol) : 0.0f;
}

bool CTableBaseLoader::HasColumn(const std::string& strName) const
{
    return m_pKeyLoader != nullptr && m_pKeyLoader->GetCol(strName) >= 0;
}

bool CTableBaseLoader::GetBool(int nCol) const
{
    return m_pKeyLoader ? m_pKeyLoader->GetBool(m_nReadRow, nCol) : false;
}

int CTableBaseLoader::GetRowCount() const
{
    return m_pKeyLoader ? m_pKeyLoader->GetRowCount() : 0;
}

int CTableBaseLoader::GetColCount() const
{
    return m_pKeyLoader ? m_pKeyLoader->GetColCount() : 0;
}

void CTableBaseLoader::TakeRows(CTableBaseLoader& source)
{
    if (&source == this || m_pKeyLoader == nullptr || source.m_pKeyLoader == nullptr)
        return;
    // A swap keeps one key loader per object, so both destructors stay correct; the Clear below
    // then empties the one source received.
    std::swap(m_pKeyLoader, source.m_pKeyLoader);
    source.m_pKeyLoader->Clear();
    m_pKeyLoader->StartRow(-1);
    // Name and key row together identify the rows: rows cut with key row 1 do not serve an Init
    // with key row 2.
    m_strTakenFile = source.m_strFileName;
    m_nTakenKeyRow = source.m_nKeyRow;
}

void CTableBaseLoader::ClearData()
{
    if (m_pKeyLoader)
        m_pKeyLoader->Clear();
}
