#pragma once

#include <map>
#include <vector>

class CCardData;
class CEffectCombinFollowEvent;
class CInbornSkillParam;

// The talents (inborn skills) of the line-up in a fight: the bonuses an active talent gives
// for the bead the player picked, and the talent effects on the cards. The bonuses go to
// the fight's own hero cards, where the damage formulas read them, and each is remembered
// as added so that undoing takes off exactly that from the same card.
class CCardTalentEffMgr
{
public:
    // How a select ratio applies: operation 1 adds the ratio itself, any other adds the
    // ratio times the card's current property.
    static const int OPE_ADD_VALUE = 1;

    CCardTalentEffMgr() = default;
    CCardTalentEffMgr(const CCardTalentEffMgr&) = delete;
    CCardTalentEffMgr& operator=(const CCardTalentEffMgr&) = delete;

    // After a right answer with the picked bead's class: the bonuses of every live hero's
    // active talent that has a ratio for the class. Bonuses of an earlier add that was not
    // undone stay and are undone with these.
    void AddTalentSkillProp(int nSelectAttr);
    // Takes off every bonus still applied, alive or not; then nothing is applied.
    void DelTalentSkillProp();
    // When the player picks a bead: the talent effect of every live hero whose active
    // talent has a ratio for the class.
    void AddTalentSkillEffect(int nSelectAttr);
    // True; nothing when the slot shows one already, without the battle scene or effect <= 0.
    bool AddEffect(int nPos, int nEffect, int nPoint);
    void DelEffect(int nPos);
    // DelEffect for every live hero.
    void DeleteTalentSkill();
    // The slot's talent effect while it plays; null otherwise.
    CEffectCombinFollowEvent* FindEffect(int nPos) const;
    void Clear();

    // The talent record of the line-up card at the position; null when there is none.
    static const CInbornSkillParam* GetCardInbornSkillParam(int nPos);
    // The element of the line-up card at the position; 0 without one.
    static int GetCardProp(int nPos);

    int GetSelectAttr() const { return m_nSelectAttr; }

private:
    struct SAppliedProp
    {
        int nPos = 0;
        CCardData* pCard = nullptr;
        int nCardId = 0;
        int nProp = 0;
        float fValue = 0.0f;
    };

    // Slot to the id of its talent effect.
    std::map<int, int> m_mapEffect;
    int m_nSelectAttr = 0;
    std::vector<SAppliedProp> m_vApplied;
};
