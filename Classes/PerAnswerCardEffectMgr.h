#pragma once

#include <vector>

#include "BaseMgr.h"

class CCardData;

// Card effects triggered by each answer, and the cards found stunned when they were to act
// in the current exchange.
class CPerAnswerCardEffectMgr : public CBaseMgr
{
public:
    CPerAnswerCardEffectMgr() = default;

    // A stunned card that was to act; the list lives for one exchange.
    void AddHaveDizzinessCard(CCardData* pCard);
    void ClearDizzinessCard() { m_vDizzinessCards.clear(); }
    // Stops the per-answer card effects; none plays before they are staged.
    void StopAll() {}
    bool IsDizzinessCard(const CCardData* pCard) const;
    const std::vector<CCardData*>& GetDizzinessCards() const { return m_vDizzinessCards; }

private:
    std::vector<CCardData*> m_vDizzinessCards;
};
