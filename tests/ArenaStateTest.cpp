/*
 * Checks how the arena turns recorded answers into a replay, a ranking and an entry decision.
 * Participants are created at a place in the list and given an index of their own, then receive
 * one record per round, which replay and sorting read. A record is cumulative: it holds the totals
 * up to the end of its round, so a single round is the difference from the record before. The
 * replay draws from the shared random generator, which must be seeded again before a sequence is
 * compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/PlayerFixture.h"

#include "Support/Utility.h"
#include "UI/framework/PromptHelper.h"
#include "arena/AnswerParam.h"
#include "arena/ArenaHelper.h"
#include "arena/ArenaPlayer.h"
#include "battle/BattleHelper.h"
#include "core/ObjectPoolMgr.h"
#include "game/GameLogicMgr.h"
#include "tables/ArenaData.h"
#include "tables/ConfigInfo.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/Prompt.h"

// The arena state: the replay of the other participants' answers, the round ranking, the choice
// of the arena by points and the entry check.

namespace
{
class ArenaStateTest : public testsupport::PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        CObjectPoolMgr::m_pInstance = new CObjectPoolMgr();
    }

    CArenaHelper& Arena() { return *Player().GetArenaHelper(); }

    // Place and index are separate: sorting moves a participant to another place while its index
    // stays, which is how the tests recognise it. Creating at an occupied place has to give a
    // participant without the old records, because the permutation loop reuses the same places.
    CArenaPlayer* Participant(int nPos, int nIndex)
    {
        CArenaPlayer* pPlayer = Arena().CreateArenaPlayer(nPos);
        pPlayer->m_nIndex = nIndex;
        return pPlayer;
    }

    std::vector<int> Order()
    {
        std::vector<int> vOrder;
        for (int i = 0; i < CArenaHelper::PARTICIPANT_COUNT; ++i)
            vOrder.push_back(Arena().GetArenaPlayerByPos(i)->m_nIndex);
        return vOrder;
    }

    // Both limits belong to the range, and an upper limit of 0 leaves it open, as 5000 points
    // falling into the range from 2000 shows.
    void AddArena(int nId, int nLow, int nHigh, int nStage)
    {
        CArenaData* pArena = AddRecord<CArenaData>(TABLE_ARENA, nId);
        pArena->SetLowerLimit(nLow);
        pArena->SetUpperLimit(nHigh);
        pArena->SetStageId(nStage);
    }

    // The text of the next queued notice, "" when none.
    std::string NextNotice()
    {
        CPromptHelper::SPrompt prompt;
        return Logic()->GetPromptHelper()->PopNotice(prompt) ? prompt.strText : std::string();
    }
    static CGameLogicMgr* Logic() { return CGameLogicMgr::m_pInstance; }
};

// The draws of Random(0, 99) that a seed gives, in order.
std::vector<int> Draws(long nSeed, int nCount)
{
    SeedRandom(nSeed);
    std::vector<int> vDraws;
    for (int i = 0; i < nCount; ++i)
        vDraws.push_back(Random(0, 99));
    return vDraws;
}
} // namespace

TEST_F(ArenaStateTest, ReplayFollowsTheRecordsAndTheSeededDraws)
{
    CArenaPlayer* pOther = Participant(0, 0);
    // After round 0: 4 answers, 1230 hundredths of a second, 3 right. The next record counts from
    // the start again, with 7 answers in total.
    ASSERT_TRUE(pOther->PushArenaAnswer(0, 4, 1230, 3));
    ASSERT_TRUE(pOther->PushArenaAnswer(1, 7, 2000, 5));

    float fTime = 0.0f;
    int nAnswers = 0;
    pOther->GetAnswerTimeByRound(1, fTime, nAnswers);
    // 2000 - 1230 = 770 hundredths, so 7.7 s, and 7 - 4 = 3 answers.
    EXPECT_FLOAT_EQ(7.7f, fTime);
    EXPECT_EQ(3, nAnswers);

    for (long nSeed : {1L, 7L, 42L, 2024L})
    {
        // The shown counts run across both rounds and decide what is left, so each seed must start
        // them at zero.
        pOther->m_nShowRightNum = 0;
        pOther->m_nShowWrongNum = 0;
        const std::vector<int> vDraws = Draws(nSeed, 16);
        SeedRandom(nSeed);
        size_t nDrawn = 0;
        // Each step: the round and the round time every answer of it shows.
        struct SStep
        {
            int nRound;
            float fTime;
        };
        for (SStep step : {SStep{0, 12.3f}, SStep{0, 12.3f}, SStep{0, 12.3f}, SStep{0, 12.3f}, SStep{1, 7.7f},
                           SStep{1, 7.7f}, SStep{1, 7.7f}})
        {
            const AnswerParam* pRecord = pOther->GetAnswerParamByRoundNum(step.nRound);
            const int nRemaining = pRecord->m_nAnswerNum - pOther->m_nShowRightNum - pOther->m_nShowWrongNum;
            const int nRightLeft = pRecord->m_nRightNum - pOther->m_nShowRightNum;
            // The chance in percent that the next answer is right: right ones left over answers
            // left, in whole numbers. 3 of 4 gives 75; after round 0, 2 of 3 gives 66. When just
            // right ones remain it is 100, above any draw of 0 to 99; when none remain, -1 stands
            // for wrong without a draw. So the counts meet the record exactly, whatever the seed.
            const int nThreshold = nRightLeft > 0 ? 100 * nRightLeft / nRemaining : -1;
            if (step.nRound == 0 && pOther->m_nShowRightNum + pOther->m_nShowWrongNum == 0)
            {
                EXPECT_EQ(75, nThreshold);
            }
            if (step.nRound == 1 && pOther->m_nShowRightNum == 3 && pOther->m_nShowWrongNum == 1)
            {
                EXPECT_EQ(66, nThreshold);
            }
            EXPECT_FALSE(pOther->GetIsPassedByRound(step.nRound));
            float fShown = 0.0f;
            bool bRight = false;
            pOther->GetAnswerInfoByRound(step.nRound, fShown, bRight);
            EXPECT_FLOAT_EQ(step.fTime, fShown);
            const bool bExpected = nThreshold >= 0 && vDraws[nDrawn] < nThreshold;
            if (nThreshold >= 0)
                ++nDrawn;
            EXPECT_EQ(bExpected, bRight) << "seed " << nSeed;
        }
        // Every recorded answer was replayed: passed, and the generator moved once per draw only.
        EXPECT_TRUE(pOther->GetIsPassedByRound(0));
        EXPECT_TRUE(pOther->GetIsPassedByRound(1));
        EXPECT_EQ(vDraws[nDrawn], Random(0, 99));
        EXPECT_EQ(5, pOther->m_nShowRightNum);
        EXPECT_EQ(2, pOther->m_nShowWrongNum);
        // Nothing more to replay: no time, no count.
        float fShown = 0.0f;
        bool bRight = false;
        pOther->GetAnswerInfoByRound(1, fShown, bRight);
        EXPECT_EQ(0.0f, fShown);
    }
}

TEST_F(ArenaStateTest, RightAnswersUsedUpAnswerWrongWithoutADraw)
{
    CArenaPlayer* pOther = Participant(0, 0);
    pOther->PushArenaAnswer(0, 3, 900, 0);
    SeedRandom(5);
    // The first draw after the seed is a marker: if it still comes next after the three answers,
    // none of them drew.
    const int nFirst = Random(0, 99);
    SeedRandom(5);
    for (int i = 0; i < 3; ++i)
    {
        float fTime = 0.0f;
        bool bRight = true;
        pOther->GetAnswerInfoByRound(0, fTime, bRight);
        EXPECT_FALSE(bRight);
    }
    EXPECT_EQ(nFirst, Random(0, 99));
    // Without the record of round 0, round 1 gives nothing and counts as passed.
    CArenaPlayer* pGap = Participant(1, 1);
    pGap->PushArenaAnswer(1, 5, 800, 5);
    float fTime = -1.0f;
    int nAnswers = -1;
    pGap->GetAnswerTimeByRound(1, fTime, nAnswers);
    EXPECT_EQ(-1.0f, fTime);
    EXPECT_EQ(-1, nAnswers);
    EXPECT_TRUE(pGap->GetIsPassedByRound(2));
    // Rounds outside 0 to 5 are refused; a reset hands the records back to the pool.
    EXPECT_FALSE(pGap->PushArenaAnswer(6, 1, 1, 1));
    EXPECT_FALSE(pGap->PushArenaAnswer(-1, 1, 1, 1));
    // pGap holds one record, that of round 1; the refused pushes took none, so the reset must free
    // exactly one.
    const size_t nFree = CObjectPoolMgr::m_pInstance->GetAnswerParamPool().GetFreeCount();
    pGap->Reset();
    EXPECT_EQ(nFree + 1, CObjectPoolMgr::m_pInstance->GetAnswerParamPool().GetFreeCount());
    EXPECT_EQ(-1, pGap->m_nIndex);
}

TEST_F(ArenaStateTest, RankingIsFewerAnswersThenLessTimeAndStable)
{
    // Sorting ranks by the records of the battle's current round, so the index has to match the
    // round pushed below.
    Player().GetBattleHelper()->SetRoundIndex(0);
    Participant(0, 0)->PushArenaAnswer(0, 6, 900, 6);
    Participant(1, 1)->PushArenaAnswer(0, 6, 850, 6);
    Participant(2, 2)->PushArenaAnswer(0, 5, 2000, 5);
    for (int i = 3; i < 10; ++i)
        Participant(i, i)->PushArenaAnswer(0, 7, 100 * i, 1);
    Arena().SortArenaPlayer();
    // Participant 2 leads with 5 answers in spite of its time of 2000; 1 and 0 have 6 each, and
    // 850 comes before 900; the rest have 7 answers and times from 300 to 900.
    EXPECT_EQ((std::vector<int>{2, 1, 0, 3, 4, 5, 6, 7, 8, 9}), Order());

    // One participant lacks the round's record: last, whatever order the list starts in.
    std::vector<int> vStart = {0, 1, 2, 3, 4};
    const std::vector<int> vRecords = {0, 400, 300, 200, 100}; // index 0 has none
    std::vector<int> vExpected;
    // vStart begins in ascending order, so the loop visits all 120 orders. If a missing record
    // merely counted as equal to everything, the comparison would not be a consistent order and
    // the result could depend on the start.
    do
    {
        for (int nPos = 0; nPos < 10; ++nPos)
        {
            CArenaPlayer* pPlayer = Participant(nPos, nPos < 5 ? vStart[nPos] : nPos);
            if (nPos >= 5)
                pPlayer->PushArenaAnswer(0, 9, 10000 + nPos, 0);
            else if (vStart[nPos] != 0)
                pPlayer->PushArenaAnswer(0, 4, vRecords[vStart[nPos]], 0);
        }
        Arena().SortArenaPlayer();
        const std::vector<int> vOrder = Order();
        if (vExpected.empty())
            vExpected = vOrder;
        ASSERT_EQ(vExpected, vOrder);
    } while (std::next_permutation(vStart.begin(), vStart.end()));
    // Times 100, 200, 300 and 400 belong to 4, 3, 2 and 1; then come those with 9 answers, and
    // last 0 without a record.
    EXPECT_EQ((std::vector<int>{4, 3, 2, 1, 5, 6, 7, 8, 9, 0}), vExpected);
}

TEST_F(ArenaStateTest, ArenaChoiceByPointsAndTheEntryCheckOrder)
{
    AddArena(1, 0, 999, 301);
    AddArena(2, 1000, 1999, 302);
    AddArena(3, 2000, 0, 303);
    struct SCase
    {
        int nPoints;
        int nArena;
    };
    // 999 and 1000 lie on the two sides of a border; -1 is below each range and gives 0. It comes
    // last because the refusal that follows needs points without an arena.
    for (SCase c : {SCase{1000, 2}, SCase{5000, 3}, SCase{999, 1}, SCase{-1, 0}})
    {
        Arena().m_nArenaPoint = c.nPoints;
        EXPECT_EQ(c.nArena, Arena().GetEnterArenaId()) << c.nPoints;
    }
    // No arena: refused without a word, the arena id untouched.
    Arena().m_nArenaId = 7;
    EXPECT_FALSE(Arena().EnterAreanCheck());
    EXPECT_EQ(7, Arena().m_nArenaId);
    EXPECT_EQ("", NextNotice());

    CPrompt* pUsedUp = AddRecord<CPrompt>(TABLE_PROMPT, EPrompt_ArenaEntriesUsed);
    pUsedUp->SetInfo("no races left");
    pUsedUp->SetType(PROMPT_TYPE_NOTICE);
    CPrompt* pLevel = AddRecord<CPrompt>(TABLE_PROMPT, EPrompt_EntryCheck);
    pLevel->SetInfo("level too low");
    pLevel->SetType(PROMPT_TYPE_NOTICE);
    AddRecord<CConfigInfo>(TABLE_CONFIG, EConfig_ArenaEntriesDay)->SetInfo("5");
    CFubenBase* pStage = AddStage(302);
    pStage->SetThew(6);
    pStage->SetNeedLevel(10);
    Arena().m_nArenaPoint = 1500;
    CDynamicData* pData = Player().GetDynamicData();
    pData->SetSlot(CDynamicData::SLOT_THEW, 0);
    pData->SetSlot(CDynamicData::SLOT_LEVEL, 20);

    // The day's races used up: prompt 27 although the stamina is short as well.
    pData->SetSlot(CDynamicData::SLOT_ARENA_ENTRIES, 5);
    EXPECT_FALSE(Arena().EnterAreanCheck());
    // Once an arena is found its id is stored, even if the entry is then refused.
    EXPECT_EQ(2, Arena().m_nArenaId);
    EXPECT_EQ("no races left", NextNotice());

    // 4 of 5 races and 6 stamina for a cost of 6 both just suffice, so the level, 9 against 10, is
    // what refuses.
    pData->SetSlot(CDynamicData::SLOT_ARENA_ENTRIES, 4);
    pData->SetSlot(CDynamicData::SLOT_THEW, 6);
    pData->SetSlot(CDynamicData::SLOT_LEVEL, 9);
    EXPECT_FALSE(Arena().EnterAreanCheck());
    EXPECT_EQ("level too low", NextNotice());
    pData->SetSlot(CDynamicData::SLOT_LEVEL, 10);
    EXPECT_TRUE(Arena().EnterAreanCheck());
    EXPECT_EQ("", NextNotice());
}

TEST_F(ArenaStateTest, DayResetAndPlayerRecordsOnParticipantNine)
{
    CDynamicData* pData = Player().GetDynamicData();
    pData->SetSlot(CDynamicData::SLOT_ARENA_ENTRIES, 3);
    pData->SetSlot(CDynamicData::SLOT_FINAL_ENTRIES, 2);
    Arena().ResetDayData();
    EXPECT_EQ(0, pData->GetSlot(CDynamicData::SLOT_ARENA_ENTRIES));
    EXPECT_EQ(0, pData->GetSlot(CDynamicData::SLOT_FINAL_ENTRIES));

    // Before a race the player is no participant yet.
    Arena().UpdateArenaAnswer(0, 4, 1234, 3);
    EXPECT_EQ(nullptr, Arena().GetArenaPlayer(9));
    // GetArenaPlayer searches by index, unlike GetArenaPlayerByPos: the player's record goes to
    // index 9, here at place 0.
    Participant(0, 9);
    Arena().UpdateArenaAnswer(0, 4, 1234, 3);
    // A second update for the same round replaces the record, so there is still one round, with 5
    // answers rather than 9.
    Arena().UpdateArenaAnswer(0, 5, 1500, 4);
    const AnswerParam* pRecord = Arena().GetArenaPlayer(9)->GetAnswerParamByRoundNum(0);
    ASSERT_NE(nullptr, pRecord);
    EXPECT_EQ(5, pRecord->m_nAnswerNum);
    EXPECT_EQ(1, Arena().GetArenaPlayer(9)->GetAnswerRoundCount());
    EXPECT_EQ(nullptr, Arena().GetArenaPlayer(10));
    EXPECT_EQ(nullptr, Arena().CreateArenaPlayer(10));
}
