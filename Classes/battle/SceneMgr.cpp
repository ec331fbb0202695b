/*
 * Builds and animates the backdrop of a fight: floor, ceiling, background picture and the articles
 * that grow out of a vanishing point. CreateScene clears the previous scene and builds a new one
 * from the rows of a scene record; FrameOnMove then drives the shade of the picture and the
 * article cycle. The view functions move and zoom the picture to the values its row holds for each
 * fight state, and the quake hides it behind a temporary skin until the end callback restores it.
 * Article clocks and the draw-order counter are globals, so they outlive a single scene and must
 * be reset or renumbered explicitly.
 */
#include "battle/SceneMgr.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/FadeIn.h"
#include "engine/GLProgramCache.h"
#include "engine/GLProgramState.h"
#include "engine/LayoutReader.h"
#include "engine/Node.h"
#include "engine/Skin.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/Widget.h"

#include "PolySprite/RollSceneSprite.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/EffectBaseEvent.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/ScaleEffect.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIType.h"
#include "battle/BoneActionSimple.h"
#include "battle/CardActionMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"

// Per-slot clocks: the first runs up to a slot's first appearance, the second measures the pause
// after each recycling. bWaiting selects which of them advances.
float g_fMyTime[SCENE_ARTICLE_SLOTS] = {};
float g_fMyJiTime[SCENE_ARTICLE_SLOTS] = {};
// The next draw order for an article. It counts down, so an article that appears later is drawn
// behind those already on their way.
int g_nTier = CSceneMgr::TIER_START;

namespace
{
const char* const ARTICLE_ROOT_LAYOUT = "UI/ArticleUi_1.ExportJson";
const char* const ARTICLE_SLOT_LAYOUT = "UI/0310_1_1.ExportJson";
const char* const PLAYER_LAYOUT = "UI/Player_UI/PlayerUI_1.ExportJson";
// The player layout's controls the background hides, under its child of this tag.
const int PLAYER_PANEL_TAG = 2;
const int PLAYER_HIDDEN_TAGS[3] = {3, 5, 6};
// Below this the tier restarts at TIER_START.
const int TIER_FLOOR = -419999999;
// Seconds of each half of the shade.
const float SHADE_SECONDS = 0.5f;

// Null while the game logic or its configuration is absent; callers in this file then fall back to
// zero values.
const CConfigMgr* Config()
{
    return Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
}

// Seconds of a move or zoom between two views.
float MoveSeconds()
{
    return Config() != nullptr ? Config()->GetFloat(EConfig_HeroMoveTime) : 0.0f;
}

CEventMgr* EventMgr()
{
    return Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
}

CStandUI* StandUI()
{
    return CUIManager::FindScreen<CStandUI>(EUIType_StandUI);
}

engine::GLProgram* Program(const char* szName)
{
    return engine::GLProgramCache::getInstance()->getGLProgram(szName);
}

// Drops a retained node from its parent (with clean-up) and forgets it.
template <class T>
void Drop(T*& pNode)
{
    if (pNode == nullptr)
        return;
    // The manager's own reference keeps the node alive through the removal, so the release has to
    // come second.
    pNode->removeFromParentAndCleanup(true);
    pNode->release();
    pNode = nullptr;
}
} // namespace

CSceneMgr::CSceneMgr() = default;

CSceneMgr::~CSceneMgr()
{
    // The articles go first, because their slots hold plain pointers into the tier root's tree.
    // Each Drop gives back the reference that was taken when the node was built.
    RemoveArticles();
    Drop(m_pCeiling);
    Drop(m_pFloor);
    Drop(m_pBackground);
    Drop(m_pFloorHolder);
    Drop(m_pCeilingHolder);
    Drop(m_pBgHolder);
    Drop(m_pRoot);
}

// Can be called for each scene: the root and its three holders are made once and reused. They are
// retained because create() returns nodes that would otherwise be freed when no parent holds them.
void CSceneMgr::CreateNode()
{
    if (m_pRoot == nullptr)
    {
        m_pRoot = engine::Node::create();
        m_pRoot->retain();
        // Later holders draw above earlier ones.
        for (engine::Node** ppHolder : {&m_pFloorHolder, &m_pCeilingHolder, &m_pBgHolder})
        {
            *ppHolder = engine::Node::create();
            (*ppHolder)->retain();
            m_pRoot->addChild(*ppHolder);
        }
    }
    // A fight on another layer (a new screen manager) takes the root along.
    if (m_pLayer != nullptr && m_pRoot->getParent() != m_pLayer)
    {
        // Removal without clean-up keeps the actions of the subtree, since the root is only
        // changing parents.
        m_pRoot->removeFromParentAndCleanup(false);
        m_pLayer->addChild(m_pRoot);
    }
}

