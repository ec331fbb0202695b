/*
 * Tests how AssetsManager compares versions, checks for an update and installs a downloaded
 * package, against local HTTP servers and a temporary data root. The usual path is to put a
 * version file and a package on the server, create a manager, and call download(), which checks,
 * starts the update and pumps HTTP until the Recorder has a success or an error. Tests then
 * compare the Recorder, the log and a full listing of the storage folder. HttpClient, FileUtils,
 * UserDefault and Limits are shared by the whole process, so the fixture recreates the first
 * three, and tests that change a limit reset it at their end.
 */
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AssetsManager.h"
#include "engine/Director.h"
#include "engine/EngineLog.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Limits.h"
#include "engine/UserDefault.h"
#include "devserver/LoopbackHttpServer.h"
#include "support/TempDir.h"
#include "support/UpdateFixture.h"

using engine::AssetsManager;
using ErrorCode = engine::AssetsManager::ErrorCode;
using testsupport::MakeZip;
using testsupport::PumpHttpUntil;
using testsupport::ZipEntry;

namespace
{

namespace fs = std::filesystem;

// Collects the delegate calls for later comparison. Tests clear it by assigning a new Recorder to
// the same object, so the pointer held by a manager stays valid.
struct Recorder : engine::AssetsManagerDelegateProtocol
{
    void onError(ErrorCode code) override { vecErrors.push_back(static_cast<int>(code)); }
    void onProgress(int percent) override { vecProgress.push_back(percent); }
    void onSuccess() override { ++nSuccesses; }
    // Either outcome ends a wait; progress alone does not.
    bool done() const { return nSuccesses > 0 || !vecErrors.empty(); }

    std::vector<int> vecErrors;
    std::vector<int> vecProgress;
    int nSuccesses = 0;
};

// Long contents are compared by size and hash, so that a failure prints short.
std::string Summary(const std::string& content)
{
    // Up to 64 bytes the text itself is kept, so a mismatch in a small file can be read directly
    // from the failure message.
    if (content.size() <= 64)
        return content;
    return std::to_string(content.size()) + " bytes #" + std::to_string(std::hash<std::string>()(content));
}

// Every file and link below a folder with its content or target.
std::map<std::string, std::string> Tree(const std::string& root)
{
    std::map<std::string, std::string> tree;
    std::error_code ec;
    // A missing folder gives an empty map, the same as an empty folder.
    if (!fs::exists(root, ec))
        return tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it)
    {
        std::string relative = it->path().lexically_relative(root).string();
        // Must come before the file test: is_regular_file follows links, so a link to a file would
        // otherwise be listed with the content of its target.
        if (it->is_symlink())
        {
            tree[relative] = "-> " + fs::read_symlink(it->path()).string();
        }
        else if (it->is_regular_file())
        {
            tree[relative] = Summary(testsupport::TempDir::readFile(it->path().string()));
        }
        else
        {
            // Folders get a trailing slash and no content, so a missing or left-over empty folder
            // also makes two trees differ.
            tree[relative + "/"] = "";
        }
    }
    return tree;
}

class EngineAssetsManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Drops the instances an earlier test may have left before the data root is set, so that
        // nothing created for another folder stays in use.
        engine::Director::destroyInstance();
        engine::HttpClient::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setDataRoot(m_data.path());
        engine::HttpClient::getInstance()->setConnectTimeoutMs(2000);
        engine::HttpClient::getInstance()->setTotalTimeoutMs(5000);
        // The sink captures this fixture, so it must be replaced before the fixture is gone. The
        // lock lets lines arrive from another thread while a test counts them.
        m_previousSink = engine::setEngineLogSink(
            [this](const std::string& line)
            {
                std::lock_guard<std::mutex> lock(m_logMutex);
                m_vecLog.push_back(line);
            });
        // No test package contains this file, so it shows whether an installation merges into the
        // folder or replaces it.
        m_data.writeFile("sdcard/game/Resources/keep.txt", "kept");
        m_data.writeFile("sdcard/game/Resources/Data/a.txt", "old a");
        m_server.put("/version.txt", "1.0.0.2\n");
    }
    void TearDown() override
    {
        // The client goes first, while the sink and the members it writes to still exist; then the
        // previous sink is put back.
        engine::HttpClient::destroyInstance();
        engine::setEngineLogSink(m_previousSink);
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    std::string storage() const { return m_data.sub("sdcard/game/Resources"); }
    std::unique_ptr<AssetsManager> makeManager(const std::string& storagePath = "/sdcard/game/Resources/")
    {
        auto manager = std::make_unique<AssetsManager>(m_server.url(kPackage), m_server.url("/version.txt"),
                                                       storagePath);
        // The manager gets a plain pointer to the fixture's recorder, which outlives the managers
        // because they are local to the tests.
        manager->setDelegate(&m_recorder);
        manager->setConnectionTimeout(5);
        return manager;
    }
    // Checks for 1.0.0.2 over a stored 1.0.0.1, then downloads and waits for the outcome.
    void download(AssetsManager& manager)
    {
        manager.setVersion("1.0.0.1");
        // A failed ASSERT here leaves only this helper; the calling test runs on and fails on its
        // own expectations.
        ASSERT_TRUE(manager.checkUpdate());
        manager.update();
        ASSERT_TRUE(PumpHttpUntil([this] { return m_recorder.done(); }));
    }
    int logLinesWith(const std::string& text)
    {
        // Counts matching lines, not matches: a line that holds the text twice adds one.
        std::lock_guard<std::mutex> lock(m_logMutex);
        int count = 0;
        for (const std::string& line : m_vecLog)
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    static constexpr const char* kPackage = "/packages/1.0.0.2.zip";
    testsupport::TempDir m_data;
    testsupport::UpdateServer m_server;
    Recorder m_recorder;
    std::mutex m_logMutex;
    std::vector<std::string> m_vecLog;
    engine::EngineLogSink m_previousSink;
};

TEST(AssetsManagerVersionTest, VersionsAreFourNumbersComparedInOrder)
{
    struct Parse
    {
        const char* szText;
        AssetsManager::Version expected;
    };
    const Parse parses[] = {
        {"1.2.3.4", {1, 2, 3, 4}},
        {"0.0.0.0", {0, 0, 0, 0}},
        {"10.0.256.999999999", {10, 0, 256, 999999999}},
        {"1.2.3", {0, 0, 0, 0}},
        {"1.2.3.4.5", {0, 0, 0, 0}},
        {"1.2..4", {0, 0, 0, 0}},
        {"1.2.3.x", {0, 0, 0, 0}},
        {"-1.2.3.4", {0, 0, 0, 0}},
        {" 1.2.3.4", {0, 0, 0, 0}},
        {"1.2.3.4.", {0, 0, 0, 0}},
        {"1.2.3.1234567890", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
    };
    for (const Parse& p : parses)
        EXPECT_EQ(AssetsManager::parseVersion(p.szText), p.expected) << p.szText;

    struct Compare
    {
        const char* szA;
        const char* szB;
        int nSign;
    };
    const Compare compares[] = {
        {"1.1.0.0", "1.0.0.5", 1},  {"1.0.0.5", "2.0.0.1", -1},   {"1.0.1.0", "1.0.0.9", 1},
        {"1.0.0.10", "1.0.0.9", 1}, {"1.0.0.9", "1.0.0.9", 0},    {"1.0.0.1", "", 1},
        {"1.0.0", "0.0.0.0", 0},    {"1.0.0.256", "1.0.1.1", -1},
    };
    for (const Compare& c : compares)
    {
        int nResult = AssetsManager::compareVersions(c.szA, c.szB);
        // Reduces the result to -1, 0 or 1, since the test relies on the sign and not on the size.
        EXPECT_EQ((nResult > 0) - (nResult < 0), c.nSign) << c.szA << " vs " << c.szB;
    }
}

TEST_F(EngineAssetsManagerTest, CheckUpdateReadsTheFirstLineOfTheVersionFile)
{
    struct Case
    {
        const char* szBody;
        const char* szStored;
        bool bNewer;
        const char* szServerVersion;
    };
    const Case cases[] = {
        {"1.0.0.2\n", "1.0.0.1", true, "1.0.0.2"},
        {" \t1.1.0.0 \r\nnotes for 1.1", "1.0.0.5", true, "1.1.0.0"},
        {"1.0.0.5", "1.1.0.0", false, "1.0.0.5"},
        {"1.0.0.1", "1.0.0.1", false, "1.0.0.1"},
        {"2.0.0.0", "", true, "2.0.0.0"},
        {"1.0.1\n", "", false, "1.0.1"},
    };
    // One manager serves all cases, so each check has to replace the version text found by the one
    // before.
    auto manager = makeManager();
    for (const Case& c : cases)
    {
        m_server.put("/version.txt", c.szBody);
        manager->setVersion(c.szStored);
        EXPECT_EQ(manager->checkUpdate(), c.bNewer) << c.szBody;
        EXPECT_EQ(manager->getServerVersion(), c.szServerVersion) << c.szBody;
    }
    // With the file gone the text must become empty instead of staying "1.0.1". The failure shows
    // in the return value and is not sent to the delegate.
    m_server.remove("/version.txt");
    EXPECT_FALSE(manager->checkUpdate());
    EXPECT_EQ(manager->getServerVersion(), "");
    EXPECT_TRUE(m_recorder.vecErrors.empty());
}

// A version server that accepts and then holds its reply gives up after the reply wait, not
// after the connection timeout.
TEST_F(EngineAssetsManagerTest, CheckUpdateWaitsOnlyAFewSecondsForAReplyOnceConnected)
{
    // The three times are far apart so that the outcome tells which one applied: 1 s for the
    // reply, 8 s until the server answers, and 20 s for connecting.
    engine::Limits::get().m_nVersionReplySeconds = 1;
    testsupport::LoopbackHttpServer slow(
        [](const testsupport::LoopbackHttpServer::Request&)
        {
            testsupport::LoopbackHttpServer::Reply reply;
            // A valid newer version, so a check that waited for the reply would return true and
            // fail the test.
            reply.strBody = "1.0.0.2\n";
            reply.nDelayMs = 8000;
            return reply;
        });
    auto manager = std::make_unique<AssetsManager>(m_server.url(kPackage), slow.url("/version.txt"),
                                                   "/sdcard/game/Resources/");
    manager->setConnectionTimeout(20);
    EXPECT_FALSE(manager->checkUpdate());
    EXPECT_EQ(manager->getServerVersion(), "");
    EXPECT_EQ(logLinesWith("no whole reply within 1000 ms of connecting"), 1);
    // The limits are shared by the process; without this, later version checks would also run with
    // one second.
    engine::Limits::reset();
}

TEST_F(EngineAssetsManagerTest, GoodPackageIsMovedIntoTheStorageFolder)
{
    // Covers a folder entry, a file that replaces an old one, files whose parent folder has no
    // entry of its own, a name starting with "./", and a link that stays inside the package.
    m_server.put(kPackage, MakeZip({{"Data/", "", ZipEntry::FOLDER},
                                    {"Data/a.txt", "new a"},
                                    {"Data/deep/b.txt", Summary(std::string(100000, 'b'))},
                                    {"./Script/Main.lua", "print('x')", ZipEntry::FILE, true},
                                    {"alias", "Data/a.txt", ZipEntry::LINK}}));
    auto manager = makeManager();
    EXPECT_FALSE(manager->isVerifyingPackages());
    // Without a key the package is accepted, but creating the manager writes one line saying so.
    EXPECT_EQ(logLinesWith("not verified"), 1);
    download(*manager);

    EXPECT_EQ(m_recorder.nSuccesses, 1);
    EXPECT_TRUE(m_recorder.vecErrors.empty());
    ASSERT_FALSE(m_recorder.vecProgress.empty());
    EXPECT_EQ(m_recorder.vecProgress.front(), 0);
    EXPECT_EQ(m_recorder.vecProgress.back(), 100);
    // Equal neighbours are allowed; the progress just may not go back.
    EXPECT_TRUE(std::is_sorted(m_recorder.vecProgress.begin(), m_recorder.vecProgress.end()));
    // The old keep.txt survives next to the new files, missing parent folders are created, and the
    // link is stored as a link with its relative target.
    std::map<std::string, std::string> expected = {
        {"keep.txt", "kept"},
        {"Data/", ""},
        {"Data/a.txt", "new a"},
        {"Data/deep/", ""},
        {"Data/deep/b.txt", Summary(std::string(100000, 'b'))},
        {"Script/", ""},
        {"Script/Main.lua", "print('x')"},
        {"alias", "-> Data/a.txt"},
    };
    EXPECT_EQ(Tree(storage()), expected);
    EXPECT_FALSE(fs::exists(storage() + ".part"));
    EXPECT_FALSE(manager->isDownloading());
    // The version is stored once the package is in place.
    EXPECT_EQ(manager->getVersion(), "1.0.0.2");
}

TEST_F(EngineAssetsManagerTest, RefusedPackagesLeaveTheStorageFolderUntouched)
{
    std::string good = MakeZip({{"Data/a.txt", "new a"}, {"Data/b.txt", std::string(5000, 'q')}});
    std::string corrupt =
        MakeZip({{"Data/a.txt", "new a"}, {"Data/b.txt", "intact content", ZipEntry::FILE, true}});
    // Changes one byte of the content while the stored CRC stays as it was. The search needs the
    // text to stand uncompressed in the archive.
    corrupt[corrupt.find("intact")] = 'I';
    // The second central-directory record no longer starts with its signature.
    std::string brokenDirectory = good;
    // The inner search finds the first directory record and the outer one starts four bytes behind
    // it, so it hits the second. Offset 3 is the last byte of that signature, turned from 2 into
    // 9. The archive needs two entries for this.
    brokenDirectory[brokenDirectory.find("PK\x01\x02", brokenDirectory.find("PK\x01\x02") + 4) + 3] = 9;
    std::vector<ZipEntry> manyEntries;
    for (int i = 0; i < 51; ++i)
        manyEntries.push_back({"Data/" + std::to_string(i) + ".txt", "x"});
    // Small limits keep the test quick: 51 entries exceed 50, and the 2 MiB entry below exceeds 1
    // MiB.
    engine::Limits::get().m_nPackageEntries = 50;
    engine::Limits::get().m_nPackageBytes = 1024 * 1024;
    struct Case
    {
        const char* szName;
        std::function<void(testsupport::UpdateServer&)> serve;
        ErrorCode eCode;
    };
    // The code tells the kind of refusal: NETWORK when no usable archive arrived, CREATE_FILE when
    // a name, a link or a limit forbids writing, UNCOMPRESS when an entry's content fails its CRC.
    const Case cases[] = {
        {"missing package", [](testsupport::UpdateServer&) {}, ErrorCode::NETWORK},
        {"truncated download",
         [&](testsupport::UpdateServer& s) { s.put(kPackage, good.substr(0, good.size() / 2), false); },
         ErrorCode::NETWORK},
        {"not an archive", [](testsupport::UpdateServer& s) { s.put(kPackage, "<html>busy</html>"); },
         ErrorCode::NETWORK},
        {"parent part",
         [](testsupport::UpdateServer& s) {
             // A harmless entry comes first, so installing entries until the bad one appears would
             // change the tree and fail the case.
             s.put(kPackage, MakeZip({{"Data/a.txt", "a"}, {"../x", "x"}}));
         },
         ErrorCode::CREATE_FILE},
        {"backslash parent part",
         [](testsupport::UpdateServer& s) {
             // Backslashes count as separators: read that way, the name climbs two levels from
             // Data and ends beside the storage folder.
             s.put(kPackage, MakeZip({{"Data\\..\\..\\x", "x"}}));
         },
         ErrorCode::CREATE_FILE},
        {"absolute name",
         [&](testsupport::UpdateServer& s) {
             s.put(kPackage, MakeZip({{m_data.sub("abs.txt"), "x"}}));
         },
         ErrorCode::CREATE_FILE},
        {"drive letter",
         [](testsupport::UpdateServer& s) {
             s.put(kPackage, MakeZip({{"C:x", "x"}}));
         },
         ErrorCode::CREATE_FILE},
        {"link leaving",
         [](testsupport::UpdateServer& s) {
             s.put(kPackage, MakeZip({{"up", "../../x", ZipEntry::LINK}}));
         },
         ErrorCode::CREATE_FILE},
        {"absolute link",
         [](testsupport::UpdateServer& s) {
             s.put(kPackage, MakeZip({{"up", "/etc", ZipEntry::LINK}}));
         },
         ErrorCode::CREATE_FILE},
        {"entry below a link",
         [](testsupport::UpdateServer& s) {
             // The link itself points inside the storage folder; what gets the package refused is
             // the second entry, which would be written through it.
             s.put(kPackage, MakeZip({{"l", "Data", ZipEntry::LINK}, {"l/z.txt", "z"}}));
         },
         ErrorCode::CREATE_FILE},
        {"bad CRC", [&](testsupport::UpdateServer& s) { s.put(kPackage, corrupt); }, ErrorCode::UNCOMPRESS},
        // An incomplete archive is a download to fetch again (NETWORK), never one to skip.
        {"last 10 bytes missing",
         [&](testsupport::UpdateServer& s) { s.put(kPackage, good.substr(0, good.size() - 10)); },
         ErrorCode::NETWORK},
        {"broken directory", [&](testsupport::UpdateServer& s) { s.put(kPackage, brokenDirectory); },
         ErrorCode::NETWORK},
        // Refused from the directory, before any entry is written.
        {"more entries than the limit",
         [&](testsupport::UpdateServer& s) { s.put(kPackage, MakeZip(manyEntries)); },
         ErrorCode::CREATE_FILE},
        {"more bytes than the limit",
         [&](testsupport::UpdateServer& s) {
             s.put(kPackage,
                   MakeZip({{"Data/a.txt", "a"}, {"Data/bomb.bin", std::string(2 * 1024 * 1024, 0)}}));
         },
         ErrorCode::CREATE_FILE},
    };
    // Taken once before the loop, because each refused package must leave this same state for the
    // next case.
    std::map<std::string, std::string> before = Tree(storage());
    for (const Case& c : cases)
    {
        m_server.remove(kPackage);
        c.serve(m_server);
        // Without a fresh recorder, done() would be true from the previous case's error and
        // download() would return before the new outcome.
        m_recorder = Recorder();
        auto manager = makeManager();
        download(*manager);
        EXPECT_EQ(m_recorder.nSuccesses, 0) << c.szName;
        // Exactly one error is expected; a second report for the same failure would also fail.
        EXPECT_EQ(m_recorder.vecErrors, std::vector<int>{static_cast<int>(c.eCode)}) << c.szName;
        EXPECT_EQ(Tree(storage()), before) << c.szName;
        EXPECT_FALSE(fs::exists(storage() + ".part")) << c.szName;
        // Looks at the places the hostile names and the outward link point to: "../x" leads to
        // sdcard/game/x, and "../../x" to sdcard/x.
        EXPECT_FALSE(fs::exists(m_data.sub("sdcard/x")) || fs::exists(m_data.sub("sdcard/game/x")) ||
                     fs::exists(m_data.sub("abs.txt")))
            << c.szName;
        EXPECT_FALSE(manager->isDownloading()) << c.szName;
    }
    engine::Limits::reset();
}

// A kill at any step of an installation, then a restart, leaves the old or the new set whole
// and its version stored with it.
TEST_F(EngineAssetsManagerTest, AKillAtEachInstallStepLeavesOneWholeSetAfterTheRestart)
{
    m_server.put(kPackage, MakeZip({{"Data/a.txt", "new a"}, {"Data/b.txt", "new b"}, {"c.txt", "new c"}}));
    const std::map<std::string, std::string> oldSet = Tree(storage());
    const std::map<std::string, std::string> newSet = {{"keep.txt", "kept"},
                                                       {"Data/", ""},
                                                       {"Data/a.txt", "new a"},
                                                       {"Data/b.txt", "new b"},
                                                       {"c.txt", "new c"}};
    struct Case
    {
        const char* szName;
        int nStep;
        int nOccurrence;
        bool bNew;
    };
    const Case cases[] = {
        {"unpacked", AssetsManager::INSTALL_UNPACKED, 1, false},
        {"renamed to ready", AssetsManager::INSTALL_READY, 1, true},
        {"first entry merged", AssetsManager::INSTALL_MERGED_ENTRY, 1, true},
        {"second entry merged", AssetsManager::INSTALL_MERGED_ENTRY, 2, true},
        {"version stored", AssetsManager::INSTALL_VERSION_STORED, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.szName);
        // Undoes the previous case, which may have installed the new set. The ASSERT below makes
        // sure each case starts from the old files.
        m_data.writeFile("sdcard/game/Resources/Data/a.txt", "old a");
        fs::remove(storage() + "/Data/b.txt");
        fs::remove(storage() + "/c.txt");
        ASSERT_EQ(Tree(storage()), oldSet);
        m_recorder = Recorder();
        {
            // Declared before the manager, so it is destroyed after it, and both are gone at the
            // end of the block. The manager that plays the restart then runs without the kill.
            testsupport::ScopedInstallKill kill(c.nStep, c.nOccurrence);
            auto manager = makeManager();
            download(*manager);
            EXPECT_EQ(m_recorder.nSuccesses, 0);
        }
        // The restart: creating the downloader finishes or discards what the kill left.
        auto manager = makeManager();
        EXPECT_EQ(Tree(storage()), c.bNew ? newSet : oldSet);
        // For kills before the version was stored, the restart has to write it as well as finish
        // the files.
        EXPECT_EQ(manager->getVersion(), c.bNew ? "1.0.0.2" : "1.0.0.1");
        // The storage folder must be the only entry left, so neither a partly unpacked nor a ready
        // folder remains beside it.
        for (const auto& entry : fs::directory_iterator(m_data.sub("sdcard/game")))
            EXPECT_EQ(entry.path().filename(), "Resources");
    }

    // Into a storage folder that does not exist yet the package moves in one rename; a kill
    // right after it still ends with the new set and its version.
    fs::remove_all(storage());
    {
        testsupport::ScopedInstallKill kill(AssetsManager::INSTALL_MERGED_ENTRY, 1);
        m_recorder = Recorder();
        auto manager = makeManager();
        download(*manager);
        EXPECT_EQ(m_recorder.vecErrors, std::vector<int>{static_cast<int>(ErrorCode::CREATE_FILE)});
    }
    {
        auto manager = makeManager();
        std::map<std::string, std::string> packageSet = newSet;
        // The storage folder was deleted beforehand and the package does not carry this file, so
        // nothing can bring it back.
        packageSet.erase("keep.txt");
        EXPECT_EQ(Tree(storage()), packageSet);
        EXPECT_EQ(manager->getVersion(), "1.0.0.2");
        EXPECT_FALSE(fs::exists(storage() + ".ready-1.0.0.2"));
    }

    // A ready folder that cannot be merged is dropped with the stored version, so that
    // start-up removes the update folder rather than run on a mix.
    m_data.writeFile("sdcard/other/Res", "a file where the storage folder should be");
    m_data.writeFile("sdcard/other/Res.ready-1.0.0.3/files/x.txt", "x");
    // A version has to be stored first, so that the empty one read at the end proves it was
    // cleared.
    engine::UserDefault::getInstance()->setStringForKey(AssetsManager::kVersionKey, "1.0.0.2");
    auto other = makeManager("/sdcard/other/Res/");
    EXPECT_FALSE(fs::exists(m_data.sub("sdcard/other/Res.ready-1.0.0.3")));
    EXPECT_EQ(other->getVersion(), "");
}

TEST_F(EngineAssetsManagerTest, ErrorsFoundBeforeAnyTransferAreReportedAtOnce)
{
    m_server.put(kPackage, MakeZip({{"Data/a.txt", "new a"}}));
    struct Case
    {
        const char* szStorage;
        const char* szStored;
        ErrorCode eCode;
    };
    // Starts with the data root as text but leaves it through "..", so comparing the beginning of
    // the path is not enough to accept it. The table keeps a pointer into this string, which must
    // live as long as the table.
    std::string outside = m_data.path() + "/../elsewhere/";
    const Case cases[] = {
        {"/sdcard/game/Resources/", "1.0.0.2", ErrorCode::NO_NEW_VERSION},
        {"/sdcard/game/Resources/", "1.1.0.0", ErrorCode::NO_NEW_VERSION},
        {outside.c_str(), "1.0.0.1", ErrorCode::CREATE_FILE},
        {"../elsewhere", "1.0.0.1", ErrorCode::CREATE_FILE},
        {"/sdcard/..", "1.0.0.1", ErrorCode::CREATE_FILE},
        {"", "1.0.0.1", ErrorCode::CREATE_FILE},
    };
    for (const Case& c : cases)
    {
        m_recorder = Recorder();
        auto manager = makeManager(c.szStorage);
        manager->setVersion(c.szStored);
        // The result is ignored because it differs between cases; the check just gives update() a
        // server version to judge by.
        manager->checkUpdate();
        // Counted after the check, which makes a request of its own, so any difference below comes
        // from update().
        std::size_t nRequests = m_server.requested().size();
        manager->update();
        // No HTTP is pumped here, so the error must have been delivered before update() returned.
        EXPECT_EQ(m_recorder.vecErrors, std::vector<int>{static_cast<int>(c.eCode)})
            << c.szStorage << " " << c.szStored;
        EXPECT_FALSE(manager->isDownloading());
        EXPECT_EQ(m_server.requested().size(), nRequests);
    }
    EXPECT_EQ(Tree(storage()).at("Data/a.txt"), "old a");
}

TEST_F(EngineAssetsManagerTest, WithAKeyOnlyPackagesSignedWithItAreInstalled)
{
    testsupport::PackageSigner signer;
    testsupport::PackageSigner other;
    // Makes the first signer's public key the one in force; the second signer is valid in itself
    // but does not match it.
    testsupport::ScopedUpdateKey key(signer.publicKeyHex());
    std::string package = MakeZip({{"Data/a.txt", "signed a"}});
    std::string sigPath = std::string(kPackage) + ".sig";
    struct Case
    {
        const char* szName;
        std::string strSignature; // "" serves none
        bool bInstalled;
    };
    const Case cases[] = {
        {"no signature", "", false},
        {"other key", other.signPackage("1.0.0.2", package), false},
        {"other bytes", signer.signPackage("1.0.0.2", package + " "), false},
        {"short", signer.signPackage("1.0.0.2", package).substr(0, 63), false},
        {"long", signer.signPackage("1.0.0.2", package) + "\n", false},
        // An older package's signature served for a newer version, and the old form.
        {"signed as 1.0.0.1", signer.signPackage("1.0.0.1", package), false},
        {"bytes only", signer.sign(package), false},
        {"good", signer.signPackage("1.0.0.2", package), true},
    };
    m_server.put(kPackage, package);
    // The accepted case changes the storage folder, so it must stay last in the table for the
    // comparisons with this state to hold.
    std::map<std::string, std::string> before = Tree(storage());
    for (const Case& c : cases)
    {
        m_server.remove(sigPath);
        if (!c.strSignature.empty())
            m_server.put(sigPath, c.strSignature);
        m_recorder = Recorder();
        auto manager = makeManager();
        EXPECT_TRUE(manager->isVerifyingPackages());
        download(*manager);
        if (c.bInstalled)
        {
            EXPECT_EQ(m_recorder.nSuccesses, 1) << c.szName;
            EXPECT_EQ(Tree(storage()).at("Data/a.txt"), "signed a");
        }
        else
        {
            // A missing signature and a wrong one give the same code, so the caller cannot tell
            // them apart from it.
            EXPECT_EQ(m_recorder.vecErrors, std::vector<int>{static_cast<int>(ErrorCode::NETWORK)})
                << c.szName;
            EXPECT_EQ(Tree(storage()), before) << c.szName;
        }
    }
    EXPECT_EQ(logLinesWith("not verified"), 0);
    // The signature is fetched first, so an unsigned package is never downloaded.
    std::vector<std::string> requested = m_server.requested();
    // Request 0 is the first case's version check and request 1 its signature. Request 2 is
    // already the next case's version check, so no package was asked for in between.
    EXPECT_EQ(requested[1], sigPath);
    EXPECT_EQ(requested[2], "/version.txt");
}

TEST_F(EngineAssetsManagerTest, StopDropsTheRunningDownload)
{
    m_server.put(kPackage, MakeZip({{"Data/a.txt", "new a"}}));
    auto manager = makeManager();
    manager->setVersion("1.0.0.1");
    ASSERT_TRUE(manager->checkUpdate());
    manager->update();
    EXPECT_TRUE(manager->isDownloading());
    manager->stopConnection();
    EXPECT_FALSE(manager->isDownloading());
    // Leaves time for a late callback. The single 0 was reported by update() itself, and nothing
    // may follow the stop.
    testsupport::PumpHttpFor(300);
    EXPECT_EQ(m_recorder.vecProgress, std::vector<int>{0});
    EXPECT_FALSE(m_recorder.done());
    EXPECT_EQ(Tree(storage()).at("Data/a.txt"), "old a");

    // A manager destroyed mid-download reports nothing either.
    manager->update();
    manager.reset();
    testsupport::PumpHttpFor(300);
    EXPECT_FALSE(m_recorder.done());
}

} // namespace
