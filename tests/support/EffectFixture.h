#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/TabFixture.h"
#include "support/TempDir.h"

#include "engine/EngineLog.h"
#include "engine/Node.h"
#include "engine/Ref.h"

class CEffectBaseEvent;
class CEffectMgr;
class CEventMgr;
class CAniEffArmatureLoadMgr;

namespace testsupport
{

// Records start and end callbacks with the time they ran at.
class CEffectWatcher : public engine::Ref
{
public:
    explicit CEffectWatcher(const double& dNow)
        : m_dNow(dNow)
    {
    }
    void OnStart(int nId)
    {
        m_vecStarts.push_back(nId);
        m_vecStartTimes.push_back(m_dNow);
    }
    void OnEnd(int nId)
    {
        m_vecEnds.push_back(nId);
        m_vecEndTimes.push_back(m_dNow);
    }

    const double& m_dNow;
    std::vector<int> m_vecStarts;
    std::vector<double> m_vecStartTimes;
    std::vector<int> m_vecEnds;
    std::vector<double> m_vecEndTimes;
};

// A running scene with a parent node for effects, the root logic manager (its event,
// effect and armature load managers ticked each frame as in the game, its log echoed to
// standard output) and a table registry. Resources are looked up first in a folder of the
// test's own, then in the repository's res/. Every engine cache and root object is fresh
// in each test.
class EffectFixture : public EngineFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes "Data/" + name + ".tab" into the test's resource folder.
    void WriteData(const std::string& strName, const TabRows& vRows);
    void WriteResource(const std::string& strPath, const std::string& strContent);
    // Reads the effect-combination table from a file written with WriteData.
    void LoadCombinTable(const TabRows& vRows);

    // Frames of dt; m_dNow is the time the last frame reached.
    void Run(double dSeconds, float dt = 1.0f / 60.0f);
    void Frame(float dt = 1.0f / 60.0f);

    // Plays through the root effect manager, with the watcher as end receiver.
    int Play(CEffectBaseEvent* pEffect, bool bWatchStart = false);

    // Starts collecting the client log's lines (it echoes them to standard output).
    void CaptureLog();
    // The lines collected so far that contain the text; stops collecting.
    std::vector<std::string> LogLinesWith(const std::string& strText);

    CEventMgr* EventMgr() const;
    CEffectMgr* EffectMgr() const;
    CAniEffArmatureLoadMgr* ArmatureLoadMgr() const;

    TempDir m_res;
    TempDir m_data;
    double m_dNow = 0.0;
    engine::Node* m_pParent = nullptr;
    CEffectWatcher m_watcher{m_dNow};
    bool m_bCapturing = false;
    engine::EngineLogSink m_previousSink;
    std::vector<std::string> m_vecEngineLog;
};

} // namespace testsupport