// Gives the manager a reference of its own beside the holder's, which Drop later returns. A sprite
// that could not be created leaves the member as it was.
template <class T>
void CSceneMgr::Keep(T*& pMember, T* pSprite, engine::Node* pHolder)
{
    if (pSprite == nullptr)
        return;
    // Two rows of one kind each make a sprite; the manager keeps the last.
    if (pMember != nullptr)
        pMember->release();
    pSprite->retain();
    pMember = pSprite;
    pHolder->addChild(pSprite);
}

// The order matters: the holders must exist before Keep adds to them, and the old scene must be
// gone before rows are read. With an unknown id the function returns false with the old scene
// already cleared and m_nSceneId unchanged.
bool CSceneMgr::CreateScene(engine::Node* pLayer, int nSceneId)
{
    m_pLayer = pLayer;
    CreateNode();
    ClearSprite();
    // Reset before the look-up, so that a failed build does not leave the view functions reading
    // the previous scene's picture row.
    m_bHasPictureRow = false;
    m_bQuake = false;
    m_fDownOffset = 0.0f;
    const CSceneShow* pRow = FindRecord<CSceneShow>(TABLE_SCENE_SHOW, nSceneId);
    if (pRow == nullptr)
        return false;
    const SSceneData& scene = pRow->GetSceneDataInfo();
    // A speed of zero or less in the table falls back to 1.
    m_fSpeed = scene.fSpeed > 0.0f ? scene.fSpeed : 1.0f;
    // Truncated toward zero; a hot-updated row out of the 16-bit range is held at its end.
    m_nFocus =
        std::isnan(scene.fFocus) ? 0 : static_cast<int16_t>(std::clamp(scene.fFocus, -32768.0f, 32767.0f));
    m_bQuake = scene.bQuake;
    for (const StructRollSpriteInfo& layer : pRow->GetRollSpriteInfo())
    {
        switch (layer.nType)
        {
            case StructRollSpriteInfo::TYPE_CEILING:
                Keep(m_pCeiling, CRollSceneSprite::create(layer.strPicture, CSpriteData::KIND_CEILING, "", 0),
                     m_pCeilingHolder);
                break;
            case StructRollSpriteInfo::TYPE_FLOOR:
                m_fDownOffset = layer.fX;
                Keep(m_pFloor,
                     CRollSceneSprite::create(layer.strPicture, CSpriteData::KIND_FLOOR, layer.strPicture2,
                                              layer.nCount),
                     m_pFloorHolder);
                break;
            case StructRollSpriteInfo::TYPE_FIRST_BACKGROUND:
            {
                // The first picture row supplies the positions and scales of all views; later ones
                // do not overwrite it.
                if (!m_bHasPictureRow)
                {
                    m_bHasPictureRow = true;
                    m_pictureRow = layer;
                }
                engine::Sprite* pPicture = engine::Sprite::create(layer.strPicture);
                if (pPicture != nullptr)
                    pPicture->setPosition(engine::Vec2(layer.fX, layer.fY));
                Keep(m_pBackground, pPicture, m_pBgHolder);
                break;
            }
            case StructRollSpriteInfo::TYPE_ARTICLE_TIER:
                // The article table is looked up with the scene's own id. The flag kept here is
                // read later, when SetSpriteOrder places a slot.
                m_bUpLayer = layer.bUpLayer;
                CreateSceneArticle(nSceneId);
                break;
            default:
                break;
        }
    }
    m_nSceneId = nSceneId;
    return true;
}

void CSceneMgr::ClearSprite()
{
    // Noted before Drop sets the pointer to null. The texture purge has to follow the drops,
    // because the cache only lets go of textures that no sprite still uses.
    const bool bHadPicture = m_pBackground != nullptr;
    Drop(m_pFloor);
    Drop(m_pCeiling);
    Drop(m_pBackground);
    // Every build adds these to the layer: without this, repeated fights pile them up.
    RemoveArticles();
    if (bHadPicture)
        engine::TextureCache::getInstance()->removeUnusedTextures();
}

