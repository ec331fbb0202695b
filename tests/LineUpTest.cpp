/*
 * Tests of how a player's cards are placed for battle, saved as numbered line-ups, sorted and
 * handed to a fight. The fixture gives the player six cards whose hit points, leadership and
 * element follow from the card id, so expected values can be worked out by hand. Placing a card
 * writes to the queue and to the card's own battle values, and the fight cache then takes its
 * fighters from that queue. The saved line-ups sit in a separate helper reached through the game
 * logic instance. The last test needs no player and fills a cache directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/PlayerFixture.h"

#include "game/GameLogicMgr.h"
#include "player/BattleQueueHelper.h"
#include "player/CardData.h"
#include "tables/CardParam.h"

namespace
{

using testsupport::PlayerTest;

// The screen decides how GetNextBattleQueueIndex steps: with this value it goes to the
// neighbouring number even if that line-up is empty, with the other it looks for a filled one.
const EUIType HOME_PANEL = static_cast<EUIType>(54);
const EUIType OTHER_SCREEN = static_cast<EUIType>(39);

class LineUpTest : public PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        // Cards 1 to 6: elements 2, 1, 3, 2, 1, 3; leadership = card id.
        const int vElements[] = {2, 1, 3, 2, 1, 3};
        for (int nId = 1; nId <= 6; ++nId)
        {
            // Card n gets 100 * n hit points, so card 2 shows 200 once it is placed.
            AddCard(nId, nId, CCardParam::CARD_KIND_HERO, 100.0f * nId, 10.0f, vElements[nId - 1])
                ->SetCost(nId);
            Player().GetCardContainer()->AddCard(nId, 1, 0, true, EAddCardSource_Default);
        }
    }

    CBattleQueue& Queue() { return *Player().GetBattleQueue(); }
    CBattleQueueHelper& Saved() { return *CGameLogicMgr::m_pInstance->GetBattleQueueHelper(); }
    CCardData* Owned(int nId) { return Player().GetCardContainer()->GetCardDataByItemID(nId); }
};

TEST_F(LineUpTest, PositionsKeepTheFirstCardButEveryCardIsSetUp)
{
    Queue().SetBattleCardParam(1, 1);
    // Position 1 is taken, so the queue keeps card 1, yet card 2 still gets its hit points and
    // position 1 in its own battle values.
    Queue().SetBattleCardParam(1, 2);
    EXPECT_EQ(Owned(1), Queue().GetBattleCardData(1));
    EXPECT_EQ(200, Owned(2)->GetBattleParam().m_nHp);
    EXPECT_EQ(1, Owned(2)->GetBattleParam().m_nBattlePos);

    // Position 6 counts for the leadership but not for the line-up check.
    Queue().SetBattleCardParam(6, 3);
    Queue().SetBattleCardParam(7, 4); // outside 1 to 6
    EXPECT_EQ(nullptr, Queue().GetBattleCardData(7));
    EXPECT_TRUE(Queue().CheckInBattleQueue(1));
    EXPECT_FALSE(Queue().CheckInBattleQueue(3));
    // Card 1 at position 1 and card 3 at position 6 add up to 4; card 2 never entered the queue
    // and adds nothing.
    EXPECT_EQ(1 + 3, Queue().GetQueueLeaderShip());

    Queue().RemoveBattleCardParam(1);
    EXPECT_EQ(nullptr, Queue().GetBattleCardData(1));
    EXPECT_EQ(0, Owned(1)->GetBattleParam().m_nHp);
    Queue().ResetQueue();
    EXPECT_EQ(0, Owned(3)->GetBattleParam().m_nBattlePos);
    EXPECT_TRUE(Queue().GetQueueMap().empty());
}

TEST_F(LineUpTest, NextLineUpNumber)
{
    struct SCase
    {
        const char* szName;
        EUIType eScreen;
        int nCurrent;
        bool bForward;
        std::vector<int> vFilled; // line-ups holding a card
        int nExpected;
    };
    // Numbers run from 1 to 10 in a ring. On from 4 with 2 and 9 filled, the search passes 5 to 8
    // and stops at 9. If no other line-up is filled, the current number comes back.
    const SCase vCases[] = {
        {"home panel back from 1", HOME_PANEL, 1, false, {}, 10},
        {"home panel on from 10", HOME_PANEL, 10, true, {}, 1},
        {"home panel on from 11", HOME_PANEL, 11, true, {}, 1},
        {"home panel does not skip empty ones", HOME_PANEL, 4, true, {9}, 5},
        {"another screen skips empty ones", OTHER_SCREEN, 4, true, {2, 9}, 9},
        {"another screen wraps from 10 to 1", OTHER_SCREEN, 10, true, {1}, 1},
        {"another screen backward wraps to 10", OTHER_SCREEN, 2, false, {10}, 10},
        {"only the current one filled", OTHER_SCREEN, 3, true, {3}, 3},
        {"nothing filled", OTHER_SCREEN, 3, false, {}, 3},
    };
    for (const SCase& test : vCases)
    {
        SCOPED_TRACE(test.szName);
        // The helper outlives a pass of this loop. Without clearing, line-up 1 from the wrap case
        // would be found when stepping back from 2, where 10 is expected.
        Saved().BattleHelperClear();
        // One card behind two empty entries is enough for a line-up to count as filled.
        for (int n : test.vFilled)
            Saved().SetBattleQueue(n, {0, 0, 5});
        Saved().SetNowBattleQueueIndex(test.nCurrent);
        EXPECT_EQ(test.nExpected, Saved().GetNextBattleQueueIndex(test.eScreen, test.bForward));
    }
}

TEST_F(LineUpTest, SavedLineUpsByNumber)
{
    Saved().SetBattleQueue(2, {3, 0, 99, 1, 6, 2});
    // Number 15 is out of range: nothing is stored under it, and choosing it as current reads back
    // as 1.
    Saved().SetBattleQueue(15, {1});
    Saved().SetNowBattleQueueIndex(15);
    EXPECT_EQ(1, Saved().GetNowBattleQueueIndex());
    EXPECT_EQ(0, Saved().GetBattleQueueSize(15));
    EXPECT_EQ(5, Saved().GetBattleQueueSize(2));
    // A card the player does not own keeps its place in the line-up; it only adds nothing to the
    // combat value.
    EXPECT_EQ(99, Saved().GetBattleQueueCardItemID(2, 2));
    EXPECT_EQ(0, Saved().GetBattleQueueCardItemID(2, 6));
    EXPECT_EQ(0, Saved().GetBattleQueueCardItemID(2, -1));

    // Only owned cards of the first five entries count: 3, 1 and 6.
    const int nExpected =
        Owned(3)->GetCardCombatValue() + Owned(1)->GetCardCombatValue() + Owned(6)->GetCardCombatValue();
    EXPECT_EQ(nExpected, Saved().GetQueueCombatValueById(2));

    Saved().ChangeCardItemId(3, 33);
    EXPECT_EQ(33, Saved().GetBattleQueueCardItemID(2, 0));
}

TEST_F(LineUpTest, SortPutsTheLeaderAndItsElementFirst)
{
    std::vector<int> vOut;
    // Leader 4 has element 2, so card 1 of the same element follows. Then come element 1 (5, 2)
    // and element 3 (6, 3). Card 77 is not owned and drops out.
    Saved().SortBattleQueue(vOut, {6, 5, 4, 3, 2, 1, 77}, 4);
    EXPECT_EQ((std::vector<int>{4, 1, 5, 2, 6, 3}), vOut);

    // With a leader that is not owned the output is left untouched, so its old content stays.
    std::vector<int> vUnchanged{8};
    Saved().SortBattleQueue(vUnchanged, {1, 2}, 77);
    EXPECT_EQ(std::vector<int>{8}, vUnchanged);
}

TEST_F(LineUpTest, FightCacheTakesPositionsOneToFive)
{
    Owned(2)->LoadEquip(1, 3001, 4);
    Owned(2)->LoadEquip(4, 3002, 1);
    // Position 6 is filled too, so the null fighter below comes from the cache's own limit and not
    // from an empty place.
    for (int nPos = 1; nPos <= 6; ++nPos)
        Queue().SetBattleCardParam(nPos, nPos);

    CClientBattleCache* pCache = Player().GetClientBattleCache();
    pCache->SetPlayerWithBattleQueue();
    EXPECT_EQ(nullptr, pCache->GetAttackParam(6));
    const MobParam* pFighter = pCache->GetAttackParam(2);
    ASSERT_NE(nullptr, pFighter);
    EXPECT_EQ(MobParam::MOB_PLAYER, pFighter->m_eType);
    EXPECT_EQ(2, pFighter->m_nCardId);
    EXPECT_EQ((std::vector<int>{1, 4}), pFighter->m_vEquip);
}

TEST(ClientBattleCache, RoundsAndDrops)
{
    CClientBattleCache cache;
    MobParam mob;
    mob.m_nPos = 2;
    mob.m_nCardId = 901;
    // The first number of a drop is its kind, 1 for a card and 2 for an item; the second is the
    // id. This gives two cards and one item.
    mob.m_vDrop = {{1, 501}, {2, 77}, {1, 502}};
    cache.AddIndexParam(0, {mob});
    cache.AddIndexParam(0, {}); // the first list stays

    // Starts with one element to show that a failed lookup does not clear the caller's list.
    std::vector<MobParam> vMobs(1);
    EXPECT_FALSE(cache.GetIndexParam(1, vMobs));
    EXPECT_EQ(1u, vMobs.size());
    ASSERT_TRUE(cache.GetIndexParam(0, vMobs));
    ASSERT_EQ(1u, vMobs.size());

    EXPECT_EQ(2, cache.GetDropCardNums(0, 2));
    EXPECT_EQ(1, cache.GetDropItemNums(0, 2));
    EXPECT_EQ((std::vector<int>{501, 502}), cache.GetDropCardItemID(0, 2));
    EXPECT_EQ(std::vector<int>{77}, cache.GetDropItemItemID(0, 2));
    EXPECT_EQ(0, cache.GetDropCardNums(0, 3));
    EXPECT_TRUE(cache.GetDropItemID(5, 2).empty());

    cache.AppendParam(1, 4, 902);
    ASSERT_TRUE(cache.GetIndexParam(1, vMobs));
    EXPECT_EQ(902, vMobs[0].m_nCardId);
    EXPECT_TRUE(vMobs[0].m_vDrop.empty());

    cache.GetDropWon().push_back({2, 88});
    cache.SetStarWon(3);
    // Drops rounds and stars but keeps the won drops, which go only with ClearBattleCache.
    cache.ResetFubenParam();
    EXPECT_EQ(0, cache.GetRoundCount());
    EXPECT_EQ(0, cache.GetStarWon());
    EXPECT_EQ(1u, cache.GetDropWon().size());
    cache.ClearBattleCache();
    EXPECT_TRUE(cache.GetDropWon().empty());
}

} // namespace
