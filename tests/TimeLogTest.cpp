/*
 * Checks the log that times a request from its start to its reply. StartTime and EndTime store a
 * tick and a caller label in the slot of the given type, and with the switch on the finished pair
 * is written as one line to the debug log. TimingLines reads those lines back from the file, so
 * the tests check what was really written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameRoots.h"
#include "support/TempDir.h"

#include "Support/Log.h"
#include "core/TimeLog.h"
#include "core/TimeLogData.h"
#include "game/GameLogicMgr.h"

namespace
{

class TimeLogTest : public ::testing::Test
{
protected:
    // The fixture's members are built before SetUp runs, so m_timeLog is constructed before this
    // object is created.
    void SetUp() override { CGameLogicMgr::m_pInstance = new CGameLogicMgr(); }

    // The lines of the timing log written so far; the debug log stops here.
    std::vector<std::string> TimingLines()
    {
        Log* pLog = CGameLogicMgr::m_pInstance->GetLog();
        // Stopped before reading so that the file is complete. Lines logged after this call would
        // be missed, so a test calls it once, after its logging.
        pLog->StopLog();
        std::string strText = testsupport::TempDir::readFile(pLog->GetPath());
        std::vector<std::string> vecLines;
        size_t nStart = 0;
        // Takes only text that ends in a newline; an unfinished last line is left out. Other debug
        // lines in the same file are skipped by the search for the timing prefix.
        for (size_t nEnd; (nEnd = strText.find('\n', nStart)) != std::string::npos; nStart = nEnd + 1)
        {
            std::string strLine = strText.substr(nStart, nEnd - nStart);
            if (strLine.find("TimeLogType: ") != std::string::npos)
                vecLines.push_back(strLine);
        }
        return vecLines;
    }

    testsupport::GameRootsEnvironment m_env;
    CTimeLog m_timeLog;
};

TEST_F(TimeLogTest, RecordsAlwaysAndLogsOnlyWhileSwitchedOn)
{
    const ETimeLogType eVictory = ETimeLogType_FightVictory;
    EXPECT_TRUE(m_timeLog.StartTime(eVictory, "BattleSend.cpp", "SendVictory", 12));
    EXPECT_TRUE(m_timeLog.EndTime(eVictory, "BattleHandle.cpp", "OnVictory", 34));
    CTimeLogData* pData = m_timeLog.GetTimeLogData(eVictory);
    ASSERT_NE(nullptr, pData);
    EXPECT_EQ(153, pData->m_nType);
    // A label is the function, the file and the line number, each followed by a space.
    EXPECT_EQ("SendVictory BattleSend.cpp 12 ", pData->m_strStartLabel);
    EXPECT_EQ("OnVictory BattleHandle.cpp 34 ", pData->m_strEndLabel);
    // Both read the same running clock, so no wrap lies between them.
    EXPECT_LT(pData->GetElapsed(), 60000u);

    m_timeLog.SetLogSwitch(true);
    // ETimeLogType_Max is 300 and is itself a valid slot. The earlier pair ran with the switch
    // off, so this one must give the only line.
    EXPECT_TRUE(m_timeLog.StartTime(ETimeLogType_Max, "A.cpp", "Send", 1));
    EXPECT_TRUE(m_timeLog.EndTime(ETimeLogType_Max, "B.cpp", "Reply", 2));

    std::vector<std::string> vecLines = TimingLines();
    ASSERT_EQ(1u, vecLines.size());
    EXPECT_NE(std::string::npos, vecLines[0].find("TimeLogType: 300, "));
    EXPECT_NE(std::string::npos, vecLines[0].find(" Send A.cpp 1  Reply B.cpp 2 "));
}

TEST_F(TimeLogTest, ElapsedTimeIsRightAcrossTheTickWrap)
{
    CTimeLogData* pData = m_timeLog.GetTimeLogData(static_cast<ETimeLogType>(5));
    ASSERT_NE(nullptr, pData);
    // The end tick is smaller than the start because the 32-bit counter wrapped. Unsigned
    // subtraction still gives 0x100 - 0xFFFFFF00 = 0x200, the 512 expected in the line.
    pData->m_uStartTime = 0xFFFFFF00u;
    pData->m_uEndTime = 0x100u;
    pData->m_strStartLabel = "s ";
    pData->m_strEndLabel = "e ";
    // The switch was not turned on in this test: a direct call writes its line anyway. The null
    // that follows adds none.
    m_timeLog.LogTimeLogData(pData);
    m_timeLog.LogTimeLogData(nullptr);

    std::vector<std::string> vecLines = TimingLines();
    ASSERT_EQ(1u, vecLines.size());
    // "时间" and "描述" are GBK bytes in the line.
    EXPECT_NE(
        std::string::npos,
        vecLines[0].find("TimeLogType: 5, \xCA\xB1\xBC\xE4: 512 , 4294967040/256 \xC3\xE8\xCA\xF6: s  e  "));
}

TEST_F(TimeLogTest, SlotsOutsideZeroTo300AreRefusedEverywhere)
{
    // Switched on so that a refused call would leave a line if it logged anything.
    m_timeLog.SetLogSwitch(true);
    // -1 and 301 lie just outside the two ends of the range.
    for (int nType : {-1, 301, 100000})
    {
        SCOPED_TRACE(nType);
        ETimeLogType eType = static_cast<ETimeLogType>(nType);
        EXPECT_FALSE(m_timeLog.StartTime(eType, "f", "g", 1));
        EXPECT_FALSE(m_timeLog.EndTime(eType, "f", "g", 1));
        EXPECT_EQ(nullptr, m_timeLog.GetTimeLogData(eType));
        EXPECT_FALSE(m_timeLog.RegistTimeLog(eType));
        m_timeLog.LogTimeLog(eType);
    }
    EXPECT_TRUE(TimingLines().empty());

    // Re-registering a valid slot starts it afresh.
    ETimeLogType eSlot = ETimeLogType_Min;
    ASSERT_TRUE(m_timeLog.StartTime(eSlot, "f", "g", 1));
    ASSERT_TRUE(m_timeLog.RegistTimeLog(eSlot));
    CTimeLogData* pData = m_timeLog.GetTimeLogData(eSlot);
    ASSERT_NE(nullptr, pData);
    EXPECT_EQ(0u, pData->m_uStartTime);
    EXPECT_TRUE(pData->m_strStartLabel.empty());
    EXPECT_EQ(0, pData->m_nType);
}

} // namespace
