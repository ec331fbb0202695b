#pragma once

#include <list>
#include <map>
#include <vector>

#include "core/BaseMgr.h"

class CAttackEvent;
class CBattleData;
class CEventGroup;
class CFightEventBase;

// Buffs that ran out on one slot's card in an exchange, to be taken off its buff icons.
struct SDelBufferInfo
{
    unsigned int uPos = 0;
    std::vector<int> vBuffIds;
};

// The fight flow: start, rounds, attack events, victory, failure and forced exit. It keeps
// which cards are alive on the battle scene (heroes in slots 1 to 6, enemies in 7 to 11),
// owns the resolved skill uses of the current exchange until they are staged and the
// records of buffs that ran out.
class CBattleMgr : public CBaseMgr
{
public:
    // Player number slot holding the fight kind (7 PvP, 8 crusade).
    static const int FIGHT_KIND_SLOT = 8;
    // Background music of a fight (sound table).
    static const int FIGHT_MUSIC = 102;

    CBattleMgr() = default;
    ~CBattleMgr() override;
    CBattleMgr(const CBattleMgr&) = delete;
    CBattleMgr& operator=(const CBattleMgr&) = delete;

    // --- exchanges

    // Stages the pending uses: one attack event each, staggered when more than two heroes
    // attack, chained by their next-hit times; the enemies' counter-attacks start only
    // after the last hero attack has ended and the heroes are back.
    void StartBattle();
    void StartFight() { FightEventEndCallBack(0); }
    // Starts the next event, or ends the exchange when none is left.
    void FightEventEndCallBack(int nId);
    void OneAttackEventEnd(int nId);
    // The end of an exchange.
    void CurFightFinish(bool bAngerSkill);
    void SetCanUseActiveSkill(bool b) { m_bCanUseActiveSkill = b; }
    bool GetCanUseActiveSkill() const { return m_bCanUseActiveSkill; }
    // A slot recorded already keeps its first skill (with a message box).
    void PushActiveSkillUse(int nPos, int nSkillId);
    bool IsCardUseActiveSkill(int nPos) const { return m_mapActiveSkillUse.count(nPos) != 0; }
    void EraseActiveSkillUse(int nPos) { m_mapActiveSkillUse.erase(nPos); }
    // Adds the anger-skill attack of a hero to a running exchange.
    void AppendActiveEvent(int nPos);
    // True when a line-up slot 1 to 6 other than nPos holds a fight card that is dead.
    bool IsTeammateDie(int nPos) const;
    static bool PropContain(int nQuestionClass, int nElement);

    // The death of the round's last enemy, staged after the exchange.
    void PushDieEffectCache(int nSkillId, int nElement, int nPos);
    void ClearDieEffectCache();
    bool HasDieEffectCache() const { return m_nDieSkillId != 0 || m_nDiePos != 0; }
    int GetDieEffectCachePos() const { return m_nDiePos; }
    int GetDieEffectCacheSkill() const { return m_nDieSkillId; }
    int GetDieEffectCacheElement() const { return m_nDieElement; }
    // Plays the cached death: the death effect, sound, drop and action of the slot; its end
    // (or at once, without an effect) leads to PlayDieEffectCacheCallBack.
    void PlayDieEffectCache(bool bAngerSkill);
    void PlayDieEffectCacheCallBack(int nId);
    int GetDieEffectId() const { return m_nDieEffectId; }

    // --- the end of a round and of the fight

    // The drop manager's animations have all ended: a round waiting for them ends.
    void OnCurFightDropEffectEnd(int nId);
    bool IsDropWait() const { return m_bDropWait; }
    // The round's last enemy has died and its drops have ended: the next round, or the end
    // of the fight.
    void FinishCurRoundFight();
    // The next round, after a treasure-box step when the player numbers ask for one.
    void NextRound();
    // -1 none; 0 or 1 while the treasure-box step after round 1 or 2 runs.
    int GetTreaBoxStep() const { return m_nTreaBoxStep; }

