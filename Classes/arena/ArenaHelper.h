#pragma once

#include <map>

// The player's answers of one arena round: questions answered, answer time in hundredths of
// a second and right answers.
struct SArenaAnswer
{
    int nAnswered = 0;
    int nTime = 0;
    int nRight = 0;
};

// The arena state.
class CArenaHelper
{
public:
    CArenaHelper() = default;

    // The arena and tournament entries of today (player numbers 24 and 25) back to 0.
    void ResetDayData();
    // Ten empty participants and no rankings; the arena replies fill them.
    void Reset()
    {
        m_mapPlayerAnswer.clear();
        m_nLeaguePoints = 0;
    }
    // Shows who passed on the participant answer screen, when it is open.
    void CreatePassEffect() {}
    // The arena's answer display when the player chooses a bead, and its end at a time-out;
    // counted until the arena screens show them.
    void CreateArenaAnswerEffect() { ++m_nAnswerEffects; }
    void HideArenaAnswerInfo() { ++m_nAnswerInfoHides; }
    int GetAnswerEffectCount() const { return m_nAnswerEffects; }
    int GetAnswerInfoHideCount() const { return m_nAnswerInfoHides; }

    void SetIsAnswered(bool bAnswered) { m_bAnswered = bAnswered; }
    // The league points the login reports.
    void SetLeaguePoints(int nPoints) { m_nLeaguePoints = nPoints; }
    int GetLeaguePoints() const { return m_nLeaguePoints; }
    bool GetIsAnswered() const { return m_bAnswered; }

    // The player's answers when an arena round is won; a round stored again is replaced.
    void UpdateArenaAnswer(int nRound, int nAnswered, int nTime, int nRight);
    // Null for a round not stored.
    const SArenaAnswer* GetPlayerAnswer(int nRound) const;

    // The arena of the player's arena points: the first row of the arena table, by id, whose
    // range holds them (an upper limit of 0 or less has no top); 0 when none does.
    int GetEnterArenaId() const;
    // Asks for the ranking page of the player's arena (request 219 with arena 0, page 0).
    bool GetArenaRank() const;

    // The player's standing number that selects the arena; the login replies set it.
    int m_nArenaPoint = 0;
    // The arena being raced; -1 after the forward that follows a fight.
    int m_nArenaId = 0;

private:
    int m_nAnswerEffects = 0;
    int m_nAnswerInfoHides = 0;
    bool m_bAnswered = false;
    int m_nLeaguePoints = 0;
    std::map<int, SArenaAnswer> m_mapPlayerAnswer;
};
