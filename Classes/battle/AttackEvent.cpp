/*
 * Stages one skill use of a fight whose results are already worked out in the battle data, turning
 * them into timed child events: waits, effects, card actions and damage words. InitEvent must run
 * first, as it finds the scene and the skill records that PlayEvent and the later callbacks use.
 * PlayEvent schedules the cast, the attack, the call for the next event and, for a skill without a
 * flying bullet, the hit part; a bullet skill starts its hit part when the bullets are launched.
 * Callbacks receive an event id and read their target or other data from that event's user tags.
 * Slots below 7 are the player's cards, slots from 7 up the opponents.
 */
#include "battle/AttackEvent.h"
#include "game/Roots.h"

#include <algorithm>
#include <cmath>

#include "engine/Armature.h"
#include "engine/EngineLog.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/Widget.h"

#include "Support/Log.h"
#include "Support/Utility.h"
#include "UI/battle/RelivePropmpt.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/AniEffArmatureLoadMgr.h"
#include "UI/framework/AnimationEffect.h"
#include "UI/framework/BezierMoveEffect.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EffectCombinFollowEvent.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/ParticleEffect.h"
#include "UI/framework/ShakeEffect.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WaitEffect.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/BaseAction.h"
#include "battle/BattleCardMgr.h"
#include "battle/BattleData.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "battle/BoneActionSimple.h"
#include "battle/CardActionMgr.h"
#include "battle/CardAngerEffMgr.h"
#include "battle/CardBufEffMgr.h"
#include "battle/CardInfo.h"
#include "battle/DropEffMgr.h"
#include "battle/FlyWordEffect.h"
#include "battle/LeisureActionMgr.h"
#include "battle/MobAtkReviseEffectMgr.h"
#include "battle/MobPriorSelEffMgr.h"
#include "battle/PerAnswerCardEffectMgr.h"
#include "battle/PosMgr.h"
#include "core/SoundHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/BattleQueue.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "tables/BindPos.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/ReliveGold.h"
#include "tables/ShakeData.h"
#include "tables/SkillEffect.h"
#include "tables/SkillParam.h"
#include "tables/TableDataMgr.h"
#include "tutorial/NewbieData.h"
#include "tutorial/NewbieInterface.h"

namespace
{
// Stands in when the configured blood ease time is missing or not positive; see BloodEaseTime.
const float DEFAULT_BLOOD_EASE_TIME = 0.3f;
// The bind point of a card where its words, deaths and casts stand.
const int BIND_CARD_CENTRE = 2;
// Casts and skill names stand on the screen manager's node layer at this depth.
const int NODE_LAYER_DEPTH = 6;

CBattleMgr* BattleMgr()
{
    return Logic() != nullptr ? Logic()->GetBattleMgr() : nullptr;
}

CBattleHelper* BattleHelper()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    return pPlayer != nullptr ? pPlayer->GetBattleHelper() : nullptr;
}

// The time the health bar is given to settle. PlayDeath uses it both as the least wait before a
// death and as the extra time after damage words, so a configured value of 0 or less is replaced
// by 0.3 seconds.
float BloodEaseTime()
{
    const float f = CFightEventBase::ConfigFloat(EConfig_BloodEaseTime);
    return f > 0.0f ? f : DEFAULT_BLOOD_EASE_TIME;
}
} // namespace

CAttackEvent::CAttackEvent(CBattleData* pData)
    : CFightEventBase(EEventType_Fight, pData)
{
}

// The event holds its own reference on each of the four nodes, so they must be given back here
// when a cast is cut short. Nodes that earlier callbacks removed are already null and are passed
// over.
CAttackEvent::~CAttackEvent()
{
    // Must be read before the removals, because RemoveNode sets each pointer to null. Unused
    // textures are purged only if this event still had something on the screen.
    const bool bHadNodes = m_pHeroPicture != nullptr || m_pSkillNamePicture != nullptr ||
                           m_pCastArmature != nullptr || m_pAttackArmature != nullptr;
    RemoveNode(m_pHeroPicture);
    RemoveNode(m_pSkillNamePicture);
    RemoveNode(m_pCastArmature);
    RemoveNode(m_pAttackArmature);
    if (bHadNodes)
        engine::TextureCache::getInstance()->removeUnusedTextures();
}

engine::Node* CAttackEvent::NodeLayer()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    return pUI != nullptr ? pUI->GetEffectNode() : nullptr;
}

// Gives up a node that was retained when it was created. The extra reference keeps the node valid
// while its parent lets go of it; the pointer is then cleared, so a second call does nothing.
void CAttackEvent::RemoveNode(engine::Node*& pNode)
{
    if (pNode == nullptr)
        return;
    pNode->removeFromParent();
    pNode->release();
    pNode = nullptr;
}

// Tells two fight kinds, 7 and 8, from the rest; only the place where a hero's cast picture stands
// depends on it. Without a player the kind counts as 0, so the answer is false.
bool CAttackEvent::IsPvpFight() const
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    const int nKind =
        pPlayer != nullptr ? pPlayer->GetDynamicData()->GetSlot(CBattleMgr::FIGHT_KIND_SLOT) : 0;
    return nKind == 7 || nKind == 8;
}

// The card table row of the hero in this event's slot, found through the player's battle queue. It
// is null when there is no player, no tables or no card in that slot, and the hero steps then show
// nothing.
const CCardParam* CAttackEvent::GetHeroCardRecord() const
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CCardData* pCard =
        pPlayer != nullptr ? pPlayer->GetBattleQueue()->GetBattleCardData(GetBattlePos()) : nullptr;
    return pCard != nullptr && pTables != nullptr
               ? pTables->GetData<CCardParam>(TABLE_CARD, pCard->GetCardItemID())
               : nullptr;
}

bool CAttackEvent::IsAngerSkill() const
{
    CBattleMgr* pBattle = BattleMgr();
    return pBattle != nullptr && pBattle->IsCardUseActiveSkill(GetBattlePos());
}

// Into how many sections one hit is split. The list holds the gaps between sections, so n gaps
// allow at most n + 1 sections: with 2 gaps a configured 5 becomes 3, and a configured 0 becomes
// 1. The result is at least 1, which callers rely on when they divide by it.
int CAttackEvent::GetHitSecNums(const SSkillElementEffect* pElement)
{
    if (pElement == nullptr)
        return 1;
    const int nMax =
        static_cast<int>(std::min<std::size_t>(pElement->vHitSecTimes.size(), MAX_HIT_COUNT)) + 1;
    return std::max(1, std::min(nMax, pElement->nHitSecNums));
}

// The pause before section l, counted from 0. Section 0 has none, and section 1 reads the first
// list entry. Callers add the gaps up as they loop, so an index outside the list must give 0 and
// leave their running time unchanged.
float CAttackEvent::GetHitSecGap(const SSkillElementEffect* pElement, int l)
{
    if (pElement == nullptr || l < 1 || static_cast<std::size_t>(l - 1) >= pElement->vHitSecTimes.size())
        return 0.0f;
    return pElement->vHitSecTimes[static_cast<std::size_t>(l - 1)];
}

const SSkillElementEffect* CAttackEvent::GetElement(int nElement) const
{
    return m_pSkillEffect != nullptr ? m_pSkillEffect->GetElementEffect(nElement) : nullptr;
}

// A cast effect counts as a bullet only if it also has a travel time. This choice decides when the
// hit part starts: at once without a bullet, at the launch with one.
bool CAttackEvent::HasBullet() const
{
    return m_pSkillEffect != nullptr && m_pSkillEffect->GetCastEffect() > 0 &&
           m_pSkillEffect->GetCastEffectMoveDuration() > 0.0f;
}

