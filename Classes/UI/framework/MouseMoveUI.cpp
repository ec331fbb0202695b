/*
 * Draws touch feedback on an overlay. Init builds the root, then the touch node, the listener and
 * the trail, each step relying on the one before. Touch handlers convert screen points into the
 * root's space, since the effects are placed there. The trail is tracked by two ids, one for the
 * combination and one for its particle part, and by a held pointer to the particle system.
 * OnCreateEffectStart fills in the particle part, and OnParticleEnd clears everything and normally
 * starts the next trail.
 */
#include "UI/framework/MouseMoveUI.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Touch.h"

#include "Support/Log.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/ParticleEffect.h"
#include "game/GameLogicMgr.h"

namespace
{
const char* const NAME = "MouseMoveUI";

// Where a released trail waits: just off the screen's lower left corner.
const engine::Vec2 PARKED_SCREEN_POS(-10.0f, -10.0f);

void WriteWarning(const std::string& strText)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    // The game logic's own log is preferred; without it the current log is used, and without
    // either the warning is dropped.
    Log* pLog = pLogic != nullptr && pLogic->GetLog() != nullptr ? pLogic->GetLog() : Log::Current();
    if (pLog != nullptr)
        pLog->WriteWarningLog(strText);
}
} // namespace

CMouseMoveUI::~CMouseMoveUI()
{
    // The dispatcher may be gone by now; ReleaseUI removed the listener.
    if (m_pTouchListener != nullptr)
        m_pTouchListener->release();
    SetTrailParticle(nullptr);
}

bool CMouseMoveUI::ReleaseUI()
{
    // The listener goes first, so no touch reaches the handlers while the screen is being torn
    // down.
    RemoveListener();
    const bool bOk = CUIBase::ReleaseUI();
    m_nTrailId = 0;
    m_nParticleEffectId = 0;
    SetTrailParticle(nullptr);
    return bOk;
}

bool CMouseMoveUI::Init()
{
    engine::Layout* pPanel = engine::Layout::create();
    pPanel->setName(NAME);
    pPanel->setContentSize(engine::Director::getInstance()->getWinSize());
    // InitUI comes first because the touch panel and the trail need m_pRoot, and the listener in
    // turn needs the touch node. A failed result does not stop the later steps; they check what
    // they need themselves.
    const bool bOk = InitUI(pPanel);
    CreateTouchPanel();
    AddTouchEvent();
    CreateEffect();
    return bOk;
}

void CMouseMoveUI::CreateTouchPanel()
{
    if (m_pRoot == nullptr || m_pTouchNode != nullptr)
        return;
    m_pTouchNode = engine::Node::create();
    m_pTouchNode->setContentSize(engine::Director::getInstance()->getWinSize());
    m_pRoot->addChild(m_pTouchNode, 1);
}

