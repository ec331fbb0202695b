/*
 * Follows a chapter's star rewards from the tier data through the row in the stage list to the
 * claim and its reply. SetUp creates one chapter with one stage and tiers at 10, 20 and 30 stars.
 * The tests then set the star count and taken tiers in the player's dungeon manager and open the
 * list, which picks the tier to offer from that state. A tap on the claim button queues messages,
 * while Deliver plays the server's part by calling the reply handler directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "support/DungeonScreenFixture.h"
#include "support/TableRecords.h"

#include "engine/ListView.h"
#include "engine/Text.h"

#include "Net/NetLogic.h"
#include "UI/cards/CardUI.h"
#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/dungeon/FubenRewardUI.h"
#include "UI/dungeon/RewardConfirmUI.h"
#include "battle/BattleHandle.h"
#include "dungeon/FubenMgr.h"
#include "game/GameNetMgr.h"
#include "tables/CardParam.h"
#include "tables/FuBenType.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"
#include "tables/ItemParam.h"
#include "tables/TextConfig.h"

// The chapter's star-reward row in the stage list, its claim and the claim reply, on the
// shipped layouts.

namespace
{
using testsupport::AddTableRecord;
using testsupport::Body;
using Bytes = std::vector<unsigned char>;

// The same id serves as chapter record, current map and first number of each reply, so all three
// must agree.
const int CHAPTER = 1;

// Holds the chapter record as a member so that a test can alter its tiers before the list is
// shown.
class StarRewardTest : public DungeonScreenFixture
{
protected:
    void SetUp() override
    {
        DungeonScreenFixture::SetUp();
        UseStageListLayouts();
        for (const auto& screen : {std::make_pair(EUIType_RewardConfirmUI, "RewardConfirmUI")})
            UseLayout(screen.first, screen.second);
        // Must exist before a claim is tapped, since the claim is sent through the network side.
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        CPlayer::m_pInstance = new CPlayer();
        // Format of the star label, filled with owned and needed stars, as in 24/20.
        AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, 167)->SetText("%d/%d");
        AddTableRecord<CCardParam>(TABLE_CARD, 700);
        AddTableRecord<CItemParam>(TABLE_ITEM, 61);
        m_pChapter = AddTableRecord<CFuben>(TABLE_FUBEN, CHAPTER);
        m_pChapter->SetDifficult(1);
        AddTableRecord<CFuBenType>(TABLE_FUBEN_TYPE, 1)->Insert(CHAPTER);
        // The stage and the chapter are linked both ways: the stage names its owner and the
        // chapter lists the stage.
        CFubenBase* pStage = AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, 11);
        pStage->SetOwnerId(CHAPTER);
        pStage->SetSceneType(1);
        m_pChapter->AddFubenBase(11);
        // A reward reads kind|id|count, and & joins several within one tier. The ids 700 and 61
        // refer to the card and item records added above.
        m_pChapter->AddStarReward(10, "1|0|100");
        m_pChapter->AddStarReward(20, "2|0|20&3|700|1");
        m_pChapter->AddStarReward(30, "4|61|2");
    }

    CFubenMgr& Fuben() { return *CPlayer::m_pInstance->GetFubenMgr(); }
    // The current map is set before showing, because the list builds itself for that chapter. If
    // ShowPanel leaves the list hidden, it is shown directly and its show step is run by hand, so
    // callers get a visible list either way.
    CFubenBaseListUI* ShowList()
    {
        Numbers().SetSlot(CDynamicData::SLOT_CUR_MAP, CHAPTER);
        testing::internal::CaptureStdout();
        m_pUI->ShowPanel(EUIType_FubenBaseListUI);
        testing::internal::GetCapturedStdout();
        CFubenBaseListUI* pList = m_pUI->FindUI<CFubenBaseListUI>(EUIType_FubenBaseListUI);
        if (!pList->GetVisible())
        {
            m_pUI->ShowPanelDirect(EUIType_FubenBaseListUI);
            pList->OnShowPanel();
        }
        return pList;
    }
    static engine::Widget* Ctrl(CFubenRewardUI* pRow, int nTag)
    {
        return pRow->GetRootWidget()->getWidgetChildByTag(nTag);
    }
    // True only if both the holder and the count show; a false result therefore means that at
    // least one of them is hidden.
    static bool SlotShown(CFubenRewardUI* pRow, int nSlot)
    {
        return pRow->GetSlot(nSlot).pHolder->isVisible() && pRow->GetSlot(nSlot).pCount->isVisible();
    }
    // Works on a copy because the handler takes a mutable pointer.
    static bool Deliver(const Bytes& body)
    {
        Bytes copy = body;
        return CBattleHandle::ReceiveGetFubenStarReward(30062, 0, 0, 0, copy.data(),
                                                        static_cast<unsigned short>(copy.size()));
    }

    CFuben* m_pChapter = nullptr;
};
} // namespace

TEST_F(StarRewardTest, RowOffersTheLowestUntakenTierAndLightsTheClaimOnceTheStarsSuffice)
{
    const struct
    {
        int nStars;
        bool bReady;
    } cases[] = {{24, true}, {15, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nStars);
        Fuben().UpdateFubenMapDataByID(CHAPTER, c.nStars);
        // Marks the 10-star tier as taken, which makes 20 the lowest one left. 24 stars reach it
        // and 15 do not.
        Fuben().SetFubenStarReward(CHAPTER, 10, 1);
        CFubenBaseListUI* pList = ShowList();
        CFubenRewardUI* pRow = pList->GetStarRewardRow();
        EXPECT_EQ(20, pRow->GetShownNeed());
        EXPECT_EQ(std::to_string(c.nStars) + "/20", TextOf(Ctrl(pRow, CFubenRewardUI::TAG_STARS)));
        engine::Widget* pClaim = pRow->GetClaimButton();
        // The button stays visible in both cases; only its enabled and highlighted state, the
        // pointer and the effect depend on the stars.
        EXPECT_TRUE(pClaim->isVisible());
        EXPECT_EQ(c.bReady, pClaim->isEnabled());
        EXPECT_EQ(c.bReady, pClaim->isHighlighted());
        EXPECT_EQ(c.bReady, Ctrl(pRow, CFubenRewardUI::TAG_POINTER)->isVisible());
        EXPECT_EQ(c.bReady, pList->GetStarRewardEffectId() != 0);
        EXPECT_FALSE(Ctrl(pRow, CFubenRewardUI::TAG_HIDDEN)->isVisible());
        // Rune and the card; the third slot stays empty.
        EXPECT_TRUE(SlotShown(pRow, 0));
        EXPECT_TRUE(SlotShown(pRow, 1));
        EXPECT_TRUE(pRow->GetSlot(1).pCard->GetRoot()->isVisible());
        EXPECT_FALSE(SlotShown(pRow, 2));
        EXPECT_EQ("20", TextOf(pRow->GetSlot(0).pCount));
        // Hiding must stop the effect and reset its id to 0, so the next case starts without one.
        m_pUI->HidePanelDirect(EUIType_FubenBaseListUI);
        EXPECT_EQ(0, pList->GetStarRewardEffectId());
    }
}

TEST_F(StarRewardTest, ATierOfFourRewardsDrawsThree)
{
    // Adding a tier for the same star count replaces the old one. Were it appended, slot 2 would
    // show the 5 of 2|0|5 instead of the 1 of 4|61|1.
    m_pChapter->AddStarReward(10, "1|0|100&2|0|5&4|61|1&3|700|1");
    Fuben().UpdateFubenMapDataByID(CHAPTER, 3);
    CFubenRewardUI* pRow = ShowList()->GetStarRewardRow();
    EXPECT_EQ(10, pRow->GetShownNeed());
    for (int i = 0; i < CFubenRewardUI::SLOT_COUNT; ++i)
        EXPECT_TRUE(SlotShown(pRow, i)) << i;
    EXPECT_EQ("1", TextOf(pRow->GetSlot(2).pCount));
    // 3 stars do not reach the 10 needed.
    EXPECT_FALSE(pRow->GetClaimButton()->isEnabled());
}

TEST_F(StarRewardTest, ClaimSendsTheChapterAndTheReplyMovesTheRowOnThenDropsIt)
{
    // 30 stars cover every tier, so the row moves on only because tiers are taken.
    Fuben().UpdateFubenMapDataByID(CHAPTER, 30);
    CFubenBaseListUI* pList = ShowList();
    auto* pRewardList = dynamic_cast<engine::ListView*>(pList->GetRootWidget()->getWidgetChildByTag(56));
    auto* pStages = dynamic_cast<engine::ListView*>(pList->GetRootWidget()->getWidgetChildByTag(3));
    // Height while the reward row still takes up space, kept for comparison after the row has
    // gone.
    const float fStages = pStages->getContentSize().height;
    CFubenRewardUI* pRow = pList->GetStarRewardRow();
    ASSERT_EQ(10, pRow->GetShownNeed());
    Tap(pRow->GetClaimButton());
    EXPECT_EQ(2u, Queued()); // the link message and 88

    const int nEffect = pList->GetStarRewardEffectId();
    // The body holds the chapter, one taken tier (10) and one reward: kind 1 with a 64-bit amount
    // of 100.
    ASSERT_TRUE(Deliver(Body().Ints({CHAPTER, 1, 10, 1, 1}).U64(100)));
    EXPECT_EQ(20, pRow->GetShownNeed());
    EXPECT_NE(nEffect, pList->GetStarRewardEffectId()); // the old pointer stopped, a new one plays
    EXPECT_TRUE(pRewardList->isVisible());
    auto* pDialog = m_pUI->FindUI<CRewardConfirmUI>(EUIType_RewardConfirmUI);
    ASSERT_NE(nullptr, pDialog);
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_RewardConfirmUI));
    EXPECT_EQ(1, pDialog->GetShownCount());

    // The server may hand out the two remaining tiers at once: the row goes and the stage
    // list takes its place.
    ASSERT_TRUE(Deliver(Body().Ints({CHAPTER, 2, 20, 30, 2, 4, 61, 2, 2, 5})));
    EXPECT_TRUE(Fuben().IsGetAllStarReward(CHAPTER));
    EXPECT_FALSE(pRewardList->isVisible());
    EXPECT_EQ(0, pRewardList->getItemCount());
    // The stage list grows by exactly the height the hidden reward list had.
    EXPECT_FLOAT_EQ(fStages + pRewardList->getContentSize().height, pStages->getContentSize().height);
    EXPECT_EQ(0, pList->GetStarRewardEffectId());
    EXPECT_EQ(2, pDialog->GetShownCount());
}