// The delay from the start of the hit part to the first hit on a target. With a bullet it is the
// flight time, otherwise the trigger time of the element's action; a negative element index then
// gives 0. Words, hits, deaths, shakes and added buff icons all use it, which keeps them in step.
float CAttackEvent::GetBulletFlyTime(int nTarget, int nElement) const
{
    if (!HasBullet())
    {
        const SSkillElementEffect* pElement = nElement >= 0 ? GetElement(nElement) : nullptr;
        return pElement != nullptr ? pElement->fActionTriggerTime : 0.0f;
    }
    if (m_pStandUI == nullptr)
        return 0.0f;
    const engine::Vec2 ptStart =
        m_pStandUI->GetCardBindPosEx(GetBattlePos(), m_pSkillEffect->GetCastEffectStart());
    const engine::Vec2 ptEnd = m_pStandUI->GetCardBindPosEx(nTarget, m_pSkillEffect->GetCastEffectEnd());
    const float fDistance = std::hypot(ptEnd.x - ptStart.x, ptEnd.y - ptStart.y);
    // The configured duration is the time for 1000 units of distance, so far targets are hit
    // later. An offset of 300 by 400 is a distance of 500; with a duration of 0.8 the flight takes
    // 500 * 0.8 / 1000 = 0.4 seconds.
    return fDistance * m_pSkillEffect->GetCastEffectMoveDuration() / 1000.0f;
}

// Looks up the scene, the skill and its effect record, and reports success even if one of them is
// missing. The gap is only logged here; PlayEvent tests the same pointers and takes its path
// without staging.
bool CAttackEvent::InitEvent()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    m_pStandUI = pUI != nullptr ? pUI->FindUI<CStandUI>(EUIType_StandUI) : nullptr;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    m_pSkill = pTables != nullptr ? pTables->GetData<CSkillParam>(TABLE_SKILL, GetSkillID()) : nullptr;
    m_pSkillEffect = m_pSkill != nullptr ? m_pSkill->GetSkillEffect() : nullptr;
    if (m_pStandUI == nullptr || m_pSkill == nullptr || m_pSkillEffect == nullptr)
        if (Log* pLog = Log::Current())
            pLog->WriteDebugLog("CAttackEvent::InitEvent: skill %d of slot %d has no %s", GetSkillID(),
                                GetBattlePos(), m_pStandUI == nullptr ? "battle scene" : "skill record");
    return true;
}

bool CAttackEvent::PlayEvent()
{
    // Past this test the scene, its effect layer and both skill records are known to exist, and
    // the methods called below use them without testing again. A step that is called from
    // elsewhere needs its own test.
    if (m_pStandUI == nullptr || m_pSkill == nullptr || m_pSkillEffect == nullptr ||
        m_pStandUI->GetSpecialEffects() == nullptr)
    {
        // Nothing can be staged, but the fight must go on and the dead stay dead.
        CountDeathsOnly();
        // The next event is called before this one is marked as ended and reported, so the chain
        // of fight events goes on although no child event was created.
        OnCallNext();
        m_bEnded = true;
        OnFightEventEnd();
        return true;
    }
    PlayCastEffect();
    PlayCastEffect2();
    if (m_pSkillEffect->GetCastSound() > 0)
        PlaySoundDelay(m_pSkillEffect->GetCastSound(), m_pSkillEffect->GetCastSoundTrigger());
    if (m_pSkillEffect->GetPrepareSound() > 0)
        PlaySoundDelay(m_pSkillEffect->GetPrepareSound(), m_pSkillEffect->GetPrepareSoundTrigger());
    if (IsHero())
    {
        PlaySkillTextDelay();
        PlaySkillTextActionDelay();
    }
    PlayCastAction();
    if (IsHero())
        PlayCastActionEffect();
    else
        PlayAttackActionDelay();
    PlayAttackEffectDelay();
    // Without a bullet the hits are scheduled now, each delayed by the action trigger time of its
    // element. With a bullet, OnAttackEffectWaitEnd does this at launch, so that flight times
    // count from there.
    if (!HasBullet())
    {
        PlayHitPart();
        PlayNoBulletSkillBack();
    }
    // The next event is called at its own trigger time and not when this one ends, so two events
    // can overlap on the screen.
    PlayNextAction();
    // Covers the case where no child event is left running after the scheduling.
    EndIfIdle();
    return true;
}

// Base of all delayed steps. A callback gets only the id of the wait, so a value it needs, such as
// a sound or a slot, travels in user tag 1 and is read from the event. The scene must exist,
// because the wait is attached to its effect layer.
int CAttackEvent::PlayWait(float fSeconds, void (CAttackEvent::*pEnd)(int), int nTag)
{
    CWaitEffect* pWait = new CWaitEffect(m_pStandUI->GetSpecialEffects(), fSeconds, false);
    pWait->GetUserTag1().SetInt(nTag);
    // The step runs before the wait leaves the running set, so an event is never seen
    // idle between a wait and the step it starts.
    pWait->RegisterCallBack(this, pEnd);
    return PlayEvent(pWait);
}

void CAttackEvent::PlayCastEffect()
{
    const int nEffect = m_pSkillEffect->GetPrepareEffect();
    if (nEffect <= 0)
        return;
    const int nBind = m_pSkillEffect->GetPrepareHitPos();
    CEffectCombinFollowEvent* pEffect = new CEffectCombinFollowEvent(
        nEffect, m_pStandUI->GetSpecialEffects(), m_pStandUI->GetCardBindPosEx(GetBattlePos(), nBind), 0.0f,
        m_pSkillEffect->GetPrepareEffectTrigger(), false);
    CPosMgr* pPos = Logic() != nullptr ? Logic()->GetPosMgr() : nullptr;
    // Only an effect bound to a card follows the card's panel, so that it stays with a card that
    // moves during the cast. An effect bound to another kind of place keeps its starting position.
    if (pPos != nullptr && pPos->GetPosBindType(nBind) == CBindPos::BIND_TYPE_CARD)
    {
        pEffect->SetFollow(m_pStandUI->GetCardPanel(GetBattlePos()));
        pEffect->SetTypeId(nBind);
        pEffect->SetBattlePos(GetBattlePos());
    }
    PlayEvent(pEffect);
}

void CAttackEvent::PlayCastEffect2()
{
    const int nEffect = m_pSkillEffect->GetPrepareEffect2();
    if (nEffect <= 0)
        return;
    PlayEvent(new CEffectCombinFollowEvent(
        nEffect, m_pStandUI->GetSpecialEffects(),
        m_pStandUI->GetCardBindPosEx(GetBattlePos(), m_pSkillEffect->GetPrepareHitPos2()), 0.0f,
        m_pSkillEffect->GetPrepareEffectTrigger2(), false));
}

void CAttackEvent::PlaySoundDelay(int nSound, float fSeconds)
{
    PlayWait(fSeconds, &CAttackEvent::OnSoundWaitEnd, nSound);
}

void CAttackEvent::OnSoundWaitEnd(int nId)
{
    PlayWaitSound(nId);
}

void CAttackEvent::PlaySkillTextDelay()
{
    PlayWait(m_pSkillEffect->GetSkillNameTrigger(), &CAttackEvent::OnSkillTextWaitEnd, 0);
}

// Shows the skill name picture at the caster and keeps it until the event is destroyed. It does
// nothing when the skill has no name picture, there is no layer, or the picture is already up.
void CAttackEvent::OnSkillTextWaitEnd(int nId)
{
    (void)nId;
    engine::Node* pLayer = NodeLayer();
    if (m_pSkillEffect->GetSkillName().empty() || pLayer == nullptr || m_pSkillNamePicture != nullptr)
        return;
    engine::Sprite* pPicture =
        engine::Sprite::create(CUIManager::GetIconFullFile(m_pSkillEffect->GetSkillName()));
    if (pPicture == nullptr)
        return;
    // The reference that RemoveNode later releases. Without it, the pointer could outlive the node
    // once the layer drops its child.
    pPicture->retain();
    pPicture->setPosition(m_pStandUI->GetCardBindPos(GetBattlePos(), m_pSkillEffect->GetSkillNameHitPos()));
    pLayer->addChild(pPicture, NODE_LAYER_DEPTH);
    m_pSkillNamePicture = pPicture;
}

void CAttackEvent::PlaySkillTextActionDelay()
{
    PlayWait(m_pSkillEffect->GetSkillNameActionTrigger(), &CAttackEvent::OnSkillTextActionWaitEnd, 0);
}

// Moves the name picture that OnSkillTextWaitEnd has put up. The two run on separate waits, so the
// picture's trigger time must come before the action's; if the picture is not there yet, the
// movement is dropped and not tried again.
void CAttackEvent::OnSkillTextActionWaitEnd(int nId)
{
    (void)nId;
    CActionData* pRow = CCardActionMgr::FindAction(m_pSkillEffect->GetSkillNameAction());
    if (m_pSkillNamePicture == nullptr || pRow == nullptr)
        return;
    PlayEvent(new CBoneActionSimple(
        pRow, m_pSkillNamePicture, 0.0f,
        m_pStandUI->GetCardBindPos(GetBattlePos(), m_pSkillEffect->GetSkillNameHitPos()), 0.0f));
}

