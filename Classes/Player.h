/*
 * Holds the player's id, 0 until something sets it, and owns the data and helper objects by value,
 * so the pointers it hands out live only as long as the player object.
 */
#pragma once

#include <cstdint>

#include "BaseSingleTon.h"
#include "DynamicData.h"
#include "SingleMgr.h"
#include "ThewHelper.h"

// Everything the client knows about the logged-in player.
class CPlayer : public CBaseSingleTon<CPlayer>, public CSingleMgr
{
public:
    CPlayer() = default;

    uint64_t GetPlayerId() const { return m_uPlayerId; }

    CDynamicData* GetDynamicData() { return &m_DynamicData; }
    CThewHelper* GetThewHelper() { return &m_ThewHelper; }

private:
    uint64_t m_uPlayerId = 0;
    CDynamicData m_DynamicData;
    CThewHelper m_ThewHelper;
};
