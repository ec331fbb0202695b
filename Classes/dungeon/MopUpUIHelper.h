#pragma once

#include <map>
#include <vector>

struct DropParam;

// What one sweep run gave: its money and experience and the drops.
struct SMopDropCache
{
    int nMoney = 0;
    int nExp = 0;
    std::vector<int> vecCard;   // card ids in drop order
    std::map<int, int> mapItem; // item id -> times dropped
};

// Result cache of the sweeps and the sequence that shows it. The sweep reply fills the cache
// (at most five runs) before the sequence starts.
class CMopUpUIHelper
{
public:
    static const int MAX_MOP_NUM = 5;

    CMopUpUIHelper() = default;

    // Empties the five runs, the stage, the card flags and their cursor.
    void ClearMopDropCache();
    // Kind 1 appends a card, kind 2 counts an item; other kinds and runs outside 0 to 4 are
    // ignored.
    void AddMopDropItemCache(int nRun, const DropParam& drop);
    // The run's money and experience from the stage record, which becomes the swept stage;
    // nothing for a run outside 0 to 4 or a stage the stage table lacks.
    void SetMopDropOtherCache(int nRun, int nStage);
    // Whether the card of that number (over all runs, from 0) was new; the first record of
    // a number stays.
    void AddCardGetState(int nCard, bool bNew);
    // The flag of the card at the cursor (false when not recorded); the cursor moves on.
    bool GetCardGetState();
    // The stamina and the level before the sweep.
    void SetLastParam(int nThew, int nLevel)
    {
        m_nLastThew = nThew;
        m_nLastLevel = nLevel;
    }
    int GetLastThew() const { return m_nLastThew; }
    int GetLastLevel() const { return m_nLastLevel; }

    void SetMopNum(int nNum) { m_nMopNum = nNum; }
    int GetMopNum() const { return m_nMopNum; }
    int GetFubenBaseId() const { return m_nFubenBaseId; }
    // 0, or false, for a run outside 0 to 4.
    int GetMopDropMoney(int nRun) const;
    int GetMopDropExp(int nRun) const;
    bool GetMopDropCard(int nRun, std::vector<int>& vCards) const;
    bool GetMopDropItem(int nRun, std::map<int, int>& mapItems) const;

    // Starts the result sequence on the sweep result screen, whose rows it builds on first
    // use; the sequence belongs to the sweep screens, which are not built yet, so for now
    // the cache only waits for them.
    void ShowSucceedUI() {}
    // Frees the sweep result rows it holds; none exist before the sweeps show results.
    void ReleaseUI() {}

private:
    static bool IsRun(int nRun) { return nRun >= 0 && nRun < MAX_MOP_NUM; }

    SMopDropCache m_arrMopDropCache[MAX_MOP_NUM];
    int m_nFubenBaseId = 0;
    int m_nMopNum = 0;
    int m_nLastLevel = 0;
    int m_nLastThew = 0;
    std::map<int, bool> m_mapCardGetState;
    int m_nCardGetIndex = 0;
};