// Starts the preparation. A monster plays a card action with its delay built in, and the event
// tracks it. A hero gets two things: a wait after which the cast figure appears, and the step
// forward, which is requested at once.
void CAttackEvent::PlayCastAction()
{
    if (!IsHero())
    {
        CCardActionMgr* pActions = Logic() != nullptr ? Logic()->GetCardActionMgr() : nullptr;
        if (m_pSkillEffect->GetPrepareAction() >= 1 && pActions != nullptr)
            InsertEvent(pActions->AddAction(GetBattlePos(), m_pSkillEffect->GetPrepareAction(),
                                            m_pSkillEffect->GetPrepareActionTrigger(), true));
        return;
    }
    PlayWait(m_pSkillEffect->GetPrepareActionTrigger(), &CAttackEvent::OnHeroCastWaitEnd, 0);
    // A hero steps forward to cast; the flow moves the heroes back after the last hero
    // attack (an anger skill is cast in place).
    CUIManager* pUI = CUIManager::m_pInstance;
    CAnswerUI* pAnswer = pUI != nullptr ? pUI->FindUI<CAnswerUI>(EUIType_AnswerUI) : nullptr;
    if (pAnswer != nullptr && !IsAngerSkill())
        m_pStandUI->HeroCardPlayCastAction(GetBattlePos(), pAnswer->GetChosenProp(),
                                           m_pSkillEffect->GetCardMoveTime());
}

void CAttackEvent::OnHeroCastWaitEnd(int nId)
{
    (void)nId;
    PlayHeroCastAction();
}

void CAttackEvent::PlayCastActionEffect()
{
    const int nEffect = m_pSkillEffect->GetPrepareActionEffect();
    engine::Node* pLayer = NodeLayer();
    if (nEffect <= 0 || pLayer == nullptr)
        return;
    const int nBind = m_pSkillEffect->GetPrepareActionHitPos();
    CEffectCombinFollowEvent* pEffect =
        new CEffectCombinFollowEvent(nEffect, pLayer, m_pStandUI->GetCardBindPosEx(GetBattlePos(), nBind),
                                     0.0f, m_pSkillEffect->GetPrepareActionEffectAction(), false);
    pEffect->SetFollow(m_pStandUI->GetCardPanel(GetBattlePos()));
    pEffect->SetTypeId(nBind);
    pEffect->SetBattlePos(GetBattlePos());
    PlayEvent(pEffect);
}

void CAttackEvent::PlayAttackActionDelay()
{
    PlayWait(m_pSkillEffect->GetCastActionTrigger() + m_fAttackDelay, &CAttackEvent::OnAttackActionWaitEnd,
             0);
}

// The monster's attack movement. The card's armature is tried first, with its skill or attack
// animation depending on whether the active skill is used; the action from the skill record is
// only for cards where that gives nothing.
void CAttackEvent::OnAttackActionWaitEnd(int nId)
{
    (void)nId;
    const bool bAnger = m_pBattleData != nullptr && m_pBattleData->m_bActive;
    if (m_pStandUI->ArmuturePlayAction(GetBattlePos(), bAnger ? "Skill" : "Attack") != nullptr)
        return;
    CCardActionMgr* pActions = Logic() != nullptr ? Logic()->GetCardActionMgr() : nullptr;
    if (m_pSkillEffect->GetCastAction() > 0 && pActions != nullptr)
        InsertEvent(pActions->AddAction(GetBattlePos(), m_pSkillEffect->GetCastAction(), 0.0f, true));
}

void CAttackEvent::PlayAttackEffectDelay()
{
    PlayWait(m_pSkillEffect->GetCastEffectTrigger() + m_fAttackDelay, &CAttackEvent::OnAttackEffectWaitEnd,
             0);
}

// The moment of launch. The bullets go first and the hit part follows in the same call, so both
// count their delays from here and each hit falls due as its bullet arrives.
void CAttackEvent::OnAttackEffectWaitEnd(int nId)
{
    (void)nId;
    PlayAttackEffect();
    if (HasBullet())
        PlayHitPart();
}

// Where a bullet starts. Monsters and screen-bound effects use the bind point. A hero's figure may
// be elsewhere, so while the cast runs a moving picture gives its current centre, and after the
// cast its stored end point is used. The origin is returned if the running cast action can't be
// found.
engine::Vec2 CAttackEvent::GetAttackEffectBeginPos() const
{
    if (m_pStandUI == nullptr || m_pSkillEffect == nullptr)
        return engine::Vec2(0.0f, 0.0f);
    const int nBind = m_pSkillEffect->GetCastEffectStart();
    const engine::Vec2 ptCaster = m_pStandUI->GetCardBindPosEx(GetBattlePos(), nBind);
    CPosMgr* pPos = Logic() != nullptr ? Logic()->GetPosMgr() : nullptr;
    const int nType = pPos != nullptr ? pPos->GetPosBindType(nBind) : CPosMgr::UNKNOWN_BIND_TYPE;
    if (!IsHero() || nType == CBindPos::BIND_TYPE_SCREEN)
        return ptCaster;
    if (m_nHeroActionId != 0)
    {
        CEventMgr* pEventMgr = Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
        CBoneActionSimple* pAction =
            pEventMgr != nullptr ? dynamic_cast<CBoneActionSimple*>(pEventMgr->FindEvent(m_nHeroActionId))
                                 : nullptr;
        if (pAction == nullptr)
            return engine::Vec2(0.0f, 0.0f);
        if (m_pCastArmature == nullptr && m_pAttackArmature == nullptr && pAction->GetArmature() != nullptr)
        {
            const engine::Rect rect = pAction->GetArmature()->getBoundingBox();
            return engine::Vec2(rect.origin.x + rect.size.width * 0.5f,
                                rect.origin.y + rect.size.height * 0.5f);
        }
        return ptCaster;
    }
    // A coordinate of exactly 0 counts as not set here, since both must be nonzero before the
    // stored point replaces the bind point.
    if (m_ptCastEnd.x != 0.0f && m_ptCastEnd.y != 0.0f)
        return m_ptCastEnd;
    return ptCaster;
}

// Creates one bullet per effect, target and hit, later hits being delayed by the double hit time.
// With 2 targets, 3 hits and a gap of 0.2 this makes 6 bullets, starting at 0, 0.2 and 0.4 for
// each target. Those of monsters are turned by 180 degrees.
void CAttackEvent::PlayAttackEffect()
{
    const int nBullet = m_pSkillEffect->GetCastEffect();
    if (nBullet < 1)
        return;
    const int h = GetHitNums();
    const engine::Vec2 ptStart = GetAttackEffectBeginPos();
    for (const SAttackEffect& effect : m_pBattleData->GetEffects())
    {
        const SSkillElementEffect* pElement = GetElement(effect.nElement);
        const bool bHide = pElement != nullptr && pElement->bHideAttackEffect;
        for (int d : effect.vTargets)
        {
            for (int j = 0; j < h; ++j)
            {
                CEffectCombinEvent* pBullet = new CEffectCombinEvent(
                    nBullet, m_pStandUI->GetSpecialEffects(), ptStart, IsHero() ? 0.0f : 180.0f,
                    static_cast<float>(j) * m_pSkill->GetDoubleHitTime(), false);
                pBullet->RegisterTriggerCallBack(this, &CAttackEvent::OnAttackEffectBegin);
                // The target and the hide flag are set on the bullet before it plays, because
                // OnAttackEffectBegin needs them when the bullet appears.
                pBullet->GetUserTag1().SetInt(d);
                pBullet->GetUserTag2().SetInt(bHide ? 1 : 0);
                PlayEvent(pBullet);
            }
        }
    }
}

