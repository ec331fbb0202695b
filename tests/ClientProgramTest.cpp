/*
 * Runs the built client program with good and bad command lines and checks its exit status,
 * standard output and standard error. The fixture finds the program and gives each test its own
 * temporary folder, and Run hands back the results of one run. One test walks a table of command
 * lines; the other two run thirty frames with --print-tree and read the printed tree. When the
 * program has not been built, the tests are skipped and do not fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace
{

// Ends the expected error text of the rows with status 2, where the command line itself is wrong.
// The rows with status 1, where the command line was understood but the run failed, go without it.
const char TRY_HELP[] = "Try 'client --help' for more information.\n";

class ClientProgramTest : public ::testing::Test
{
protected:
    // Skipping in SetUp also keeps the test body from running, so no test calls Run with a path
    // that does not exist.
    void SetUp() override
    {
        m_strClient = testsupport::BuiltProgram("client");
        if (!std::filesystem::exists(m_strClient))
            GTEST_SKIP() << "client not built";
    }
    testsupport::SProgramResult Run(const std::vector<std::string>& vecArgs) const
    {
        return testsupport::RunProgram(m_strClient, vecArgs);
    }

    std::string m_strClient;
    // googletest builds a new fixture object for each test, so files written by one test are not
    // there for the next.
    testsupport::TempDir m_dir;
    const std::string m_strRes = TEST_STAGED_RES_DIR;
};

TEST_F(ClientProgramTest, CommandLines)
{
    m_dir.writeFile("notables/readme.txt", "no Data folder here");
    // Makes data/shots a folder, so that --screenshot=shots names something that cannot be written
    // as a file.
    m_dir.writeFile("data/shots/keep.txt", "");
    const std::string strData = m_dir.sub("data");
    struct SCase
    {
        std::vector<std::string> vecArgs;
        int nStatus;
        std::string strErr; // the whole of standard error, or its start when it ends in "..."
        // Standard output must start with this. Where it is empty, standard output must be empty
        // too, so those rows also prove that nothing was printed there.
        std::string strOutStart;
    };
    const SCase cases[] = {
        {{"--version"}, 0, "", "client "},
        {{"--help"}, 0, "", "usage: client"},
        {{"-h"}, 0, "", "usage: client"},
        {{"--frobnicate"}, 2, std::string("client: unknown option '--frobnicate'\n") + TRY_HELP, ""},
        {{"--frobnicate=3"}, 2, std::string("client: unknown option '--frobnicate'\n") + TRY_HELP, ""},
        {{"-x"}, 2, std::string("client: unknown option '-x'\n") + TRY_HELP, ""},
        {{"--frames"}, 2, std::string("client: option '--frames' needs a value\n") + TRY_HELP, ""},
        {{"--frames=abc"}, 2, std::string("client: bad frame count 'abc'\n") + TRY_HELP, ""},
        {{"--frames", "0"}, 2, std::string("client: bad frame count '0'\n") + TRY_HELP, ""},
        {{"--frames=2", "--seconds=1"},
         2,
         std::string("client: give only one of --frames and --seconds\n") + TRY_HELP,
         ""},
        {{"--print-tree=yes"},
         2,
         std::string("client: option '--print-tree' takes no value\n") + TRY_HELP,
         ""},
        {{"--back-key-at", "-3"},
         2,
         std::string("client: bad frame number '-3' for --back-key-at\n") + TRY_HELP,
         ""},
        {{"stray"}, 2, std::string("client: unexpected argument 'stray'\n") + TRY_HELP, ""},
        {{"--resources=" + m_dir.sub("missing")},
         1,
         "client: resource folder '" + m_dir.sub("missing") + "' not found\n",
         ""},
        {{"--resources", m_dir.sub("notables"), "--data", strData},
         1,
         "client: resource folder '" + m_dir.sub("notables") + "' holds no tables (Data/*.tab)\n",
         ""},
        {{"--resources=" + m_strRes, "--data=" + strData, "--frames=2", "--screenshot", "nofolder/shot.png"},
         1,
         "client: screenshot folder '" + strData + "/nofolder' does not exist\n",
         ""},
        // A screenshot that cannot be written (its name is a folder) fails the run.
        {{"--resources=" + m_strRes, "--data=" + strData, "--frames=2", "--screenshot=shots"},
         1,
         "client: resources '...",
         ""},
        {{"--answer-wrong"}, 2, std::string("client: --answer-wrong needs --play\n") + TRY_HELP, ""},
        {{"--play", "--sample-player"},
         2,
         std::string("client: give only one of --play and --sample-player\n") + TRY_HELP,
         ""},
        // The play driver without a game server: the logo, then its frames run out.
        {{"--resources=" + m_strRes, "--data", strData, "--frames", "3", "--play"},
         1,
         "client: resources '...",
         "reached 47 CLoginLogoUI\n"},
        // Both forms of a value, and a run that ends by itself after its frames.
        {{"--resources=" + m_strRes, "--data", strData, "--frames", "2", "--offline"},
         0,
         "client: resources '...",
         ""},
    };
    for (const SCase& c : cases)
    {
        std::string strArgs;
        for (const std::string& strArg : c.vecArgs)
            strArgs += " " + strArg;
        SCOPED_TRACE(strArgs);
        const testsupport::SProgramResult result = Run(c.vecArgs);
        EXPECT_EQ(c.nStatus, result.nStatus);
        // Length of the text before the dots. Texts under three characters get 0, because size()
        // is unsigned and the subtraction would wrap. "client: resources '..." has 22 characters,
        // so nDots is 19 and those 19 must open standard error; an empty strErr goes to the exact
        // comparison.
        const size_t nDots = c.strErr.size() >= 3 ? c.strErr.size() - 3 : 0;
        if (c.strErr.size() >= 3 && c.strErr.compare(nDots, 3, "...") == 0)
        {
            EXPECT_EQ(0u, result.strErr.find(c.strErr.substr(0, nDots))) << result.strErr;
        }
        else
        {
            EXPECT_EQ(c.strErr, result.strErr);
        }
        if (c.strOutStart.empty())
        {
            EXPECT_EQ("", result.strOut);
        }
        else
        {
            EXPECT_EQ(0u, result.strOut.find(c.strOutStart)) << result.strOut;
        }
    }
}

TEST_F(ClientProgramTest, PrintTreeLeavesOnlyTheTreeOnStandardOutput)
{
    const testsupport::SProgramResult result =
        Run({"--resources", m_strRes, "--data", m_dir.sub("data"), "--frames", "30", "--print-tree"});
    ASSERT_EQ(0, result.nStatus) << result.strErr;
    // Every line of standard output is a node of the tree: its class, then its tag.
    std::istringstream lines(result.strOut);
    std::string strLine;
    int nLines = 0;
    while (std::getline(lines, strLine))
    {
        ++nLines;
        // An empty or all-blank line gives npos and ends the test here. An odd indent fails as
        // well, since nodes are indented in steps of two spaces.
        const size_t nIndent = strLine.find_first_not_of(' ');
        ASSERT_NE(std::string::npos, nIndent) << strLine;
        EXPECT_EQ(0u, nIndent % 2) << strLine;
        EXPECT_NE(std::string::npos, strLine.find(" tag=", nIndent)) << strLine;
    }
    // find gives 0 only for a match at the very start, so the first line is the unindented Scene
    // node and nothing was printed ahead of it.
    EXPECT_EQ(0u, result.strOut.find("Scene tag="));
    EXPECT_GT(nLines, 3);
    // The game's console lines and the client's status lines went to standard error.
    EXPECT_NE(std::string::npos, result.strErr.find("======Log Path = /sdcard/corvanheim/clientLog.txt\n"));
    EXPECT_NE(std::string::npos, result.strErr.find("client: ran 30 frames"));
}

} // namespace

namespace
{

TEST_F(ClientProgramTest, TheSamplePlayersNoticeRunsOnTheNoticeBar)
{
    const testsupport::SProgramResult result = Run({"--resources", m_strRes, "--data", m_dir.sub("data"),
                                                    "--frames", "30", "--sample-player", "--print-tree"});
    ASSERT_EQ(0, result.nStatus) << result.strErr;
    const size_t nBar = result.strOut.find("name=\"NoticeUI\"");
    ASSERT_NE(std::string::npos, nBar) << result.strOut;
    // Searching from nBar on passes over the same text if it also stands earlier in the printout.
    const size_t nLine = result.strOut.find("text=\"Welcome back, Sample!\"", nBar);
    ASSERT_NE(std::string::npos, nLine) << result.strOut;
    // Steps back to the line break before the text, so that a RichText on an earlier line does not
    // count.
    const size_t nStart = result.strOut.rfind('\n', nLine);
    EXPECT_NE(std::string::npos, result.strOut.find("RichText", nStart)) << result.strOut.substr(nStart, 200);
}

} // namespace
