/*
 * Holds one arena row as plain values that start at zero or empty. Only the robot slots are
 * range-checked; the other setters store whatever they are given.
 */
#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// One arena of arena.tab: its robots, stage, point range, awards and league type.
class CArenaData : public CTableBaseInfo
{
public:
    static constexpr int ROBOT_COUNT = 9;

    CArenaData();

    // Ignored outside slots 0 to 8.
    void SetRobotID(int i, int nId);
    // -1 outside slots 0 to 8.
    int GetRobotID(int i) const;

    void SetStageId(int n) { m_nStageId = n; }
    int GetStageId() const { return m_nStageId; }
    // The two limits are stored independently, so nothing here keeps the lower one below the upper
    // one.
    void SetLowerLimit(int n) { m_nLowerLimit = n; }
    int GetLowerLimit() const { return m_nLowerLimit; }
    void SetUpperLimit(int n) { m_nUpperLimit = n; }
    int GetUpperLimit() const { return m_nUpperLimit; }
    void SetAwards(int n) { m_nAwards = n; }
    int GetAwards() const { return m_nAwards; }
    void SetPromoteAwards(int n) { m_nPromoteAwards = n; }
    int GetPromoteAwards() const { return m_nPromoteAwards; }
    void SetUpgradeAwards(int n) { m_nUpgradeAwards = n; }
    int GetUpgradeAwards() const { return m_nUpgradeAwards; }
    void SetName(std::string_view str) { m_strName.assign(str.data(), str.size()); }
    const std::string& GetName() const { return m_strName; }
    // League type 1 to 6.
    void SetArenaLevel(int n) { m_nArenaLevel = n; }
    int GetArenaLevel() const { return m_nArenaLevel; }
    void SetTalentRate(int n) { m_nTalentRate = n; }
    int GetTalentRate() const { return m_nTalentRate; }

private:
    int m_nStageId = 0;
    // Has no initialiser here, so the constructor must fill it. A slot that was never set
    // therefore reads 0, while an index outside the array reads -1.
    int m_nRobot[ROBOT_COUNT];
    int m_nLowerLimit = 0;
    int m_nUpperLimit = 0;
    int m_nAwards = 0;
    int m_nPromoteAwards = 0;
    int m_nUpgradeAwards = 0;
    std::string m_strName;
    int m_nArenaLevel = 0;
    int m_nTalentRate = 0;
};