// Sends a bullet on its way once its particle or armature exists, which is why the movement can't
// be made together with the bullet in PlayAttackEffect. Any other kind of part is logged and left
// where it is.
void CAttackEvent::OnAttackEffectBegin(int nId)
{
    CBaseEvent* pPart = FindAnyEvent(nId);
    if (pPart == nullptr || m_pStandUI == nullptr)
        return;
    engine::Node* pBullet = nullptr;
    if (CParticleEffect* pParticle = dynamic_cast<CParticleEffect*>(pPart))
        pBullet = pParticle->GetParticle();
    else if (CAnimationEffect* pArmature = dynamic_cast<CAnimationEffect*>(pPart))
        pBullet = pArmature->GetArmature();
    if (pBullet == nullptr)
    {
        engine::engineLog("error! bullet is not particle");
        return;
    }
    const int nTarget = static_cast<int>(pPart->GetUserTag1().GetInt());
    const engine::Vec2 ptEnd = m_pStandUI->GetCardBindPosEx(nTarget, m_pSkillEffect->GetCastEffectEnd());
    // The element index of -1 matters only for a cast effect without a travel time: the flight
    // then takes 0 seconds, and the effect is placed at the target at once.
    const float fFly = GetBulletFlyTime(nTarget, -1);
    CEffectBaseEvent* pMove = nullptr;
    if (m_pSkillEffect->GetCastEffectMoveBezier() > 0)
        pMove = new CBezierMoveEffect(pBullet, GetAttackEffectBeginPos(), ptEnd, fFly,
                                      m_pSkillEffect->GetCastEffectMoveBezier(), 0.0f, false);
    else
        pMove = new CMoveEffect(pBullet, GetAttackEffectBeginPos(), ptEnd, fFly, 0.0f, false);
    // The movement carries the id of its bullet, so that OnAttackEffectMoveEnd can stop the right
    // one among several in flight.
    pMove->GetUserTag1().SetInt(nId);
    pMove->RegisterCallBack(this, &CAttackEvent::OnAttackEffectMoveEnd);
    // A hidden bullet still flies and is stopped like the others; only its node is invisible, so
    // the timing does not change.
    if (pPart->GetUserTag2().GetInt() == 1)
        pBullet->setVisible(false);
    PlayEvent(pMove);
}

// Ends the bullet on arrival. The bullet is looked up by id and not by pointer because it may have
// finished by itself during the flight, in which case there is nothing to stop.
void CAttackEvent::OnAttackEffectMoveEnd(int nId)
{
    const CBaseEvent* pMove = FindAnyEvent(nId);
    CEventMgr* pEventMgr = Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
    if (pMove == nullptr || pEventMgr == nullptr)
        return;
    if (CEffectBaseEvent* pBullet = dynamic_cast<CEffectBaseEvent*>(
            pEventMgr->FindEvent(static_cast<int>(pMove->GetUserTag1().GetInt()))))
        pBullet->StopPlay();
}

// Puts the hero's figure on the screen for the cast, as an armature if the card has one and
// otherwise as a picture, and fades out the head picture meanwhile. OnHeroCastActionEnd then
// carries on with the attack. Nothing changes on the screen if the figure can't be created.
void CAttackEvent::PlayHeroCastAction()
{
    const CCardParam* pCard = GetHeroCardRecord();
    engine::Node* pLayer = NodeLayer();
    const std::string strFile = pCard != nullptr ? pCard->GetArmatureFile() : std::string();
    const std::string strPicture = pCard != nullptr ? pCard->GetImage1() : std::string();
    if ((strFile.empty() && strPicture.empty()) || pLayer == nullptr)
        return;
    engine::Vec2 ptPlace = m_pStandUI->GetCardBindPos(GetBattlePos(), BIND_CARD_CENTRE);
    // In the two fight kinds of IsPvpFight an ordinary skill is cast at a separate bind place,
    // while an anger skill stays at the hero's own card.
    if (IsPvpFight())
        ptPlace = IsAngerSkill() ? m_pStandUI->GetCardBindPos(GetBattlePos(), BIND_CARD_CENTRE)
                                 : m_pStandUI->GetPerfectEffectCardBindPos(GetBattlePos(), BIND_CARD_CENTRE);
    engine::Node* pNode = nullptr;
    if (!strFile.empty())
    {
        // The armature data is loaded before the figure is created from it by name.
        // PlayHeroAttackAction relies on this load, as it creates the same armature without
        // loading.
        if (CAniEffArmatureLoadMgr* pLoad = Logic()->GetAniEffArmatureLoadMgr())
            pLoad->Load(strFile);
        engine::Armature* pArmature = engine::Armature::create(FindName(strFile));
        if (pArmature == nullptr)
            return;
        pArmature->retain();
        // An older figure is given up only after the new one has been created and retained, so a
        // failed creation leaves the old state as it was.
        RemoveNode(m_pCastArmature);
        m_pCastArmature = pArmature;
        pNode = pArmature;
    }
    else
    {
        engine::Sprite* pPicture = engine::Sprite::create(CUIManager::GetIconFullFile(strPicture));
        if (pPicture == nullptr)
            return;
        pPicture->retain();
        RemoveNode(m_pHeroPicture);
        m_pHeroPicture = pPicture;
        pNode = pPicture;
    }
    m_pStandUI->HeroCardHeadPicFadeOut(GetBattlePos());
    pLayer->addChild(pNode, NODE_LAYER_DEPTH);
    // The id is kept while the cast runs: GetAttackEffectBeginPos uses it to find the moving
    // figure, and StopHeroCastAction to stop it. It is 0 when the skill has no such action.
    m_nHeroActionId = PlayHeroMovement(pNode, m_pSkillEffect->GetPrepareAction(), ptPlace, pCard,
                                       &CAttackEvent::OnHeroCastActionEnd);
}

// Hands over from cast to attack. The end position must be read now, while the finished action can
// still be found by its id; bullets launched after the id is cleared start from that stored point.
void CAttackEvent::OnHeroCastActionEnd(int nId)
{
    RemoveNode(m_pCastArmature);
    KeepCastEnd(nId);
    PlayHeroAttackAction();
    if (nId == m_nHeroActionId)
        m_nHeroActionId = 0;
}

// Shows the figure again for the attack movement, standing at the hero's card. A card with neither
// armature nor picture is passed over, and so is a failed creation.
void CAttackEvent::PlayHeroAttackAction()
{
    const CCardParam* pCard = GetHeroCardRecord();
    engine::Node* pLayer = NodeLayer();
    if (pCard == nullptr || pLayer == nullptr)
        return;
    const engine::Vec2 ptPlace = m_pStandUI->GetCardBindPos(GetBattlePos(), BIND_CARD_CENTRE);
    engine::Node* pNode = nullptr;
    if (!pCard->GetArmatureFile().empty())
    {
        engine::Armature* pArmature = engine::Armature::create(FindName(pCard->GetArmatureFile()));
        if (pArmature == nullptr)
            return;
        pArmature->retain();
        RemoveNode(m_pAttackArmature);
        m_pAttackArmature = pArmature;
        pNode = pArmature;
    }
    else if (!pCard->GetImage1().empty())
    {
        engine::Sprite* pPicture = engine::Sprite::create(CUIManager::GetIconFullFile(pCard->GetImage1()));
        if (pPicture == nullptr)
            return;
        pPicture->retain();
        // The attack picture takes the cast picture's place.
        RemoveNode(m_pHeroPicture);
        m_pHeroPicture = pPicture;
        pNode = pPicture;
    }
    if (pNode == nullptr)
        return;
    pNode->setPosition(ptPlace);
    pLayer->addChild(pNode, NODE_LAYER_DEPTH);
    PlayHeroMovement(pNode, m_pSkillEffect->GetCastAction(), ptPlace, pCard,
                     &CAttackEvent::OnCurHeroCastActionEnd);
}

// Moves a hero figure by an action row and calls pEnd when the movement is over. A result of 0
// means that there is no such row: nothing moves and pEnd is not called, so the figure stays until
// a later step or the destructor removes it.
int CAttackEvent::PlayHeroMovement(engine::Node* pNode, int nActionId, const engine::Vec2& ptPlace,
                                   const CCardParam* pCard, void (CAttackEvent::*pEnd)(int))
{
    CActionData* pRow = CCardActionMgr::FindAction(nActionId);
    if (pRow == nullptr)
        return 0;
    if (engine::Armature* pArmature = dynamic_cast<engine::Armature*>(pNode))
        pArmature->getAnimation()->playWithIndex(0);
    // Cast and attack hold their last frame until the attack is due.
    const float fHold =
        m_pSkillEffect->GetCastActionTrigger() + m_fAttackDelay - m_pSkillEffect->GetPrepareActionTrigger();
    // The hold time makes up the difference between the cast's start and the attack: with an
    // attack trigger of 0.8, an attack delay of 0.2 and a preparation trigger of 0.3, it is 0.7
    // seconds.
    CBoneActionSimple* pAction = new CBoneActionSimple(pRow, pNode, 0.0f, ptPlace, fHold);
    pAction->SetScale(pCard->GetMonsterScale());
    pAction->RegisterCallBack(this, pEnd);
    return PlayEvent(pAction);
}

