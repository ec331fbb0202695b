/*
 * Checks the yes/no message box from prompt to action. A prompt supplies the text, title, buttons
 * and actions, the helper puts it into the box, and a click runs its action and then closes the
 * box unless the prompt declines or a new prompt has taken its place. The text is held in content
 * shared by the prompts, so one is formatted right before it is shown. Recording prompts, screen
 * managers and platforms write down what happens, and the later tests use them to follow single
 * prompts into ending the process, updating and returning to the login.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/RichText.h"
#include "engine/Text.h"
#include "engine/desktop/DesktopAppPlatform.h"

#include "support/PromptFixture.h"

#include "Net/NetLogic.h"
#include "Support/FormatArg.h"
#include "Support/Log.h"
#include "UI/arena/PVPBuyNumberConfir.h"
#include "UI/arena/PVPClearTimeConfir.h"
#include "UI/battle/UseActiveSkill.h"
#include "UI/cards/BlendChipConfirm.h"
#include "UI/cards/CardAdvance.h"
#include "UI/cards/CardStarAddConfirm.h"
#include "UI/dungeon/FubenBaseNeedSwordConfirm.h"
#include "UI/dungeon/FubenResetTimesNoEnoughConfir.h"
#include "UI/dungeon/ResetFubenTimesPrompt.h"
#include "UI/dungeon/SignInPatchConfirm.h"
#include "UI/framework/BackLogin.h"
#include "UI/framework/BackToLogin.h"
#include "UI/framework/ConfirCanclePrompt.h"
#include "UI/framework/ConfirPrompt.h"
#include "UI/framework/MsgBoxYesNo.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/ServerErrorPrompt.h"
#include "UI/framework/TipsPrompt.h"
#include "UI/framework/YesNoPrompt.h"
#include "UI/game/CloseGame.h"
#include "UI/game/UpdateGameSdk.h"
#include "UI/game/UpdateRetryPrompt.h"
#include "UI/quiz/InputQuestionSendOKPrompt.h"
#include "UI/quiz/Question_DeleteQuestionPrompt.h"
#include "UI/quiz/UseATItemPrompt.h"
#include "UI/shop/RechargePrompt.h"
#include "UI/shop/ReflushShopPrompt.h"
#include "UI/social/DeleteFriend.h"
#include "arena/PvpSend.h"
#include "core/Platform.h"
#include "game/ClientStateMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "game/UpdateResources.h"
#include "game/UpdateSdk.h"

namespace
{

// One list for the whole process. Prompts also write to it when they are destroyed, which may
// happen while an earlier test is torn down, so SetUp empties it.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> s_vecCalls;
    return s_vecCalls;
}

// A confirmation whose actions are recorded and, when asked, put up a follow-up prompt.
class CRecordingPrompt : public CConfirCanclePrompt
{
public:
    // The inherited constructor takes just the title, so the name and the flags are set
    // afterwards. The title is left empty, which is why the recorded lines end in title ''.
    static CRecordingPrompt* Create(const std::string& strName, bool bFollowUp = false, bool bClose = true)
    {
        CRecordingPrompt* pPrompt = MakePrompt(new CRecordingPrompt(std::string()));
        pPrompt->m_strName = strName;
        pPrompt->m_bFollowUp = bFollowUp;
        pPrompt->m_bClose = bClose;
        return pPrompt;
    }
    // Recording the destruction in the same list shows whether it came before or after the end of
    // the action.
    ~CRecordingPrompt() override { Calls().push_back(m_strName + " destroyed"); }

    void OnClickConfirBtn() override { Act("confirm"); }
    void OnClickCancleBtn() override { Act("cancel"); }
    // The box asks this about closing after a confirm; false leaves both the box and the prompt in
    // place.
    bool IsOKClosePanel() override { return m_bClose; }

private:
    using CConfirCanclePrompt::CConfirCanclePrompt;

    // Writes one line before the follow-up and one after it. A prompt named "patch" that is
    // confirmed gives "patch confirm" and then "patch done, title ''". The second line reads
    // members of this object, so it must still be alive after the helper has replaced it.
    void Act(const std::string& strWhat)
    {
        Calls().push_back(m_strName + " " + strWhat);
        if (m_bFollowUp)
        {
            CRechargePrompt* pNext = CRechargePrompt::Create(std::string());
            // Formats the shared content before the prompt goes up; in the other order the box
            // would show the text of an earlier prompt.
            pNext->PromptParam(94);
            CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->PromptInfo(pNext);
        }
        // The prompt is still whole after being replaced.
        Calls().push_back(m_strName + " done, title '" + GetTitle() + "'");
    }

    std::string m_strName;
    bool m_bFollowUp = false;
    bool m_bClose = true;
};

// The resource update with its prompt call reachable.
class CPromptingUpdate : public CUpdateResources
{
public:
    using CUpdateResources::ShowPrompt;
    // Makes this object the update singleton; the test that installs it calls DestroyInstance at
    // its end.
    static CPromptingUpdate* Install()
    {
        CPromptingUpdate* pUpdate = new CPromptingUpdate();
        SetInstance(pUpdate);
        return pUpdate;
    }
};

class MsgBoxYesNoTest : public PromptFixture
{
protected:
    // The base set-up comes first because it provides m_pUI. The call list is cleared after it,
    // which drops lines left by the prompts of an earlier test.
    void SetUp() override
    {
        PromptFixture::SetUp();
        Calls().clear();
        // The box is created inside the callback, so that what MissingCtrlLines gathers belongs to
        // this creation alone.
        EXPECT_EQ("", MissingCtrlLines([this] { m_pBox = m_pUI->CreateYesNoMsgBox(); }));
        ASSERT_NE(nullptr, m_pBox);
    }

    CMsgYesNoHelper* Helper() { return CGameLogicMgr::m_pInstance->GetMsgYesNoHelper(); }
    // Null when the tag is missing or belongs to a widget that is not a button.
    engine::Button* Button(int nTag)
    {
        return dynamic_cast<engine::Button*>(m_pBox->GetRootWidget()->getWidgetChildByTag(nTag));
    }
    // One digit per button in the order left confirm, right cancel, centre confirm, recharge.
    // "0101" therefore means that the cancel button (25) and the recharge button (45) are visible.
    std::string Buttons()
    {
        std::string str;
        for (int nTag : {24, 25, 35, 45})
            str += Button(nTag)->isVisible() ? "1" : "0";
        return str;
    }
    // Reads the text back from the box's own control, so it tells what was laid out and not merely
    // what the shared content holds.
    std::string Shown() { return RichString(m_pBox->GetRichText()); }

    CMsgBoxYesNo* m_pBox = nullptr;
};

TEST_F(MsgBoxYesNoTest, EachPromptShowsItsTextTitleAndTheButtonsOfItsKind)
{
    struct SCase
    {
        CYesNoPrompt* pPrompt;
        int nText; // formatted by the raiser right before it is shown
        // Values for the conversions in the text row: row 76 is "Blend for %d gold, 100%% sure",
        // and {500} turns it into "Blend for 500 gold, 100% sure".
        CFormatArgs vecArgs;
        const char* szContent;
        const char* szButtons; // left confirm, right cancel, centre confirm, recharge
        // Expected answer of IsOKClosePanel. It is false for three rows, the chip blend, the shop
        // refresh and the dungeon reset, whose confirm does not close the box by itself.
        bool bOkCloses;
    };
    const SCase cases[] = {
        // The four kinds.
        {CConfirCanclePrompt::Create("Title"), 55, {30}, "Patch a day for 30 rune?", "1100", true},
        {CConfirPrompt::Create("Title"), 160, {}, "Update finished, restart", "0010", true},
        {CRechargePrompt::Create("Title"), 94, {}, "Not enough rune", "0101", true},
        {CTipsPrompt::Create("Title"), 172, {}, "hint", "0000", true},
        // Confirmations.
        {CServerErrorPrompt::Create("Title"), 5, {}, "Server says no", "0010", true},
        {CInputQuestionSendOKPrompt::Create("Title"), 109, {}, "Question sent", "0010", true},
        {CCloseGame::Create("Title"), 160, {}, "Update finished, restart", "0010", true},
        {CUpdateGameSdk::Create("Title"), 161, {}, "A new client is out", "0010", true},
        {CBackToLogin::Create("Title"), 171, {}, "Sent back to the login", "0010", true},
        {CBackLogin::Create("Title"), 159, {}, "Back to the login?", "1100", true},
        {CSignInPatchConfirm::Create("Title"), 55, {30}, "Patch a day for 30 rune?", "1100", true},
        {CBlendChipConfirm::Create("Title"), 76, {500}, "Blend for 500 gold, 100% sure", "1100", false},
        {CCardStarAddConfirm::Create("Title"), 77, {800}, "Raise the stars for 800 gold?", "1100", true},
        {CCardAdvance::Create("Title"), 219, {900}, "Advance for 900 gold?", "1100", true},
        {CReflushShopPrompt::Create("Title"), 230, {20}, "Refresh the goods for 20?", "1100", false},
        {CDeleteFriend::Create("Title"), 162, {}, "Remove this friend?", "1100", true},
        {CPVPBuyNumberConfir::Create("Title"), 208, {}, "Buy more challenges?", "1100", true},
        {CPVPClearTimeConfir::Create("Title"), 209, {}, "Clear the cool-down?", "1100", true},
        {CQuestion_DeleteQuestionPrompt::Create("Title", 77), 118, {}, "Delete this question?", "1100", true},
        {CUseATItemPrompt::Create("Title"), 164, {10}, "Show the right answer for 10 rune?", "1100", true},
        {CUseATItemPrompt::Create("Title"), 165, {5}, "Remove two wrong answers for 5 rune?", "1100", true},
        {CResetFubenTimesPrompt::Create("Title"), 94, {}, "Not enough rune", "1100", false},
        {CFubenBaseNeedSwordConfirm::Create("Title"), 94, {}, "Not enough rune", "1100", true},
        {CFubenResetTimesNoEnoughConfir::Create("Title"), 94, {}, "Not enough rune", "1100", true},
        {CUseActiveSkill::Create("Title", 3), 94, {}, "Not enough rune", "1100", true}};
    for (const SCase& c : cases)
    {
        // Names the failing row by its text, since the checks below are the same lines for each
        // case.
        SCOPED_TRACE(c.szContent);
        // The content is shared: each prompt is formatted just before it goes up.
        if (dynamic_cast<CTipsPrompt*>(c.pPrompt) != nullptr)
            c.pPrompt->PromptTips(c.nText, c.szContent);
        else
            c.pPrompt->PromptParam(c.nText, c.vecArgs);
        const bool bCloses = c.pPrompt->IsOKClosePanel();
        Helper()->PromptInfo(c.pPrompt);
        EXPECT_EQ(c.szButtons, Buttons());
        EXPECT_EQ(c.szContent, Shown());
        // A server error keeps the type 0.
        EXPECT_EQ(dynamic_cast<CServerErrorPrompt*>(c.pPrompt) != nullptr ? 0 : c.nText, Helper()->GetType());
        EXPECT_EQ("Title",
                  dynamic_cast<engine::Text*>(m_pBox->GetRootWidget()->getWidgetChildByTag(22))->getString());
        EXPECT_EQ(c.bOkCloses, bCloses);
        // Replacing one prompt by the next must not leave the box hidden in between.
        EXPECT_TRUE(m_pUI->IsVisible(EUIType_MsgBoxYesNo));
    }
    // The tips lay their text out with line feeds; the others do not.
    EXPECT_TRUE(CTipsPrompt::Create("")->IsEleLineFeed());
    EXPECT_FALSE(CConfirCanclePrompt::Create("")->IsEleLineFeed());
}

TEST_F(MsgBoxYesNoTest, PvpConfirmationsCloseWhenTheirRequestCannotGo)
{
    // Without the network the senders refuse and the box still closes on confirm.
    for (CYesNoPrompt* pPrompt : {static_cast<CYesNoPrompt*>(CPVPBuyNumberConfir::Create("")),
                                  static_cast<CYesNoPrompt*>(CPVPClearTimeConfir::Create(""))})
    {
        // No text is formatted for these two, because the test looks at nothing but the closing.
        Helper()->PromptInfo(pPrompt);
        m_pBox->ProcConfirm();
        EXPECT_FALSE(m_pUI->IsVisible(EUIType_MsgBoxYesNo));
    }
    // Asks the senders directly, to show that the requests were indeed refused and that the box
    // did not close because of a success.
    CPvpSend send;
    EXPECT_FALSE(send.SendAddVipPVPBuyNum());
    EXPECT_FALSE(send.SendClearPVPCD());
}

TEST_F(MsgBoxYesNoTest, ContentTitleAndTypeComeFromTheTextRow)
{
    CConfirCanclePrompt* pPrompt = CConfirCanclePrompt::Create("Sign in");
    pPrompt->PromptParam(55, {30});
    Helper()->PromptInfo(pPrompt);
    EXPECT_EQ("Patch a day for 30 rune?", Shown());
    EXPECT_EQ("Sign in",
              dynamic_cast<engine::Text*>(m_pBox->GetRootWidget()->getWidgetChildByTag(22))->getString());
    EXPECT_EQ(55, Helper()->GetType());
    // The type is also kept on the box as user data, so both places have to agree while the prompt
    // is shown.
    EXPECT_EQ(55, m_pBox->getIntUserData());

    // Hidden, the box still holds the prompt but reports no type.
    Helper()->CloseMsgYesNoUI();
    EXPECT_EQ(0, Helper()->GetType());
    EXPECT_EQ(pPrompt, m_pBox->GetPrompt());
}

TEST_F(MsgBoxYesNoTest, RowsGoThroughTheCheckedFormatter)
{
    // No arguments: the row is plain text, its "%" conversions untouched.
    CConfirPrompt* pPlain = CConfirPrompt::Create("", 76);
    // The doubled percent sign survives here, whereas the same row formatted with an argument
    // shows a single one.
    EXPECT_EQ("Blend for %d gold, 100%% sure", CYesNoPrompt::GetContent());
    EXPECT_EQ(76, pPlain->GetType());
    // A row that disagrees with its arguments gives no text, never a wild read.
    CConfirCanclePrompt::Create("")->PromptParam(901, {7});
    // A mismatch empties the content and does not leave the previous text standing, unlike the
    // missing row below.
    EXPECT_EQ("", CYesNoPrompt::GetContent());
    // A missing row leaves the shared content as it was but takes the type.
    CConfirCanclePrompt::Create("")->PromptParam(55, {5});
    // The call before this one filled the content with a known text, so it can be seen that the
    // missing row 4242 did not touch it.
    CConfirCanclePrompt* pMissing = CConfirCanclePrompt::Create("");
    pMissing->PromptParam(4242, {1});
    EXPECT_EQ("Patch a day for 5 rune?", CYesNoPrompt::GetContent());
    EXPECT_EQ(4242, pMissing->GetType());
    // A server error comes from its own table and leaves the type 0.
    CServerErrorPrompt* pError = CServerErrorPrompt::Create("");
    // The 5 is looked up among the server errors here, not among the text rows that the other
    // prompts use.
    pError->PromptParam(5);
    EXPECT_EQ("Server says no", CYesNoPrompt::GetContent());
    EXPECT_EQ(0, pError->GetType());
}

TEST_F(MsgBoxYesNoTest, LongContentIsCutAtACharacterBoundary)
{
    // 1022 ASCII bytes and then a three-byte character: it would end at byte 1025.
    std::string strText(1022, 'a');
    // The content holds at most 1023 bytes. After 1022 letters there is room for one of the
    // character's three bytes, and a plain cut would leave a lone lead byte, so the whole
    // character is dropped and 1022 bytes remain.
    strText += "\xe4\xb8\xad";
    CTipsPrompt::Create(172, strText);
    EXPECT_EQ(std::string(1022, 'a'), CYesNoPrompt::GetContent());
    CTipsPrompt::Create(172, std::string(2000, 'b'));
    // With one-byte characters each byte is a boundary, so the cut uses the full limit: 2000
    // becomes 1023.
    EXPECT_EQ(1023u, CYesNoPrompt::GetContent().size());
}

TEST_F(MsgBoxYesNoTest, ConfirmAndCancelRunTheActionThenCloseAndDestroy)
{
    Helper()->PromptInfo(CRecordingPrompt::Create("a"));
    // The press alone must do nothing; the action belongs to the release over the button.
    m_pBox->ClickConfirm(Button(24), engine::TOUCH_EVENT_BEGAN);
    EXPECT_TRUE(Calls().empty());
    m_pBox->ClickConfirm(Button(24), engine::TOUCH_EVENT_ENDED);
    // The frame gives the prompt time to go, so the list can also show its destruction, which must
    // come after "done".
    frames(1);
    EXPECT_EQ((std::vector<std::string>{"a confirm", "a done, title ''", "a destroyed"}), Calls());
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_MsgBoxYesNo));
    // A confirm clears the prompt and the user data, while CloseMsgYesNoUI hides the box and keeps
    // its prompt.
    EXPECT_EQ(nullptr, m_pBox->GetPrompt());
    EXPECT_EQ(0, m_pBox->getIntUserData());

    Calls().clear();
    Helper()->PromptInfo(CRecordingPrompt::Create("b"));
    // Cancel takes the same course as confirm: action first, then closing and destruction.
    m_pBox->ClickCancel(Button(25), engine::TOUCH_EVENT_ENDED);
    frames(1);
    EXPECT_EQ((std::vector<std::string>{"b cancel", "b done, title ''", "b destroyed"}), Calls());
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_MsgBoxYesNo));

    // A prompt whose confirm does not close stays, as does the box.
    Calls().clear();
    // The two flags are no follow-up and no closing, so IsOKClosePanel answers false.
    CRecordingPrompt* pStays = CRecordingPrompt::Create("c", false, false);
    Helper()->PromptInfo(pStays);
    m_pBox->ProcConfirm();
    EXPECT_EQ((std::vector<std::string>{"c confirm", "c done, title ''"}), Calls());
    EXPECT_EQ(pStays, m_pBox->GetPrompt());
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_MsgBoxYesNo));
}

// The action itself raises a new prompt while the box is still handling the old one. The old
// prompt would allow closing, so the box has to notice that its prompt has changed and stay open,
// or the new one would vanish unseen. Confirm and cancel must both behave like this.
TEST_F(MsgBoxYesNoTest, APromptPutUpByTheActionStaysShown)
{
    for (bool bConfirm : {true, false})
    {
        // The second round starts with the recharge prompt of the first still shown. It records
        // nothing, so replacing it leaves no line in the list.
        Calls().clear();
        Helper()->PromptInfo(CRecordingPrompt::Create("patch", true));
        if (bConfirm)
            m_pBox->ProcConfirm();
        else
            m_pBox->OnCancel();
        frames(1);
        const std::string strAct = bConfirm ? "patch confirm" : "patch cancel";
        // The running prompt finished its action whole, then went; the recharge prompt stays.
        EXPECT_EQ((std::vector<std::string>{strAct, "patch done, title ''", "patch destroyed"}), Calls());
        // The cast gives null both when the box was emptied and when it still holds the old
        // prompt, so this check covers the two failures at once.
        ASSERT_NE(nullptr, dynamic_cast<CRechargePrompt*>(m_pBox->GetPrompt()));
        EXPECT_TRUE(m_pUI->IsVisible(EUIType_MsgBoxYesNo));
        EXPECT_EQ("0101", Buttons());
        EXPECT_EQ("Not enough rune", Shown());
    }
}

TEST_F(MsgBoxYesNoTest, ANewPromptReplacesTheShownOneWithoutItsCancel)
{
    Helper()->PromptInfo(CRecordingPrompt::Create("first"));
    Helper()->PromptInfo(CConfirPrompt::Create(""));
    frames(1);
    // The single line proves that neither action of the replaced prompt ran; a replacement is not
    // an answer by the player.
    EXPECT_EQ((std::vector<std::string>{"first destroyed"}), Calls());
}

TEST_F(MsgBoxYesNoTest, HidingRestoresThePositionsAndTheConfirmButton)
{
    Helper()->PromptInfo(CConfirCanclePrompt::Create(""));
    engine::Node* pBack = m_pBox->GetRootWidget()->getWidgetChildByTag(21);
    // Both heights are read after the prompt is shown, so they are the values that hiding has to
    // bring back.
    const float fBackY = pBack->getPositionY();
    const float fRichY = m_pBox->GetRichText()->getPositionY();
    m_pBox->SetYPos(40.0f);
    // The two shifts add up: 40 from SetYPos and 5 from OffsetBackImage move the background by 45.
    m_pBox->OffsetBackImage(5.0f);
    Helper()->SetConfirmBtnEnable(false);
    EXPECT_FLOAT_EQ(fBackY + 45.0f, pBack->getPositionY());
    EXPECT_FALSE(Button(24)->isTouchEnabled());
    // The same box serves the next prompt, so a shift or a disabled confirm button left behind
    // would carry over to it.
    m_pBox->Hide();
    EXPECT_FLOAT_EQ(fBackY, pBack->getPositionY());
    EXPECT_FLOAT_EQ(fRichY, m_pBox->GetRichText()->getPositionY());
    EXPECT_TRUE(Button(24)->isTouchEnabled());
}

TEST_F(MsgBoxYesNoTest, RechargeOpensTheRechargeScreenInPlaceOfThePurchaseScreens)
{
    // The recharge screen has no layout here: what counts is that the box closes and the
    // purchase screens are asked to hide.
    Helper()->PromptInfo(CRechargePrompt::Create(""));
    // The recharge button (45) goes through the same handler as the confirm buttons.
    m_pBox->ClickConfirm(Button(45), engine::TOUCH_EVENT_ENDED);
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_MsgBoxYesNo));
    EXPECT_EQ(nullptr, m_pBox->GetPrompt());
}

TEST_F(MsgBoxYesNoTest, CloseGameStopsTheRootsAndEndsTheProcessWithZero)
{
    CGameNetMgr::m_pInstance = new CGameNetMgr();
    CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
    // The network has to be running before the confirm, otherwise "network stopped" at the exit
    // would prove nothing.
    pNet->SetServerAddress("127.0.0.1", 1);
    ASSERT_TRUE(pNet->Init());
    ASSERT_TRUE(pNet->IsRunning());
    // What has ended by the time the process would end: the status, the network thread, the log.
    std::vector<std::string> vecAtExit;
    // Puts a recorder in place of the real process end. It returns, so the test goes on, and it
    // looks at the network and the log at the very moment the process would end. The earlier
    // function is kept to be put back.
    auto fnPrevious = engine::Application::setExitFunction(
        [&vecAtExit, pNet](int nStatus)
        {
            vecAtExit.push_back("status " + std::to_string(nStatus));
            vecAtExit.push_back(pNet->IsRunning() ? "network running" : "network stopped");
            vecAtExit.push_back(CGameLogicMgr::m_pInstance->GetLog()->IsStopped() ? "log stopped"
                                                                                  : "log running");
        });
    CCloseGame* pPrompt = CCloseGame::Create("");
    pPrompt->PromptParam(160);
    Helper()->PromptInfo(pPrompt);
    EXPECT_EQ("0010", Buttons());
    m_pBox->ProcConfirm();
    // Restored before the network root is destroyed, because the recorder refers to pNet and to
    // the local list.
    engine::Application::setExitFunction(fnPrevious);
    CGameNetMgr::DestroyInstance();
    // Three entries mean that the exit function ran exactly once, with both parts stopped before
    // it.
    EXPECT_EQ((std::vector<std::string>{"status 0", "network stopped", "log stopped"}), vecAtExit);
}

TEST_F(MsgBoxYesNoTest, TheUpdateAsksToRestartOrToRetry)
{
    // Installed before the prompts go up, so that the retry's confirm finds this object as the
    // update singleton.
    CPromptingUpdate* pUpdate = CPromptingUpdate::Install();

    pUpdate->ShowPrompt(CUpdateResources::TEXT_UPDATE_FINISHED);
    // This prompt ends the process when confirmed, so the test checks it and then lets the next
    // one replace it.
    EXPECT_NE(nullptr, dynamic_cast<CCloseGame*>(m_pBox->GetPrompt()));
    EXPECT_EQ("Update finished, restart", Shown());
    EXPECT_EQ("0010", Buttons());

    pUpdate->ShowPrompt(CUpdateResources::TEXT_UPDATE_RETRY);
    ASSERT_NE(nullptr, dynamic_cast<CUpdateRetryPrompt*>(m_pBox->GetPrompt()));
    EXPECT_EQ("Download failed, retry?", Shown());
    EXPECT_EQ("1100", Buttons());
    // Confirm downloads again; cancel leaves it.
    testing::internal::CaptureStdout();
    // The start of the download is recognised by its log line, so the capture begins right before
    // the click and takes in nothing from earlier.
    m_pBox->ProcConfirm();
    EXPECT_NE(std::string::npos,
              testing::internal::GetCapturedStdout().find("CUpdateResources::DownAndDecompression Begin1"));
    // The confirm used up the first retry prompt, so the cancel needs a new one.
    pUpdate->ShowPrompt(CUpdateResources::TEXT_UPDATE_RETRY);
    testing::internal::CaptureStdout();
    m_pBox->OnCancel();
    EXPECT_EQ(std::string::npos, testing::internal::GetCapturedStdout().find("DownAndDecompression"));
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_MsgBoxYesNo));
    CUpdateResources::DestroyInstance();
}

TEST_F(MsgBoxYesNoTest, TheClientUpdateOpensTheDownloadInTheBrowser)
{
    engine::DesktopAppPlatform platform;
    // The platform object is local to this test and must be taken out again before it goes out of
    // scope.
    engine::IAppPlatform::setInstance(&platform);
    CUpdateSdk::GetInstance()->SetDownUrl("http://127.0.0.1/client.apk");
    CUpdateGameSdk* pPrompt = CUpdateGameSdk::Create("");
    pPrompt->PromptParam(161);
    Helper()->PromptInfo(pPrompt);
    EXPECT_EQ("0010", Buttons());
    m_pBox->ProcConfirm();
    // The update object is shared across the process, so the address is reset for later tests.
    // Both resets come before the first ASSERT, which would leave the function early and skip
    // them.
    CUpdateSdk::GetInstance()->SetDownUrl("");
    engine::IAppPlatform::setInstance(nullptr);
    ASSERT_EQ(1u, platform.getCalls().size());
    EXPECT_EQ("JumpBrower", platform.getCalls()[0].strMethod);
    EXPECT_EQ(std::vector<std::string>{"http://127.0.0.1/client.apk"}, platform.getCalls()[0].vecArgs);
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_MsgBoxYesNo));
}

} // namespace

namespace
{

// Records the screens shown and hidden directly, and still shows and hides them.
class CRecordingUIManager : public CUIManager
{
public:
    // Written down before the call is passed on, so screens that a show or hide opens or closes in
    // turn are listed after it. The type appears as its number, as in "hide 52".
    void ShowPanelDirect(EUIType eType) override
    {
        m_vecCalls.push_back("show " + std::to_string(eType));
        CUIManager::ShowPanelDirect(eType);
    }
    void HidePanelDirect(EUIType eType) override
    {
        m_vecCalls.push_back("hide " + std::to_string(eType));
        CUIManager::HidePanelDirect(eType);
    }

    std::vector<std::string> m_vecCalls;
};

class BackToLoginPromptTest : public MsgBoxYesNoTest
{
protected:
    // The base set-up creates the screens, and the player and the state follow. Starting in the
    // main state makes the later login state a real change.
    void SetUp() override
    {
        MsgBoxYesNoTest::SetUp();
        CPlayer::m_pInstance = new CPlayer();
        CGameLogicMgr::m_pInstance->GetClientStateMgr()->EnterState(EClientState_Main);
        engine::IAppPlatform::setInstance(&m_platform);
    }
    // Undoes the set-up in reverse. The platform goes first because m_platform is a member and
    // dies with the fixture.
    void TearDown() override
    {
        engine::IAppPlatform::setInstance(nullptr);
        CPlayer::DestroyInstance();
        MsgBoxYesNoTest::TearDown();
    }
    // Keeps the derived type at hand, so the tests can read the recorded calls without a cast.
    CUIManager* NewUIManager() override { return m_pRecorder = new CRecordingUIManager(); }

    // Confirms the prompt, then what reached the screen manager and the platform.
    std::vector<std::string> Confirm(CYesNoPrompt* pPrompt)
    {
        Helper()->PromptInfo(pPrompt);
        // Cleared after the prompt is up, so that showing the box does not count among the results
        // of the confirm.
        m_pRecorder->m_vecCalls.clear();
        m_platform.clearCalls();
        m_pBox->ProcConfirm();
        // The screen calls come first and the platform calls are appended, so the result is in
        // time order within each group but not across the two. The last element is a platform call
        // whenever there was one.
        std::vector<std::string> vecCalls = m_pRecorder->m_vecCalls;
        for (const engine::DesktopAppPlatform::Call& call : m_platform.getCalls())
            vecCalls.push_back(call.strMethod);
        return vecCalls;
    }
    EClientState State() { return CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState(); }

    CRecordingUIManager* m_pRecorder = nullptr;
    engine::DesktopAppPlatform m_platform;
};

TEST_F(BackToLoginPromptTest, TheServersReturnClosesTheFightAndFeatureScreensThenGoesToTheLogin)
{
    const std::vector<std::string> vecCalls = Confirm(CBackToLogin::Create(""));
    // The fight, creation and feature screens close first, then the player record returns.
    const std::vector<std::string> vecClosed = {"hide 52", "hide 3",   "hide 2",   "hide 6", "hide 5",
                                                "hide 90", "hide 105", "hide 110", "hide 78"};
    // The comparison below slices off the first nine entries, which needs a list at least that
    // long; the platform call must follow, so it has to be longer.
    ASSERT_GT(vecCalls.size(), vecClosed.size());
    EXPECT_EQ(vecClosed, std::vector<std::string>(vecCalls.begin(), vecCalls.begin() + vecClosed.size()));
    EXPECT_EQ("OpenWeb", vecCalls.back());
    EXPECT_EQ(EClientState_Login, State());
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_MsgBoxYesNo));
}

TEST_F(BackToLoginPromptTest, TheMenusReturnGoesToTheLoginUnderThePublisherStrategyAndCancelStays)
{
    // The expectations below hold for this strategy, so another one should stop the test here.
    ASSERT_EQ(2, CPlatform::GetInstance()->GetLoginStrategy());
    Helper()->PromptInfo(CBackLogin::Create(""));
    m_pBox->OnCancel();
    EXPECT_EQ(EClientState_Main, State());

    const std::vector<std::string> vecCalls = Confirm(CBackLogin::Create(""));
    // Unlike the server's return, this one does not hide screen 52.
    EXPECT_EQ(0, std::count(vecCalls.begin(), vecCalls.end(), "hide 52"));
    EXPECT_EQ("OpenWeb", vecCalls.back());
    EXPECT_EQ(EClientState_Login, State());
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_MsgBoxYesNo));
}

} // namespace