    // Victory and failure: an effect on the battle scene whose end sends the result request
    // of the stage kind. An effect that cannot be played ends at once.
    void PlayVictoryEffect();
    void PlayFailedEffect();
    void OnVictoryEffectEnd(int nId);
    void OnFailedEffectEnd(int nId);
    int GetVictoryEffectId() const { return m_nVictoryEffectId; }
    int GetFailedEffectId() const { return m_nFailedEffectId; }
    // The effect combination of the failure effect: 122, 152 at the exchange limit, 137 in a
    // timed activity stage.
    int GetFailedEffectCombinId() const { return m_nFailedEffectCombinId; }
    // The last hero died with no revive offered, or the revive was refused.
    void BattleFailedProc();
    bool IsBattleFailed() const { return m_bBattleFailed; }
    // Stops the die and victory effects without their end callbacks.
    void ExitClearBattleEffect();
    // Takes the friend helper's card out of the line-up.
    void ClearBattleQueueHelpPlayer();
    // Neither the victory nor the failure effect runs.
    bool GetCanForceExit() const { return m_nVictoryEffectId <= 0 && m_nFailedEffectId <= 0; }
    // Ends the fight at once (exit button, PvP timer, activity countdown, exchange limit).
    // Nothing once the end has begun: an end effect runs, the result or the tournament
    // failure went out, or the client is not in a fight state.
    void ForceExitFight();
    // The result request (or the tournament failure) went out for this fight.
    bool IsResultSent() const { return m_bResultSent; }

    const std::list<CFightEventBase*>& GetAttackEvents() const { return m_listAttackEvent; }
    int GetGroupCount() const { return static_cast<int>(m_listGroup.size()); }
    int GetFinishedExchangeCount() const { return m_nFinishedExchanges; }
    bool IsHeroAttack() const { return m_bHeroAttack; }

    // The fight's cards are loaded: no anger skill is being staged.
    void EnterScene();
    bool IsAngerSkillRunning() const { return m_bAngerSkillRunning; }

    // The scripted fight is over: the tutorial interface is told.
    void OnPlotFightEnd();
    // The first scripted fight is over: the quiz panels back, the exchange's records dropped,
    // the tutorial interface told.
    void FirstPlotEnd();

    // Inserting a slot already present changes nothing.
    void AddPlayerLiveState(int nSlot);
    void AddMobLiveState(int nSlot);
    void DeletePlayerLiveState(int nSlot);
    void DeleteMobLiveState(int nSlot);
    void ClearPlayerLiveState() { m_mapLiveHeroes.clear(); }
    void ClearMobLiveState() { m_mapLiveEnemies.clear(); }
    bool IsPlayerLive(int nSlot) const;
    bool IsMobLive(int nSlot) const;
    // The enemy map for slots above 6, the hero map otherwise.
    bool IsCardLive(int nSlot) const;
    int GetPlayerLiveCount() const { return static_cast<int>(m_mapLiveHeroes.size()); }
    int GetMobLiveCount() const { return static_cast<int>(m_mapLiveEnemies.size()); }

    // Starts a fight once a fight-start reply has filled the fight cache and the line-up:
    // nothing unless the player record and the current stage's record exist. Enters client
    // state 3, shows the battle scene and the overlay, loads the fight's cards and round 0
    // and builds the background.
    void FightProcess();
    // The paid revive: with the fight state and the battle scene, every hero slot 1 to 6
    // that holds a fight card gets its full health back and is alive again; the exchange
    // then ends.
    void ReliveAllHeroCard();

    // Resolved skill uses, in the order they were resolved.
    CBattleData* CreateBattleData(int nSkillId);
    // The first pending use with that caster slot and skill; null when none.
    CBattleData* GetBattleDataByPosSkillID(int nPos, int nSkillId) const;
    CBattleData* GetBattleDataByPos(int nPos) const;
    CBattleData* GetBattleData(int nSkillId) const;
    // Deletes every pending use with that caster slot and skill.
    void removeBattleData(CBattleData* pData);
    void ClearBattleData();
    const std::vector<CBattleData*>& GetBattleDataList() const { return m_vBattleData; }

