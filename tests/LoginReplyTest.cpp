/*
 * Feeds login replies to the client and checks what they leave behind. The body builders write
 * each reply's fields in wire order, Deliver hands them to the client, and the tests read the
 * player record, the stored keys, the screen calls, the SDK calls and the frames sent back.
 * DeliverSeriesBeforeTheEnd fills a whole record from six replies. HeldState turns that record
 * into text, so that a refused body can be shown to have changed nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/UserDefault.h"
#include "engine/desktop/DesktopGameSdk.h"

#include "support/LoginFixture.h"

#include "UI/framework/MsgBoxYesNo.h"
#include "core/MsgCenterMgr.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "login/Account.h"
#include "login/LoginSend.h"
#include "player/BattleQueueHelper.h"
#include "player/CardData.h"
#include "shop/ShopInfo.h"
#include "social/FriendHelper.h"
#include "social/MailHelper.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"
#include "tables/ConfigMgr.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"
#include "tables/PlayerLevelParam.h"

// The login replies: the status replies, the series that fills the player record, and the
// bodies the series refuses whole.

namespace
{
using Bytes = CLoopbackGameServer::Bytes;
using testsupport::Body;

// Card ids are 1000 plus a small number; SetUp subtracts the 1000 to get 1, 2 and 3 for the card
// rows.
const int HERO_A = 1001;
const int HERO_B = 1002;
const int HERO_C = 1003;
const int STAGE_1 = 101;
const int STAGE_2 = 102;
const int STAGE_3 = 103;
const int CHAPTER = 9;
const int CHAPTER_2 = 10;
const unsigned ROLE_ID = 4242;
// The two halves differ on purpose, 5 above and 7 below: the SDK report is expected to carry "7",
// the low 32 bits, while the record keeps all 64.
const uint64_t PLAYER_ID = 0x0000000500000007ull;
// The cap that counts as enough stamina, stored as config row 163. It is separate from the level
// table's 60, which is what a new role starts with.
const int THEW_CAP = 100;

class LoginReplyTest : public testsupport::LoginTest
{
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        engine::IGameSdk::setInstance(&m_sdk);
        for (int nPrompt : {10, 11, 51, 76})
            AddPrompt(nPrompt);
        AddText(171, "Back to the login");
        AddText(255, "Queue %d of %d, %d min");
        // Eight texts for gift codes 1 to 8: code n shows text 399 + n.
        for (int nText = 400; nText <= 407; ++nText)
            AddText(nText, "gift " + std::to_string(nText));
        AddRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, 1)->SetMaxThew(60);
        AddRecord<CConfigInfo>(TABLE_CONFIG, 163)->SetInfo(std::to_string(THEW_CAP));
        for (int nCard : {HERO_A, HERO_B, HERO_C})
            AddCard(nCard, nCard - 1000, CCardParam::CARD_KIND_HERO, 500.0f, 50.0f, nCard - 1000);
        for (int nStage : {STAGE_1, STAGE_2, STAGE_3})
        {
            CFubenBase* pStage = AddStage(nStage);
            // Stages 101 and 102 belong to chapter 9 and stage 103 to chapter 10, so the replies
            // can fill two chapters.
            const int nChapter = nStage == STAGE_3 ? CHAPTER_2 : CHAPTER;
            pStage->SetOwnerId(nChapter);
            pStage->SetNum(5);
            AddRecord<CFuben>(TABLE_FUBEN, nChapter)->AddFubenBase(nStage);
        }
        Logic()->SetServerName("Server Nine");
        // Must be listening before a reply arrives, or PostCount would miss the message.
        Listen("Main_ThewEnough");
    }

    void TearDown() override
    {
        LoginTest::TearDown();
        // The SDK is a member of this fixture and is registered globally, so the pointer is
        // cleared before the member goes. It stays set while the base fixture tears down.
        engine::IGameSdk::setInstance(nullptr);
    }

    static CGameLogicMgr* Logic() { return CGameLogicMgr::m_pInstance; }
    static engine::UserDefault* Store() { return engine::UserDefault::getInstance(); }
    CDynamicData& Numbers() { return *Player().GetDynamicData(); }
    EClientState State() { return Logic()->GetClientStateMgr()->GetCurState(); }
    // Calls are recorded as text such as "show 49" or "hide 8", matched whole, so "hide 8" does
    // not match "hide 81". The cast is there because UI() is not const; the list is only read.
    bool Has(const std::string& strCall) const
    {
        const std::vector<std::string>& v = const_cast<LoginReplyTest*>(this)->UI().m_vecCalls;
        return std::find(v.begin(), v.end(), strCall) != v.end();
    }
    // Ids keep the order of the server's frames, so back() is the latest request.
    std::vector<unsigned> RequestIds()
    {
        std::vector<unsigned> vIds;
        for (const CLoopbackGameServer::SFrame& frame : Server().GetFrames())
            vIds.push_back(frame.nMsgId);
        return vIds;
    }

    // 30011 of a level 12 player with 80 stamina, two tutorial steps, role "Rin".
    static Body PlayerBody(int nThew = 80, int nThewSeconds = 120)
    {
        Body body;
        // The gold, 0x100000002, needs more than 32 bits: a reader that took only the low half
        // would hold 2.
        body.U64(PLAYER_ID).Ints({12, nThew, 345}).U64(0x100000002ull).I(77);
        // The fourth value, 4, becomes the VIP level; 1500 becomes the arena points and the
        // closing 11 the novice questions slot. The stamina seconds sit sixth, so tests can turn
        // the countdown off.
        body.Ints({1, 2, 3, 4, 5, nThewSeconds, 6, 7, 8, 9, 1500, 40, 50, 2, 11});
        body.U64(1717200000ull).Ints({6, 27, 31});
        // The count comes before the steps. A reader that took a wrong number of them would
        // misplace the switches and both texts that follow.
        body.I(2).Ints({5, 6});
        body.Ints({1, 0, 1}).Text("Rin").Text("acc-11").I(99);
        return body;
    }

    static Body CardBody()
    {
        Body body;
        // Values are stored by column, not by card: the first entry of each array belongs to
        // HERO_A, the second to HERO_B. The last of these arrays holds the experience, 10 and 20.
        body.I(2).Array({HERO_A, HERO_B}).Array({5, 6}).Array({1, 2}).Array({10, 20});
        // Six equipment slots follow, each with an array of ids and an array of levels. Only slot
        // 2 of HERO_A is filled, with item 801 at level 3, so a shifted slot or card shows up.
        for (int nSlot = 0; nSlot < 6; ++nSlot)
            body.Array({nSlot == 2 ? 801 : 0, 0}).Array({nSlot == 2 ? 3 : 0, 0});
        return body;
    }

    static Body ItemBody(int nLineUpCount = 4)
    {
        // The line-up count counts numbers, not pairs: 4 stands for two pairs of card and
        // position. The pairs written stay the same whatever count is passed, which lets a test
        // claim more than the body holds.
        return Body().I(2).Array({61, 62}).Array({3, 4}).I(nLineUpCount).Ints({HERO_A, 1, HERO_B, 2});
    }

    static Body FubenBody()
    {
        // The stage arrays have four entries but the count is 3, so the trailing zeros must be
        // ignored. Chapter 10 comes twice: first with 0 tiers and no arrays after it, then with
        // tiers 7 and 8. A reader that expected arrays after a zero would lose its place.
        return Body()
            .I(3)
            .Array({STAGE_1, STAGE_2, STAGE_3, 0})
            .Array({1, 2, 3, 0})
            .Array({3, 2, 1, 0})
            .I(3)
            .Ints({CHAPTER, 5})
            .Array({1, 2, 3, 4, 5})
            .Array({1, 1, 1, 1, 1})
            .Ints({CHAPTER_2, 0})
            .Ints({CHAPTER_2, 2})
            .Array({7, 8})
            .Array({0, 1});
    }

    static Body TaskBody(int nExamFlag = 1)
    {
        Body body;
        // The third value is the exam flag. The eight positions follow only when it is not 0, so
        // the reader must test it before reading on.
        body.Ints({33, 1, nExamFlag});
        if (nExamFlag != 0)
            body.Ints({1, 2, 3, 4, 5, 6, 7, 8});
        // One byte for each sign-in section; sections 0 and 2 are taken, which makes SectionsTaken
        // return 2.
        body.Byte(1).Byte(0).Byte(1).Byte(0).Byte(0);
        // All fourteen saved line-ups are present, each led by its own count. An empty one is a
        // lone 0, and only the second holds cards.
        for (int nLineUp = 1; nLineUp <= 14; ++nLineUp)
        {
            if (nLineUp == 2)
                body.I(2).Ints({HERO_B, HERO_A});
            else
                body.I(0);
        }
        // First the index of the saved line-up in use, 2, then two counted lists: task type 3 with
        // its count, and the completed task 501. The signature comes last, so reading it correctly
        // shows that the lengths before it were respected.
        body.I(2).I(1).Ints({3, 9}).I(1).Ints({501, 1, 2}).Text("hello");
        return body;
    }

    static Body PayBody()
    {
        Body body;
        body.Ints({4, 2});
        for (int nClass = 1; nClass <= 8; ++nClass)
            body.Ints({nClass, nClass * 10});
        // The shop's flush time, the free draw time, then two recharge pairs of id and times: id 1
        // three times and id 2 once.
        body.U64(1717300000ull).U64(0x1234ull).I(2).Ints({1, 3, 2, 1});
        return body;
    }

    static Body FirstBody(int nCards = 2, int nLineUpCount = 2)
    {
        Body body;
        // The third number, 0x700000055, ends up as a rune count of 0x55, its low 32 bits.
        body.U64(PLAYER_ID).U64(900).U64(0x700000055ull).Ints({1, 2, 3, 4, 5, 6}).U64(1717200000ull);
        // The arrays hold two cards whatever nCards says, so a larger count disagrees with them.
        body.I(nCards).Array({HERO_A, HERO_C}).Array({3, 4}).Array({1, 2});
        body.I(1).Array({61}).Array({5});
        // As in ItemBody, 2 means one pair. A count of 0 writes no pair; a huge count still writes
        // only one, so the body ends far too early for it.
        body.I(nLineUpCount);
        if (nLineUpCount > 0)
            body.Ints({HERO_C, 1});
        body.I(1).Ints({3, 9}).I(0).U64(0x800000066ull).Ints({1, 1, 0}).Text("Neo").Text("acc-2").I(5);
        return body;
    }

    // A returning player's series up to its last reply.
    void DeliverSeriesBeforeTheEnd()
    {
        // The role id travels beside the body, not in it, which is why Deliver takes it
        // separately.
        Deliver(30011, PlayerBody(), ROLE_ID);
        Deliver(30009, CardBody());
        Deliver(30010, ItemBody());
        Deliver(30012, FubenBody());
        Deliver(30013, TaskBody());
        Deliver(30014, PayBody());
    }

    // Everything the series may change, as text.
    // The sign-in sections whose reward is taken.
    int SectionsTaken()
    {
        int nTaken = 0;
        for (int nSection = 0; nSection < CSignInMgr::SECTION_COUNT; ++nSection)
            nTaken += Player().GetSignInMgr()->GetAddUpRewardStatus(nSection) ? 1 : 0;
        return nTaken;
    }

    // One string lets a single comparison cover the whole record, and a mismatch prints both
    // sides. When a reply starts to change something new, add it here, or a refused body could
    // change it unseen.
    std::string HeldState()
    {
        std::ostringstream out;
        out << Player().GetPlayerId() << ' ' << Player().GetRoleId() << ' ' << Player().GetRoleName() << ' '
            << CAccount::m_pInstance->GetAccountId() << "\nnumbers";
        for (int nSlot = 0; nSlot < CDynamicData::SLOT_COUNT; ++nSlot)
            out << ' ' << Numbers().GetSlot(nSlot);
        out << ' ' << Numbers().GetSignature() << "\ncards";
        // Equipment slot 2 is the one CardBody fills, so a lost or overwritten item changes this
        // text.
        for (const auto& entry : Player().GetCardContainer()->GetCardMap())
            out << ' ' << entry.first << ':' << entry.second->GetLevel() << ':' << entry.second->GetExp()
                << ':' << entry.second->GetCurEquipID(2);
        out << "\nbag";
        CPropsContainer* pBag = Player().GetPropsContainer();
        for (int i = 0; i < pBag->GetItemCount(); ++i)
            out << ' ' << pBag->GetItemId(i) << 'x' << pBag->GetPropsNum(pBag->GetItemId(i));
        out << "\nline-up";
        for (const auto& entry : Player().GetBattleQueue()->GetQueueMap())
            out << ' ' << entry.first << '=' << entry.second->GetCardItemID();
        CBattleQueueHelper* pQueues = Logic()->GetBattleQueueHelper();
        out << "\nsaved " << pQueues->GetNowBattleQueueIndex();
        // Saved line-ups are numbered from 1, unlike the slots and sections counted from 0 above.
        for (int nIndex = 1; nIndex <= 14; ++nIndex)
            out << ' ' << pQueues->GetBattleQueueSize(nIndex);
        for (int nStage : {STAGE_1, STAGE_2, STAGE_3})
        {
            const FubenBaseData* pData = Player().GetFubenMgr()->GetFubenBaseDataById(nStage);
            // A stage without data prints -1, which no stage in these bodies has, so a missing
            // stage differs from one with 0 stars.
            out << "\nstage " << nStage << ' ' << (pData != nullptr ? pData->nStar : -1) << ' '
                << (pData != nullptr ? pData->nEnterNum : -1);
        }
        for (int nChapter : {CHAPTER, CHAPTER_2})
        {
            const CFubenData* pChapter = Player().GetFubenMgr()->GetFubenMapDataByID(nChapter);
            out << "\nchapter " << nChapter;
            if (pChapter != nullptr)
                for (const auto& tier : pChapter->mapStarReward)
                    out << ' ' << tier.first << '=' << static_cast<int>(tier.second);
        }
        out << "\nexam";
        for (int nClass = 1; nClass <= 8; ++nClass)
            out << ' ' << Player().GetNewExamLogic()->GetExamIndexByType(nClass);
        out << "\nsign-in " << Player().GetSignInMgr()->GetSignInDays() << ' '
            << Player().GetSignInMgr()->GetLastSignInDay() << ' ' << SectionsTaken();
        out << "\ntasks " << Player().GetTaskMgr()->GetTaskCountData(3) << ' '
            << (Player().GetTaskMgr()->GetTaskCompleteData(501) != nullptr);
        out << "\nrecharge " << Player().m_RechargeCom.GetRechargeTime(1) << ' '
            << Player().m_RechargeCom.GetRechargeTime(2);
        out << "\nmail " << Logic()->GetMailHelper()->GetNoReadMailNum() << ' '
            << Logic()->GetFriendHelper()->GetFriendApplyNum();
        out << "\nshop " << Player().GetShopCom()->GetShopInfo(static_cast<EShopType>(1))->GetFlushTime();
        out << "\narena " << Player().GetArenaHelper()->GetArenaPoint() << ' '
            << Player().m_PVPCom.GetPvpCoin() << ' ' << Player().GetTrialCom()->GetCrusadeCoin();
        return out.str();
    }

    engine::DesktopGameSdk m_sdk;
};

TEST_F(LoginReplyTest, StatusRepliesShowTheirTextsAndMoveTheirKeys)
{
    struct SCase
    {
        const char* szName;
        unsigned short uId;
        Bytes body;
        std::vector<std::string> prompts;
        int nMessage;
        std::string strMessage;
    };
    // Each row gives the reply, the prompts it raises, and the type and text of the message box;
    // type 0 means the box was left alone. Gift code 9 lies past the last text and falls back to
    // text 400. The queue reply fills the three places of text 255 in body order: 3, 40, 5.
    const SCase cases[] = {
        {"account error 1", 30005, Body().Byte(1), {"prompt 11"}, 0, ""},
        {"account error 4", 30005, Body().Byte(4), {}, 0, ""},
        {"version too low", 30004, Body().Byte(0), {"prompt 10"}, 0, ""},
        {"name refused", 30016, Body().Byte(0), {"prompt 76"}, 0, ""},
        {"gift code 1", 33004, Body().I(1), {}, 400, "gift 400"},
        {"gift code 8", 33004, Body().I(8), {}, 407, "gift 407"},
        {"gift code 9", 33004, Body().I(9), {}, 400, "gift 400"},
        {"queue", 30017, Body().Ints({3, 40, 5}), {}, 255, "Queue 3 of 40, 5 min"},
        {"back to login, reason 2", 30006, Body().I(2), {}, 171, "Back to the login"},
        {"world back to login, reason 1", 33003, Body().I(1), {}, 171, "Back to the login"},
    };
    // Starting on the main screen makes an early jump to the login visible as a change of state.
    Logic()->GetClientStateMgr()->EnterState(EClientState_Main);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        Deliver(c.uId, c.body);
        EXPECT_EQ(TakePrompts(), c.prompts);
        EXPECT_EQ(MessageType(), c.nMessage);
        EXPECT_EQ(MessageText(), c.strMessage);
        // Reasons 1 and 2 wait for the player's confirm.
        EXPECT_EQ(State(), EClientState_Main);
        // A fresh box replaces the used one, so the type and text of one case cannot satisfy the
        // next. The old one is released first because the map slot held the only pointer used
        // here.
        UI().m_mapScreens[EUIType_MsgBoxYesNo]->release();
        UI().m_mapScreens[EUIType_MsgBoxYesNo] = new CMsgBoxYesNo();
    }

    // Reason 3 goes back to the start screen at once.
    UI().m_vecCalls.clear();
    // Unlike reasons 1 and 2, this one asks for no confirm, so the box keeps type 0.
    Deliver(30006, Body().I(3));
    EXPECT_EQ(State(), EClientState_Login);
    EXPECT_TRUE(Has("show 49"));
    EXPECT_TRUE(Has("show 134"));
    EXPECT_EQ(MessageType(), 0);

    // Code 2: the bind failed; the keys stay. Code 3: the bound account becomes the one kept.
    Store()->setStringForKey("UserName", "guest");
    Store()->setProtectedStringForKey("Password", "482916");
    Store()->setStringForKey("UserNameTemp", "bound");
    Store()->setProtectedStringForKey("PasswordTemp", "bound-pw");
    Store()->setIntegerForKey("Anonymity", 1);
    Player().SetGuest(true);
    Deliver(30005, Body().Byte(2));
    EXPECT_FALSE(Player().IsGuest());
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{"prompt 51"});
    EXPECT_EQ(Store()->getStringForKey("UserName"), "guest");
    Deliver(30005, Body().Byte(3));
    EXPECT_EQ(Store()->getStringForKey("UserName"), "bound");
    EXPECT_EQ(Store()->getProtectedStringForKey("Password"), "bound-pw");
    // The default passed is 1, the opposite of the expected 0, so a missing key fails the check
    // instead of passing it.
    EXPECT_EQ(Store()->getIntegerForKey("Anonymity", 1), 0);
    // Reads the stored value without the protected getter: the password must not appear in it as
    // plain text.
    EXPECT_EQ(Store()->getStringForKey("Password").find("bound-pw"), std::string::npos);

    // The role id text, and the world id the next world request carries.
    Deliver(30007, Body().Text("role-7"));
    EXPECT_EQ(Store()->getStringForKey("RoleId"), "role-7");
    Deliver(30008, Body().I(777));
    // Earlier frames are dropped so that Frames(1) returns the world request and nothing sent
    // before it.
    Server().ClearFrames();
    ASSERT_TRUE(Net()->SendWorldLoginLinkCheck(EConnectType_New));
    const std::vector<CLoopbackGameServer::SFrame> frames = Frames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].nMsgId, 5002u);
    EXPECT_EQ(frames[0].nWord0, 777u);
    EXPECT_EQ(CAccount::m_pInstance->GetGameServerId(), 18201);
}

TEST_F(LoginReplyTest, ARoleCreatedStartsThePlotAndReportsTheDevice)
{
    Player().SetGuest(true);
    Store()->setIntegerForKey("Anonymity", 1);
    // The role id comes with the message and the player id from the body; the text becomes the
    // account id.
    Deliver(30003, Body().U64(PLAYER_ID).I(0).Text("acc-3"), ROLE_ID);
    EXPECT_EQ(Player().GetRoleId(), ROLE_ID);
    EXPECT_EQ(Player().GetPlayerId(), PLAYER_ID);
    EXPECT_EQ(CAccount::m_pInstance->GetAccountId(), "acc-3");
    EXPECT_FALSE(Player().IsGuest());
    EXPECT_EQ(Store()->getIntegerForKey("Anonymity", 1), 0);
    EXPECT_TRUE(Has("release 49"));
    EXPECT_TRUE(Has("hide 51"));
    EXPECT_TRUE(Has("hide 81"));
    // Frames reach the server on their own time, so the test waits for the second one before
    // looking at the last id.
    ASSERT_TRUE(Server().WaitForFrames(2, 3000));
    EXPECT_EQ(RequestIds().back(), 51u);
}

TEST_F(LoginReplyTest, AReturningPlayersSeriesEndsOnTheMainScreen)
{
    DeliverSeriesBeforeTheEnd();
    // Forgets the screen calls of the earlier replies, so those found below come from 30015 alone.
    UI().m_vecCalls.clear();
    Deliver(30015, Body().Byte(0));

    EXPECT_EQ(State(), EClientState_Main);
    for (const char* szCall :
         {"show 4", "show 27", "release 49", "release 52", "hide 51", "hide 81", "hide 8"})
        EXPECT_TRUE(Has(szCall)) << szCall;
    EXPECT_EQ(UI().GetCurPanel(), EUIType_MainSecondaryUI);
    ASSERT_TRUE(Server().WaitForFrames(2, 3000));
    EXPECT_EQ(RequestIds().back(), 51u);

    // 30011
    EXPECT_EQ(Player().GetRoleId(), ROLE_ID);
    EXPECT_EQ(Player().GetRoleName(), "Rin");
    EXPECT_EQ(CAccount::m_pInstance->GetAccountId(), "acc-11");
    EXPECT_EQ(Numbers().GetCurLevel(), 12);
    EXPECT_EQ(Numbers().GetGold(), 0x100000002ull);
    EXPECT_EQ(Numbers().GetSlot(CDynamicData::SLOT_VIP_LEVEL), 4);
    EXPECT_EQ(Numbers().GetSlot(CDynamicData::SLOT_NOVICE_QUESTIONS), 11);
    EXPECT_EQ(Player().GetArenaHelper()->GetArenaPoint(), 1500);
    EXPECT_EQ(Player().GetSignInMgr()->GetSignInDays(), 6);
    EXPECT_EQ(Player().GetSignInMgr()->GetLastSignInDay(), 27);
    EXPECT_EQ(Logic()->GetConfigMgr()->GetServerSwitch(0), 1);
    EXPECT_TRUE(Player().GetThewHelper()->IsRestoring());
    const std::vector<engine::DesktopGameSdk::Call> calls = m_sdk.getCalls();
    // One report for the whole series, although six replies arrived. Its values are the low half
    // of the player id, the role name, the level, the last number of 30011 and the server name.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].strMethod, "enterGameStat");
    EXPECT_EQ(calls[0].vecArgs, (std::vector<std::string>{"7", "Rin", "12", "99", "Server Nine"}));
    // 30009 and 30010
    const CCardData* pCard = Player().GetCardContainer()->GetCardDataByItemID(HERO_A);
    ASSERT_NE(pCard, nullptr);
    EXPECT_EQ(pCard->GetExp(), 10);
    EXPECT_EQ(pCard->GetCurEquipID(2), 801);
    EXPECT_EQ(pCard->GetCurEquipLevel(2), 3);
    EXPECT_EQ(Player().GetPropsContainer()->GetPropsNum(62), 4);
    // Position 2 comes from the second pair of ItemBody. The ASSERT keeps the next line from
    // following a null pointer.
    ASSERT_NE(Player().GetBattleQueue()->GetBattleCardData(2), nullptr);
    EXPECT_EQ(Player().GetBattleQueue()->GetBattleCardData(2)->GetCardItemID(), HERO_B);
    // 30012: three stages, the chapters' own tiers.
    EXPECT_EQ(Player().GetFubenMgr()->GetFubenBaseDataById(STAGE_3)->nStar, 1);
    // Stage 0 would exist if the reader had taken the padding entry after the three counted
    // stages.
    EXPECT_EQ(Player().GetFubenMgr()->GetFubenBaseDataById(0), nullptr);
    const CFubenData* pChapter2 = Player().GetFubenMgr()->GetFubenMapDataByID(CHAPTER_2);
    ASSERT_NE(pChapter2, nullptr);
    // Exactly two tiers: the first, empty entry for chapter 10 adds none, and the five tiers of
    // chapter 9 do not spill over.
    EXPECT_EQ(pChapter2->mapStarReward.size(), 2u);
    EXPECT_EQ(pChapter2->mapStarReward.at(7), 0);
    EXPECT_EQ(pChapter2->mapStarReward.at(8), 1);
    // 30013 and 30014
    EXPECT_EQ(Numbers().GetSlot(CDynamicData::SLOT_FRIEND_POINT), 33);
    // The last of the eight positions, so a reader that stopped early or slipped by one would fail
    // here.
    EXPECT_EQ(Player().GetNewExamLogic()->GetExamIndexByType(8), 8);
    EXPECT_EQ(SectionsTaken(), 2);
    EXPECT_EQ(Logic()->GetBattleQueueHelper()->GetBattleQueueSize(2), 2);
    EXPECT_EQ(Logic()->GetBattleQueueHelper()->GetNowBattleQueueIndex(), 2);
    EXPECT_EQ(Numbers().GetSignature(), "hello");
    EXPECT_EQ(Logic()->GetMailHelper()->GetNoReadMailNum(), 4);
    EXPECT_EQ(Player().m_RechargeCom.GetRechargeTime(2), 1);
    EXPECT_EQ(Player().GetShopCom()->GetShopInfo(static_cast<EShopType>(1))->GetFlushTime(), 1717300000ull);
    EXPECT_EQ(Numbers().GetSlot(CDynamicData::SLOT_FREE_DRAW_TIME), 0x1234);
}

TEST_F(LoginReplyTest, LoginDoneActsOnAnyBody)
{
    // The body is empty, so the handler must move to the main screen without reading anything.
    Deliver(30001, Bytes());
    EXPECT_EQ(State(), EClientState_Main);
    for (const char* szCall : {"show 4", "show 27", "release 49", "release 52", "hide 51", "hide 81"})
        EXPECT_TRUE(Has(szCall)) << szCall;
    // This is where 30001 differs from 30015, which hides screen 8 as well.
    EXPECT_FALSE(Has("hide 8"));
    EXPECT_EQ(UI().GetCurPanel(), EUIType_MainSecondaryUI);
}

TEST_F(LoginReplyTest, ANewRolesFirstReplyIsAWholeLogin)
{
    Player().SetGuest(true);
    Store()->setIntegerForKey("Anonymity", 1);
    // A single reply takes the place of the whole series, so no 30015 follows and the main screen
    // must come from this one.
    Deliver(30002, FirstBody(), ROLE_ID);

    EXPECT_EQ(State(), EClientState_Main);
    for (const char* szCall : {"show 4", "show 27", "release 49", "release 52", "hide 51", "hide 81"})
        EXPECT_TRUE(Has(szCall)) << szCall;
    EXPECT_EQ(UI().GetCurPanel(), EUIType_MainSecondaryUI);
    ASSERT_TRUE(Server().WaitForFrames(2, 3000));
    EXPECT_EQ(RequestIds().back(), 51u);
    EXPECT_EQ(Store()->getIntegerForKey("Anonymity", 1), 0);
    EXPECT_EQ(Numbers().GetCurLevel(), 1);
    // The body's stamina is not taken from a returning player's record: a level 1 role starts with
    // the 60 of its level row.
    EXPECT_EQ(Numbers().GetCurThew(), 60);
    EXPECT_EQ(Numbers().GetRune(), 0x55);
    EXPECT_EQ(Numbers().GetSlot(CDynamicData::SLOT_FREE_DRAW_TIME), 0x66);
    EXPECT_EQ(Player().GetRoleName(), "Neo");
    EXPECT_EQ(Player().GetCardContainer()->GetCardMap().size(), 2u);
    EXPECT_EQ(Player().GetBattleQueue()->GetBattleCardData(1)->GetCardItemID(), HERO_C);
    // The card in the line-up in use is also written to saved line-up 1, whose entries count from
    // 0.
    EXPECT_EQ(Logic()->GetBattleQueueHelper()->GetBattleQueueCardItemID(1, 0), HERO_C);
    EXPECT_EQ(Player().GetNewExamLogic()->GetExamIndexByType(3), 1);
    const std::vector<engine::DesktopGameSdk::Call> calls = m_sdk.getCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].vecArgs, (std::vector<std::string>{"7", "Neo", "1", "5", "Server Nine"}));
}

TEST_F(LoginReplyTest, EdgeCasesOfTheSeries)
{
    // An empty line-up: saved line-up 1 is empty, the line-up in use too.
    Deliver(30002, FirstBody(2, 0), ROLE_ID);
    EXPECT_TRUE(Player().GetBattleQueue()->GetQueueMap().empty());
    EXPECT_EQ(Logic()->GetBattleQueueHelper()->GetBattleQueueSize(1), 0);

    // Exam flag 0: every class -1, no positions read.
    Deliver(30013, TaskBody(0));
    for (int nClass = 1; nClass <= 8; ++nClass)
        EXPECT_EQ(Player().GetNewExamLogic()->GetExamIndexByType(nClass), -1);
    // With flag 0 the eight positions are left out. A reader that took them anyway would be 32
    // bytes too far on and would not find the signature.
    EXPECT_EQ(Numbers().GetSignature(), "hello");

    // Stamina at its cap: "Main_ThewEnough" and no countdown; below it with 0 seconds: no
    // countdown either.
    Deliver(30011, PlayerBody(THEW_CAP, 120), ROLE_ID);
    EXPECT_EQ(PostCount("Main_ThewEnough"), 1);
    EXPECT_FALSE(Player().GetThewHelper()->IsRestoring());
    Deliver(30011, PlayerBody(50, 0), ROLE_ID);
    // The count is still 1: stamina of 50 is below the cap of 100, so the second reply posts
    // nothing.
    EXPECT_EQ(PostCount("Main_ThewEnough"), 1);
    EXPECT_FALSE(Player().GetThewHelper()->IsRestoring());

    // A guest who just bound: 30011 ends guest mode too.
    Player().SetGuest(true);
    Store()->setIntegerForKey("Anonymity", 1);
    Deliver(30011, PlayerBody(), ROLE_ID);
    EXPECT_FALSE(Player().IsGuest());
    EXPECT_EQ(Store()->getIntegerForKey("Anonymity", 1), 0);
}

TEST_F(LoginReplyTest, RefusedBodiesLeaveTheWholeRecordAsItWas)
{
    // The record is filled first, so that a refused body has something to overwrite and a partial
    // change can be seen.
    DeliverSeriesBeforeTheEnd();
    // The accepted 30011 already made its report; clearing it lets the loop expect no calls at
    // all.
    m_sdk.clearCalls();
    const std::string strHeld = HeldState();

    Body manyCards;
    // One above the 200 entries of each array. Four arrays for the cards and two for each of six
    // slots make the 16. HERO_C is not in the held record, so even a partial fill would show.
    manyCards.I(201);
    for (int i = 0; i < 16; ++i)
        manyCards.Array(std::vector<int>(200, HERO_C));
    Body manyStages;
    manyStages.I(301)
        .Array(std::vector<int>(300, STAGE_1))
        .Array(std::vector<int>(300, 1))
        .Array(std::vector<int>(300, 1))
        .I(0);
    Body fewValues;
    // Two cards are claimed but the first four arrays hold one value each. The equipment arrays
    // are long enough, so the short ones alone must cause the refusal.
    fewValues.I(2).Array({HERO_C}).Array({1}).Array({1}).Array({1});
    for (int i = 0; i < 12; ++i)
        fewValues.Array({0, 0});
    const Body player = PlayerBody();
    struct SCase
    {
        const char* szName;
        unsigned short uId;
        Bytes body;
    };
    // The huge counts also probe the length arithmetic: 0x40000000 numbers of 4 bytes make 2^32,
    // which wraps to 0 in 32 bits and would pass a careless size check. The odd line-up count of 3
    // leaves a card without its position.
    const SCase cases[] = {
        {"cards n 201", 30009, manyCards},
        {"cards n above an array", 30009, fewValues},
        {"stages n 301", 30012, manyStages},
        {"chapter t 33", 30012,
         Body()
             .I(0)
             .Array({})
             .Array({})
             .Array({})
             .I(1)
             .Ints({CHAPTER, 33})
             .Array(std::vector<int>(32, 1))
             .Array(std::vector<int>(32, 1))},
        {"chapter t above its arrays", 30012,
         Body().I(0).Array({}).Array({}).Array({}).I(1).Ints({CHAPTER, 3}).Array({1, 2}).Array({1, 1})},
        {"chapter count beyond the body", 30012, Body().I(0).Array({}).Array({}).Array({}).I(0x7fffffff)},
        {"odd line-up count", 30010, ItemBody(3)},
        {"line-up count 0x7fffffff", 30010, ItemBody(0x7fffffff)},
        {"first login line-up 0x7fffffff", 30002, FirstBody(2, 0x7fffffff)},
        {"first login n 201", 30002, FirstBody(201)},
        {"saved line-up beyond the body", 30013,
         Body().Ints({1, 0, 0}).Byte(0).Byte(0).Byte(0).Byte(0).Byte(0).I(0x40000000)},
        {"recharge count beyond the body", 30014,
         Body().Ints({1, 1}).Ints({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).U64(1).U64(1).I(1000)},
        {"player cut after the id", 30011, player.Cut(player.Size() - 8)},
        {"player cut in the tutorial steps", 30011, player.Cut(player.Size() - 8 - 3 * 4 - 6 - 9 - 4 - 4)},
        {"player cut in the role name", 30011, player.Cut(4 + 9 + 2 + 2)},
        {"player cut in the last value", 30011, player.Cut(1)},
        {"player tutorial steps beyond the body", 30011,
         Body()
             .U64(PLAYER_ID)
             .Ints({12, 80, 345})
             .U64(1)
             .I(1)
             .Ints({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
             .U64(1)
             .Ints({1, 1, 1})
             .I(0x7fffffff)},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        // Sent with another role id, so a handler that stored the id before checking the body
        // would change the held text.
        Deliver(c.uId, c.body, ROLE_ID + 1);
        EXPECT_EQ(HeldState(), strHeld);
        EXPECT_TRUE(m_sdk.getCalls().empty());
    }
    // One log line for each refused body: a body dropped in silence, or one reported twice, breaks
    // the count.
    EXPECT_EQ(LogLinesWith("body refused").size(), sizeof(cases) / sizeof(cases[0]));
}

} // namespace
