#pragma once

#include <map>
#include <vector>

#include "engine/Ref.h"

#include "UI/framework/BaseEvent.h"

class CMopUpDropListUI;
class CMopUpNumListUI;
class CMopUpSucceedUI;
class CUIBase;
struct DropParam;

namespace engine
{
class Widget;
}

// What one sweep run gave: its money and experience and the drops.
struct SMopDropCache
{
    int nMoney = 0;
    int nExp = 0;
    std::vector<int> vecCard;   // card ids in drop order
    std::map<int, int> mapItem; // item id -> times dropped
};

// Result cache of the sweeps and the sequence that shows it on the sweep result screen (115).
// The sweep reply fills the cache (at most five runs) before the sequence starts. Every step
// after a wait or an action first checks that the screen is still up (and the rows built):
// once it is closed the steps still pending do nothing.
class CMopUpUIHelper : public engine::Ref
{
public:
    static constexpr int MAX_MOP_NUM = 5;
    static constexpr int ACTION_DROP = 102;

    CMopUpUIHelper() = default;
    ~CMopUpUIHelper() override;
    CMopUpUIHelper(const CMopUpUIHelper&) = delete;
    CMopUpUIHelper& operator=(const CMopUpUIHelper&) = delete;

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

    // The server's run count, kept within 0 to 5: only five runs have drops to show.
    void SetMopNum(int nNum) { m_nMopNum = nNum < 0 ? 0 : (nNum > MAX_MOP_NUM ? MAX_MOP_NUM : nNum); }
    int GetMopNum() const { return m_nMopNum; }
    int GetFubenBaseId() const { return m_nFubenBaseId; }
    // 0, or false, for a run outside 0 to 4.
    int GetMopDropMoney(int nRun) const;
    int GetMopDropExp(int nRun) const;
    bool GetMopDropCard(int nRun, std::vector<int>& vCards) const;
    bool GetMopDropItem(int nRun, std::map<int, int>& mapItems) const;

    // Starts the result sequence on the sweep result screen, building the rows on first use.
    void ShowSucceedUI();
    // Frees the result rows; the client leaves the main-screen state.
    void ReleaseUI();

    // The sequence's steps that the rows hand on to: the next run (or the closing panel
    // after the last), and the end after the fixed drops.
    void CountPlayNext();
    void PlayEnd();
    // Whether the result screen is up and the rows exist, so that a step may go on.
    bool IsPlaying() const;
    CMopUpSucceedUI* GetSucceedUI() const;
    int GetPlayIndex() const { return m_nPlayIndex; }
    CMopUpNumListUI* GetNumListUI(int nRun) const { return IsRun(nRun) ? m_arrNumListUI[nRun] : nullptr; }
    CMopUpDropListUI* GetDropListUI(int nRun) const { return IsRun(nRun) ? m_arrDropListUI[nRun] : nullptr; }
    CMopUpDropListUI* GetExtraDropListUI() const { return m_pExtraDropListUI; }

    // Plays action 102 on the widget through the result screen with the receiver's end
    // callback; without the action, the screen or the effect manager the callback runs at once.
    template <class T>
    static void PlayDropAction(engine::Widget* pWidget, T* pReceiver, void (T::*pCallBack)(int))
    {
        CBaseEvent* pAction = CreateDropAction(pWidget);
        if (pAction == nullptr)
        {
            (pReceiver->*pCallBack)(0);
            return;
        }
        pAction->RegisterCallBack(pReceiver, pCallBack);
        if (!PlayOnSucceedUI(pAction))
            (pReceiver->*pCallBack)(0);
    }

private:
    static bool IsRun(int nRun) { return nRun >= 0 && nRun < MAX_MOP_NUM; }
    static CBaseEvent* CreateDropAction(engine::Widget* pWidget);
    // False when nothing played it (the event is gone then).
    static bool PlayOnSucceedUI(CBaseEvent* pEvent);

    bool Init();
    // Appends the run's title row, filled, and its drop row hidden.
    void AppendRun(int nRun);
    void Append(engine::Widget* pWidget, bool bVisible);
    void Wait(float fSeconds, void (CMopUpUIHelper::*pCallBack)(int));
    void WaitScrollToBottom();
    void ScrollToBottom(int nId);
    void OnPlayDropEffectCallBack(int nId);
    void PlayEndEffectCallBack(int nId);
    void ShowExtraTitle(int nId);
    void OnExtraTitleEnd(int nId);

    SMopDropCache m_arrMopDropCache[MAX_MOP_NUM];
    int m_nFubenBaseId = 0;
    int m_nMopNum = 0;
    int m_nLastLevel = 0;
    int m_nLastThew = 0;
    int m_nPlayIndex = 0;
    std::map<int, bool> m_mapCardGetState;
    int m_nCardGetIndex = 0;
    CMopUpNumListUI* m_arrNumListUI[MAX_MOP_NUM] = {};
    CMopUpDropListUI* m_arrDropListUI[MAX_MOP_NUM] = {};
    CMopUpDropListUI* m_pExtraDropListUI = nullptr;
};
