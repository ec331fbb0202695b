#pragma once

#include <map>

// The attack-strength markers of the round's monsters.
class CMobAtkReviseEffectMgr
{
public:
    static constexpr int STRONG_COMBIN = 146;
    static constexpr int VERY_STRONG_COMBIN = 147;
    static constexpr int MARK_BIND = 21;

    CMobAtkReviseEffectMgr() = default;
    // The markers are left running.
    ~CMobAtkReviseEffectMgr() = default;

    // Marks the slot's monster by its card's attack revision against configuration floats
    // 142 and 143. A slot keeps its first marker's id.
    void Play(int nPos);
    void SetVisible(int nPos, bool bVisible);
    // Stops every marker through the battle scene; without the scene the ids are kept for
    // a later call.
    void StopEffect();

    // 0 when the slot has none.
    int GetEventId(int nPos) const;
    const std::map<int, int>& GetMarkers() const { return m_mapEvent; }

private:
    std::map<int, int> m_mapEvent;
};
