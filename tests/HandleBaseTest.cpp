/*
 * Checks the helpers that reply handlers share for refusing a body and for closing a timed
 * request. Refusals are written to a log in a temporary directory and read back once the log has
 * stopped; timing is checked with the time log absent, present and absent again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Net/HandleBase.h"
#include "Support/DynamicNetPackage.h"
#include "Support/Log.h"
#include "core/ReplyLog.h"
#include "core/TimeLog.h"
#include "core/TimeLogData.h"
#include "support/TempDir.h"

namespace
{
const SReplyLog DEBUG_NAMES = {"CPvpHandle", "jni/../../Classes/PvpHandle"};
const SReplyLog ERROR_NAMES = {"Shop", "ShopHandle.cpp"};

// The log lines tests and fuzzers look for keep their texts whichever handler writes them.
TEST(HandleBase, EachRefusalWritesItsOneLineAndReturnsFalse)
{
    unsigned char body[3] = {1, 2, 3};
    // Three bytes cannot supply an int, so the Pop fails and leaves the package in the failed
    // state that the short-body and long-count texts describe.
    _SDynamicNetPackage pack(body, sizeof(body));
    (void)pack.Pop<int>();
    ASSERT_FALSE(pack.IsOk());

    struct Case
    {
        bool bResult;
        const char* szLine;
        const char* szTag;
    };
    testsupport::TempDir dir;
    Log log;
    log.Init(dir.sub("log.txt").c_str());
    log.StartLog();
    // Building this list makes the calls, in order, so it has to stand between StartLog and
    // StopLog.
    const std::vector<Case> cases = {
        {DEBUG_NAMES.Refuse("ReceivePvpChallenge", "tab 9"),
         "CPvpHandle::ReceivePvpChallenge: body refused, tab 9", "[ DEBUG ]"},
        {DEBUG_NAMES.RefuseShort("ReceiveGetPvpRank", pack),
         "CPvpHandle::ReceiveGetPvpRank: body refused, the 3-byte body ends early", "[ DEBUG ]"},
        {DEBUG_NAMES.Refuse("ReceiveGetPvpRank", CHandleBase::LongCountText(pack)),
         "CPvpHandle::ReceiveGetPvpRank: body refused, a count exceeds the 3-byte body", "[ DEBUG ]"},
        {ERROR_NAMES.RefuseReply(30098, "its body of 2 bytes is too short"),
         "Shop reply 30098 refused: its body of 2 bytes is too short", "[ ERROR ]"},
        {ERROR_NAMES.RefuseReply(30073, "slot outside 0 to 5", -7LL),
         "Shop reply 30073 refused: slot outside 0 to 5 (-7)", "[ ERROR ]"},
        {ERROR_NAMES.RefuseBody(30099, "too short", 65535),
         "Shop reply 30099 refused: too short (body of 65535 bytes)", "[ ERROR ]"},
    };
    log.StopLog();
    const std::string strLog = testsupport::TempDir::readFile(dir.sub("log.txt"));
    // One newline per case rules out a refusal that writes two lines or none.
    ASSERT_EQ(cases.size(), static_cast<size_t>(std::count(strLog.begin(), strLog.end(), '\n'))) << strLog;
    for (const Case& c : cases)
    {
        EXPECT_FALSE(c.bResult) << c.szLine;
        const size_t nAt = strLog.find(std::string(c.szLine) + "\n");
        ASSERT_NE(nAt, std::string::npos) << c.szLine << "\n" << strLog;
        // The level tag must open the line. For the first line there is no earlier newline, so
        // rfind gives npos and adding 1 wraps to 0, the start of the file.
        EXPECT_EQ(strLog.rfind(c.szTag, nAt), strLog.rfind('\n', nAt) + 1) << c.szLine;
    }
}

// The handlers sit below the time log: a handled reply still ends its request's slot there,
// labelled with the handler's source name, and is not timed while there is no time log.
TEST(HandleBase, EndTimeReachesTheRootTimeLogOnlyWhileThereIsOne)
{
    CTimeLog::DestroyInstance();
    DEBUG_NAMES.EndTime(ETimeLogType_PvpChallenge, "ReceivePvpChallenge", 12);

    CTimeLog::m_pInstance = new CTimeLog();
    DEBUG_NAMES.EndTime(ETimeLogType_PvpChallenge, "ReceivePvpChallenge", 12);
    // A type beyond the maximum must be ignored: the label checked next still ends in 12, not 13.
    DEBUG_NAMES.EndTime(static_cast<ETimeLogType>(ETimeLogType_Max + 1), "ReceivePvpChallenge", 13);
    EXPECT_EQ("ReceivePvpChallenge jni/../../Classes/PvpHandle 12 ",
              CTimeLog::m_pInstance->GetTimeLogData(ETimeLogType_PvpChallenge)->m_strEndLabel);
    EXPECT_TRUE(CTimeLog::m_pInstance->GetTimeLogData(ETimeLogType_PvpChallengeWin)->m_strEndLabel.empty());
    CTimeLog::DestroyInstance();

    DEBUG_NAMES.EndTime(ETimeLogType_PvpChallenge, "ReceivePvpChallenge", 14);
}
} // namespace
