/*
 * Reads typed configuration values by finding the row on each call and converting its text, with a
 * default when the table manager or the row is missing. The version comes from another table
 * through the same manager. The server switches are plain members and need no table.
 */
#include "tables/ConfigMgr.h"

#include "tables/ConfigInfo.h"
#include "tables/TableDataMgr.h"
#include "tables/VersionData.h"

namespace
{

const int VERSION_ROW = 1;

const CConfigInfo* FindRow(int nId)
{
    // Without a manager the result is null, so callers handle that case exactly like a missing
    // row.
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    return pTables != nullptr ? pTables->GetData<CConfigInfo>(TABLE_CONFIG, nId) : nullptr;
}

} // namespace

int CConfigMgr::GetInt(int nId) const
{
    const CConfigInfo* pRow = FindRow(nId);
    // A returned 0 can be a stored 0 or a missing row; the caller cannot tell them apart.
    return pRow != nullptr ? pRow->GetInt() : 0;
}

float CConfigMgr::GetFloat(int nId) const
{
    const CConfigInfo* pRow = FindRow(nId);
    return pRow != nullptr ? pRow->GetFloat() : 0.0f;
}

bool CConfigMgr::GetBool(int nId) const
{
    const CConfigInfo* pRow = FindRow(nId);
    return pRow != nullptr && pRow->GetBool();
}

std::string CConfigMgr::GetString(int nId) const
{
    const CConfigInfo* pRow = FindRow(nId);
    return pRow != nullptr ? pRow->GetString() : std::string();
}

std::string CConfigMgr::GetVersion() const
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    CVersionData* pVersion =
        pTables != nullptr ? pTables->GetData<CVersionData>(TABLE_VERSION, VERSION_ROW) : nullptr;
    return pVersion != nullptr ? pVersion->GetText() : std::string("0.0.0.0");
}

void CConfigMgr::SetServerSwitch(int nFirst, int nSecond, int nThird)
{
    m_nServerSwitch[0] = nFirst;
    m_nServerSwitch[1] = nSecond;
    m_nServerSwitch[2] = nThird;
}

int CConfigMgr::GetServerSwitch(int nIndex) const
{
    if (nIndex < 0 || nIndex >= SERVER_SWITCH_COUNT)
        return 0;
    return m_nServerSwitch[nIndex];
}
