#pragma once

// The priority-target marker on the monster the player tapped.
class CMobPriorSelEffMgr
{
public:
    static constexpr int MARK_COMBIN = 145;
    static constexpr int MARK_BIND = 2;

    CMobPriorSelEffMgr() = default;
    // A running marker is left to the event manager.
    ~CMobPriorSelEffMgr() = default;

    // A tap on the marked slot removes the marker; any other slot moves it there (with the
    // battle scene).
    void Play(int nPos);
    void Stop();
    // Stop, when the slot is the marked one.
    void Stop(int nPos);
    void SetEffectVisible(bool bVisible);

    int GetMarkedPos() const { return m_nPos; }
    int GetEventId() const { return m_nEventId; }

private:
    int m_nPos = 0;
    int m_nEventId = 0;
};
