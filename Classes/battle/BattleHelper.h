#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "battle/ClientBattleCache.h"

class CBattleData;
class CCardData;
class CSkillParam;
struct SAttackEffect;
struct SSkillFuncData;

// The two sides whose buffs tick.
enum BattleParty
{
    BattleParty_Player = 1,
    BattleParty_Enemy = 2,
};

// The state of the fight in progress. It owns one fight card per battle slot (1 to 6 the
// player's side, 7 to 11 the enemy side, enemy place k being slot k + 6) and loads them from
// the fight cache, so a fight never touches the player's owned cards. It also resolves
// every skill use at once: targets, damage, heals, buffs, deaths, anger and hurt change the
// fight cards immediately and each use leaves one CBattleData with the fight flow for the
// staging. Main thread only.
class CBattleHelper
{
public:
    static constexpr int MIN_SLOT = 1;
    static constexpr int MAX_HERO_SLOT = 6;
    static constexpr int MAX_SLOT = 11;
    static constexpr int ENEMY_SLOT_OFFSET = 6;
    static constexpr int MAX_ENEMY_PLACE = 5;

    CBattleHelper();
    ~CBattleHelper();
    CBattleHelper(const CBattleHelper&) = delete;
    CBattleHelper& operator=(const CBattleHelper&) = delete;

    // Empty cards for slots 1 to 6, or 7 to 11.
    void ResetBattleParam();
    void ResetAIBattleParam();
    void ResetHeroLiveParam() { m_mapHeroLive.clear(); }
    void ResetAILiveParam() { m_mapEnemyLive.clear(); }

    // Loads a hero slot (1 to 6) or an enemy place (1 to 5); false, and the slot stays out of
    // the live map, when it cannot be loaded or loads with no health.
    bool SetConfigtBattle(int nSlot, int nCardId, MobParam::EMobType eType, int nStars, int nLevel,
                          const std::vector<int>& vEquip);
    bool SetAIConfigBattle(int nPlace, int nCardId, MobParam::EMobType eType, int nStars, int nLevel,
                           const std::vector<int>& vEquip);

    void AddHeroLiveParam(int nSlot) { m_mapHeroLive[nSlot] = true; }
    void AddAILiveParam(int nSlot) { m_mapEnemyLive[nSlot] = true; }
    bool DeleteHeroLiveParam(int nSlot) { return m_mapHeroLive.erase(nSlot) != 0; }
    bool DeleteAILiveParam(int nSlot) { return m_mapEnemyLive.erase(nSlot) != 0; }
    int GetHeroLiveNum() const { return static_cast<int>(m_mapHeroLive.size()); }
    int GetAILiveNum() const { return static_cast<int>(m_mapEnemyLive.size()); }

    // Null outside 1 to 11.
    CCardData* GetCardData(int nSlot) const;
    bool IsLastRound() const { return m_nRoundCount == m_nRoundIndex + 1; }

    int GetRoundIndex() const { return m_nRoundIndex; }
    void SetRoundIndex(int nRound) { m_nRoundIndex = nRound; }
    int GetRoundCount() const { return m_nRoundCount; }
    void SetRoundCount(int nCount) { m_nRoundCount = nCount; }
    int GetExchangeCount() const { return m_nExchangeCount; }
    void SetExchangeCount(int nCount) { m_nExchangeCount = nCount; }
    int GetAnswerCount() const { return m_nAnswerCount; }
    void SetAnswerCount(int nCount) { m_nAnswerCount = nCount; }
    int GetTotalHurt() const { return m_nTotalHurt; }
    void SetTotalHurt(int nHurt) { m_nTotalHurt = nHurt; }
    int GetRightAnswerCount() const { return m_nRightAnswerCount; }
    void SetRightAnswerCount(int nCount) { m_nRightAnswerCount = nCount; }

    // Enemy slots recorded as dead in the fight; 0 outside the list.
    void SetMonsterDiePos(int nSlot) { m_vMonsterDie.push_back(nSlot); }
    int GetMonsterDiePos(int i) const;
    int GetMonsterDiePosSize() const { return static_cast<int>(m_vMonsterDie.size()); }
    void ClearMonsterDiePos() { m_vMonsterDie.clear(); }
    // Enemy slots that died in the current round, each once.
    void PushCurRoundMonsterDie(int nSlot);
    bool IsCurRoundMonsterDie(int nSlot) const;
    void ClearCurRoundMonsterDie() { m_vCurRoundDie.clear(); }

