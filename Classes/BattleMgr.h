#pragma once

#include <vector>

#include "BaseMgr.h"

class CBattleData;

// Buffs that ran out on one slot's card in an exchange, to be taken off its buff icons.
struct SDelBufferInfo
{
    unsigned int uPos = 0;
    std::vector<int> vBuffIds;
};

// The fight flow: start, rounds, attack events, victory, failure and forced exit. It owns
// the resolved skill uses of the current exchange until they are staged and the records of
// buffs that ran out.
class CBattleMgr : public CBaseMgr
{
public:
    CBattleMgr() = default;
    ~CBattleMgr() override;
    CBattleMgr(const CBattleMgr&) = delete;
    CBattleMgr& operator=(const CBattleMgr&) = delete;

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
    std::vector<CBattleData*> m_vBattleData;
    std::vector<SDelBufferInfo*> m_vDelBuffer;
};
