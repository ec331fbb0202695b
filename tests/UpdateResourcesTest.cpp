/*
 * Drives the hot update from the start-up's version check to the closing prompt, using a test HTTP
 * server, a temporary data folder and recording subclasses of the managers. A test creates the
 * update instance with a stored version, runs the boot step that compares it with the server's,
 * and then pumps HTTP until a prompt is recorded. The subclasses write to one shared list, so a
 * test can check the order of screen, message box, text table and prompt beside the files and the
 * stored version left behind. The managers are global instances, which the fixture replaces before
 * each of its tests.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/LoadingBar.h"
#include "engine/Text.h"
#include "engine/UserDefault.h"
#include "engine/Widget.h"

#include "support/GameRoots.h"
#include "support/TempDir.h"
#include "support/UpdateFixture.h"

#include "UI/framework/UIManager.h"
#include "UI/game/UpdateResourcesUI.h"
#include "game/GameLogicMgr.h"
#include "game/HelloWorld.h"
#include "game/UpdateResources.h"
#include "tables/TableDataMgr.h"

using testsupport::MakeZip;
using testsupport::PumpHttpUntil;
using testsupport::ZipEntry;

namespace
{

namespace fs = std::filesystem;

// One list for all recording classes, so that calls to different managers keep their relative
// order. It outlives a single test, which is why SetUp clears it and tests with several cases
// clear it again.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> s_vecCalls;
    return s_vecCalls;
}

// The hot update with the test's configuration rows; it records the prompts it shows.
class CTestUpdateResources : public CUpdateResources
{
public:
    // The rows are filled in before the object becomes the global instance, so that code reaching
    // it through GetInstance finds them in place.
    static CTestUpdateResources* Install(const std::map<int, std::string>& mapConfig)
    {
        auto* pUpdate = new CTestUpdateResources();
        pUpdate->m_mapConfig = mapConfig;
        SetInstance(pUpdate);
        return pUpdate;
    }

protected:
    // A row that is not in the map reads as an empty text.
    std::string GetConfigString(int nId) const override
    {
        auto it = m_mapConfig.find(nId);
        return it != m_mapConfig.end() ? it->second : std::string();
    }
    void ShowPrompt(int nTextId) override { Calls().push_back("prompt " + std::to_string(nTextId)); }

private:
    std::map<int, std::string> m_mapConfig;
};

class CRecordingUIManager : public CUIManager
{
public:
    // Gives the one screen the fixture built and null for every other type.
    CUIBase* GetUI(EUIType eType) override
    {
        return eType == EUIType_UpdateResourcesUI ? m_pUpdateUI : nullptr;
    }
    // Hands out the fixture's prebuilt screen, so the tests can read the text and bar that the
    // update writes to.
    CUpdateResourcesUI* CreateUpdateResourcesUI() override
    {
        Calls().push_back("update screen");
        return m_pUpdateUI;
    }
    // Records the request and creates no box, so the code under test has to carry on with a null
    // result.
    CMsgBoxYesNo* CreateYesNoMsgBox() override
    {
        Calls().push_back("message box");
        return nullptr;
    }

    CUpdateResourcesUI* m_pUpdateUI = nullptr;
};

class CRecordingTables : public CTableDataMgr
{
public:
    // Records the call without reading a table, so the tests need no text table on disk.
    void ReadTextConfig() override { Calls().push_back("text table"); }
};

// The using-declarations make the two start-up steps callable from the tests, which run them
// without the rest of the boot.
class CBootForTest : public HelloWorld
{
public:
    using HelloWorld::SetBeginVersion;
    using HelloWorld::UpdateResources;
};

// Holds the server, the data folder and the global managers for one test. Tests call install()
// first and startUp() after it, because the boot works on the update instance that install() has
// put in place.
class UpdateResourcesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Calls().clear();
        engine::Director::getInstance();
        // Drops the client a former test may have left, so the timeouts below are set on a new
        // one. A request that gets no answer then ends after 5 seconds at the latest.
        engine::HttpClient::destroyInstance();
        engine::HttpClient::getInstance()->setConnectTimeoutMs(2000);
        engine::HttpClient::getInstance()->setTotalTimeoutMs(5000);
        m_pTables = new CRecordingTables();
        CTableDataMgr::m_pInstance = m_pTables;
        m_pUI = new CRecordingUIManager();
        CUIManager::m_pInstance = m_pUI;

        // The update screen with its two controls.
        m_pScreen = new CUpdateResourcesUI();
        engine::Widget* pRoot = engine::Widget::create();
        m_pText = engine::Text::create();
        m_pBar = engine::LoadingBar::create();
        // Both controls are attached under the screen's own tag constants before InitUI receives
        // the root.
        pRoot->addChild(m_pText, 0, CUpdateResourcesUI::TAG_PROGRESS_TEXT);
        pRoot->addChild(m_pBar, 0, CUpdateResourcesUI::TAG_LOADING_BAR);
        m_pScreen->addChild(pRoot);
        m_pScreen->InitUI(pRoot);
        m_pUI->m_pUpdateUI = m_pScreen;

        m_mapConfig = {{21, m_server.url("/packages/")},
                       {22, ".zip"},
                       {23, m_server.url("/version.txt")},
                       {25, "/sdcard/game/Resources/"},
                       {30, m_server.url("/first.txt")}};
        // An installed file with known content, by which a test can tell an untouched folder from
        // an updated or removed one.
        m_env.data().writeFile("sdcard/game/Resources/Data/a.txt", "old a");
    }
    void TearDown() override
    {
        // The update goes first, while the HTTP client and the screen it may refer to still exist.
        CUpdateResources::DestroyInstance();
        engine::HttpClient::destroyInstance();
        m_pScreen->release();
    }

    // The place of row 25's folder on the machine running the test.
    std::string storage() const { return m_env.data().sub("sdcard/game/Resources"); }
    std::string readStored(const std::string& strRelative) const
    {
        return testsupport::TempDir::readFile(storage() + "/" + strRelative);
    }
    // A hot update of the test's own, as a fresh start finds it with this stored version.
    CTestUpdateResources* install(const std::string& strStored)
    {
        CTestUpdateResources* pUpdate = CTestUpdateResources::Install(m_mapConfig);
        pUpdate->UpdateResourcesInit();
        pUpdate->SetUserDefaultVersion(strStored);
        return pUpdate;
    }
    // The start-up's version check; true when it started an update.
    bool startUp()
    {
        // SetBeginVersion runs before the version check, so a reset or a finished installation
        // already counts when the stored version is compared with the server's.
        CBootForTest* pBoot = new CBootForTest();
        pBoot->SetBeginVersion();
        bool bStarted = pBoot->UpdateResources();
        pBoot->release();
        return bStarted;
    }
    // Serves as the stop condition for pumping, since each chain started here ends in a prompt,
    // whether it succeeded or failed. The 7 is the length of "prompt " with its blank.
    bool promptShown() const
    {
        for (const std::string& strCall : Calls())
            if (strCall.compare(0, 7, "prompt ") == 0)
                return true;
        return false;
    }
    // Lists the file names below /packages/ in the order they were asked for. The server keeps its
    // record for the whole test, so a test with several cases has to cut off the earlier requests
    // itself.
    std::vector<std::string> packagesRequested() const
    {
        std::vector<std::string> vecPaths;
        for (const std::string& strPath : m_server.requested())
            if (strPath.compare(0, 10, "/packages/") == 0)
                vecPaths.push_back(strPath.substr(10));
        return vecPaths;
    }
    // Leaves out the leading "update screen" entry, so that the rest can be compared on its own.
    std::vector<std::string> callsAfterScreen() const
    {
        std::vector<std::string> vecCalls = Calls();
        if (!vecCalls.empty() && vecCalls.front() == "update screen")
            vecCalls.erase(vecCalls.begin());
        return vecCalls;
    }

    testsupport::GameRootsEnvironment m_env;
    testsupport::UpdateServer m_server;
    std::map<int, std::string> m_mapConfig;
    CRecordingTables* m_pTables = nullptr;
    CRecordingUIManager* m_pUI = nullptr;
    CUpdateResourcesUI* m_pScreen = nullptr;
    engine::Text* m_pText = nullptr;
    engine::LoadingBar* m_pBar = nullptr;
};

TEST(UpdateResourcesVersionTest, VersionTextsReadAsFourNumbersComparedInOrder)
{
    CUpdateResources* pUpdate = CUpdateResources::GetInstance();
    struct Parse
    {
        const char* szText;
        std::vector<int> vecNumbers;
    };
    // Four parts are needed, and a text with fewer or more reads as four zeros. A part that is not
    // a number becomes 0 by itself, so "1.2.x.4" keeps its other three.
    const Parse parses[] = {
        {"1.2.3.4", {1, 2, 3, 4}}, {"1.0.0.256", {1, 0, 0, 256}}, {"1.2.x.4", {1, 2, 0, 4}},
        {"1.2.3", {0, 0, 0, 0}},   {"1.2.3.4.5", {0, 0, 0, 0}},   {"", {0, 0, 0, 0}},
    };
    for (const Parse& p : parses)
    {
        // The 9 already in the vector shows that AnalysisVersion appends its four numbers and
        // leaves clearing to the caller.
        std::vector<int> vecOut = {9};
        pUpdate->AnalysisVersion(p.szText, vecOut);
        std::vector<int> vecExpected = {9};
        vecExpected.insert(vecExpected.end(), p.vecNumbers.begin(), p.vecNumbers.end());
        EXPECT_EQ(vecOut, vecExpected) << p.szText;
    }

    // WhoBig(a, b): b is older than a. The start-up passes (built-in, stored).
    struct Compare
    {
        const char* szA;
        const char* szB;
        bool bResult;
    };
    const Compare compares[] = {
        {"1.1.0.0", "1.0.0.5", true},  // a newer second number wins over a lower last number
        {"1.0.0.5", "2.0.0.1", false}, // b is newer although its last number is lower
        {"1.0.1.0", "1.0.0.9", true},  // stored 1.0.0.9 under built-in 1.0.1.0 resets the folder
        {"1.0.0.9", "1.0.0.9", false},
        {"1.0.0.1", "1.0.0", true}, // a stored text of three numbers reads 0.0.0.0
        {"0.0.0.0", "1.0.0", false},
        {"1.0.0", "0.0.0.1", false}, // a built-in text of three numbers never resets it
        {"1.0.0.10", "1.0.0.9", true},
    };
    for (const Compare& c : compares)
        EXPECT_EQ(pUpdate->WhoBig(c.szA, c.szB), c.bResult) << c.szA << " vs " << c.szB;
    // This test runs without the fixture and its TearDown, so it removes the global instance
    // itself.
    CUpdateResources::DestroyInstance();
}

TEST_F(UpdateResourcesTest, WorkingVersionIsTheStoredOnePlusOneAndCarriesAt256)
{
    struct Case
    {
        const char* szStored;
        const char* szFirst;
        const char* szNext;
    };
    const Case cases[] = {
        {"1.0.0.7", "1.0.0.8", "1.0.0.9"},   {"1.0.0.255", "1.0.0.256", "1.0.1.1"},
        {"1.0.0.256", "1.0.1.1", "1.0.1.2"}, {"1.256.256.255", "1.256.256.256", "2.1.1.1"},
        {"1.2.3", "0.0.0.1", "0.0.0.2"},     {"", "0.0.0.1", "0.0.0.2"},
    };
    for (const Case& c : cases)
    {
        CTestUpdateResources* pUpdate = install(c.szStored);
        // The working version is empty until DownAndDecompression derives it from the stored one.
        EXPECT_EQ(pUpdate->GetVersion(0), 0);
        EXPECT_EQ(pUpdate->GetVersionStr(), "");
        // Without a version check the downloader has no newer version: the chain ends at once.
        EXPECT_TRUE(pUpdate->DownAndDecompression(true));
        EXPECT_EQ(pUpdate->GetVersionStr(), c.szFirst) << c.szStored;
        EXPECT_EQ(pUpdate->GetAssetManager()->getPackageUrl(),
                  m_server.url("/packages/") + c.szFirst + ".zip");
        pUpdate->AddVersion();
        EXPECT_EQ(pUpdate->GetVersionStr(), c.szNext) << c.szStored;
        // Valid positions are 0 to 3, and one outside them gives 0.
        EXPECT_EQ(pUpdate->GetVersion(-1), 0);
        EXPECT_EQ(pUpdate->GetVersion(4), 0);
    }
    EXPECT_TRUE(packagesRequested().empty());
}

TEST_F(UpdateResourcesTest, StartUpResetsTheUpdateFolderOnlyUnderANewerBuiltInVersion)
{
    struct Case
    {
        const char* szStored;
        const char* szBuiltIn;
        bool bReset;
    };
    const Case cases[] = {
        {"1.0.0.9", "1.0.1.0", true},  {"", "1.0.0.0", true},
        {"1.0.0", "1.0.0.1", true},    // three numbers read 0.0.0.0
        {"1.0.0.5", "1.0.0", false},   // a built-in version of three numbers never resets
        {"2.0.0.1", "1.0.0.5", false}, // the stored version is newer, although its last number is lower
        {"1.0.0.5", "1.0.0.5", false},
    };
    CGameLogicMgr::m_pInstance = new CGameLogicMgr();
    for (const Case& c : cases)
    {
        // Writes a configuration with two header lines and then tab-separated rows: 32 names the
        // update folder, 33 the built-in version of this case.
        m_env.resources().writeFile("Data/GameConfig.tab",
                                    std::string("#\t#\r\nID\tText\r\n32\t/sdcard/game/Resources\r\n33\t") +
                                        c.szBuiltIn + "\r\n");
        // The table object is replaced so that each case reads the file just written and not the
        // rows of the case before.
        CTableDataMgr::DestroyInstance();
        CTableDataMgr::m_pInstance = new CRecordingTables();
        CTableDataMgr::m_pInstance->ReadFirstGameConfig();
        // An earlier case may have removed the whole folder, so the file is put back to give the
        // folder check something to find.
        m_env.data().writeFile("sdcard/game/Resources/Data/a.txt", "old a");
        install(c.szStored);
        CBootForTest* pBoot = new CBootForTest();
        pBoot->SetBeginVersion();
        pBoot->release();
        EXPECT_EQ(fs::exists(storage()), !c.bReset) << c.szStored << " under " << c.szBuiltIn;
        // A reset also stores the built-in version. Otherwise the old number would describe files
        // that are gone, and the same reset would follow at the next start.
        EXPECT_EQ(CUpdateResources::GetInstance()->GetUserDefaultVersion(),
                  c.bReset ? c.szBuiltIn : c.szStored)
            << c.szStored << " under " << c.szBuiltIn;
    }
}

// Start-up keeps the installed update when the user-default store is damaged, and finishes an
// installation that a kill interrupted after its package was unpacked whole.
TEST_F(UpdateResourcesTest, StartUpKeepsTheUpdateOverADamagedStoreAndFinishesAReadyFolder)
{
    CGameLogicMgr::m_pInstance = new CGameLogicMgr();
    m_env.resources().writeFile("Data/GameConfig.tab",
                                "#\t#\r\nID\tText\r\n32\t/sdcard/game/Resources\r\n33\t1.0.0.5\r\n");
    CTableDataMgr::DestroyInstance();
    CTableDataMgr::m_pInstance = new CRecordingTables();
    CTableDataMgr::m_pInstance->ReadFirstGameConfig();
    // Runs only the first boot step, so nothing is asked of the server in this test.
    auto boot = []
    {
        CBootForTest* pBoot = new CBootForTest();
        pBoot->SetBeginVersion();
        pBoot->release();
    };

    install("1.0.0.9");
    // The path has to be taken while the store object exists. Destroying the object then makes the
    // next access load the file again, including the broken line, which is appended so that the
    // saved version before it remains.
    const std::string strStore = engine::UserDefault::getInstance()->getFilePath();
    engine::UserDefault::destroyInstance();
    {
        std::ofstream torn(strStore, std::ios::app | std::ios::binary);
        torn << "ServerIp1\t10.0."; // a write cut short
    }
    boot();
    EXPECT_EQ(readStored("Data/a.txt"), "old a");
    EXPECT_EQ(CUpdateResources::GetInstance()->GetUserDefaultVersion(), "1.0.0.9");

    // The folder name carries the version it was unpacked for, and the start-up has to take the
    // new stored version from there.
    m_env.data().writeFile("sdcard/game/Resources.ready-1.0.1.0/files/Data/a.txt", "a of 1.0.1.0");
    CUpdateResources::DestroyInstance();
    // Install is used here and not install(), which would write a stored version and hide the one
    // the start-up is expected to set.
    CTestUpdateResources::Install(m_mapConfig);
    boot();
    EXPECT_EQ(readStored("Data/a.txt"), "a of 1.0.1.0");
    EXPECT_EQ(CUpdateResources::GetInstance()->GetUserDefaultVersion(), "1.0.1.0");
    EXPECT_FALSE(fs::exists(m_env.data().sub("sdcard/game/Resources.ready-1.0.1.0")));
}

TEST_F(UpdateResourcesTest, StartUpDownloadsEachNewerPackageThenAsksForARestart)
{
    // The line feed after the version must not spoil its reading as four numbers.
    m_server.put("/version.txt", "1.0.0.9\n");
    m_server.put("/packages/1.0.0.8.zip", MakeZip({{"Data/a.txt", "a of 8"}, {"Data/b.txt", "b of 8"}}));
    m_server.put("/packages/1.0.0.9.zip", MakeZip({{"Data/a.txt", "a of 9"}}));
    install("1.0.0.7");

    ASSERT_TRUE(startUp());
    // The downloads advance only while HTTP is pumped. An assertion that stops the test is used
    // because the checks below make sense only after the chain has ended.
    ASSERT_TRUE(PumpHttpUntil([this] { return promptShown(); }));
    EXPECT_EQ(packagesRequested(), (std::vector<std::string>{"1.0.0.8.zip", "1.0.0.9.zip"}));
    EXPECT_EQ(CUpdateResources::GetInstance()->GetUserDefaultVersion(), "1.0.0.9");
    EXPECT_EQ(readStored("Data/a.txt"), "a of 9");
    EXPECT_EQ(readStored("Data/b.txt"), "b of 8");
    // The text table is read again before the prompt appears. Prompt 160 closes a chain that ran
    // to its end, prompt 900 one that stopped at a failed download.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"update screen", "message box", "text table", "prompt 160"}));
    EXPECT_EQ(m_pText->getString(), "100%");
    EXPECT_FLOAT_EQ(m_pBar->getPercent(), 100.0f);
    // The version file of string 23 was asked, not the initial one of string 30.
    for (const std::string& strPath : m_server.requested())
        EXPECT_NE(strPath, "/first.txt");
}

TEST_F(UpdateResourcesTest, StartUpGoesOnWithoutAnUpdateWhenNothingUsableIsAnnounced)
{
    struct Case
    {
        const char* szServer; // nullptr: no version file
        const char* szStored;
    };
    // In order: the same version, an older one although its last number is higher, three numbers
    // that read as zeros, no version file, and a text that is too long.
    const Case cases[] = {
        {"1.0.0.7", "1.0.0.7"},
        {"1.0.0.9", "1.1.0.0"},
        {"1.0.1", "1.0.0.7"},
        {nullptr, "1.0.0.7"},
        {"123456789.123456789.0.1", "1.0.0.7"}, // newer, but 20 characters or more
    };
    // The next package is available, so an update started by mistake would show in the request
    // list and in a.txt.
    m_server.put("/packages/1.0.0.8.zip", MakeZip({{"Data/a.txt", "a of 8"}}));
    for (const Case& c : cases)
    {
        Calls().clear();
        m_server.remove("/version.txt");
        if (c.szServer != nullptr)
            m_server.put("/version.txt", c.szServer);
        install(c.szStored);
        EXPECT_FALSE(startUp()) << (c.szServer != nullptr ? c.szServer : "none");
        // An empty list means that not even the update screen was created.
        EXPECT_TRUE(Calls().empty());
        EXPECT_EQ(CUpdateResources::GetInstance()->GetUserDefaultVersion(), c.szStored);
    }
    EXPECT_TRUE(packagesRequested().empty());
    EXPECT_EQ(readStored("Data/a.txt"), "old a");
}

TEST_F(UpdateResourcesTest, PackageThatDoesNotUnpackSkipsToTheNextSecondNumber)
{
    std::string corrupt = MakeZip({{"Data/a.txt", "broken content", ZipEntry::FILE, true}});
    // One byte is changed after the archive was built, so the content no longer fits its recorded
    // checksum. The text has to lie uncompressed in the archive for the search to find it.
    corrupt[corrupt.find("broken")] = 'B';
    struct Case
    {
        const char* szServer;
        std::vector<std::string> vecRequested;
        const char* szStored;
        const char* szPrompt;
    };
    const Case cases[] = {
        // The skip lands beyond the server's version: the chain ends without a loop.
        {"1.0.0.9", {"1.0.0.8.zip"}, "1.1.0.0", "prompt 160"},
        // The server is still ahead: the chain goes on from 1.1.0.1.
        {"1.2.0.0", {"1.0.0.8.zip", "1.1.0.1.zip", "1.1.0.2.zip"}, "1.1.0.1", "prompt 900"},
    };
    m_server.put("/packages/1.0.0.8.zip", corrupt);
    m_server.put("/packages/1.1.0.1.zip", MakeZip({{"Data/c.txt", "c of 1.1.0.1"}}));
    for (const Case& c : cases)
    {
        Calls().clear();
        m_server.put("/version.txt", c.szServer);
        // Remembers how many requests the earlier cases made, so that they can be cut from the
        // front of the list.
        std::size_t nBefore = packagesRequested().size();
        install("1.0.0.7");
        ASSERT_TRUE(startUp());
        ASSERT_TRUE(PumpHttpUntil([this] { return promptShown(); }));
        std::vector<std::string> vecRequested = packagesRequested();
        vecRequested.erase(vecRequested.begin(), vecRequested.begin() + static_cast<long>(nBefore));
        EXPECT_EQ(vecRequested, c.vecRequested) << c.szServer;
        EXPECT_EQ(CUpdateResources::GetInstance()->GetUserDefaultVersion(), c.szStored) << c.szServer;
        EXPECT_EQ(Calls().back(), c.szPrompt) << c.szServer;
        EXPECT_EQ(readStored("Data/a.txt"), "old a");
    }
}

TEST_F(UpdateResourcesTest, FailedDownloadOffersARetryAndARefusedPackageIsNeverSkipped)
{
    testsupport::PackageSigner signer;
    testsupport::PackageSigner stranger;
    // The signer's public key is the one in force while this object lives, so it has to exist
    // before install() creates the update. The stranger's signatures are well formed but belong to
    // another key.
    testsupport::ScopedUpdateKey key(signer.publicKeyHex());
    std::string good = MakeZip({{"Data/a.txt", "a of 8"}});
    // Cutting 30 bytes removes the zip end record, which takes at least 22, and part of the
    // directory before it.
    std::string truncated = good.substr(0, good.size() - 30);
    // Relative to the update folder, "../x" would land beside it, which is where the check for
    // sdcard/game/x looks.
    std::string leaving = MakeZip({{"Data/a.txt", "a"}, {"../x", "x"}});
    // Complete in transfer, but its directory breaks off after the first entry.
    std::string brokenDirectory = MakeZip({{"Data/a.txt", "a of 8"}, {"Data/b.txt", "b of 8"}});
    // The inner search finds the first directory header and the outer one starts 4 bytes later, so
    // it finds the second. Changing the last byte of that header's mark makes the second entry
    // unrecognisable while the first stays readable.
    brokenDirectory[brokenDirectory.find("PK\x01\x02", brokenDirectory.find("PK\x01\x02") + 4) + 3] = 9;
    const std::string kPackage = "/packages/1.0.0.8.zip";
    struct Case
    {
        const char* szName;
        std::string strPackage; // "" serves none
        bool bSendLength;
        std::string strSignature;
    };
    // Apart from the last row, the signatures fit the bytes they go with, so each package is
    // refused for its own defect and not for its signature.
    const Case cases[] = {
        {"missing package", "", true, signer.signPackage("1.0.0.8", good)},
        {"truncated download", truncated, false, signer.signPackage("1.0.0.8", truncated)},
        {"entry leaving the folder", leaving, true, signer.signPackage("1.0.0.8", leaving)},
        {"broken directory", brokenDirectory, true, signer.signPackage("1.0.0.8", brokenDirectory)},
        {"bad signature", good, true, stranger.signPackage("1.0.0.8", good)},
    };
    m_server.put("/version.txt", "1.0.0.8");
    for (const Case& c : cases)
    {
        Calls().clear();
        // The former case left an intact package on the server, which the row without a package
        // must not find.
        m_server.remove(kPackage);
        if (!c.strPackage.empty())
            m_server.put(kPackage, c.strPackage, c.bSendLength);
        m_server.put(kPackage + ".sig", c.strSignature);
        CTestUpdateResources* pUpdate = install("1.0.0.7");
        ASSERT_TRUE(startUp()) << c.szName;
        ASSERT_TRUE(PumpHttpUntil([this] { return promptShown(); })) << c.szName;
        EXPECT_EQ(callsAfterScreen(), (std::vector<std::string>{"text table", "message box", "prompt 900"}))
            << c.szName;
        EXPECT_EQ(pUpdate->GetUserDefaultVersion(), "1.0.0.7") << c.szName;
        EXPECT_EQ(readStored("Data/a.txt"), "old a") << c.szName;
        EXPECT_FALSE(fs::exists(m_env.data().sub("sdcard/game/x"))) << c.szName;

        // Confirming the retry downloads the same version again, now intact.
        m_server.put(kPackage, good);
        m_server.put(kPackage + ".sig", signer.signPackage("1.0.0.8", good));
        Calls().clear();
        pUpdate->RetryDownload();
        ASSERT_TRUE(PumpHttpUntil([this] { return promptShown(); })) << c.szName;
        // The text table is missing from this list because it was read before the first prompt and
        // is not read again for the retry.
        EXPECT_EQ(Calls(), (std::vector<std::string>{"message box", "prompt 160"})) << c.szName;
        EXPECT_EQ(pUpdate->GetUserDefaultVersion(), "1.0.0.8") << c.szName;
        EXPECT_EQ(readStored("Data/a.txt"), "a of 8") << c.szName;
        // The successful retry has replaced the file, so the old content is restored for the next
        // case.
        m_env.data().writeFile("sdcard/game/Resources/Data/a.txt", "old a");
    }
}

TEST_F(UpdateResourcesTest, APackageCarryingItsOwnConfigurationCannotChangeTheKey)
{
    testsupport::PackageSigner signer;
    testsupport::PackageSigner stranger;
    testsupport::ScopedUpdateKey key(signer.publicKeyHex());
    // A signed package whose configuration names the stranger's key and empties every row
    // that could hold one.
    std::string strConfig = "#\t#\r\nID\tText\r\n21\t" + m_server.url("/packages/") + "\r\n";
    // Rows 1 to 200 hold the stranger's key under even numbers and nothing under odd ones, so a
    // key taken from either kind of row would change the outcome. The five numbers the fixture
    // configures are left out, and 21 is already written above.
    for (int nId = 1; nId <= 200; ++nId)
    {
        if (nId != 21 && nId != 22 && nId != 23 && nId != 25 && nId != 30)
            strConfig += std::to_string(nId) + "\t" + (nId % 2 == 0 ? stranger.publicKeyHex() : "") + "\r\n";
    }
    std::string strPackage8 = MakeZip({{"Data/GameConfig.tab", strConfig}, {"Data/a.txt", "a of 8"}});
    std::string strPackage9 = MakeZip({{"Data/a.txt", "a of 9"}});
    m_server.put("/version.txt", "1.0.0.9");
    m_server.put("/packages/1.0.0.8.zip", strPackage8);
    m_server.put("/packages/1.0.0.8.zip.sig", signer.signPackage("1.0.0.8", strPackage8));
    m_server.put("/packages/1.0.0.9.zip", strPackage9);
    m_server.put("/packages/1.0.0.9.zip.sig", stranger.signPackage("1.0.0.9", strPackage9));

    install("1.0.0.7");
    ASSERT_TRUE(startUp());
    ASSERT_TRUE(PumpHttpUntil([this] { return promptShown(); }));
    // Shows that the package's configuration really reached the update folder, without which the
    // checks after it would prove nothing.
    EXPECT_EQ(readStored("Data/GameConfig.tab"), strConfig);
    EXPECT_EQ(CUpdateResources::GetInstance()->GetUserDefaultVersion(), "1.0.0.8");
    EXPECT_EQ(Calls().back(), "prompt 900");

    // The next start, with the package's configuration in place, still holds the key.
    Calls().clear();
    install("1.0.0.8");
    EXPECT_TRUE(CUpdateResources::GetInstance()->GetAssetManager()->isVerifyingPackages());
    ASSERT_TRUE(startUp());
    ASSERT_TRUE(PumpHttpUntil([this] { return promptShown(); }));
    EXPECT_EQ(Calls().back(), "prompt 900");
    EXPECT_EQ(CUpdateResources::GetInstance()->GetUserDefaultVersion(), "1.0.0.8");
    EXPECT_EQ(readStored("Data/a.txt"), "a of 8");
}

} // namespace