    bool GetOtherCurRoundRight() const { return m_bOtherRight; }
    void SetOtherCurRoundRight(bool bRight) { m_bOtherRight = bRight; }
    // The place (1 to 5) of the enemy killed last when its kill left none alive; 0 = none.
    int GetLastKillPlace() const { return m_nLastKillPlace; }
    void SetLastKillPlace(int nPlace) { m_nLastKillPlace = nPlace; }
    int GetDropGold() const { return m_nDropGold; }
    void SetDropGold(int nGold) { m_nDropGold = nGold; }
    int GetDropItemNum() const { return m_nDropItemNum; }
    void SetDropItemNum(int nNum) { m_nDropItemNum = nNum; }

    // The first place whose live card the player chose as target; 0 when none.
    int GetMobPriorAttackPos() const;
    // The enemy of the place may use its active skill now; a stunned one is registered as
    // stunned and may not.
    bool MobCansUseActiveSkill(int nPlace);
    // The places of the live enemies in the order they act: those that may use their active
    // skill now first, each group by ascending place.
    void GetEnemyActionOrder(std::vector<int>& vPlaces);

    // Damage dealt by each slot (1 to 11) in its current skill use. A slot that never began a
    // use reads 10000; a use starts its caster at 0 (ClearPosHurt).
    void PushPosHurt(int nSlot, float fValue);
    float GetPosHurt(int nSlot) const;
    void ClearPosHurt(int nSlot);
    // Counts hero damage against enemy cards into the total hurt.
    void CalTotalHurt(CCardData* pAttacker, CCardData* pTarget, int nValue);

    // Anger of live cards, capped by each card's active-skill need.
    void IncHeroCardAngerNums();
    void IncEnemoyPlayerCardAngerNums();
    void ClearHeroCardAnger(int nSlot);
    void ClearEnemoyPlayerCardAnger(int nSlot);
    // Slots 1 to 5: slot 6 keeps its anger.
    void ClearAllHeroCardAnger();
    void ClearAllEnemoyPlayerAnger();
    int GetHeroCardAngerNums(int nSlot) const;
    // Every enemy's active-skill counter goes down by one.
    void IncAICardActiveSkillCD();

    // One round of the buffs of a side; the buffs that ran out are handed to the fight flow.
    bool DoBufferRound(BattleParty eParty);
    void ClearBuffer();
    // The heroes back to their out-of-fight state (a crusade saves its cards first).
    void DoBattleFinish();

    // 1 the attacker's element restrains the defender's, 2 the same element, 3 the defender's
    // restrains the attacker's; 0 for an element outside 1 to 3.
    static int CompareRestraint(int nAttacker, int nDefender);

    // Candidate ranges of one skill element; false (nothing appended) for a missing skill
    // record, an element without targets or another camp. Places are enemy places 1 to 5.
    bool GetRangeByReducehp(int nSkill, int nElement, std::vector<int>& vOut);
    bool GetRangeByReducehpMob(int nSkill, int nElement, std::vector<int>& vOut);
    bool GetRangeByAddhp(int nCasterSlot, int nSkill, int nElement, std::vector<int>& vOut);
    bool GetRangeByAddhpMob(int nCasterSlot, int nSkill, int nElement, std::vector<int>& vOut);
    bool GetMobRangeByAddhp(int nSkill, int nElement, std::vector<int>& vOut);
    bool GetRangeByRelive(int nSkill, int nElement, std::vector<int>& vOut);
    bool GetRangeByReliveMob(int nSkill, int nElement, std::vector<int>& vOut);
    bool GetMobRangeByRelive(int nSkill, int nElement, std::vector<int>& vOut);
    bool GetRangeAll(int nSkill, int nElement, std::vector<int>& vOut);
    bool GetRangeAllBySkillTarget(int nSkill, int nElement, std::vector<int>& vOut);
    // Live heroes in a random order, as many as the element takes (all for 0 or less).
    bool GetReducehpByMob(int nSkill, int nElement, std::vector<int>& vOut);