// Stores the centre of the figure's last rectangle as the start for later bullets. An origin of
// (100, 40) with a size of 60 by 80 gives (130, 80). If the event is not a bone action, the former
// value stays.
void CAttackEvent::KeepCastEnd(int nId)
{
    if (const CBoneActionSimple* pAction = dynamic_cast<CBoneActionSimple*>(FindAnyEvent(nId)))
    {
        const engine::Rect& rect = pAction->GetLastRect();
        m_ptCastEnd =
            engine::Vec2(rect.origin.x + rect.size.width * 0.5f, rect.origin.y + rect.size.height * 0.5f);
    }
}

// Ends the attack movement: the armature goes, and the head picture that PlayHeroCastAction faded
// out comes back.
void CAttackEvent::OnCurHeroCastActionEnd(int nId)
{
    RemoveNode(m_pAttackArmature);
    if (m_pStandUI != nullptr)
        m_pStandUI->HeroCardHeadPicFadeIn(GetBattlePos());
    KeepCastEnd(nId);
    if (nId == m_nHeroActionId)
        m_nHeroActionId = 0;
}

void CAttackEvent::StopHeroCastAction()
{
    CEventMgr* pEventMgr = Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
    CEffectBaseEvent* pAction = pEventMgr != nullptr && m_nHeroActionId != 0
                                    ? dynamic_cast<CEffectBaseEvent*>(pEventMgr->FindEvent(m_nHeroActionId))
                                    : nullptr;
    // Cleared before the stop, so that a callback set off by StopPlay no longer takes this action
    // for the running cast.
    m_nHeroActionId = 0;
    if (pAction != nullptr)
        pAction->StopPlay();
}

// Moves the hero back to its place. An anger skill is cast without the step forward in
// PlayCastAction, so there is nothing to undo for it.
void CAttackEvent::OnHeroModelBackAction(int nId)
{
    (void)nId;
    if (m_pStandUI == nullptr || m_pSkillEffect == nullptr || IsAngerSkill())
        return;
    InsertEvent(m_pStandUI->HeroCardCastBack(GetBattlePos(), m_pSkillEffect->GetCardBackTime()));
}

// Calls the next event through a wait of zero length, which keeps it in the event flow like
// PlayNextAction. Without a scene no wait can be attached, so the call is made directly.
void CAttackEvent::PlayNextActiveSkill()
{
    if (m_pStandUI == nullptr || m_pStandUI->GetSpecialEffects() == nullptr)
    {
        OnCallNext();
        return;
    }
    PlayWait(0.0f, &CAttackEvent::OnNextWaitEnd, 0);
}

void CAttackEvent::PlayNextAction()
{
    PlayWait(m_pSkillEffect->GetNextHitTrigger(), &CAttackEvent::OnNextWaitEnd, 0);
}

void CAttackEvent::OnNextWaitEnd(int nId)
{
    (void)nId;
    OnCallNext();
}

// Times the hero's return for a skill without a bullet. The first back trigger goes with element
// 0; a value of exactly 0 means that the second trigger and element 1 are used. With triggers 0
// and 0.5, and an action time of 0.3 on element 1, the return comes after 0.8 seconds.
void CAttackEvent::PlayNoBulletSkillBack()
{
    float fBack = m_pSkillEffect->GetBackActionHitTrigger1();
    int nElement = 0;
    if (fBack == 0.0f)
    {
        fBack = m_pSkillEffect->GetBackActionHitTrigger2();
        nElement = 1;
    }
    const SSkillElementEffect* pElement = GetElement(nElement);
    PlayWait(fBack + (pElement != nullptr ? pElement->fActionTriggerTime : 0.0f),
             &CAttackEvent::OnBackWaitEnd, 0);
}

void CAttackEvent::OnBackWaitEnd(int nId)
{
    (void)nId;
    PlayHeroModelBackAction();
}

void CAttackEvent::OnBulletWaitEnd(int nId)
{
    (void)nId;
    PlayHitPart();
}

// Schedules everything that the targets show. All delays count from this call, so it should run
// once per event. Deaths are booked before revivals, so a slot that has both ends up in the live
// maps again.
void CAttackEvent::PlayHitPart()
{
    PlayFlyWordEffect();
    PlayHit();
    PlayDeath();
    BufLogicProc();
    PlayShake();
    PlayRelive();
}

// Updates the buff icons for two effect types: 3 adds icons when the hit lands, 5 removes them
// immediately. Other types are ignored, even if they carry buffs.
void CAttackEvent::BufLogicProc()
{
    CCardBufEffMgr* pIcons = Logic() != nullptr ? Logic()->GetCardBufEffMgr() : nullptr;
    if (pIcons == nullptr)
        return;
    for (const SAttackEffect& effect : m_pBattleData->GetEffects())
    {
        if ((effect.nType != 3 && effect.nType != 5) || effect.vBuffs.empty())
            continue;
        const SSkillElementEffect* pElement = GetElement(effect.nElement);
        for (std::size_t j = 0; j < effect.vTargets.size(); ++j)
        {
            const int d = effect.vTargets[j];
            if (effect.nType == 5)
            {
                // For a removal the buff list belongs to the whole effect, so every listed buff is
                // taken from each target. It need not be as long as the target list.
                for (int nBuffId : effect.vBuffs)
                    pIcons->DelBufEff(d, nBuffId);
                continue;
            }
            // For an addition, entry j is the buff for target j. Lists of different length can't
            // be matched and are skipped, as is an id of 0 or less.
            if (effect.vBuffs.size() != effect.vTargets.size() || effect.vBuffs[j] <= 0)
                continue;
            const float t = GetBulletFlyTime(d, effect.nElement) +
                            (pElement != nullptr ? pElement->fEffectTriggerTime : 0.0f);
            pIcons->AddBufEff(d, effect.vBuffs[j], t);
        }
    }
}

// Shakes the base layer for each hit, target and section. Two targets with 2 hits of 3 sections
// give 12 shakes, some of which may overlap.
void CAttackEvent::PlayShake()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    CEffectMgr* pEffectMgr = Logic() != nullptr ? Logic()->GetEffectMgr() : nullptr;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pUI == nullptr || pUI->GetBaseLayer() == nullptr || pEffectMgr == nullptr || pTables == nullptr)
        return;
    const int h = GetHitNums();
    for (const SAttackEffect& effect : m_pBattleData->GetEffects())
    {
        const SSkillElementEffect* pElement = GetElement(effect.nElement);
        const CShakeData* pShake =
            pElement != nullptr ? pTables->GetData<CShakeData>(TABLE_SHAKE, pElement->nShakeId) : nullptr;
        if (pShake == nullptr)
            continue;
        const int s = GetHitSecNums(pElement);
        for (int k = 0; k < h; ++k)
        {
            for (int d : effect.vTargets)
            {
                float t = GetBulletFlyTime(d, effect.nElement) +
                          static_cast<float>(k) * m_pSkill->GetDoubleHitTime();
                for (int l = 0; l < s; ++l)
                {
                    t += GetHitSecGap(pElement, l);
                    // Shakes do not keep the event alive.
                    pEffectMgr->PlayEffect(new CShakeEffect(pUI->GetBaseLayer(), pShake->GetStrengthX(),
                                                            pShake->GetStrengthY(), pShake->GetDuration(),
                                                            pShake->GetRate(), t, false));
                }
            }
        }
    }
}

