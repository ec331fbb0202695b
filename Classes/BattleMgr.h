#pragma once

#include <map>
#include <vector>

#include "BaseMgr.h"

class CBattleData;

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
    CBattleMgr() = default;
    ~CBattleMgr() override;
    CBattleMgr(const CBattleMgr&) = delete;
    CBattleMgr& operator=(const CBattleMgr&) = delete;

    // The fight's cards are loaded: no anger skill is being staged.
    void EnterScene();
    bool IsAngerSkillRunning() const { return m_bAngerSkillRunning; }

    // The scripted fight is over: the tutorial interface is told.
    void OnPlotFightEnd();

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
    // nothing unless the player record and the current stage's record exist; the fight
    // state's exchange count starts at 0. The scene, the quiz and the first round follow
    // with the fight flow.
    void FightProcess();
    // The paid revive: with the fight state and the battle scene, every hero slot 1 to 6
    // that holds a fight card gets its full health back and is alive again.
    void ReliveAllHeroCard();

    // Resolved skill uses, in the order they were resolved.
    CBattleData* CreateBattleData(int nSkillId);
    // The first pending use with that caster slot and skill; null when none.
    CBattleData* GetBattleDataByPosSkillID(int nPos, int nSkillId) const;
    CBattleData* GetBattleDataByPos(int nPos) const;
    CBattleData* GetBattleData(int nSkillId) const;
    // Deletes every pending use with that caster slot and skill.
    void removeBattleData(int nPos, int nSkillId);
    void ClearBattleData();
    const std::vector<CBattleData*>& GetBattleDataList() const { return m_vBattleData; }

    // Removed buffs; the fight state fills the list of a new record.
    SDelBufferInfo* CreateDelBufferInfo(int nPos);
    // A buff a skill gave back in the same exchange keeps its icon: every occurrence of it is
    // dropped from the records of that slot.
    void EraseDelBufferInfo(int nPos, int nBuffId);
    void ClearDelBufferInfo();
    const std::vector<SDelBufferInfo*>& GetDelBufferInfoList() const { return m_vDelBuffer; }

private:
    std::map<int, bool> m_mapLiveEnemies;
    std::map<int, bool> m_mapLiveHeroes;
    std::vector<CBattleData*> m_vBattleData;
    std::vector<SDelBufferInfo*> m_vDelBuffer;
    bool m_bAngerSkillRunning = false;
};
