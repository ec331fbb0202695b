#pragma once

#include <list>

#include "engine/Ref.h"

class CFightEventBase;

// One step of an exchange in the battle manager's queue: at most one fight event, not
// owned.
class CEventGroup : public engine::Ref
{
public:
    explicit CEventGroup(CFightEventBase* pEvent = nullptr);
    ~CEventGroup() override = default;

    // True when the event is not null and the group is empty.
    bool CheckCanPush(const CFightEventBase* pEvent) const;
    bool PushEvent(CFightEventBase* pEvent);
    int GetEventCount() const { return static_cast<int>(m_listEvent.size()); }
    bool IsGroupEnd() const { return m_listEvent.empty(); }
    // Null once the group has ended.
    CFightEventBase* PopEvent();

private:
    std::list<CFightEventBase*> m_listEvent;
};
