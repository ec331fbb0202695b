/*
 * Drives the account, register and password forms through their click handlers and checks the
 * message box, the wait counter and the requests that leave. The fixture loads each form from its
 * layout file, enters it in the UI manager's screen map and reaches controls by tag path. A
 * loopback HTTP server answers the open check with m_strOpen, while login requests arrive as
 * frames on the loopback game server. Values come from the remembered account or are typed in, and
 * a click turns them into a text number or a message id. Where a click waits for the HTTP answer,
 * pending callbacks must run before the result is read.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "support/LoginFixture.h"
#include "devserver/LoopbackHttpServer.h"

#include "engine/Button.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Layout.h"
#include "engine/LayoutReader.h"
#include "engine/Text.h"
#include "engine/TextField.h"
#include "engine/UserDefault.h"

#include "Net/NetLogic.h"
#include "UI/framework/MsgBoxYesNo.h"
#include "UI/login/LoginAccountUI.h"
#include "UI/login/LoginModifyPasswordUI.h"
#include "UI/login/LoginRegisterUI.h"
#include "game/GameLogicMgr.h"
#include "login/LoginLogic.h"
#include "tables/ConfigInfo.h"
#include "tables/GameConfigMgr.h"

// The account, register and password forms on their sample layouts.

namespace
{
using Request = testsupport::LoopbackHttpServer::Request;
using Reply = testsupport::LoopbackHttpServer::Reply;

class AccountFormsTest : public testsupport::LoginTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the text tables, the network object and the UI
        // manager used below are reached through it.
        LoginTest::SetUp();
        for (int nText : {60, 61, 62, 75, 113, 220})
            AddText(nText, "text " + std::to_string(nText));
        // Text 114 gets a real prefix instead of "text 114", since the guest test expects it
        // joined with the role id.
        AddText(114, "Guest ");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(TEST_SOURCE_DIR) + "/res"});
        // The handler ignores the request and answers with the current m_strOpen, so a test
        // changes the server's state by changing that string under the lock.
        m_pHttp.reset(new testsupport::LoopbackHttpServer(
            [this](const Request&)
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                Reply reply;
                reply.strBody = m_strOpen;
                return reply;
            }));
        // The port is known once the server exists, so this has to follow the reset above.
        Net()->SetOpenCheckPort(m_pHttp->port());
        SetChecks(1);
    }

    void TearDown() override
    {
        // The login fixture releases the screens its manager still maps; the others are ours.
        for (CUIBase* pScreen : m_vecScreens)
        {
            // Make overwrites the map entry of a type that is built twice. The test that builds
            // five account forms leaves the last one mapped, so the first four are released here;
            // releasing a mapped one as well would release it twice.
            bool bMapped = false;
            for (const auto& entry : UI().m_mapScreens)
                bMapped = bMapped || entry.second == pScreen;
            if (!bMapped)
                pScreen->release();
        }
        // The client goes before the base teardown and while m_pHttp still exists, as that member
        // lives until the fixture object is destroyed.
        engine::HttpClient::destroyInstance();
        LoginTest::TearDown();
    }

    static CLoginLogic& Facade() { return *CGameLogicMgr::m_pInstance->GetLoginLogic(); }

    // The switch is stored as text, "1" or "0". Tests call this again after SetUp to change the
    // setting for the clicks that follow.
    void SetChecks(int nOn)
    {
        AddRecord<CConfigInfo>(TABLE_GAME_CONFIG, EGameConfig_AccountChecks)->SetInfo(std::to_string(nOn));
    }

    template <class T>
    T* Make(const char* szLayout, EUIType eType)
    {
        // The path is relative to the search path from SetUp, so "LoginAccountUI.ExportJson" is
        // looked up as UI/LoginAccountUI.ExportJson under the test's res directory.
        engine::Widget* pRoot = engine::LayoutReader::widgetFromJsonFile(std::string("UI/") + szLayout);
        // EXPECT is used because gtest's ASSERT macros return without a value and so do not
        // compile in a function that returns a pointer.
        EXPECT_NE(pRoot, nullptr) << szLayout;
        T* pScreen = new T();
        pScreen->addChild(pRoot);
        pScreen->InitUI(pRoot);
        // Entering the form here replaces an earlier one of the same type. The tests hand no form
        // a pointer to another, so the map is the link they set up between the forms.
        UI().m_mapScreens[eType] = pScreen;
        m_vecScreens.push_back(pScreen);
        return pScreen;
    }
    CLoginAccountUI* Account()
    {
        return Make<CLoginAccountUI>("LoginAccountUI.ExportJson", EUIType_LoginAccountUI);
    }
    CLoginRegisterUI* Register()
    {
        return Make<CLoginRegisterUI>("LoginRegisterUI.ExportJson", EUIType_LoginRegisterUI);
    }
    CLoginModifyPasswordUI* Password()
    {
        return Make<CLoginModifyPasswordUI>("LoginModifyPasswordUI.ExportJson",
                                            EUIType_LoginModifyPasswordUI);
    }

    // A control by its tag path from the root.
    template <class T>
    static T* At(CUIBase* pScreen, std::initializer_list<int> listTags)
    {
        // Each tag selects a child of the widget found before it: {5, 10, 48, 16} goes to child 5
        // of the root, then 10, 48 and 16. A missing step leaves null for the rest of the walk,
        // and the cast turns null or a control of another type into null.
        engine::Widget* pWidget = pScreen->GetRootWidget();
        for (int nTag : listTags)
            pWidget = pWidget != nullptr ? pWidget->getWidgetChildByTag(nTag) : nullptr;
        return dynamic_cast<T*>(pWidget);
    }

    static void Type(CUIBase* pScreen, std::initializer_list<int> listTags, const std::string& strText)
    {
        engine::TextField* pField = At<engine::TextField>(pScreen, listTags);
        // A failed ASSERT leaves this helper, not the calling test, which then goes on with the
        // field unchanged.
        ASSERT_NE(pField, nullptr);
        pField->setText(strText);
    }

    // The login requests that reached the game server (37 left out).
    std::vector<unsigned> Logins()
    {
        std::vector<unsigned> vIds;
        // Two frames leave room for the skipped 37 and one login request. Fewer frames are no
        // failure here, because several tests expect an empty list.
        Server().WaitForFrames(2, 300);
        for (const CLoopbackGameServer::SFrame& frame : Server().GetFrames())
            if (frame.nMsgId != 37)
                vIds.push_back(frame.nMsgId);
        return vIds;
    }

    void PumpOpenCheck()
    {
        // The count is kept across pump rounds, since a round may run no callback while the answer
        // is on its way. The wait ends as soon as one callback has run.
        size_t nRun = 0;
        ASSERT_TRUE(PumpUntil(
            [&nRun]()
            {
                nRun += engine::HttpClient::getInstance()->runPendingCallbacks();
                return nRun > 0;
            }));
    }

    static void Remember(const std::string& strUser, const std::string& strPassword, int nGuest)
    {
        engine::UserDefault* pStore = engine::UserDefault::getInstance();
        pStore->setStringForKey("UserName", strUser);
        // The password goes through the protected setter, unlike the other three values, and the
        // form has to read it back the same way.
        pStore->setProtectedStringForKey("Password", strPassword);
        pStore->setIntegerForKey("Anonymity", nGuest);
        // The role id is the same for guests and accounts, so the Anonymity value is what decides
        // whether the form shows it.
        pStore->setStringForKey("RoleId", "777");
    }

    std::unique_ptr<testsupport::LoopbackHttpServer> m_pHttp;
    // Guards m_strOpen, which the HTTP handler reads and a test may rewrite between clicks.
    std::mutex m_mutex;
    std::string m_strOpen = "success";
    // Holds each form that Make built, including those no longer in the map, so that TearDown can
    // find them.
    std::vector<CUIBase*> m_vecScreens;
};

TEST_F(AccountFormsTest, EveryPasswordFieldIsMaskedAndTheRememberedPasswordIsNeverShown)
{
    Remember("bob@x.io", "secret77", 0);
    CLoginAccountUI* pAccount = Account();
    pAccount->OnShowPanel();
    engine::TextField* pShown = At<engine::TextField>(pAccount, {5, 10, 48, 16});
    ASSERT_NE(pShown, nullptr);
    EXPECT_EQ(pShown->getString(), "secret77"); // from the protected store
    // getString returns the real text and getDisplayedString what is drawn, so the password must
    // be in the first and absent from the second.
    EXPECT_EQ(pShown->getDisplayedString().find("secret77"), std::string::npos);

    CUIBase* pRegister = Register();
    CUIBase* pPassword = Password();
    // The paths are vectors because they are stored in a table; At takes an initializer_list,
    // which is why the walk is repeated in the loop below.
    const std::pair<CUIBase*, std::vector<int>> fields[] = {
        {pAccount, {5, 10, 48, 16}},  {pRegister, {5, 10, 112, 16}}, {pRegister, {5, 43, 113, 46}},
        {pPassword, {5, 10, 95, 16}}, {pPassword, {5, 43, 96, 46}},  {pPassword, {5, 47, 97, 50}}};
    for (const auto& field : fields)
    {
        engine::Widget* pWidget = field.first->GetRootWidget();
        for (int nTag : field.second)
            pWidget = pWidget != nullptr ? pWidget->getWidgetChildByTag(nTag) : nullptr;
        engine::TextField* pField = dynamic_cast<engine::TextField*>(pWidget);
        ASSERT_NE(pField, nullptr) << field.second.back();
        EXPECT_TRUE(pField->isPasswordEnabled()) << field.second.back();
        EXPECT_TRUE(pField->isSingleShow()) << field.second.back();
    }
    // The user name field is the counter-check: masking must not be switched on for each field
    // alike.
    EXPECT_FALSE(At<engine::TextField>(pAccount, {5, 9, 47, 15})->isPasswordEnabled());
}

TEST_F(AccountFormsTest, AGuestSeesTheRoleIdAndOnlyTheBindAndLoginButtons)
{
    Remember("guest@x.io", "", 1);
    CLoginAccountUI* pAccount = Account();
    pAccount->OnShowPanel();
    engine::TextField* pUser = At<engine::TextField>(pAccount, {5, 9, 47, 15});
    EXPECT_EQ(pUser->getString(), "Guest 777");
    EXPECT_FALSE(pUser->isTouchEnabled());
    EXPECT_FALSE(At<engine::Widget>(pAccount, {5, 10})->isVisible());
    for (int nHidden : {11, 12})
        EXPECT_FALSE(At<engine::Widget>(pAccount, {5, nHidden})->isVisible()) << nHidden;
    EXPECT_FALSE(At<engine::Widget>(pAccount, {5, 9, 32})->isVisible());
    EXPECT_TRUE(At<engine::Widget>(pAccount, {5, 46})->isVisible());
    EXPECT_TRUE(At<engine::Widget>(pAccount, {5, 41})->isVisible());

    // An account again: the form is back to its account view.
    Remember("bob@x.io", "secret77", 0);
    // The same form object is shown a second time, so OnShowPanel has to undo what the guest view
    // hid or disabled.
    pAccount->OnShowPanel();
    EXPECT_TRUE(pUser->isTouchEnabled());
    EXPECT_EQ(pUser->getString(), "bob@x.io");
    EXPECT_TRUE(At<engine::Widget>(pAccount, {5, 11})->isVisible());
    EXPECT_FALSE(At<engine::Widget>(pAccount, {5, 46})->isVisible());
}

TEST_F(AccountFormsTest, TheAccountFormChecksOnlyWhenConfiguredAndNeedsAnOpenServer)
{
    struct Case
    {
        const char* szName;
        int nChecks;
        std::string strOpen, strUser, strPassword;
        // Zero stands for a box that was given no message.
        int nText;
        bool bLogin;
    };
    // The closed row uses a name and password that pass both rules, so text 220 can come from the
    // server's answer alone. The last row fails both rules and must still log in, which shows that
    // the setting switches them off.
    const Case cases[] = {
        {"closed server", 1, "closed", "bob@x.io", "secret77", 220, false},
        {"checked: bad user", 1, "success", "bob", "secret77", 75, false},
        {"checked: bad password", 1, "success", "bob@x.io", "12", 60, false},
        {"checked: good", 1, "success", "bob@x.io", "secret77", 0, true},
        {"unchecked: text that fails both rules", 0, "success", "bob", "1", 0, true},
    };
    Facade().ChangeStrategy(EStrategy_ServerUser);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.szName);
        SetChecks(c.nChecks);
        {
            // The inner block frees the lock before the click. Held any longer, it would block the
            // handler that has to answer the open check.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_strOpen = c.strOpen;
        }
        // A new box per row keeps the message of one row from being read in the next, which
        // matters for the rows that expect 0. Release and replacement belong together, as the map
        // entry is stale in between.
        UI().m_mapScreens[EUIType_MsgBoxYesNo]->release();
        UI().m_mapScreens[EUIType_MsgBoxYesNo] = new CMsgBoxYesNo();
        Server().ClearFrames();
        Remember(c.strUser, c.strPassword, 0);
        CLoginAccountUI* pAccount = Account();
        // Showing the form copies the remembered values into its fields, so Remember has to run
        // first.
        pAccount->OnShowPanel();
        pAccount->OnLoginBtnClick(nullptr, engine::TOUCH_EVENT_ENDED);
        // Each row waits for an answer, including those with a bad user or password: the message
        // is read after the open check's callback.
        PumpOpenCheck();
        EXPECT_EQ(MessageType(), c.nText);
        EXPECT_EQ(Logins(), c.bLogin ? std::vector<unsigned>{39} : std::vector<unsigned>{});
    }
}

TEST_F(AccountFormsTest, TheRegisterFormChecksInOrderAndBindsThroughTheBindButton)
{
    Facade().ChangeStrategy(EStrategy_Tavrune);
    CLoginRegisterUI* pRegister = Register();
    struct Case
    {
        std::string strUser, strPassword, strAgain;
        int nText;
    };
    // Consecutive rows expect different texts, so a message left over from the row before cannot
    // satisfy a row although the box is not replaced.
    const Case cases[] = {{"", "secret77", "secret77", 62},
                          {"bob", "secret77", "secret77", 75},
                          {"bob@x.io", "", "", 62},
                          {"bob@x.io", "12", "34", 61}, // the mismatch before the rule
                          {"bob@x.io", "12", "12", 60}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.strUser + "/" + c.strPassword + "/" + c.strAgain);
        Type(pRegister, {5, 9, 111, 15}, c.strUser);
        Type(pRegister, {5, 10, 112, 16}, c.strPassword);
        Type(pRegister, {5, 43, 113, 46}, c.strAgain);
        pRegister->OnLoginBtnClick(nullptr, engine::TOUCH_EVENT_ENDED);
        EXPECT_EQ(MessageType(), c.nText);
    }
    // Frames are not cleared between the rows, so this one look covers all five rejected attempts.
    EXPECT_TRUE(Logins().empty());

    // Through the account form's bind button the confirm binds the guest with 43.
    Remember("guest@x.io", "", 1);
    CLoginAccountUI* pAccount = Account();
    pAccount->OnShowPanel();
    pAccount->OnBindBtnClick(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_TRUE(pRegister->IsBindMode());
    pRegister->OnShowPanel();
    EXPECT_EQ(At<engine::TextField>(pRegister, {5, 9, 111, 15})->getString(), "");
    Type(pRegister, {5, 9, 111, 15}, "bob@x.io");
    Type(pRegister, {5, 10, 112, 16}, "secret77");
    Type(pRegister, {5, 43, 113, 46}, "secret77");
    pRegister->OnLoginBtnClick(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_EQ(Logins(), std::vector<unsigned>{43});

    // Through the register button it goes to the account service (no game request).
    pAccount->OnRegisterBtnClick(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_FALSE(pRegister->IsBindMode());
    // Drops the 43 of the bind step, which would otherwise show up in the last check.
    Server().ClearFrames();
    SetChecks(0);
    // The counter runs on through the test, so the click is judged by its increase.
    const int nWaits = UI().m_nWaitShows;
    pRegister->OnLoginBtnClick(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_EQ(UI().m_nWaitShows, nWaits + 1);
    EXPECT_TRUE(Logins().empty());
}

TEST_F(AccountFormsTest, ThePasswordFormAlwaysChecks)
{
    // With the setting off, the rule texts expected below prove that this form does not depend on
    // it.
    SetChecks(0);
    Facade().ChangeStrategy(EStrategy_Tavrune);
    Remember("bob@x.io", "secret77", 0);
    CLoginModifyPasswordUI* pPassword = Password();
    pPassword->OnShowPanel();
    EXPECT_EQ(At<engine::Text>(pPassword, {5, 9, 78})->getString(), "bob@x.io");
    struct Case
    {
        std::string strOld, strNew, strAgain;
        int nText;
    };
    // The old password is tested for emptiness and by the rule before the new one is looked at.
    // Two empty new passwords match but still give 62, and "ab" against "cd" gives the mismatch 61
    // before the rule's 60.
    const Case cases[] = {{"", "newpass1", "newpass1", 62},
                          {"12", "newpass1", "newpass1", 60},
                          {"oldpass1", "", "", 62},
                          {"oldpass1", "ab", "cd", 61},
                          {"oldpass1", "ab", "ab", 60}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.strOld + "/" + c.strNew + "/" + c.strAgain);
        Type(pPassword, {5, 10, 95, 16}, c.strOld);
        Type(pPassword, {5, 43, 96, 46}, c.strNew);
        Type(pPassword, {5, 47, 97, 50}, c.strAgain);
        pPassword->OnModifyBtnClick(nullptr, engine::TOUCH_EVENT_ENDED);
        EXPECT_EQ(MessageType(), c.nText);
    }
    const int nWaits = UI().m_nWaitShows;
    // The old password field still holds "oldpass1" from the last row, so just the two new fields
    // are typed.
    Type(pPassword, {5, 43, 96, 46}, "newpass1");
    Type(pPassword, {5, 47, 97, 50}, "newpass1");
    pPassword->OnModifyBtnClick(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_EQ(UI().m_nWaitShows, nWaits + 1); // sent to the service
}

} // namespace
