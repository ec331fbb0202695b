#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "support/DungeonScreenFixture.h"
#include "support/TableRecords.h"

#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/Text.h"

#include "UI/cards/CardUI.h"
#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/dungeon/MopUpDropListUI.h"
#include "UI/dungeon/MopUpNumListUI.h"
#include "UI/dungeon/MopUpSucceedUI.h"
#include "UI/dungeon/MopUpUI.h"
#include "battle/BattleHandle.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "dungeon/FubenMgr.h"
#include "dungeon/MopUpUIHelper.h"
#include "game/GameNetMgr.h"
#include "player/CardContainer.h"
#include "player/PropsContainer.h"
#include "tables/ActionData.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"
#include "tables/FuBenType.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"
#include "tables/ItemParam.h"
#include "tables/PlayerLevelParam.h"
#include "tables/TextConfig.h"

// The sweep reply and the timed sequence of the sweep result screen, in scheduler time.

namespace
{
using testsupport::AddTableRecord;
using testsupport::Body;
using Bytes = std::vector<unsigned char>;

const int STAGE = 101;
const int CARD_OWNED = 700;
const int CARD_NEW_A = 701;
const int CARD_NEW_B = 702;
const int ITEM_A = 61;
const int ITEM_B = 62;
const int ITEM_EXTRA = 63;

// Records the reveals asked for: card id and the already-owned flag.
class CRevealLog : public engine::Ref
{
public:
    void OnCardShow(CMsgParam& param)
    {
        m_vShown.push_back(std::to_string(param.GetInt()) + (param.GetBool() ? " owned" : " new"));
    }
    std::vector<std::string> m_vShown;
};

class MopUpSequenceTest : public DungeonScreenFixture
{
protected:
    void SetUp() override
    {
        DungeonScreenFixture::SetUp();
        UseStageListLayouts();
        for (const auto& screen : {std::make_pair(EUIType_MopUpSucceedUI, "MopUpSucceedUI"),
                                   std::make_pair(EUIType_MopUpNumListUI, "MopUpNumListItem"),
                                   std::make_pair(EUIType_MopUpDropListUI, "MopUpDropListItem"),
                                   std::make_pair(EUIType_MsgLevelUpUI, "MsgLevelUpUI")})
            UseLayout(screen.first, screen.second);
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        CPlayer::m_pInstance = new CPlayer();
        AddTableRecord<CConfigInfo>(TABLE_CONFIG, 135)->SetInfo("0.5");
        AddTableRecord<CConfigInfo>(TABLE_CONFIG, 136)->SetInfo("0.3");
        // The drop action as the shipped table has it; its armature is not in the test folder,
        // so each action ends as soon as it starts.
        CActionData* pAction = AddTableRecord<CActionData>(TABLE_ACTION, CMopUpUIHelper::ACTION_DROP);
        pAction->SetType(CActionData::ACTION_TYPE_BONE);
        pAction->SetBoneFile("Armature/card_action.ExportJson");
        pAction->SetBoneName("card");
        pAction->SetAttack("prepare");
        AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, 125)->SetText("Run %d");
        for (int nLevel : {5, 6})
            AddTableRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, nLevel)->SetMaxThew(100);
        // Three heroes; a card of a hero owned already becomes its split items.
        for (int nCard : {CARD_OWNED, CARD_NEW_A, CARD_NEW_B})
            AddTableRecord<CCardParam>(TABLE_CARD, nCard)->SetHeroType(nCard - 699);
        for (int nItem : {ITEM_A, ITEM_B, ITEM_EXTRA})
            AddTableRecord<CItemParam>(TABLE_ITEM, nItem);
        CFuben* pChapter = AddTableRecord<CFuben>(TABLE_FUBEN, 1);
        AddTableRecord<CFuBenType>(TABLE_FUBEN_TYPE, 1)->Insert(1);
        m_pStage = AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, STAGE);
        m_pStage->SetOwnerId(1);
        m_pStage->SetSceneType(1);
        m_pStage->SetMoney(120);
        m_pStage->SetExp(60);
        pChapter->AddFubenBase(STAGE);
        Numbers().SetSlot(CDynamicData::SLOT_LEVEL, 5);
        Numbers().SetSlot(CDynamicData::SLOT_THEW, 50);
        CPlayer::m_pInstance->GetCardContainer()->AddCard(CARD_OWNED, 1, 1, true, EAddCardSource_Default);
        CPlayer::m_pInstance->GetFubenMgr()->SetFubenBaseStar(STAGE, 3);
        Numbers().SetSlot(CDynamicData::SLOT_CUR_MAP, 1);
        testing::internal::CaptureStdout();
        m_pUI->ShowPanel(EUIType_FubenBaseListUI);
        testing::internal::GetCapturedStdout();
        m_pReveals = new CRevealLog();
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RegisterMsg("Card_Show", m_pReveals,
                                                                   &CRevealLog::OnCardShow);
    }
    void TearDown() override
    {
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RemoveRegister(m_pReveals);
        m_pReveals->release();
        Helper().ReleaseUI();
        CMopUpNumListUI::ReleaseTemplate();
        CMopUpDropListUI::ReleaseTemplate();
        DungeonScreenFixture::TearDown();
    }

    static CMopUpUIHelper& Helper() { return *CGameLogicMgr::m_pInstance->GetMopUpUIHelper(); }
    CMopUpSucceedUI* Screen() { return m_pUI->FindUI<CMopUpSucceedUI>(EUIType_MopUpSucceedUI); }

    // The sweep reply: the runs' drops as lists of (kind, id); the level after the sweep.
    static Bytes Sweep(int nRuns, const std::vector<std::vector<std::pair<int, int>>>& vDrops, int nLevel = 5)
    {
        Body body;
        body.Ints({STAGE, nRuns, nLevel, 10, 40}).U64(900).Ints({300, nRuns});
        for (const auto& vRun : vDrops)
        {
            body.I(static_cast<int>(vRun.size()));
            for (const auto& drop : vRun)
                body.Ints({drop.first, drop.second});
        }
        return body;
    }
    static bool Deliver(Bytes body)
    {
        return CBattleHandle::MopUpVictory(30065, 0, 0, 0, body.data(),
                                           static_cast<unsigned short>(body.size()));
    }
    // The reveal closes, as the card reveal screen does; the next slot's action takes a frame.
    void CloseReveal()
    {
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg("PlayCardEffectEnd");
        Run(2);
    }

    // What the result list shows now: per item "T<run>" for a title row, "D[n]" for a drop
    // row with n slots shown ("D-" for its nothing text), "E" the closing panel, "X" the extra
    // title; hidden items are left out.
    std::string Shown()
    {
        std::ostringstream out;
        engine::ListView* pList = Screen()->GetList();
        for (engine::Widget* pItem : pList->getItems())
        {
            if (!pItem->isVisible())
                continue;
            for (int i = 0; i < CMopUpUIHelper::MAX_MOP_NUM; ++i)
            {
                if (Helper().GetNumListUI(i)->GetRoot() == pItem)
                    out << "T" << i << " ";
                if (Helper().GetDropListUI(i)->GetRoot() == pItem)
                    out << DropText(Helper().GetDropListUI(i)) << " ";
            }
            if (Helper().GetExtraDropListUI()->GetRoot() == pItem)
                out << "x" << DropText(Helper().GetExtraDropListUI()) << " ";
            if (pItem == Screen()->GetEndPanel())
                out << "E ";
            if (pItem == Screen()->GetExtraTitle())
                out << "X ";
        }
        return out.str();
    }
    static std::string DropText(CMopUpDropListUI* pRow)
    {
        if (pRow->GetRoot()->getWidgetChildByTag(CMopUpDropListUI::TAG_NOTHING)->isVisible())
            return "D-";
        int nShown = 0;
        engine::Widget* pDrops = pRow->GetRoot()->getWidgetChildByTag(CMopUpDropListUI::TAG_DROPS);
        for (int i = 0; i < CMopUpDropListUI::SLOT_COUNT; ++i)
            nShown += pDrops->isVisible() &&
                      pDrops->getWidgetChildByTag(CMopUpDropListUI::TAG_SLOT_FIRST + i)->isVisible();
        return "D" + std::to_string(nShown);
    }
    // Frames of 0.1 s until the list stops changing for a second or the reveal waits; each
    // change with its time.
    std::string Trace(float& fClock, int nMaxFrames = 200)
    {
        std::ostringstream out;
        std::string strLast = Shown();
        int nQuiet = 0;
        for (int i = 0; i < nMaxFrames && nQuiet < 10; ++i)
        {
            Run(1);
            fClock += 0.1f;
            const std::string strNow = Screen() != nullptr ? Shown() : "gone";
            if (strNow != strLast)
            {
                out << static_cast<int>(fClock * 10 + 0.5f) << ": " << strNow << "\n";
                strLast = strNow;
                nQuiet = 0;
            }
            else
                ++nQuiet;
        }
        return out.str();
    }

    CFubenBase* m_pStage = nullptr;
    CRevealLog* m_pReveals = nullptr;
};
} // namespace

