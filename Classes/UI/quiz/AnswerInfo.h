#pragma once

#include <vector>

// One answer talent that the line-up brings into the fight: the phase it is used in (the
// talent record's "type"), its id, the uses left and the cards behind them, oldest first.
struct SCardAnswerTalent
{
    int m_nPhase = 0;
    int m_nTalentId = 0;
    int m_nUses = 0;
    std::vector<int> m_vCardIds;
};

// The player's quiz state in the current fight: the exchange's question ids, the class being
// asked, the difficulties the drawing uses and the line-up's answer talents.
class CAnswerInfo
{
public:
    static constexpr int NO_CLASS = 65535;

    CAnswerInfo() = default;
    virtual ~CAnswerInfo() = default;

    // The round's question ids, in bead order.
    void Clear() { m_vQuestionIds.clear(); }
    void PushQuestion(int nQuestionId) { m_vQuestionIds.push_back(nQuestionId); }
    int GetQuestionCount() const { return static_cast<int>(m_vQuestionIds.size()); }
    // 0 outside the list.
    int GetQuestion(int nIndex) const;

    int GetCurQuestionClass() const { return m_nCurQuestionClass; }
    void SetCurQuestionClass(int nClass) { m_nCurQuestionClass = nClass; }

    // Scene and dynamic difficulty both take the value (the stage's, or a boss talent's).
    void SetCurScenReadDiff(int nDiff)
    {
        m_nSceneDiff = nDiff;
        m_nDynamicDiff = nDiff;
    }
    int GetSceneDiff() const { return m_nSceneDiff; }
    // The bead-difficulty row the drawing uses; 0 draws difficulty-0 questions only.
    int GetDynamicDiff() const { return m_nDynamicDiff; }
    // One lower, but never below 1.
    void DecDynamicDiff();
    void RestoreDynamicDiff() { m_nDynamicDiff = m_nSceneDiff; }

    // Nothing for talent 0. A listed talent gains a use and the card; a new one takes its
    // phase from its record (0 when missing).
    void PushCardTalent(int nTalentId, int nCardId);
    void ClearCardTalent() { m_vCardTalents.clear(); }
    // The first entry of the talent; null when not listed.
    SCardAnswerTalent* GetCardTalent(int nTalentId);
    // The uses left; -1 when not listed.
    int GetCardTalentNums(int nTalentId);
    // One use spent: the oldest card goes, the uses drop but not below 0.
    void DecCardTalentNums(int nTalentId);
    // Entries of the phase with uses left, counted, or the n-th of them (from 0) or null.
    int GetValidTalentNums(int nPhase) const;
    SCardAnswerTalent* GetValidCardTalent(int nPhase, int nIndex);
    SCardAnswerTalent* GetCardTalentByIndex(unsigned uIndex);

private:
    std::vector<int> m_vQuestionIds;
    int m_nCurQuestionClass = NO_CLASS;
    int m_nSceneDiff = 1;
    int m_nDynamicDiff = 1;
    std::vector<SCardAnswerTalent> m_vCardTalents;
};
