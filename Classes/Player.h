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
    // Header word0 of requests 32 to 3000; set by the login replies.
    unsigned int GetRoleId() const { return m_uRoleId; }
    void SetRoleId(unsigned int uRoleId) { m_uRoleId = uRoleId; }
    // Header word0 of every other request; set by the login replies.
    unsigned int GetWorldId() const { return m_uWorldId; }
    void SetWorldId(unsigned int uWorldId) { m_uWorldId = uWorldId; }

    CDynamicData* GetDynamicData() { return &m_DynamicData; }
    CThewHelper* GetThewHelper() { return &m_ThewHelper; }

private:
    uint64_t m_uPlayerId = 0;
    unsigned int m_uRoleId = 0;
    unsigned int m_uWorldId = 0;
    CDynamicData m_DynamicData;
    CThewHelper m_ThewHelper;
};
