#pragma once

#include <vector>

#include "cards/EquipData.h"
#include "player/CardBattleParam.h"

// One card as the client computes it: ids, level, stars and experience, eighteen properties
// split into a base part (from the card record) and a dynamic part (talents, equipment and
// buffs), six equipment slots, anger, and its state in a fight. The owned cards and the fight
// state's cards are separate objects; a fight only ever changes its own.
class CCardData
{
public:
    static constexpr int PROP_COUNT = 18;
    static constexpr int EQUIP_SLOT_COUNT = 6;
    static constexpr int NO_ANGER_NEED = 100000;

    enum EProperty
    {
        PROP_HP = 0,
        PROP_ATTACK = 1,
        PROP_ATTACK_BONUS = 2, // per mille of the base attack
        PROP_FIRE_RESIST = 3,
        PROP_THUNDER_RESIST = 4,
        PROP_WATER_RESIST = 5,
        PROP_HEAL_GIVEN = 6,
        PROP_HEAL_TAKEN = 7,
        PROP_CRIT_RATE = 10,
        PROP_CRIT_RESIST = 11,
        PROP_HP_BONUS = 17, // per mille of the base health
    };

    CCardData();
    CCardData(const CCardData&) = delete;
    CCardData& operator=(const CCardData&) = delete;

    // Values; 0 outside 0 to 17.
    float GetPropertyValue(int nIndex) const;
    float GetEquipPropertyValue(int nIndex) const; // the dynamic part
    float GetBaseProperty(int nIndex) const;
    int GetCardCombatValue() const;
    int GetCardEquipCombatValue() const;
    // Ignored outside 0 to 17; a reduction never leaves the value below 0.
    void AddDynamicProperty(int nIndex, float fValue);
    void ReduceDynamicProperty(int nIndex, float fValue);

    bool IsDead() const { return m_BattleParam.m_nHp <= 0; }
    // The active-skill counter goes down by one, not below 0.
    void AddAnswerNum();

    // False when the card has no record; else sets the card id and its hero type.
    bool SetCardItemID(int nCardId);
    int GetCardItemID() const { return m_nCardId; }
    int GetCardItemType() const { return m_nHeroType; }
    int GetLevel() const { return m_nLevel; }
    void SetLevel(int nLevel) { m_nLevel = nLevel; }
    int GetStars() const { return m_nStars; }
    void SetStars(int nStars) { m_nStars = nStars; }
    int GetExp() const { return m_nExp; }
    void SetExp(int nExp) { m_nExp = nExp; }

    // Reads of the card record; the bracketed value when it is missing.
    int GetCardMaxLevel() const;      // "maxlv" (0)
    int GetCommonSkillID() const;     // "skill1" (0)
    int GetInbornSkillID() const;     // "talentskill" (0)
    int GetActiveSkillID() const;     // "skill2" (0)
    int GetCardEnhancedLevel() const; // "source" (0)
    int GetCardMainProperty() const;  // element "attr" (-1)
    int GetCardLeaderShip() const;    // "cost" (0)
    // The experience that passes the level (card level table); 0 when missing.
    int GetCardCurLevelMaxExp(int nLevel) const;

    // Equipment slots 0 to 5. None of these recomputes the properties: callers call
    // RefreshProperty.
    void LoadEquip(int nSlot, int nEquipId, int nLevel);
    bool EquipIntensify(int nSlot, int nLevel);
    int GetCurEquipID(int nSlot) const;    // 0 outside 0 to 5
    int GetCurEquipLevel(int nSlot) const; // -1 outside 0 to 5
    // Puts the equipment the card record asks for in the slot.
    bool AddEquip(int nSlot, int nLevel);
    void DeleteAllEquip();
    bool IsEquipAll() const;

    // Anger, capped by the "needanger" of the card's active skill; unchanged when the card has
    // no active skill with a record.
    void SetCurAngerNums(int nAnger);
    void IncCurAngerNums();
    void AngerNumsMax();
    int GetCurAngerNums() const { return m_nAnger; }
    // The anger need; NO_ANGER_NEED without an active skill record.
    int GetFullAngerNums() const;

    // Buffs of the buff table. Adding replaces the same buff (and any immune-to-control buff
    // when the new one is of that kind); the ids of the buffs removed are appended to the lists.
    bool AddCardBuffer(int nBuffId);
    void DelCardBuffer(int nBuffId);
    void DoCardBufferRound(std::vector<int>& vEnded);
    void ClearAllBuffer(bool bAll, std::vector<int>& vRemoved);

    // All properties from the records again: buffs removed, base from the card record, then
    // the passive talent, then the equipment.
    void RefreshProperty();
    void CountBaseProperty();
    void CountPassiveProperty();
    void CountEquipProperty();

    // Back to an empty card.
    void ResetCardData();
    // The fight state back to out-of-fight, buffs removed.
    void ResetCardBattleData();

    CardBattleParam& GetBattleParam() { return m_BattleParam; }
    const CardBattleParam& GetBattleParam() const { return m_BattleParam; }

private:
    static bool IsProp(int nIndex) { return nIndex >= 0 && nIndex < PROP_COUNT; }
    static bool IsEquipSlot(int nSlot) { return nSlot >= 0 && nSlot < EQUIP_SLOT_COUNT; }
    // The anger need of the active skill; false without one.
    bool GetAngerNeed(int& nNeed) const;
    // Applies (bApply) or undoes the extra properties of a buff record.
    void ApplyBufferProps(int nBuffId, bool bApply);
    void ResetProperty();

    int m_nCardId;
    int m_nHeroType;
    int m_nLevel;
    int m_nStars;
    int m_nExp;
    int m_nReserved;
    float m_fBaseProp[PROP_COUNT];
    float m_fDynamicProp[PROP_COUNT];
    CEquipData m_Equip[EQUIP_SLOT_COUNT];
    int m_nAnger;
    CardBattleParam m_BattleParam;
};