TEST_F(MopUpSequenceTest, ThreeRunsPlayTitlesDropsRevealsTheClosingPanelExtraDropsAndTheLevelUp)
{
    // Run 1: two new cards, the owned card, items A twice and B; run 2: seven drops; run 3:
    // nothing. The level rises from 5 to 6.
    const Bytes body =
        Sweep(3,
              {{{1, CARD_NEW_A}, {2, ITEM_A}, {1, CARD_OWNED}, {2, ITEM_B}, {1, CARD_NEW_B}, {2, ITEM_A}},
               {{2, 64}, {2, 65}, {2, 66}, {2, 67}, {2, 68}, {2, 69}, {2, 70}},
               {}},
              6);
    m_pStage->AddSweepDrop(ITEM_EXTRA, 2);
    ASSERT_TRUE(Deliver(body));
    ASSERT_NE(nullptr, Screen());
    EXPECT_TRUE(Screen()->GetCanClose());
    float fClock = 0.0f;
    EXPECT_EQ("T0 ", Shown());
    // After the wait the first card appears and its reveal waits.
    // Each wait starts with the frame after it was asked for.
    EXPECT_EQ("6: T0 D1 \n", Trace(fClock));
    EXPECT_EQ(std::vector<std::string>{"701 new"}, m_pReveals->m_vShown);
    EXPECT_TRUE(Helper().GetDropListUI(0)->IsWaitCardShow());
    // Another row's close key does nothing for the rows that do not wait.
    EXPECT_FALSE(Helper().GetDropListUI(1)->IsWaitCardShow());
    CloseReveal();
    EXPECT_EQ((std::vector<std::string>{"701 new", "700 owned"}), m_pReveals->m_vShown);
    CloseReveal();
    EXPECT_EQ((std::vector<std::string>{"701 new", "700 owned", "702 new"}), m_pReveals->m_vShown);
    CloseReveal();
    // The cards, then A (twice) and B, one action each; then run 2 after W, five of its seven
    // drops, run 3 with nothing, the closing panel, after W the fixed drops' title and row.
    fClock = 0.0f;
    EXPECT_EQ("1: T0 D5 T1 \n"
              "6: T0 D5 T1 D1 \n"
              "7: T0 D5 T1 D2 \n"
              "8: T0 D5 T1 D3 \n"
              "9: T0 D5 T1 D4 \n"
              "10: T0 D5 T1 D5 \n"
              "11: T0 D5 T1 D5 T2 \n"
              "16: T0 D5 T1 D5 T2 D- \n"
              "18: T0 D5 T1 D5 T2 D- E \n"
              "23: T0 D5 T1 D5 T2 D- E X \n"
              "24: T0 D5 T1 D5 T2 D- E X xD1 \n",
              Trace(fClock));
    EXPECT_EQ("2", TextOf(Helper().GetDropListUI(0)->GetSlot(3)->GetCountLabel()));
    EXPECT_EQ("1", TextOf(Helper().GetDropListUI(0)->GetSlot(4)->GetCountLabel()));
    EXPECT_EQ("Run 2",
              TextOf(Helper().GetNumListUI(1)->GetRoot()->getWidgetChildByTag(CMopUpNumListUI::TAG_TITLE)));
    EXPECT_EQ("120",
              TextOf(Helper().GetNumListUI(1)->GetRoot()->getWidgetChildByTag(CMopUpNumListUI::TAG_GOLD)));
    EXPECT_EQ("6", TextOf(Helper().GetExtraDropListUI()->GetSlot(0)->GetCountLabel()));
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_MsgLevelUpUI));
    engine::Widget* pLevelUp = m_pUI->GetUI(EUIType_MsgLevelUpUI)->GetRootWidget();
    EXPECT_EQ("50", TextOf(pLevelUp->getWidgetChildByTag(5)));
    EXPECT_EQ("5", TextOf(pLevelUp->getWidgetChildByTag(48)));
    EXPECT_EQ(0, Helper().GetLastLevel());
    EXPECT_EQ(6, CPlayer::m_pInstance->GetPropsContainer()->GetPropsNum(ITEM_EXTRA));
}

