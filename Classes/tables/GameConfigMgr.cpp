/*
 * Reads typed values from two configuration tables by row id. Each getter looks its row up afresh
 * through FindRow and falls back to a default when there is none, so nothing is cached here.
 * SprintfString builds on GetString and passes the row's text to the checked formatter.
 */
#include "tables/GameConfigMgr.h"

#include "Support/Log.h"
#include "Support/TextFormat.h"
#include "tables/ConfigInfo.h"
#include "tables/TableDataMgr.h"

namespace
{

// Gives null while there is no table manager, so the getters may be called then and return their
// defaults.
const CConfigInfo* FindRow(ETable eTable, int nId)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    return pTables != nullptr ? pTables->GetData<CConfigInfo>(eTable, nId) : nullptr;
}

} // namespace

int CGameConfigMgr::GetInt(int nId) const
{
    const CConfigInfo* pRow = FindRow(TABLE_GAME_CONFIG, nId);
    return pRow != nullptr ? pRow->GetInt() : 0;
}

float CGameConfigMgr::GetFloat(int nId) const
{
    const CConfigInfo* pRow = FindRow(TABLE_GAME_CONFIG, nId);
    return pRow != nullptr ? pRow->GetFloat() : 0.0f;
}

bool CGameConfigMgr::GetBool(int nId) const
{
    const CConfigInfo* pRow = FindRow(TABLE_GAME_CONFIG, nId);
    return pRow != nullptr && pRow->GetBool();
}

std::string CGameConfigMgr::GetString(int nId) const
{
    const CConfigInfo* pRow = FindRow(TABLE_GAME_CONFIG, nId);
    return pRow != nullptr ? pRow->GetString() : std::string();
}

int CGameConfigMgr::GetChannelInt(int nId) const
{
    // Same record type as the game configuration but another table, so equal ids name different
    // rows.
    const CConfigInfo* pRow = FindRow(TABLE_CHANNEL_CONFIG, nId);
    return pRow != nullptr ? pRow->GetInt() : 0;
}

std::string CGameConfigMgr::GetChannelString(int nId) const
{
    const CConfigInfo* pRow = FindRow(TABLE_CHANNEL_CONFIG, nId);
    return pRow != nullptr ? pRow->GetString() : std::string();
}

std::string CGameConfigMgr::SprintfString(int nId, const CFormatArgs& vecArgs) const
{
    std::string strFormat = GetString(nId);
    // Leaves before the formatter, so a missing or empty row is not logged as refused.
    if (strFormat.empty())
        return std::string();
    std::string strOut;
    if (CTextFormat::TryFormat(strFormat, vecArgs, strOut))
        return strOut;
    // Without a current log the refusal goes unreported, but the result is still empty.
    if (Log* pLog = Log::Current())
    {
        // The row is quoted to help find it, unless it holds a key.
        std::string strRow = IsSecretRow(nId) ? std::string("(not shown)") : "\"" + strFormat + "\"";
        // Cut after quoting, so a long row can lose its closing quote.
        CTextFormat::CutUtf8(strRow, 200);
        pLog->WriteDebugLog("CGameConfigMgr::SprintfString: game-configuration row " + std::to_string(nId) +
                            " " + strRow + " refused with " + std::to_string(vecArgs.size()) +
                            " argument(s)");
    }
    return std::string();
}

bool CGameConfigMgr::IsSecretRow(int nId)
{
    // A row not listed here is quoted in the log when its format is refused, so a new key row must
    // be added.
    return nId == EGameConfig_AccountKey || nId == EGameConfig_PaymentKey || nId == EGameConfig_PasswordKey;
}
