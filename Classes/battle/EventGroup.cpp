/*
 * Accepts a fight event only while the group is empty, so a second push fails until PopEvent.
 */
#include "battle/EventGroup.h"

CEventGroup::CEventGroup(CFightEventBase* pEvent)
{
    // A null event is refused, leaving the group empty.
    PushEvent(pEvent);
}

bool CEventGroup::CheckCanPush(const CFightEventBase* pEvent) const
{
    return pEvent != nullptr && m_listEvent.empty();
}

bool CEventGroup::PushEvent(CFightEventBase* pEvent)
{
    if (!CheckCanPush(pEvent))
        return false;
    m_listEvent.push_back(pEvent);
    return true;
}

CFightEventBase* CEventGroup::PopEvent()
{
    if (m_listEvent.empty())
        return nullptr;
    CFightEventBase* pEvent = m_listEvent.front();
    // Unlinks the event without deleting it; the caller gets the pointer.
    m_listEvent.pop_front();
    return pEvent;
}
