/*
 * Runs completed tutorial steps through the message centre and checks, on a loopback server, which
 * of them go out as a request. The fixture builds the managers, the player and two step rows, then
 * starts the newbie logic. The network test connects to the server, dispatches "Newbie_Complete"
 * for a plain and then a verified step, and reads back the frames. A second test feeds
 * acknowledgement bodies straight to the handler.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineLog.h"

#include "support/GameRoots.h"
#include "devserver/LoopbackGameServer.h"
#include "support/TableRecords.h"

#include "Net/NetLogic.h"
#include "core/MsgCenterMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "tables/NewbieInfo.h"
#include "tables/TableDataMgr.h"
#include "tutorial/NewbieHandle.h"
#include "tutorial/NewbieLogic.h"

// Completed steps reach the server as request 179 only when the step asks to be verified.
namespace
{

class NewbieSendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_prevSink = engine::setEngineLogSink([](const std::string&) {});
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        CPlayer::m_pInstance = new CPlayer();
        // Both steps belong to group 1 and differ only in the verify flag, so a difference in
        // sending comes from the flag.
        for (int nStep : {4, 7})
        {
            CNewbieInfo* pInfo = testsupport::AddTableRecord<CNewbieInfo>(TABLE_NEWBIE, nStep);
            pInfo->SetGroupId(1);
            pInfo->SetServerVerify(nStep == 7);
        }
        CGameLogicMgr::m_pInstance->GetNewbieLogic()->Init();
    }
    void TearDown() override
    {
        m_server.Stop();
        testsupport::GameRootsEnvironment::DestroyRoots();
        // The sink is restored last, so lines logged while the server and the roots go down are
        // still swallowed.
        engine::setEngineLogSink(m_prevSink);
    }

    testsupport::GameRootsEnvironment m_env;
    CLoopbackGameServer m_server;
    engine::EngineLogSink m_prevSink;
};

TEST_F(NewbieSendTest, OnlyAVerifiedStepIsSentAs179)
{
    ASSERT_TRUE(m_server.Start());
    CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
    pNet->SetServerAddress(CLoopbackGameServer::GetAddress(), m_server.GetPort());
    pNet->SetConnectWaits(300, 100);
    pNet->SetPollInterval(1);
    pNet->Init();

    CMsgCenterMgr* pMsgCenter = CGameLogicMgr::m_pInstance->GetMsgCenterMgr();
    pMsgCenter->DispatchMsg("Newbie_Complete", 4);
    EXPECT_EQ(0u, pNet->GetSendQueueSize());
    pMsgCenter->DispatchMsg("Newbie_Complete", 7);
    ASSERT_TRUE(m_server.WaitForFrames(2, 3000));
    const std::vector<CLoopbackGameServer::SFrame> frames = m_server.GetFrames();
    ASSERT_EQ(2u, frames.size());
    EXPECT_EQ(38u, frames[0].nMsgId); // the link check
    EXPECT_EQ(179u, frames[1].nMsgId);
    // The body is the step number as four bytes, low byte first: 7 becomes 7, 0, 0, 0.
    EXPECT_EQ((CLoopbackGameServer::Bytes{7, 0, 0, 0}), frames[1].body);
    // The player's record marks both steps as done, sent or not.
    EXPECT_TRUE(CPlayer::m_pInstance->m_NewbieCom.IsStepDone(1, 4));
    EXPECT_TRUE(CPlayer::m_pInstance->m_NewbieCom.IsStepDone(1, 7));
}

TEST(NewbieHandleTest, The30147AcknowledgementNeedsABody)
{
    unsigned char body[4] = {7, 0, 0, 0};
    EXPECT_TRUE(CNewbieHandle::NewbieStep(30147, 0, 0, 0, body, 4));
    EXPECT_FALSE(CNewbieHandle::NewbieStep(30147, 0, 0, 0, body, 0));
    EXPECT_FALSE(CNewbieHandle::NewbieStep(30147, 0, 0, 0, nullptr, 4));
    EXPECT_FALSE(CNewbieHandle::NewbieStep(30148, 0, 0, 0, body, 4));
}

} // namespace
