#include "UI/framework/BaseEvent.h"

#include <utility>
#include <vector>

CBaseEvent::CBaseEvent(EEventType eType)
    : m_eEventType(eType)
{
}

CBaseEvent::~CBaseEvent() = default;

bool CBaseEvent::EndEvent()
{
    DoCallBack();
    return true;
}

void CBaseEvent::DoCallBack()
{
    RunCallBacks(m_mapCallBack);
}

void CBaseEvent::HandleEvent()
{
    bool bDone = StartEvent();
    if (bDone)
        bDone = DoEvent();
    if (!bDone)
        ThrowExecpt();
    EndEvent();
}

void CBaseEvent::UnRegisterCallBack(engine::Ref* pReceiver)
{
    if (pReceiver != nullptr)
        m_mapCallBack.erase(pReceiver);
}

void CBaseEvent::AddCallBack(engine::Ref* pReceiver, EventCallBack callBack)
{
    // A multimap inserts equal keys after the ones it holds, which keeps one receiver's
    // entries in the order they were added.
    m_mapCallBack.emplace(pReceiver, SCallBackEntry{m_nNextSerial++, std::move(callBack)});
}

void CBaseEvent::RunCallBacks(CallBackTable& table)
{
    // Callbacks may add or remove entries, stop this event again or let the manager drop
    // it, so the run works from a list of entries and looks each one up before calling it.
    std::vector<std::pair<engine::Ref*, uint64_t>> vecEntries;
    vecEntries.reserve(table.size());
    for (const auto& entry : table)
        vecEntries.emplace_back(entry.first, entry.second.nSerial);
    int nId = m_nEventID;
    retain();
    for (const auto& entry : vecEntries)
    {
        auto range = table.equal_range(entry.first);
        EventCallBack callBack;
        for (auto it = range.first; it != range.second; ++it)
        {
            if (it->second.nSerial == entry.second)
            {
                callBack = it->second.callBack;
                break;
            }
        }
        if (callBack)
            callBack(nId);
    }
    release();
}
