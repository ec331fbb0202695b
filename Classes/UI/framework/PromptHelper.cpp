/*
 * Turns prompt rows into floating tips or queued notices, according to the row's type. A tip is a
 * CPromptBox whose fade effect is registered with the event manager; the id returned there is its
 * key in m_listTips, m_mapTipBox and m_mapMovedTips. Arrival of a tip makes room, moves the
 * previous one and then appends the new one, and the end of the fade comes back through PromptEnd,
 * which clears all three. Notices wait in a list until PopNotice takes them, with a rotating
 * standing list behind it.
 */
#include "UI/framework/PromptHelper.h"

#include "engine/Layout.h"

#include "Support/TextFormat.h"
#include "Support/Utility.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/FadeEffect.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/NoticeHelper.h"
#include "UI/framework/PromptBox.h"
#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"
#include "tables/Prompt.h"
#include "tables/TableDataMgr.h"

namespace
{
CEventMgr* EventMgr()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetEventMgr() : nullptr;
}

CPrompt* FindPrompt(EPrompt eId)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    return pTables != nullptr ? pTables->GetData<CPrompt>(TABLE_PROMPT, eId) : nullptr;
}
} // namespace

CPromptHelper::~CPromptHelper()
{
    for (auto& entry : m_mapTipBox)
    {
        // The interface is released explicitly first, so the tip leaves the screen even if
        // something else still holds the box.
        entry.second->ReleaseUI();
        entry.second->release();
    }
    m_mapTipBox.clear();
    if (m_pTipTemplate != nullptr)
        m_pTipTemplate->release();
}

void CPromptHelper::PromptInfo(EPrompt eId, const CFormatArgs& vecArgs)
{
    CPrompt* pPrompt = FindPrompt(eId);
    if (pPrompt == nullptr)
        return;
    // The limit is 2047, which leaves one byte of the 2048 for the terminating zero.
    PromptInfo(pPrompt, CTextFormat::Format(pPrompt->GetInfo(), vecArgs, FORMAT_BUFF_SIZE - 1));
}

void CPromptHelper::PromptInfo(CPrompt* pPrompt, const std::string& strText)
{
    if (pPrompt == nullptr || strText.empty())
        return;
    switch (pPrompt->GetType())
    {
        case PROMPT_TYPE_TIP:
            PromptTipsInfo(pPrompt, strText);
            break;
        case PROMPT_TYPE_NOTICE:
            PromptNoticeInfo(pPrompt, strText);
            break;
        default:
            break;
    }
}

void CPromptHelper::PromptTipsInfo(CPrompt* pPrompt, const std::string& strText)
{
    CEventMgr* pEvents = EventMgr();
    CUIManager* pUI = CUIManager::m_pInstance;
    engine::Layout* pLayer = pUI != nullptr ? pUI->GetLayerWidget(TIP_LAYER_DEPTH) : nullptr;
    // Checked before the box is created, so this return has nothing to free.
    if (pPrompt == nullptr || pEvents == nullptr || pLayer == nullptr)
        return;
    CPromptBox* pBox = new CPromptBox();
    if (!pBox->InitUI())
    {
        pBox->release();
        return;
    }
    pBox->SetPrompt(strText);
    engine::Widget* pRoot = pBox->GetRoot();
    // MoveTip reads the row back from here for the distance and time of the push.
    pRoot->setUserData(pPrompt);
    pLayer->addChild(pRoot);

    CFadeEffect* pFade = new CFadeEffect(pRoot, 0, pPrompt->GetFadeTime(), pPrompt->GetStillTime(), false);
    pFade->GetUserTag1().SetPointer(pBox);
    pFade->RegisterCallBack(this, &CPromptHelper::PromptEnd);
    const int nId = pEvents->RegisterEvent(pFade);
    // No id means no map entry and no fade to end the tip, so the box is taken down here.
    if (nId <= 0)
    {
        pBox->ReleaseUI();
        pBox->release();
        return;
    }
    // The reference from new passes to the map; DestroyTip or the destructor gives it back.
    m_mapTipBox[static_cast<unsigned>(nId)] = pBox;
    PushTips(static_cast<unsigned>(nId));
}

void CPromptHelper::PromptNoticeInfo(CPrompt* pPrompt, const std::string& strText)
{
    SPrompt prompt;
    prompt.pPrompt = pPrompt;
    prompt.strText = strText;
    PushNotice(prompt);
}

void CPromptHelper::AddNotice(EPrompt eId, const std::vector<std::string>& vecValues)
{
    CPrompt* pPrompt = FindPrompt(eId);
    if (pPrompt == nullptr)
        return;
    SPrompt prompt;
    prompt.pPrompt = pPrompt;
    prompt.strText = ReplaceString(pPrompt->GetInfo(), vecValues, '^');
    PushNotice(prompt);
}

void CPromptHelper::PushNotice(const SPrompt& prompt)
{
    m_listNotice.push_back(prompt);
}

bool CPromptHelper::PopNotice(SPrompt& prompt)
{
    if (PopNomalNotice(prompt))
        return true;
    return PopSystemNotice(prompt);
}

bool CPromptHelper::PopNomalNotice(SPrompt& prompt)
{
    if (m_listNotice.empty())
        return false;
    prompt = m_listNotice.front();
    m_listNotice.pop_front();
    return true;
}

bool CPromptHelper::PopSystemNotice(SPrompt& prompt)
{
    if (m_vecSystemNotice.empty())
        return false;
    // The index is checked before the read, so it also holds if the list has become shorter: with
    // two entries the order is 0, 1, 0.
    if (m_nSystemNoticeIndex < 0 || m_nSystemNoticeIndex >= static_cast<int>(m_vecSystemNotice.size()))
        m_nSystemNoticeIndex = 0;
    prompt = m_vecSystemNotice[m_nSystemNoticeIndex++];
    return true;
}

