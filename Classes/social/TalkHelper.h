#pragma once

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

// The chat store: the channel the chat panel shows and whether chat is received.
class CTalkHelper
{
public:
    CTalkHelper() = default;

    void SetCurTalkType(int nType) { m_nCurTalkType = nType; }
    int GetCurTalkType() const { return m_nCurTalkType; }
    void SetTalkOnOff(int nOnOff) { m_nOnOff = nOnOff; }
    int GetTalkOnOff() const { return m_nOnOff; }

private:
    int m_nCurTalkType = ETalkType_World;
    int m_nOnOff = -1;
};