// Picks the style of a damage word. A critical hit goes before all else, types 1, 6, 8 and 10
// depend on the main properties of both cards, and type 5 is a plain hurt word. If a card is
// missing or its property lies outside 1 to 3, the plain hurt word is used too.
CFlyWord::EFlyWord CAttackEvent::CalFlyWordTypeEx(int nFuncType, bool bCritical, int nCaster, int nTarget)
{
    if (bCritical)
        return CFlyWord::FLY_WORD_CRITICAL;
    if (nFuncType < 1 || nFuncType > 10)
        return CFlyWord::FLY_WORD_OTHER;
    if (nFuncType == 5)
        return CFlyWord::FLY_WORD_HURT;
    if (nFuncType != 1 && nFuncType != 6 && nFuncType != 8 && nFuncType != 10)
        return CFlyWord::FLY_WORD_OTHER;
    CBattleHelper* pHelper = BattleHelper();
    const CCardData* pCaster = pHelper != nullptr ? pHelper->GetCardData(nCaster) : nullptr;
    const CCardData* pTarget = pHelper != nullptr ? pHelper->GetCardData(nTarget) : nullptr;
    if (pCaster == nullptr || pTarget == nullptr)
        return CFlyWord::FLY_WORD_HURT;
    const int a = pCaster->GetCardMainProperty();
    const int d = pTarget->GetCardMainProperty();
    if (a < 1 || a > 3 || d < 1 || d > 3)
        return CFlyWord::FLY_WORD_HURT;
    // The nine pair styles must be consecutive in the enum, grouped by the caster's property.
    // Caster 2 against target 3 gives an offset of (2 - 1) * 3 + (3 - 1) = 5 from the first.
    return static_cast<CFlyWord::EFlyWord>(CFlyWord::FLY_WORD_FIRE_FIRE + (a - 1) * 3 + (d - 1));
}

// Splits each target's damage into one word per hit and section, and gives each word the bar level
// to show when it starts. The words get equal whole parts and lose remainders, while the bar moves
// in exact fractions and reaches its final share with the last word.
void CAttackEvent::PlayFlyWordEffect()
{
    const int h = GetHitNums();
    const float fHitGap = m_pSkill->GetDoubleHitTime();
    const bool bEnemyOnHero = !IsHero();
    for (const SAttackEffect& effect : m_pBattleData->GetEffects())
    {
        if (effect.vTargets.size() != effect.vValues.size())
            continue;
        const SSkillElementEffect* pElement = GetElement(effect.nElement);
        const int s = GetHitSecNums(pElement);
        for (int k = 0; k < h; ++k)
        {
            for (std::size_t j = 0; j < effect.vTargets.size(); ++j)
            {
                const int d = effect.vTargets[j];
                float t = GetBulletFlyTime(d, effect.nElement) + static_cast<float>(k) * fHitGap;
                const engine::Vec2 pt = m_pStandUI->GetCardBindPosEx(d, BIND_CARD_CENTRE);
                // Whole division, which needs a hit count of at least 1. A value of 100 over 3
                // hits gives 33, and over 2 sections 16 for each word; the missing 4 points are
                // not shown by the words.
                int v = effect.vValues[j] / h;
                const float g = j < effect.vHpShares.size() ? effect.vHpShares[j] : 0.0f;
                const float b = static_cast<float>(m_pStandUI->GetBloodPercent(d)) / 100.0f;
                if (s > 1)
                    v /= s;
                // The bar falls evenly from its present level b to the final share g. From 0.8 to
                // 0.2 with 2 hits of 3 sections the step is 0.1; the first section of the second
                // hit is the fourth word and leaves 0.4, the sixth leaves 0.2.
                const float fStep = (b - g) / static_cast<float>(h * s);
                for (int l = 0; l < s; ++l)
                {
                    t += GetHitSecGap(pElement, l);
                    CFlyWordEffect* pWord =
                        CreateHitWord(m_pStandUI, pt, v,
                                      CalFlyWordTypeEx(effect.nType, effect.bCritical, GetBattlePos(), d), t,
                                      d, b - static_cast<float>(k * s + l + 1) * fStep);
                    // Only words over the player's cards, when a monster attacks, use the
                    // configured scale.
                    if (bEnemyOnHero && d < 7)
                        pWord->SetScale(ConfigFloat(EConfig_FlyWordScale));
                    pWord->RegisterStartCallBack(this, &CAttackEvent::OnFlyWordEffectBegin);
                    PlayEvent(pWord);
                }
            }
        }
    }
}

// Builds one word with its slot in tag 1 and the bar level in tag 2 for ShowHitWordBegin. A value
// of 0, which splitting a small hit can produce, is shown as 1.
CFlyWordEffect* CAttackEvent::CreateHitWord(CStandUI* pStandUI, const engine::Vec2& ptPos, int nValue,
                                            CFlyWord::EFlyWord eKind, float fDelay, int nTarget,
                                            float fBarAfter)
{
    CFlyWordEffect* pWord = new CFlyWordEffect(pStandUI->GetSpecialEffects(), ptPos, nValue == 0 ? 1 : nValue,
                                               eKind, fDelay, false);
    pWord->GetUserTag1().SetInt(nTarget);
    pWord->GetUserTag2().SetFloat(fBarAfter);
    return pWord;
}

void CAttackEvent::OnFlyWordEffectBegin(int nId)
{
    ShowHitWordBegin(m_pStandUI, nId);
}

// Moves the target's bar at the moment the word appears, so number and bar change together. The
// word is then handed to the card's info, which keeps the words of that card.
void CAttackEvent::ShowHitWordBegin(CStandUI* pStandUI, int nId)
{
    CBaseEvent* pWord = FindAnyEvent(nId);
    if (pWord == nullptr || pStandUI == nullptr)
        return;
    const int d = static_cast<int>(pWord->GetUserTag1().GetInt());
    // The bar takes whole percents and the cast cuts off the fraction. The small addition makes up
    // for float error: 0.29 is stored slightly too low and would otherwise become 28 instead of
    // 29.
    pStandUI->SetBlood(static_cast<int>(pWord->GetUserTag2().GetFloat() * 100.0 + 1e-4), d, true);
    CEventMgr* pEventMgr = Logic()->GetEventMgr();
    CBattleCardMgr* pCards = Logic()->GetBattleCardMgr();
    CCardInfo* pInfo = pCards != nullptr ? pCards->FindCardInfo(d) : nullptr;
    // A word that ended as it started has nothing left to stack.
    if (pInfo != nullptr && pEventMgr != nullptr && pEventMgr->FindEvent(nId) == pWord)
        pInfo->AddFlyWord(dynamic_cast<CEffectBaseEvent*>(pWord));
}

// Schedules what the hits look like. An element bound to the screen plays its effect once for the
// whole attack; one bound to cards plays it for each target and hit. Target actions are added per
// section, and the heroes' multi-section hits are tracked for the total damage.
void CAttackEvent::PlayHit()
{
    CCardActionMgr* pActions = Logic() != nullptr ? Logic()->GetCardActionMgr() : nullptr;
    const int h = GetHitNums();
    const float fHitGap = m_pSkill->GetDoubleHitTime();
    CPosMgr* pPos = Logic() != nullptr ? Logic()->GetPosMgr() : nullptr;
    for (const SAttackEffect& effect : m_pBattleData->GetEffects())
    {
        const SSkillElementEffect* pElement = GetElement(effect.nElement);
        if (pElement == nullptr)
            continue;
        const int p = pElement->nEffectPos;
        const int nBindType = pPos != nullptr ? pPos->GetPosBindType(p) : CPosMgr::UNKNOWN_BIND_TYPE;
        if (nBindType == 0 && pElement->nEffectId > 0)
        {
            const engine::Vec2 pt =
                pPos->FindEffectPos(p, engine::Vec2(0, 0), engine::Size(0, 0), IsHero(), 1.0f);
            // There is no single target here, so slot 0 stands in when the delay is worked out.
            // The end of this effect also sends the hero back.
            CEffectCombinEvent* pHit = new CEffectCombinEvent(
                pElement->nEffectId, m_pStandUI->GetSpecialEffects(), pt, 0.0f,
                GetBulletFlyTime(0, effect.nElement) + pElement->fEffectTriggerTime, false);
            pHit->RegisterCallBack(this, &CAttackEvent::OnScreenHitEnd);
            PlayEvent(pHit);
            if (pElement->nSound > 0)
                PlaySoundDelay(pElement->nSound, GetBulletFlyTime(0, effect.nElement));
        }
        const int s = GetHitSecNums(pElement);
        for (int k = 0; k < h; ++k)
        {
            for (int d : effect.vTargets)
            {
                float a = GetBulletFlyTime(d, effect.nElement) + static_cast<float>(k) * fHitGap;
                if (nBindType == 1 && pElement->nEffectId > 0)
                {
                    // The effect trigger is relative to the hit and may be negative to let the
                    // effect lead it; the sum is held at 0 so that it can't start in the past.
                    CEffectCombinEvent* pHit = new CEffectCombinEvent(
                        pElement->nEffectId, m_pStandUI->GetSpecialEffects(),
                        m_pStandUI->GetCardBindPosEx(d, p), GetPosAngle(GetBattlePos()),
                        std::max(0.0f, a + pElement->fEffectTriggerTime), false);
                    pHit->GetUserTag1().SetInt(d);
                    pHit->RegisterCallBack(this, &CAttackEvent::OnHitEffectEnd);
                    m_nLastHitTarget = d;
                    PlayEvent(pHit);
                }
                // The sound below goes with the target's action, so an element without an action
                // plays neither for this target.
                if (pElement->nActionId <= 0 || pActions == nullptr)
                    continue;
                for (int l = 0; l < s; ++l)
                {
                    // The time is added to before the action is made, so an action that can't be
                    // created still leaves the later sections and the sound at their proper times.
                    a += GetHitSecGap(pElement, l);
                    CBaseAction* pAction = pActions->AddAction(d, pElement->nActionId, a, true);
                    if (pAction == nullptr)
                        continue;
                    InsertEvent(pAction);
                    if (IsHero() && s > 1)
                    {
                        // Remembers each section's action so that OnHitActionEnd can tell when the
                        // last of them is over.
                        m_setHitActions.insert(pAction->GetEventID());
                        pAction->RegisterCallBack(this, &CAttackEvent::OnHitActionEnd);
                    }
                }
                if (pElement->nSound > 0)
                    PlaySoundDelay(pElement->nSound, a);
            }
        }
    }
}

