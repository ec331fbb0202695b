#pragma once

#include <map>
#include <vector>

#include "core/BaseMgr.h"

class CCardData;
class CPerAnswerEffect;
struct SPerAnswerAddFunc;

// The perfect-answer effects of one card: its prepare effect (0 once ended), the show effect
// that follows it, and the PerfectEffect record they come from.
struct SPerAnswerEffectInfo
{
    int nPos = 0;
    int nPrepareEffectId = 0;
    int nShowEffectId = 0;
    int nPerfectEffectId = 0;
};

// Plays the perfect-answer effects of the cards before their perfect-answer attacks, and
// keeps the cards found stunned when they were to act in the current exchange. A perfect
// answer hands the exchange back to the quiz exactly once, when the prepare effects and the
// fight flow's perfect-answer attacks have all ended; an answer that starts nothing hands
// it back at once.
class CPerAnswerCardEffectMgr : public CBaseMgr
{
public:
    // Seconds between the prepare effects of two cards.
    static constexpr float CARD_DELAY_STEP = 0.4f;
    static const int PERFECT_SOUND = 12;

    CPerAnswerCardEffectMgr() = default;
    CPerAnswerCardEffectMgr(const CPerAnswerCardEffectMgr&) = delete;
    CPerAnswerCardEffectMgr& operator=(const CPerAnswerCardEffectMgr&) = delete;

    // A stunned card that was to act; the list lives for one exchange.
    void AddHaveDizzinessCard(CCardData* pCard);
    void ClearDizzinessCard() { m_vDizzinessCards.clear(); }
    bool IsDizzinessCard(const CCardData* pCard) const;
    const std::vector<CCardData*>& GetDizzinessCards() const { return m_vDizzinessCards; }

    // The live heroes covered by the question class and not stunned, the k-th after
    // delay + 0.4 k seconds: their effects and perfect-answer attacks. True when any card
    // was taken.
    bool AddAll(int nQuestionClass, float fDelay);
    // The same for the live enemy cards, without the class and stun tests.
    bool AddMonsterAll(int nQuestionClass, float fDelay);
    bool AddPerAnswerEffect(int nPos, float fDelay);
    void StopPerAnswerEffect(int nPos);
    // Also empties the stunned list; no hand-over follows.
    void StopAll();
    bool AllPrepareEffectEnd() const;
    void OnPrepareEffectEnd(int nEventId);
    // Hands the exchange back to the quiz when one is owed and nothing is left to end.
    void CheckContinue();
    // A new answer: nothing is owed and the answer has not been handed back yet.
    void ResetContinue();
    bool IsWaitingContinue() const { return m_bWaitContinue; }

    // The PerfectSkillEffect record of the line-up card at the position; null when none.
    static const CPerAnswerEffect* GetPerAnswerEffect(int nPos);
    // The buff a perfect-answer skill effect adds; nothing calls it.
    void ProcPerAnswerAddFunc(const CPerAnswerEffect* pEffect);
    void ProcPerAnswerAddBuff(const SPerAnswerAddFunc* pFunc);
    void GetPerAnswerAddBuffTargetList(const SPerAnswerAddFunc* pFunc, std::vector<int>& vSlots) const;

    const SPerAnswerEffectInfo* FindInfo(int nPos) const;
    const std::map<int, SPerAnswerEffectInfo>& GetInfos() const { return m_mapInfo; }

private:
    // Starts the card's effects and attack; false when it is not taken.
    bool AddCard(int nPos, float fDelay);
    // The answer is owed a hand-over; it comes now when nothing is left to end.
    void ArmContinue();

    std::map<int, SPerAnswerEffectInfo> m_mapInfo;
    std::vector<CCardData*> m_vDizzinessCards;
    bool m_bWaitContinue = false;
    bool m_bContinued = false;
};
