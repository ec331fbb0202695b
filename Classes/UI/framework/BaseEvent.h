#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <type_traits>

#include "engine/Ref.h"

#include "UI/framework/EventUserTag.h"

// The kind of a timed event; other code tests it as a number.
enum EEventType
{
    EEventType_Move = 0,
    EEventType_Rotate = 1,
    EEventType_Wait = 2,
    EEventType_FadeShake = 3,
    EEventType_Color = 4,
    EEventType_Animation = 5,
    EEventType_Particle = 6,
    EEventType_WaitDel = 7,
    EEventType_Combin = 8,
    EEventType_Skew = 10,
    EEventType_Fight = 11,
    EEventType_FlyWord = 12,
    EEventType_Action = 13,
    EEventType_LoadBar = 14,
    EEventType_LoadText = 15,
    EEventType_Scale = 16,
    EEventType_AttributeFlyWord = 17,
};

// Base of every timed event. The event manager gives it an id, handles it once
// (StartEvent, then DoEvent when that succeeded, ThrowExecpt when either failed, EndEvent
// always) and destroys it one tick after it ended. An event ends by running its end
// callbacks, among which is the manager's own.
class CBaseEvent : public engine::Ref
{
public:
    // The end callbacks: a member function of the receiver taking the event id.
    using EventCallBack = std::function<void(int)>;

    explicit CBaseEvent(EEventType eType);
    ~CBaseEvent() override;
    CBaseEvent(const CBaseEvent&) = delete;
    CBaseEvent& operator=(const CBaseEvent&) = delete;

    virtual void UnInit() {}
    virtual bool StartEvent() { return true; }
    virtual bool DoEvent() { return true; }
    // Ends the event at once; events whose work lasts override it to do nothing.
    virtual bool EndEvent();
    virtual void ThrowExecpt() {}
    // Calls every end callback, ordered by receiver address (one receiver's entries in the
    // order they were added), with the event id. An entry removed by an earlier callback
    // of the same run is not called.
    virtual void DoCallBack();

    // The one entry the manager uses.
    void HandleEvent();

    // A null receiver is ignored; the same pair added twice gives two entries.
    template <class T>
    void RegisterCallBack(T* pReceiver, void (T::*pCallBack)(int))
    {
        static_assert(std::is_base_of<engine::Ref, T>::value, "receivers are reference-counted objects");
        if (pReceiver == nullptr || pCallBack == nullptr)
            return;
        AddCallBack(static_cast<engine::Ref*>(pReceiver),
                    [pReceiver, pCallBack](int nId) { (pReceiver->*pCallBack)(nId); });
    }
    // Removes every entry of the receiver; null is ignored.
    void UnRegisterCallBack(engine::Ref* pReceiver);
    bool HasCallBack(engine::Ref* pReceiver) const { return m_mapCallBack.count(pReceiver) != 0; }
    std::size_t GetCallBackCount() const { return m_mapCallBack.size(); }

    EEventType GetEventType() const { return m_eEventType; }
    int GetEventID() const { return m_nEventID; }
    void SetEventID(int nId) { m_nEventID = nId; }

    CEventUserTag& GetUserTag1() { return m_UserTag1; }
    CEventUserTag& GetUserTag2() { return m_UserTag2; }
    const CEventUserTag& GetUserTag1() const { return m_UserTag1; }
    const CEventUserTag& GetUserTag2() const { return m_UserTag2; }

protected:
    struct SCallBackEntry
    {
        uint64_t nSerial;
        EventCallBack callBack;
    };
    using CallBackTable = std::multimap<engine::Ref*, SCallBackEntry>;

    void AddCallBack(engine::Ref* pReceiver, EventCallBack callBack);
    // Runs the entries of a table as DoCallBack describes.
    void RunCallBacks(CallBackTable& table);

    EEventType m_eEventType;
    int m_nEventID = 0;
    CallBackTable m_mapCallBack;
    uint64_t m_nNextSerial = 1;
    CEventUserTag m_UserTag1;
    CEventUserTag m_UserTag2;
};