TEST_F(MopUpSequenceTest, AnEmptyFixedDropListEndsAfterTheClosingPanel)
{
    ASSERT_TRUE(Deliver(Sweep(1, {{}})));
    float fClock = 0.0f;
    EXPECT_EQ("6: T0 D- \n"
              "8: T0 D- E \n"
              "13: T0 D- E X \n"
              "14: T0 D- E X xD0 \n",
              Trace(fClock));
    // Without a level change there is no level-up panel.
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_MsgLevelUpUI));
}

TEST_F(MopUpSequenceTest, NineRunsPlayFiveAndTheFixedDropsCountFive)
{
    std::vector<std::vector<std::pair<int, int>>> vDrops(5, std::vector<std::pair<int, int>>{{2, ITEM_A}});
    m_pStage->AddSweepDrop(ITEM_EXTRA, 2);
    ASSERT_TRUE(Deliver(Sweep(9, vDrops)));
    EXPECT_EQ(5, Helper().GetMopNum());
    float fClock = 0.0f;
    Trace(fClock);
    EXPECT_EQ("T0 D1 T1 D1 T2 D1 T3 D1 T4 D1 E X xD1 ", Shown());
    // The list has scrolled down to its last row.
    engine::ListView* pList = Screen()->GetList();
    EXPECT_GT(pList->getInnerContainerSize().height, pList->getContentSize().height);
    EXPECT_FLOAT_EQ(0.0f, pList->getInnerContainer()->getPositionY());
    EXPECT_EQ("10", TextOf(Helper().GetExtraDropListUI()->GetSlot(0)->GetCountLabel()));
}

