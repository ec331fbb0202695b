/*
 * Passes hand-built bodies to the registered GM reply functions and compares the player's state
 * before and after, then checks what the sending side puts on the wire. The fixture registers the
 * functions in the message table of a new network root and Reply looks them up there, so
 * registration is tested along with behaviour. For the refusal tests FillState gives the watched
 * values something to lose, and two Snapshot lists must then be equal. Tests that look at real
 * frames call StartServer first; the others work without a connection.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "devserver/LoopbackGameServer.h"
#include "support/PlayerFixture.h"

#include "Net/NetLogic.h"
#include "Support/MsgHandleDataMgr.h"
#include "UI/framework/UIManager.h"
#include "core/Platform.h"
#include "dungeon/ActivityHelper.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/GmCommandHandle.h"
#include "game/GmCommandSend.h"
#include "player/CardData.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"
#include "tables/EquipParam.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"
#include "tables/GameConfigMgr.h"
#include "tables/NewbieInfo.h"
#include "tables/PlayerLevelParam.h"

// The GM channel: request 78 behind its configuration switch, and the GM replies applied to
// the player's state.

namespace
{
using Bytes = std::vector<unsigned char>;
using Server = CLoopbackGameServer;

using testsupport::Body;

// Replaces showing and hiding with a record of the panel ids in call order, so replies that touch
// panels can be checked without building any screen.
class CRecordingUIManager : public CUIManager
{
public:
    void ShowPanelDirect(EUIType eType) override { m_vecShown.push_back(eType); }
    void HidePanelDirect(EUIType eType) override { m_vecHidden.push_back(eType); }

    std::vector<int> m_vecShown;
    std::vector<int> m_vecHidden;
};

// The ids run from 30032 to 30054 without a gap. The wrong-id check depends on this: one more than
// any id but the last is again a GM id.
const unsigned short GM_REPLY_IDS[] = {30032, 30033, 30034, 30035, 30036, 30037, 30038, 30039,
                                       30040, 30041, 30042, 30043, 30044, 30045, 30046, 30047,
                                       30048, 30049, 30050, 30051, 30052, 30053, 30054};

class GmCommandTest : public testsupport::PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        m_pUI = new CRecordingUIManager();
        CUIManager::m_pInstance = m_pUI;
        // The handler object dies at the end of SetUp while the table stays in use, so the
        // registered functions must not depend on this instance.
        CGmCommandHandle handle;
        handle.SetHandleTable(CGameNetMgr::m_pInstance->GetMsgHandleDataMgr());
        handle.RegistAllSysTemHandle();
    }

    void TearDown() override
    {
        m_server.Stop();
        PlayerTest::TearDown();
    }

    static CNetLogic* Net() { return CGameNetMgr::m_pInstance->GetNetLogic(); }
    static CGmCommandSend* Sender() { return CGameNetMgr::m_pInstance->GetGmCommandSend(); }
    CDynamicData& Numbers() { return *Player().GetDynamicData(); }

    void SetGmRow(const char* szValue)
    {
        // An existing row is changed in place, so a test can switch the setting from 0 to 1
        // without adding a second row of the same id.
        CConfigInfo* pRow =
            CTableDataMgr::m_pInstance->GetData<CConfigInfo>(TABLE_GAME_CONFIG, EGameConfig_GmCommand);
        if (pRow == nullptr)
            pRow = AddRecord<CConfigInfo>(TABLE_GAME_CONFIG, EGameConfig_GmCommand);
        pRow->SetInfo(szValue);
    }

    // Calls the reply function registered for the function's id with another message id.
    static bool Reply(unsigned short uFunctionId, unsigned short uMsgId, const Bytes& body)
    {
        HandleFun pFun = CGameNetMgr::m_pInstance->GetMsgHandleDataMgr()->GetSystemHandle(uFunctionId);
        if (pFun == nullptr)
            return false;
        // The reply function takes a pointer to writable bytes, so it gets a copy and the caller's
        // body stays intact for the next use.
        Bytes copy = body;
        // An empty body is passed as a null pointer. A valid pointer with length 0 is a different
        // case and has to be called by hand.
        return pFun(uMsgId, 0, 0, 0, copy.empty() ? nullptr : copy.data(),
                    static_cast<unsigned short>(copy.size()));
    }
    static bool Reply(unsigned short uId, const Bytes& body) { return Reply(uId, uId, body); }

    // Everything a GM reply may change, as numbers.
    std::vector<long long> Snapshot()
    {
        // The values keep a fixed order, so the index of a mismatch tells which one changed. State
        // touched by a new reply has to be added here, or the refusal tests cannot notice it.
        std::vector<long long> v;
        for (int nSlot = 0; nSlot < CDynamicData::SLOT_COUNT; ++nSlot)
            v.push_back(Numbers().GetSlot(nSlot));
        v.push_back(Player().GetCardContainer()->GetCardCount());
        v.push_back(Player().GetPropsContainer()->GetItemCount());
        v.push_back(Player().GetArenaHelper()->GetIsAnswered());
        v.push_back(Player().m_PVPCom.GetMyRank());
        v.push_back(Player().m_PVPCom.GetChallengeRight(1));
        v.push_back(Player().GetTrialCom()->GetResetCount());
        v.push_back(Player().GetTrialCom()->GetCrusadeCoin());
        v.push_back(Player().m_RechargeCom.GetRechargeTime(4));
        v.push_back(Player().GetThewHelper()->IsRestoring());
        v.push_back(CGameLogicMgr::m_pInstance->GetActivityHelper()->GetGoActivityNum(3));
        const FubenBaseData* pStage = Player().GetFubenMgr()->GetFubenBaseDataById(101);
        // No record gives -1, not 0, so a reply that merely creates an empty stage record is
        // noticed too.
        v.push_back(pStage != nullptr ? pStage->nStar : -1);
        v.push_back(Player().m_NewbieCom.IsStepDone(1, 2));
        return v;
    }

    // A state in which every GM reply would change something.
    void FillState()
    {
        // Later expectations build on this 3: 5 friend points added give 8, and the level of 3
        // selects the level row added below.
        for (int nSlot = 0; nSlot < CDynamicData::SLOT_COUNT; ++nSlot)
            Numbers().SetSlot(nSlot, 3);
        Player().GetArenaHelper()->SetIsAnswered(true);
        Player().m_PVPCom.SetMyRank(5);
        Player().m_PVPCom.SetChallengeRight(1, 7);
        Player().GetTrialCom()->SetResetCount(2);
        Player().GetTrialCom()->SetCrusadeCoin(9);
        CGameLogicMgr::m_pInstance->GetActivityHelper()->SetGoActivityNum(3, 2);
        AddCard(11, 1, 1, 100.0f, 10.0f);
        AddRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, 3)->SetMaxThew(50);
        // Stage 101 in chapter 1 and step 2 of group 1 are the very entries Snapshot reads.
        // Without their table rows a wrongly accepted reply could pass unnoticed.
        AddStage(101)->SetOwnerId(1);
        AddRecord<CFuben>(TABLE_FUBEN, 1)->AddFubenBase(101);
        AddRecord<CNewbieInfo>(TABLE_NEWBIE, 2)->SetGroupId(1);
    }

    void StartServer()
    {
        ASSERT_TRUE(m_server.Start());
        Net()->SetServerAddress(Server::GetAddress(), m_server.GetPort());
        Net()->SetConnectWaits(300, 100);
        Net()->SetPollInterval(1);
        Net()->Init();
    }

    CRecordingUIManager* m_pUI = nullptr;
    Server m_server;
};

int CountLines(const std::vector<std::string>& vLines, const std::string& strPart)
{
    int n = 0;
    // Counts lines, not occurrences: a line holding the text twice adds one.
    for (const std::string& strLine : vLines)
        n += strLine.find(strPart) != std::string::npos ? 1 : 0;
    return n;
}
} // namespace

TEST_F(GmCommandTest, EveryGmReplyRefusesAMissingBodyAnEmptyBodyAndAnotherId)
{
    FillState();
    const std::vector<long long> before = Snapshot();
    // Sixteen bytes are as many as the longest reply here needs, and 101 and 4 are ids that
    // Snapshot watches. A refusal therefore comes from the pointer, length or id, not from a body
    // that is too short or has no effect.
    const Bytes body = Body().I(101).I(1).I(1).I(4);
    for (unsigned short uId : GM_REPLY_IDS)
    {
        SCOPED_TRACE(uId);
        ASSERT_NE(nullptr, CGameNetMgr::m_pInstance->GetMsgHandleDataMgr()->GetSystemHandle(uId));
        EXPECT_FALSE(Reply(uId, Bytes()));
        HandleFun pFun = CGameNetMgr::m_pInstance->GetMsgHandleDataMgr()->GetSystemHandle(uId);
        Bytes copy = body;
        // Good bytes with a length of 0: the function must go by the length, not by the pointer
        // alone.
        EXPECT_FALSE(pFun(uId, 0, 0, 0, copy.data(), 0));
        // The last id wraps to 30032, so the foreign id is itself a GM id. This shows that a
        // function accepts its own id and not just the range.
        EXPECT_FALSE(Reply(uId, static_cast<unsigned short>(uId == 30054 ? 30032 : uId + 1), body));
    }
    EXPECT_EQ(before, Snapshot());
    EXPECT_TRUE(m_pUI->m_vecHidden.empty());
}

TEST_F(GmCommandTest, ShortBodiesAreRefusedWithOneLogLineAndChangeNothing)
{
    FillState();
    const std::vector<long long> before = Snapshot();
    // Reply id and the bytes its values need; each gets one byte less.
    const std::pair<unsigned short, size_t> cases[] = {
        {30032, 8}, {30033, 8},  {30034, 8}, {30035, 4}, {30036, 8}, {30037, 4},
        {30040, 8}, {30041, 8},  {30042, 4}, {30043, 4}, {30044, 4}, {30046, 4},
        {30047, 4}, {30049, 16}, {30050, 4}, {30051, 8}, {30053, 4}, {30054, 4}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        // For 30049 this leaves 15 bytes: three whole numbers and three bytes of the fourth. The
        // unchanged snapshot then proves that the length is checked before the first value is
        // stored, not value by value.
        EXPECT_FALSE(Reply(c.first, Bytes(c.second - 1, 0x01)));
    }
    EXPECT_EQ(before, Snapshot());
    EXPECT_TRUE(m_pUI->m_vecHidden.empty());
    // One line for each of the 18 cases; a function that logged twice or stayed silent would break
    // the sum.
    EXPECT_EQ(static_cast<int>(sizeof(cases) / sizeof(cases[0])), CountLines(LogLines(), "GM reply"));
}

TEST_F(GmCommandTest, GoodBodiesSetThePlayerState)
{
    FillState();
    Listen("Player_Levelup");
    Listen("Ref_VipInfo");
    Listen("Recharge_ClearUI");
    struct SCase
    {
        unsigned short uId;
        Bytes body;
        std::function<void()> check;
    };
    // The cases run in order on one player and nothing is reset between them, so a check sees what
    // earlier replies left behind: rune is 880 after 30037 and 990 after 30049. Bodies of the
    // single byte 0xEE belong to replies that reset a value to 0; they read no number but still
    // refuse an empty body.
    const SCase cases[] = {
        {30033, Body().I(12).I(345),
         [&]
         {
             EXPECT_EQ(12, Numbers().GetCurLevel());
             EXPECT_EQ(345, Numbers().GetExp());
         }},
        {30034, Body().I(-4).I(0),
         [&]
         {
             // The level is read as a signed number and stored without a lower limit.
             EXPECT_EQ(-4, Numbers().GetCurLevel());
             EXPECT_EQ(0, Numbers().GetExp());
         }},
        {30036, Body().U64(0xFFFFFFFF00000007ull),
         [&] { EXPECT_EQ(0xFFFFFFFF00000007ull, Numbers().GetGold()); }},
        {30037, Body().I(880), [&] { EXPECT_EQ(880, Numbers().GetRune()); }},
        {30041, Body().I(501).I(6), [&] { EXPECT_EQ(6, Player().GetPropsContainer()->GetPropsNum(501)); }},
        // Added to the 3 points held.
        {30042, Body().I(5), [&] { EXPECT_EQ(8, Numbers().GetSlot(CDynamicData::SLOT_FRIEND_POINT)); }},
        {30045, {0xEE}, [&] { EXPECT_EQ(0, Numbers().GetSlot(CDynamicData::SLOT_ARENA_ENTRIES)); }},
        // Only the lowest byte is the flag.
        {30046, Body().I(0x100), [&] { EXPECT_FALSE(Player().GetArenaHelper()->GetIsAnswered()); }},
        {30046, Body().I(0x201), [&] { EXPECT_TRUE(Player().GetArenaHelper()->GetIsAnswered()); }},
        {30047, Body().I(3),
         [&] { EXPECT_EQ(0, CGameLogicMgr::m_pInstance->GetActivityHelper()->GetGoActivityNum(3)); }},
        {30048, {0xEE}, [&] { EXPECT_EQ(0, Numbers().GetSlot(CDynamicData::SLOT_FINAL_ENTRIES)); }},
        {30049, Body().I(990).I(4).I(1200).I(4),
         [&]
         {
             EXPECT_EQ(990, Numbers().GetRune());
             EXPECT_EQ(4, Numbers().GetVipLevel());
             EXPECT_EQ(1200, Numbers().GetSlot(CDynamicData::SLOT_VIP_EXP));
             // The body holds rune 990, VIP level 4, VIP experience 1200 and recharge id 4. The
             // last number is not stored itself; it selects the recharge entry whose count becomes
             // 1.
             EXPECT_EQ(1, Player().m_RechargeCom.GetRechargeTime(4));
             EXPECT_EQ(1, PostCount("Ref_VipInfo"));
             EXPECT_EQ(1, PostCount("Recharge_ClearUI"));
         }},
        {30052, {0xEE}, [&] { EXPECT_EQ(0, Player().GetTrialCom()->GetResetCount()); }},
        {30053, Body().I(64), [&] { EXPECT_EQ(64, Player().m_PVPCom.GetChallengeRight(1)); }},
        // Set, not added.
        {30054, Body().I(40), [&] { EXPECT_EQ(40, Player().GetTrialCom()->GetCrusadeCoin()); }},
        {30044, Body().I(17),
         [&]
         {
             EXPECT_EQ(17, Numbers().GetSlot(CDynamicData::SLOT_NEWBIE_STEP));
             // Posts add up over the whole test, so a count of 1 also shows that the level replies
             // 30033 and 30034 did not post this key.
             EXPECT_EQ(1, PostCount("Player_Levelup"));
             // The list is never cleared here, so a single 60 means that no earlier case hid a
             // panel.
             EXPECT_EQ(std::vector<int>{60}, m_pUI->m_vecHidden);
         }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.uId);
        // Bytes beyond the values are not read.
        Bytes body = c.body;
        body.push_back(0x7F);
        EXPECT_TRUE(Reply(c.uId, body));
        c.check();
    }
}

TEST_F(GmCommandTest, StaminaAcrossTheLevelMaximumStopsOrStartsTheCountdown)
{
    // The maximum depends on the player's level, so the row for level 7 and the level itself are
    // set together.
    AddRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, 7)->SetMaxThew(50);
    Numbers().SetCurLevel(7);
    Listen("Main_ThewEnough");
    Listen("Main_ThewAllRefresh");
    CThewHelper* pThew = Player().GetThewHelper();
    struct SCase
    {
        int nOld;
        int nNew;
        bool bRunningBefore;
        bool bRunningAfter;
        int nEnoughPosts;
        int nRefreshPosts;
    };
    const SCase cases[] = {
        {49, 50, true, false, 1, 0},  // reaches the maximum
        {50, 49, false, true, 0, 1},  // falls below it: a 300 s countdown
        {10, 20, true, true, 0, 0},   // stays below: the countdown runs on untouched
        {60, 55, false, false, 0, 0}, // stays at or above
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.nOld) + " -> " + std::to_string(c.nNew));
        Numbers().SetCurThew(c.nOld);
        // Removes the countdown a previous case may have left, so that bRunningBefore alone
        // decides the starting state.
        pThew->ClearThewParam();
        // Started at 120 and not at 300, so a reply that wrongly restarted the countdown would
        // show in the remaining time.
        if (c.bRunningBefore)
            pThew->BeginThewRestore(120.0f);
        // Posts pile up from case to case, so the checks compare the growth since this point and
        // not the totals.
        const int nEnough = PostCount("Main_ThewEnough");
        const int nRefresh = PostCount("Main_ThewAllRefresh");
        EXPECT_TRUE(Reply(30035, Body().I(c.nNew)));
        EXPECT_EQ(c.nNew, Numbers().GetCurThew());
        EXPECT_EQ(c.bRunningAfter, pThew->IsRestoring());
        if (c.bRunningAfter)
        {
            EXPECT_FLOAT_EQ(c.bRunningBefore ? 120.0f : 300.0f, pThew->GetRestoreTime());
        }
        EXPECT_EQ(c.nEnoughPosts, PostCount("Main_ThewEnough") - nEnough);
        EXPECT_EQ(c.nRefreshPosts, PostCount("Main_ThewAllRefresh") - nRefresh);
        if (c.nRefreshPosts != 0)
        {
            // The refresh post carries the new countdown length, here 300, as its number.
            EXPECT_EQ(300, Posts("Main_ThewAllRefresh").back().GetInt());
        }
    }
}

TEST_F(GmCommandTest, TutorialStepRangeCoversOnlyStepsOfTheTable)
{
    // Steps 1 to 3 belong to group 1, steps 5 and 9 to group 2. The reply carries no group, so it
    // has to take that from each step's row.
    for (int nStep : {1, 2, 3, 5, 9})
        AddRecord<CNewbieInfo>(TABLE_NEWBIE, nStep)->SetGroupId(nStep < 5 ? 1 : 2);
    Listen("Player_Levelup");
    struct SCase
    {
        int nFirst;
        int nEnd;
        std::vector<int> vDone;
    };
    // The start is included and the end is not: 2 to 5 marks 2 and 3. Counting through the last
    // range number by number would take over four billion steps, and its length does not fit an
    // int.
    const SCase cases[] = {
        {2, 5, {2, 3}},                      // the end is left out; 4 is not a step
        {5, 5, {}},                          // an empty range
        {9, 1, {}},                          // a reversed range
        {INT_MIN, INT_MAX, {1, 2, 3, 5, 9}}, // the widest range walks the table only
    };
    int nPosts = 0;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.nFirst) + ".." + std::to_string(c.nEnd));
        Player().m_NewbieCom.Clear();
        m_pUI->m_vecHidden.clear();
        // Empty and reversed ranges count as handled as well; they just mark nothing.
        EXPECT_TRUE(Reply(30051, Body().I(c.nFirst).I(c.nEnd)));
        std::vector<int> vDone;
        // Probing 0 to 10 also covers numbers without a row, such as 4 or 7, which must not be
        // marked.
        for (int nStep = 0; nStep <= 10; ++nStep)
        {
            if (Player().m_NewbieCom.IsStepDone(nStep < 5 ? 1 : 2, nStep))
                vDone.push_back(nStep);
        }
        EXPECT_EQ(c.vDone, vDone);
        // Every range posts the level-up key and hides the GM screen.
        EXPECT_EQ(++nPosts, PostCount("Player_Levelup"));
        EXPECT_EQ(std::vector<int>{60}, m_pUI->m_vecHidden);
    }
}

TEST_F(GmCommandTest, StageStarsKeepTheBestResultAndSumTheChapter)
{
    // The chapter follows from the stage id by whole division: 103 / 100 is 1 and 201 / 100 is 2.
    for (int nStage : {101, 102, 103, 201})
        AddStage(nStage)->SetOwnerId(nStage / 100);
    CFuben* pFirst = AddRecord<CFuben>(TABLE_FUBEN, 1);
    for (int nStage : {101, 102, 103})
        pFirst->AddFubenBase(nStage);
    // Stage 202 has no stage record.
    CFuben* pSecond = AddRecord<CFuben>(TABLE_FUBEN, 2);
    pSecond->AddFubenBase(201);
    pSecond->AddFubenBase(202);
    CFubenMgr* pFuben = Player().GetFubenMgr();

    EXPECT_TRUE(Reply(30040, Body().I(102).I(2)));
    // The total stops at the first stage not passed.
    EXPECT_EQ(nullptr, pFuben->GetFubenMapDataByID(1));
    EXPECT_TRUE(Reply(30040, Body().I(101).I(3)));
    // With 101 passed the sum runs on to the 2 stars stored earlier for 102: 3 + 2 = 5. It stops
    // at 103, which has no result yet.
    EXPECT_EQ(5, pFuben->GetFubenMapDataByID(1)->nStar);
    EXPECT_TRUE(Reply(30040, Body().I(101).I(1)));
    EXPECT_EQ(3, pFuben->GetFubenBaseDataById(101)->nStar);
    // A stage without a table row is still reported as handled, but no record is made for it.
    EXPECT_TRUE(Reply(30040, Body().I(999).I(3)));
    EXPECT_EQ(nullptr, pFuben->GetFubenBaseDataById(999));

    EXPECT_TRUE(Reply(30038, {0}));
    // Reply 30038 gives three stars to the stages of both chapters. Chapter 1 rises from 5 to 3 *
    // 3 = 9, which includes lifting 102 from 2 to 3. Chapter 2 gets 3 from stage 201 alone, as 202
    // is skipped.
    EXPECT_EQ(9, pFuben->GetFubenMapDataByID(1)->nStar);
    EXPECT_EQ(3, pFuben->GetFubenMapDataByID(2)->nStar);
    EXPECT_EQ(nullptr, pFuben->GetFubenBaseDataById(202));
}

TEST_F(GmCommandTest, AddCardAndWearItsEquipment)
{
    CCardParam* pParam = AddCard(11, 1, 1, 100.0f, 10.0f);
    for (int nSlot = 0; nSlot < CCardParam::ADVANCE_EQUIP_COUNT; ++nSlot)
    {
        // A different id per slot, 700 for slot 0, 701 for slot 1 and so on, makes equipment worn
        // in the wrong slot visible.
        pParam->SetCardAdvanceNeedEquip(nSlot, 700 + nSlot);
        AddRecord<CEquipParam>(TABLE_EQUIP, 700 + nSlot);
    }
    // No card record: nothing, but handled.
    EXPECT_TRUE(Reply(30032, Body().I(12).I(5)));
    EXPECT_EQ(0, Player().GetCardContainer()->GetCardCount());

    EXPECT_TRUE(Reply(30032, Body().I(11).I(5)));
    // The same pointer is read again after reply 30043, so the equipment must be put on this card
    // in place and not on a new one.
    CCardData* pCard = Player().GetCardContainer()->GetCardDataByItemID(11);
    ASSERT_NE(nullptr, pCard);
    EXPECT_EQ(5, pCard->GetLevel());
    EXPECT_EQ(1, pCard->GetStars());
    EXPECT_EQ(0, pCard->GetExp());

    // A card not owned wears nothing.
    EXPECT_TRUE(Reply(30043, Body().I(12)));
    EXPECT_TRUE(Reply(30043, Body().I(11)));
    for (int nSlot = 0; nSlot < CCardParam::ADVANCE_EQUIP_COUNT; ++nSlot)
    {
        EXPECT_EQ(700 + nSlot, pCard->GetCurEquipID(nSlot));
        EXPECT_EQ(0, pCard->GetCurEquipLevel(nSlot));
    }
}

TEST_F(GmCommandTest, CommandsAreNotSentUnlessTheConfigurationAllowsThem)
{
    // One byte over the limit, the shortest command that is too long.
    const std::string strLong(CGmCommandSend::MAX_COMMAND_BYTES + 1, 'a');
    // No row, then row 0: GM commands are off.
    EXPECT_FALSE(CGmCommandSend::IsGmAllowed());
    EXPECT_FALSE(Sender()->GmCommandSend("additem 1 2"));
    SetGmRow("0");
    EXPECT_FALSE(CGmCommandSend::IsGmAllowed());
    EXPECT_FALSE(Sender()->GmCommandSend("additem 1 2"));
    // No server runs in this test, so the send queue is where a wrongly accepted command would
    // show.
    EXPECT_EQ(0u, Net()->GetSendQueueSize());

    SetGmRow("1");
    ASSERT_TRUE(CGmCommandSend::IsGmAllowed());
    EXPECT_FALSE(Sender()->GmCommandSend(""));
    EXPECT_FALSE(Sender()->GmCommandSend(strLong));
    // Nothing at all goes out for these, not even the link message.
    EXPECT_EQ(0u, Net()->GetSendQueueSize());
    // The empty command is refused without this line; only the long one writes it.
    EXPECT_EQ(1, CountLines(LogLines(), "too long"));
}

TEST_F(GmCommandTest, CommandGoesOutBehindAFreshLinkAsCountedText)
{
    SetGmRow("1");
    StartServer();
    // The trailing space is part of the command and must arrive untrimmed.
    const std::string strCommand = "stopnewbie ";
    ASSERT_TRUE(Sender()->GmCommandSend(strCommand));
    ASSERT_TRUE(m_server.WaitForFrames(2, 3000));
    const std::vector<Server::SFrame> frames = m_server.GetFrames();
    ASSERT_EQ(2u, frames.size());
    EXPECT_EQ(38u, frames[0].nMsgId);
    EXPECT_EQ(Bytes(Body().Text(CPlatform::GetInstance()->GetUUID())), frames[0].body);
    EXPECT_EQ(78u, frames[1].nMsgId);
    // The link message and the command must share a connection.
    EXPECT_EQ(frames[0].nConnection, frames[1].nConnection);
    // The text has 11 bytes and its closing zero makes 12. That count comes first as two bytes,
    // low byte first, so the body is 14 bytes long.
    const Bytes expected = {12, 0, 's', 't', 'o', 'p', 'n', 'e', 'w', 'b', 'i', 'e', ' ', 0};
    EXPECT_EQ(expected, frames[1].body);
    // 11 bytes of text, 3 for the count and the closing zero, and 24 of the frame outside the
    // body: 38 in all.
    EXPECT_EQ(strCommand.size() + 3 + 24, frames[1].nLength);
}

TEST_F(GmCommandTest, PvpRankReplySetsTheRankAndSendsTheWin)
{
    StartServer();
    // Sets class 3 to 2; the other seven classes stay at 10000 in the expected body.
    Player().GetNewExamLogic()->InitExamParam(3, 2);
    // Distinct values per slot, 0x124 for slot 36 up to 0x128 for slot 40, so a swapped or shifted
    // slot in the request cannot go unnoticed.
    for (int nSlot = CDynamicData::SLOT_SHOW_RIGHT_ITEM; nSlot <= CDynamicData::SLOT_TOOL_RUNE; ++nSlot)
        Numbers().SetSlot(nSlot, 0x100 + nSlot);
    // One reply does both jobs: it stores the rank at once and sends the win request, which is why
    // a server is needed here.
    ASSERT_TRUE(Reply(30050, Body().I(42)));
    EXPECT_EQ(42, Player().m_PVPCom.GetMyRank());

    ASSERT_TRUE(m_server.WaitForFrames(2, 3000));
    const std::vector<Server::SFrame> frames = m_server.GetFrames();
    ASSERT_EQ(2u, frames.size());
    EXPECT_EQ(38u, frames[0].nMsgId);
    EXPECT_EQ(250u, frames[1].nMsgId);
    // Fourteen numbers in fixed order: eight class values, the answer count and the five slots, 56
    // bytes together.
    Body expected;
    for (int nClass = 1; nClass <= 8; ++nClass)
        expected.I(nClass == 3 ? 2 : 10000);
    expected.I(0); // no answers in the fight's statistics
    for (int nSlot = 36; nSlot <= 40; ++nSlot)
        expected.I(0x100 + nSlot);
    EXPECT_EQ(Bytes(expected), frames[1].body);
    // The win request asks for the wait panel.
    EXPECT_EQ(std::vector<int>{59}, m_pUI->m_vecShown);
}
