/*
 * Checks a key-value store kept in one text file, along with its sealed values and the key file
 * beside it. Every test gets its own temporary directory and a log sink that collects lines in
 * m_vecLog. The store is a singleton that works under the data root, so the root is set before the
 * first getInstance(). reopen() makes later reads come from disk instead of memory, and pointers
 * taken before it must not be used again.
 */
#include <algorithm>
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
        // Both singletons are dropped first, so that no state of an earlier test is carried into
        // this directory.
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
        FileUtils::getInstance()->setDataRoot(m_dir.sub("data"));
        m_prevSink = engine::setEngineLogSink([this](const std::string& line) { m_vecLog.push_back(line); });
    }
    void TearDown() override
    {
        // The sink captures this, so it has to be taken out before the fixture is destroyed.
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
    // A tab parts key from value and a newline ends an entry, so both need escaping in the file.
    // The value ends in a backslash and the letter t, which must not come back as a tab.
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
    // A stored empty string is a value, so the default is not used.
    EXPECT_EQ(ud->getStringForKey("empty", "def"), "");
    EXPECT_EQ(ud->getIntegerForKey("ServerPort1"), -2147483647 - 1);
    EXPECT_TRUE(ud->getBoolForKey("Anonymity"));
    EXPECT_EQ(ud->getFloatForKey("volume"), 0.1f);
    EXPECT_FALSE(ud->isKeyPresent("gone"));
    EXPECT_EQ(ud->getStringForKey("gone", "def"), "def");

    // Values are text underneath: numeric getters read what the string setter wrote, and
    // text that is not a number reads as the caller's default.
    ud->setStringForKey("n", "42");
    // There is no partial parse: 12 is not taken from 12abc. The next value exceeds a 32-bit int
    // and reads as the default instead of wrapping.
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
            // Also 1 for the repeated key, whose second value was 2.
            EXPECT_EQ(ud->getIntegerForKey("a"), 1);
        }
        EXPECT_FALSE(fs::exists(storePath() + ".tmp4242_7"));

        // The store is clean again, and its keys survive a reopen.
        m_vecLog.clear();
        // The first opening put the file in order, so this one finds nothing to report.
        EXPECT_EQ(reopen()->getStringForKey("AssetsManagerVersion"), "1.0.0.7");
        EXPECT_EQ(m_vecLog.size(), 0u);
    }
    // Each damaged file was copied aside, none over an earlier copy.
    EXPECT_EQ(TempDir::readFile(storePath() + ".corrupt"), cases[0].strContent);
    // The first copy has no number, so the seventh ends in 6.
    EXPECT_EQ(TempDir::readFile(storePath() + ".corrupt.6"), cases[6].strContent);

    // A file with nothing intact starts empty.
    UserDefault::destroyInstance();
    m_dir.writeFile("data/UserDefault.txt", "<?xml version=\"1.0\"?><userDefaultRoot/>");
    EXPECT_FALSE(UserDefault::getInstance()->isKeyPresent("a"));
    // A well-formed file written by hand is read as documented.
    UserDefault::destroyInstance();
    // The file holds a, backslash, t, b as the first key and a doubled backslash in its value.
    // Nothing follows the tab of k, which makes it present but empty.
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
            // Fetched inside the loop, so the two threads may also meet while the instance is
            // being created.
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
        // -1 is not among the stored values, so a lost key shows up.
        EXPECT_EQ(ud->getIntegerForKey("a" + std::to_string(i), -1), i);
        EXPECT_EQ(ud->getIntegerForKey("b" + std::to_string(i), -1), i);
    }
    // Only the store itself is left: every temporary file was renamed into place.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir.sub("data")))
        names.push_back(entry.path().filename());
    // There is no key file either, as no protected value was written.
    EXPECT_EQ(names, std::vector<std::string>{UserDefault::kFileName});
}

} // namespace

namespace
{

// The store line of a key as the file holds it, without the key and the tab.
std::string storedValue(const std::string& path, const std::string& key)
{
    const std::string text = TempDir::readFile(path);
    const std::string start = key + "\t";
    // The newline in front and the tab behind make this match a whole key, so Password does not
    // hit PasswordTemp. The header takes the first line, so even the first entry has a newline
    // before it. The key is searched as given and must hold nothing that the file would escape.
    size_t pos = text.find("\n" + start);
    if (pos == std::string::npos)
        return std::string();
    pos += 1 + start.size();
    // Without a closing newline the length is larger than what is left, and substr stops at the
    // end of the text.
    return text.substr(pos, text.find('\n', pos) - pos);
}

} // namespace