TEST_F(MopUpSequenceTest, CloseDuringTheSequenceStopsTheRest)
{
    ASSERT_TRUE(Deliver(Sweep(2, {{{2, ITEM_A}}, {{1, CARD_NEW_A}}})));
    float fClock = 0.0f;
    Run(6);
    // Closed while the first drop's action runs.
    EXPECT_EQ("T0 D1 ", Shown());
    Tap(Screen()->GetCloseButton());
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_MopUpSucceedUI));
    EXPECT_EQ("gone\n", Trace(fClock).substr(std::string("1: ").size()));
    // The second run's card is never revealed and the rows are kept for the next result.
    EXPECT_TRUE(m_pReveals->m_vShown.empty());
    EXPECT_NE(nullptr, Helper().GetExtraDropListUI());
}

TEST_F(MopUpSequenceTest, LeavingTheMainScreenFreesTheRowsWhileTheirActionsRun)
{
    ASSERT_TRUE(Deliver(Sweep(2, {{{2, ITEM_A}, {2, ITEM_B}}, {{2, ITEM_A}}})));
    Run(6);
    // The rows go at once, the screen with the next frame; nothing pending reaches the rows.
    Helper().ReleaseUI();
    m_pUI->ReleaseUI(EUIType_MopUpSucceedUI);
    Run(20);
    EXPECT_EQ(nullptr, Screen());
    EXPECT_EQ(nullptr, Helper().GetExtraDropListUI());
    // The next result builds them again.
    ASSERT_TRUE(Deliver(Sweep(1, {{}})));
    Run(20);
    EXPECT_EQ("T0 D- E X xD0 ", Shown());
}

TEST_F(MopUpSequenceTest, ConfirmationOffersUpToFiveRunsOfTheEntriesLeft)
{
    UseLayout(EUIType_MopUpUI, "MopUpUI");
    UseLayout(EUIType_ThewNoEnoughUI, "ThewNoEnoughUI");
    AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, 123)->SetText("x%d");
    m_pStage->SetThew(10);
    const struct
    {
        int nNum;
        int nEntered;
        const char* szSeveral; // "" when hidden
    } cases[] = {{0, 0, "x5"}, {10, 7, "x3"}, {10, 9, ""}, {10, 2, "x5"}};
    auto* pScreen = dynamic_cast<CMopUpUI*>(m_pUI->CreateGetUI(EUIType_MopUpUI, true));
    ASSERT_NE(nullptr, pScreen);
    pScreen->SetFubenBaseId(STAGE);
    engine::Widget* pRoot = pScreen->GetRootWidget();
    engine::Widget* pSeveral = pRoot->getWidgetChildByTag(CMopUpUI::TAG_SEVERAL);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nEntered);
        m_pStage->SetNum(c.nNum);
        CPlayer::m_pInstance->GetFubenMgr()->GetFubenBaseDataById(STAGE)->nEnterNum = c.nEntered;
        pSeveral->setVisible(true);
        m_pUI->HidePanelDirect(EUIType_MopUpUI);
        m_pUI->ShowPanelDirect(EUIType_MopUpUI);
        EXPECT_EQ(c.szSeveral, pSeveral->isVisible() ? TextOf(pSeveral) : std::string());
    }
    EXPECT_EQ("50", TextOf(pRoot->getWidgetChildByTag(CMopUpUI::TAG_THEW)));
    Tap(pRoot->getWidgetChildByTag(CMopUpUI::TAG_CANCEL));
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_MopUpUI));
    m_pUI->ShowPanelDirect(EUIType_MopUpUI);

    // Five runs need 50 stamina: 49 opens the shortage dialog, 50 sends 89 {stage, 5}.
    Numbers().SetSlot(CDynamicData::SLOT_THEW, 49);
    Tap(pSeveral);
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_ThewNoEnoughUI));
    EXPECT_EQ(0u, Queued());
    Numbers().SetSlot(CDynamicData::SLOT_THEW, 50);
    Tap(pSeveral);
    EXPECT_EQ(2u, Queued()); // the link message and 89
    Tap(pRoot->getWidgetChildByTag(CMopUpUI::TAG_ONCE));
    EXPECT_EQ(4u, Queued());
}
