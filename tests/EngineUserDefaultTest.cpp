#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineLog.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::FileUtils;
using engine::UserDefault;
using testsupport::TempDir;

namespace
{

class EngineUserDefaultTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
        FileUtils::getInstance()->setDataRoot(m_dir.sub("data"));
        m_prevSink = engine::setEngineLogSink([this](const std::string& line) { m_vecLog.push_back(line); });
    }
    void TearDown() override
    {
        engine::setEngineLogSink(m_prevSink);
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
    }
    UserDefault* reopen()
    {
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }
    std::string storePath() const { return m_dir.sub("data/") + UserDefault::kFileName; }

    TempDir m_dir;
    engine::EngineLogSink m_prevSink;
    std::vector<std::string> m_vecLog;
};

TEST_F(EngineUserDefaultTest, ValuesSurviveAReopen)
{
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getStringForKey("MusicState", "-1"), "-1");
    ud->setStringForKey("MusicState", "0");
    ud->setStringForKey("odd\tkey\\", "line1\nline2\r\\t");
    ud->setStringForKey("empty", "");
    ud->setIntegerForKey("ServerPort1", -2147483647 - 1);
    ud->setBoolForKey("Anonymity", true);
    ud->setFloatForKey("volume", 0.1f);
    ud->setStringForKey("gone", "x");
    ud->deleteValueForKey("gone");

    ud = reopen();
    EXPECT_EQ(ud->getStringForKey("MusicState"), "0");
    EXPECT_EQ(ud->getStringForKey("odd\tkey\\"), "line1\nline2\r\\t");
    EXPECT_TRUE(ud->isKeyPresent("empty"));
    EXPECT_EQ(ud->getStringForKey("empty", "def"), "");
    EXPECT_EQ(ud->getIntegerForKey("ServerPort1"), -2147483647 - 1);
    EXPECT_TRUE(ud->getBoolForKey("Anonymity"));
    EXPECT_EQ(ud->getFloatForKey("volume"), 0.1f);
    EXPECT_FALSE(ud->isKeyPresent("gone"));
    EXPECT_EQ(ud->getStringForKey("gone", "def"), "def");

    // Values are text underneath: numeric getters read what the string setter wrote, and
    // text that is not a number reads as the caller's default.
    ud->setStringForKey("n", "42");
    ud->setStringForKey("junk", "12abc");
    ud->setStringForKey("huge", "99999999999");
    EXPECT_EQ(ud->getIntegerForKey("n"), 42);
    EXPECT_EQ(ud->getIntegerForKey("junk", 7), 7);
    EXPECT_EQ(ud->getIntegerForKey("huge", 7), 7);
    EXPECT_EQ(ud->getIntegerForKey("MusicState", 5), 0);
    EXPECT_EQ(ud->getBoolForKey("junk", true), true);
    EXPECT_EQ(m_vecLog.size(), 0u);
}

TEST_F(EngineUserDefaultTest, DamagedStoreKeepsItsIntactEntries)
{
    // The installed update's version and the device's keys must survive one bad line.
    const std::string strGood = "AssetsManagerVersion\t1.0.0.7\nServerIp1\t10.0.0.1\n";
    struct SCase
    {
        const char* szName;
        std::string strContent;
        std::size_t nBadLine;
        std::vector<std::string> vecKept; // besides the two good keys
    };
    const SCase cases[] = {
        {"torn last line", "engine-userdefault 1 3\n" + strGood + "a\t1", 4, {}},
        {"bad escape", "engine-userdefault 1 3\na\tbad\\escape\n" + strGood, 2, {}},
        {"count one short", "engine-userdefault 1 2\n" + strGood + "a\t1\n", 4, {"a"}},
        {"count one over", "engine-userdefault 1 4\n" + strGood + "a\t1\n", 5, {"a"}},
        {"no tab", "engine-userdefault 1 3\n" + strGood + "no tab here\n", 4, {}},
        {"key twice, first wins", "engine-userdefault 1 4\n" + strGood + "a\t1\na\t2\n", 5, {"a"}},
        {"bad header", "garbage\n" + strGood, 1, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        UserDefault::destroyInstance();
        m_dir.writeFile("data/UserDefault.txt", c.strContent);
        m_dir.writeFile("data/UserDefault.txt.tmp4242_7", "left by a killed writer");
        m_vecLog.clear();

        UserDefault* ud = UserDefault::getInstance();
        ASSERT_EQ(m_vecLog.size(), 1u);
        EXPECT_NE(m_vecLog[0].find("line " + std::to_string(c.nBadLine)), std::string::npos) << m_vecLog[0];
        EXPECT_EQ(ud->getStringForKey("AssetsManagerVersion"), "1.0.0.7");
        EXPECT_EQ(ud->getStringForKey("ServerIp1"), "10.0.0.1");
        EXPECT_EQ(ud->isKeyPresent("a"), !c.vecKept.empty());
        if (!c.vecKept.empty())
        {
            EXPECT_EQ(ud->getIntegerForKey("a"), 1);
        }
        EXPECT_FALSE(fs::exists(storePath() + ".tmp4242_7"));

        // The store is clean again, and its keys survive a reopen.
        m_vecLog.clear();
        EXPECT_EQ(reopen()->getStringForKey("AssetsManagerVersion"), "1.0.0.7");
        EXPECT_EQ(m_vecLog.size(), 0u);
    }
    // Each damaged file was copied aside, none over an earlier copy.
    EXPECT_EQ(TempDir::readFile(storePath() + ".corrupt"), cases[0].strContent);
    EXPECT_EQ(TempDir::readFile(storePath() + ".corrupt.6"), cases[6].strContent);

    // A file with nothing intact starts empty.
    UserDefault::destroyInstance();
    m_dir.writeFile("data/UserDefault.txt", "<?xml version=\"1.0\"?><userDefaultRoot/>");
    EXPECT_FALSE(UserDefault::getInstance()->isKeyPresent("a"));
    // A well-formed file written by hand is read as documented.
    UserDefault::destroyInstance();
    m_dir.writeFile("data/UserDefault.txt", "engine-userdefault 1 2\na\\tb\tx\\\\y\nk\t\n");
    m_vecLog.clear();
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getStringForKey("a\tb"), "x\\y");
    EXPECT_TRUE(ud->isKeyPresent("k"));
    EXPECT_EQ(m_vecLog.size(), 0u);
}

TEST_F(EngineUserDefaultTest, ConcurrentWritersLoseNothing)
{
    const int kPerThread = 60;
    auto writer = [](const std::string& prefix)
    {
        for (int i = 0; i < kPerThread; ++i)
        {
            UserDefault* ud = UserDefault::getInstance();
            ud->setIntegerForKey(prefix + std::to_string(i), i);
            ud->getStringForKey(prefix + "0");
        }
    };
    std::thread a(writer, "a");
    std::thread b(writer, "b");
    a.join();
    b.join();

    UserDefault* ud = reopen();
    for (int i = 0; i < kPerThread; ++i)
    {
        EXPECT_EQ(ud->getIntegerForKey("a" + std::to_string(i), -1), i);
        EXPECT_EQ(ud->getIntegerForKey("b" + std::to_string(i), -1), i);
    }
    // Only the store itself is left: every temporary file was renamed into place.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir.sub("data")))
        names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{UserDefault::kFileName});
}

} // namespace
