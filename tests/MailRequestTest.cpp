/*
 * Sends the CMailSend requests over a real connection to a loopback server and compares the bytes
 * that arrive with hand-built bodies. The server runs before the net manager is initialised. The
 * requests are sent in one go, awaited as frames, stripped of link messages and compared as one
 * list, so ids, bodies and order are checked together.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "devserver/LoopbackGameServer.h"
#include "support/PlayerFixture.h"

#include "Net/NetLogic.h"
#include "game/GameNetMgr.h"
#include "social/ArticleStruct.h"
#include "social/MailSend.h"

// The mail requests as the loopback game server reads them.

namespace
{
using testsupport::Body;
using Bytes = Body::Bytes;

class MailRequestTest : public testsupport::PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        // Start comes first because the port is read from the running server, and the address and
        // waits have to be set before Init.
        ASSERT_TRUE(m_server.Start());
        CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
        pNet->SetServerAddress(CLoopbackGameServer::GetAddress(), m_server.GetPort());
        pNet->SetConnectWaits(300, 100);
        pNet->SetPollInterval(1);
        ASSERT_TRUE(CGameNetMgr::m_pInstance->Init());
    }
    void TearDown() override
    {
        m_server.Stop();
        PlayerTest::TearDown();
    }

    // The requests after the link messages, as (id, body).
    std::vector<std::pair<unsigned, Bytes>> Requests()
    {
        std::vector<std::pair<unsigned, Bytes>> vRequests;
        for (const CLoopbackGameServer::SFrame& frame : m_server.GetFrames())
            if (frame.nMsgId != 38)
                vRequests.emplace_back(frame.nMsgId, frame.body);
        return vRequests;
    }

    CLoopbackGameServer m_server;
};

TEST_F(MailRequestTest, EveryMailRequestCarriesItsBody)
{
    CMailSend send;
    ASSERT_TRUE(send.SendAskMailData(1, 1));
    // Eight different bytes, so a wrong byte order or a cut id would show.
    ASSERT_TRUE(send.HaveReadMail(0x0102030405060708ULL));
    ASSERT_TRUE(send.GetMailArticle(9));
    ASSERT_TRUE(send.SendMail("hi", 77));
    ASSERT_TRUE(send.DeleteMail(0));
    ASSERT_TRUE(send.GetMailAll());
    ArticleStruct article;
    article.nKind = 3;
    article.nCount = 500;
    article.nId = 0;
    ASSERT_TRUE(send.SendSystemMail(article, "gm", 12));
    // Seven requests, each with its link message, make 14 frames. Comparing sooner could see a
    // partial list.
    ASSERT_TRUE(m_server.WaitForFrames(14, 3000));

    // Listed in the order sent, not by id.
    const std::vector<std::pair<unsigned, Bytes>> vExpected = {
        {189u, Body().Ints({1, 1})},
        {193u, Body().U64(0x0102030405060708ULL)},
        {192u, Body().U64(9)},
        {188u, Body().Text("hi").U64(77)},
        {190u, Body().U64(0)},
        {194u, Body().Byte(0)},
        {191u, Body().Ints({3, 500, 0}).Text("gm").U64(12)},
    };
    EXPECT_EQ(vExpected, Requests());
}
} // namespace
