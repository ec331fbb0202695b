/*
 * Drives the card message handlers and card rules with a prepared player and checks bag, gold,
 * cards, posted keys, screen calls and sent frames. The base fixture installs the managers, fills
 * the handler table and registers one recorder for each listed key. Recorders, fake screens and
 * the fake UI manager write into one shared log, so a test can compare the order of posts against
 * screen calls. Replies arrive either straight through the handler table as raw bytes, or from the
 * loopback server once it is started and the net manager's frame function is pumped. The line-up
 * tests reuse that setup with six cards in place of one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "devserver/LoopbackGameServer.h"
#include "support/PlayerFixture.h"

#include "Net/NetLogic.h"
#include "Support/MsgHandleDataMgr.h"
#include "UI/cards/AdvanceSucUI.h"
#include "UI/cards/CardInfoUI.h"
#include "UI/cards/ItemDetailUI.h"
#include "UI/framework/UIManager.h"
#include "cards/CardHandle.h"
#include "cards/CardHelper.h"
#include "cards/CardSend.h"
#include "cards/CardUIHelper.h"
#include "dungeon/FubenMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "player/BattleQueue.h"
#include "player/BattleQueueHelper.h"
#include "player/CardData.h"
#include "tables/CardParam.h"
#include "tables/EquipAdvance.h"
#include "tables/EquipParam.h"
#include "tables/ItemParam.h"

// The card protocol on the loopback server and the card rules that apply its confirmations.

namespace
{
using Bytes = std::vector<unsigned char>;
using Server = CLoopbackGameServer;
using testsupport::Body;

// One log of everything that happens, in order: keys posted, screens shown and hidden, calls
// into the card screens.
using EventLog = std::vector<std::string>;

// Listens to one key and keeps each post twice: as text in the shared log for order checks, and as
// a copied parameter for tests that look at its bool, float or string.
class COrderRecorder : public engine::Ref
{
public:
    COrderRecorder(const std::string& strKey, EventLog* pLog)
        : m_strKey(strKey)
        , m_pLog(pLog)
    {
    }
    void OnPost(CMsgParam& param)
    {
        // Only the integer goes into the log line, so expected logs read as key, colon, integer.
        // The other values of a post have to be checked through m_vParams.
        m_pLog->push_back(m_strKey + ":" + std::to_string(param.GetInt()));
        m_vParams.push_back(param);
    }

    std::string m_strKey;
    // Not owned. It must outlive the recorder, and it is null only in the fallback that Recorder()
    // returns for an unknown key, which is not registered for any post.
    EventLog* m_pLog;
    std::vector<CMsgParam> m_vParams;
};

// Keeps the real refresh and adds a log entry to it, while the effect is replaced by its log entry
// alone.
class CRecordingCardInfoUI : public CCardInfoUI
{
public:
    explicit CRecordingCardInfoUI(EventLog* pLog)
        : m_pLog(pLog)
    {
    }
    void RefreshUIByItemID(int nCardId, int nMode) override
    {
        // The base runs first, so anything it logs itself stands before the refresh entry, and the
        // screen keeps whatever it remembers of the card and mode for later refreshes.
        CCardInfoUI::RefreshUIByItemID(nCardId, nMode);
        m_pLog->push_back("refresh17:" + std::to_string(nCardId) + "/" + std::to_string(nMode));
    }
    void PlayAdvanceEffect() override { m_pLog->push_back("effect17"); }

    EventLog* m_pLog;
};

class CRecordingAdvanceSucUI : public CAdvanceSucUI
{
public:
    explicit CRecordingAdvanceSucUI(EventLog* pLog)
        : m_pLog(pLog)
    {
    }
    void ChangeBackground(int nCardId) override
    {
        CAdvanceSucUI::ChangeBackground(nCardId);
        m_pLog->push_back("background103:" + std::to_string(nCardId));
    }

    EventLog* m_pLog;
};

// Showing and hiding a panel only leaves a log entry, because neither override calls the base.
// Registering and finding screens still goes through the inherited code, so handlers can look up
// the fakes.
class CRecordingUIManager : public CUIManager
{
public:
    explicit CRecordingUIManager(EventLog* pLog)
        : m_pLog(pLog)
    {
    }
    void ShowPanelDirect(EUIType eType) override { m_pLog->push_back("show:" + std::to_string(eType)); }
    void HidePanelDirect(EUIType eType) override { m_pLog->push_back("hide:" + std::to_string(eType)); }

    EventLog* m_pLog;
};

// A post under a key missing from this list leaves no trace in the log, so a check for an empty
// log covers these keys and the recorded screen calls only. An extra post of a listed key breaks
// any exact log comparison.
const char* const KEYS[] = {"CardAddExp_AddExp",
                            "Main_UpdateMoney",
                            "Card_Show",
                            "StrengthSuc_SetLeftCard",
                            "StrengthSuc_SetRightCard",
                            "AdvanceSuc_SetLeftCard",
                            "AdvanceSuc_SetRightCard",
                            "CardInfo_EquipSuc",
                            "CardInfo_QuickEquipSuc",
                            "Exe_LuaFunction",
                            "EquipStrength_RefUI",
                            "EquipStrength_MsgBack",
                            "EquipAdvance_PieceCompose",
                            "CardInfo_Ref"};

const int CARD = 11;      // owned, 3 stars, level 10, advances to 12
const int NEXT_CARD = 12; // the advanced form
const int STAR_ITEM = 501;
const int EXP_ITEM = 502;
const int FIRST_EQUIP = 2001; // slot n wants FIRST_EQUIP + n

class CardProtocolTest : public testsupport::PlayerTest
{
protected:
    // The base setup comes first because the steps after it use the player and the logic manager.
    // The net and UI managers are in place before any handler or rule can ask for them.
    void SetUp() override
    {
        PlayerTest::SetUp();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        m_pUI = new CRecordingUIManager(&m_log);
        CUIManager::m_pInstance = m_pUI;
        // The handle is only needed to fill the table. It is gone when SetUp returns, and replies
        // find their functions through the table of the net manager.
        CCardHandle handle;
        handle.SetHandleTable(CGameNetMgr::m_pInstance->GetMsgHandleDataMgr());
        handle.RegistAllSysTemHandle();
        for (const char* szKey : KEYS)
        {
            m_vRecorders.emplace_back(new COrderRecorder(szKey, &m_log));
            // The message centre gets a raw pointer while m_vRecorders owns the recorder, so
            // TearDown has to unregister each one before the vector frees it.
            CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RegisterMsg(szKey, m_vRecorders.back().get(),
                                                                       &COrderRecorder::OnPost);
        }

        CCardParam* pParam = m_pParam = AddCard(CARD, 1, CCardParam::CARD_KIND_HERO, 100.0f, 10.0f);
        // Star n costs 10 * n items and 100 * n gold. The card starts with 3 stars, so its next
        // one, the fourth, costs 40 items and 400 gold.
        for (int nStar = 1; nStar <= CCardHelper::MAX_STARS; ++nStar)
            pParam->SetCardEvolutionNeedParam(nStar, STAR_ITEM, 10 * nStar, 100 * nStar);
        pParam->SetAdvanceCardId(NEXT_CARD);
        pParam->SetAdvanceMoney(300);
        // Slot 0 wants 2001 and slot 5 wants 2006. Their needed level of 5 lies below the card's
        // level of 10, so level does not stand in the way of putting them on.
        for (int nSlot = 0; nSlot < CCardHelper::EQUIP_SLOTS; ++nSlot)
        {
            pParam->SetCardAdvanceNeedEquip(nSlot, FIRST_EQUIP + nSlot);
            AddRecord<CEquipParam>(TABLE_EQUIP, FIRST_EQUIP + nSlot)->SetNeedLevel(5);
        }
        AddCard(NEXT_CARD, 1, CCardParam::CARD_KIND_HERO, 200.0f, 20.0f)->SetSource(4);
        Card() = Player().GetCardContainer()->AddCard(CARD, 10, 3, true, EAddCardSource_Default);
        // Enough for a fourth star, which leaves 600, or for an advance, which leaves 700. Tests
        // that need too little gold set their own amount.
        Player().GetDynamicData()->SetGold(1000);
    }

    // The server stops first, then the recorders leave the message centre, and the base teardown
    // comes last because the logic manager is still needed for the unregistering.
    void TearDown() override
    {
        m_server.Stop();
        for (auto& pRecorder : m_vRecorders)
            CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RemoveRegister(pRecorder.get());
        PlayerTest::TearDown();
    }

    // Returns the pointer by reference so that SetUp can assign through it. An advance changes the
    // id of this same object, so Card() stays usable afterwards while a lookup by the old id does
    // not.
    CCardData*& Card() { return m_pCard; }
    CCardHelper& Rules() { return *Player().GetCardHelper(); }
    CPropsContainer& Bag() { return *Player().GetPropsContainer(); }
    uint64_t Gold() { return Player().GetDynamicData()->GetGold(); }

    // The card detail and advance result screens, recording what is asked of them.
    void AddCardScreens()
    {
        // Not part of SetUp, since some tests run without screens. The advance reply depends on
        // them: without its result screen it is refused.
        m_pUI->_RegistUI(EUIType_CardInfoUI, new CRecordingCardInfoUI(&m_log));
        m_pUI->_RegistUI(EUIType_AdvanceSucUI, new CRecordingAdvanceSucUI(&m_log));
        m_pUI->_RegistUI(EUIType_ItemDetailUI, new CItemDetailUI());
    }

    // Calls the handler directly and synchronously, with no network in between. It also returns
    // false when no handler is registered for the id, so a test of refusals that must tell the two
    // apart has to look the handler up itself.
    static bool Reply(unsigned short uId, const Bytes& body)
    {
        HandleFun pFun = CGameNetMgr::m_pInstance->GetMsgHandleDataMgr()->GetSystemHandle(uId);
        if (pFun == nullptr)
            return false;
        // The handler takes a pointer to writable bytes, so it gets a copy and the caller's
        // constant body stays as it was. An empty body is passed as a null pointer with length 0.
        Bytes copy = body;
        return pFun(uId, 0, 0, 0, copy.empty() ? nullptr : copy.data(),
                    static_cast<unsigned short>(copy.size()));
    }

    const COrderRecorder& Recorder(const std::string& strKey) const
    {
        for (const auto& pRecorder : m_vRecorders)
        {
            if (pRecorder->m_strKey == strKey)
                return *pRecorder;
        }
        // An unknown key yields a recorder without posts instead of a null reference. A mistyped
        // key therefore looks like a key that was not posted, which matters wherever a test
        // expects zero posts.
        static COrderRecorder none("", nullptr);
        return none;
    }

    // Everything a card reply may change, as numbers.
    std::vector<long long> Snapshot()
    {
        // With one card and six slots this gives 26 numbers: 4 totals, 4 card values, 6 pairs of
        // equipment id and level, and 6 bag counts. One more card makes the vector longer, so it
        // can't compare equal by chance. Line-ups are not included.
        std::vector<long long> v{static_cast<long long>(Gold()), Bag().GetPropsNum(STAR_ITEM),
                                 Bag().GetPropsNum(EXP_ITEM), Player().GetCardContainer()->GetCardCount()};
        for (const auto& entry : Player().GetCardContainer()->GetCardMap())
        {
            const CCardData* pCard = entry.second;
            v.insert(v.end(),
                     {pCard->GetCardItemID(), pCard->GetLevel(), pCard->GetExp(), pCard->GetStars()});
            for (int nSlot = 0; nSlot < CCardHelper::EQUIP_SLOTS; ++nSlot)
                v.insert(v.end(), {pCard->GetCurEquipID(nSlot), pCard->GetCurEquipLevel(nSlot)});
        }
        for (int nSlot = 0; nSlot < CCardHelper::EQUIP_SLOTS; ++nSlot)
            v.push_back(Bag().GetPropsNum(FIRST_EQUIP + nSlot));
        return v;
    }

    // Returns void because the ASSERT macros of gtest can only be used in functions without a
    // result.
    void StartServer()
    {
        ASSERT_TRUE(m_server.Start());
        CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
        // The port is read from the server that has just started, and address, waits and poll
        // interval are all set before Init. Tests that skip this helper can look at the send queue
        // instead, as nothing is started to empty it.
        pNet->SetServerAddress(Server::GetAddress(), m_server.GetPort());
        pNet->SetConnectWaits(300, 100);
        pNet->SetPollInterval(1);
        pNet->Init();
    }

    // Counts lines, not occurrences: a line that holds the text twice still adds one. It serves
    // both the program's log lines and the event log.
    static int CountLines(const std::vector<std::string>& vLines, const std::string& strPart)
    {
        int n = 0;
        for (const std::string& strLine : vLines)
            n += strLine.find(strPart) != std::string::npos ? 1 : 0;
        return n;
    }

    // Declared before the recorders that point to it, so it is destroyed after them.
    EventLog m_log;
    CRecordingUIManager* m_pUI = nullptr;
    std::vector<std::unique_ptr<COrderRecorder>> m_vRecorders;
    CCardData* m_pCard = nullptr;
    CCardParam* m_pParam = nullptr;
    Server m_server;
};
} // namespace

// Each request has to produce exactly two frames on one connection: the link check with id 38,
// then the request itself with the expected id and body.
TEST_F(CardProtocolTest, EachRequestFollowsTheLinkCheckWithItsIdAndBody)
{
    StartServer();
    struct SCase
    {
        // A plain function pointer is enough because the lambdas capture nothing.
        bool (*send)();
        unsigned uMsgId;
        Bytes body;
    };
    // The call with 0x01020304 pins the byte order, since its body must be 4, 3, 2, 1 with the low
    // byte first. The -1 for the equipment slot must arrive unchanged, so sending does not filter
    // the value.
    const SCase cases[] = {
        {[] { return CCardSend::SendCardAddExp(11, 502); }, 98, Body().Ints({11, 502})},
        {[] { return CCardSend::SendCardAddFullExp(11, 502); }, 108, Body().Ints({11, 502})},
        {[] { return CCardSend::SendCallCard(0x01020304); }, 99, Bytes{4, 3, 2, 1}},
        {[] { return CCardSend::SendCardStarAdd(11); }, 100, Body().I(11)},
        {[] { return CCardSend::SendCardAdvance(11); }, 101, Body().I(11)},
        {[] { return CCardSend::SendPutOnEquip(11, 5); }, 102, Body().Ints({11, 5})},
        {[] { return CCardSend::SendEquipLevelUp(11, -1); }, 103, Body().Ints({11, -1})},
        {[] { return CCardSend::SendPieceCompose(301); }, 105, Body().I(301)},
        {[] { return CCardSend::SendEquipCompose(2001); }, 106, Body().I(2001)},
        {[] { return CCardSend::SendQuickEquip(11); }, 107, Body().I(11)},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.uMsgId);
        // Frames of the previous request would otherwise count towards the two awaited here.
        m_server.ClearFrames();
        ASSERT_TRUE(c.send());
        ASSERT_TRUE(m_server.WaitForFrames(2, 3000));
        const std::vector<Server::SFrame> frames = m_server.GetFrames();
        // The wait ends as soon as two frames are there, so the exact count is checked on the
        // copy. It also protects the access to frames[1].
        ASSERT_EQ(2u, frames.size());
        EXPECT_EQ(38u, frames[0].nMsgId);
        EXPECT_EQ(c.uMsgId, frames[1].nMsgId);
        EXPECT_EQ(c.body, frames[1].body);
        EXPECT_EQ(frames[0].nConnection, frames[1].nConnection);
    }
}

TEST_F(CardProtocolTest, EachRequestsScriptedReplyComesBackOverTheLoopbackAndIsApplied)
{
    StartServer();
    AddCardScreens();
    // A constant initialised with a literal can be read inside a lambda without capturing it,
    // which keeps that lambda convertible to a function pointer.
    const int SUMMONED = 20;
    AddCard(SUMMONED, 20, CCardParam::CARD_KIND_HERO, 10.0f, 1.0f)->SetFirstStar(1);
    AddRecord<CItemParam>(TABLE_ITEM, 301);
    // One piece each for the slots that the replies fill: slot 0 by the single put-on, slots 2 and
    // 3 by the quick equip. The piece for slot 1 comes from the equipment compose.
    for (int nSlot : {0, 2, 3})
        Bag().AddProps(FIRST_EQUIP + nSlot, 1, EItemSource_Default);
    struct SCase
    {
        bool (*send)();
        unsigned uRequest;
        unsigned uReply;
        Bytes reply;
        // These checks read the fixture through this, so they need std::function where the senders
        // get by with a function pointer.
        std::function<bool()> applied;
    };
    // In this order: the advance renames the card las
    const SCase cases[] = {
        {[] { return CCardSend::SendCardAddExp(CARD, EXP_ITEM); }, 98, 30072,
         Body().Ints({CARD, EXP_ITEM, 0, 12, 5}), [this] { return Card()->GetLevel() == 12; }},
        {[] { return CCardSend::SendCardAddFullExp(CARD, EXP_ITEM); }, 108, 30072,
         Body().Ints({CARD, EXP_ITEM, 0, 13, 0}), [this] { return Card()->GetLevel() == 13; }},
        {[] { return CCardSend::SendCallCard(SUMMONED); }, 99, 30073, Body().I(SUMMONED),
         [this] { return Player().GetCardContainer()->GetCardDataByItemID(SUMMONED) != nullptr; }},
        {[] { return CCardSend::SendCardStarAdd(CARD); }, 100, 30074, Body().Ints({CARD, 4}),
         [this] { return Card()->GetStars() == 4; }},
        {[] { return CCardSend::SendPutOnEquip(CARD, 0); }, 102, 30076, Body().Ints({CARD, 0}),
         [this] { return Card()->GetCurEquipID(0) == FIRST_EQUIP; }},
        {[] { return CCardSend::SendEquipLevelUp(CARD, 0); }, 103, 30077, Body().Ints({CARD, 0, 3}).U64(250),
         [this] { return Card()->GetCurEquipLevel(0) == 3 && Gold() == 250; }},
        {[] { return CCardSend::SendPieceCompose(301); }, 105, 30079, Body().I(301),
         [this] { return Bag().GetPropsNum(301) == 1; }},
        {[] { return CCardSend::SendEquipCompose(FIRST_EQUIP + 1); }, 106, 30080, Body().I(FIRST_EQUIP + 1),
         [this] { return Bag().GetPropsNum(FIRST_EQUIP + 1) == 1; }},
        {[] { return CCardSend::SendQuickEquip(CARD); }, 107, 30081, Body().Ints({CARD, 2, 2, 3}),
         [this] { return Card()->GetCurEquipID(2) > 0 && Card()->GetCurEquipID(3) > 0; }},
        {[] { return CCardSend::SendCardAdvance(CARD); }, 101, 30075, Body().I(CARD),
         [this] { return Player().GetCardContainer()->GetCardDataByItemID(NEXT_CARD) != nullptr; }},
    };
    // Replies are scripted by request id, so 98 and 108 can both answer with 30072. Their levels,
    // 12 and 13, tell which of the two has been applied.
    for (const SCase& c : cases)
        m_server.SetReply(c.uRequest, {Server::SStep::Write(Server::MakeFrame(c.uReply, c.reply))});
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.uRequest);
        ASSERT_TRUE(c.send());
        bool bApplied = false;
        // The reply takes effect only while FrameOnMove runs, so the loop pumps frames and tests
        // the condition after each one. Up to 3000 rounds with a pause of at least one millisecond
        // give a slow machine about three seconds before the case fails.
        for (int i = 0; i < 3000 && !bApplied; ++i)
        {
            CGameNetMgr::m_pInstance->FrameOnMove(0.0f);
            bApplied = c.applied();
            if (!bApplied)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed case does not end the test, so the remaining requests still run, though later
        // cases build on the card state left by earlier ones.
        EXPECT_TRUE(bApplied);
    }
}

TEST_F(CardProtocolTest, OnlyTheFeedingRequestsGoOutWithoutThePlayerRecord)
{
    // The player is put back before the test ends because the teardown needs it. Only EXPECT
    // checks stand in between, since an ASSERT could return early and leave the pointer null.
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CPlayer::m_pInstance = nullptr;
    CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
    EXPECT_FALSE(CCardSend::SendCallCard(11));
    EXPECT_FALSE(CCardSend::SendPutOnEquip(11, 0));
    EXPECT_FALSE(CCardSend::SendQuickEquip(11));
    // A refused request queues nothing, not even the link message that would go ahead of it.
    EXPECT_EQ(0u, pNet->GetSendQueueSize());
    // Two accepted requests with a link message each make the four queued entries checked at the
    // end. They stay queued because this test does not start the connection.
    EXPECT_TRUE(CCardSend::SendCardAddExp(11, 502));
    EXPECT_TRUE(CCardSend::SendCardAddFullExp(11, 502));
    CPlayer::m_pInstance = pPlayer;
    // Each behind its link message.
    EXPECT_EQ(4u, pNet->GetSendQueueSize());
}

TEST_F(CardProtocolTest, ShortLyingAndOutOfRangeBodiesChangeNothingAndLogOneLine)
{
    AddCardScreens();
    // The bag holds enough for a star and for slot 0, so a refusal can't be put down to missing
    // items.
    Bag().AddProps(STAR_ITEM, 100, EItemSource_Default);
    Bag().AddProps(FIRST_EQUIP, 3, EItemSource_Default);
    const std::vector<long long> before = Snapshot();
    struct SCase
    {
        unsigned short uId;
        Bytes body;
    };
    // Values sit just outside the allowed range: stars 0 and 6 where 5 is the most, slots -1 and 6
    // where 5 is the last. The final row lists slot 0, which could be filled, before slot 6, which
    // does not exist, so the list has to be checked as a whole before any slot is touched.
    const SCase cases[] = {
        {30072, Body().Ints({CARD, EXP_ITEM, 1, 11, 0}).Cut(1)},
        {30073, Bytes{11, 0, 0}},
        {30074, Body().Ints({CARD, 4}).Cut(1)},
        {30074, Body().Ints({CARD, 0})},
        {30074, Body().Ints({CARD, 6})},
        {30075, Bytes{11, 0, 0}},
        {30076, Body().Ints({CARD, 0}).Cut(1)},
        {30076, Body().Ints({CARD, 6})},
        {30076, Body().Ints({CARD, -1})},
        {30077, Body().Ints({CARD, 0, 2}).U64(5).Cut(1)},
        {30077, Body().Ints({CARD, 6, 2}).U64(5)},
        {30079, Bytes{1, 0, 0}},
        {30080, Bytes{1, 0, 0}},
        {30081, Body().Ints({CARD}).Add(Bytes{0, 0, 0})},
        {30081, Body().Ints({CARD, 2, 0})},  // counts two slots, holds one
        {30081, Body().Ints({CARD, -1, 0})}, // a negative count
        {30081, Body().Ints({CARD, 2, 0, 6})},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.uId);
        EXPECT_FALSE(Reply(c.uId, c.body));
    }
    EXPECT_EQ(before, Snapshot());
    // Refused replies must not reach the listeners or the screens either, and each of the 17 cases
    // must leave exactly one line in the program's log.
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(static_cast<int>(sizeof(cases) / sizeof(cases[0])), CountLines(LogLines(), "Card reply"));
}

TEST_F(CardProtocolTest, RepliesRefuseAnotherIdAMissingBodyAndAMissingPlayer)
{
    const unsigned short ids[] = {30072, 30073, 30074, 30075, 30076, 30077, 30079, 30080, 30081};
    const std::vector<long long> before = Snapshot();
    for (unsigned short uId : ids)
    {
        SCOPED_TRACE(uId);
        // Looked up here and not through Reply(), so that a missing handler fails the test and is
        // not mistaken for a refusal.
        HandleFun pFun = CGameNetMgr::m_pInstance->GetMsgHandleDataMgr()->GetSystemHandle(uId);
        ASSERT_NE(nullptr, pFun);
        // Six integers of four bytes give the 24 bytes passed below. That is long enough for each
        // of the layouts, the longest fixed one being three integers and a 64-bit gold value, 20
        // bytes.
        Bytes body = Body().Ints({CARD, 1, 1, 20, 0, 0});
        EXPECT_FALSE(pFun(uId, 0, 0, 0, nullptr, 0));
        // The function found under the right id is called with an id 100 higher, so the handler
        // itself has to compare the id it is given.
        EXPECT_FALSE(pFun(static_cast<unsigned short>(uId + 100), 0, 0, 0, body.data(), 24));
        CPlayer* pPlayer = CPlayer::m_pInstance;
        CPlayer::m_pInstance = nullptr;
        EXPECT_FALSE(pFun(uId, 0, 0, 0, body.data(), 24));
        CPlayer::m_pInstance = pPlayer;
    }
    EXPECT_EQ(before, Snapshot());
    EXPECT_TRUE(m_log.empty());
}

TEST_F(CardProtocolTest, FeedingSetsLevelAndExperienceAndTellsWhetherTheLevelRose)
{
    Bag().AddProps(EXP_ITEM, 5, EItemSource_Default);
    // The body holds card, item, number used, new level and new experience. Two of the five items
    // go, which leaves 3, and the level rises from 10 to 12.
    ASSERT_TRUE(Reply(30072, Body().Ints({CARD, EXP_ITEM, 2, 12, 40})));
    EXPECT_EQ(12, Card()->GetLevel());
    EXPECT_EQ(40, Card()->GetExp());
    EXPECT_EQ(3, Bag().GetPropsNum(EXP_ITEM));
    // Level 12 is what the card already has, so only the experience moves, and the post must carry
    // 0 and false where the first carried 1 and true.
    ASSERT_TRUE(Reply(30072, Body().Ints({CARD, EXP_ITEM, 1, 12, 50})));
    const std::vector<CMsgParam>& posts = Recorder("CardAddExp_AddExp").m_vParams;
    ASSERT_EQ(2u, posts.size());
    EXPECT_EQ(1, posts[0].GetInt());
    EXPECT_TRUE(posts[0].GetBool());
    EXPECT_EQ(0, posts[1].GetInt());
    EXPECT_FALSE(posts[1].GetBool());
    // A card not owned is ignored.
    EXPECT_FALSE(Reply(30072, Body().Ints({NEXT_CARD, EXP_ITEM, 1, 12, 50})));
    // Still 2, because the reply for the card that is not owned must not use up an item.
    EXPECT_EQ(2, Bag().GetPropsNum(EXP_ITEM));
}

TEST_F(CardProtocolTest, StarReplyStagesTheResultAroundTheRules)
{
    AddCardScreens();
    // The mode 5 given here has to come back in the refresh that the reply triggers. Tests that
    // skip this step see mode 1. The log is cleared next, so this call does not count.
    m_pUI->FindUI<CCardInfoUI>(EUIType_CardInfoUI)->RefreshUIByItemID(CARD, 5);
    m_log.clear();
    // The fourth star takes 40 of the 45, which leaves the 5 checked at the end.
    Bag().AddProps(STAR_ITEM, 45, EItemSource_Default);
    ASSERT_TRUE(Reply(30074, Body().Ints({CARD, 4})));
    // Both card posts carry 11, because a star does not change the id. Only their places before
    // and after the refresh tell the old state from the new one.
    const EventLog expected = {"show:104",
                               "StrengthSuc_SetLeftCard:11",
                               "refresh17:11/5",
                               "Main_UpdateMoney:0",
                               "StrengthSuc_SetRightCard:11",
                               "hide:104",
                               "effect17"};
    EXPECT_EQ(expected, m_log);
    EXPECT_EQ(4, Card()->GetStars());
    EXPECT_EQ(5, Bag().GetPropsNum(STAR_ITEM));
    EXPECT_EQ(1000u - 400u, Gold());
}

// Gold is an unsigned 64-bit number, so taking 70 from 69 without a limit would wrap round to a
// huge amount. Each poor case has to end at exactly 0.
TEST_F(CardProtocolTest, SpendingMoreThanTheGoldHeldLeavesNoGold)
{
    // The rows need 60 of these in all: 40 for the star, 5 for each of the two pieces, 5 for the
    // equipment and 5 for the summon.
    Bag().AddProps(STAR_ITEM, 100, EItemSource_Default);
    CItemParam* pPiece = AddRecord<CItemParam>(TABLE_ITEM, 301);
    pPiece->SetStuff(STAR_ITEM, 5);
    pPiece->SetComposeMoney(70);
    CEquipParam* pEquip = AddRecord<CEquipParam>(TABLE_EQUIP, 3001);
    pEquip->PushStuff(STAR_ITEM, 5);
    pEquip->SetComposeMoney(90);
    CCardParam* pSummon = AddCard(21, 2, CCardParam::CARD_KIND_HERO, 1.0f, 1.0f);
    pSummon->SetCardMergeNeedParam(STAR_ITEM, 5, 80);
    pSummon->SetFirstStar(2);
    AddCardScreens();

    struct SCase
    {
        const char* szName;
        uint64_t uGold;
        void (*apply)(CCardHelper&);
        uint64_t uAfter;
    };
    // The order matters. The sixth row turns card 11 into card 12, and the last row then asks for
    // 12, for which the fixture sets no further advance, so its 301 gold stays untouched.
    const SCase cases[] = {
        {"star", 50, [](CCardHelper& r) { r.RealCardStarAdd(CARD, 4); }, 0},
        {"piece", 69, [](CCardHelper& r) { r.RealPieceCompose(301); }, 0},
        {"piece enough", 71, [](CCardHelper& r) { r.RealPieceCompose(301); }, 1},
        {"equipment", 10, [](CCardHelper& r) { r.RealEquipCompose(3001); }, 0},
        {"summon", 79, [](CCardHelper& r) { r.RealCallCard(21); }, 0},
        {"advance", 299, [](CCardHelper& r) { r.RealCardAdvance(CARD); }, 0},
        {"advance enough", 301, [](CCardHelper& r) { r.RealCardAdvance(NEXT_CARD); }, 301},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        // Gold is set anew for each row, while items and cards carry over from row to row.
        Player().GetDynamicData()->SetGold(c.uGold);
        c.apply(Rules());
        EXPECT_EQ(c.uAfter, Gold());
    }
    // The summoned card came with its first stars and the prompt's flow.
    const CCardData* pSummoned = Player().GetCardContainer()->GetCardDataByItemID(21);
    ASSERT_NE(nullptr, pSummoned);
    EXPECT_EQ(2, pSummoned->GetStars());
    EXPECT_EQ(1, pSummoned->GetLevel());
    ASSERT_EQ(1u, Recorder("Card_Show").m_vParams.size());
    EXPECT_EQ(21, Recorder("Card_Show").m_vParams[0].GetInt());
    EXPECT_FALSE(Recorder("Card_Show").m_vParams[0].GetBool());
}

TEST_F(CardProtocolTest, AdvanceReplyRewritesLineUpsAndTheReturnTargetAndDropsTheEquipment)
{
    AddCardScreens();
    for (int nSlot = 0; nSlot < CCardHelper::EQUIP_SLOTS; ++nSlot)
        Card()->LoadEquip(nSlot, FIRST_EQUIP + nSlot, 3);
    CBattleQueueHelper* pQueues = CGameLogicMgr::m_pInstance->GetBattleQueueHelper();
    // The card stands in the middle of one queue and alone in another. Card 7 beside it shows that
    // only matching entries are rewritten.
    pQueues->SetBattleQueue(1, {7, CARD, 0});
    pQueues->SetBattleQueue(13, {CARD});
    CFubenMgr* pFuben = Player().GetFubenMgr();
    // The place to return to is the detail screen of card 11. That id stops existing with the
    // advance, so the stored parameter has to move on to 12.
    pFuben->m_nBackUIType = EUIType_CardInfoUI;
    pFuben->m_nBackParam = CARD;

    ASSERT_TRUE(Reply(30075, Body().I(CARD)));
    // The background is still asked for with the old id, 11. The left post names 11 and the right
    // one 12, so both ids have to be known once the card has been renamed.
    const EventLog expected = {"show:103",
                               "background103:11",
                               "hide:103",
                               "AdvanceSuc_SetLeftCard:11",
                               "AdvanceSuc_SetRightCard:12",
                               "Main_UpdateMoney:0"};
    EXPECT_EQ(expected, m_log);
    EXPECT_EQ(NEXT_CARD, Card()->GetCardItemID());
    // Finding the same object under the new id shows that the card was renamed in place and its
    // container entry moved with it, so pointers to the card stay good.
    EXPECT_EQ(Card(), Player().GetCardContainer()->GetCardDataByItemID(NEXT_CARD));
    for (int nSlot = 0; nSlot < CCardHelper::EQUIP_SLOTS; ++nSlot)
        EXPECT_EQ(0, Card()->GetCurEquipID(nSlot));
    EXPECT_EQ(NEXT_CARD, pQueues->GetBattleQueueCardItemID(1, 1));
    EXPECT_EQ(7, pQueues->GetBattleQueueCardItemID(1, 0));
    EXPECT_EQ(NEXT_CARD, pQueues->GetBattleQueueCardItemID(13, 0));
    EXPECT_EQ(NEXT_CARD, pFuben->m_nBackParam);
    EXPECT_EQ(700u, Gold());

    // Without the result screen the reply is not applied.
    CUIBase* pResult = m_pUI->GetUI(EUIType_AdvanceSucUI);
    m_pUI->_UnRegistUI(EUIType_AdvanceSucUI);
    pResult->release();
    const std::vector<long long> before = Snapshot();
    // Uses 12 because card 11 is no longer owned, which would be a different cause for a refusal.
    EXPECT_FALSE(Reply(30075, Body().I(NEXT_CARD)));
    EXPECT_EQ(before, Snapshot());
}

TEST_F(CardProtocolTest, PutOnRefreshesAndPostsEvenWhenTheSlotCannotBeFilled)
{
    AddCardScreens();
    Bag().AddProps(FIRST_EQUIP + 5, 1, EItemSource_Default);
    for (int nSlot = 0; nSlot < 5; ++nSlot)
        Card()->LoadEquip(nSlot, FIRST_EQUIP + nSlot, 0);
    // Slot 0 is full already: nothing is put on, but the screens follow the confirmation.
    ASSERT_TRUE(Reply(30076, Body().Ints({CARD, 0})));
    EXPECT_EQ((EventLog{"hide:26", "refresh17:11/1", "CardInfo_EquipSuc:0"}), m_log);
    EXPECT_EQ(1, Bag().GetPropsNum(FIRST_EQUIP + 5));

    // The last empty slot: the card is fully equipped.
    m_log.clear();
    // Five slots are full and this reply fills the sixth, which triggers the extra post. Clearing
    // the log does not clear the recorders, so the single entry also shows that the first reply
    // did not cause one.
    ASSERT_TRUE(Reply(30076, Body().Ints({CARD, 5})));
    EXPECT_EQ(FIRST_EQUIP + 5, Card()->GetCurEquipID(5));
    EXPECT_EQ(0, Bag().GetPropsNum(FIRST_EQUIP + 5));
    ASSERT_EQ(1u, Recorder("Exe_LuaFunction").m_vParams.size());
    EXPECT_EQ("cardEquipAll", Recorder("Exe_LuaFunction").m_vParams[0].GetString());
}

TEST_F(CardProtocolTest, QuickEquipFillsTheListedSlotsAndPostsTheList)
{
    AddCardScreens();
    Bag().AddProps(FIRST_EQUIP + 1, 1, EItemSource_Default);
    Bag().AddProps(FIRST_EQUIP + 3, 1, EItemSource_Default);
    // Starts with a value that is no slot, so an empty list that was posted can be told from no
    // post at all.
    std::vector<int> vPosted{-1};
    struct CListReader : engine::Ref
    {
        std::vector<int>* pOut;
        // The list is copied while the post is running, so the test does not depend on how long
        // the sender keeps it.
        void OnPost(CMsgParam& param) { *pOut = *static_cast<std::vector<int>*>(param.GetObj()); }
    } reader;
    reader.pOut = &vPosted;
    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RegisterMsg("CardInfo_QuickEquipSuc", &reader,
                                                               &CListReader::OnPost);

    // A count of zero is a valid reply: the screen is refreshed once and an empty list is posted.
    ASSERT_TRUE(Reply(30081, Body().Ints({CARD, 0})));
    EXPECT_TRUE(vPosted.empty());
    EXPECT_EQ(1, CountLines(m_log, "refresh17:11/1"));

    // After the card id comes the count 2, then slots 1 and 3. Slot 2 stays empty, so the card is
    // not fully equipped and the extra post for that must not appear.
    ASSERT_TRUE(Reply(30081, Body().Ints({CARD, 2, 1, 3})));
    EXPECT_EQ((std::vector<int>{1, 3}), vPosted);
    EXPECT_EQ(FIRST_EQUIP + 1, Card()->GetCurEquipID(1));
    EXPECT_EQ(FIRST_EQUIP + 3, Card()->GetCurEquipID(3));
    EXPECT_EQ(0, Card()->GetCurEquipID(2));
    EXPECT_EQ(0, Bag().GetPropsNum(FIRST_EQUIP + 3));
    EXPECT_EQ(0, Recorder("Exe_LuaFunction").m_vParams.size());
    // The reader lives on the stack, so it has to leave the message centre before the function
    // ends.
    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RemoveRegister(&reader);
}

TEST_F(CardProtocolTest, StrengtheningTakesTheLevelAndTheGoldOfTheReply)
{
    Card()->LoadEquip(2, FIRST_EQUIP + 2, 1);
    // The gold value is 2^32 + 5. Cut to 32 bits it would be 5, so this proves the full width is
    // read. It replaces the 1000 held and is not added to it.
    ASSERT_TRUE(Reply(30077, Body().Ints({CARD, 2, 4}).U64(0x100000005ULL)));
    EXPECT_EQ(4, Card()->GetCurEquipLevel(2));
    EXPECT_EQ(0x100000005ULL, Gold());
    const std::vector<CMsgParam>& posts = Recorder("EquipStrength_RefUI").m_vParams;
    ASSERT_EQ(1u, posts.size());
    EXPECT_EQ(CARD, posts[0].GetInt());
    // The equipment id travels as a float, which holds 2003 exactly, and the slot travels as text.
    EXPECT_EQ(static_cast<float>(FIRST_EQUIP + 2), posts[0].GetFloat());
    EXPECT_EQ("2", posts[0].GetString());
    EXPECT_EQ(1, Recorder("EquipStrength_MsgBack").m_vParams.size());
}

TEST_F(CardProtocolTest, StarAndAdvanceChecks)
{
    // The start value shows that a failed check leaves the price alone. A passed check writes it,
    // 400 for the fourth star and 500 for the fifth.
    int nGold = -1;
    // 3 stars, the fourth star wants 40 items.
    Bag().AddProps(STAR_ITEM, 39, EItemSource_Default);
    EXPECT_FALSE(Rules().CheckCardStarAdd(CARD, nGold, true));
    EXPECT_EQ(-1, nGold);
    Bag().AddProps(STAR_ITEM, 1, EItemSource_Default);
    EXPECT_TRUE(Rules().CheckCardStarAdd(CARD, nGold, true));
    EXPECT_EQ(400, nGold);
    Card()->SetStars(4);
    // The checks take nothing from the bag, so these 10 join the 40 already there and make the 50
    // that the fifth star wants.
    Bag().AddProps(STAR_ITEM, 10, EItemSource_Default);
    EXPECT_TRUE(Rules().CheckCardStarAdd(CARD, nGold, false));
    EXPECT_EQ(500, nGold);
    Card()->SetStars(5);
    EXPECT_FALSE(Rules().CheckCardStarAdd(CARD, nGold, true));
    EXPECT_FALSE(Rules().CheckCardStarAdd(NEXT_CARD, nGold, false)); // not owned

    // Advance: every slot with a need must hold exactly it; a need of 0 accepts anything.
    CCardParam* pParam = m_pParam;
    for (int nSlot = 0; nSlot < CCardHelper::EQUIP_SLOTS; ++nSlot)
        Card()->LoadEquip(nSlot, FIRST_EQUIP + nSlot, 0);
    EXPECT_TRUE(Rules().CheckCardAdvance(CARD, true));
    // Slot 4 wants 2005 and now holds 2006. Wearing something is not enough until the need itself
    // is set to 0.
    Card()->LoadEquip(4, FIRST_EQUIP + 5, 0);
    EXPECT_FALSE(Rules().CheckCardAdvance(CARD, true));
    pParam->SetCardAdvanceNeedEquip(4, 0);
    EXPECT_TRUE(Rules().CheckCardAdvance(CARD, true));
    // The equipment still fits, so the refusal comes only from the missing card to advance to.
    pParam->SetAdvanceCardId(0);
    EXPECT_FALSE(Rules().CheckCardAdvance(CARD, true));
}

TEST_F(CardProtocolTest, ComposeChecksCountHeldAndComposableMaterials)
{
    // Equipment 4001 needs 3 of equipment 4002, which composes from 1 item 601 each.
    CEquipParam* pEquip = AddRecord<CEquipParam>(TABLE_EQUIP, 4001);
    pEquip->PushStuff(4002, 3);
    AddRecord<CEquipParam>(TABLE_EQUIP, 4002)->PushStuff(601, 1);
    struct SCase
    {
        int nHeld;     // of 4002
        int nMaterial; // of 601
        bool bCompose;
        bool bFromBag;
    };
    // CheckEquipCompose counts only held pieces, while CheckEquipComposeMaterial adds what can be
    // composed. With 2 held and 1 material the sum is 3, so only the second passes. With 1 and 1
    // it is 2, and both fail.
    const SCase cases[] = {
        {3, 0, true, true},  {2, 2, false, true}, // more than enough with composition
        {2, 1, false, true}, {1, 1, false, false}, {0, 3, false, true}, {0, 2, false, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.nHeld) + "/" + std::to_string(c.nMaterial));
        // Counts would add up from row to row otherwise.
        Bag().ClearPropsContainer();
        Bag().AddProps(4002, c.nHeld, EItemSource_Default);
        Bag().AddProps(601, c.nMaterial, EItemSource_Default);
        EXPECT_EQ(c.bCompose, Rules().CheckEquipCompose(4001));
        EXPECT_EQ(c.bFromBag, Rules().CheckEquipComposeMaterial(4001));
    }
    // A later material held does not make up for an earlier one that is neither held nor
    // composable.
    pEquip->PushStuff(601, 1);
    // One 601 can make just one of the three 4002 needed, although it satisfies the second
    // material by itself. The result for the last material must not replace the earlier failure.
    Bag().ClearPropsContainer();
    Bag().AddProps(601, 1, EItemSource_Default);
    EXPECT_FALSE(Rules().CheckEquipComposeMaterial(4001));
}

TEST_F(CardProtocolTest, StrengthenedPropertyStopsAtTheLastBand)
{
    CEquipParam* pEquip = AddRecord<CEquipParam>(TABLE_EQUIP, 4001);
    pEquip->SetEquipPropValue(1, 10.0f);
    pEquip->SetGrowthId(7);
    // Property 1 gets ten equal growth values. At level 0 none of them counts and the base of 10
    // is returned as it is.
    AddRecord<CEquipAdvance>(TABLE_EQUIP_ADVANCE, 7)
        ->SetPropParam(1, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_FLOAT_EQ(10.0f, Rules().GetEquipPropertyValue(1, 0, 4001));
    const float fAt100 = Rules().GetEquipPropertyValue(1, 100, 4001);
    EXPECT_GT(fAt100, 10.0f);
    // Levels past the last band add nothing, so INT_MAX must give the value of level 100, and has
    // to do so without overflowing.
    EXPECT_FLOAT_EQ(fAt100, Rules().GetEquipPropertyValue(1, INT_MAX, 4001));
    // Equipment without a record gives 0. So does a growth id without a record, as the last check
    // shows, even though the base value of 10 is known there.
    EXPECT_FLOAT_EQ(0.0f, Rules().GetEquipPropertyValue(1, 5, 4002));
    pEquip->SetGrowthId(8);
    EXPECT_FLOAT_EQ(0.0f, Rules().GetEquipPropertyValue(1, 5, 4001));
}

namespace
{
// Owned cards 31 to 36 of elements 1, 2, 3, 1, 2, 3 at line-up positions given by the test.
class LineUpPickTest : public CardProtocolTest
{
protected:
    void SetUp() override
    {
        CardProtocolTest::SetUp();
        // The single card of the base fixture goes away here, so Card() must not be used in these
        // tests.
        Player().GetCardContainer()->ClearCardContainer();
        // All six start at level 5 with 1 star, so a list falls back to descending ids until a
        // test changes one of them. The element formula gives card 34 element 1 again: (34 - 31) %
        // 3 + 1.
        for (int nCardId = 31; nCardId <= 36; ++nCardId)
        {
            AddCard(nCardId, nCardId, CCardParam::CARD_KIND_HERO, 10.0f, 1.0f, (nCardId - 31) % 3 + 1)
                ->SetSource(nCardId - 30);
            Player().GetCardContainer()->AddCard(nCardId, 5, 1, true, EAddCardSource_Default);
        }
        // The line-up on the cards is saved under this queue, which is why the tests look into
        // queue 2.
        Queues()->SetNowBattleQueueIndex(2);
    }

    CCardUIHelper& Lists() { return *CGameLogicMgr::m_pInstance->GetCardUIHelper(); }
    CBattleQueueHelper* Queues() { return CGameLogicMgr::m_pInstance->GetBattleQueueHelper(); }
    CBattleQueue* Queue() { return Player().GetBattleQueue(); }
    // Positions count from 1, the leader's place, and an empty one gives 0. The saved queues count
    // from 0, so position 2 is index 1 there.
    int At(int nPos)
    {
        const CCardData* pCard = Queue()->GetBattleCardData(nPos);
        return pCard != nullptr ? pCard->GetCardItemID() : 0;
    }
    CCardData* Owned(int nCardId) { return Player().GetCardContainer()->GetCardDataByItemID(nCardId); }
};
} // namespace

TEST_F(LineUpPickTest, ListsOrderByLevelStarsAndIdAndTheCrusadeOffersHighGradesOnly)
{
    Owned(33)->SetLevel(9);
    Owned(32)->SetStars(2);
    Queue()->SetBattleCardParam(1, 35);
    Lists().RefreshCardList(2, 7);
    // The leader first, then level, stars, and id descending among equals.
    EXPECT_EQ((std::vector<int>{35, 33, 32, 36, 34, 31}), Lists().GetCardList());
    // The second argument picks element 1, which only 31 and 34 have. Leader 35 has element 2 and
    // is listed all the same. The value 7 used elsewhere lists every element.
    Lists().RefreshCardList(3, 1);
    EXPECT_EQ((std::vector<int>{35, 34, 31}), Lists().GetCardList());
    Lists().m_eOpenUIType = EUIType_PVPTrialReadyFightUI;
    // Cards 31 and 32 drop out, the two whose source was set to 1 and 2. The second star of 32
    // does not keep it in.
    Lists().RefreshCardList(2, 7);
    EXPECT_EQ((std::vector<int>{35, 33, 36, 34}), Lists().GetCardList());
}

TEST_F(LineUpPickTest, TheFifthMemberFillsTheChoiceAndTheLeaderIsNeverAMember)
{
    Lists().RefreshCardList(3, 7);
    Lists().AfterClickLeaderButton(31);
    // The leader can't be picked as a member as well, and the refused click must leave the first
    // member place empty.
    EXPECT_FALSE(Lists().AfterClickMemberButton(31, true));
    EXPECT_EQ(0, Lists().GetSelect(1));
    // Place 0 belongs to the leader, so these four clicks fill places 1 to 4 and the choice is
    // complete. The later click on 36 has no effect, and 35 keeps place 4.
    for (int nCardId = 32; nCardId <= 35; ++nCardId)
        Lists().AfterClickMemberButton(nCardId, true);
    EXPECT_TRUE(Lists().ForbiddenChickItem());
    Lists().AfterClickMemberButton(36, true);
    EXPECT_EQ(35, Lists().GetSelect(4));
    Lists().AfterClickMemberButton(33, false);
    EXPECT_FALSE(Lists().ForbiddenChickItem());
    // Taking 33 out leaves a gap at place 2. The choice does not close up here; that happens when
    // the line-up is set.
    EXPECT_EQ(0, Lists().GetSelect(2));
}

TEST_F(LineUpPickTest, AMemberMadeLeaderLeavesTheMembersWhichCloseUpAndGoToTheServer)
{
    StartServer();
    Queue()->SetBattleCardParam(1, 31);
    Queue()->SetBattleCardParam(2, 32);
    Queue()->SetBattleCardParam(3, 33);
    Queue()->SetBattleCardParam(4, 34);
    Lists().RefreshCardList(2, 7);
    // Card 33 was a member at position 3. As leader it must not appear twice, so 32 and 34 are the
    // members that remain.
    Lists().AfterClickLeaderButton(33);
    ASSERT_TRUE(Lists().AfterClickSetLeader());
    // Leader 33 (element 3): members of element 3 first, then 1, then 2; 31 was the leader
    // and is no member any more.
    EXPECT_EQ((std::vector<int>{33, 34, 32, 0, 0, 0}),
              (std::vector<int>{At(1), At(2), At(3), At(4), At(5), At(6)}));
    EXPECT_EQ(1, Owned(33)->GetBattleParam().m_nBattlePos);
    EXPECT_EQ(3, Queues()->GetBattleQueueSize(2));
    EXPECT_EQ(34, Queues()->GetBattleQueueCardItemID(2, 1));

    ASSERT_TRUE(m_server.WaitForFrames(2, 3000));
    const std::vector<Server::SFrame> frames = m_server.GetFrames();
    EXPECT_EQ(38u, frames[0].nMsgId);
    EXPECT_EQ(159u, frames[1].nMsgId);
    // The leading 6 counts the integers of the three pairs of card and position that follow. Then
    // come queue index 2, the number of cards, 3, and their ids in line-up order.
    EXPECT_EQ(Bytes(Body().Ints({6, 33, 1, 34, 2, 32, 3, 2, 3, 33, 34, 32})), frames[1].body);
}

TEST_F(LineUpPickTest, NoLeaderChangesNothing)
{
    Queue()->SetBattleCardParam(2, 32);
    Lists().RefreshCardList(2, 7);
    // Position 2 is filled but position 1 is not, so there is no leader to confirm. The card's
    // position, the saved queue and the send queue all have to stay as they were.
    EXPECT_EQ(0, Lists().GetSelect(0));
    EXPECT_FALSE(Lists().AfterClickSetLeader());
    EXPECT_EQ(32, At(2));
    EXPECT_EQ(0, Queues()->GetBattleQueueSize(2));
    EXPECT_EQ(0u, CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize());
}

TEST_F(LineUpPickTest, TheBagListsLineUpThenOwnedCardsAndSummonableCardsOfEveryElement)
{
    Queue()->SetBattleCardParam(1, 34);
    // Cards not owned, merge chip 700 + id, need 10: 41 element 2 summonable, 42 element 1
    // with 5 chips, 43 element 1 with 8, 44 element 1 without chips, 45 element 1 needing 0
    // (summonable at once); 46 has no record.
    const int chips[] = {10, 5, 8, 0, 0};
    for (int i = 0; i < 5; ++i)
    {
        const int nCardId = 41 + i;
        CCardParam* pParam =
            AddCard(nCardId, nCardId, CCardParam::CARD_KIND_HERO, 1.0f, 1.0f, i == 0 ? 2 : 1);
        // Card 45 needs 0 chips, which makes it summonable with none held and tests a ratio whose
        // divisor would be zero.
        pParam->SetCardMergeNeedParam(700 + nCardId, nCardId == 45 ? 0 : 10, 50);
        pParam->SetFirstStar(1);
        Bag().AddProps(700 + nCardId, chips[i], EItemSource_Default);
        Player().GetCardContainer()->LoadNoGetCard(nCardId);
    }
    Lists().RefreshCardList(1, 1);
    EXPECT_EQ((std::vector<int>{34, 31}), Lists().GetCardList());
    // Card 41 has element 2 and appears although element 1 was asked for: the filter does not
    // apply to summonable cards.
    EXPECT_EQ((std::vector<int>{45, 41}), Lists().GetCallList());
    // Sorted by the share of chips held, 8 of 10, then 5 of 10, then none.
    EXPECT_EQ((std::vector<int>{43, 42, 44}), Lists().GetChipList());
    // A need of 0 and a card without a record both give 0, so neither leads to a division by zero.
    EXPECT_FLOAT_EQ(0.0f, CCardUIHelper::ChipRatio(45));
    EXPECT_FLOAT_EQ(0.0f, CCardUIHelper::ChipRatio(46));
    Lists().RefreshCardList(1, 7);
    EXPECT_EQ((std::vector<int>{34, 36, 35, 33, 32, 31}), Lists().GetCardList());
    EXPECT_EQ((std::vector<int>{43, 42, 44}), Lists().GetChipList());
}
