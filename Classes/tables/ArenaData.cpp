/*
 * Zeroes the robot slots on construction and checks each slot index before it touches the array.
 */
#include "tables/ArenaData.h"

CArenaData::CArenaData()
{
    for (int& n : m_nRobot)
        n = 0;
}

void CArenaData::SetRobotID(int i, int nId)
{
    if (i < 0 || i >= ROBOT_COUNT)
        return;
    m_nRobot[i] = nId;
}

int CArenaData::GetRobotID(int i) const
{
    if (i < 0 || i >= ROBOT_COUNT)
        return -1;
    return m_nRobot[i];
}
