/*
 * A plain record filled through setters and read back through getters. Only the boss slot is
 * checked; the other values are stored as given, so the order of minimum and maximum level is up
 * to the caller.
 */
#pragma once

#include "tables/TableBaseInfo.h"

// One level band of the boss tournament (final.tab).
class CFinalData : public CTableBaseInfo
{
public:
    static constexpr int BOSS_COUNT = 7;

    CFinalData();

    void SetMinLevel(int n) { m_nMinLevel = n; }
    int GetMinLevel() const { return m_nMinLevel; }
    void SetMaxLevel(int n) { m_nMaxLevel = n; }
    int GetMaxLevel() const { return m_nMaxLevel; }
    void SetContinueNum(int n) { m_nContinueNum = n; }
    int GetContinueNum() const { return m_nContinueNum; }
    void SetContinueMoney(int n) { m_nContinueMoney = n; }
    int GetContinueMoney() const { return m_nContinueMoney; }
    void SetContinueRune(int n) { m_nContinueRune = n; }
    int GetContinueRune() const { return m_nContinueRune; }
    void SetResetTime(int n) { m_nResetTime = n; }
    int GetResetTime() const { return m_nResetTime; }
    // The boss of weekday slot 0 (Monday) to 6; ignored, or 0, outside.
    void SetBoss(int nSlot, int nBossId);
    int GetBoss(int nSlot) const;
    void SetStageId(int n) { m_nStageId = n; }
    int GetStageId() const { return m_nStageId; }

private:
    int m_nMinLevel = 0;
    int m_nMaxLevel = 0;
    int m_nContinueNum = 0;
    int m_nContinueMoney = 0;
    int m_nContinueRune = 0;
    int m_nResetTime = 0;
    // Has no initialiser here; the constructor zeroes it. A slot never set therefore reads 0, the
    // same as a slot out of range.
    int m_nBoss[BOSS_COUNT];
    int m_nStageId = 0;
};
