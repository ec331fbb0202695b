#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "social/TalkData.h"

// The chat channels: 0 world, 1 a third channel, 2 private.
enum ETalkType : int
{
    ETalkType_World = 0,
    ETalkType_Third = 1,
    ETalkType_Private = 2,
};

// Chat receiving (request 269): 0 on, 1 off.
enum ETalkOnOffType : int
{
    ETalkOnOffType_On = 0,
    ETalkOnOffType_Off = 1,
};

// A channel's switch: 0 open, 1 closed.
enum ETalkChannelType : int
{
    ETalkChannelType_Open = 0,
    ETalkChannelType_Closed = 1,
};

// Request 273: 0 block the player, 1 lift the block.
enum ETalkShieldOnOff : int
{
    ETalkShieldOnOff_Shield = 0,
    ETalkShieldOnOff_Lift = 1,
};

// The chat store: the newest ten lines, the channel the chat panel shows, whether chat is
// received, the channel switches and when the player last spoke in the world channel.
class CTalkHelper
{
public:
    static constexpr int MAX_LINES = 10;
    static constexpr int TALK_TYPES = 3;

    CTalkHelper() = default;

    void SetCurTalkType(int nType) { m_nCurTalkType = nType; }
    int GetCurTalkType() const { return m_nCurTalkType; }
    void SetTalkOnOff(int nOnOff) { m_nOnOff = nOnOff; }
    int GetTalkOnOff() const { return m_nOnOff; }

    // Appends a line; past ten the oldest goes.
    void AddTalkData(int nChannel, const std::string& strSender, const std::string& strText, uint64_t uTime,
                     const std::string& strPartner);
    // Null outside the lines.
    const CTalkData* GetTalkData(int i) const;
    int GetTalkDataCount() const { return static_cast<int>(m_vLines.size()); }
    void ClearTalkData() { m_vLines.clear(); }

    // Closed for a type above 2.
    int GetTalkChannelType(int nType) const;
    void SetTalkChannelType(int nType, int nValue);

    // Device seconds of the player's last world message; 0 before the first.
    void SetLastWorldTime(uint64_t uTime) { m_uLastWorldTime = uTime; }
    uint64_t GetLastWorldTime() const { return m_uLastWorldTime; }

private:
    std::vector<std::unique_ptr<CTalkData>> m_vLines;
    int m_nCurTalkType = ETalkType_World;
    int m_nOnOff = -1;
    std::array<int, TALK_TYPES> m_ChannelSwitch = {};
    uint64_t m_uLastWorldTime = 0;
};
