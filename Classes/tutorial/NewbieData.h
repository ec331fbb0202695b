#pragma once

#include <vector>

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

    CNewbieData() = default;

    // Forgets the scripted fights' questions and bead colours.
    void Clear();

    // How many scripted fights have begun; 0 = the first comes next.
    int GetFightCount() const { return m_nFightCount; }
    void SetFightCount(int nCount) { m_nFightCount = nCount; }
    // A scripted fight starts: it is counted and its exchanges count from 0.
    void BeginFight()
    {
        ++m_nFightCount;
        m_nExchangeCount = 0;
    }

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

    int m_nFightCount = 0;
    int m_nExchangeCount = 0;
    std::vector<SNewbieQuestion> m_vQuestions;
    std::vector<SRoundBeadColor> m_vBeadColors;
};
