/*
 * Shows a flying text and ends after its parts have. StartPlay makes the text and starts a life
 * wait, a move and a fade, whose ids are tracked in m_setRunning; each part's end leads to
 * CheckEnd, which removes the text and reports the end once the set is empty. The end of the life
 * wait stops the other parts, so it bounds the whole word. SetMove and SetFade must be called
 * before StartPlay, which reads their values once.
 */
#include "UI/framework/AttributeFlyWord.h"

#include "engine/Text.h"

#include "UI/framework/EventMgr.h"
#include "UI/framework/FadeEffect.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIType.h"
#include "UI/shop/TouchGoldUI.h"

namespace
{
const float WORD_SIZE = 20.0f;
const float LARGE_WORD_SIZE = 30.0f;
} // namespace

CAttributeFlyWord::CAttributeFlyWord(engine::Node* pParent, float fDelay)
    : CWaitEffect(EEventType_AttributeFlyWord, pParent, fDelay, false)
    , m_color(255, 255, 255)
{
}

CAttributeFlyWord::~CAttributeFlyWord()
{
    if (m_pText != nullptr)
    {
        // Still shown only when the word goes while it runs (the event manager's end).
        if (m_pText->getParent() != nullptr && IsEngineAlive())
            m_pText->removeFromParentAndCleanup(true);
        m_pText->release();
        m_pText = nullptr;
    }
}

CAttributeFlyWord* CAttributeFlyWord::Create(engine::Node* pParent, float fDelay, const std::string& strText)
{
    CAttributeFlyWord* pWord = new CAttributeFlyWord(pParent, fDelay);
    pWord->SetAttribute(strText);
    return pWord;
}

void CAttributeFlyWord::SetMove(const engine::Vec2& ptStart, const engine::Vec2& ptEnd, float fDuration,
                                float fDelay)
{
    m_ptStart = ptStart;
    m_ptEnd = ptEnd;
    m_fMoveDuration = fDuration;
    m_fMoveDelay = fDelay;
}

void CAttributeFlyWord::SetFade(uint8_t cStartOpacity, uint8_t cEndOpacity, float fDuration, float fDelay)
{
    m_cStartOpacity = cStartOpacity;
    m_cEndOpacity = cEndOpacity;
    m_fFadeDuration = fDuration;
    m_fFadeDelay = fDelay;
}

void CAttributeFlyWord::StartPlay()
{
    if (m_pNode == nullptr)
    {
        // The missing parent was reported when the delay began.
        m_bEnded = true;
        OnEffectDone();
        return;
    }
    CUIManager* pUI = CUIManager::m_pInstance;
    CTouchGoldUI* pScreen = pUI != nullptr ? pUI->FindUI<CTouchGoldUI>(EUIType_TouchGoldUI) : nullptr;
    if (pScreen != nullptr)
    {
        float fSize = pScreen->GetWordFlag() == 1 ? LARGE_WORD_SIZE : WORD_SIZE;
        m_pText = engine::Text::create(m_strAttribute, FONT, fSize);
        // CheckEnd and the destructor both release this reference; whichever comes first clears
        // the pointer so the other does not.
        m_pText->retain();
        m_pText->setPosition(m_ptStart);
        m_pText->setColor(m_color);
        m_pNode->addChild(m_pText, DEPTH);
    }

    // With a life of 1 s, a move of 0.8 s after a delay of 0.5 s would end at 1.3 s and is cut at
    // 1 s.
    CWaitEffect* pLife = new CWaitEffect(m_pNode, m_fLife, false);
    pLife->RegisterCallBack(this, &CAttributeFlyWord::OnPlayWaitEnd);
    m_nEndWaitId = PlayEffect(pLife);
    // Without a text (no touch-gold screen) there is nothing to move or fade.
    if (m_pText != nullptr)
    {
        PlayEffect(new CMoveEffect(m_pText, m_ptStart, m_ptEnd, m_fMoveDuration, m_fMoveDelay, false));
        PlayEffect(
            new CFadeEffect(m_pText, m_cStartOpacity, m_cEndOpacity, m_fFadeDuration, m_fFadeDelay, false));
    }
    // If no part could be registered, the set is empty and the word ends here instead of waiting
    // for callbacks that will not come.
    CheckEnd();
}

int CAttributeFlyWord::PlayEffect(CEffectBaseEvent* pEffect)
{
    return CEventMgr::PlayTracked(GetEventMgr(), pEffect, this, &CAttributeFlyWord::OnPlayEffectEnd,
                                  m_setRunning);
}

void CAttributeFlyWord::OnPlayEffectEnd(int nId)
{
    m_setRunning.erase(nId);
    CheckEnd();
}

void CAttributeFlyWord::OnPlayWaitEnd(int nId)
{
    if (nId == m_nEndWaitId)
        m_nEndWaitId = 0;
    StopPartsBut(nId);
    CheckEnd();
}

void CAttributeFlyWord::StopPartsBut(int nId)
{
    // Emptied by the swap before the loop, since OnPlayEffectEnd erases from m_setRunning and must
    // not change the set being walked.
    std::set<int> setParts;
    setParts.swap(m_setRunning);
    for (int nPart : setParts)
    {
        if (nPart != nId)
            StopOwnedEffect(nPart);
    }
}

void CAttributeFlyWord::CheckEnd()
{
    // Several part ends can lead here; m_bEnded lets only the first one that finds the set empty
    // report the end.
    if (m_bEnded || !m_setRunning.empty())
        return;
    m_bEnded = true;
    if (m_pText != nullptr)
    {
        m_pText->removeFromParentAndCleanup(true);
        m_pText->release();
        m_pText = nullptr;
    }
    OnEffectDone();
}

void CAttributeFlyWord::StopPlay()
{
    CWaitEffect::StopPlay();
    if (m_nEndWaitId != 0)
    {
        int nId = m_nEndWaitId;
        m_nEndWaitId = 0;
        // The id may no longer name a live event; the cast of a null result gives null, and the
        // word then ends below.
        if (CEffectBaseEvent* pLife = dynamic_cast<CEffectBaseEvent*>(FindEvent(nId)))
        {
            // Its end stops the other parts and ends the word.
            pLife->StopPlay();
            return;
        }
    }
    // Stopped in its delay, or with its life wait gone: it ends now.
    StopPartsBut(0);
    CheckEnd();
}
