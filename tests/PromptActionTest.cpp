#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LoopbackGameServer.h"
#include "support/PromptFixture.h"

#include "FriendHelper.h"
#include "GameNetMgr.h"
#include "TableGoldConsume.h"
#include "MsgBoxYesNo.h"
#include "MsgYesNoHelper.h"
#include "NetLogic.h"
#include "Player.h"
#include "YesNoPrompt.h"

namespace
{

using Server = CLoopbackGameServer;

// Confirmations whose actions send a request, against the loopback server.
class PromptActionTest : public PromptFixture
{
protected:
    void SetUp() override
    {
        PromptFixture::SetUp();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        CPlayer::m_pInstance = new CPlayer();
        m_pBox = m_pUI->CreateYesNoMsgBox();
        m_pUI->CreateLoadingUI();
        ASSERT_NE(nullptr, m_pBox);
        ASSERT_TRUE(m_server.Start());
        CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
        pNet->SetServerAddress(Server::GetAddress(), m_server.GetPort());
        pNet->SetConnectWaits(300, 100);
        pNet->SetPollInterval(1);
        pNet->Init();
    }

    void TearDown() override
    {
        CGameNetMgr::DestroyInstance();
        m_server.Stop();
        CPlayer::DestroyInstance();
        PromptFixture::TearDown();
    }

    // The request ids the server read, link messages left out.
    std::vector<unsigned> Requests(size_t nFrames)
    {
        m_server.WaitForFrames(nFrames, 3000);
        std::vector<unsigned> vecIds;
        for (const Server::SFrame& frame : m_server.GetFrames())
            if (frame.nMsgId != 38)
                vecIds.push_back(frame.nMsgId);
        return vecIds;
    }

    CMsgBoxYesNo* m_pBox = nullptr;
    Server m_server;
};

TEST_F(PromptActionTest, CardConfirmationsSendTheirRequestOnlyWithEnoughGold)
{
    struct SCase
    {
        const char* szName;
        CCardCostConfirm* (*create)();
        unsigned nRequest;
        bool bCloses;
    };
    const SCase cases[] = {
        {"blend", [] { return static_cast<CCardCostConfirm*>(CBlendChipConfirm::Create("")); }, 99, false},
        {"star", [] { return static_cast<CCardCostConfirm*>(CCardStarAddConfirm::Create("")); }, 100, true},
        {"advance", [] { return static_cast<CCardCostConfirm*>(CCardAdvance::Create("")); }, 101, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        m_server.ClearFrames();
        for (long long nHeld : {499LL, 500LL})
        {
            CCardCostConfirm* pPrompt = c.create();
            pPrompt->SetCardId(0x01020304);
            pPrompt->SetCost(500);
            pPrompt->SetHeld(nHeld);
            EXPECT_TRUE(pPrompt->IsLeftConfirVisible() && pPrompt->IsRightCancleVisible());
            CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->PromptInfo(pPrompt);
            m_pBox->ProcConfirm();
            // The summon stays open with the same prompt, short or not; the others close.
            EXPECT_EQ(!c.bCloses, m_pUI->IsVisible(EUIType_MsgBoxYesNo));
            if (!c.bCloses)
            {
                EXPECT_EQ(pPrompt, m_pBox->GetPrompt());
            }
        }
        // Too little gold sends nothing.
        ASSERT_EQ(std::vector<unsigned>{c.nRequest}, Requests(2));
        EXPECT_EQ((Server::Bytes{4, 3, 2, 1}), m_server.GetFrames().back().body);
        EXPECT_TRUE(m_pUI->IsVisible(EUIType_LoadingUI));
        m_pUI->HidePanelDirect(EUIType_MsgBoxYesNo);
    }
}

TEST_F(PromptActionTest, FriendConfirmationsSendTheirRequest)
{
    CFriendHelper* pFriends = CGameLogicMgr::m_pInstance->GetFriendHelper();
    pFriends->SetFriendInfoDBId(0x0102030405060708ULL);
    struct SCase
    {
        CYesNoPrompt* pPrompt;
        unsigned nRequest;
        Server::Bytes body;
    };
    const SCase cases[] = {{CDeleteFriend::Create(""), 119, {8, 7, 6, 5, 4, 3, 2, 1}},
                           {CFubenBaseNeedSwordConfirm::Create(""), 127, {0}}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nRequest);
        m_server.ClearFrames();
        EXPECT_TRUE(c.pPrompt->IsLeftConfirVisible() && c.pPrompt->IsRightCancleVisible());
        CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->PromptInfo(c.pPrompt);
        m_pBox->ProcConfirm();
        EXPECT_FALSE(m_pUI->IsVisible(EUIType_MsgBoxYesNo));
        ASSERT_EQ(std::vector<unsigned>{c.nRequest}, Requests(2));
        EXPECT_EQ(c.body, m_server.GetFrames().back().body);
    }
    EXPECT_EQ(0x0102030405060708ULL, pFriends->GetDeleteFriendApplyDBId());
}

TEST_F(PromptActionTest, StageResetChargesTheNextResetPriceOrOffersTheRecharge)
{
    m_res.writeFile("Data/goldconsume.tab", testsupport::TabText({{"id", "scenereset_gold", "buymoney_gold"},
                                                                  {"1", "10", "0|0"},
                                                                  {"2", "20", "0|0"}}));
    CTableDataMgr::m_pInstance->ReadTable(TABLE_GOLD_CONSUME, new CTableGoldConsume(), "Data/goldconsume.tab");
    CDynamicData* pData = CPlayer::m_pInstance->GetDynamicData();
    pData->SetSlot(CDynamicData::SLOT_FUBEN_RESET_BUY, 1);
    pData->SetSlot(CDynamicData::SLOT_CUR_FUBEN, 0x0A0B0C0D);

    // The second reset costs 20: 19 rune puts up the recharge in its place.
    pData->SetSlot(CDynamicData::SLOT_RUNE, 19);
    CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->PromptInfo(CResetFubenTimesPrompt::Create(""));
    m_pBox->ProcConfirm();
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_MsgBoxYesNo));
    EXPECT_NE(nullptr, dynamic_cast<CRechargePrompt*>(m_pBox->GetPrompt()));
    EXPECT_EQ(94, m_pBox->GetPrompt()->GetType());

    pData->SetSlot(CDynamicData::SLOT_RUNE, 20);
    CResetFubenTimesPrompt* pPrompt = CResetFubenTimesPrompt::Create("");
    CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->PromptInfo(pPrompt);
    m_pBox->ProcConfirm();
    EXPECT_EQ(pPrompt, m_pBox->GetPrompt());
    ASSERT_EQ(std::vector<unsigned>{166}, Requests(2));
    EXPECT_EQ((Server::Bytes{0x0D, 0x0C, 0x0B, 0x0A}), m_server.GetFrames().back().body);
}

} // namespace
