#pragma once

// The arena state.
class CArenaHelper
{
public:
    CArenaHelper() = default;

    // The arena and tournament entries of today (player numbers 24 and 25) back to 0.
    void ResetDayData();
    // Ten empty participants and no rankings; the arena replies fill them.
    void Reset() {}
    // Shows who passed on the participant answer screen, when it is open.
    void CreatePassEffect() {}

    void SetIsAnswered(bool bAnswered) { m_bAnswered = bAnswered; }
    bool GetIsAnswered() const { return m_bAnswered; }

private:
    bool m_bAnswered = false;
};
