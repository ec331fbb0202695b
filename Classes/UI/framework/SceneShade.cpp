/*
 * Runs a black fade in and out on one layer of the screen manager. PlayShade builds the shade and
 * starts a sequence whose last step calls StopShade, the same teardown that a restart and the
 * destructor use. A non-null m_pShade means a shade is playing and one reference to it is held.
 */
#include "UI/framework/SceneShade.h"

#include "engine/CallFunc.h"
#include "engine/FadeTo.h"
#include "engine/Layout.h"
#include "engine/Sequence.h"

#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"
#include "tables/ConfigMgr.h"

namespace
{
engine::Layout* ShadeLayer()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    return pUI != nullptr ? pUI->GetLayerWidget(CSceneShade::LAYER_DEPTH) : nullptr;
}

float FadeTime()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CConfigMgr* pConfig = pLogic != nullptr ? pLogic->GetConfigMgr() : nullptr;
    const float fTime = pConfig != nullptr ? pConfig->GetFloat(EConfig_SceneShadeFadeTime) : 0.0f;
    // A missing manager or a setting of zero or below gives 0, so both fades then take no time.
    return fTime > 0.0f ? fTime : 0.0f;
}
} // namespace

CSceneShade::~CSceneShade()
{
    StopShade();
}

bool CSceneShade::PlayShade()
{
    engine::Layout* pLayer = ShadeLayer();
    if (pLayer == nullptr)
        return false;
    // Comes after the layer check, so a failed call leaves a running shade alone.
    StopShade();
    engine::Layout* pShade = engine::Layout::create();
    pShade->setContentSize(pLayer->getContentSize());
    pShade->setBackGroundColorType(engine::BackGroundColorType::SOLID);
    pShade->setBackGroundColor(engine::Color3B(0, 0, 0));
    pShade->setOpacity(0);
    // This reference keeps m_pShade valid even if the layer drops its children; StopShade releases
    // it.
    pShade->retain();
    m_pShade = pShade;
    // Has to follow StopShade, which hides the layer when it removes an older shade.
    pLayer->setVisible(true);
    pLayer->addChild(pShade);
    const float fTime = FadeTime();
    // The action runs on the shade, which StopShade stops before this object can go.
    pShade->runAction(engine::Sequence::create(engine::FadeTo::create(fTime, 255),
                                               engine::FadeTo::create(fTime, 0),
                                               engine::CallFunc::create([this]() { StopShade(); }), nullptr));
    return true;
}

void CSceneShade::StopShade()
{
    if (m_pShade == nullptr)
        return;
    engine::Layout* pShade = m_pShade;
    // Cleared before the teardown, so a nested call returns at once and the reference is released
    // a single time.
    m_pShade = nullptr;
    pShade->stopAllActions();
    if (engine::Node* pLayer = pShade->getParent())
    {
        pLayer->setVisible(false);
        pShade->removeFromParentAndCleanup(true);
    }
    pShade->release();
}
