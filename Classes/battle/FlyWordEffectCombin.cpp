/*
 * Lays queued texts out as one centred row of floating words and reports once when the row has
 * ended. Play creates and measures the words first and places them in a second loop, because the
 * start x depends on the total width. The set of running ids links the rest: Play fills it,
 * OnFlyWordEnd empties it and Stop takes it over.
 */
#include "battle/FlyWordEffectCombin.h"
#include "game/Roots.h"

#include "UI/framework/EffectMgr.h"
#include "UI/framework/EventMgr.h"
#include "battle/FlyWordEffect.h"
#include "game/GameLogicMgr.h"

namespace
{
} // namespace

CFlyWordEffectCombin::~CFlyWordEffectCombin()
{
    // Running words hold a callback to this object, so they are unregistered before it goes away.
    Stop();
}

void CFlyWordEffectCombin::InitParam(engine::Node* pParent, const engine::Vec2& ptAnchor,
                                     CFlyWord::EFlyWord eKind, float fDelayStep, float fGap, float fScale)
{
    m_vTexts.clear();
    m_setRunning.clear();
    m_pParent = pParent;
    m_ptAnchor = ptAnchor;
    m_eKind = eKind;
    m_fDelayStep = fDelayStep;
    m_fGap = fGap;
    m_fScale = fScale;
    m_fStartX = NOT_COMPUTED;
    m_fHeight = NOT_COMPUTED;
}

void CFlyWordEffectCombin::PushText(const std::string& strText)
{
    if (!strText.empty())
        m_vTexts.push_back(strText);
}

void CFlyWordEffectCombin::Play(bool bFlag)
{
    CEffectMgr* pEffectMgr = Logic() != nullptr ? Logic()->GetEffectMgr() : nullptr;
    if (m_vTexts.empty() || pEffectMgr == nullptr)
        return;
    std::vector<CFlyWordEffect*> vWords;
    std::vector<float> vWidths;
    std::vector<int> vIds;
    float fTotal = 0.0f;
    for (std::size_t i = 0; i < m_vTexts.size(); ++i)
    {
        CFlyWordEffect* pWord = new CFlyWordEffect(m_pParent, m_ptAnchor, m_vTexts[i], m_eKind,
                                                   static_cast<float>(i) * m_fDelayStep, bFlag);
        pWord->RegisterCallBack(this, &CFlyWordEffectCombin::OnFlyWordEnd);
        pWord->SetScale(m_fScale);
        const float fWidth = pWord->GetSize().width * m_fScale;
        if (m_fHeight == NOT_COMPUTED && i == 1)
            m_fHeight = pWord->GetSize().width;
        // The manager holds the word from here; it starts on its next tick at the earliest.
        pWord->retain();
        const int nId = pEffectMgr->PlayEffect(pWord);
        if (nId == 0)
        {
            pWord->release();
            continue;
        }
        vWords.push_back(pWord);
        vWidths.push_back(fWidth);
        vIds.push_back(nId);
        fTotal += fWidth;
    }
    if (m_fHeight == NOT_COMPUTED)
        m_fHeight = SINGLE_WORD_HEIGHT;
    m_fHeight *= m_fScale;
    // Widths 40 and 60 with a gap of 10 make 110, so an anchor x of 200 gives a start of 145.
    if (m_fStartX == NOT_COMPUTED && !vWords.empty())
        m_fStartX = m_ptAnchor.x - (fTotal + static_cast<float>(vWords.size() - 1) * m_fGap) * 0.5f;
    const float fY = m_ptAnchor.y + m_fHeight * 0.5f;
    float fX = m_fStartX;
    for (std::size_t i = 0; i < vWords.size(); ++i)
    {
        // Half a width leads to the word's middle, the other half plus the gap to the next word:
        // from 145 the two land at 165 and 225.
        fX += vWidths[i] * 0.5f;
        vWords[i]->SetPos(engine::Vec2(fX, fY));
        fX += vWidths[i] * 0.5f + m_fGap;
        m_setRunning.insert(vIds[i]);
        vWords[i]->release();
    }
}

void CFlyWordEffectCombin::Stop()
{
    std::set<int> setRunning;
    // Emptied before the stops, so an end reported during them finds no id and cannot trigger the
    // completion.
    setRunning.swap(m_setRunning);
    CEventMgr* pEventMgr = Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
    for (int nId : setRunning)
    {
        CEffectBaseEvent* pWord =
            pEventMgr != nullptr ? dynamic_cast<CEffectBaseEvent*>(pEventMgr->FindEvent(nId)) : nullptr;
        if (pWord == nullptr)
            continue;
        pWord->UnRegisterCallBack(this);
        pWord->StopPlay();
    }
}

void CFlyWordEffectCombin::OnFlyWordEnd(int nId)
{
    // Ends of words dropped by InitParam or Stop are ignored. With ids 4 and 5 running, the end of
    // 4 returns here and the end of 5 goes on.
    if (m_setRunning.erase(nId) == 0 || !m_setRunning.empty())
        return;
    if (m_fnDone)
        m_fnDone(0);
}