TEST_F(EngineUserDefaultTest, ProtectedValuesAreSealedUnderTheInstallationKey)
{
    UserDefault* ud = UserDefault::getInstance();
    const std::string secret = "hunter2-Password";
    ud->setProtectedStringForKey("Password", secret);
    ud->setProtectedStringForKey("PasswordTemp", secret);

    // The file never holds the password's bytes, and one password sealed twice differs.
    const std::string text = TempDir::readFile(storePath());
    EXPECT_EQ(text.find(secret), std::string::npos);
    const std::string first = storedValue(storePath(), "Password");
    const std::string second = storedValue(storePath(), "PasswordTemp");
    EXPECT_EQ(first.rfind(UserDefault::kSealedPrefix, 0), 0u) << first;
    EXPECT_NE(first, second);
    // Same key name, text and installation key, yet a new result: a sealed value cannot be
    // compared to find out whether the password changed.
    ud->setProtectedStringForKey("Password", secret);
    EXPECT_NE(storedValue(storePath(), "Password"), first);

    // Both open again, also after a reopen; the key file is the owner's alone.
    ud = reopen();
    EXPECT_EQ(ud->getProtectedStringForKey("Password"), secret);
    EXPECT_EQ(ud->getProtectedStringForKey("PasswordTemp"), secret);
    EXPECT_EQ(ud->getProtectedStringForKey("Missing", "def"), "def");
    // The mask keeps the permission bits proper, and what is left must be 0600.
    EXPECT_EQ(fs::status(ud->getKeyFilePath()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::file_size(ud->getKeyFilePath()), 32u);
    EXPECT_EQ(std::find_if(m_vecLog.begin(), m_vecLog.end(),
                           [&](const std::string& line) { return line.find(secret) != std::string::npos; }),
              m_vecLog.end());
}

TEST_F(EngineUserDefaultTest, ValuesThatDoNotOpenReadAsTheDefaultWithOneLineNamingTheKey)
{
    UserDefault* ud = UserDefault::getInstance();
    ud->setProtectedStringForKey("Password", "abc123");
    // The plain getter returns the sealed text as stored, which the cases below alter and write
    // back.
    const std::string sealed = ud->getStringForKey("Password");
    // The last base64 digit before the padding changed: the box no longer opens.
    std::string tampered = sealed;
    const size_t nLast = tampered.find_last_not_of('=');
    // A digit that is already A becomes B, so the text changes in either case.
    tampered[nLast] = tampered[nLast] == 'A' ? 'B' : 'A';
    // Sealed under another installation's key.
    std::string foreign;
    {
        TempDir other;
        // The store is closed before the root moves, so the next instance works in the other
        // directory with a key of its own. The way back has the same order, and ud is fetched
        // again because the old instance is gone.
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setDataRoot(other.sub("data"));
        UserDefault::getInstance()->setProtectedStringForKey("Password", "abc123");
        foreign = UserDefault::getInstance()->getStringForKey("Password");
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setDataRoot(m_dir.sub("data"));
        ud = UserDefault::getInstance();
    }
    // The unsealed value must not be handed out as if it had been protected, and percent signs lie
    // outside the base64 alphabet.
    const struct
    {
        const char* szName;
        std::string value;
    } cases[] = {
        {"tampered", tampered},
        {"foreign", foreign},
        {"plain", "abc123"},
        {"prefix only", UserDefault::kSealedPrefix},
        {"not base64", std::string(UserDefault::kSealedPrefix) + "%%%%"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.szName);
        ud->setStringForKey("Password", c.value);
        m_vecLog.clear();
        EXPECT_EQ(ud->getProtectedStringForKey("Password", "def"), "def");
        ASSERT_EQ(m_vecLog.size(), 1u);
        EXPECT_NE(m_vecLog[0].find("\"Password\""), std::string::npos);
        // In the plain case the stored text is the password itself, and the log must not repeat
        // that either.
        EXPECT_EQ(m_vecLog[0].find("abc123"), std::string::npos);
    }
}

TEST_F(EngineUserDefaultTest, ALostOrBrokenKeyFileGetsANewKeyAndOldValuesReadEmpty)
{
    UserDefault* ud = UserDefault::getInstance();
    ud->setProtectedStringForKey("Password", "first1");
    const std::string keyFile = ud->getKeyFilePath();

    fs::remove(keyFile);
    // The instance stayed open while its key file went, and this read already fails, so the old
    // key is not served from memory.
    EXPECT_EQ(ud->getProtectedStringForKey("Password"), "");
    ud->setProtectedStringForKey("Password", "second2");
    // Opens after a reopen because the new key was written to disk and not just held by the
    // instance.
    EXPECT_EQ(reopen()->getProtectedStringForKey("Password"), "second2");

    // A key file of the wrong size is replaced as well.
    m_dir.writeFile("data/" + std::string(UserDefault::kKeyFileName), "short");
    ud = reopen();
    // The file has five bytes where 32 are expected, and the key that sealed second2 is lost with
    // it.
    EXPECT_EQ(ud->getProtectedStringForKey("Password"), "");
    ud->setProtectedStringForKey("Password", "third3");
    EXPECT_EQ(ud->getProtectedStringForKey("Password"), "third3");
    EXPECT_EQ(fs::file_size(keyFile), 32u);
}
