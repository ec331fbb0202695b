#pragma once

#include <vector>

// The recharge state: the polling intervals and total time, and the order in progress.
class CRechargeLogic
{
public:
    CRechargeLogic() = default;

    // Every frame, from the game-logic root: polls the recharge result while an order is
    // being polled.
    void FrameMove(float dt);

    // Reads the polling intervals (seconds) from configuration string 160, split at "|";
    // an empty string keeps the old list.
    void SetIntervalTime();
    void SetTotleTime(float fSeconds) { m_fTotleTime = fSeconds; }

    // Refills the recharge list: "Recharge_ClearUI", then "Recharge_PushRecharge" with the
    // row as the object for every visible pack of the recharge table that the player may
    // still buy (no limit, or bought fewer times than the limit).
    void RefRechargeUI();

    const std::vector<float>& GetIntervalTime() const { return m_vecIntervalTime; }
    float GetTotleTime() const { return m_fTotleTime; }

private:
    std::vector<float> m_vecIntervalTime;
    float m_fTotleTime = 0.0f;
    bool m_bPolling = false;
};
