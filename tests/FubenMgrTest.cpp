#include <gtest/gtest.h>

#include <vector>

#include "devserver/LoopbackGameServer.h"
#include "support/PlayerFixture.h"

#include "Net/NetLogic.h"
#include "arena/ArenaHelper.h"
#include "dungeon/FubenMgr.h"
#include "game/GameNetMgr.h"
#include "tables/ActivityData.h"
#include "tables/ArenaData.h"
#include "tables/FinalData.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"

// The dungeon progress: stars, entries, tiers, the passed and open rules and the forward
// after a fight, on chapters 1 (stages 11 to 13, two tiers) and 2 (stage 21, after 1).

namespace
{
using Bytes = CLoopbackGameServer::Bytes;

class FubenMgrTest : public testsupport::PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        CFuben* pFirst = AddRecord<CFuben>(TABLE_FUBEN, 1);
        CFuben* pSecond = AddRecord<CFuben>(TABLE_FUBEN, 2);
        pFirst->AddStarReward(3, "1|0|100");
        pFirst->AddStarReward(9, "2|0|5");
        pSecond->AddFrontFuben(1);
        for (int nStage : {11, 12, 13})
            AddChapterStage(pFirst, 1, nStage)->SetNeedLevel(nStage == 11 ? 4 : 0);
        AddChapterStage(pSecond, 2, 21)->SetNeedLevel(7);
    }
    void TearDown() override
    {
        m_server.Stop();
        PlayerTest::TearDown();
    }

    CFubenBase* AddChapterStage(CFuben* pChapter, int nChapter, int nStage)
    {
        CFubenBase* pStage = AddStage(nStage);
        pStage->SetOwnerId(nChapter);
        pChapter->AddFubenBase(nStage);
        return pStage;
    }

    // The network root on a loopback server; the frames it receives show what was sent.
    void StartNetwork()
    {
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        ASSERT_TRUE(m_server.Start());
        CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
        pNet->SetServerAddress(CLoopbackGameServer::GetAddress(), m_server.GetPort());
        pNet->SetConnectWaits(300, 100);
        pNet->SetPollInterval(1);
        pNet->Init();
    }
    // The ids and bodies of the requests that follow the link message 38.
    std::vector<std::pair<unsigned, Bytes>> Requests(size_t nFrames)
    {
        std::vector<std::pair<unsigned, Bytes>> vRequests;
        m_server.WaitForFrames(nFrames, 3000);
        for (const CLoopbackGameServer::SFrame& frame : m_server.GetFrames())
        {
            if (frame.nMsgId != 38)
                vRequests.emplace_back(frame.nMsgId, frame.body);
        }
        return vRequests;
    }

    CFubenMgr& Fuben() { return *Player().GetFubenMgr(); }
    CLoopbackGameServer m_server;
};

Bytes Ints(std::initializer_list<int> values)
{
    Bytes bytes;
    for (int nValue : values)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<unsigned char>(static_cast<uint32_t>(nValue) >> (8 * i)));
    return bytes;
}
} // namespace

TEST_F(FubenMgrTest, ChapterTotalStopsAtTheFirstStageNotPassed)
{
    EXPECT_EQ(1, Fuben().m_bJumpToLatest);
    EXPECT_EQ(164, Fuben().m_nBackUIType);
    EXPECT_EQ(0, Fuben().m_nBackParam);

    Fuben().SetFubenBaseStar(11, 3);
    Fuben().SetFubenBaseStar(13, 3);
    ASSERT_NE(nullptr, Fuben().GetFubenMapDataByID(1));
    EXPECT_EQ(3, Fuben().GetFubenMapDataByID(1)->nStar);
    EXPECT_FALSE(Fuben().GetFubenIsPassedByID(1));
    EXPECT_TRUE(Fuben().GetFubenBaseIsPassed(13));
    EXPECT_FALSE(Fuben().GetFrontFubenBaseIsPassed(13));
    EXPECT_TRUE(Fuben().GetFrontFubenBaseIsPassed(11));
    EXPECT_TRUE(Fuben().GetFrontFubenBaseIsPassed(12));
    EXPECT_FALSE(Fuben().GetFrontFubenIsPassed(2));
    EXPECT_TRUE(Fuben().GetFrontFubenIsPassed(1));

    // A worse result keeps the best; passing 12 lets the total run to the end.
    Fuben().SetFubenBaseStar(11, 1);
    Fuben().SetFubenBaseStar(12, 2);
    EXPECT_EQ(3, Fuben().GetFubenBaseDataById(11)->nStar);
    EXPECT_EQ(8, Fuben().GetFubenMapDataByID(1)->nStar);
    EXPECT_TRUE(Fuben().GetFubenIsPassedByID(1));
    EXPECT_TRUE(Fuben().GetFrontFubenIsPassed(2));

    // Ids the tables lack.
    Fuben().SetFubenBaseStar(99, 3);
    EXPECT_EQ(nullptr, Fuben().GetFubenBaseDataById(99));
    EXPECT_FALSE(Fuben().GetFubenIsPassedByID(99));
    EXPECT_FALSE(Fuben().GetFrontFubenIsPassed(99));
    EXPECT_FALSE(Fuben().GetFrontFubenBaseIsPassed(99));
}

