/*
 * Reads arenas into records and, along the way, builds an index by league type inside the table.
 * ReadRow feeds the index through the three type setters, and the getters answer from it without
 * going through the records. Types count from 1 while the array counts from 0, so each access
 * checks the type first and then subtracts 1.
 */
#include "tables/TableArenaData.h"

#include <vector>

#include "Support/Utility.h"
#include "tables/ArenaData.h"
#include "tables/ConfigMgr.h"

CTableBaseInfo* CTableArenaData::ReadRow()
{
    int nId = GetInt("arenaid");
    if (nId <= 0)
        return nullptr;
    CArenaData* pInfo = new CArenaData();
    pInfo->SetId(nId);
    std::vector<std::string> vPieces;
    SplitString(GetString("robot"), vPieces, '|');
    // Robots beyond ROBOT_COUNT are dropped, and with fewer entries the remaining places are not
    // set.
    for (int i = 0; i < static_cast<int>(vPieces.size()) && i < CArenaData::ROBOT_COUNT; ++i)
        pInfo->SetRobotID(i, xStrToInt(vPieces[i].c_str()));
    pInfo->SetStageId(GetInt("scenedateid"));
    pInfo->SetLowerLimit(GetInt("lowerlimit"));
    pInfo->SetUpperLimit(GetInt("upperlimit"));
    pInfo->SetAwards(GetInt("awards"));
    pInfo->SetPromoteAwards(GetInt("promoteawards"));
    pInfo->SetUpgradeAwards(GetInt("upgradeawards"));
    pInfo->SetName(GetView("name"));
    pInfo->SetArenaLevel(GetInt("arenalevel"));
    pInfo->SetTalentRate(GetInt("talentrate"));

    // The arena level serves as the league type; an arena with a level outside the range still
    // becomes a record but joins no group.
    int nType = pInfo->GetArenaLevel();
    AddArenaLeagueTypeData(nType, nId);
    SetArenaLeagueTypeName(nType, pInfo->GetName());
    SetArenaLeagueTypeIcon(nType);
    return pInfo;
}

void CTableArenaData::AddArenaLeagueTypeData(int nType, int nArenaId)
{
    if (IsLeagueType(nType))
        m_league[nType - 1].vArenaId.push_back(nArenaId);
}

void CTableArenaData::SetArenaLeagueTypeName(int nType, const std::string& strName)
{
    // Every arena of a type writes the name again, so the last row read decides it.
    if (IsLeagueType(nType))
        m_league[nType - 1].strName = strName;
}

void CTableArenaData::SetArenaLeagueTypeIcon(int nType)
{
    // Type 3 reads configuration string 204 + 3 - 1 = 206.
    if (IsLeagueType(nType))
        m_league[nType - 1].strIcon = CConfigMgr().GetString(LEAGUE_ICON_CONFIG + nType - 1);
}

const std::vector<int>* CTableArenaData::GetArenaLeagueTypeDataByType(int nType) const
{
    // Points at the table's own list, which grows as rows are read; a valid type without arenas
    // gives an empty list, not null.
    return IsLeagueType(nType) ? &m_league[nType - 1].vArenaId : nullptr;
}

std::string CTableArenaData::GetArenaLeagueTypeNameByType(int nType) const
{
    return IsLeagueType(nType) ? m_league[nType - 1].strName : std::string();
}

std::string CTableArenaData::GetArenaLeagueTypeIconByType(int nType) const
{
    return IsLeagueType(nType) ? m_league[nType - 1].strIcon : std::string();
}
