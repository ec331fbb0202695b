#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"

#include "support/GameRoots.h"
#include "support/TableRecords.h"

#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "core/TimeMgr.h"
#include "game/Player.h"
#include "tables/ETable.h"
#include "tables/TableBase.h"
#include "tables/TableDataMgr.h"

class CCardParam;
class CFubenBase;

namespace testsupport
{

// A game clock whose device time the test sets, in whole seconds.
class CFixedClock : public CTimeMgr
{
public:
    explicit CFixedClock(long long nSeconds)
        : m_nSeconds(nSeconds)
    {
        Restart();
    }

    // Sets the device time and breaks it down, as the frame's clock tick does.
    void SetDeviceTime(long long nSeconds)
    {
        m_nSeconds = nSeconds;
        UpdateTime();
    }

protected:
    long long GetDeviceMilliseconds() const override { return m_nSeconds * 1000; }
    long long GetDeviceSeconds() const override { return m_nSeconds; }

private:
    long long m_nSeconds;
};

// The player record on a clock of the test's own.
class CClockedPlayer : public CPlayer
{
public:
    explicit CClockedPlayer(CTimeMgr* pClock)
        : m_pClock(pClock)
    {
        StoreClockDate();
    }

protected:
    CTimeMgr* GetGameClock() const override { return m_pClock; }

private:
    CTimeMgr* m_pClock;
};

// Keeps the parameter of every post of one message-centre key.
class CKeyRecorder : public engine::Ref
{
public:
    void OnPost(CMsgParam& param) { m_vParams.push_back(param); }

    std::vector<CMsgParam> m_vParams;
};

// Root objects for the player state: the game-logic root, an empty table registry whose
// tables the test fills record by record, and the player record on a fixed clock (UTC).
class PlayerTest : public ::testing::Test
{
protected:
    // 2024-05-31 23:30:00 UTC, a Friday.
    static constexpr long long START_TIME = 1717198200;

    PlayerTest();
    void SetUp() override;
    void TearDown() override;

    CPlayer& Player() { return *CPlayer::m_pInstance; }
    CFixedClock& Clock() { return m_clock; }

    // A record of class T with the id in the table of that number (made when missing).
    template <class T>
    T* AddRecord(ETable eTable, int nId)
    {
        return AddTableRecord<T>(eTable, nId);
    }

    // A hero (kind 1) or monster (kind 2) card record with health, attack and element.
    CCardParam* AddCard(int nCardId, int nHeroType, int nKind, float fHp, float fAttack, int nElement = 1);
    CFubenBase* AddStage(int nStageId);

    // Records the posts of the key from now on.
    void Listen(const std::string& strKey);
    int PostCount(const std::string& strKey) const;
    const std::vector<CMsgParam>& Posts(const std::string& strKey) const;

    // Every line logged so far; the log stops here.
    std::vector<std::string> LogLines();
    // Those of them that hold the text.
    std::vector<std::string> LogLinesWith(const std::string& strText);

private:
    std::map<std::string, CKeyRecorder*> m_mapRecorders;

    std::string m_strTz;
    bool m_bHadTz = false;
    GameRootsEnvironment m_env;
    CFixedClock m_clock;
};

} // namespace testsupport