    // Narrow the candidates to the count: restraint first, then the common-skill round
    // counter, the combat value and the position.
    bool GetTargetByReducehp(CCardData* pAttacker, int nCount, std::vector<int>& vPlaces);
    bool GetTargetByReducehpMob(CCardData* pAttacker, int nCount, std::vector<int>& vSlots);
    void GetTargetByMobAttackRound(std::vector<int>& vPlaces, std::vector<int>& vOut, int nCount);
    void GetTargetByHeroAttackRound(std::vector<int>& vSlots, std::vector<int>& vOut, int nCount);
    void GetTargetByMobAttack(std::vector<int>& vPlaces, std::vector<int>& vOut, int nCount);
    void GetTargetByHeroAttack(std::vector<int>& vSlots, std::vector<int>& vOut, int nCount);
    static void GetTargetByPos(std::vector<int>& vCandidates, std::vector<int>& vOut, int nCount);
    // The count lowest shares of health, ties by the lowest slot, in candidate order; nothing
    // appended when the count is 0 or less or covers every candidate (all are taken).
    bool GetTargetByAddhp(std::vector<int>& vSlots, std::vector<int>& vOut, int nCount);
    bool GetTargetByAddhpMob(std::vector<int>& vSlots, std::vector<int>& vOut, int nCount);
    bool GetMobTargetByAddhp(std::vector<int>& vPlaces, std::vector<int>& vOut, int nCount);

    // The damage targets of a hero (places, the player's chosen target first) and of an
    // enemy card (hero slots).
    bool GetHeroCardReduceHpTargetList(CCardData* pCaster, int nSkill, int nElement,
                                       std::vector<int>& vPlaces);
    bool GetMobCardReduceHpTargetList(CCardData* pCaster, int nSkill, int nElement, std::vector<int>& vSlots);

    // Applies one skill element from the caster to the target and records it. nHitNums is the
    // use's hit multiplier.
    void DoSkillFunc(CCardData* pCaster, CCardData* pTarget, int nSkill, int nElement, SAttackEffect* pEffect,
                     int nHitNums = 1);

    // Damage previews for the quiz: one element against one target, and a hero's whole skill.
    int GetReducehpSkillHurt(CCardData* pAttacker, CCardData* pTarget, int nSkill, int nElement);
    int GetHeroSkillHurtValue(int nSlot, int nSkill);

    // Skill uses: each resolves at once and leaves its record with the fight flow.
    bool UseSkill(int nSlot, int nSkill, int nHitMultiple);
    bool UseLastSkill(int nSlot, int nSkill, int nHitMultiple);
    bool OtherUseSkill(int nPlace, int nSkill, int nHitMultiple);
    bool OtherUsePvpActiveSkill(int nPlace);
    bool UseAISkill(int nPlace);
    bool MobReduceHpSkill(int nSlot, int nSkill, int nElement);

private:
    // The shared steps of both loads for the card of a slot.
    bool LoadSlot(int nSlot, int nCardId, MobParam::EMobType eType, int nStars, int nLevel,
                  const std::vector<int>& vEquip, bool bEnemy);
    void ResetSlots(int nFirst, int nLast, const char* szFormat);

    // A card that fights: it has a card id and health above 0.
    static bool IsLive(const CCardData* pCard);
    CCardData* GetPlaceCard(int nPlace) const { return GetCardData(nPlace + ENEMY_SLOT_OFFSET); }
    // The skill record when the element has a non-empty target list, which it copies.
    static const CSkillParam* RangeSkill(int nSkill, int nElement, std::vector<int>& vRange);
    // Appends slot - nOffset for each card of slots nFirst to nLast that has a card id, is
    // dead (bDead) or alive, and has an element of the range (any element for a null range),
    // while the output holds fewer than nMax entries.
    void ScanSlots(const std::vector<int>* pRange, int nFirst, int nLast, bool bDead, int nOffset,
                   std::vector<int>& vOut, size_t nMax = static_cast<size_t>(-1)) const;
    // The candidate ranges of the GetRangeBy* functions, each one rule of a table.
    enum ERange
    {
        RANGE_REDUCEHP,
        RANGE_REDUCEHP_MOB,
        RANGE_ADDHP,
        RANGE_ADDHP_MOB,
        RANGE_MOB_ADDHP,
        RANGE_RELIVE,
        RANGE_RELIVE_MOB,
        RANGE_MOB_RELIVE,
    };
    bool GetRange(ERange eRange, int nCasterSlot, int nSkill, int nElement, std::vector<int>& vOut);
    bool PickByRestraint(CCardData* pAttacker, int nCount, std::vector<int>& vCandidates, int nSlotOffset);
    void RoundPick(std::vector<int>& vSet, std::vector<int>& vOut, int nCount, int nSlotOffset);
    void CombatPick(std::vector<int>& vSet, std::vector<int>& vOut, int nCount, int nSlotOffset);
    bool HealthPick(std::vector<int>& vCandidates, std::vector<int>& vOut, int nCount, int nSlotOffset);

