/*
 * Runs the respack program as a child process on files in a temporary folder and checks its output
 * with the AES class, given the same key. RunTool goes through the shell and yields only the exit
 * status; the last test uses RunProgram to compare messages word for word as well. The statuses
 * form a small contract: 0 for success, 1 for a file that cannot be read or decoded, 2 for wrong
 * arguments. The tests are skipped when the program is not there.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Support/AES.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace
{

using Bytes = std::vector<unsigned char>;

// Given to both the tool and m_aes, so that one can read what the other wrote.
const char kVectorKey[] = "3A7E91C04B6D28F5E13C97A0D46B82E5F09A1C3D7E64B820";
const char kVectorIv[] = "9384756192837465";

// A file that cannot be opened reads as empty, which is why the marked sample is checked for
// content before it is used. Binary mode keeps line ends as they are.
Bytes ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Makes the folders above the file first, since opening a stream does not create them.
void WriteFile(const fs::path& path, const Bytes& data)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write((const char*)data.data(), (std::streamsize)data.size());
}

// The tool is built beside the test binary.
fs::path ToolPath()
{
    char buf[4096];
    // readlink writes no closing zero, so one byte of the buffer is kept free for it.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    // The empty path does not exist either, so SetUp skips the test in this case too.
    if (n <= 0)
        return {};
    buf[n] = 0;
    return fs::path(buf).parent_path() / "respack";
}

int RunTool(const std::string& strArgs)
{
    // Output is thrown away here; only the status counts. The quotes let the tool's path contain
    // blanks.
    std::string strCmd = "'" + ToolPath().string() + "' " + strArgs + " >/dev/null 2>&1";
    int nStatus = std::system(strCmd.c_str());
    // A tool ended by a signal gives -1, which matches none of the expected statuses.
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
}

// Quotes a path for the shell in RunTool. The path itself must not contain a single quote.
std::string Q(const fs::path& path)
{
    return "'" + path.string() + "'";
}

class RespackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test's body from running.
        if (!fs::exists(ToolPath()))
            GTEST_SKIP() << "respack not built";
        ASSERT_TRUE(m_aes.SetKeyIv(kVectorKey, kVectorIv));
        m_dir = m_temp.path();
    }
    std::string KeyArgs() const { return std::string("--key ") + kVectorKey + " --iv " + kVectorIv; }

    testsupport::TempDir m_temp;
    fs::path m_dir;
    AES m_aes;
};

} // namespace

TEST_F(RespackTest, MarksAFolderInPlaceAndDecodesBack)
{
    const fs::path res = m_dir / "res";
    // Carries \r\n line ends, which have to survive marking and decoding byte for byte.
    const Bytes table = {'i', 'd', '\t', 'n', '\r', '\n', '1', '\t', 'x', '\r', '\n'};
    // 5000 is no multiple of the 16-byte AES block, and since 251 is prime the pattern does not
    // repeat in step with the blocks.
    Bytes big(5000);
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = (unsigned char)(i % 251);
    const Bytes marked = ReadFile(std::string(TEST_VECTORS_DIR) + "/marked/short37.marked");
    ASSERT_FALSE(marked.empty());
    WriteFile(res / "Data" / "Text.tab", table);
    WriteFile(res / "UI" / "deep" / "big.bin", big);
    WriteFile(res / "empty.txt", {});
    // A file that is marked already has to come through unchanged, not marked twice.
    WriteFile(res / "already.tab", marked);

    // Without a command word the tool marks, and a folder is walked through with its subfolders;
    // the second pass below spells out "mark".
    ASSERT_EQ(0, RunTool(KeyArgs() + " " + Q(res)));
    const Bytes first = ReadFile(res / "Data" / "Text.tab");
    for (const fs::path& p : {res / "Data" / "Text.tab", res / "UI" / "deep" / "big.bin"})
        EXPECT_TRUE(m_aes.IsMarkFile((const char*)ReadFile(p).data(), (long)ReadFile(p).size())) << p;
    EXPECT_TRUE(ReadFile(res / "empty.txt").empty());
    EXPECT_TRUE(ReadFile(res / "already.tab") == marked);

    // A second pass finds everything marked or empty and changes nothing.
    ASSERT_EQ(0, RunTool(KeyArgs() + " mark " + Q(res)));
    EXPECT_TRUE(ReadFile(res / "Data" / "Text.tab") == first);

    Bytes data = ReadFile(res / "UI" / "deep" / "big.bin");
    ASSERT_TRUE(m_aes.DecodeData(data));
    EXPECT_TRUE(data == big);

    const fs::path out = m_dir / "out" / "Text.tab";
    // The folder "out" does not exist yet; the tool creates it.
    ASSERT_EQ(0, RunTool(KeyArgs() + " decode " + Q(res / "Data" / "Text.tab") + " -o " + Q(out)));
    EXPECT_TRUE(ReadFile(out) == table);
}

TEST_F(RespackTest, MarksOneFileToAnotherPath)
{
    const fs::path src = m_dir / "plain.txt", dst = m_dir / "packed" / "plain.txt";
    const Bytes content(40, 'p');
    WriteFile(src, content);
    // With -o the source stays as it was and only the target, in a new folder, is marked.
    ASSERT_EQ(0, RunTool(KeyArgs() + " " + Q(src) + " -o " + Q(dst)));
    EXPECT_TRUE(ReadFile(src) == content);
    Bytes data = ReadFile(dst);
    EXPECT_TRUE(m_aes.IsMarkFile((const char*)data.data(), (long)data.size()));
    ASSERT_TRUE(m_aes.DecodeData(data));
    EXPECT_TRUE(data == content);
}

TEST_F(RespackTest, ExitStatusOfBadUse)
{
    const fs::path plain = m_dir / "plain.txt";
    WriteFile(plain, {'a', 'b', 'c'});
    struct Case
    {
        std::string strArgs;
        int nStatus;
    };
    // Bad use is an unknown option, a key of the wrong length, a key without its iv, no input at
    // all, or decode without -o. The last two cases name no key and still get as far as the file,
    // so they end with 1 and not 2.
    const Case cases[] = {
        {"--help", 0},
        {"", 2},
        {"--frobnicate " + Q(plain), 2},
        {"--key 0011 --iv 9384756192837465 " + Q(plain), 2},
        {std::string("--key ") + kVectorKey + " " + Q(plain), 2},
        {"decode " + Q(plain), 2},
        {"decode " + Q(plain) + " -o " + Q(m_dir / "x"), 1}, // not marked
        {Q(m_dir / "missing.txt"), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.nStatus, RunTool(c.strArgs)) << c.strArgs;
    // None of the runs above may have touched the input.
    EXPECT_TRUE((ReadFile(plain) == Bytes{'a', 'b', 'c'}));
}

TEST_F(RespackTest, ReadsTheKeyFromAFileAndSaysWhyItFails)
{
    const std::string strTool = ToolPath().string();
    const fs::path plain = m_dir / "plain.txt", keyFile = m_dir / "resource.key";
    const Bytes content(64, 'k');
    WriteFile(plain, content);
    // The temporary stream is closed at the end of this statement, so the key file is complete
    // before the tool reads it.
    std::ofstream(keyFile) << "  " << kVectorKey << "\n";

    // --opt=value and --opt value alike; the key file's blanks and line end are not part of the key.
    testsupport::SProgramResult result =
        testsupport::RunProgram(strTool, {"--key-file=" + keyFile.string(), "--iv", kVectorIv, plain.string(),
                                          "-o", (m_dir / "out").string()});
    ASSERT_EQ(0, result.nStatus) << result.strErr;
    Bytes data = ReadFile(m_dir / "out");
    ASSERT_TRUE(m_aes.DecodeData(data));
    EXPECT_TRUE(data == content);

    struct Case
    {
        std::vector<std::string> vecArgs;
        int nStatus;
        std::string strErr;
    };
    // Follows the messages of wrong use (status 2); errors about files (status 1) come without it.
    const std::string strTry = "Try 'respack --help' for more information.\n";
    const std::string strMissing = (m_dir / "missing.key").string();
    // Arguments are passed as a list here, so paths go in without Q's quotes. A wrong option
    // written with "=" is named in the message without its value.
    const Case cases[] = {
        {{"--key-file", strMissing, "--iv", kVectorIv, plain.string()},
         1,
         "respack: cannot read key file " + strMissing + ": No such file or directory\n"},
        {{"--key-file", keyFile.string(), "--key", kVectorKey, "--iv", kVectorIv, plain.string()},
         2,
         "respack: give only one of --key and --key-file\n" + strTry},
        {{"--key-file", keyFile.string(), plain.string()},
         2,
         "respack: a key (--key or --key-file) and --iv go together\n" + strTry},
        {{"--frobnicate=1", plain.string()}, 2, "respack: unknown option '--frobnicate'\n" + strTry},
        {{plain.string(), "--iv"}, 2, "respack: option '--iv' needs a value\n" + strTry},
        {{(m_dir / "missing.txt").string()},
         1,
         "respack: cannot read " + (m_dir / "missing.txt").string() + ": No such file or directory\n"},
        {{"decode", m_dir.string(), "-o", (m_dir / "x").string()},
         1,
         "respack: cannot read " + m_dir.string() + ": Is a directory\n"},
    };
    for (const Case& c : cases)
    {
        // Names the failing case by its first argument, so each case needs at least one.
        SCOPED_TRACE(c.vecArgs.front());
        result = testsupport::RunProgram(strTool, c.vecArgs);
        EXPECT_EQ(c.nStatus, result.nStatus);
        EXPECT_EQ(c.strErr, result.strErr);
    }
    result = testsupport::RunProgram(strTool, {"--version"});
    EXPECT_EQ(0, result.nStatus);
    // Only the start of the line is fixed; the version after it may change.
    EXPECT_EQ(0u, result.strOut.find("respack ")) << result.strOut;
    EXPECT_TRUE(ReadFile(plain) == content);
}
