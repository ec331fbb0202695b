/*
 * Checks what the game's platform layer answers and which calls it hands on to the application
 * platform behind it. Each test installs a platform object of its own, asks through the single
 * CPlatform and compares the answers or the recorded calls. Generated identifiers live in the user
 * default store under a temporary data root, so dropping the store object imitates a restart and
 * changing the root imitates a new device. The last test shows that a platform without methods, or
 * no platform, yields empty answers.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "engine/desktop/DesktopAppPlatform.h"

#include "support/TempDir.h"

#include "core/Platform.h"

namespace
{

using Call = engine::DesktopAppPlatform::Call;

// The desktop class with none of its methods, as an app whose class lacks them all.
class CEmptyPlatform : public engine::DesktopAppPlatform
{
public:
    // Only the lookup is overridden. The inherited call list still works, so a call made in spite
    // of the lookup would show up there.
    bool hasMethod(const std::string&, const std::string&) const override { return false; }
};

// Whether the text has the shape: 'h' a lowercase hex digit, 'v' one of "89ab", any other
// character itself.
bool HasShape(const std::string& strText, const std::string& strShape)
{
    // Equal lengths are needed before the loop, which indexes both strings with the same i.
    if (strText.size() != strShape.size())
        return false;
    for (size_t i = 0; i < strText.size(); ++i)
    {
        const char c = strText[i];
        const bool bHex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        // In the UUID shape used below, the fixed '4' is the version digit of a random UUID and
        // 'v' its variant digit, which can only be 8, 9, a or b.
        const bool bOk = strShape[i] == 'h'   ? bHex
                         : strShape[i] == 'v' ? std::string("89ab").find(c) != std::string::npos
                                              : c == strShape[i];
        if (!bOk)
            return false;
    }
    return true;
}

class PlatformTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The root is set before the store is dropped, so the store opened on next use reads and
        // writes in this test's own directory.
        engine::FileUtils::getInstance()->setDataRoot(m_data.path());
        engine::UserDefault::destroyInstance();
        m_prevSink = engine::setEngineLogSink([](const std::string&) {});
    }
    void TearDown() override
    {
        // The platform is a local of the test body and has been destroyed by now, so the pointer
        // kept to it has to go first.
        engine::IAppPlatform::setInstance(nullptr);
        engine::setEngineLogSink(m_prevSink);
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    // Only the address is kept, so the object must live until another one is installed or TearDown
    // clears it.
    void Use(engine::IAppPlatform& platform) { engine::IAppPlatform::setInstance(&platform); }

    testsupport::TempDir m_data;
    engine::EngineLogSink m_prevSink;
};

TEST_F(PlatformTest, IdentifiersAreGeneratedOnceAndKeptAcrossARestart)
{
    engine::DesktopAppPlatform platform;
    Use(platform);
    // This pointer stays good through the whole test: CPlatform asks whichever platform is
    // installed at the time of the call.
    CPlatform* pPlatform = CPlatform::GetInstance();
    const std::string strUUID = pPlatform->GetUUID();
    const std::string strUnique = pPlatform->GetUniqueIdentifier();
    EXPECT_TRUE(HasShape(strUUID, "hhhhhhhh-hhhh-4hhh-vhhh-hhhhhhhhhhhh")) << strUUID;
    EXPECT_TRUE(HasShape(strUnique, "hhhhhhhhhhhhhhhh")) << strUnique;
    EXPECT_EQ(strUUID, pPlatform->GetUUID());

    // A new run: the store is read again from its file by a new platform object.
    engine::UserDefault::destroyInstance();
    engine::DesktopAppPlatform restarted;
    Use(restarted);
    EXPECT_EQ(strUUID, pPlatform->GetUUID());
    EXPECT_EQ(strUnique, pPlatform->GetUniqueIdentifier());

    // A damaged stored value is replaced, and the replacement is kept in turn.
    engine::UserDefault::getInstance()->setStringForKey(engine::DesktopAppPlatform::kUUIDKey, "x\t1");
    const std::string strNew = pPlatform->GetUUID();
    EXPECT_NE(strUUID, strNew);
    EXPECT_TRUE(HasShape(strNew, "hhhhhhhh-hhhh-4hhh-vhhh-hhhhhhhhhhhh")) << strNew;
    EXPECT_EQ(strNew,
              engine::UserDefault::getInstance()->getStringForKey(engine::DesktopAppPlatform::kUUIDKey));

    // Another device (an empty store) gets identifiers of its own.
    testsupport::TempDir other;
    engine::FileUtils::getInstance()->setDataRoot(other.path());
    engine::UserDefault::destroyInstance();
    // The platform object is the same as before, so a new identifier here shows that the value
    // comes from the store and not from a copy in the object.
    EXPECT_NE(strUnique, pPlatform->GetUniqueIdentifier());
}

TEST_F(PlatformTest, DesktopAndFixedAnswers)
{
    engine::DesktopAppPlatform platform;
    Use(platform);
    CPlatform* pPlatform = CPlatform::GetInstance();
    in_addr address;
    // inet_pton returns 1 only for a well-formed dotted IPv4 address, so the check holds on a
    // machine with whatever address.
    EXPECT_EQ(1, inet_pton(AF_INET, pPlatform->GetIpAddress().c_str(), &address))
        << pPlatform->GetIpAddress();
    EXPECT_EQ("", pPlatform->GetPackageName());
    EXPECT_GT(pPlatform->GetMemSize(), 0);
    EXPECT_TRUE(pPlatform->IsNetActive());
    EXPECT_EQ("Android", pPlatform->GetDeviceType());
    EXPECT_EQ(2, pPlatform->GetOsType());
    EXPECT_EQ(2, pPlatform->GetLoginStrategy());
    EXPECT_TRUE(pPlatform->IsLogin());

    engine::DesktopAppPlatform::Settings settings;
    // A second platform built with these settings reports them as given instead of asking the
    // machine.
    settings.bNetActive = false;
    settings.strIpAddress = "10.1.2.3";
    engine::DesktopAppPlatform offline(settings);
    Use(offline);
    EXPECT_FALSE(pPlatform->IsNetActive());
    EXPECT_EQ("10.1.2.3", pPlatform->GetIpAddress());
}

TEST_F(PlatformTest, BrowserWebPaymentShareAndLoginCallsReachThePlatformInOrder)
{
    engine::DesktopAppPlatform platform;
    Use(platform);
    CPlatform* pPlatform = CPlatform::GetInstance();
    pPlatform->CreateWeb(10.0f, 20.5f, 630.0f, 700.0f, "http://notice");
    // The address given here does not travel on: the recorded OpenWeb call has no arguments.
    pPlatform->OpenWeb("http://ignored");
    pPlatform->CloseWeb();
    pPlatform->JumpBrower("http://pay?a=1");
    // A null text arrives as an empty string, and the call is still made.
    pPlatform->JumpBrower(nullptr);
    // The first value is 2^32 + 1, so it would arrive as 1 if it were cut to 32 bits on the way.
    // As text it must read 4294967297.
    pPlatform->SendQuestion(0x100000001LL, 11, 12, -1, -1, -1, "share", nullptr);
    pPlatform->Pay("600", "order-7", "pack-3");
    pPlatform->LoginGame();
    pPlatform->MinWindow();
    // The fixed no-ops reach nothing.
    pPlatform->ShowLoginAccount();
    pPlatform->DeleteGame();
    pPlatform->SetGame();

    const std::vector<std::pair<std::string, std::vector<std::string>>> vecExpected = {
        {"CreateWeb", {"10", "20.5", "630", "700", "http://notice"}},
        {"OpenWeb", {}},
        {"CloseWeb", {}},
        {"JumpBrower", {"http://pay?a=1"}},
        {"JumpBrower", {""}},
        {"SendQuestion", {"4294967297", "11", "12", "-1", "-1", "-1", "share", ""}},
        {"pay", {"600", "order-7", "pack-3"}},
        {"LoginGame", {}},
        {"minWindow", {}},
    };
    // The exact count proves that the three no-ops recorded nothing, and it keeps the index below
    // within the list.
    ASSERT_EQ(vecExpected.size(), platform.getCalls().size());
    for (size_t i = 0; i < vecExpected.size(); ++i)
    {
        EXPECT_EQ(vecExpected[i].first, platform.getCalls()[i].strMethod) << i;
        EXPECT_EQ(vecExpected[i].second, platform.getCalls()[i].vecArgs) << i;
    }
}

TEST_F(PlatformTest, MissingMethodsGiveEmptyResultsAndCallNothing)
{
    CEmptyPlatform platform;
    Use(platform);
    CPlatform* pPlatform = CPlatform::GetInstance();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ("", pPlatform->GetUUID());
    EXPECT_EQ("", pPlatform->GetUniqueIdentifier());
    EXPECT_EQ("", pPlatform->GetIpAddress());
    EXPECT_EQ("", pPlatform->GetPackageName());
    EXPECT_EQ(0, pPlatform->GetMemSize());
    EXPECT_FALSE(pPlatform->IsNetActive());
    // The capture ends here, so the output of the calls below is not part of the searched text.
    const std::string strOut = ::testing::internal::GetCapturedStdout();
    pPlatform->CreateWeb(0, 0, 0, 0, "u");
    pPlatform->OpenWeb("u");
    pPlatform->CloseWeb();
    pPlatform->JumpBrower("u");
    pPlatform->SendQuestion(1, 1, 2, 3, 4, 5, "t", "e");
    pPlatform->Pay("1", "2", "3");
    pPlatform->LoginGame();
    pPlatform->MinWindow();
    EXPECT_TRUE(platform.getCalls().empty());
    // No identifier was generated behind the missing methods.
    EXPECT_FALSE(engine::UserDefault::getInstance()->isKeyPresent(engine::DesktopAppPlatform::kUUIDKey));

    EXPECT_EQ(std::string::npos, strOut.find("CPlatform::GetPackageName:Have"));
    // The line break right after the equals sign shows that the printed name is empty. The
    // searched texts must match the program's output letter for letter, spelling included.
    EXPECT_NE(std::string::npos, strOut.find("CPlatform::GetPackageName:strPackageName = \n"));
    EXPECT_NE(std::string::npos, strOut.find("Can not fint GetMem Func\nGetMemSize ret:0\n"));
    EXPECT_NE(std::string::npos, strOut.find("Can not fint IsNetActive Func\n"));

    // A program that chose no platform class at all answers the same.
    engine::IAppPlatform::setInstance(nullptr);
    EXPECT_EQ("", pPlatform->GetUUID());
    EXPECT_FALSE(pPlatform->IsNetActive());
}

} // namespace
