/*
 * A record filled through setters while its table is loaded and read through getters afterwards.
 * Single numbers and texts sit in the object itself, while the lists go through shared values: a
 * change builds a whole new list and hands it to Set. Several defaults are not 0, so a getter can
 * tell an unset value from a real 0 only where the default is -1.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/SharedValue.h"
#include "tables/TableBaseInfo.h"

// One dungeon or activity stage: its kind, enemies, costs, rewards and answer settings.
// Its lists (bosses, answer weights, sweep drops, initial bead odds) are mostly alike from
// stage to stage, so they are shared values.
class CFubenBase : public CTableBaseInfo
{
public:
    // Sizes m_nBeadOdds and bounds GetBeadOdds, but SetBeadOdds takes and writes exactly three
    // values, so it must change together with this.
    static const int BEAD_ODDS_COUNT = 3;
    static const int ANSWER_TYPE_COUNT = 8;
    // Sizes m_initBeadOdds and bounds the group number in its setter and getter.
    static const int INIT_ODDS_GROUPS = 4;
    // The setter does not compare a list's length with this, so the caller has to supply the right
    // number of values.
    static const int INIT_ODDS_COUNT = 7;

    CFubenBase();

    void SetName(std::string_view str) { m_strName.assign(str.data(), str.size()); }
    const std::string& GetName() const { return m_strName; }
    void SetSceneType(int n) { m_nSceneType = n; }
    int GetSceneType() const { return m_nSceneType; }
    // Separate from the boss list: setting this adds nothing to the list, AddBoss leaves it alone,
    // and values of 0 or less are kept.
    void SetBoss(int n) { m_nBoss = n; }
    int GetBoss() const { return m_nBoss; }
    // Bosses above 0 only.
    void AddBoss(int n);
    // The whole list at once, bosses above 0 only.
    void SetBossList(const std::vector<int>& vBoss);
    const std::vector<int>& GetBossList() const { return m_boss.Get(); }
    // The boss list's entry, 0 out of range.
    int GetBossItemID(int nIndex) const
    {
        // With bosses 12 and 15, index 1 gives 15 and index 2 gives 0. The list holds no 0 itself,
        // so 0 always means there is no such entry.
        const std::vector<int>& vBoss = m_boss.Get();
        return nIndex >= 0 && nIndex < static_cast<int>(vBoss.size()) ? vBoss[nIndex] : 0;
    }
    void SetStars(int n) { m_nStars = n; }
    int GetStars() const { return m_nStars; }
    void SetThew(int n) { m_nThew = n; }
    int GetThew() const { return m_nThew; }
    void SetNum(int n) { m_nNum = n; }
    int GetNum() const { return m_nNum; }
    void SetCardDrop(int n) { m_nCardDrop = n; }
    int GetCardDrop() const { return m_nCardDrop; }
    // Drops 1 to 4; -1 outside.
    void SetDrop(int nIndex, int nDrop);
    // A drop that was never set also reads -1.
    int GetDrop(int nIndex) const;
    void SetExp(int n) { m_nExp = n; }
    int GetExp() const { return m_nExp; }
    void SetMoney(int n) { m_nMoney = n; }
    int GetMoney() const { return m_nMoney; }
    // The dungeon map that lists the stage, or the activity that lists it.
    void SetOwnerId(int n) { m_nOwnerId = n; }
    int GetOwnerId() const { return m_nOwnerId; }
    void SetMap(int n) { m_nMap = n; }
    int GetMap() const { return m_nMap; }
    void SetNeedLevel(int n) { m_nNeedLevel = n; }
    int GetNeedLevel() const { return m_nNeedLevel; }
    void SetBeadOdds(int n1, int n2, int n3);
    // Index 0 to 2, unlike the drops and monsters, which count from 1; 0 outside.
    int GetBeadOdds(int nIndex) const;
    // Replaces the whole list and keeps every value, with no filter like that of the boss list.
    void SetAnswerTypes(const std::vector<int>& v) { m_answerTypes.Set(v); }
    const std::vector<int>& GetAnswerTypes() const { return m_answerTypes.Get(); }
    void SetDifficult(int n) { m_nDifficult = n; }
    int GetDifficult() const { return m_nDifficult; }
    void SetStory(std::string_view str) { m_strStory.assign(str.data(), str.size()); }
    const std::string& GetStory() const { return m_strStory; }
    void SetNeedSword(int n) { m_nNeedSword = n; }
    int GetNeedSword() const { return m_nNeedSword; }
    // Monsters 1 to 4; 0 outside.
    void SetMonster(int nIndex, int nMonster);
    // A monster that was never set also reads 0, so 0 cannot be told from a missing one.
    int GetMonster(int nIndex) const;
    void SetAnswerTime(float f) { m_fAnswerTime = f; }
    float GetAnswerTime() const { return m_fAnswerTime; }
    void SetRate15(int n) { m_nRate15 = n; }
    int GetRate15() const { return m_nRate15; }
    void SetRate25(int n) { m_nRate25 = n; }
    int GetRate25() const { return m_nRate25; }
    void SetDrop15(int n) { m_nDrop15 = n; }
    int GetDrop15() const { return m_nDrop15; }
    void SetDrop25(int n) { m_nDrop25 = n; }
    int GetDrop25() const { return m_nDrop25; }
    void SetHeroExp(int n) { m_nHeroExp = n; }
    int GetHeroExp() const { return m_nHeroExp; }
    void SetRoundCount(int n) { m_nRoundCount = n; }
    int GetRoundCount() const { return m_nRoundCount; }
    void SetBossScene(bool b) { m_bBossScene = b; }
    bool IsBossScene() const { return m_bBossScene; }
    void SetSweep(bool b) { m_bSweep = b; }
    bool CanSweep() const { return m_bSweep; }
    void SetGradeMax(int n) { m_nGradeMax = n; }
    int GetGradeMax() const { return m_nGradeMax; }
    // Appends a pair without merging: adding item 7 twice, with counts 2 and 3, gives 7, 2, 7, 3.
    void AddSweepDrop(int nItemId, int nNum);
    // Pairs (item id, count), flat; the whole list at once.
    void SetSweepDrops(const std::vector<int>& vPairs) { m_sweepDrops.Set(vPairs); }
    // Walk it in steps of two; entry i has its item id at 2 * i and its count at 2 * i + 1.
    const std::vector<int>& GetSweepDrops() const { return m_sweepDrops.Get(); }
    // Takes 16 bits, so a larger int is narrowed at the call; keep values within 32767.
    void SetReviveNum(int16_t n) { m_nReviveNum = n; }
    int16_t GetReviveNum() const { return m_nReviveNum; }
    void SetActivityType(int n) { m_nActivityType = n; }
    int GetActivityType() const { return m_nActivityType; }
    // Groups 1 to 4 of seven values; empty until set.
    void SetInitBeadOdds(int nGroup, const std::vector<int16_t>& vOdds);
    // A group outside 1 to 4 gives an empty list too, so check the size before indexing.
    const std::vector<int16_t>& GetInitBeadOdds(int nGroup) const;
    void SetAnger1(int n) { m_nAnger1 = n; }
    int GetAnger1() const { return m_nAnger1; }
    void SetAnger2(int n) { m_nAnger2 = n; }
    int GetAnger2() const { return m_nAnger2; }

private:
    std::string m_strName;
    int m_nSceneType = 0;
    int m_nBoss = 0;
    CSharedIntList m_boss;
    // A stage whose stars are not set counts as 3, not 0.
    int m_nStars = 3;
    int m_nThew = 0;
    int m_nNum = -1;
    int m_nCardDrop = -1;
    // Filled with -1 by the constructor; drop n sits at index n - 1.
    int m_nDrop[4];
    int m_nExp = 0;
    int m_nMoney = 0;
    int m_nOwnerId = -1;
    int m_nMap = -1;
    int m_nNeedLevel = 0;
    // Set to 100, 0, 0 by the constructor.
    int m_nBeadOdds[BEAD_ODDS_COUNT];
    CSharedIntList m_answerTypes;
    int m_nDifficult = 0;
    std::string m_strStory;
    int m_nNeedSword = 0;
    // Zeroed by the constructor; monster n sits at index n - 1.
    int m_nMonster[4];
    float m_fAnswerTime = 0.0f;
    int m_nRate15 = 0;
    int m_nRate25 = 0;
    int m_nDrop15 = 0;
    int m_nDrop25 = 0;
    int m_nHeroExp = 0;
    int m_nRoundCount = 0;
    bool m_bBossScene = false;
    bool m_bSweep = false;
    int m_nGradeMax = 10;
    CSharedIntList m_sweepDrops;
    int16_t m_nReviveNum = 0;
    int m_nActivityType = 0;
    // Group n sits at index n - 1.
    CSharedShortList m_initBeadOdds[INIT_ODDS_GROUPS];
    int m_nAnger1 = 0;
    int m_nAnger2 = 0;
};
