/*
 * Keeps each event in up to three places: the execute queue, the id table and the delete list,
 * with m_setOwned deciding who is released. RegisterEvent assigns an id and enters queue and
 * table; HandleEvent pops and runs events; UnRegisterEvent, called at an event's end, moves it to
 * the delete list. FrameOnMove empties that list before it handles the queue, so an event that
 * ends during handling stays findable until the next tick.
 */
#include "UI/framework/EventMgr.h"

#include <algorithm>
#include <vector>

#include "Support/Log.h"
#include "UI/framework/BaseEvent.h"

CEventMgr::~CEventMgr()
{
    // The containers are emptied before the first release, so a lookup made while an event is
    // destroyed finds no dangling pointer.
    std::set<CBaseEvent*> setOwned;
    setOwned.swap(m_setOwned);
    m_listExe.clear();
    m_listDel.clear();
    m_mapEvent.clear();
    for (CBaseEvent* pEvent : setOwned)
        pEvent->release();
}

void CEventMgr::FrameOnMove(float dt)
{
    (void)dt;
    RemoveDelEvent();
    HandleEvent();
}

int CEventMgr::RegisterEvent(CBaseEvent* pEvent)
{
    if (pEvent == nullptr)
        return 0;
    int nId = AllocEventId();
    if (nId == 0)
    {
        if (Log* pLog = Log::Current())
            pLog->WriteDebugLog("CEventMgr::RegisterEvent: no free event id, event of type %d refused",
                                static_cast<int>(pEvent->GetEventType()));
        pEvent->release();
        return 0;
    }
    pEvent->SetEventID(nId);
    pEvent->RegisterCallBack(this, &CEventMgr::UnRegisterEvent);
    InsertEvent(pEvent);
    return nId;
}

void CEventMgr::InsertEvent(CBaseEvent* pEvent)
{
    if (pEvent == nullptr)
        return;
    m_setOwned.insert(pEvent);
    m_listExe.push_back(pEvent);
    m_mapEvent.emplace(pEvent->GetEventID(), pEvent);
}

int CEventMgr::AllocEventId()
{
    // At most this many ids are taken, so one more try always finds a free one when the
    // id space is larger.
    std::size_t nInUse = m_mapEvent.size() + m_listDel.size();
    std::size_t nTries = nInUse + 1;
    // With a limit of 4 only ids 1 to 3 exist. If all three are in use, the 4 tries are cut to 3,
    // each id is found taken and 0 is returned.
    if (nTries > static_cast<std::size_t>(m_nIdLimit - 1))
        nTries = static_cast<std::size_t>(m_nIdLimit - 1);
    for (std::size_t i = 0; i < nTries; ++i)
    {
        if (m_nNextId >= m_nIdLimit || m_nNextId < 1)
        {
            m_nNextId = 1;
            m_bIdsWrapped = true;
        }
        int nId = m_nNextId++;
        // Before the first wrap the counter has not handed out any id twice, so the search through
        // table and delete list is skipped.
        if (!m_bIdsWrapped || !IsIdInUse(nId))
            return nId;
    }
    return 0;
}

bool CEventMgr::IsIdInUse(int nId) const
{
    return m_mapEvent.count(nId) != 0 || FindEventInRemove(nId) != nullptr;
}

void CEventMgr::UnRegisterEvent(int nId)
{
    auto it = m_mapEvent.find(nId);
    if (it == m_mapEvent.end())
        return;
    CBaseEvent* pEvent = it->second;
    // The end callback can run inside the event's own code, so the event is parked here and not
    // released.
    m_listDel.push_back(pEvent);
    m_mapEvent.erase(it);
    // An event that ends before its turn must leave the queue, or HandleEvent would later run a
    // released event.
    RemoveFromExeEvent(pEvent);
}

CBaseEvent* CEventMgr::FindEvent(int nId) const
{
    auto it = m_mapEvent.find(nId);
    if (it != m_mapEvent.end())
        return it->second;
    return FindEventInRemove(nId);
}

CBaseEvent* CEventMgr::FindEventInRemove(int nId) const
{
    for (CBaseEvent* pEvent : m_listDel)
    {
        if (pEvent->GetEventID() == nId)
            return pEvent;
    }
    return nullptr;
}

CBaseEvent* CEventMgr::PopExeEvent()
{
    if (m_listExe.empty())
        return nullptr;
    CBaseEvent* pEvent = m_listExe.front();
    m_listExe.pop_front();
    return pEvent;
}

bool CEventMgr::HandleEvent()
{
    while (!m_listExe.empty() && CheckCanExe())
    {
        CBaseEvent* pEvent = PopExeEvent();
        pEvent->HandleEvent();
    }
    return true;
}

void CEventMgr::RemoveDelEvent()
{
    // Swapping keeps the loop valid when a release ends another event: that one enters the emptied
    // member list and waits for the next tick.
    std::list<CBaseEvent*> listDel;
    listDel.swap(m_listDel);
    for (CBaseEvent* pEvent : listDel)
    {
        // The same event can reach the list twice only through InsertEvent with a taken id.
        if (m_setOwned.erase(pEvent) != 0)
            pEvent->release();
    }
}

void CEventMgr::RemoveFromExeEvent(CBaseEvent* pEvent)
{
    auto it = std::find(m_listExe.begin(), m_listExe.end(), pEvent);
    if (it != m_listExe.end())
        m_listExe.erase(it);
}

void CEventMgr::SetIdLimit(int nLimit)
{
    // A limit of 2 leaves id 1 as the only one; anything lower would leave no id to hand out.
    if (nLimit >= 2)
        m_nIdLimit = nLimit;
}
