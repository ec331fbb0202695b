/*
 * Exercises the hand-over between the wait panel and the load-fail panel. Showing the wait panel
 * starts two times: its animation becomes visible after about 2 seconds, and after 18 seconds
 * without a reply the load-fail panel replaces it. A handled reply hides the wait panel and stops
 * both. Most tests show panels directly and move time with Run, while the last one sends a real
 * request to a loopback server, lets it time out, and follows the kept copy through the resend to
 * its reply.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "devserver/LoopbackGameServer.h"
#include "support/PromptFixture.h"

#include "Net/NetLogic.h"
#include "Net/NetMessageCache.h"
#include "Support/MsgHandleDataMgr.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/LoadFailUI.h"
#include "UI/framework/LoadingUI.h"
#include "game/GameNetMgr.h"
#include "game/HandleMgr.h"
#include "game/Player.h"
#include "tables/TableEffectCombin.h"

namespace
{

using Server = CLoopbackGameServer;

// Global because the reply handler is a plain function pointer and has no object to count in;
// SetUp resets it for each test.
int g_nReplies = 0;

bool CountReply(unsigned short, unsigned int, unsigned int, unsigned int, void*, unsigned short)
{
    ++g_nReplies;
    return true;
}

class WaitPanelTest : public PromptFixture
{
protected:
    void SetUp() override
    {
        PromptFixture::SetUp();
        g_nReplies = 0;
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        CPlayer::m_pInstance = new CPlayer();
        // Both panels are created inside the callback so that lines about missing controls are
        // collected; an empty result means there were none.
        EXPECT_EQ("", MissingCtrlLines(
                          [this]
                          {
                              m_pWait = m_pUI->CreateLoadingUI();
                              m_pFail = m_pUI->CreateLoadFailUI();
                          }));
        ASSERT_NE(nullptr, m_pWait);
        ASSERT_NE(nullptr, m_pFail);
    }

    void TearDown() override
    {
        // The client side goes first, while the server it may be connected to is still running.
        CGameNetMgr::DestroyInstance();
        m_server.Stop();
        CPlayer::DestroyInstance();
        PromptFixture::TearDown();
    }

    bool WaitShown() { return m_pUI->IsVisible(EUIType_LoadingUI); }
    bool FailShown() { return m_pUI->IsVisible(EUIType_LoadFailUI); }
    // A handled reply, as the reply registry reports it.
    static void Reply() { CGameNetMgr::m_pInstance->GetHandleMgr()->OnProcessMessageDone(30002, 0); }
    static CNetMessageCache* Cache() { return CGameLogicMgr::m_pInstance->GetNetMessageCache(); }

    CLoadingUI* m_pWait = nullptr;
    CLoadFailUI* m_pFail = nullptr;
    Server m_server;
};

TEST_F(WaitPanelTest, AReplyHidesThePanelBeforeOrAfterItsAnimation)
{
    struct SCase
    {
        float fReplyAt;
        bool bAnimationSeen;
    };
    // One reply comes before the animation shows at about 2 seconds and one after it, both well
    // inside the 18 second limit. The second pass reuses the panel, so it also relies on the first
    // hide having reset it.
    for (const SCase& c : {SCase{1.0f, false}, SCase{10.0f, true}})
    {
        SCOPED_TRACE(c.fReplyAt);
        m_pUI->ShowPanelDirect(EUIType_LoadingUI);
        EXPECT_FALSE(m_pWait->IsEffectVisible());
        Run(c.fReplyAt);
        EXPECT_EQ(c.bAnimationSeen, m_pWait->IsEffectVisible());
        EXPECT_TRUE(WaitShown());
        Reply();
        EXPECT_FALSE(WaitShown());
        EXPECT_FALSE(FailShown());
        EXPECT_EQ(CLoadingUI::SHOW_IDLE, m_pWait->GetShowState());
        EXPECT_FALSE(m_pWait->IsTiming());
        // Nothing counts on while hidden.
        Run(20.0f, 1.0f);
        // The 20 seconds just run exceed the limit, so a timer left running would have brought up
        // the load-fail panel.
        EXPECT_FALSE(FailShown());
    }
}

TEST_F(WaitPanelTest, NoReplyTurnsIntoTheLoadFailPanelAfterEighteenSeconds)
{
    m_pUI->ShowPanelDirect(EUIType_LoadingUI);
    Run(17.5f);
    EXPECT_TRUE(WaitShown());
    EXPECT_FALSE(FailShown());
    // 17.5 + 0.6 = 18.1, just past the limit.
    Run(0.6f);
    EXPECT_FALSE(WaitShown());
    EXPECT_TRUE(FailShown());

    // Without a kept request, confirming only closes it.
    m_pFail->ConfirmCallBack(nullptr, engine::TOUCH_EVENT_BEGAN);
    // The start of a touch does nothing; the button acts when the touch ends.
    EXPECT_TRUE(FailShown());
    m_pFail->ConfirmCallBack(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_FALSE(FailShown());
    EXPECT_FALSE(WaitShown());

    // Hiding the wait panel always hides the load-fail panel too.
    m_pUI->ShowPanelDirect(EUIType_LoadFailUI);
    m_pUI->ShowPanelDirect(EUIType_LoadingUI);
    m_pUI->HidePanelDirect(EUIType_LoadingUI);
    EXPECT_FALSE(FailShown());
}

TEST_F(WaitPanelTest, ASecondShowRestartsBothTimes)
{
    m_pUI->ShowPanelDirect(EUIType_LoadingUI);
    Run(0.5f);
    m_pUI->ShowPanelDirect(EUIType_LoadingUI);
    // 1.8 seconds after the second show but 2.3 after the first, so an animation time that had not
    // restarted would already be over.
    Run(1.8f);
    EXPECT_FALSE(m_pWait->IsEffectVisible());
    Run(0.3f);
    EXPECT_TRUE(m_pWait->IsEffectVisible());
    // This makes 1.8 + 0.3 + 15.5 = 17.6 seconds since the second show, though 18.1 since the
    // first. Another 0.5 gives 18.1 and the wait fails.
    Run(15.5f);
    EXPECT_TRUE(WaitShown());
    Run(0.5f);
    EXPECT_TRUE(FailShown());
}

TEST_F(WaitPanelTest, TheAnimationRunsWhileShownAndStopsOnHide)
{
    CEffectMgr* pEffects = CGameLogicMgr::m_pInstance->GetEffectMgr();
    CEventMgr* pEvents = CGameLogicMgr::m_pInstance->GetEventMgr();
    // Without its row the combination ends at once and the panel still works.
    m_pUI->ShowPanelDirect(EUIType_LoadingUI);
    Run(2.0f);
    // Visibility follows the elapsed time, not a live effect: the count below is 0.
    EXPECT_TRUE(m_pWait->IsEffectVisible());
    EXPECT_EQ(0u, pEffects->GetEffectCount());
    m_pUI->HidePanelDirect(EUIType_LoadingUI);

    CTableDataMgr::m_pInstance->ReadTable(TABLE_EFFECT_COMBIN, new CTableEffectCombin(),
                                          "Data/EffectCombin.tab");
    m_pUI->ShowPanelDirect(EUIType_LoadingUI);
    // Read while the panel is shown, because hiding sets it to 0 and the later lookups still need
    // it.
    const int nId = m_pWait->GetEffectId();
    ASSERT_GE(nId, 1);
    EXPECT_TRUE(pEffects->ContainEffect(nId));
    Run(1.0f);
    // The effect exists from the moment of showing but stays invisible until the 2 seconds are
    // over.
    EXPECT_FALSE(m_pWait->IsEffectVisible());
    EXPECT_TRUE(pEffects->ContainEffect(nId));
    Run(1.0f);
    EXPECT_TRUE(m_pWait->IsEffectVisible());
    m_pUI->HidePanelDirect(EUIType_LoadingUI);
    EXPECT_EQ(0, m_pWait->GetEffectId());
    // The panel drops its id at once; the effect and its event are looked up only after a few more
    // frames.
    Run(0.2f);
    EXPECT_FALSE(pEffects->ContainEffect(nId));
    EXPECT_EQ(nullptr, pEvents->FindEvent(nId));
}

TEST_F(WaitPanelTest, ConfirmingResendsTheKeptRequestAndWaitsAgain)
{
    ASSERT_TRUE(m_server.Start());
    CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
    pNet->SetServerAddress(Server::GetAddress(), m_server.GetPort());
    pNet->SetConnectWaits(300, 100);
    pNet->SetPollInterval(1);
    pNet->Init();
    // Registered before anything is sent, so the reply to the resend has a handler.
    CGameNetMgr::m_pInstance->GetMsgHandleDataMgr()->RegistSystemHandle(34001, &CountReply);

    unsigned char body[] = {4, 3, 2, 1};
    ASSERT_TRUE(pNet->SendLoginLinkCheck(EConnectType_New));
    ASSERT_TRUE(pNet->SendNetMessage(70, body, sizeof(body), EConnectType_None, true, true));
    ASSERT_TRUE(m_server.WaitForFrames(2, 3000));
    // No panel was shown by hand here; sending brought it up.
    EXPECT_TRUE(WaitShown());
    Run(18.0f);
    ASSERT_TRUE(FailShown());
    EXPECT_FALSE(WaitShown());

    // Until now the server had no scripted answer to 70, which is why the wait ran out. The answer
    // has to be set before confirming, since that resends.
    m_server.SetReply(70, {Server::SStep::Write(Server::MakeFrame(34001, {1}))});
    m_pFail->ConfirmCallBack(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_FALSE(FailShown());
    EXPECT_TRUE(WaitShown());
    EXPECT_TRUE(m_pWait->IsTiming());
    EXPECT_FLOAT_EQ(0.0f, m_pWait->GetFailTime());
    // The copy stays the one to resend.
    EXPECT_TRUE(Cache()->GetResendFlag());
    // The count covers the whole test: two frames from the first attempt and two from the resend,
    // which are therefore at indexes 2 and 3.
    ASSERT_TRUE(m_server.WaitForFrames(4, 3000));
    std::vector<Server::SFrame> vecFrames = m_server.GetFrames();
    EXPECT_EQ(38u, vecFrames[2].nMsgId);
    EXPECT_EQ(70u, vecFrames[3].nMsgId);
    EXPECT_EQ((Server::Bytes{4, 3, 2, 1}), vecFrames[3].body);

    // The reply is handled on a frame and hides the panel.
    for (int i = 0; i < 3000 && g_nReplies == 0; ++i)
    {
        // Each pass handles what has arrived and then sleeps 1 ms to give the server time, for at
        // most 3000 passes.
        CGameNetMgr::m_pInstance->FrameOnMove(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(1, g_nReplies);
    EXPECT_FALSE(WaitShown());
    EXPECT_FALSE(FailShown());
}

} // namespace
