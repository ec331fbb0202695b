#pragma once

#include <map>
#include <vector>

#include "ClientBattleCache.h"

class CCardData;

// The state of the fight in progress. It owns one fight card per battle slot (1 to 6 the
// player's side, 7 to 11 the enemy side, enemy place k being slot k + 6) and loads them from
// the fight cache, so a fight never touches the player's owned cards. Main thread only.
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

private:
    // The shared steps of both loads for the card of a slot.
    bool LoadSlot(int nSlot, int nCardId, MobParam::EMobType eType, int nStars, int nLevel,
                  const std::vector<int>& vEquip, bool bEnemy);
    void ResetSlots(int nFirst, int nLast, const char* szFormat);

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
};