void CMouseMoveUI::AddTouchEvent()
{
    if (m_pTouchNode == nullptr)
        return;
    RemoveListener();
    m_pTouchListener = engine::EventListenerTouchOneByOne::create();
    m_pTouchListener->retain();
    m_pTouchListener->setSwallowTouches(false);
    // The manager hides the overlay when another screen becomes current; a touch shows it
    // again, so the listener must hear touches while it is hidden.
    m_pTouchListener->setHearsWhenHidden(true);
    m_pTouchListener->onTouchBegan = [this](engine::Touch* pTouch, engine::Event*)
    { return OnTouchBegan(pTouch); };
    m_pTouchListener->onTouchMoved = [this](engine::Touch* pTouch, engine::Event*) { OnTouchMoved(pTouch); };
    m_pTouchListener->onTouchEnded = [this](engine::Touch* pTouch, engine::Event*) { OnTouchEnded(pTouch); };
    m_pTouchListener->onTouchCancelled = [this](engine::Touch* pTouch, engine::Event*)
    { OnTouchCancelled(pTouch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        m_pTouchListener, m_pTouchNode);
}

void CMouseMoveUI::RemoveListener()
{
    DropTouchListener(m_pTouchListener);
}

void CMouseMoveUI::OnShowPanel()
{
    // Registering again on each showing does not pile up listeners, because AddTouchEvent removes
    // the old one first.
    AddTouchEvent();
}

void CMouseMoveUI::CreateEffect()
{
    if (m_nTrailId != 0 || m_pRoot == nullptr)
        return;
    CEffectCombinEvent* pTrail =
        new CEffectCombinEvent(COMBIN_TRAIL, m_pRoot, engine::Vec2(0.0f, 0.0f), 0.0f, 0.0f, true);
    // Both callbacks are registered before the effect is played, so neither its start nor its end
    // can be missed.
    pTrail->RegisterTriggerCallBack(this, &CMouseMoveUI::OnCreateEffectStart);
    pTrail->RegisterCallBack(this, &CMouseMoveUI::OnParticleEnd);
    m_nTrailId = PlayEffectEvent(pTrail);
}

void CMouseMoveUI::OnCreateEffectStart(int nId)
{
    // This is the id of the particle part, not of the combination in m_nTrailId; FindTrailParticle
    // on the next line depends on it.
    m_nParticleEffectId = nId;
    SetTrailParticle(FindTrailParticle());
    if (m_pTrailParticle != nullptr)
    {
        m_pTrailParticle->setPosition(engine::Vec2(0.0f, 0.0f));
        // The trail stays hidden until the first OnTouchMoved, so a plain tap shows just the
        // burst.
        m_pTrailParticle->setVisible(false);
    }
}

void CMouseMoveUI::OnParticleEnd(int nId)
{
    (void)nId;
    // Has to be read before the ids are cleared: a particle id still at 0 means
    // OnCreateEffectStart was not called for this trail.
    const bool bParticleStarted = m_nParticleEffectId != 0;
    // CreateEffect refuses to start while this id is set, so the restart below depends on the
    // reset.
    m_nTrailId = 0;
    m_nParticleEffectId = 0;
    SetTrailParticle(nullptr);
    if (!bParticleStarted)
    {
        // Restarting would end the same way on the next pass, again and again.
        WriteWarning("touch trail: combination 144 ended without its particle part, not restarted");
        return;
    }
    CreateEffect();
}

bool CMouseMoveUI::OnTouchBegan(engine::Touch* pTouch)
{
    if (m_pRoot == nullptr || pTouch == nullptr)
        return true;
    const engine::Vec2 ptPos = m_pRoot->convertToNodeSpace(pTouch->getLocation());
    // Touches bring the overlay back while other screens are current.
    m_pRoot->setVisible(true);
    // The burst's id is not kept: nothing here tracks or stops it afterwards.
    PlayEffectEvent(new CEffectCombinEvent(COMBIN_TOUCH_BURST, m_pRoot, ptPos, 0.0f, 0.0f, true));
    return true;
}

void CMouseMoveUI::OnTouchMoved(engine::Touch* pTouch)
{
    if (m_pRoot == nullptr || pTouch == nullptr)
        return;
    const engine::Vec2 ptPos = m_pRoot->convertToNodeSpace(pTouch->getLocation());
    // Looked up on each move because a restarted trail has a new particle system; between two
    // trails there is none and the move is ignored.
    engine::ParticleSystem* pParticle = FindTrailParticle();
    if (pParticle == nullptr)
        return;
    SetTrailParticle(pParticle);
    // The position is set before the particle is shown, so it does not appear at its old place
    // first.
    pParticle->setPosition(ptPos);
    if (!pParticle->isVisible())
    {
        pParticle->setVisible(true);
        m_pRoot->setVisible(true);
    }
}

void CMouseMoveUI::OnTouchEnded(engine::Touch* pTouch)
{
    (void)pTouch;
    if (m_pTrailParticle == nullptr)
        return;
    m_pTrailParticle->setVisible(false);
    // The parking point is in screen coordinates while the particle's position is in the root's
    // space, hence the conversion.
    if (m_pRoot != nullptr)
        m_pTrailParticle->setPosition(m_pRoot->convertToNodeSpace(PARKED_SCREEN_POS));
}

void CMouseMoveUI::OnTouchCancelled(engine::Touch* pTouch)
{
    (void)pTouch;
    // Unlike a normal release, a cancelled touch leaves the particle where it was; the next move
    // repositions it before showing it.
    if (m_pTrailParticle != nullptr)
        m_pTrailParticle->setVisible(false);
}

void CMouseMoveUI::SetTrailParticle(engine::ParticleSystem* pParticle)
{
    if (pParticle == m_pTrailParticle)
        return;
    // The stored pointer owns exactly one hold: the new system is retained before the old one is
    // released, and null just gives the hold back.
    if (pParticle != nullptr)
        pParticle->retain();
    if (m_pTrailParticle != nullptr)
        m_pTrailParticle->release();
    m_pTrailParticle = pParticle;
}

engine::ParticleSystem* CMouseMoveUI::FindTrailParticle() const
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CEventMgr* pEvents = pLogic != nullptr ? pLogic->GetEventMgr() : nullptr;
    if (pEvents == nullptr || m_nParticleEffectId == 0)
        return nullptr;
    // The cast yields null both when the effect is gone and when the id belongs to another kind of
    // event.
    auto* pEffect = dynamic_cast<CParticleEffect*>(pEvents->FindEvent(m_nParticleEffectId));
    return pEffect != nullptr ? pEffect->GetParticle() : nullptr;
}
