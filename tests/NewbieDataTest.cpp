/*
 * Fills one CNewbieData with scripted questions and bead colours, then reads it back by fight,
 * round, index and question id. As the getters show, PushQuestion takes class, round, question id
 * and right index. The list getters depend on the fight count set beforehand and stay empty for a
 * round of three questions, whereas the index and id lookups still answer for such a round.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/PlayerFixture.h"

#include "game/GameLogicMgr.h"
#include "tutorial/NewbieData.h"

namespace
{

using NewbieDataTest = testsupport::PlayerTest;

} // namespace

TEST_F(NewbieDataTest, ScriptedRoundsGiveTheirQuestionsInTheFirstTwoFightsOnly)
{
    CNewbieData data;
    for (int i = 0; i < 4; ++i)
        data.PushQuestion(i + 1, 0, 10 + i, i);
    data.PushQuestion(5, 1, 20, 1);
    data.PushQuestion(6, 1, 21, 2);
    data.PushQuestion(7, 1, 11, 0); // also in round 0
    data.PushQuestion(8, 2, 30, 4); // kept, with a log line
    data.PushBeadColor(1, 5);
    data.PushBeadColor(1, 7);

    struct SCase
    {
        int nFight;
        int nRound;
        std::vector<int> vIds;
        std::vector<int> vClasses;
    };
    const SCase cases[] = {
        {0, 0, {}, {}},
        {1, 0, {10, 11, 12, 13}, {1, 2, 3, 4}},
        {2, 0, {10, 11, 12, 13}, {1, 2, 3, 4}},
        {3, 0, {}, {}},
        {1, 1, {}, {}}, // three questions only
        {1, 5, {}, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "fight " << c.nFight << " round " << c.nRound);
        data.SetFightCount(c.nFight);
        EXPECT_EQ(c.vIds, data.GetRoundQuestionID(c.nRound));
        EXPECT_EQ(c.vClasses, data.GetRoundQuestionClass(c.nRound));
    }
    // Round 1 holds ids 20, 21 and 11 at indexes 0 to 2, so index 3 gives 0, as does round 4,
    // which has no questions.
    EXPECT_EQ(21, data.GetRoundIndexQuestID(1, 1));
    EXPECT_EQ(7, data.GetRoundIndexQuestClass(1, 2));
    EXPECT_EQ(0, data.GetRoundIndexQuestID(1, 3));
    EXPECT_EQ(0, data.GetRoundIndexQuestClass(4, 0));
    EXPECT_EQ(1, data.GetRightIndex(0, 11)); // the earlier round's
    EXPECT_EQ(4, data.GetRightIndex(8, 30));
    EXPECT_EQ(-1, data.GetRightIndex(1, 99));
    ASSERT_NE(nullptr, data.GetBeadColor(1));
    EXPECT_EQ((std::vector<int>{5, 7}), data.GetBeadColor(1)->m_vColors);
    EXPECT_EQ(nullptr, data.GetBeadColor(0));
    // Round 2 has a single question, so the random pick can only be 30.
    EXPECT_EQ(30, data.GetRandomQuestion(0, 2));
    EXPECT_EQ(0, data.GetRandomQuestion(0, 9));

    int nLogged = 0;
    for (const std::string& strLine : LogLines())
        nLogged += strLine.find("PushQuestion") != std::string::npos ? 1 : 0;
    // Of the eight pushes, just the one with right index 4 is logged.
    EXPECT_EQ(1, nLogged);

    data.Clear();
    EXPECT_EQ(-1, data.GetRightIndex(0, 10));
    EXPECT_EQ(nullptr, data.GetBeadColor(1));
}