    // Function types, each applied to one target.
    void DamageFunc(CCardData* pCaster, CCardData* pTarget, const SSkillFuncData& func,
                    SAttackEffect* pEffect, int nHitNums);
    void HealFunc(CCardData* pCaster, CCardData* pTarget, const SSkillFuncData& func, SAttackEffect* pEffect);
    void BuffFunc(CCardData* pTarget, const SSkillFuncData& func, SAttackEffect* pEffect);
    void ReliveFunc(CCardData* pTarget, const SSkillFuncData& func, SAttackEffect* pEffect);
    // The health a relive gives back; 0 refuses the relive.
    static int ReliveHp(const CCardData* pTarget, const SSkillFuncData& func);
    void RemoveBuffFunc(CCardData* pTarget, const SSkillFuncData& func, SAttackEffect* pEffect);
    void PerHurtFunc(CCardData* pCaster, CCardData* pTarget, const SSkillFuncData& func,
                     SAttackEffect* pEffect);
    void DeadlyHurtFunc(CCardData* pCaster, CCardData* pTarget, const SSkillFuncData& func,
                        const CSkillParam* pSkill, SAttackEffect* pEffect, int nHitNums);
    void HurtValuePerAddHpFunc(CCardData* pCaster, CCardData* pTarget, const SSkillFuncData& func,
                               const CSkillParam* pSkill, SAttackEffect* pEffect);
    void SpeTargetHurtIncFunc(CCardData* pCaster, CCardData* pTarget, const SSkillFuncData& func,
                              const CSkillParam* pSkill, SAttackEffect* pEffect, int nHitNums);
    // Takes the damage off the target; a kill leaves the live map and the last enemy's kill
    // names its place.
    void ApplyDamage(CCardData* pTarget, int nValue, SAttackEffect* pEffect);
    void ApplyHeal(CCardData* pTarget, int nType, float fHeal, SAttackEffect* pEffect);
    // The type-1 amount before hurt, minimum, totals and fight factor; false when the data
    // does not fit.
    bool DamageValue(CCardData* pCaster, CCardData* pTarget, const SSkillFuncData& func, int nHitNums,
                     int& nValue, bool& bCritical);

    // The elements of a use by a hero (bHero) or an opponent card, and by a monster.
    void ResolveElements(CCardData* pCaster, int nSlot, const CSkillParam* pSkill, CBattleData* pData,
                         bool bHero);
    void ResolveMobElements(CCardData* pCaster, int nSlot, const CSkillParam* pSkill, CBattleData* pData);
    // Own-side heal targets (slots): the caster for an empty target list when allowed, else
    // the range narrowed to the element's count.
    void HealTargets(int nSlot, const CSkillParam* pSkill, int nElement, bool bHero, bool bSelfWhenNoRange,
                     std::vector<int>& vSlots);
    // Rolls the buff of a type-3 element for each candidate and applies it where it takes.
    void RollBuffTargets(CCardData* pCaster, const CSkillParam* pSkill, int nElement,
                         const SSkillFuncData& func, const std::vector<int>& vSlots, CBattleData* pData,
                         int nHitNums);
    // Damage targets as slots: a hero's among the enemies, an opponent card's among the heroes.
    void DamageTargets(CCardData* pCaster, int nSkill, int nElement, bool bHero, std::vector<int>& vSlots);
    // The shared steps of a hero's and an opponent card's use.
    bool CastSkill(int nSlot, int nSkill, int nHitMultiple, bool bHero);
    void ApplyToTargets(CCardData* pCaster, const CSkillParam* pSkill, int nElement,
                        const std::vector<int>& vSlots, CBattleData* pData, int nHitNums);

    CCardData* m_pCards[MAX_SLOT + 1];
    int m_nRoundIndex = -1;
    int m_nRoundCount = 0;
    std::map<int, bool> m_mapHeroLive;
    std::map<int, bool> m_mapEnemyLive;
    int m_nExchangeCount = -1;
    int m_nAnswerCount = 0;
    int m_nTotalHurt = 0;
    int m_nRightAnswerCount = 0;
    std::vector<int> m_vMonsterDie;
    std::vector<int> m_vCurRoundDie;
    int m_nLastKillPlace = 0;
    int m_nDropGold = 0;
    int m_nDropItemNum = 0;
    std::map<int, float> m_mapPosHurt;
    bool m_bOtherRight = false;
};
