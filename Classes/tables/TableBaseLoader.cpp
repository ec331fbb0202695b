#include "tables/TableBaseLoader.h"

#include "tables/KeyLoader.h"

CTableBaseLoader::CTableBaseLoader()
    : m_pKeyLoader(new CKeyLoader())
    , m_nKeyRow(1)
    , m_nReadRow(0)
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
    m_nReadRow = nRow;
    return ReadRow();
}

std::string CTableBaseLoader::GetString(int nCol) const
{
    return m_pKeyLoader ? m_pKeyLoader->GetString(m_nReadRow, nCol) : std::string();
}

std::string CTableBaseLoader::GetString(const std::string& strName) const
{
    return m_pKeyLoader ? m_pKeyLoader->GetString(m_nReadRow, strName) : std::string();
}

int CTableBaseLoader::GetInt(int nCol) const
{
    return m_pKeyLoader ? m_pKeyLoader->GetInt(m_nReadRow, nCol) : 0;
}

int CTableBaseLoader::GetInt(const std::string& strName) const
{
    return m_pKeyLoader ? m_pKeyLoader->GetInt(m_nReadRow, strName) : 0;
}

float CTableBaseLoader::GetFloat(int nCol) const
{
    return m_pKeyLoader ? m_pKeyLoader->GetFloat(m_nReadRow, nCol) : 0.0f;
}

float CTableBaseLoader::GetFloat(const std::string& strName) const
{
    return m_pKeyLoader ? m_pKeyLoader->GetFloat(m_nReadRow, strName) : 0.0f;
}

bool CTableBaseLoader::HasColumn(const std::string& strName) const
{
    return m_pKeyLoader != nullptr && m_pKeyLoader->GetCol(strName) >= 0;
}

bool CTableBaseLoader::GetBool(int nCol) const
{
    return m_pKeyLoader ? m_pKeyLoader->GetBool(m_nReadRow, nCol) : false;
}

bool CTableBaseLoader::GetBool(const std::string& strName) const
{
    return m_pKeyLoader ? m_pKeyLoader->GetBool(m_nReadRow, strName) : false;
}

int CTableBaseLoader::GetRowCount() const
{
    return m_pKeyLoader ? m_pKeyLoader->GetRowCount() : 0;
}

int CTableBaseLoader::GetColCount() const
{
    return m_pKeyLoader ? m_pKeyLoader->GetColCount() : 0;
}

void CTableBaseLoader::ClearData()
{
    if (m_pKeyLoader)
        m_pKeyLoader->Clear();
}