void CAttackEvent::OnHitEffectEnd(int nId)
{
    const CBaseEvent* pHit = FindAnyEvent(nId);
    if (pHit != nullptr && pHit->GetUserTag1().GetInt() == m_nLastHitTarget)
        m_nLastHitTarget = 0;
}

void CAttackEvent::OnScreenHitEnd(int nId)
{
    (void)nId;
    PlayHeroModelBackAction();
}

// Waits until every tracked hit action has ended, then shows the hero's total. An id that is not
// in the set is ignored, so one action can't count twice.
void CAttackEvent::OnHitActionEnd(int nId)
{
    if (m_setHitActions.erase(nId) == 0 || !m_setHitActions.empty() || m_pStandUI == nullptr)
        return;
    int nSum = 0;
    // The total adds the full values of the four damage types for opponents only. It can exceed
    // the sum of the words shown, because those lose their remainders: a hit of 100 shown as six
    // words of 16 still counts as 100.
    for (const SAttackEffect& effect : m_pBattleData->GetEffects())
    {
        const int f = effect.nType;
        if ((f != 1 && f != 6 && f != 8 && f != 10) || effect.vTargets.size() != effect.vValues.size())
            continue;
        for (std::size_t j = 0; j < effect.vTargets.size(); ++j)
            if (effect.vTargets[j] > 6)
                nSum += effect.vValues[j];
    }
    m_pStandUI->ShowTotalHurt(GetBattlePos(), nSum);
}

// Removes a dead card from the live maps and tells PlayDeath what to stage: 0 for an ordinary
// death, 2 for the player's last card, 1 for no death action here. It changes state, so call it
// exactly once per death.
int CAttackEvent::CheckMonsterDieNums(int nPos, int nElement)
{
    CBattleMgr* pBattle = BattleMgr();
    if (m_pBattleData == nullptr || m_pSkill == nullptr || pBattle == nullptr)
        return 1;
    if (nPos < 7)
    {
        // Counted before the removal, so a count of 1 means that this card is the last one.
        const bool bLast = pBattle->GetPlayerLiveCount() < 2;
        pBattle->DeletePlayerLiveState(nPos);
        return bLast ? 2 : 0;
    }
    const bool bOthers = pBattle->GetMobLiveCount() >= 2;
    pBattle->DeleteMobLiveState(nPos);
    if (bOthers)
        return 0;
    // The last opponent's death is not staged by this event; skill, element and slot go into the
    // cache instead, and the result 1 makes PlayDeath skip it.
    pBattle->PushDieEffectCache(GetSkillID(), nElement, nPos);
    return 1;
}

// Books the deaths when nothing can be shown, so that the live maps still match the results. It
// follows the same split as CheckMonsterDieNums, but records an opponent's death place at once,
// since no death action will end later and do it.
void CAttackEvent::CountDeathsOnly()
{
    if (m_pBattleData == nullptr)
        return;
    CBattleMgr* pBattle = BattleMgr();
    for (const SAttackEffect& effect : m_pBattleData->GetEffects())
    {
        if (effect.vDied.size() != effect.vTargets.size() || pBattle == nullptr)
            continue;
        for (std::size_t i = 0; i < effect.vTargets.size(); ++i)
        {
            if (!effect.vDied[i])
                continue;
            const int d = effect.vTargets[i];
            if (d < 7)
            {
                pBattle->DeletePlayerLiveState(d);
                continue;
            }
            const bool bOthers = pBattle->GetMobLiveCount() >= 2;
            pBattle->DeleteMobLiveState(d);
            if (!bOthers)
                pBattle->PushDieEffectCache(GetSkillID(), effect.nElement, d);
            else if (CBattleHelper* pHelper = BattleHelper())
                pHelper->SetMonsterDiePos(d);
        }
    }
}

// Takes the dead out of the live maps now and schedules their death effects, sounds and actions
// for after the last hit. The rest of the clean-up follows in the end callbacks.
void CAttackEvent::PlayDeath()
{
    CCardActionMgr* pActions = Logic() != nullptr ? Logic()->GetCardActionMgr() : nullptr;
    const int h = GetHitNums();
    // Index of the last hit: a target falls only after it, however early the damage would have
    // been enough.
    const int k = h - 1;
    const float fHitGap = m_pSkill->GetDoubleHitTime();
    const float m0 = BloodEaseTime();
    for (const SAttackEffect& effect : m_pBattleData->GetEffects())
    {
        if (effect.vDied.size() != effect.vTargets.size())
            continue;
        const SSkillElementEffect* pElement = GetElement(effect.nElement);
        const int s = GetHitSecNums(pElement);
        for (std::size_t i = 0; i < effect.vTargets.size(); ++i)
        {
            if (!effect.vDied[i])
                continue;
            const int d = effect.vTargets[i];
            const int r = CheckMonsterDieNums(d, effect.nElement);
            if (r == 1)
                continue;
            const float t = GetBulletFlyTime(d, effect.nElement) + static_cast<float>(k) * fHitGap;
            // The wait after the last hit is never shorter than the bar's ease time, even if the
            // skill asks for less.
            const float w = std::max(m_pSkillEffect->GetDeathActionHitTrigger(), m0);
            float fGaps = 0.0f;
            for (int l = 1; l < s; ++l)
                fGaps += GetHitSecGap(pElement, l);
            // Example: a flight of 0.5 and a second hit 0.2 later give t = 0.7. Section gaps of
            // 0.1 and a wait of 0.3 add the larger, 0.3, making 1.0. An effect with damage values
            // adds the ease time of 0.3 once more, so the death starts at 1.3.
            float m = t + std::max(fGaps, w);
            if (effect.vValues.size() == effect.vTargets.size())
                m += m0;
            if (CEffectCombinEvent* pDie = m_pStandUI->PlayDieEffect(d, m_pSkillEffect->GetDeathEffect(), m))
                InsertEvent(pDie);
            if (m_pSkillEffect->GetDeathSound() > 0)
                PlaySoundDelay(m_pSkillEffect->GetDeathSound(), m);
            CBattleHelper* pHelper = BattleHelper();
            // The round's death list makes sure that an opponent drops its box once per round,
            // even if it is reported dead again after a revival.
            if (d >= 7 && pHelper != nullptr && !pHelper->IsCurRoundMonsterDie(d))
            {
                if (CDropEffMgr* pDrops = Logic() != nullptr ? Logic()->GetDropEffMgr() : nullptr)
                    pDrops->PlayDropBoxEffect(d, m);
                pHelper->PushCurRoundMonsterDie(d);
            }
            // The player's last card ends in LastPlayerDieActionEnd, which decides between defeat
            // and a revive offer.
            void (CAttackEvent::*pEnd)(int) =
                r == 2 ? &CAttackEvent::LastPlayerDieActionEnd : &CAttackEvent::OnDieActionEnd;
            CBaseAction* pAction = pActions != nullptr && m_pSkillEffect->GetDeathAction() > 0
                                       ? pActions->AddAction(d, m_pSkillEffect->GetDeathAction(), m, true)
                                       : nullptr;
            if (pAction != nullptr)
            {
                // The end callback finds the slot in tag 1, just as it does for the wait below, so
                // both ways work with the same callbacks.
                pAction->GetUserTag1().SetInt(d);
                pAction->RegisterCallBack(this, pEnd);
                InsertEvent(pAction);
                continue;
            }
            // The death must still be recorded when its action cannot be made.
            PlayWait(m, pEnd, d);
        }
    }
}

