/*
 * Feeds hand-built packets straight to the registry, so a reply has been handled by the time
 * HandleMsg returns and no server is needed. Three recorders hold what a dispatch did: the reply
 * function adds its id to g_vecCalled, the receiver keeps the ids posted as Msg_CallBack, and the
 * UI manager notes the panel calls. The fixture resets them before each of its tests, since
 * g_vecCalled and g_bResult are globals that outlive a test. The table's range rules and the
 * resend cache are checked by direct calls, without a dispatch.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/ConsoleCapture.h"
#include "support/GameRoots.h"

#include "Net/NetMessageCache.h"
#include "Support/DataPacket.h"
#include "Support/MsgHandleDataMgr.h"
#include "UI/framework/UIManager.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/HandleMgr.h"

// The reply side on the main thread: the table, the registry's dispatch and what follows a
// handled reply, and the resend cache's limits.

namespace
{
std::vector<unsigned short> g_vecCalled;
bool g_bResult = true;

// Records the id before returning g_bResult, so a call is seen even when the function reports
// failure.
bool ReplyA(unsigned short uId, unsigned int, unsigned int, unsigned int, void*, unsigned short)
{
    g_vecCalled.push_back(uId);
    return g_bResult;
}

// Exists to have another address than ReplyA: the table test offers it for a taken id and expects
// ReplyA to stay.
bool ReplyB(unsigned short, unsigned int, unsigned int, unsigned int, void*, unsigned short)
{
    return true;
}

// Show and hide calls go into one list, so a comparison also checks their order; a panel appears
// as its number, as in "hide 59".
class CRecordingUIManager : public CUIManager
{
public:
    void ShowPanelDirect(EUIType eType) override { m_vecCalls.push_back("show " + std::to_string(eType)); }
    void HidePanelDirect(EUIType eType) override { m_vecCalls.push_back("hide " + std::to_string(eType)); }

    std::vector<std::string> m_vecCalls;
};

struct SCallBackReceiver
{
    void OnCallBack(CMsgParam& param) { m_vecIds.push_back(param.GetInt()); }
    std::vector<int> m_vecIds;
};

// The body is never empty here; a test that needs an exact size must clear m_Body first, because
// write appends.
DataPacket Packet(unsigned nMsgId)
{
    DataPacket packet;
    packet.m_nMsgId = nMsgId;
    const unsigned char body[2] = {1, 2};
    packet.m_Body.write(body, 2);
    return packet;
}
} // namespace

TEST(MsgHandleDataMgrTest, RegistersEachIdOfItsRangeOnce)
{
    CMsgHandleDataMgr table(30001, 35000);
    // Both ends belong to the range: 30001 and 35000 are accepted, 30000 and 35001 are not.
    EXPECT_TRUE(table.RegistSystemHandle(30001, &ReplyA));
    EXPECT_TRUE(table.RegistSystemHandle(35000, &ReplyA));
    EXPECT_FALSE(table.RegistSystemHandle(30000, &ReplyA));
    EXPECT_FALSE(table.RegistSystemHandle(35001, &ReplyA));
    // A null function is refused without using up the id, so the next registration of 30050
    // succeeds and the one after it fails as a duplicate.
    EXPECT_FALSE(table.RegistSystemHandle(30050, nullptr));
    EXPECT_TRUE(table.RegistSystemHandle(30050, &ReplyA));
    EXPECT_FALSE(table.RegistSystemHandle(30050, &ReplyB));

    EXPECT_EQ(&ReplyA, table.GetSystemHandle(30050));
    EXPECT_EQ(&ReplyA, table.GetSystemHandle(30001));
    EXPECT_EQ(&ReplyA, table.GetSystemHandle(35000));
    EXPECT_EQ(nullptr, table.GetSystemHandle(30002));
    EXPECT_EQ(nullptr, table.GetSystemHandle(30000));
    EXPECT_EQ(nullptr, table.GetSystemHandle(35001));
}

class ReplyDispatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_vecCalled.clear();
        g_bResult = true;
        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        m_pUI = new CRecordingUIManager();
        CUIManager::m_pInstance = m_pUI;
        // The logic root must exist by now, because the message centre is reached through it. The
        // receiver is a fixture member, so it is still alive when TearDown destroys the roots.
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RegisterMsg("Msg_CallBack", &m_receiver,
                                                                   &SCallBackReceiver::OnCallBack);
    }

    void TearDown() override { testsupport::GameRootsEnvironment::DestroyRoots(); }

    static CMsgHandleDataMgr* Table() { return CGameNetMgr::m_pInstance->GetMsgHandleDataMgr(); }
    static CHandleMgr* Registry() { return CGameNetMgr::m_pInstance->GetHandleMgr(); }

    testsupport::GameRootsEnvironment m_env;
    CRecordingUIManager* m_pUI = nullptr;
    SCallBackReceiver m_receiver;
};

// All six ids share ReplyA, and four of them are also declared as push replies. Those four must
// leave the panels alone, while 30022 and 35000 hide 59 and then 83; the callback is posted for
// all six.
TEST_F(ReplyDispatchTest, HandledRepliesPostTheCallBackAndHideThePanelsExceptForFourIds)
{
    const std::vector<unsigned short> vecIds = {30022, 35000, 30119, 30124, 30147, 30167};
    for (unsigned short uId : vecIds)
        ASSERT_TRUE(Table()->RegistSystemHandle(uId, &ReplyA));
    for (unsigned short uId : {30119, 30124, 30147, 30167})
        ASSERT_TRUE(Table()->DeclarePushReply(uId));
    // A function that rejects its body still counts as handled.
    g_bResult = false;
    const std::vector<std::string> vecHidden = {"hide 59", "hide 83"};
    for (unsigned short uId : vecIds)
    {
        SCOPED_TRACE(uId);
        // Only the panel list is emptied per id. The id lists keep growing, so the size checks
        // after the loop catch a reply that was handled or posted twice.
        m_pUI->m_vecCalls.clear();
        DataPacket packet = Packet(uId);
        Registry()->HandleMsg(packet);
        EXPECT_EQ(uId, g_vecCalled.back());
        EXPECT_EQ(uId, m_receiver.m_vecIds.back());
        const bool bKeeps = uId == 30119 || uId == 30124 || uId == 30147 || uId == 30167;
        EXPECT_EQ(bKeeps ? std::vector<std::string>{} : vecHidden, m_pUI->m_vecCalls);
    }
    EXPECT_EQ(vecIds.size(), g_vecCalled.size());
    EXPECT_EQ(vecIds.size(), m_receiver.m_vecIds.size());
}

TEST_F(ReplyDispatchTest, TheHandlersDeclareExactlyTheFourPushReplies)
{
    // The real registration runs here instead of ReplyA's, and the loop then asks about each id of
    // the range, so a missing or an additional declaration changes the list.
    Registry()->RegistAllSysTemHandle();
    std::vector<unsigned> vecPush;
    for (unsigned uId = CHandleMgr::FIRST_REPLY_ID; uId <= CHandleMgr::LAST_REPLY_ID; ++uId)
        if (Registry()->KeepsPanels(static_cast<unsigned short>(uId)))
            vecPush.push_back(uId);
    EXPECT_EQ((std::vector<unsigned>{30119, 30124, 30147, 30167}), vecPush);
    // Outside the table's range nothing can be declared.
    EXPECT_FALSE(Table()->DeclarePushReply(30000));
    EXPECT_FALSE(Table()->DeclarePushReply(35001));
}

TEST_F(ReplyDispatchTest, IdsOutsideTheRangeOrWithoutAFunctionPostNothing)
{
    // 30001 has a function on purpose: if 95537 were cut to 16 bits (95537 - 65536 = 30001),
    // ReplyA would run and the check that g_vecCalled is empty would fail.
    ASSERT_TRUE(Table()->RegistSystemHandle(30001, &ReplyA));
    struct SCase
    {
        unsigned nMsgId;
        std::string strOutput;
    };
    // 95537 and 30001 share their low 16 bits; 0 is what a frame that failed to parse carries.
    const SCase cases[] = {{95537, ""},
                           {36000, ""},
                           {30000, ""},
                           {0, ""},
                           {34000, " unimplement handle message_id = <34000>\n"}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nMsgId);
        DataPacket packet = Packet(c.nMsgId);
        // A new capture per case keeps the outputs apart. Only 34000, in range but without a
        // function, is reported; the other four print nothing.
        testsupport::ConsoleCapture console;
        Registry()->HandleMsg(packet);
        EXPECT_EQ(c.strOutput, console.text());
    }
    EXPECT_TRUE(g_vecCalled.empty());
    EXPECT_TRUE(m_receiver.m_vecIds.empty());
    EXPECT_TRUE(m_pUI->m_vecCalls.empty());
}

TEST_F(ReplyDispatchTest, CacheKeepsNoPartOfABodyTooLargeForIt)
{
    CNetMessageCache* pCache = CGameLogicMgr::m_pInstance->GetNetMessageCache();
    DataPacket kept = Packet(59);
    kept.m_nWord0 = 77;
    ASSERT_TRUE(pCache->CopyDataPacket(&kept, EConnectType_Check));
    pCache->SetResendFlag(true);
    EXPECT_EQ(59u, pCache->GetMsgId());
    EXPECT_EQ(77u, pCache->GetWord0());
    EXPECT_EQ(EConnectType_Check, pCache->GetConnectType());

    const std::vector<unsigned char> full(CNetMessageCache::BODY_CAPACITY, 0x44);
    DataPacket largest = Packet(209);
    // Packet has already written two bytes, so without the clear the body would be two bytes over
    // the capacity and the copy would be refused.
    largest.m_Body.clear();
    largest.m_Body.write(full.data(), static_cast<unsigned>(full.size()));
    ASSERT_TRUE(pCache->CopyDataPacket(&largest, EConnectType_None));
    EXPECT_EQ(CNetMessageCache::BODY_CAPACITY, pCache->GetBodyLength());
    EXPECT_EQ(0, std::memcmp(full.data(), pCache->GetBody(), full.size()));
    // The flag raised for the first copy survives its replacement by the second.
    EXPECT_TRUE(pCache->GetResendFlag());

    // One byte more: the older copy goes too, so that nothing else can be resent.
    largest.m_Body.write(full.data(), 1);
    EXPECT_FALSE(pCache->CopyDataPacket(&largest, EConnectType_None));
    EXPECT_FALSE(pCache->HasCopy());
    EXPECT_FALSE(pCache->GetResendFlag());
    // With no copy held, the flag cannot be raised again and sending reports failure.
    pCache->SetResendFlag(true);
    EXPECT_FALSE(pCache->GetResendFlag());
    EXPECT_FALSE(pCache->SendMessageCache());
}
