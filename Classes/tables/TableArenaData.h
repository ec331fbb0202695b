#pragma once

#include <string>
#include <vector>

#include "tables/SerialTable.h"

// arena.tab: the arenas, grouped by league type 1 to 6 (the arena ids of each type in
// table order, the type's name and icon).
class CTableArenaData : public CSerialTable
{
public:
    static constexpr int LEAGUE_TYPE_COUNT = 6;
    // Configuration strings of the league icons of types 1 to 6.
    static constexpr int LEAGUE_ICON_CONFIG = 204;

    CTableBaseInfo* ReadRow() override;

    // Types outside 1 to 6 are ignored.
    void AddArenaLeagueTypeData(int nType, int nArenaId);
    void SetArenaLeagueTypeName(int nType, const std::string& strName);
    void SetArenaLeagueTypeIcon(int nType);

    // Null, or the empty string, outside 1 to 6.
    const std::vector<int>* GetArenaLeagueTypeDataByType(int nType) const;
    std::string GetArenaLeagueTypeNameByType(int nType) const;
    std::string GetArenaLeagueTypeIconByType(int nType) const;

private:
    struct SLeagueType
    {
        std::vector<int> vArenaId;
        std::string strName;
        std::string strIcon;
    };

    static bool IsLeagueType(int nType) { return nType >= 1 && nType <= LEAGUE_TYPE_COUNT; }

    SLeagueType m_league[LEAGUE_TYPE_COUNT];
};
