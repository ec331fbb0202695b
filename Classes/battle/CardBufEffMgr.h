#pragma once

#include <map>

#include "battle/CardBufEff.h"

class CEffectCombinFollowEvent;
namespace engine
{
class Ref;
}

// The buff icons of the battle cards: one follow effect per listed buff on the card that
// carries it, by battle slot.
class CCardBufEffMgr
{
public:
    CCardBufEffMgr() = default;
    CCardBufEffMgr(const CCardBufEffMgr&) = delete;
    CCardBufEffMgr& operator=(const CCardBufEffMgr&) = delete;

    // False when the fight flow does not hold the slot alive.
    bool AddBufEff(int nPos, int nBuffId, float fDelay);
    // Removing an immune-to-control icon removes the card's other immune-to-control icons
    // too, as the card's own buff list does; a listed buff without a record ends that sweep.
    void DelBufEff(int nPos, int nBuffId);
    void DelBufEff(int nPos);
    // At fight start and end, forced exit and the last hero's death.
    void DelAllBufEff();
    void SetEffectVisible(int nPos, bool bVisible);
    void SetAllVisible(bool bVisible);

    const SCardBufEff* FindCardBufEff(int nPos) const;
    const std::map<int, SCardBufEff>& GetCardBufEffs() const { return m_mapCardBufEff; }

    // The follow effects that the fight's effect managers put on a card: the combination on
    // the special-effects layer at the card's bind point, rotation 0, with the start delay,
    // marked with the slot, following the card's panel, its type id the point id. Null
    // without the battle scene, its layer or the slot's panel.
    static CEffectCombinFollowEvent* CreateCardEffect(int nPos, int nEffect, int nPoint, float fDelay);
    // Plays it through the effect manager; its id, or 0 when it could not be handed over.
    static int PlayCardEffect(CEffectCombinFollowEvent* pEffect);
    // The follow effect of the id while it runs; null once it has ended.
    static CEffectCombinFollowEvent* FindCardEffect(int nId);
    // Stops the running effect of the id after removing the receiver's callbacks (a null
    // receiver removes none); false when it no longer runs.
    static bool StopCardEffect(int nId, engine::Ref* pReceiver);

private:
    std::map<int, SCardBufEff> m_mapCardBufEff;
};
