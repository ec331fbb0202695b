#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableBaseInfo.h"

// Kinds of a star reward, in the chapter table and in the claim reply.
enum EStarRewardKind
{
    STAR_REWARD_GOLD = 1,
    STAR_REWARD_RUNE = 2,
    STAR_REWARD_CARD = 3,
    STAR_REWARD_ITEM = 4, // item or equipment
};

// One reward of a dungeon map's star chest.
struct StarReward
{
    int nKind = 0;
    int nCount = 0;
    int nId = 0;
};

// One dungeon map: its stages, the maps it needs first and its star rewards.
class CFuben : public CTableBaseInfo
{
public:
    // "&"-separated rewards, each "kind|id|count" (several triples may follow in one);
    // replaces the rewards of that star count. Ignored for 0 stars or fewer.
    void AddStarReward(int nStars, const std::string& strText);

    const std::set<int>& GetFubenBaseSet() const { return m_setFubenBase; }
    void AddFubenBase(int nStageId) { m_setFubenBase.insert(nStageId); }
    const std::set<int>& GetFrontFuben() const { return m_setFront; }
    void AddFrontFuben(int nMapId) { m_setFront.insert(nMapId); }
    const std::map<int, std::vector<StarReward>>& GetStarReward() const { return m_mapStarReward; }

    void SetName(std::string_view str) { m_strName.assign(str.data(), str.size()); }
    const std::string& GetName() const { return m_strName; }
    void AddStars(int n) { m_nStarTotal += n; }
    int GetStarTotal() const { return m_nStarTotal; }
    void SetDifficult(int n) { m_nDifficult = n; }
    int GetDifficult() const { return m_nDifficult; }

private:
    std::string m_strName;
    int m_nStarTotal = 0;
    std::set<int> m_setFubenBase;
    std::set<int> m_setFront;
    std::map<int, std::vector<StarReward>> m_mapStarReward;
    int m_nDifficult = 0;
};