TEST_F(FubenMgrTest, OpenLevelsComeFromTheFirstStageOfTheChapterOrActivity)
{
    EXPECT_EQ(4, Fuben().GetFubenOpenLevel(1));
    EXPECT_EQ(7, Fuben().GetFubenOpenLevel(2));
    EXPECT_EQ(0, Fuben().GetFubenOpenLevel(99));
    CActivityData* pActivity = AddRecord<CActivityData>(TABLE_ACTIVITY, 5);
    pActivity->AddFubenId(8); // not a stage
    pActivity->AddFubenId(21);
    EXPECT_EQ(7, Fuben().GetActivityOpenLevel(5));
    EXPECT_EQ(0, Fuben().GetActivityOpenLevel(6));
}

TEST_F(FubenMgrTest, StarTiersNeedTheChapterRecordAndAllTaken)
{
    AddRecord<CFuben>(TABLE_FUBEN, 3); // no tiers
    EXPECT_TRUE(Fuben().IsGetAllStarReward(99));
    EXPECT_TRUE(Fuben().IsGetAllStarReward(3));
    // No chapter record yet: tiers are ignored and the chapter is not complete.
    Fuben().SetFubenStarReward(1, 3, 1);
    EXPECT_FALSE(Fuben().IsGetAllStarReward(1));
    Fuben().SetFubenBaseStar(11, 3);
    Fuben().SetFubenStarReward(1, 3, 1);
    Fuben().SetFubenStarReward(1, 0, 1);
    EXPECT_FALSE(Fuben().IsGetAllStarReward(1));
    Fuben().SetFubenStarReward(1, 9, 1);
    EXPECT_TRUE(Fuben().IsGetAllStarReward(1));
    EXPECT_EQ(2u, Fuben().GetFubenMapDataByID(1)->mapStarReward.size());
}

TEST_F(FubenMgrTest, EntriesFollowTheDailyLimitRule)
{
    AddStage(31)->SetNum(0);
    AddStage(32)->SetNum(3);
    Fuben().SetFubenBaseEnterNum(31, 5);
    ASSERT_NE(nullptr, Fuben().GetFubenBaseDataById(31));
    EXPECT_EQ(0, Fuben().GetFubenBaseDataById(31)->nEnterNum);
    Fuben().SetFubenBaseEnterNum(32, 3);
    Fuben().SetFubenBaseEnterNum(32, 1);
    EXPECT_EQ(3, Fuben().GetFubenBaseDataById(32)->nEnterNum);
    Fuben().ResetDayData();
    Fuben().SetFubenBaseEnterNum(32, 1);
    EXPECT_EQ(1, Fuben().GetFubenBaseDataById(32)->nEnterNum);
}

TEST_F(FubenMgrTest, ForwardByKindClearsTheCurrentStageAndArena)
{
    StartNetwork();
    CDynamicData* pData = Player().GetDynamicData();
    CArenaHelper* pArena = Player().GetArenaHelper();
    AddStage(50)->SetSceneType(CPlayer::FUBEN_TYPE_ARENA);
    AddStage(40)->SetSceneType(CPlayer::FUBEN_TYPE_ACTIVITY);
    AddRecord<CArenaData>(TABLE_ARENA, 1)->SetUpperLimit(99);
    CArenaData* pSecond = AddRecord<CArenaData>(TABLE_ARENA, 2);
    pSecond->SetLowerLimit(100);
    pSecond->SetUpperLimit(0);

    // A stage the table lacks only forgets the current stage and arena.
    pData->SetSlot(CDynamicData::SLOT_CUR_FUBEN, 11);
    pArena->m_nArenaId = 2;
    Fuben().ForwardUIByFubenBaseId(-1);
    EXPECT_EQ(-1, pData->GetSlot(CDynamicData::SLOT_CUR_FUBEN));
    EXPECT_EQ(-1, pArena->m_nArenaId);
    EXPECT_EQ(164, Fuben().m_nBackUIType);

    // A normal stage returns to the stage list, whose back screen becomes the map.
    Fuben().ForwardUIByFubenBaseId(11);
    EXPECT_EQ(44, Fuben().m_nBackUIType);
    Fuben().m_nBackUIType = 79;
    Fuben().ForwardUIByFubenBaseId(40);
    EXPECT_EQ(79, Fuben().m_nBackUIType);

    // Arena: the ranking of the arena the points fall in (no top for the last row); points
    // outside every row send nothing.
    for (int nPoints : {-5, 40, 100000})
    {
        pArena->m_nArenaPoint = nPoints;
        Fuben().ForwardUIByFubenBaseId(50);
    }
    // Tournament: the state request only while a tournament fits the player's level.
    AddStage(60)->SetSceneType(CPlayer::FUBEN_TYPE_FINAL);
    Player().GetDynamicData()->SetCurLevel(5);
    CFinalData* pFinal = AddRecord<CFinalData>(TABLE_FINAL, 1);
    pFinal->SetMinLevel(10);
    Fuben().ForwardUIByFubenBaseId(60);
    pFinal->SetMinLevel(1);
    Fuben().ForwardUIByFubenBaseId(60);
    const auto requests = Requests(6);
    ASSERT_EQ(3u, requests.size());
    EXPECT_EQ(219u, requests[0].first);
    EXPECT_EQ(Ints({1, 0}), requests[0].second);
    EXPECT_EQ(Ints({2, 0}), requests[1].second);
    EXPECT_EQ(213u, requests[2].first);
}