void CSceneMgr::RemoveArticles()
{
    // Slots and player controls are borrowed pointers into the two layouts dropped below, so they
    // are cleared along with them. With the count at 0, FrameOnMove leaves the article work alone.
    for (SArticleSlot& slot : m_aSlots)
        slot = SArticleSlot();
    m_vArticles.clear();
    m_nArticleCount = 0;
    m_fPrestrain = 0.0f;
    for (engine::Widget*& pControl : m_apPlayerControls)
        pControl = nullptr;
    Drop(m_pTierRoot);
    Drop(m_pPlayerLayout);
}

// Position and scale are two independent effects with the same duration, each with its own id, so
// either may end early or be skipped when its target is already reached.
void CSceneMgr::SetBackGroundState(int nState, bool bAnimate)
{
    m_nViewState = nState;
    SetBackGroundPosition(nState, bAnimate);
    SetBackGroundScale(nState, bAnimate);
}

void CSceneMgr::SetBackGroundPosition(int nState, bool bAnimate)
{
    if (m_pBackground == nullptr)
        return;
    // A move still on its way would carry the picture past this view.
    StopViewEffect(m_nMoveId);
    const engine::Vec2 ptTarget = GetBackGroundPos(nState);
    if (m_pBackground->getPosition() == ptTarget)
        return;
    CEventMgr* pEvents = EventMgr();
    if (!bAnimate || pEvents == nullptr)
    {
        m_pBackground->setPosition(ptTarget);
        return;
    }
    // The id is kept so that the next view change can stop this move. Without a configuration the
    // duration is 0.
    m_nMoveId = pEvents->RegisterEvent(
        new CMoveEffect(m_pBackground, m_pBackground->getPosition(), ptTarget, MoveSeconds(), 0.0f, false));
}

void CSceneMgr::SetBackGroundScale(int nState, bool bAnimate)
{
    if (m_pBackground == nullptr)
        return;
    StopViewEffect(m_nScaleId);
    const float fTarget = GetBackGroundScale(nState);
    // An exact comparison works here because setScale writes the same table value that is compared
    // on the next call.
    if (m_pBackground->getScaleX() == fTarget && m_pBackground->getScaleY() == fTarget)
        return;
    CEventMgr* pEvents = EventMgr();
    if (!bAnimate || pEvents == nullptr)
    {
        m_pBackground->setScale(fTarget);
        return;
    }
    m_nScaleId =
        pEvents->RegisterEvent(new CScaleEffect(m_pBackground, fTarget, fTarget, MoveSeconds(), 0.0f, false));
}

void CSceneMgr::StopViewEffect(int& nId)
{
    // The caller's id is cleared before anything else, so it no longer names the effect whether or
    // not that effect is still running. An id of 0 stands for no effect.
    const int nStop = nId;
    nId = 0;
    CEventMgr* pEvents = EventMgr();
    if (nStop == 0 || pEvents == nullptr || !pEvents->ContainEvent(nStop))
        return;
    // Only the picture's own move or zoom: an id handed out again belongs to someone else.
    auto* pEffect = dynamic_cast<CEffectBaseEvent*>(pEvents->FindEvent(nStop));
    if (pEffect != nullptr && pEffect->GetNode() == m_pBackground)
        pEffect->StopPlay();
}

// The numbering in the row does not follow the order of the cases: Question reads set 2, Answer
// set 3, Battle set 4 and Anger set 5. States without a case, such as Quake, use the base
// position.
engine::Vec2 CSceneMgr::GetBackGroundPos(int nState) const
{
    if (!m_bHasPictureRow)
        return engine::Vec2(0.0f, 0.0f);
    const StructRollSpriteInfo& row = m_pictureRow;
    switch (nState)
    {
        case EFightState_Battle:
            return engine::Vec2(row.fX4, row.fY4);
        case EFightState_Question:
            return engine::Vec2(row.fX2, row.fY2);
        case EFightState_Answer:
            return engine::Vec2(row.fX3, row.fY3);
        case EFightState_Anger:
            return engine::Vec2(row.fX5, row.fY5);
        default:
            return engine::Vec2(row.fX, row.fY);
    }
}

