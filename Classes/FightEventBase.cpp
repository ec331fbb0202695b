#include "FightEventBase.h"

#include <utility>

CFightEventBase::CFightEventBase(EEventType eType, CBattleData* pData) : CBaseEvent(eType), m_pBattleData(pData) {}

CFightEventBase::~CFightEventBase()
{
    m_mapNextCallBack.clear();
}

bool CFightEventBase::DoEvent()
{
    InitEvent();
    PlayEvent();
    return true;
}

void CFightEventBase::OnFightEventEnd()
{
    DoCallBack();
}

void CFightEventBase::OnCallNext()
{
    // A receiver may start the next event from inside its call; run a copy so the table
    // can change meanwhile.
    std::multimap<engine::Ref*, std::function<void(int)>> mapCalls = m_mapNextCallBack;
    const int nId = GetEventID();
    for (auto& entry : mapCalls)
        entry.second(nId);
}
