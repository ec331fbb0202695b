#pragma once

#include <string>
#include <vector>

// The recharge state: the polling of the recharge result (intervals and total time) and
// the VIP page shown. Main thread only: the payment callbacks of other threads post work
// items that switch the polling on here.
class CRechargeLogic
{
public:
    CRechargeLogic() = default;
    virtual ~CRechargeLogic() = default;

    // Every frame, from the game-logic root: polls the recharge result (request 202) at
    // the configured intervals while polling is on, until the total time or the intervals
    // run out.
    void FrameMove(float dt);

    void SetUpdateRecharge(bool bOn) { m_bUpdateRecharge = bOn; }
    bool GetUpdateRecharge() const { return m_bUpdateRecharge; }
    // The next poll waits for the first interval again.
    void ResetIntervalDate();
    // Polling on from the first interval: every road that switches it on comes here.
    void StartUpdateRecharge();

    // Reads the polling intervals (seconds) from configuration string 160, split at "|";
    // an empty string keeps the old list.
    void SetIntervalTime();
    void SetTotleTime(float fSeconds) { m_fTotleTime = fSeconds; }
    float GetTotleTime() const { return m_fTotleTime; }
    // The interval at the index; 0 outside the list.
    float GetIntervalTime(int nIndex) const;
    const std::vector<float>& GetIntervalTime() const { return m_vecIntervalTime; }

    // The web payment: builds the signed payment address from the three order texts of
    // reply 30168 and opens it in the browser. A format that cannot be filled opens nothing.
    void RechargeOrder(const std::string& strOrder1, const std::string& strOrder2,
                       const std::string& strOrder3);

    // Refills the recharge list: "Recharge_ClearUI", then "Recharge_PushRecharge" with the
    // row as the object for every visible pack of the recharge table that the player may
    // still buy (no limit, or bought fewer times than the limit).
    void RefRechargeUI();

    // The VIP exp (player number 23), and the exp the VIP level's row asks for; -1 without
    // the row.
    int GetCurLevelExp() const;
    int GetCurLevelUpNeedExp() const;
    // The VIP bar's percent: exp / goal x 100 truncated, within 0 to 100; 0 for a goal of
    // 0 or less (a missing row or a top level without a goal).
    static int GetLevelPercent(int nExp, int nGoal);
    void SetCurShowVip(int nVip) { m_nCurShowVip = nVip; }
    int GetCurShowVip() const { return m_nCurShowVip; }

private:
    int m_nCurShowVip = 0;
    bool m_bUpdateRecharge = false;
    float m_fTotleTime = 0.0f;
    std::vector<float> m_vecIntervalTime;
    float m_fPassTime = 0.0f;
    float m_fIntervalPass = 0.0f;
    int m_nIntervalIndex = 0;
};
