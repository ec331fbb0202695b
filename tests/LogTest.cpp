/*
 * Checks Log in the two ways it can be driven. Between StartLog and StopLog the tagged writers
 * queue lines, and StopLog puts what is left into the file. Without StartLog, WriteLog queues raw
 * text and the test makes the WriteLogFile passes itself, which gives exact counts. The fixture
 * gives each test a temporary folder, and the finished file is read back from m_strPath.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Support/Log.h"
#include "engine/FileUtils.h"
#include "support/ConsoleCapture.h"
#include "support/TempDir.h"

namespace
{

class LogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An instance left by an earlier test would keep its old data root, so a new one is made
        // for this test's folder.
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance()->setDataRoot(m_dir.sub("data"));
        m_strDir = m_dir.path();
        // This path lies beside the data root, not under it, and is expected to be used as given.
        // A test that logs elsewhere must reassign m_strPath, because ReadLines and FileSize look
        // only there.
        m_strPath = m_strDir + "/logs/client/clientLog.txt";
    }
    void TearDown() override { engine::FileUtils::destroyInstance(); }

    // getline drops the newline, so line sizes do not count it. A missing file gives no lines, the
    // same as an empty one.
    std::vector<std::string> ReadLines() const
    {
        std::vector<std::string> vecLines;
        std::ifstream in(m_strPath);
        std::string strLine;
        while (std::getline(in, strLine))
            vecLines.push_back(strLine);
        return vecLines;
    }

    // A missing file gives -1, which keeps it apart from an empty one. stat reads no content, so a
    // file of 300 MiB costs nothing to measure.
    long long FileSize() const
    {
        struct stat st;
        return stat(m_strPath.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
    }

    testsupport::TempDir m_dir;
    std::string m_strDir;
    std::string m_strPath;
};

TEST_F(LogTest, TheDevicePathLandsInTheDataFolder)
{
    Log log;
    log.Init("/sdcard/corvanheim/clientLog.txt");
    m_strPath = m_dir.sub("data/sdcard/corvanheim/clientLog.txt");
    EXPECT_EQ(m_strPath, log.GetPath());
    log.StartLog();
    log.WriteDebugLog("mapped");
    log.StopLog();
    ASSERT_EQ(1u, ReadLines().size());
}

TEST_F(LogTest, WritesTaggedTimestampedLinesWithTheTextUnchanged)
{
    // The capture opens before Init so that the path line, expected below as the first output,
    // cannot be missed.
    testsupport::ConsoleCapture console;
    Log log;
    EXPECT_TRUE(log.Init(m_strPath.c_str())); // creates the missing folders
    log.StartLog();
    EXPECT_EQ(&log, Log::Current());
    log.WriteDebugLog("value %d", 5);
    log.WriteInfoLog("info");
    log.WriteWarningLog("warn");
    log.WriteErrorLog("error %s", "x");
    // The argument itself holds percent signs: formatting the finished text a second time would
    // change it or read arguments that do not exist.
    log.WriteDebugLog("%s", "100%d %s");
    log.WriteDebugLog(std::string("raw %n %s text"));
    log.StopLog();
    EXPECT_EQ(nullptr, Log::Current());

    const std::vector<std::string> vecExpected = {
        "[ DEBUG ]:value 5", "[ INFO  ]:info",     "[ WARN  ]:warn",
        "[ ERROR ]:error x", "[ DEBUG ]:100%d %s", "[ DEBUG ]:raw %n %s text",
    };
    // The console shows the path, then echoes each line as the file holds it.
    EXPECT_EQ("======Log Path = " + m_strPath + "\n" + testsupport::TempDir::readFile(m_strPath),
              console.text());
    const std::vector<std::string> vecLines = ReadLines();
    ASSERT_EQ(vecExpected.size(), vecLines.size());
    for (size_t i = 0; i < vecLines.size(); ++i)
    {
        // Tag (10 bytes), then the time as "YYYY-MM-DD hh:mm:ss " (20 bytes), then the text.
        const std::string& strLine = vecLines[i];
        // Must be an ASSERT: substr throws when its start lies beyond the end of a short line.
        ASSERT_GE(strLine.size(), 30u) << strLine;
        const std::string strTime = strLine.substr(10, 20);
        int nYear, nMonth, nDay, nHour, nMinute, nSecond;
        char cEnd = 0;
        // Six numbers and the closing character make seven conversions. %c does not skip blanks,
        // so it takes the blank after the seconds.
        EXPECT_EQ(7, sscanf(strTime.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &nYear, &nMonth, &nDay, &nHour,
                            &nMinute, &nSecond, &cEnd))
            << strLine;
        EXPECT_EQ(' ', strTime[19]);
        EXPECT_GE(nYear, 2024);
        // Cutting out the 20 time bytes leaves tag and text, such as "[ DEBUG ]:" followed by
        // "value 5".
        EXPECT_EQ(vecExpected[i], strLine.substr(0, 10) + strLine.substr(30)) << strLine;
    }
}

TEST_F(LogTest, IgnoresWritesWhileStoppedOrEmpty)
{
    Log log;
    log.Init(m_strPath.c_str());
    log.WriteDebugLog("before start");
    log.StartLog();
    log.WriteDebugLog("%s", ""); // an empty text is still a line: only an empty format is ignored
    const char* szEmptyFormat = "";
    log.WriteDebugLog(szEmptyFormat, 0); // an argument, so no compiler flags the bare format
    log.WriteDebugLog(std::string());
    log.WriteDebugLog(static_cast<const char*>(nullptr));
    log.StopLog();
    log.WriteDebugLog("after stop");
    // A tagged write after the stop is dropped, not held for a later pass. WriteLog differs: it
    // queues even while stopped.
    EXPECT_EQ(0u, log.GetQueuedCount());
    log.StopLog(); // a second stop is harmless
    const std::vector<std::string> vecLines = ReadLines();
    ASSERT_EQ(1u, vecLines.size());
    EXPECT_EQ(30u, vecLines[0].size()); // tag (10), time and blank (20), empty text
}

TEST_F(LogTest, LongTextIsCutAt8191BytesOnACharacterBoundary)
{
    Log log;
    log.Init(m_strPath.c_str());
    log.StartLog();
    // 8,190 ASCII bytes then a 3-byte character that would straddle the limit.
    log.WriteDebugLog("%s\xe4\xb8\xad tail", std::string(8190, 'x').c_str());
    log.WriteDebugLog(std::string(9000, 'y'));
    log.StopLog();
    const std::vector<std::string> vecLines = ReadLines();
    ASSERT_EQ(2u, vecLines.size());
    // Keeping byte 8,191 would leave one byte of the three-byte character, so the cut falls back
    // to 8,190. The one-byte y's have no such boundary and fill the limit.
    EXPECT_EQ(30u + 8190u, vecLines[0].size());
    EXPECT_EQ(30u + 8191u, vecLines[1].size());
}

// The log is never started, so only the calls here take lines from the queue. A pass takes at most
// 300: 1,000 lines give 300, 300, 300 and 100, then 0 for an empty queue.
TEST_F(LogTest, AThousandLinesTakeFourPasses)
{
    Log log;
    log.Init(m_strPath.c_str());
    testsupport::ConsoleCapture console;
    for (int i = 0; i < 1000; ++i)
        log.WriteLog("line " + std::to_string(i) + "\n");
    EXPECT_EQ(300, log.WriteLogFile());
    EXPECT_EQ(300, log.WriteLogFile());
    EXPECT_EQ(300, log.WriteLogFile());
    EXPECT_EQ(100, log.WriteLogFile());
    EXPECT_EQ(0, log.WriteLogFile());
    const std::vector<std::string> vecLines = ReadLines();
    ASSERT_EQ(1000u, vecLines.size());
    EXPECT_EQ("line 0", vecLines.front());
    EXPECT_EQ("line 999", vecLines.back());
}

TEST_F(LogTest, AFileOf300MiBIsStartedAnew)
{
    Log log;
    log.Init(m_strPath.c_str());
    // Sparse files: the sizes cost no disk.
    FILE* pFile = fopen(m_strPath.c_str(), "w");
    ASSERT_NE(nullptr, pFile);
    fclose(pFile);
    ASSERT_EQ(0, truncate(m_strPath.c_str(), Log::MAX_FILE_BYTES - 1));
    log.WriteLog("kept\n");
    EXPECT_EQ(1, log.WriteLogFile());
    // The size is checked before the write: one byte under the limit still appends, and the 5
    // bytes of "kept\n" take the file 4 bytes past it.
    EXPECT_EQ(Log::MAX_FILE_BYTES - 1 + 5, FileSize());

    // Sets the file to exactly the limit, the smallest size that starts it anew. Only the 6 bytes
    // of "fresh\n" remain afterwards.
    ASSERT_EQ(0, truncate(m_strPath.c_str(), Log::MAX_FILE_BYTES));
    log.WriteLog("fresh\n");
    EXPECT_EQ(1, log.WriteLogFile());
    EXPECT_EQ(6, FileSize());
}

TEST_F(LogTest, OpenFailureIsReportedOnceAndKeepsTheLines)
{
    // The log's folder is a plain file, so the log file cannot be created.
    const std::string strBlocker = m_strDir + "/blocker";
    // The temporary stream closes at the end of this statement, so the blocking file exists before
    // Init runs.
    std::ofstream(strBlocker) << "x";
    m_strPath = strBlocker + "/clientLog.txt";
    Log log;
    log.Init(m_strPath.c_str());
    log.WriteLog("a\n");
    log.WriteLog("b\n");

    testsupport::ConsoleCapture console;
    EXPECT_EQ(-1, log.WriteLogFile());
    EXPECT_EQ(-1, log.WriteLogFile());
    log.StopLog(); // cannot open either: skips the writes
    const std::string strOut = console.text();
    // Written as byte escapes so that the comparison does not depend on the encoding of this
    // source file.
    const std::string strMessage =
        "log\xb3\xf5\xca\xbc\xbb\xaf\xa3\xac\xb4\xb4\xbd\xa8\xce\xc4\xbc\xfe\xb3\xf6\xb4\xed!";
    // Two passes and the stop all fail to open the file, yet a search from just past the first
    // match must find no second message.
    size_t nFirst = strOut.find(strMessage);
    ASSERT_NE(std::string::npos, nFirst);
    EXPECT_EQ(std::string::npos, strOut.find(strMessage, nFirst + 1)) << "printed more than once";
    EXPECT_EQ(2u, log.GetQueuedCount());
}

TEST_F(LogTest, QueueIsBoundedAndTheDropIsReportedOnceTheFileOpens)
{
    Log log;
    log.Init(m_strPath.c_str());
    const size_t nExtra = 5;
    testsupport::ConsoleCapture console;
    for (size_t i = 0; i < Log::MAX_QUEUED_LINES + nExtra; ++i)
        log.WriteLog("line " + std::to_string(i) + "\n");
    EXPECT_EQ(Log::MAX_QUEUED_LINES, log.GetQueuedCount());
    // Ends on 0 for an empty queue and also on -1, so a file that cannot be opened does not loop
    // forever.
    while (log.WriteLogFile() > 0)
    {
    }
    const std::vector<std::string> vecLines = ReadLines();
    ASSERT_EQ(Log::MAX_QUEUED_LINES + 1, vecLines.size());
    EXPECT_EQ(0u, vecLines[0].find("[ WARN  ]:"));
    // The blank before the 5 matters: without it a count such as 15 would match too.
    EXPECT_NE(std::string::npos, vecLines[0].find(" 5 older lines were dropped")) << vecLines[0];
    EXPECT_EQ("line 5", vecLines[1]);
    EXPECT_EQ("line 10004", vecLines.back());
}

TEST_F(LogTest, StopWritesWhatIsLeftAndThreadsMayWrite)
{
    Log log;
    log.Init(m_strPath.c_str());
    log.StartLog();
    testsupport::ConsoleCapture console;
    std::vector<std::thread> vecThreads;
    for (int t = 0; t < 4; ++t)
        vecThreads.emplace_back(
            [&log, t]
            {
                for (int i = 0; i < 250; ++i)
                    log.WriteDebugLog("thread %d line %d", t, i);
            });
    // All writers must finish before StopLog, since a tagged write after it would be ignored and
    // the count would fall short of 4 x 250.
    for (std::thread& thread : vecThreads)
        thread.join();
    log.StopLog();
    EXPECT_EQ(1000u, ReadLines().size());
    const std::string strEchoed = console.text();
    EXPECT_EQ(1000, std::count(strEchoed.begin(), strEchoed.end(), '\n')) << "every line is echoed";

    // Lines queued while stopped are written by the next stop.
    log.WriteLog("late\n");
    log.StopLog();
    EXPECT_EQ("late", ReadLines().back());
}

} // namespace