void CPromptHelper::AddTableNotice()
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pTables == nullptr || pLogic == nullptr || pLogic->GetNoticeHelper() == nullptr)
        return;
    const int nCount = pTables->GetDataCount(TABLE_NOTICE);
    // Ids are drawn from 1 up, so a single row would leave the empty range 1 to 0. With five rows
    // the bounds are 1 and 4.
    if (nCount < 2)
        return;
    pLogic->GetNoticeHelper()->NoticeInfo(Random(1, nCount - 1));
}

// The order matters, because the first two steps act on the back of the list, which must still be
// an older tip. With 5, 6, 7 standing and 9 arriving, 7 is removed, 6 becomes the back and moves
// only if it has not moved before, and the list ends as 5, 6, 9.
void CPromptHelper::PushTips(unsigned uId)
{
    ControlTipCount();
    OneByShow();
    RealPushTips(uId);
}

void CPromptHelper::ControlTipCount()
{
    if (m_listTips.size() >= MAX_TIPS)
        RemoveTip(m_listTips.back());
}

void CPromptHelper::OneByShow()
{
    if (!m_listTips.empty())
        MoveTip(static_cast<int>(m_listTips.back()));
}

void CPromptHelper::RealPushTips(unsigned uId)
{
    m_listTips.push_back(uId);
}

void CPromptHelper::MoveTip(int nId)
{
    const unsigned uId = static_cast<unsigned>(nId);
    CEventMgr* pEvents = EventMgr();
    CPromptBox* pBox = GetTipBox(uId);
    // A tip moves once at most, and only while its fade is still registered.
    if (pEvents == nullptr || pBox == nullptr || m_mapMovedTips.count(uId) != 0 ||
        pEvents->FindEvent(nId) == nullptr)
        return;
    engine::Widget* pRoot = pBox->GetRoot();
    CPrompt* pPrompt = static_cast<CPrompt*>(pRoot->getUserData());
    const float fOffset = pPrompt != nullptr ? static_cast<float>(pPrompt->GetMoveOffset()) : 0.0f;
    const float fTime = pPrompt != nullptr ? pPrompt->GetMoveTime() : 0.0f;
    CMoveEffect* pMove = new CMoveEffect(
        pRoot, engine::Vec2(pRoot->getPositionX(), pRoot->getPositionY() + fOffset), fTime, 0.0f, false);
    const int nMoveId = pEvents->RegisterEvent(pMove);
    // The entry stays after the move has finished, which is what blocks a second move; it goes
    // when StopMove runs for the tip.
    if (nMoveId > 0)
        m_mapMovedTips[uId] = nMoveId;
}

void CPromptHelper::StopMove(unsigned uId)
{
    auto it = m_mapMovedTips.find(uId);
    if (it == m_mapMovedTips.end())
        return;
    // Copied out because erasing the entry invalidates the iterator.
    const int nMoveId = it->second;
    m_mapMovedTips.erase(it);
    CEventMgr* pEvents = EventMgr();
    CEffectBaseEvent* pMove =
        pEvents != nullptr ? dynamic_cast<CEffectBaseEvent*>(pEvents->FindEvent(nMoveId)) : nullptr;
    // A move that has already finished is no longer found, and then there is nothing to stop.
    if (pMove != nullptr)
        pMove->StopPlay();
}

// Reached from the fade's callback or directly from RemoveTip. The move is stopped first because
// it works on the root widget that DestroyTip releases. Each step ignores an id it does not know.
void CPromptHelper::PromptEnd(int nId)
{
    const unsigned uId = static_cast<unsigned>(nId);
    StopMove(uId);
    RemoveTipFromMem(uId);
    DestroyTip(nId);
}

void CPromptHelper::RemoveTip(unsigned uId)
{
    CEventMgr* pEvents = EventMgr();
    CEffectBaseEvent* pFade = pEvents != nullptr
                                  ? dynamic_cast<CEffectBaseEvent*>(pEvents->FindEvent(static_cast<int>(uId)))
                                  : nullptr;
    // Stopping the fade may already run PromptEnd through its callback; the box lookup below then
    // finds nothing and the tip is not ended twice.
    if (pFade != nullptr)
        pFade->StopPlay();
    // A fade that is already gone cannot end the tip: it goes here.
    if (GetTipBox(uId) != nullptr)
        PromptEnd(static_cast<int>(uId));
}

void CPromptHelper::RemoveTipFromMem(unsigned uId)
{
    m_listTips.remove(uId);
}

void CPromptHelper::DestroyTip(int nId)
{
    auto it = m_mapTipBox.find(static_cast<unsigned>(nId));
    if (it == m_mapTipBox.end())
        return;
    CPromptBox* pBox = it->second;
    // Taken out of the map before the release, so GetTipBox cannot return a box that is being
    // destroyed.
    m_mapTipBox.erase(it);
    pBox->ReleaseUI();
    pBox->release();
}

CPromptBox* CPromptHelper::GetTipBox(unsigned uId) const
{
    auto it = m_mapTipBox.find(uId);
    return it != m_mapTipBox.end() ? it->second : nullptr;
}

engine::Widget* CPromptHelper::GetTipTemplate()
{
    // A failed creation leaves the pointer null, so the next tip tries again. Once made, the
    // layout is retained because each tip is cloned from it.
    if (m_pTipTemplate == nullptr && CUIManager::m_pInstance != nullptr)
    {
        m_pTipTemplate = CUIManager::m_pInstance->CreateWidget(EUIType_PromptBox);
        if (m_pTipTemplate != nullptr)
            m_pTipTemplate->retain();
    }
    return m_pTipTemplate;
}
