#pragma once

#include <map>
#include <vector>

// One answer talent of the line-up: its value and the cards that bring it.
struct SCardTalentInfo
{
    int nValue = 0;
    std::vector<int> vCardIds;
};

// The quiz state of the fight: the line-up's answer talents and the difficulties.
class CAnswerInfo
{
public:
    CAnswerInfo() = default;

    // Nothing for talent 0; the talent's value comes from its answer-talent record.
    void PushCardTalent(int nTalent, int nCardId);
    void ClearCardTalent() { m_mapCardTalent.clear(); }
    const std::map<int, SCardTalentInfo>& GetCardTalentMap() const { return m_mapCardTalent; }

    // The scene difficulty and the current difficulty both take the value.
    void SetCurScenReadDiff(int nDiff)
    {
        m_nSceneDiff = nDiff;
        m_nCurDiff = nDiff;
    }
    int GetSceneDiff() const { return m_nSceneDiff; }
    int GetCurDiff() const { return m_nCurDiff; }

private:
    std::map<int, SCardTalentInfo> m_mapCardTalent;
    int m_nSceneDiff = 0;
    int m_nCurDiff = 0;
};
