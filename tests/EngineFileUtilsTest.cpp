/*
 * Checks how file names are resolved, read, written and removed, using real files in a temporary
 * folder. The fixture gives a new FileUtils two roots there: a resource folder, which search paths
 * are resolved against, and a data folder, which holds written files and bounds what may be
 * deleted. Reads pass from name lookup through the decode hook to the caller, while device paths
 * under /sdcard are redirected into the data folder. The removal tests place files and links
 * outside that folder and confirm that they survive.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineLog.h"
#include "engine/FileUtils.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::FileUtils;
using testsupport::TempDir;

namespace
{

class EngineFileUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Starts from a new instance, so that roots, search paths or a decode hook set by an
        // earlier test cannot leak in. Both roots must be set before a test touches a path.
        FileUtils::destroyInstance();
        m_pFiles = FileUtils::getInstance();
        m_pFiles->setResourceRoot(m_dir.sub("res"));
        m_pFiles->setDataRoot(m_dir.sub("data"));
        // The sink captures the fixture, so TearDown has to put the previous one back before this
        // object goes away.
        m_prevSink = engine::setEngineLogSink([this](const std::string& line) { m_vecLog.push_back(line); });
    }
    void TearDown() override
    {
        engine::setEngineLogSink(m_prevSink);
        FileUtils::destroyInstance();
    }
    // An empty name gives the folder itself with a trailing slash, the form in which search paths
    // are reported.
    std::string res(const std::string& name) const { return m_dir.sub("res/" + name); }
    std::string data(const std::string& name) const { return m_dir.sub("data/" + name); }

    TempDir m_dir;
    FileUtils* m_pFiles = nullptr;
    engine::EngineLogSink m_prevSink;
    std::vector<std::string> m_vecLog;
};

TEST_F(EngineFileUtilsTest, SearchPathsResolveInOrderAgainstTheResourceFolder)
{
    m_dir.writeFile("res/Data/a.tab", "root");
    m_dir.writeFile("res/Upd/Data/a.tab", "update");
    m_dir.writeFile("res/Script/Main.lua", "script");
    m_dir.writeFile("elsewhere/only.txt", "abs");

    // The default list is the resource folder alone.
    EXPECT_EQ(m_pFiles->getSearchPaths(), std::vector<std::string>{res("")});
    EXPECT_EQ(m_pFiles->fullPathForFilename("Data/a.tab"), res("") + "Data/a.tab");

    // Covers four ways to write an entry: without a slash, with one, absolute, and empty. Relative
    // entries are joined to the resource folder, a missing slash is added, and the empty entry
    // stands for the resource folder itself.
    m_pFiles->setSearchPaths({"Upd", "Script/", m_dir.sub("elsewhere"), ""});
    std::vector<std::string> resolved = {res("Upd/"), res("Script/"), m_dir.sub("elsewhere/"), res("")};
    EXPECT_EQ(m_pFiles->getSearchPaths(), resolved);

    // An empty expected path means not found.
    struct Case
    {
        const char* name;
        std::string expected;
    } cases[] = {
        {"Data/a.tab", res("Upd/") + "Data/a.tab"}, // the first path that has it wins
        {"Main.lua", res("Script/") + "Main.lua"},
        {"only.txt", m_dir.sub("elsewhere/") + "only.txt"},
        {"Data", ""}, // folders are not files
        {"missing.txt", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_pFiles->fullPathForFilename(c.name), c.expected) << c.name;
    EXPECT_EQ(m_pFiles->getStringFromFile("Data/a.tab"), "update");

    // The list read back can be set again unchanged (what the boot scene does when it prepends).
    m_pFiles->setSearchPaths(m_pFiles->getSearchPaths());
    // Entries that are already resolved must not be prefixed a second time, or each round trip
    // would make the paths longer.
    EXPECT_EQ(m_pFiles->getSearchPaths(), resolved);
    // The flag puts the new entry in front of the others, which is why a.tab is now found by its
    // bare name.
    m_pFiles->addSearchPath("Data", true);
    EXPECT_EQ(m_pFiles->getSearchPaths().front(), res("Data/"));
    EXPECT_TRUE(m_pFiles->isFileExist("a.tab"));
    // Folders have their own lookup: the same name gave an empty path when it was looked up as a
    // file.
    EXPECT_TRUE(m_pFiles->isDirectoryExist("Data"));
    EXPECT_FALSE(m_pFiles->isDirectoryExist("Nope"));

    // Absolute names pass through when the file exists.
    EXPECT_EQ(m_pFiles->fullPathForFilename(res("Data/a.tab")), res("Data/a.tab"));
    EXPECT_EQ(m_pFiles->fullPathForFilename(res("Data/zzz.tab")), "");

    // Changing the resource root moves the relative entries with it.
    m_dir.writeFile("res2/Script/Main.lua", "other");
    m_pFiles->setSearchPaths({"Script"});
    m_pFiles->setResourceRoot(m_dir.sub("res2"));
    // No search path was set after the root changed, so the entry has to be resolved against the
    // current root and not fixed when it was added.
    EXPECT_EQ(m_pFiles->getStringFromFile("Main.lua"), "other");
}

TEST_F(EngineFileUtilsTest, EveryWholeFileReadGoesThroughTheDecodeHook)
{
    m_dir.writeFile("res/plain.txt", "plain");
    m_dir.writeFile("res/marked.bin", "MARK:secret");
    m_dir.writeFile("res/broken.bin", "MARK:");
    std::vector<std::string> seen;
    // The hook receives the raw bytes, may replace them in place, and returns false to make the
    // read fail. This one treats a five-byte "MARK:" prefix as its sign of encoded content and
    // leaves other files as they are.
    m_pFiles->setDecodeHook(
        [&seen](std::vector<unsigned char>& bytes)
        {
            std::string raw(bytes.begin(), bytes.end());
            seen.push_back(raw);
            if (raw.compare(0, 5, "MARK:") != 0)
                return true;
            // Exactly five bytes means a marker with nothing after it.
            if (raw.size() == 5)
                return false; // undecodable
            // "MARK:secret" loses its first 5 characters and becomes "decoded(secret)". It grows
            // from 11 to 15 bytes, so the reader must take the size from the vector after the hook
            // has run.
            std::string decoded = "decoded(" + raw.substr(5) + ")";
            bytes.assign(decoded.begin(), decoded.end());
            return true;
        });
    EXPECT_EQ(m_pFiles->getStringFromFile("plain.txt"), "plain");
    EXPECT_EQ(m_pFiles->getStringFromFile("marked.bin"), "decoded(secret)");
    engine::Data data = m_pFiles->getDataFromFile("marked.bin");
    EXPECT_EQ(data.toString(), "decoded(secret)");
    // A failed decode and a missing file look the same to the caller: both give null data.
    EXPECT_TRUE(m_pFiles->getDataFromFile("broken.bin").isNull());
    EXPECT_TRUE(m_pFiles->getDataFromFile("missing.bin").isNull());
    // marked.bin is listed twice because each read runs the hook again; decoded content is not
    // reused. missing.bin is absent, as there were no bytes to pass on.
    EXPECT_EQ(seen, (std::vector<std::string>{"plain", "MARK:secret", "MARK:secret", "MARK:"}));

    // Without a hook the raw bytes come back. Clearing it also drops the reference to the local
    // vector.
    m_pFiles->setDecodeHook(nullptr);
    EXPECT_EQ(m_pFiles->getStringFromFile("marked.bin"), "MARK:secret");
}

TEST_F(EngineFileUtilsTest, RemoveDirectoryRefusesEverythingOutsideTheDataFolder)
{
    m_dir.writeFile("outside/sub/keep.txt", "keep");
    m_dir.writeFile("data/inner/keep.txt", "keep");
    // The link lies inside the data folder but points out of it, so comparing path text alone
    // would accept what is behind it.
    ASSERT_EQ(symlink(m_dir.sub("outside").c_str(), data("escape").c_str()), 0);

    // Removal is expected to fail for every row, while owned is the answer expected from
    // isOwnedPath. The two differ only for the data folder itself, which is owned but may not be
    // deleted. An empty path is not taken to mean that folder.
    struct Case
    {
        std::string path;
        bool owned;
    } refused[] = {
        {"", false},
        {"/", false},
        {data(""), true}, // the data folder itself
        {m_dir.sub("data/.."), false},
        {data("inner/../../outside"), false}, // ".." climbs out after normalising
        {"../outside", false},                // relative paths are taken against the data folder
        {m_dir.sub("outside"), false},
        {data("escape/sub"), false}, // inside only on paper: the link leads out
        {"/tmp", false},
    };
    for (const Case& c : refused)
    {
        m_vecLog.clear();
        EXPECT_FALSE(m_pFiles->removeDirectory(c.path)) << c.path;
        // Each refusal logs exactly one line. The log is cleared per row, so a silent or repeated
        // message is traced to its path.
        EXPECT_EQ(m_vecLog.size(), 1u) << c.path;
        EXPECT_EQ(m_pFiles->isOwnedPath(c.path), c.owned) << c.path;
    }
    EXPECT_TRUE(fs::exists(m_dir.sub("outside/sub/keep.txt")));
    EXPECT_TRUE(fs::exists(data("inner/keep.txt")));
    EXPECT_TRUE(m_pFiles->isOwnedPath(data("inner")));
    // Ownership does not require the path to exist, and a relative one is judged from the data
    // folder.
    EXPECT_TRUE(m_pFiles->isOwnedPath("not/yet/made"));
}

TEST_F(EngineFileUtilsTest, RemoveDirectoryRemovesLinksNotTheirTargets)
{
    m_dir.writeFile("outside/keep.txt", "keep");
    m_dir.writeFile("data/tree/a/b/file.txt", "x");
    m_dir.writeFile("data/tree/top.txt", "x");
    // Links are placed at three spots: deep in the tree, at its top level, and as the path to be
    // removed. Following any of them would delete keep.txt.
    ASSERT_EQ(symlink(m_dir.sub("outside").c_str(), data("tree/a/dirlink").c_str()), 0);
    ASSERT_EQ(symlink(m_dir.sub("outside/keep.txt").c_str(), data("tree/filelink").c_str()), 0);
    ASSERT_EQ(symlink(m_dir.sub("outside").c_str(), data("toplink").c_str()), 0);

    EXPECT_TRUE(m_pFiles->removeDirectory(data("tree")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(data("tree"))));
    // A link may itself be removed, although a path leading through a link to the outside is
    // refused.
    EXPECT_TRUE(m_pFiles->removeDirectory("toplink"));
    // symlink_status looks at the link itself. A plain exists() follows it, and would report a
    // leftover link as gone if its target had been deleted.
    EXPECT_FALSE(fs::exists(fs::symlink_status(data("toplink"))));
    EXPECT_EQ(TempDir::readFile(m_dir.sub("outside/keep.txt")), "keep");
    // Removing something that is not there counts as success, so callers need not check first.
    EXPECT_TRUE(m_pFiles->removeDirectory(data("never-existed")));
}

TEST_F(EngineFileUtilsTest, DevicePathsLandInTheDataFolder)
{
    // Only the whole component /sdcard is replaced, so /sdcardx stays as it is. A trailing slash
    // is kept, and paths that do not match come back unchanged.
    struct Case
    {
        const char* path;
        std::string expected;
    } cases[] = {
        {"/sdcard/corvanheim/clientLog.txt", data("sdcard/corvanheim/clientLog.txt")},
        {"/sdcard", data("sdcard")},
        {"/sdcard/dir/", data("sdcard/dir/")},
        {"/sdcardx/a", "/sdcardx/a"},
        {"/sdcard/../etc/passwd", "/sdcard/../etc/passwd"}, // not under /sdcard once normalised
        {"relative/x", "relative/x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_pFiles->mapDevicePath(c.path), c.expected) << c.path;

    // From here on the unmapped device path is passed in, so each call has to do the mapping
    // itself. Reading through the real location proves where the bytes went.
    ASSERT_TRUE(m_pFiles->createDirectory("/sdcard/corvanheim"));
    EXPECT_TRUE(m_pFiles->writeStringToFile("line\n", "/sdcard/corvanheim/clientLog.txt"));
    EXPECT_EQ(TempDir::readFile(data("sdcard/corvanheim/clientLog.txt")), "line\n");
    EXPECT_TRUE(m_pFiles->isFileExist("/sdcard/corvanheim/clientLog.txt"));
    EXPECT_EQ(m_pFiles->getStringFromFile("/sdcard/corvanheim/clientLog.txt"), "line\n");
    EXPECT_TRUE(m_pFiles->isOwnedPath("/sdcard/corvanheim"));
    EXPECT_TRUE(m_pFiles->removeDirectory("/sdcard/corvanheim"));
    EXPECT_FALSE(fs::exists(data("sdcard/corvanheim")));
}

TEST_F(EngineFileUtilsTest, WritesReplaceTheFileByRenameAndLeaveNoTemporaries)
{
    EXPECT_EQ(m_pFiles->getWritablePath(), data(""));
    // Creates the missing parents a and a/b as well.
    ASSERT_TRUE(m_pFiles->createDirectory("a/b/c"));
    EXPECT_TRUE(fs::is_directory(data("a/b/c")));
    std::string file = data("a/b/c/f.txt");
    ASSERT_TRUE(m_pFiles->writeStringToFile("old content", file));

    // A reader that opened the old file keeps seeing all of it: the new content is a new
    // file renamed over the name, never the old one truncated and rewritten.
    int fd = open(file.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    std::vector<unsigned char> bytes = {'n', 'e', 'w'};
    ASSERT_TRUE(m_pFiles->writeDataToFile(engine::Data(bytes), file));
    // Zero-filled and longer than the content, so the 11 bytes read below remain a terminated
    // string.
    char buf[32] = {};
    // The old text is 11 bytes and the new one 3. Had the file been rewritten in place, this
    // descriptor would read "new" instead.
    EXPECT_EQ(read(fd, buf, sizeof(buf)), 11);
    EXPECT_STREQ(buf, "old content");
    close(fd);
    EXPECT_EQ(TempDir::readFile(file), "new");

    int entries = 0;
    for (const auto& entry : fs::directory_iterator(data("a/b/c")))
    {
        (void)entry;
        ++entries;
    }
    // Two writes leave just f.txt, so the temporary file has been renamed away and not left beside
    // it.
    EXPECT_EQ(entries, 1);
    // Writing does not create missing folders, so createDirectory has to come first.
    EXPECT_FALSE(m_pFiles->writeStringToFile("x", data("no/such/folder/f.txt")));
    EXPECT_FALSE(m_pFiles->writeStringToFile("x", ""));
}

} // namespace
