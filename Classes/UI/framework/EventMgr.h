#pragma once

#include <list>
#include <map>
#include <set>

#include "UI/framework/BaseEvent.h"
#include "core/BaseMgr.h"

// Runs the timed events of screens and fights. A registered event gets an id, starts on
// the manager's next tick (or in the same pass when it is registered while the manager is
// handling events), leaves the id table when it ends and is destroyed at the start of the
// tick after, so code reacting to its end can still find it. The manager owns every event
// registered with it and destroys those still alive when it is destroyed itself.
class CEventMgr : public CBaseMgr
{
public:
    // Ids run from 1 to ID_LIMIT - 1 and then start at 1 again.
    static constexpr int ID_LIMIT = 2147483647;

    CEventMgr() = default;
    ~CEventMgr() override;
    CEventMgr(const CEventMgr&) = delete;
    CEventMgr& operator=(const CEventMgr&) = delete;

    // Destroys the events that ended, then handles the queue.
    void FrameOnMove(float dt) override;

    // Takes the event over and returns its id; 0 for null. When every id is in use the
    // event is refused: it is destroyed, one log line is written and 0 is returned.
    int RegisterEvent(CBaseEvent* pEvent);
    // Starts an effect on behalf of a receiver that waits for it: its end reaches the
    // receiver's callback, and its id enters the receiver's running set. The id, or 0 when it
    // did not start. Without an event manager nothing can run the effect and nobody else
    // will own it, so it is released.
    template <class T>
    static int PlayTracked(CEventMgr* pEventMgr, CBaseEvent* pEffect, T* pReceiver, void (T::*pEnd)(int),
                           std::set<int>& setRunning)
    {
        if (pEffect == nullptr)
            return 0;
        if (pEventMgr == nullptr)
        {
            pEffect->release();
            return 0;
        }
        pEffect->RegisterCallBack(pReceiver, pEnd);
        const int nId = pEventMgr->RegisterEvent(pEffect);
        if (nId != 0)
            setRunning.insert(nId);
        return nId;
    }
    // Queues the event and enters it in the id table unless the table holds its id
    // already (the older event keeps it). The manager owns it from now on.
    void InsertEvent(CBaseEvent* pEvent);
    // The next free id. Once the ids have wrapped, an id whose event is still in the table
    // or waiting for destruction is skipped, so the end of a new event can never drop an
    // older one that still runs. 0 when none is free.
    int AllocEventId();
    // The end callback of every registered event: moves it from the table to the delete
    // list and out of the execute queue. Unknown ids do nothing.
    void UnRegisterEvent(int nId);

    // The running event of the id, else an ended one not yet destroyed, else null.
    CBaseEvent* FindEvent(int nId) const;
    CBaseEvent* FindEventInRemove(int nId) const;
    // Whether the id table holds the id (ended events are not counted).
    bool ContainEvent(int nId) const { return m_mapEvent.count(nId) != 0; }

    int GetExeEventCount() const { return static_cast<int>(m_listExe.size()); }
    CBaseEvent* PopExeEvent();
    // A hook that could hold the queue back; it never does.
    virtual bool CheckCanExe() { return true; }
    // Handles queued events until the queue is empty.
    bool HandleEvent();
    void RemoveDelEvent();
    void RemoveFromExeEvent(CBaseEvent* pEvent);

    int GetDelEventCount() const { return static_cast<int>(m_listDel.size()); }
    int GetEventCount() const { return static_cast<int>(m_mapEvent.size()); }
    // Lowers the id limit so that tests can reach the wrap; values below 2 are ignored.
    void SetIdLimit(int nLimit);

private:
    bool IsIdInUse(int nId) const;

    std::list<CBaseEvent*> m_listExe;
    std::list<CBaseEvent*> m_listDel;
    std::map<int, CBaseEvent*> m_mapEvent;
    int m_nNextId = 1;
    int m_nIdLimit = ID_LIMIT;
    bool m_bIdsWrapped = false;
    // Every event handed over and not yet destroyed, whatever list it is in.
    std::set<CBaseEvent*> m_setOwned;
};
