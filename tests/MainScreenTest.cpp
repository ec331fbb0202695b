/*
 * Builds a full game in miniature around the main screen, then works it through injected touches
 * and checks what changes. The fixture sets up the managers, tables, screen manager, network link
 * and player, and only then ends the login, which brings up the bars and the home panel. The tests
 * find controls by numeric tag paths, tap or drag them, and read the result from the current
 * panel, the player data, the newest tip or the frames the server recorded. Nearly everything is
 * shared through the managers' static instance pointers, so creation and destruction order matters
 * and a case must undo or reset what the next one depends on.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/LoopbackGameServer.h"
#include "support/ScreenStart.h"
#include "support/TabFixture.h"
#include "support/WidgetFixture.h"

#include "engine/Armature.h"
#include "engine/AudioEngine.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Layout.h"
#include "engine/LoadingBar.h"
#include "engine/RichText.h"
#include "engine/Scheduler.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/TextBMFont.h"

#include "Net/NetLogic.h"
#include "UI/cards/CardAddExpUI.h"
#include "UI/framework/AniEffArmatureLoadMgr.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/PromptBox.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryHelper.h"
#include "UI/main/MainSecondaryUI.h"
#include "UI/main/MainUI.h"
#include "cards/CardArmatureMgr.h"
#include "cards/CardUIHelper.h"
#include "core/TimeMgr.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/BattleQueueHelper.h"
#include "shop/ShopHelper.h"
#include "social/FriendHelper.h"
#include "social/MailHelper.h"
#include "social/TalkHelper.h"
#include "tables/CardParam.h"
#include "tables/FinalData.h"
#include "tables/FuncOpenParam.h"
#include "tables/PlayerLevelParam.h"
#include "tables/PropertyPicture.h"
#include "tables/SerialTable.h"
#include "tables/TableConfig.h"
#include "tables/TableDataMgr.h"
#include "tables/TablePrompt.h"
#include "tables/TaskCountTypeData.h"
#include "tables/TaskData.h"

// The main screen as the login leaves it: client state 2 entered through the end of the
// login with a level-20 player, on the repository's own layouts and UI configuration. The
// game tables are the test's own: level 20 needs 400 exp and caps stamina at 120; the
// tournament, question plaza, shop and arena open at levels 15, 20, 12 and 10; three hero
// cards of elements 1 to 3, two of them in line-up 1. Requests go to a loopback game server.
namespace
{

using Server = CLoopbackGameServer;
using Bytes = Server::Bytes;

// LEVEL is also the id of the one player level row, so a test that moves the player to another
// level must come back to it before it relies on the exp or stamina limits.
const int LEVEL = 20;
const int SWIPE = 100;
// Only card 100 gets this file, and it is also the key under which the load manager's use count is
// read.
const char* const ARMATURE = "Effect/hero.ExportJson";

// Packs each number as four bytes, lowest byte first, the form in which the request bodies are
// compared. 300 becomes 2C 01 00 00, and Ints({1, 1}) gives eight bytes. The cast to unsigned
// keeps the shift well defined for negative numbers.
Bytes Ints(std::initializer_list<int> values)
{
    Bytes body;
    for (int n : values)
        for (int i = 0; i < 4; ++i)
            body.push_back(static_cast<unsigned char>(static_cast<unsigned>(n) >> (8 * i)));
    return body;
}

class MainScreenTest : public WidgetFixture
{
protected:
    // The order is fixed by what each step reads. FillTables goes through the table manager's
    // instance, FillPlayer through the logic manager's clock and line-up helper, and the end of
    // the login needs all of them together with the screens and the network link.
    void SetUp() override
    {
        WidgetFixture::SetUp();
        engine::AudioEngine::destroyInstance();
        engine::FileUtils::getInstance()->addSearchPath(std::string(TEST_SOURCE_DIR) + "/res");
        using testsupport::TabText;
        // Row 32 names rows 33 and 34 as the refresh times. Both lie at the very start of the day,
        // so a shop stamped with the current time normally counts as fresh, while a stamp of 0 is
        // overdue. Row 420 carries the swipe threshold as text, taken from SWIPE so that the swipe
        // cases and the configuration cannot drift apart.
        m_res.writeFile("Data/Config.tab", TabText({{"ID", "Text"},
                                                    // Shop refreshes at midnight and at 00:01.
                                                    {"32", "33|34"},
                                                    {"33", "0|0"},
                                                    {"34", "0|1"},
                                                    {"54", "star_1.png"},
                                                    {"55", "star_2.png"},
                                                    {"56", "star_3.png"},
                                                    {"57", "star_4.png"},
                                                    {"58", "star_5.png"},
                                                    {"59", "star_6.png"},
                                                    {"420", std::to_string(SWIPE)}}));
        // The Info texts are what TipAfter returns, so the tests compare against them word for
        // word. Row 63 is a format: with the tournament's opening level of 15 it reads "Opens at
        // level 15".
        m_res.writeFile("Data/Prompt.tab",
                        TabText({{"Id", "Info", "PromptTime", "FadeTime", "MoveTime", "MoveOffset",
                                  "ChannelID", "StillTime"},
                                 {"12", "Stamina full", "2", "0.5", "0.2", "60", "1", "1"},
                                 {"40", "No tournament", "2", "0.5", "0.2", "60", "1", "1"},
                                 {"44", "Line-up empty", "2", "0.5", "0.2", "60", "1", "1"},
                                 {"63", "Opens at level %d", "2", "0.5", "0.2", "60", "1", "1"},
                                 {"65", "Guild soon", "2", "0.5", "0.2", "60", "1", "1"}}));
        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
        pTables->ReadAhead();
        pTables->ReadTable(TABLE_CONFIG, new CTableConfig(), "Data/Config.tab");
        pTables->ReadTable(TABLE_PROMPT, new CTablePrompt(), "Data/Prompt.tab");
        FillTables();
        m_pUI = new CUIManager();
        CUIManager::m_pInstance = m_pUI;
        m_pMain = testsupport::StartScreenManager(m_pUI, m_pScene);
        // The tick is registered under this fixture's address. TearDown passes the same address to
        // unscheduleUpdate before the screen manager is destroyed, so that no later frame ticks a
        // deleted manager.
        testsupport::TickScreensEachFrame(this);
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        // The server has to be running before its port is read, and the address has to be set
        // before the network manager's Init.
        ASSERT_TRUE(m_server.Start());
        Net()->SetServerAddress(Server::GetAddress(), m_server.GetPort());
        Net()->SetConnectWaits(300, 100);
        Net()->SetPollInterval(1);
        ASSERT_TRUE(CGameNetMgr::m_pInstance->Init());
        FillPlayer();

        // The end of the login is the last step because it enters the main state and fills the
        // screens from everything above. Its output is kept so that a test can look for warnings
        // printed while the screens were built. The capture must be closed again here, since only
        // one stdout capture can be open at a time.
        testing::internal::CaptureStdout();
        CPlayer::m_pInstance->LoadOver();
        m_strLoginLog = testing::internal::GetCapturedStdout();
    }

    // Takes things down nearly in reverse: first the server and the per-frame tick, then the
    // screens, and only after them the network, player, tables and logic that the screens work
    // with. The base fixture goes last, as it was set up first.
    void TearDown() override
    {
        m_server.Stop();
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        CUIManager::DestroyInstance();
        CGameNetMgr::DestroyInstance();
        CPlayer::DestroyInstance();
        CTableDataMgr::DestroyInstance();
        CGameLogicMgr::DestroyInstance();
        engine::AudioEngine::destroyInstance();
        WidgetFixture::TearDown();
    }

    // Adds a row to a table, creating the table on first use, so callers need no separate set-up
    // and repeated calls append. The id is set before the row is handed over. The table keeps the
    // same object that is returned, so the caller fills in the other fields afterwards through the
    // pointer and must not delete it.
    template <class T>
    static T* AddRow(ETable eTable, int nId)
    {
        CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
        if (pTables->GetTable(eTable) == nullptr)
            pTables->CreateTable(eTable, new CSerialTable());
        T* pRow = new T();
        pRow->SetId(nId);
        pTables->GetTable(eTable)->PushInfo(pRow);
        return pRow;
    }

    static void FillTables()
    {
        // The row's id is the level itself. With the 100 exp from FillPlayer the bar stands at 100
        // / 400 = 25 percent, and a stamina of 60 reads "60/120".
        PlayerLevelParam* pLevel = AddRow<PlayerLevelParam>(TABLE_PLAYER_LEVEL, LEVEL);
        pLevel->SetExp(400);
        pLevel->SetMaxThew(120);
        // Each pair is a function id and its opening level. At level 20 all four are open, the
        // question plaza exactly at its limit, so its button also covers the case where the level
        // equals the requirement.
        for (const auto& row :
             {std::make_pair(2, 15), std::make_pair(3, 20), std::make_pair(4, 12), std::make_pair(5, 10)})
            AddRow<CFuncOpenParam>(TABLE_FUNC_OPEN, row.first)->SetOpenLevel(row.second);
        // Cards 100, 101 and 102 get the hero types and elements 1, 2 and 3. The elements match
        // the ids of the picture rows added below.
        for (int i = 0; i < 3; ++i)
        {
            CCardParam* pCard = AddRow<CCardParam>(TABLE_CARD, 100 + i);
            pCard->SetHeroType(1 + i);
            pCard->SetCardKind(CCardParam::CARD_KIND_HERO);
            pCard->SetAttr(1 + i);
            pCard->SetImage1("card.png");
        }
        // The first card has an armature of its own.
        CCardParam* pArmatureCard = CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, 100);
        pArmatureCard->SetArmatureFile(ARMATURE);
        pArmatureCard->SetArmatureAction("Stand");
        pArmatureCard->SetArmatrueScale(0.5f);
        for (int i = 1; i <= 3; ++i)
            AddRow<CPropertyPicture>(TABLE_PROPERTY, i)->SetPropertyBead("bead.png");
        // A maximum of 0 does not shut out the level-20 player: the tournament button still sends
        // its request with this row. The refusal test raises the minimum to 30 to leave the player
        // without a matching row.
        CFinalData* pFinal = AddRow<CFinalData>(TABLE_FINAL, 7);
        pFinal->SetMinLevel(15);
        pFinal->SetMaxLevel(0);
        // One normal task, finished once count type 1 reaches 1.
        AddRow<CTaskCountTypeData>(TABLE_TASK_COUNT_TYPE, 1);
        // The count id points at the count type row just above. Setting that count to 1 finishes
        // the task and setting it back to 0 undoes it, which is how the red dot test switches it.
        CTaskData* pTask = AddRow<CTaskData>(TABLE_TASK, 1);
        pTask->SetType(0);
        pTask->SetDate("1|2|3|4|5|6|7");
        pTask->SetAmount(1);
        pTask->SetCountId(1);
        pTask->SetVal(1);
    }

    // Needs the logic manager for the time and the line-ups. The values are picked to be told
    // apart on the labels, and everything that could raise a red dot is put in its quiet state.
    static void FillPlayer()
    {
        CPlayer::m_pInstance = new CPlayer();
        CPlayer* pPlayer = CPlayer::m_pInstance;
        pPlayer->SetRoleName("Ann");
        CDynamicData* pData = pPlayer->GetDynamicData();
        pData->SetSlot(CDynamicData::SLOT_LEVEL, LEVEL);
        pData->SetSlot(CDynamicData::SLOT_EXP, 100);
        pData->SetSlot(CDynamicData::SLOT_THEW, 60);
        // More than 32 bits can hold. A label that went through a 32-bit number would show
        // 705032704 instead of 5000000000.
        pData->SetGold(5000000000ull);
        pData->SetSlot(CDynamicData::SLOT_RUNE, 77);
        pData->SetSlot(CDynamicData::SLOT_VIP_LEVEL, 3);
        // The next free draw lies a day ahead.
        pData->SetSlot(CDynamicData::SLOT_FREE_DRAW_TIME,
                       static_cast<int>(CGameLogicMgr::m_pInstance->GetTimeMgr()->GetTimestamp() + 86400));
        CCardContainer* pCards = pPlayer->GetCardContainer();
        // The second argument is the level the slots show, so these cards appear as LV:7, LV:9 and
        // LV:1.
        pCards->AddCard(100, 7, 4, true, EAddCardSource_Default);
        pCards->AddCard(101, 9, 2, true, EAddCardSource_Default);
        pCards->AddCard(102, 1, 1, true, EAddCardSource_Default);
        CBattleQueueHelper* pQueues = CGameLogicMgr::m_pInstance->GetBattleQueueHelper();
        // Line-up 1 leaves its third slot free, and line-up 2 holds a single different card, so a
        // switch between them is visible in both the first and the second slot.
        pQueues->SetBattleQueue(1, {100, 101});
        pQueues->SetBattleQueue(2, {102});
        pQueues->SetNowBattleQueueIndex(1);
        // 65 seconds are chosen to cross a minute and need a padded second digit: the label must
        // read "1:05".
        pPlayer->GetThewHelper()->BeginThewRestore(65.0f);
        // Shop 1 refreshed just now.
        pPlayer->GetShopCom()
            ->GetShopInfo(EShopType_First)
            ->SetFlushTime(CGameLogicMgr::m_pInstance->GetTimeMgr()->GetTimestamp());
        // Nothing waits anywhere: signed in today, no mail, no applications, no task done.
        pPlayer->GetSignInMgr()->SetLastSignInDay(CGameLogicMgr::m_pInstance->GetTimeMgr()->GetDay());
    }

    static CNetLogic* Net() { return CGameNetMgr::m_pInstance->GetNetLogic(); }
    // The screens are looked up on each call instead of being stored, because a panel can be
    // released while a test runs. The result may be null, which Ctrl accepts.
    CMainUI* Bars() { return m_pUI->FindUI<CMainUI>(EUIType_MainUI); }
    CMainSecondaryUI* Home() { return m_pUI->FindUI<CMainSecondaryUI>(EUIType_MainSecondaryUI); }

    // A control by its tag path from the root of a screen.
    static engine::Widget* Ctrl(CUIBase* pScreen, std::initializer_list<int> path)
    {
        // A missing screen or a missing step in the path gives null instead of a crash. The
        // readers below turn that null into a value no real control is expected to have, such as
        // "<missing>" or -1 percent, so the failure message shows what happened.
        engine::Widget* pWidget = pScreen != nullptr ? pScreen->GetRootWidget() : nullptr;
        for (int nTag : path)
            pWidget = pWidget != nullptr ? pWidget->getWidgetChildByTag(nTag) : nullptr;
        return pWidget;
    }
    static std::string TextOf(engine::Widget* pWidget)
    {
        auto* pText = dynamic_cast<engine::Text*>(pWidget);
        return pText != nullptr ? pText->getString() : "<missing>";
    }
    static float PercentOf(engine::Widget* pWidget)
    {
        auto* pBar = dynamic_cast<engine::LoadingBar*>(pWidget);
        return pBar != nullptr ? pBar->getPercent() : -1.0f;
    }
    // A control that does not exist counts as not shown.
    static bool Shown(engine::Widget* pWidget) { return pWidget != nullptr && pWidget->isVisible(); }

    // Sends a press and a release at the control's world position through the dispatcher, so the
    // touch takes the same road as a finger and a panel lying on top could take it instead. The
    // assertion leaves only this helper: after a null control the calling test carries on.
    static void Tap(engine::Widget* pWidget)
    {
        ASSERT_NE(pWidget, nullptr);
        const engine::Vec2 at = pWidget->getWorldPosition();
        engine::EventDispatcher* pDispatcher = engine::Director::getInstance()->getEventDispatcher();
        pDispatcher->injectTouchBegan(1, at);
        pDispatcher->injectTouchEnded(1, at);
    }

    // A horizontal drag across the line-up view by dx.
    void Swipe(float fDx)
    {
        // The drag starts inside the line-up view and moves in two steps, halfway and then the
        // full distance. For -120 the finger passes -60 and is released at -120. Touch id 2 keeps
        // it apart from the taps, which use 1.
        engine::Widget* pView = Ctrl(Home(), {4, 5074});
        ASSERT_NE(pView, nullptr);
        const engine::Vec2 from = pView->convertToWorldSpace(engine::Vec2(320, 40));
        const engine::Vec2 to(from.x + fDx, from.y);
        engine::EventDispatcher* pDispatcher = engine::Director::getInstance()->getEventDispatcher();
        pDispatcher->injectTouchBegan(2, from);
        pDispatcher->injectTouchMoved(2, engine::Vec2(from.x + fDx / 2, from.y));
        pDispatcher->injectTouchMoved(2, to);
        pDispatcher->injectTouchEnded(2, to);
    }

    // The text of the newest tip shown since the call started; "" when none came.
    std::string TipAfter(const std::function<void()>& fn)
    {
        // A tip counts as new when the last id in the list differs from the one before the call.
        // Ids are compared instead of list sizes because an old tip may expire during the frame
        // while a new one arrives, leaving the size unchanged. With no tip before, uLast is 0.
        CPromptHelper* pTips = CGameLogicMgr::m_pInstance->GetPromptHelper();
        const size_t nBefore = pTips->GetTips().size();
        const unsigned uLast = nBefore > 0 ? pTips->GetTips().back() : 0;
        fn();
        frames(1);
        if (pTips->GetTips().empty() || pTips->GetTips().back() == uLast)
            return "";
        CPromptBox* pBox = pTips->GetTipBox(pTips->GetTips().back());
        std::string strText;
        engine::RichText* pRich = pBox != nullptr ? pBox->GetRichText() : nullptr;
        // The text may be split over several rich text elements. Their strings are joined in
        // order, and elements that are not text are passed over.
        for (engine::RichElement* pElement :
             pRich != nullptr ? pRich->getElements() : std::vector<engine::RichElement*>())
            if (auto* pPart = dynamic_cast<engine::RichElementText*>(pElement))
                strText += pPart->getText();
        return strText;
    }

    // The frames the server got since the call started: each request follows its link
    // message on a connection of its own.
    std::vector<Server::SFrame> RequestsAfter(const std::function<void()>& fn, size_t nRequests)
    {
        // Each request is expected to bring two frames, so with 10 frames on record and one
        // request the wait is for 12, and the loop starts at index 10. Message 38 is the link
        // message and is left out. A timeout is reported but does not stop the test, so callers
        // check the size before they index the result.
        const size_t nBefore = m_server.GetFrameCount();
        fn();
        EXPECT_TRUE(m_server.WaitForFrames(nBefore + 2 * nRequests, 3000));
        std::vector<Server::SFrame> frames = m_server.GetFrames();
        std::vector<Server::SFrame> requests;
        for (size_t i = nBefore; i < frames.size(); ++i)
            if (frames[i].nMsgId != 38)
                requests.push_back(frames[i]);
        return requests;
    }

    // The home panel current again, with the overlays a case opened closed.
    void BackHome()
    {
        // These panels lie over the current one and are not closed by showing the home panel. A
        // new case that opens another overlay needs it added here, or the overlay stays open into
        // the next case.
        for (EUIType eOverlay :
             {EUIType_LoadingUI, EUIType_TouchGoldUI, EUIType_ThewNoEnoughUI, EUIType_TalkUI})
            m_pUI->HidePanelDirect(eOverlay);
        m_pUI->ShowPanel(EUIType_MainSecondaryUI);
    }

    // The same object as the manager's static instance. DestroyInstance in TearDown frees it, so
    // it is not deleted through this pointer.
    CUIManager* m_pUI = nullptr;
    engine::Layout* m_pMain = nullptr;
    Server m_server;
    std::string m_strLoginLog;
};

TEST_F(MainScreenTest, TheLoginEndShowsThePlayerOnTheBarsAndTheLineUpOnTheHomePanel)
{
    EXPECT_EQ(CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState(), EClientState_Main);
    EXPECT_EQ(m_strLoginLog.find("relating dialog control invalid"), std::string::npos) << m_strLoginLog;
    CMainUI* pBars = Bars();
    CMainSecondaryUI* pHome = Home();
    ASSERT_NE(pBars, nullptr);
    ASSERT_NE(pHome, nullptr);
    EXPECT_TRUE(pBars->GetVisible());
    EXPECT_EQ(m_pUI->GetCurPanel(), EUIType_MainSecondaryUI);

    EXPECT_EQ(TextOf(Ctrl(pBars, {2, 203})), "Ann");
    EXPECT_EQ(TextOf(Ctrl(pBars, {2, 204})), "20");
    EXPECT_FLOAT_EQ(PercentOf(Ctrl(pBars, {2, 216})), 25.0f);
    EXPECT_EQ(TextOf(Ctrl(pBars, {2, 209})), "60/120");
    EXPECT_EQ(TextOf(Ctrl(pBars, {2, 210})), "1:05");
    EXPECT_EQ(TextOf(Ctrl(pBars, {2, 226})), "5000000000");
    EXPECT_EQ(TextOf(Ctrl(pBars, {2, 227})), "77");
    ASSERT_NE(pBars->GetVipLabel(), nullptr);
    EXPECT_EQ(pBars->GetVipLabel()->getString(), "3");
    EXPECT_FALSE(pBars->IsArenaLocked());

    // Line-up 1: two cards in the first slots, the third slot the first free one.
    EXPECT_EQ(TextOf(Ctrl(pHome, {4, 4985})), "1");
    // The four arrays and texts run in parallel, one entry per slot: its panel, level label,
    // element picture and empty mark. The tags follow no regular step, so they are written out. A
    // null text stands for a free slot, which must show the empty mark and no element.
    const int panels[] = {4120, 4122, 4125};
    const int levels[] = {4051, 4124, 4127};
    const int elements[] = {4201, 4203, 4204};
    const int empties[] = {4479, 4480, 4481};
    const char* texts[] = {"LV:7", "LV:9", nullptr};
    for (int k = 0; k < 3; ++k)
    {
        engine::Widget* pSlot = Ctrl(pHome, {4, 5074, panels[k]});
        ASSERT_NE(pSlot, nullptr) << k;
        if (texts[k] != nullptr)
        {
            EXPECT_EQ(TextOf(pSlot->getWidgetChildByTag(levels[k])), texts[k]) << k;
        }
        EXPECT_EQ(Shown(pSlot->getWidgetChildByTag(elements[k])), texts[k] != nullptr) << k;
        EXPECT_EQ(Shown(pSlot->getWidgetChildByTag(empties[k])), texts[k] == nullptr) << k;
        EXPECT_EQ(pHome->IsNotGoBattlePicShown(k), k == 2) << k;
    }
    EXPECT_EQ(pHome->IsNotGoBattlePicShown(4), true);
    EXPECT_EQ(TextOf(Ctrl(pHome, {4, 4100})),
              std::to_string(CPlayer::m_pInstance->GetBattleQueue()->GetQueueCombatValue()));

    // Star pictures by count: configuration strings 54 to 59.
    const std::pair<int, const char*> stars[] = {
        {0, ""}, {1, "star_1.png"}, {4, "star_4.png"}, {6, "star_6.png"}, {7, ""}};
    // A count n maps to row 53 + n, so 1 gives row 54 and 6 gives row 59. Counts of 0 and 7 fall
    // outside the range and must give an empty name.
    for (const auto& c : stars)
        EXPECT_EQ(CMainSecondaryHelper::GetStarPicture(c.first), c.second) << c.first;
}

TEST_F(MainScreenTest, RedDotsFollowTheFeatureStates)
{
    CMainSecondaryUI* pHome = Home();
    ASSERT_NE(pHome, nullptr);
    // This dot sits on the bars and stands for the home page as a whole: it must light when any
    // one of the features below has something waiting.
    engine::Widget* pMainRed = Ctrl(Bars(), {3, 5024});
    EXPECT_FALSE(Shown(pMainRed));
    for (int nTag : {5303, 5302, 4984, 4983, 5327, 5408})
        EXPECT_FALSE(Shown(Ctrl(pHome, {4, nTag}))) << nTag;

    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CPlayer* pPlayer = CPlayer::m_pInstance;
    // fnSet(true) makes something wait and fnSet(false) takes it away again. Each case must undo
    // itself, because the shared dot would otherwise stay lit and hide a fault in the next case.
    struct Case
    {
        const char* szWhat;
        std::function<void(bool)> fnSet;
        int nDot;
    };
    const Case cases[] = {
        {"friend applications", [&](bool b) { pLogic->GetFriendHelper()->SetFriendApplyNum(b ? 2 : 0); },
         4983},
        {"unread mail", [&](bool b) { pLogic->GetMailHelper()->SetNoReadMailNum(b ? 1 : 0); }, 4984},
        {"a sign-in to make",
         [&](bool b) { pPlayer->GetSignInMgr()->SetLastSignInDay(b ? 0 : pLogic->GetTimeMgr()->GetDay()); },
         5327},
        {"a finished task", [&](bool b) { pPlayer->GetTaskMgr()->SetTaskCountData(1, b ? 1 : 0, -1); }, 5303},
        {"a shop refresh due",
         [&](bool b)
         {
             pPlayer->GetShopCom()
                 ->GetShopInfo(EShopType_First)
                 ->SetFlushTime(b ? 0 : pLogic->GetTimeMgr()->GetTimestamp());
         },
         5408},
    };
    for (const Case& c : cases)
    {
        // The panel is shown again after every change so that it works out its dots from the new
        // state before they are read.
        c.fnSet(true);
        pHome->OnShowPanel();
        EXPECT_TRUE(Shown(Ctrl(pHome, {4, c.nDot}))) << c.szWhat;
        EXPECT_TRUE(Shown(pMainRed)) << c.szWhat;
        c.fnSet(false);
        pHome->OnShowPanel();
        EXPECT_FALSE(Shown(Ctrl(pHome, {4, c.nDot}))) << c.szWhat;
        EXPECT_FALSE(Shown(pMainRed)) << c.szWhat;
    }

    // A free draw that is due shows its mark and the main-page dot.
    EXPECT_FALSE(Shown(Ctrl(Bars(), {3, 5023})));
    // A time of 0 is long past, so the draw is due at once. This state is not undone, which is why
    // it comes after the cases that need the shared dot dark.
    pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_FREE_DRAW_TIME, 0);
    pLogic->GetMainSecondaryHelper()->FreeChoseCardRedPoint();
    EXPECT_TRUE(Shown(Ctrl(Bars(), {3, 5023})));
    EXPECT_TRUE(Shown(pMainRed));
    EXPECT_EQ(pLogic->GetMainSecondaryHelper()->GetFreeChoseCard(), 1);
}

TEST_F(MainScreenTest, UnlockedButtonsOpenTheirScreens)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CPlayer* pPlayer = CPlayer::m_pInstance;
    // With both marked as loaded, the task and sign-in buttons open their screens straight away.
    // Without this they send requests 160 and 168, which the request test relies on.
    pPlayer->GetTaskMgr()->SetLoaded(true);
    pPlayer->GetSignInMgr()->SetLoaded(true);
    struct Case
    {
        bool bBars;
        std::vector<int> path;
        EUIType eScreen;
        bool bCurrent; // made the current screen, else shown over it
    };
    const Case cases[] = {
        {false, {4, 5074, 4120}, EUIType_SetBattleLeaderUI, true},
        {false, {4, 5074, 4122}, EUIType_SetBattleMemberUI, true},
        {false, {4, 410}, EUIType_QuestionplazaUI, true},
        {false, {4, 411}, EUIType_TaskUI, true},
        {false, {4, 4620}, EUIType_SignInUI, true},
        {false, {4, 413}, EUIType_SystemUI, true},
        {false, {4, 5411}, EUIType_RechargeUI, true},
        {false, {4, 5802}, EUIType_TouchGoldUI, false},
        {false, {4, 5744}, EUIType_ItemPackageUI, true},
        {true, {3, 32}, EUIType_MainSecondaryUI, true},
        {true, {3, 33}, EUIType_FubenUI, true},
        {true, {3, 37}, EUIType_TreasureBoxUI, true},
        {true, {3, 35}, EUIType_CardPackageUI, true},
        {true, {3, 5127}, EUIType_PVPEnterUI, true},
        {true, {2, 265}, EUIType_ThewNoEnoughUI, false},
        {true, {2, 267}, EUIType_RechargeUI, true},
        {true, {2, 266}, EUIType_TouchGoldUI, false},
    };
    for (const Case& c : cases)
    {
        BackHome();
        ASSERT_NE(Home(), nullptr);
        engine::Widget* pButton = nullptr;
        CUIBase* pScreen = c.bBars ? static_cast<CUIBase*>(Bars()) : static_cast<CUIBase*>(Home());
        // The path is walked by hand because Ctrl takes an initializer list, which cannot be made
        // from a stored vector.
        pButton = pScreen->GetRootWidget();
        for (int nTag : c.path)
            pButton = pButton != nullptr ? pButton->getWidgetChildByTag(nTag) : nullptr;
        // BackHome has already made the home panel current, so another panel is opened first.
        // Otherwise the check would pass even if the home button did nothing.
        if (c.eScreen == EUIType_MainSecondaryUI)
            m_pUI->ShowPanel(EUIType_RechargeUI);
        Tap(pButton);
        const int nLast = c.path.back();
        if (c.bCurrent)
        {
            EXPECT_EQ(m_pUI->GetCurPanel(), c.eScreen) << nLast;
        }
        EXPECT_TRUE(m_pUI->IsVisible(c.eScreen)) << nLast;
    }
    // What the buttons set on the way.
    EXPECT_EQ(pLogic->GetCardUIHelper()->m_eCardProperty, 7);
    // These values are read as the whole run of taps left them, so removing or reordering cases
    // can change them.
    EXPECT_EQ(1, pPlayer->GetFubenMgr()->m_bJumpToLatest);
    EXPECT_EQ(pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_FIGHT_KIND), 1);
    ASSERT_NE(m_pUI->FindUI<CCardAddExpUI>(EUIType_CardAddExpUI), nullptr);
    EXPECT_EQ(m_pUI->FindUI<CCardAddExpUI>(EUIType_CardAddExpUI)->GetReturnUI(), EUIType_ItemPackageUI);

    // The reward buttons choose their task list before the task screen opens.
    for (const auto& c : {std::make_pair(416, 1), std::make_pair(5926, 2), std::make_pair(411, 0)})
    {
        // Button 411 comes last with list 0: after 1 and 2 have been chosen, a 0 can only come
        // from the tap and not from a starting value.
        BackHome();
        Tap(Ctrl(Home(), {4, c.first}));
        EXPECT_EQ(m_pUI->GetCurPanel(), EUIType_TaskUI) << c.first;
        EXPECT_EQ(pPlayer->GetTaskMgr()->GetTaskType(), c.second) << c.first;
    }
}

TEST_F(MainScreenTest, ButtonsWithoutLocalStateSendTheirRequests)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    struct Case
    {
        bool bBars;
        std::vector<int> path;
        unsigned nMsgId;
        Bytes body;
        EUIType eScreen; // also opened, or EUIType_None
    };
    // The shop body is the number 1 followed by a single zero byte, five bytes in all: 01 00 00 00
    // 00. The Bytes{0} bodies in the table are one zero byte long, not empty.
    Bytes shopBody = Ints({1});
    shopBody.push_back(0);
    const Case cases[] = {
        {false, {4, 415}, 142, shopBody, EUIType_ShopUI},
        {false, {4, 5295}, 213, Bytes{0}, EUIType_None},
        {false, {4, 411}, 160, Bytes{0}, EUIType_None},
        {false, {4, 412}, 121, Bytes{0}, EUIType_None},
        {false, {4, 4621}, 189, Ints({1, 1}), EUIType_None},
        {false, {4, 4620}, 168, Bytes{0}, EUIType_None},
        {true, {3, 36}, 231, Bytes{0}, EUIType_None},
        {true, {5158, 5159}, 269, Ints({0}), EUIType_TalkUI},
    };
    for (const Case& c : cases)
    {
        BackHome();
        // The chat button belongs to the chat strip on the bars, so the strip is switched on
        // before the button is tapped.
        Bars()->ShowMainChat(true);
        CUIBase* pScreen = c.bBars ? static_cast<CUIBase*>(Bars()) : static_cast<CUIBase*>(Home());
        engine::Widget* pButton = pScreen->GetRootWidget();
        for (int nTag : c.path)
            pButton = pButton != nullptr ? pButton->getWidgetChildByTag(nTag) : nullptr;
        const std::vector<Server::SFrame> requests = RequestsAfter([&] { Tap(pButton); }, 1);
        ASSERT_EQ(requests.size(), 1u) << c.path.back();
        EXPECT_EQ(requests[0].nMsgId, c.nMsgId) << c.path.back();
        EXPECT_EQ(requests[0].body, c.body) << c.path.back();
        if (c.eScreen != EUIType_None)
        {
            EXPECT_TRUE(m_pUI->IsVisible(c.eScreen)) << c.path.back();
        }
    }
    EXPECT_EQ(CGameLogicMgr::m_pInstance->GetShopHelper()->GetShopEntry(), CShopHelper::SHOP_ENTRY_HOME);
    EXPECT_EQ(CGameLogicMgr::m_pInstance->GetTalkHelper()->GetCurTalkType(), ETalkType_World);
    EXPECT_EQ(pPlayer->GetTaskMgr()->GetTaskType(), 0);
}

TEST_F(MainScreenTest, LockedAndRefusedButtonsAnswerWithATip)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CDynamicData* pData = pPlayer->GetDynamicData();
    // Compared again at the end: none of these taps may reach the server, as every refusal is
    // decided on the client.
    const size_t nFramesBefore = m_server.GetFrameCount();
    // Level 14: the tournament is locked; with no tournament row for the level it is open
    // but has nothing to enter.
    pData->SetSlot(CDynamicData::SLOT_LEVEL, 14);
    Home()->OnShowPanel();
    EXPECT_EQ(TipAfter([&] { Tap(Ctrl(Home(), {4, 5295})); }), "Opens at level 15");
    pData->SetSlot(CDynamicData::SLOT_LEVEL, 16);
    Home()->OnShowPanel();
    // Level 16 passes the opening level of 15, but with the only tournament row now starting at 30
    // no row covers the player, so the answer changes from the lock tip to "No tournament".
    CTableDataMgr::m_pInstance->GetData<CFinalData>(TABLE_FINAL, 7)->SetMinLevel(30);
    EXPECT_EQ(TipAfter([&] { Tap(Ctrl(Home(), {4, 5295})); }), "No tournament");
    EXPECT_EQ(TipAfter([&] { Tap(Ctrl(Home(), {4, 5631})); }), "Guild soon");

    // A member slot of an empty line-up opens no picker.
    CGameLogicMgr::m_pInstance->GetBattleQueueHelper()->SetBattleQueue(1, {});
    EXPECT_EQ(TipAfter([&] { Tap(Ctrl(Home(), {4, 5074, 4125})); }), "Line-up empty");
    EXPECT_EQ(m_pUI->GetCurPanel(), EUIType_MainSecondaryUI);

    // Full stamina: the buy button answers with the tip and opens no dialog.
    pData->SetSlot(CDynamicData::SLOT_LEVEL, LEVEL);
    // The stamina limit comes from the level row and only level 20 has one, so the level is put
    // back first. 120 of 120 is then full.
    pData->SetSlot(CDynamicData::SLOT_THEW, 120);
    EXPECT_EQ(TipAfter([&] { Tap(Ctrl(Bars(), {2, 265})); }), "Stamina full");
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_ThewNoEnoughUI));
    EXPECT_EQ(m_server.GetFrameCount(), nFramesBefore);
}

TEST_F(MainScreenTest, SwipesPastTheThresholdSwitchTheLineUp)
{
    CBattleQueueHelper* pQueues = CGameLogicMgr::m_pInstance->GetBattleQueueHelper();
    struct Case
    {
        float fDx;
        int nIndex;
    };
    // From line-up 1: left swipes go forward, right swipes back (1 back wraps to 10).
    const Case cases[] = {
        {-(SWIPE + 20.0f), 2},
        {-(SWIPE - 20.0f), 1},
        {SWIPE + 20.0f, 10},
        {SWIPE - 20.0f, 1},
    };
    for (const Case& c : cases)
    {
        // Every case starts from line-up 1 again, so the expected index does not depend on the
        // swipe before it. With a threshold of 100, drags of 120 switch and drags of 80 leave the
        // line-up alone, in both directions.
        pQueues->SetNowBattleQueueIndex(1);
        Home()->OnShowPanel();
        Swipe(c.fDx);
        EXPECT_EQ(pQueues->GetNowBattleQueueIndex(), c.nIndex) << c.fDx;
        EXPECT_EQ(TextOf(Ctrl(Home(), {4, 4985})), std::to_string(c.nIndex)) << c.fDx;
    }
    // Line-up 2 in use after a switch to it: its one card stands in the first slot.
    pQueues->SetNowBattleQueueIndex(1);
    Tap(Ctrl(Home(), {4, 4732}));
    EXPECT_EQ(pQueues->GetNowBattleQueueIndex(), 2);
    CBattleQueue* pInUse = CPlayer::m_pInstance->GetBattleQueue();
    // Positions in the battle queue count from 1 here, unlike the slot index of
    // IsNotGoBattlePicShown, which starts at 0.
    ASSERT_NE(pInUse->GetBattleCardData(1), nullptr);
    EXPECT_EQ(pInUse->GetBattleCardData(1)->GetCardItemID(), 102);
    EXPECT_EQ(pInUse->GetBattleCardData(2), nullptr);
    EXPECT_EQ(TextOf(Ctrl(Home(), {4, 5074, 4120, 4051})), "LV:1");
    EXPECT_TRUE(Shown(Ctrl(Home(), {4, 5074, 4122, 4480})));
}

TEST_F(MainScreenTest, ACardArmatureStaysOnItsSlotUntilThePanelGoes)
{
    CCardArmatureMgr* pArmatures = CGameLogicMgr::m_pInstance->GetCardArmatureMgr();
    CAniEffArmatureLoadMgr* pLoads = CGameLogicMgr::m_pInstance->GetAniEffArmatureLoadMgr();
    engine::Widget* pPicture = Ctrl(Home(), {4, 5074, 4120, 4232, 4121});
    ASSERT_NE(pPicture, nullptr);
    // The manager finds an armature by the picture widget it was attached to, so the widget's
    // address serves as the key throughout this test.
    engine::Armature* pArmature = pArmatures->GetArmature(pPicture);
    ASSERT_NE(pArmature, nullptr);
    EXPECT_EQ(pArmature->getParent(), pPicture);
    EXPECT_FLOAT_EQ(pArmature->getScale(), 0.5f);
    EXPECT_EQ(pLoads->GetUseCount(ARMATURE), 1);
    // Refilling the slot replaces the armature instead of stacking a second one.
    CGameLogicMgr::m_pInstance->GetMainSecondaryHelper()->RefreshBattleMemberLevel();
    EXPECT_EQ(pLoads->GetUseCount(ARMATURE), 1);
    // The children are counted as well, because the use count alone would not reveal a second
    // armature node left under the picture.
    int nArmatures = 0;
    for (engine::Node* pChild : pPicture->getChildren())
        nArmatures += dynamic_cast<engine::Armature*>(pChild) != nullptr ? 1 : 0;
    EXPECT_EQ(nArmatures, 1);

    // The panel's release destroys the picture, and the armature goes with it.
    m_pUI->_ReleaseUI(EUIType_MainSecondaryUI);
    frames(1);
    // After the release pPicture points at a destroyed widget. It is used here only as a lookup
    // key and must not be dereferenced.
    EXPECT_EQ(pArmatures->GetArmature(pPicture), nullptr);
    EXPECT_EQ(pLoads->GetUseCount(ARMATURE), 0);
}

} // namespace
