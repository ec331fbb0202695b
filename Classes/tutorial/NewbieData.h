#pragma once

#include <vector>

#include "player/CardData.h"

// One scripted question of a round: its id, the place of the right answer among the four
// options (0 to 3) and its question class.
struct SNewbieQuesOption
{
    int m_nQuestionId = 0;
    int m_nRightIndex = 0;
    int m_nClass = 0;
};

// The scripted questions of one round, in the order they were added.
struct SNewbieQuestion
{
    int m_nRound = 0;
    std::vector<SNewbieQuesOption> m_vOptions;
};

// The scripted bead colours (element sets) of one round.
struct SRoundBeadColor
{
    int m_nRound = 0;
    std::vector<int> m_vColors;
};

// The scripted first fight: its stage, rounds, cards, monsters, questions and bead colours.
class CNewbieData
{
public:
    // Scripted questions are taken in these fights only.
    static constexpr int FIRST_FIGHT = 1;
    static constexpr int SECOND_FIGHT = 2;
    static constexpr int ROUND_QUESTIONS = 4;

    static constexpr int HERO_COUNT = 6;
    static constexpr int MAX_MOB_POS = 5;
    // Enemy places follow the six hero places in a stand layout.
    static constexpr int MOB_PLACE_OFFSET = 6;
    static constexpr int PLOT_FIGHT_MUSIC = 102;

    CNewbieData() = default;
    CNewbieData(const CNewbieData&) = delete;
    CNewbieData& operator=(const CNewbieData&) = delete;

    // Forgets the last script: the fight cache's stage data and player cards, the line-up,
    // the scripted heroes, questions and bead colours. The stage, the round count and the
    // fight count stay.
    void Clear();

    // The fight's stage, also the player's current stage.
    void SetDuplIDk(int nStage);
    int GetDuplIDk() const { return m_nStageId; }
    // The fight's round count, also the fight state's.
    void SetMaxRound(int nRounds);
    int GetMaxRound() const { return m_nMaxRound; }
    // A monster of a round (0 to the round count) at enemy place 1 to 5, when the stage's
    // stand layout of that round has the place; anything else adds nothing.
    void AppendMob(int nRound, int nPosition, int nCardId);
    // Scripted hero 1 to 6 into the line-up and the fight cache; other slots are ignored.
    void SetHeroCard(int nSlot, int nStars, int nCardId, int nLevel, int nAnger);
    // Null outside 1 to 6.
    const CCardData* GetHeroCard(int nSlot) const;

    // How many scripted fights have begun; 0 = the first comes next.
    int GetFightCount() const { return m_nFightCount; }
    void SetFightCount(int nCount) { m_nFightCount = nCount; }
    // Counts a scripted fight; its exchanges count from 0.
    void CountFight()
    {
        ++m_nFightCount;
        m_nExchangeCount = 0;
    }
    // Starts the scripted fight in the plot-fight state from the data set up. Stops (with
    // one log line) where the in-fight overlay or the answer screen cannot be had.
    void BeginFight();
    // The answer screen's countdown pause, when the screen exists.
    void PauseAnswerCountDown();
    void ContinueAnswerCountDown();

    // Exchanges finished in the current scripted fight, counted by the fight flow.
    int GetExchangeCount() const { return m_nExchangeCount; }
    int AddExchangeCount() { return ++m_nExchangeCount; }

    // Adds a question to the round's record (made at the end when missing). A right-answer
    // index outside 0 to 3 is logged as a script fault and kept as it is.
    void PushQuestion(int nClass, int nRound, int nQuestionId, int nRightIndex);
    // Appends a bead colour to the round's record (made at the end when missing).
    void PushBeadColor(int nRound, int nColor);

    // The ids (classes) of the round's first four questions; empty unless this is the first
    // or second scripted fight and the round has at least four.
    std::vector<int> GetRoundQuestionID(int nRound) const;
    std::vector<int> GetRoundQuestionClass(int nRound) const;
    // Question i of the round; 0 when the round or the question is missing.
    int GetRoundIndexQuestID(int nRound, int nIndex) const;
    int GetRoundIndexQuestClass(int nRound, int nIndex) const;
    // The right-answer index of the first scripted question with that id, over the rounds in
    // order; -1 when none. The class does not narrow the search.
    int GetRightIndex(int nClass, int nQuestionId) const;
    // The round's bead colours; null when the round has none.
    const SRoundBeadColor* GetBeadColor(int nRound) const;
    // One of the round's question ids at random; 0 when the round has none.
    int GetRandomQuestion(int nClass, int nRound) const;

    // The number of the scripted fight under way (1 the first, 2 the second); 0 outside the
    // plot-fight state.
    static int CurPlotFight();

private:
    const SNewbieQuestion* FindRound(int nRound) const;
    const SNewbieQuesOption* FindOption(int nRound, int nIndex) const;
    // The first four questions' field, under GetRoundQuestionID's rule.
    std::vector<int> RoundField(int nRound, int SNewbieQuesOption::*pField) const;

    void SetAnswerCountDownPause(bool bPause);

    int m_nStageId = 0;
    int m_nMaxRound = 0;
    CCardData m_HeroCard[HERO_COUNT];
    int m_nFightCount = 0;
    int m_nExchangeCount = 0;
    std::vector<SNewbieQuestion> m_vQuestions;
    std::vector<SRoundBeadColor> m_vBeadColors;
};