    // Removed buffs; the fight state fills the list of a new record.
    SDelBufferInfo* CreateDelBufferInfo(int nPos);
    // A buff a skill gave back in the same exchange keeps its icon: every occurrence of it is
    // dropped from the records of that slot.
    void EraseDelBufferInfo(int nPos, int nBuffId);
    void ClearDelBufferInfo();
    // The end of an exchange: the icons of the buffs that ran out go, then the records.
    void ClearDelBufferList();
    const std::vector<SDelBufferInfo*>& GetDelBufferInfoList() const { return m_vDelBuffer; }

    // --- perfect-answer attacks

    // Stages the slot's pending uses as perfect-answer attacks after the delay. 0.
    int StartPerfectAnswerBattle(int nPos, float fDelay);
    // No perfect-answer attack is left to end.
    bool AllPerfectAnswerEffectEnd() const { return m_listPerfectEvent.empty(); }
    // Force-exits every perfect-answer attack without calling back; the quiz calls it when
    // an answer is finished, so it also opens the hand-over of the next answer.
    void ClearPerfectEvent();
    // The end of a perfect-answer attack: its use is dropped, and the quiz goes on once the
    // perfect-answer effects have ended too.
    void PerfectAnwerFightEnd(int nId);
    const std::list<CFightEventBase*>& GetPerfectEvents() const { return m_listPerfectEvent; }

private:
    void ConvertFightEvent();
    void SetHeroAttackDelay();
    void BuildFightGroup();
    void ClearGroups();
    bool IsFightEnd() const;
    // After an exchange, unless a question stays open: the background and the monsters go
    // back to the choosing layout.
    void BackToChoosing();
    CFightEventBase* FindPlayEvent();
    void SendFightEvent(CFightEventBase* pEvent);
    bool NeedRegisterNextCallBack(CFightEventBase* pEvent) const;
    void ClearExchange();
    static int CasterOf(const CFightEventBase* pEvent);
    // PvP and crusade fights (fight kind 7 or 8).
    static bool IsPvpKind();
    // The attack events of the exchange are stopped and dropped with the exchange's records.
    void DropAttackEvents();
    void StopLeftExchange(int nEffectId);
    void DieEffectCacheEnd(bool bAngerSkill);
    void SendVictoryResult();
    void SendFailureResult();
    bool ConvertPerfectFightEvent(int nPos, float fDelay);
    void StartPerfectBattle();
    // The talent effects and bonuses and the perfect-answer effects of an exchange end
    // with its attacks (or with the heroes' part of them).
    void EndTalentEffects();
    // Deletes that one pending use.
    void RemoveBattleData(const CBattleData* pData);

    std::list<CEventGroup*> m_listGroup;
    std::list<CFightEventBase*> m_listAttackEvent;
    // Events made but not yet handed to the event manager (released when dropped).
    std::vector<CFightEventBase*> m_vUnsent;
    int m_nDieSkillId = 0;
    int m_nDieElement = 0;
    int m_nDiePos = 0;
    bool m_bHeroAttack = false;
    bool m_bCanUseActiveSkill = false;
    bool m_bBattleFailed = false;
    std::map<int, int> m_mapActiveSkillUse;
    int m_nFinishedExchanges = 0;
    std::map<int, bool> m_mapLiveEnemies;
    std::map<int, bool> m_mapLiveHeroes;
    std::vector<CBattleData*> m_vBattleData;
    std::vector<SDelBufferInfo*> m_vDelBuffer;
    bool m_bAngerSkillRunning = false;
    int m_nDieEffectId = 0;
    int m_nVictoryEffectId = 0;
    int m_nFailedEffectId = 0;
    bool m_bDropWait = false;
    int m_nTreaBoxStep = -1;
    int m_nFailedEffectCombinId = 122;
    bool m_bResultSent = false;
    std::list<CFightEventBase*> m_listPerfectEvent;
    // Perfect-answer attacks made but not yet handed to the event manager.
    std::vector<CFightEventBase*> m_vPerfectUnsent;
};
