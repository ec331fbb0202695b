/*
 * Runs a bar count and an optional text count over the same range and time as events of the event
 * manager. CreateBarCount only prepares the bar's count; StartCounts registers it and keeps the
 * ids by which Cancel later finds both counts. An id of 0 means that no count is held.
 */
#include "UI/battle/SceneProShowHelper.h"

#include "UI/framework/EventMgr.h"
#include "UI/framework/GoLoadText.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"

namespace
{

CEventMgr* EventMgr()
{
    return Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
}

template <class TCount>
void SetCount(TCount* pCount, int nFrom, int nTo, float fSeconds)
{
    pCount->SetStartValue(static_cast<float>(nFrom));
    pCount->SetEndValue(static_cast<float>(nTo));
    pCount->SetTotalTime(fSeconds);
}

// The id of the registered count; 0, and the count gone, without an event manager.
int Register(CBaseEvent* pCount)
{
    if (pCount == nullptr)
        return 0;
    CEventMgr* pEventMgr = EventMgr();
    if (pEventMgr == nullptr)
    {
        // Nobody takes the count over here, so the reference from its creation is given up.
        pCount->release();
        return 0;
    }
    return pEventMgr->RegisterEvent(pCount);
}

} // namespace

CGoLoadBar* CSceneProShowHelper::CreateBarCount(engine::Node* pBar, int nFrom, int nTo, float fSeconds)
{
    if (pBar == nullptr)
        return nullptr;
    CGoLoadBar* pCount = new CGoLoadBar(pBar, 0.0f, false);
    SetCount(pCount, nFrom, nTo, fSeconds);
    return pCount;
}

void CSceneProShowHelper::StartCounts(CGoLoadBar* pBarCount, engine::Node* pText, int nFrom, int nTo,
                                      float fSeconds)
{
    m_nBarEventId = Register(pBarCount);
    if (m_nBarEventId == 0)
        m_pReceiver = nullptr;
    if (pText != nullptr)
    {
        CGoLoadText* pTextCount = new CGoLoadText(pText, 0.0f, false);
        SetCount(pTextCount, nFrom, nTo, fSeconds);
        m_nTextEventId = Register(pTextCount);
    }
}

void CSceneProShowHelper::StopCount(int nId, engine::Ref* pReceiver)
{
    CEventMgr* pEventMgr = EventMgr();
    // A count that ended already must not end a second time.
    if (nId == 0 || pEventMgr == nullptr || !pEventMgr->ContainEvent(nId))
        return;
    CEffectBaseEvent* pCount = dynamic_cast<CEffectBaseEvent*>(pEventMgr->FindEvent(nId));
    if (pCount == nullptr)
        return;
    if (pReceiver != nullptr)
        pCount->UnRegisterCallBack(pReceiver);
    pCount->StopPlay();
}

void CSceneProShowHelper::Cancel()
{
    const int nBar = m_nBarEventId;
    const int nText = m_nTextEventId;
    engine::Ref* pReceiver = m_pReceiver;
    // The members are cleared before the stops, which work on the local copies, so code run by a
    // stop finds no count held here.
    Clear();
    StopCount(nBar, pReceiver);
    StopCount(nText, nullptr);
}

// Only forgets the ids and the receiver; counts still registered keep running.
void CSceneProShowHelper::Clear()
{
    m_nBarEventId = 0;
    m_nTextEventId = 0;
    m_pReceiver = nullptr;
}