// Cleans up once a death has played out. A hero's card stays in place, grey and without anger,
// while an opponent's card is hidden and its markers are stopped; for both, the bar goes to 0 and
// the anger and buff icons go. A missing event or slot ends it at once.
void CAttackEvent::OnDieActionEnd(int nId)
{
    CBaseEvent* pAction = FindAnyEvent(nId);
    const int d = pAction != nullptr ? static_cast<int>(pAction->GetUserTag1().GetInt()) : 0;
    if (d <= 0)
        return;
    CBattleHelper* pHelper = BattleHelper();
    if (d < 7)
    {
        if (m_pStandUI != nullptr)
            m_pStandUI->SetCardPictureGray(d, true);
        if (pHelper != nullptr)
            pHelper->ClearHeroCardAnger(d);
    }
    else
    {
        if (CPerAnswerCardEffectMgr* pPerAnswer =
                Logic() != nullptr ? Logic()->GetPerAnswerCardEffectMgr() : nullptr)
            pPerAnswer->StopPerAnswerEffect(d);
        if (pHelper != nullptr)
            pHelper->SetMonsterDiePos(d);
        if (CMobPriorSelEffMgr* pPrior = Logic() != nullptr ? Logic()->GetMobPriorSelEffMgr() : nullptr)
            pPrior->Stop(d);
        if (CMobAtkReviseEffectMgr* pRevise =
                Logic() != nullptr ? Logic()->GetMobAtkReviseEffectMgr() : nullptr)
            pRevise->SetVisible(d, false);
    }
    if (m_pStandUI != nullptr)
        m_pStandUI->SetBlood(0, d, false);
    if (CCardAngerEffMgr* pAnger = Logic() != nullptr ? Logic()->GetCardAngerEffMgr() : nullptr)
        pAnger->Delete(d);
    if (CCardBufEffMgr* pIcons = Logic() != nullptr ? Logic()->GetCardBufEffMgr() : nullptr)
        pIcons->DelBufEff(d);
    if (CLeisureActionMgr* pLeisure = Logic() != nullptr ? Logic()->GetLeisureActionMgr() : nullptr)
        pLeisure->StopMobLeisure(d);
    // In the scripted fights only the second one shows the anger marks again after a death.
    const int nPlotFight = CNewbieData::CurPlotFight();
    if (d < 7 && (nPlotFight == 0 || nPlotFight == 2))
        if (CCardAngerEffMgr* pAnger = Logic() != nullptr ? Logic()->GetCardAngerEffMgr() : nullptr)
            pAnger->ShowCardAngerEffect();
    // Hidden last, after the effects attached to the card have been stopped. PlayRelive shows the
    // card again if it comes back.
    if (d >= 7 && m_pStandUI != nullptr)
        m_pStandUI->HideCard(d);
}

void CAttackEvent::LastPlayerDieActionEnd(int nId)
{
    // The second scripted fight is meant to be lost: the tutorial takes over from here.
    if (CNewbieData::CurPlotFight() == 2)
    {
        CNewbieInterface::GetInstance()->AllPlotEnd();
        if (m_pStandUI != nullptr)
            m_pStandUI->CloseStandUI();
        return;
    }
    // The ordinary clean-up comes first, so the last hero is grey and its slot cleared before
    // defeat or the offer is handled.
    OnDieActionEnd(nId);
    CUIManager* pUI = CUIManager::m_pInstance;
    if (CAnswerUI* pAnswer = pUI != nullptr ? pUI->FindUI<CAnswerUI>(EUIType_AnswerUI) : nullptr)
        pAnswer->ResetConAnswerBuf();
    // This call both decides and acts: a non-null result means that the revive prompt is already
    // open, null that none was shown and the fight is lost.
    if (RelivePropmt() == nullptr)
    {
        if (CBattleMgr* pBattle = BattleMgr())
            pBattle->BattleFailedProc();
        return;
    }
    // The revive offer waits over a closed scene, the heroes without anger or buffs.
    if (m_pStandUI != nullptr)
    {
        m_pStandUI->CloseStandUI();
        m_pStandUI->ShowAnger(0);
    }
    if (CBattleHelper* pHelper = BattleHelper())
    {
        pHelper->ClearAllHeroCardAnger();
        pHelper->ClearBuffer();
    }
    if (CCardAngerEffMgr* pAnger = Logic() != nullptr ? Logic()->GetCardAngerEffMgr() : nullptr)
        pAnger->ClearAngerEffect();
    if (CCardBufEffMgr* pIcons = Logic() != nullptr ? Logic()->GetCardBufEffMgr() : nullptr)
        pIcons->DelAllBufEff();
}

// Opens the revive prompt if the scene allows it and all its data can be found. Every condition is
// tested before the prompt is shown, so null means that nothing was opened.
const CFubenBase* CAttackEvent::RelivePropmt()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pPlayer == nullptr || pTables == nullptr || !pPlayer->CurSceneCanRelive() || Logic() == nullptr ||
        Logic()->GetMsgYesNoHelper() == nullptr)
        return nullptr;
    const CFubenBase* pStage =
        pTables->GetData<CFubenBase>(TABLE_FUBEN_BASE, pPlayer->GetDynamicData()->GetCurFubenId());
    // Prices are looked up by the number of the coming revival: after 2 revivals row 3 is read.
    // When the table has no further row, no more offers are made.
    const CReliveGold* pPrice =
        pTables->GetData<CReliveGold>(TABLE_RELIVE_GOLD, pPlayer->GetDynamicData()->GetReliveCount() + 1);
    if (pStage == nullptr || pPrice == nullptr)
        return nullptr;
    CRelivePropmpt::Show(pPrice->GetGold(), pPlayer->GetDynamicData()->GetRune());
    return pStage;
}

// Brings back the targets of effects of type 4. It acts at once, without the hit delay, undoing
// what a death did: the card is shown or loses its grey, it returns to the live maps, and its live
// parameters are added again.
void CAttackEvent::PlayRelive()
{
    CBattleMgr* pBattle = BattleMgr();
    CBattleHelper* pHelper = BattleHelper();
    for (const SAttackEffect& effect : m_pBattleData->GetEffects())
    {
        if (effect.nType != 4)
            continue;
        for (int d : effect.vTargets)
        {
            // A revival always re-enters the live maps: the resolve step refused those that
            // would come back without health.
            if (d >= 7)
            {
                if (m_pStandUI != nullptr)
                    m_pStandUI->ShowCard(d);
                if (pBattle != nullptr)
                    pBattle->AddMobLiveState(d);
                if (pHelper != nullptr)
                    pHelper->AddAILiveParam(d);
                if (CLeisureActionMgr* pLeisure =
                        Logic() != nullptr ? Logic()->GetLeisureActionMgr() : nullptr)
                    pLeisure->PlayMobLeisure(d);
                if (CMobAtkReviseEffectMgr* pRevise =
                        Logic() != nullptr ? Logic()->GetMobAtkReviseEffectMgr() : nullptr)
                    pRevise->SetVisible(d, true);
            }
            else
            {
                if (m_pStandUI != nullptr)
                    m_pStandUI->SetCardPictureGray(d, false);
                if (pBattle != nullptr)
                    pBattle->AddPlayerLiveState(d);
                if (pHelper != nullptr)
                    pHelper->AddHeroLiveParam(d);
                if (CCardAngerEffMgr* pAnger = Logic() != nullptr ? Logic()->GetCardAngerEffMgr() : nullptr)
                    pAnger->ShowCardAngerEffect();
            }
        }
    }
}