// Indexes start at 0 here, one less than the position set of the same state: Battle uses fX4 and
// fScale[3]. Keep both switches in step when adding a state.
float CSceneMgr::GetBackGroundScale(int nState) const
{
    if (!m_bHasPictureRow)
        return 1.0f;
    switch (nState)
    {
        case EFightState_Battle:
            return m_pictureRow.fScale[3];
        case EFightState_Question:
            return m_pictureRow.fScale[1];
        case EFightState_Answer:
            return m_pictureRow.fScale[2];
        case EFightState_Anger:
            return m_pictureRow.fScale[4];
        default:
            return m_pictureRow.fScale[0];
    }
}

std::string CSceneMgr::GetBackGroundPic() const
{
    return m_bHasPictureRow ? m_pictureRow.strPicture : std::string();
}

void CSceneMgr::SetBackgroundDark()
{
    if (m_pBackground == nullptr)
        return;
    // The darkening program has to be in place before the factor is set, as the uniform belongs to
    // the state of the current program. Factor 0 is the start of the ramp that ProcBgStateChange
    // runs.
    m_pBackground->setGLProgram(Program(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP_DARKEN));
    if (engine::GLProgramState* pState = m_pBackground->getGLProgramState())
        pState->setUniformFloat("fFac", 0.0f);
    m_nShadeState = SHADE_TO_DARK;
    m_fShadeTimer = 0.0f;
}

void CSceneMgr::SetBackgroundNormal()
{
    if (m_pBackground == nullptr)
        return;
    // The darkening program stays on the picture while the factor falls; ProcBgStateChange swaps
    // it out at the end of the ramp.
    m_nShadeState = SHADE_TO_NORMAL;
    m_fShadeTimer = 0.0f;
}

