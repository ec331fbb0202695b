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

TEST_F(EngineUserDefaultTest, CorruptStoreIsMovedAsideAndAFreshOneStarted)
{
    const std::string corrupt[] = {
        "<?xml version=\"1.0\"?><userDefaultRoot/>",
        "engine-userdefault 1 2\na\t1\n", // fewer entries than announced
        "engine-userdefault 1 1\na\t1",   // cut short: no final line feed
        "engine-userdefault 1 1\nno tab here\n",
        "engine-userdefault 1 1\na\tbad\\escape\n",
        "engine-userdefault 1 2\na\t1\na\t2\n", // key twice
        "",
    };
    for (const std::string& content : corrupt)
    {
        UserDefault::destroyInstance();
        fs::remove(storePath() + ".corrupt");
        m_dir.writeFile("data/UserDefault.txt", content);
        m_vecLog.clear();

        UserDefault* ud = UserDefault::getInstance();
        EXPECT_EQ(m_vecLog.size(), 1u) << content;
        EXPECT_FALSE(ud->isKeyPresent("a")) << content;
        EXPECT_EQ(TempDir::readFile(storePath() + ".corrupt"), content);
        EXPECT_FALSE(fs::exists(storePath())) << content;

        ud->setIntegerForKey("a", 3);
        EXPECT_EQ(reopen()->getIntegerForKey("a"), 3) << content;
    }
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
