/*
 * Checks the numbered slots of CDynamicData and the values built on them: what a clear resets,
 * gold kept as two 32-bit halves, and additions that stop at the type's limit. The plain tests use
 * a CDynamicData of their own; the fixture tests go through a player, because there a level change
 * also reaches the exam logic and posts an event.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "support/PlayerFixture.h"

#include "player/DynamicData.h"
#include "quiz/NewExamLogic.h"

namespace
{

using testsupport::PlayerTest;

TEST(DynamicDataSlots, ClearLeavesTheFightSlotsAndTheReservedOnes)
{
    CDynamicData numbers;
    EXPECT_EQ(-1, numbers.GetCurFubenId());
    EXPECT_EQ(-1, numbers.GetCurMapId());
    EXPECT_EQ(1, numbers.GetSlot(CDynamicData::SLOT_NOVICE_QUESTIONS));

    // 7 differs from both reset values, 0 and -1, so a slot the clear left alone can be told from
    // one it reset.
    for (int i = 0; i < CDynamicData::SLOT_COUNT; ++i)
        numbers.SetSlot(i, 7);
    numbers.SetSignature("hello");
    numbers.ClearDynamicData();

    for (int i = 0; i < CDynamicData::SLOT_COUNT; ++i)
    {
        SCOPED_TRACE(i);
        int nExpected = 0;
        if (i == 3 || i == 7 || i >= 35)
            nExpected = 7;
        else if (i == 9 || i == 10)
            nExpected = -1;
        EXPECT_EQ(nExpected, numbers.GetSlot(i));
    }
    EXPECT_EQ("", numbers.GetSignature());
    EXPECT_FALSE(numbers.GetAcceptFriendApply());

    // Slots outside 0 to 43 read 0 and are not written.
    numbers.SetSlot(44, 5);
    numbers.SetSlot(-1, 5);
    EXPECT_EQ(0, numbers.GetSlot(44));
    EXPECT_EQ(0, numbers.GetSlot(-1));
}

TEST(DynamicDataSlots, GoldIsOneUnsigned64BitValueThatNeverWraps)
{
    CDynamicData numbers;
    const uint64_t uGold = (3ull << 32) | 0xFFFFFFF0ull;
    numbers.SetGold(uGold);
    EXPECT_EQ(uGold, numbers.GetGold());
    EXPECT_EQ(3, numbers.GetSlot(CDynamicData::SLOT_GOLD_HIGH));
    // The low half, 0xFFFFFFF0, reads as -16 through the signed slot, so a single half must not be
    // taken for an amount.
    EXPECT_EQ(static_cast<int32_t>(0xFFFFFFF0u), numbers.GetSlot(CDynamicData::SLOT_GOLD_LOW));

    // The low word carries into the high one.
    numbers.AddGold(0x20);
    // 0xFFFFFFF0 + 0x20 is 0x100000010: the high half goes from 3 to 4 and 0x10 stays in the low
    // one.
    EXPECT_EQ((4ull << 32) | 0x10ull, numbers.GetGold());

    // Spending one more than the balance is refused and changes nothing, while spending exactly
    // the balance succeeds and leaves 0.
    EXPECT_FALSE(numbers.SpendGold(numbers.GetGold() + 1));
    EXPECT_EQ((4ull << 32) | 0x10ull, numbers.GetGold());
    EXPECT_TRUE(numbers.SpendGold(numbers.GetGold()));
    EXPECT_EQ(0u, numbers.GetGold());

    numbers.SetGold(std::numeric_limits<uint64_t>::max() - 1);
    numbers.AddGold(5);
    EXPECT_EQ(std::numeric_limits<uint64_t>::max(), numbers.GetGold());
}

TEST(DynamicDataSlots, AddingToASlotHoldsAtTheIntRange)
{
    CDynamicData numbers;
    numbers.SetSlot(CDynamicData::SLOT_RUNE, std::numeric_limits<int>::max() - 1);
    numbers.AddSlot(CDynamicData::SLOT_RUNE, 10);
    EXPECT_EQ(std::numeric_limits<int>::max(), numbers.GetRune());
    numbers.AddSlot(CDynamicData::SLOT_RUNE, -5);
    // The excess of the first addition is dropped, not remembered, so -5 counts from the maximum
    // itself.
    EXPECT_EQ(std::numeric_limits<int>::max() - 5, numbers.GetRune());
}

class DynamicDataTest : public PlayerTest
{
};

TEST_F(DynamicDataTest, LevelTwoHundredClosesTheExamEveryTime)
{
    Listen("update_open");
    CDynamicData* pNumbers = Player().GetDynamicData();
    CNewExamLogic* pExam = Player().GetNewExamLogic();

    pExam->InitExamParam(3, 12);
    pNumbers->SetCurLevel(199);
    EXPECT_EQ(12, pExam->GetExamIndexByType(3));
    pNumbers->SetCurLevel(200);
    EXPECT_EQ(CNewExamLogic::NO_EXAM, pExam->GetExamIndexByType(3));

    pExam->InitExamParam(3, 12);
    // The level is already 200 here. The reopened exam must close again, so the setter may not
    // return early on an unchanged level.
    pNumbers->SetCurLevel(200);
    EXPECT_EQ(CNewExamLogic::NO_EXAM, pExam->GetExamIndexByType(3));
    EXPECT_EQ(200, pNumbers->GetCurLevel());
    // One post for each of the three SetCurLevel calls, the repeated 200 included.
    EXPECT_EQ(3, PostCount("update_open"));
}

TEST_F(DynamicDataTest, SignatureComesFromTheLoginAndGoesWithTheClear)
{
    CDynamicData* pNumbers = Player().GetDynamicData();
    pNumbers->SetSignature("learning every day");
    EXPECT_EQ("learning every day", pNumbers->GetSignature());
    Player().ResetMem();
    // The pointer was taken before the reset, so ResetMem has to clear the object in place and not
    // replace it.
    EXPECT_EQ("", pNumbers->GetSignature());
}

} // namespace