// Advances the shade by real frame time. In the two resting states, dark and normal, it changes
// nothing.
void CSceneMgr::ProcBgStateChange(float dt)
{
    if (m_pBackground == nullptr || m_pBackground->getGLProgramState() == nullptr)
        return;
    engine::GLProgramState* pState = m_pBackground->getGLProgramState();
    const float k = Config() != nullptr ? Config()->GetFloat(EConfig_SceneDarkFactor) : 0.0f;
    if (m_nShadeState == SHADE_TO_DARK)
    {
        m_fShadeTimer += dt;
        // The 2 is the inverse of SHADE_SECONDS, so the factor reaches k when the timer reaches
        // 0.5: with k = 0.6 it is 0.3 after 0.25 seconds. Changing the duration means changing
        // this number too.
        pState->setUniformFloat("fFac", k * 2.0f * m_fShadeTimer);
        if (m_fShadeTimer >= SHADE_SECONDS)
        {
            m_nShadeState = SHADE_DARK;
            m_fShadeTimer = 0.0f;
        }
    }
    else if (m_nShadeState == SHADE_TO_NORMAL)
    {
        m_fShadeTimer += dt;
        // The same ramp backwards: with k = 0.6 the factor is 0.3 after 0.25 seconds and 0 at 0.5,
        // where the plain program takes over again.
        pState->setUniformFloat("fFac", k * 2.0f * (SHADE_SECONDS - m_fShadeTimer));
        if (m_fShadeTimer >= SHADE_SECONDS)
        {
            m_nShadeState = SHADE_NORMAL;
            m_fShadeTimer = 0.0f;
            m_pBackground->setGLProgram(
                Program(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
        }
    }
}

// Returns true when a quake was started, and also in the arena, where the view jumps straight to
// Battle without one. It returns false when the scene has no quake or the quake could not be
// started; the view change has been made by then all the same.
bool CSceneMgr::PlayCurSceneShake()
{
    if (ThePlayer() != nullptr && ThePlayer()->GetCurFubenType() == CPlayer::FUBEN_TYPE_ARENA)
    {
        if (CStandUI* pStand = StandUI())
            pStand->SetMobStandInfoImme(EFightState_Battle);
        SetBackGroundState(EFightState_Battle, false);
        return true;
    }
    SetBackGroundState(EFightState_Quake, true);
    if (CStandUI* pStand = StandUI())
        pStand->SetMobStandInfoImme(EFightState_Battle);
    if (!m_bQuake || m_pBackground == nullptr)
        return false;
    // From here on the picture is hidden, so each way out must lead to OnSceneShakeEnd, either
    // through the callback or by a direct call with 0.
    m_pBackground->setVisible(false);
    engine::Skin* pSkin = engine::Skin::create(GetBackGroundPic());
    CActionData* pAction = CCardActionMgr::FindAction(QUAKE_ACTION);
    CEventMgr* pEvents = EventMgr();
    engine::Node* pParent = m_pBackground->getParent();
    // Without the skin or its action nothing would end the quake and show the picture again.
    if (pSkin == nullptr || pAction == nullptr || pEvents == nullptr || pParent == nullptr)
    {
        OnSceneShakeEnd(0);
        return false;
    }
    // The skin shows the same picture in the same holder and is moved by the action in place of
    // the hidden background.
    pParent->addChild(pSkin);
    CBoneActionSimple* pQuake =
        new CBoneActionSimple(pAction, pSkin, 0.0f, GetBackGroundPos(EFightState_Quake), 0.0f);
    pQuake->RegisterCallBack(this, &CSceneMgr::OnSceneShakeEnd);
    m_nQuakeId = pEvents->RegisterEvent(pQuake);
    // Id 0 means that the event was not taken on. The skin is removed here because
    // OnSceneShakeEnd(0) has no event through which to find it.
    if (m_nQuakeId == 0)
    {
        pSkin->removeFromParent();
        OnSceneShakeEnd(0);
        return false;
    }
    return true;
}

// Serves both as the end callback of the quake and as the direct clean-up, with id 0, when none
// could start. It jumps to the Battle view without animation before showing the picture, so the
// change is not seen as a move.
void CSceneMgr::OnSceneShakeEnd(int nId)
{
    SetBackGroundState(EFightState_Battle, false);
    if (m_pBackground != nullptr)
        m_pBackground->setVisible(true);
    if (nId == m_nQuakeId)
        m_nQuakeId = 0;
    CEventMgr* pEvents = EventMgr();
    // The skin is not stored in a member; it is reached through the event that was animating it,
    // which is why the id is looked up again.
    CBaseEvent* pEvent = pEvents != nullptr && nId != 0 ? pEvents->FindEvent(nId) : nullptr;
    if (auto* pQuake = dynamic_cast<CBoneActionSimple*>(pEvent))
    {
        if (auto* pSkin = dynamic_cast<engine::Skin*>(pQuake->GetNode()))
            pSkin->removeFromParent();
    }
}

float CSceneMgr::GetDownMinWidth() const
{
    return m_pFloor != nullptr ? m_pFloor->GetDownMinWidth() : 0.0f;
}

// The larger of the two extensions, so one offset covers both floor and ceiling; a missing sprite
// counts as 0.
float CSceneMgr::GetVerMaxOffset() const
{
    const float fFloor = m_pFloor != nullptr ? m_pFloor->GetFloorExtension() : 0.0f;
    const float fCeiling = m_pCeiling != nullptr ? m_pCeiling->GetCeilingExtension() : 0.0f;
    return std::max(fFloor, fCeiling);
}

// Rebuilds the article tier from its record. Each slot is a full layout holding one sprite, and
// only the slot is scaled later, so a sprite drifts outward from the centre as it grows.
void CSceneMgr::CreateSceneArticle(int nId)
{
    const CArticleData* pRow = FindRecord<CArticleData>(TABLE_ARTICLE, nId);
    if (pRow == nullptr)
        return;
    RemoveArticles();
    m_fFadeTime = pRow->GetFadeOut();
    m_fPrestrain = pRow->GetPrestrain();
    m_vArticles = pRow->GetArticleInfo();
    // The count indexes m_aSlots and the global clocks, which are fixed arrays; rows beyond their
    // size are cut off.
    if (m_vArticles.size() > static_cast<size_t>(SCENE_ARTICLE_SLOTS))
        m_vArticles.resize(SCENE_ARTICLE_SLOTS);
    m_nArticleCount = static_cast<int>(m_vArticles.size());

    m_pTierRoot = engine::LayoutReader::widgetFromJsonFile(ARTICLE_ROOT_LAYOUT);
    if (m_pTierRoot != nullptr)
    {
        m_pTierRoot->retain();
        if (m_pLayer != nullptr)
            m_pLayer->addChild(m_pTierRoot);
    }
    const CConfigMgr* pConfig = Config();
    const float fWidth = pConfig != nullptr ? static_cast<float>(pConfig->GetInt(EConfig_DesignWidth)) : 0.0f;
    const float fHeight =
        pConfig != nullptr ? static_cast<float>(pConfig->GetInt(EConfig_DesignHeight)) : 0.0f;
    // The vanishing point is the middle of the screen shifted by the scene's focus. With a height
    // of 640 and a focus of 50 it lies at 370, and the anchor below becomes 370 / 640, about 0.58.
    const float fCentreY = fHeight / 2.0f + m_nFocus;
    for (int i = 0; i < m_nArticleCount; ++i)
    {
        const StructArticleInfo& article = m_vArticles[i];
        SArticleSlot& slot = m_aSlots[i];
        slot.fScale = article.fCreateSize;
        engine::Widget* pSlot =
            m_pTierRoot != nullptr ? engine::LayoutReader::widgetFromJsonFile(ARTICLE_SLOT_LAYOUT) : nullptr;
        // The slot still takes part in the timing without a widget, so later code checks pSlot
        // before each use.
        if (pSlot == nullptr)
            continue;
        m_pTierRoot->addChild(pSlot);
        slot.pSlot = pSlot;
        // The slot scales about the vanishing point.
        pSlot->setAnchorPoint(engine::Vec2(0.5f, fHeight > 0.0f ? fCentreY / fHeight : 0.5f));
        pSlot->setPosition(engine::Vec2(fWidth / 2.0f, fCentreY));
        pSlot->setScale(article.fCreateSize);
        if (engine::Sprite* pSprite = engine::Sprite::create(article.strPicture))
        {
            pSprite->setPosition(engine::Vec2(article.fX, article.fY));
            pSlot->addChild(pSprite);
            slot.pSprite = pSprite;
        }
        // Stays hidden until its create time has passed and SetSpriteOrder shows it.
        pSlot->setVisible(false);
        pSlot->runAction(engine::FadeIn::create(m_fFadeTime));
    }
    // Comes last, because it zeroes the clocks and loads the player layout for the tier just
    // built.
    ChanceSence();
}

// Starts the article cycle. It overwrites m_pPlayerLayout without dropping it, so RemoveArticles
// must have run before, as it does in CreateSceneArticle.
void CSceneMgr::ChanceSence()
{
    m_bSceneState = true;
    // Covers all slots and not just those in use, since the global clocks may still hold times
    // from an earlier scene.
    for (int i = 0; i < SCENE_ARTICLE_SLOTS; ++i)
    {
        m_aSlots[i].bWaiting = false;
        m_aSlots[i].fStep = 0.0f;
        g_fMyTime[i] = 0.0f;
        g_fMyJiTime[i] = 0.0f;
    }
    m_pPlayerLayout = engine::LayoutReader::widgetFromJsonFile(PLAYER_LAYOUT);
    if (m_pPlayerLayout == nullptr)
        return;
    m_pPlayerLayout->retain();
    if (m_pLayer != nullptr)
        m_pLayer->addChild(m_pPlayerLayout);
    engine::Widget* pPanel = m_pPlayerLayout->getWidgetChildByTag(PLAYER_PANEL_TAG);
    for (int i = 0; i < 3 && pPanel != nullptr; ++i)
    {
        m_apPlayerControls[i] = engine::Widget::seekWidgetByTag(pPanel, PLAYER_HIDDEN_TAGS[i]);
        if (m_apPlayerControls[i] != nullptr)
            m_apPlayerControls[i]->setVisible(false);
    }
}

// Runs the cycle ahead by the record's prestrain time within one call, so the scene opens with
// articles already under way. The time is used up here, which makes later calls return at once.
void CSceneMgr::PrestrainSence()
{
    if (m_fPrestrain <= 0.0f)
        return;
    while (m_fPrestrain > 0.0f)
    {
        for (int i = 0; i < m_nArticleCount; ++i)
        {
            SArticleSlot& slot = m_aSlots[i];
            g_fMyTime[i] += ARTICLE_STEP;
            if (g_fMyTime[i] < m_vArticles[i].fCreateTime)
                continue;
            if (slot.pSlot != nullptr)
                slot.pSlot->setLocalZOrder(g_nTier - 1);
            --g_nTier;
            // Only the numbers advance; the widget gets its scale in RoolArticle. A slot that has
            // grown past its end size in this loop is recycled there as well.
            slot.fStep += m_vArticles[i].fAddSpeed;
            slot.fScale += slot.fStep;
        }
        m_fPrestrain -= ARTICLE_STEP;
    }
    m_fPrestrain = 0.0f;
}

// Called when the draw-order counter restarts. The old orders are far below TIER_START, so without
// renumbering new articles would be drawn in front of older ones. Slots ordered -30, -10 and -20
// get TIER_START + 1, + 3 and + 2.
void CSceneMgr::RenumberSlots()
{
    std::vector<std::pair<int, int>> vecOrder; // z-order, slot
    for (int i = 0; i < m_nArticleCount; ++i)
    {
        if (m_aSlots[i].pSlot != nullptr)
            vecOrder.emplace_back(m_aSlots[i].pSlot->getLocalZOrder(), i);
    }
    std::sort(vecOrder.begin(), vecOrder.end());
    // Above every order the restarted tier hands out, in the order they had.
    int nZ = TIER_START;
    for (const auto& entry : vecOrder)
        m_aSlots[entry.second].pSlot->setLocalZOrder(++nZ);
}

// Shows a slot at the start of a pass and places it behind the others. bReorder limits this to one
// call per pass; RoolArticle sets it again on recycling.
void CSceneMgr::SetSpriteOrder(int nIndex)
{
    SArticleSlot& slot = m_aSlots[nIndex];
    if (!slot.bReorder)
        return;
    slot.bReorder = false;
    if (slot.pSlot != nullptr)
        slot.pSlot->setVisible(true);
    if (m_bUpLayer && slot.pSlot != nullptr)
        slot.pSlot->setLocalZOrder(g_nTier);
    if (g_nTier < TIER_FLOOR)
    {
        g_nTier = TIER_START;
        RenumberSlots();
    }
    // Taken after any restart, so the next slot gets an order below TIER_START and below all
    // renumbered ones.
    --g_nTier;
}

// Applies the current scale and then grows it for the next frame. As the step itself grows by
// fAddSpeed, the motion accelerates: from scale 0.1 with step 0 and an addition of 0.01, the
// frames show 0.1, 0.11, 0.13 and 0.16.
void CSceneMgr::RoolArticle(int nIndex)
{
    SArticleSlot& slot = m_aSlots[nIndex];
    const StructArticleInfo& article = m_vArticles[nIndex];
    if (slot.pSlot != nullptr)
        slot.pSlot->setScale(slot.fScale);
    slot.fScale += slot.fStep;
    if (slot.fScale <= article.fDieSize)
        return;
    // Past its end size the slot returns to its start size and is hidden. bWaiting then stays set,
    // so from now on fLoop and not fCreateTime decides when it appears. The next pass starts with
    // the step fSpeed, whereas the first one began at 0.
    slot.bWaiting = true;
    g_fMyJiTime[nIndex] = 0.0f;
    slot.fScale = article.fCreateSize;
    slot.fStep = article.fSpeed;
    slot.bReorder = true;
    --g_nTier;
    if (slot.pSlot != nullptr)
    {
        slot.pSlot->setScale(article.fCreateSize);
        slot.pSlot->setVisible(false);
        slot.pSlot->runAction(engine::FadeIn::create(m_fFadeTime));
    }
}

void CSceneMgr::FrameOnMove(float dt)
{
    // Runs ahead of the article check, so the picture also fades in scenes without articles.
    ProcBgStateChange(dt);
    if (!m_bSceneState || m_nArticleCount <= 0)
        return;
    PrestrainSence();
    for (int i = 0; i < m_nArticleCount; ++i)
    {
        SArticleSlot& slot = m_aSlots[i];
        const StructArticleInfo& article = m_vArticles[i];
        // The clocks advance by a fixed step per call and not by dt, so the pace of the articles
        // follows the frame count.
        if (slot.bWaiting)
            g_fMyJiTime[i] += ARTICLE_STEP;
        else
            g_fMyTime[i] += ARTICLE_STEP;
        const bool bActive =
            slot.bWaiting ? g_fMyJiTime[i] >= article.fLoop : g_fMyTime[i] >= article.fCreateTime;
        if (!bActive)
            continue;
        // Ordering comes before rolling: a slot recycled by RoolArticle has just been hidden and
        // must stay so until its pause is over, not be shown again in the same frame.
        SetSpriteOrder(i);
        slot.fStep += article.fAddSpeed;
        RoolArticle(i);
    }
    CSingleMgr::FrameOnMove(dt);
}
