#pragma once

#include <map>

#include "BaseMgr.h"

// The fight flow: start, rounds, attack events, victory, failure and forced exit. It keeps
// which cards are alive on the battle scene: heroes in slots 1 to 6, enemies in 7 to 11.
class CBattleMgr : public CBaseMgr
{
public:
    CBattleMgr() = default;

    // The fight's cards are loaded: no anger skill is being staged.
    void EnterScene();
    bool IsAngerSkillRunning() const { return m_bAngerSkillRunning; }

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

private:
    std::map<int, bool> m_mapLiveEnemies;
    std::map<int, bool> m_mapLiveHeroes;
    bool m_bAngerSkillRunning = false;
};
