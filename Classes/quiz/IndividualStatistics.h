#pragma once

// The player's right and total answers per question class, from the login replies.
class CIndividualStatistics
{
public:
    static constexpr int CLASS_FIRST = 1;
    static constexpr int CLASS_LAST = 8;

    CIndividualStatistics() = default;

    // Classes 1 to 8 back to 0 (a login, before its reply fills them).
    void ClearStatisticalData();
    // One class from the login reply; ignored outside 1 to 8.
    void InitStatisticalParam(int nClass, int nRight, int nTotal);
    // One answered question counted in its class; false when the question is missing or its
    // class is not 1 to 8.
    bool UpdateStatisticalParam(int nQuestionId, bool bRight);
    // The correct rate in percent, min(100, ceil((right + K) * 100 / (total + 100))) with K
    // configuration int 309, so that a player with few answers shows about K; 0 outside 1
    // to 8 or for a divisor that is not above 0.
    int GetStatisticalCorrectRateByType(int nClass) const;

private:
    struct SCount
    {
        int nRight = 0;
        int nTotal = 0;
    };

    static bool IsClass(int nClass) { return nClass >= CLASS_FIRST && nClass <= CLASS_LAST; }

    SCount m_arrCount[CLASS_LAST + 1];
};
