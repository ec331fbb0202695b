/*
 * Stages the visible result of a perfect answer from the battle data's effect list. InitEvent
 * looks up the scene, the skill record and the presentation record that the skill points to, and
 * PlayEvent then goes through the effects three times: for words, for hit effects and for buff
 * icons. All three passes start from the same base time, the truncated hit trigger plus the start
 * delay, so the start delay has to be set before PlayEvent. Everything is scheduled up front with
 * its own delay, and nothing here waits between hits.
 */
#include "battle/PerfectAnwserAttackEvent.h"
#include "game/Roots.h"

#include <algorithm>
#include <cmath>

#include "Support/Log.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WaitEffect.h"
#include "battle/AttackEvent.h"
#include "battle/BattleData.h"
#include "battle/CardBufEffMgr.h"
#include "battle/FlyWordEffect.h"
#include "battle/PosMgr.h"
#include "core/SoundHelper.h"
#include "game/GameLogicMgr.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/PerAnswerEffectEx.h"
#include "tables/SkillParam.h"
#include "tables/TableDataMgr.h"

namespace
{
// The bind point of a card where its words stand.
const int BIND_CARD_CENTRE = 2;
// The effect kinds that BufLogicProc acts on; an effect of another kind leaves the icons alone.
const int FUNC_ADD_BUFF = 3;
const int FUNC_DEL_BUFF = 5;
} // namespace

CPerfectAnwserAttackEvent::CPerfectAnwserAttackEvent(CBattleData* pData)
    : CFightEventBase(EEventType_Fight, pData)
{
}

CPerfectAnwserAttackEvent::~CPerfectAnwserAttackEvent() = default;

float CPerfectAnwserAttackEvent::GetEffectTriggerTime() const
{
    return m_pPerfect != nullptr ? std::trunc(m_pPerfect->GetHitTrigger()) : 0.0f;
}

// The scene reports whole percent, so 45 becomes 0.45, the unit in which the word steps are
// computed. Without a scene the bar counts as empty.
float CPerfectAnwserAttackEvent::GetPosBloodPercent(int nPos) const
{
    return m_pStandUI != nullptr ? static_cast<float>(m_pStandUI->GetBloodPercent(nPos)) / 100.0f : 0.0f;
}

// Returns true even when a look-up failed, because PlayEvent checks the pointers itself and still
// has to reach its end check. A missing presentation is not logged: the trigger time is then 0 and
// PlayHit does nothing, while words and icons still play.
bool CPerfectAnwserAttackEvent::InitEvent()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    m_pStandUI = pUI != nullptr ? pUI->FindUI<CStandUI>(EUIType_StandUI) : nullptr;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    m_pSkill = pTables != nullptr ? pTables->GetData<CSkillParam>(TABLE_SKILL, GetSkillID()) : nullptr;
    // A skill record can only have come from the table manager, so a non-null m_pSkill also proves
    // that pTables is usable here.
    m_pPerfect = m_pSkill != nullptr ? pTables->GetData<CPerAnswerEffectEx>(TABLE_PER_ANSWER_EFFECT_EX,
                                                                            m_pSkill->GetPerfectEffect())
                                     : nullptr;
    if (m_pStandUI == nullptr || m_pSkill == nullptr)
        if (Log* pLog = Log::Current())
            pLog->WriteDebugLog("CPerfectAnwserAttackEvent::InitEvent: skill %d of slot %d has no %s",
                                GetSkillID(), GetBattlePos(),
                                m_pStandUI == nullptr ? "battle scene" : "skill record");
    return true;
}

bool CPerfectAnwserAttackEvent::PlayEvent()
{
    // Without a scene or skill nothing can be staged; the quiz still waits for the end.
    if (m_pStandUI != nullptr && m_pSkill != nullptr && m_pStandUI->GetSpecialEffects() != nullptr &&
        m_pBattleData != nullptr)
    {
        PlayFlyWordEffect();
        PlayHit();
        BufLogicProc();
    }
    // Must come after the staging calls, which fill the running set. If they added nothing, this
    // is what lets the event end.
    EndIfIdle();
    return true;
}

void CPerfectAnwserAttackEvent::PlaySoundDelay(int nSoundId, float fSeconds)
{
    if (m_pStandUI == nullptr || m_pStandUI->GetSpecialEffects() == nullptr)
        return;
    CWaitEffect* pWait = new CWaitEffect(m_pStandUI->GetSpecialEffects(), fSeconds, false);
    // The callback receives only an event id, so the sound number travels in the wait's own tag.
    pWait->GetUserTag1().SetInt(nSoundId);
    pWait->RegisterCallBack(this, &CPerfectAnwserAttackEvent::OnPlaySoundDelayEnd);
    PlayEvent(pWait);
}

void CPerfectAnwserAttackEvent::OnPlaySoundDelayEnd(int nId)
{
    PlayWaitSound(nId);
}

void CPerfectAnwserAttackEvent::PlayPrepareSound()
{
    if (m_pPerfect != nullptr)
        PlaySoundDelay(m_pPerfect->GetHitSound(), m_pPerfect->GetHitSoundTrigger());
}

// Passes the start of a word on to the helper shared with the normal attack event, adding the
// scene that the helper needs.
void CPerfectAnwserAttackEvent::OnFlyWordEffectBegin(int nId)
{
    CAttackEvent::ShowHitWordBegin(m_pStandUI, nId);
}

// Creates one word per effect, hit and target. Hit k starts at T + k * gap + start delay: with T =
// 1, a gap of 0.2 and a delay of 0.5, the third hit (k = 2) starts at 1.9.
void CPerfectAnwserAttackEvent::PlayFlyWordEffect()
{
    const int h = GetHitNums();
    const float T = GetEffectTriggerTime();
    const float fHitGap = m_pSkill->GetDoubleHitTime();
    for (const SAttackEffect& effect : m_pBattleData->GetEffects())
    {
        // Targets and values are read in pairs by the same index, so an effect whose lists differ
        // in length is left out rather than read past its end.
        if (effect.vTargets.size() != effect.vValues.size())
            continue;
        for (int k = 0; k < h; ++k)
        {
            for (std::size_t j = 0; j < effect.vTargets.size(); ++j)
            {
                const int d = effect.vTargets[j];
                const float t = T + static_cast<float>(k) * fHitGap + m_fStartDelay;
                const int v = effect.vValues[j] / h;
                const float g = j < effect.vHpShares.size() ? effect.vHpShares[j] : 0.0f;
                const float b = GetPosBloodPercent(d);
                // The bar goes from its present fraction b to the target's share g in h equal
                // steps. With b = 0.9, g = 0.3 and three hits the step is 0.2, and the words carry
                // 0.7, 0.5 and 0.3, so the last one lands on g.
                const float fStep = (b - g) / static_cast<float>(h);
                const engine::Vec2 pt = d < 7 ? m_pStandUI->GetPerfectEffectCardBindPos(d, BIND_CARD_CENTRE)
                                              : m_pStandUI->GetCardBindPosEx(d, BIND_CARD_CENTRE);
                CFlyWordEffect* pWord = CAttackEvent::CreateHitWord(
                    m_pStandUI, pt, v,
                    CAttackEvent::CalFlyWordTypeEx(effect.nType, effect.bCritical, GetBattlePos(), d), t, d,
                    b - static_cast<float>(k + 1) * fStep);
                // Slots below 7 take both the perfect-effect position and the configured word
                // scale; the two checks on d have to stay in step.
                if (d < 7)
                    pWord->SetScale(ConfigFloat(EConfig_FlyWordScale));
                pWord->RegisterStartCallBack(this, &CPerfectAnwserAttackEvent::OnFlyWordEffectBegin);
                PlayEvent(pWord);
            }
        }
    }
}

// The bind type of the hit position decides the staging. Type 0 gives one effect per entry at a
// point independent of the targets, type 1 gives one per hit and target on the card, and other
// types, including the unknown one, show nothing.
void CPerfectAnwserAttackEvent::PlayHit()
{
    const int nHit = m_pPerfect != nullptr ? m_pPerfect->GetHitEffect() : 0;
    if (nHit <= 0)
        return;
    CPosMgr* pPos = Logic() != nullptr ? Logic()->GetPosMgr() : nullptr;
    const int p = m_pPerfect->GetHitPos();
    const int nBindType = pPos != nullptr ? pPos->GetPosBindType(p) : CPosMgr::UNKNOWN_BIND_TYPE;
    const int h = GetHitNums();
    const float T = GetEffectTriggerTime();
    const float fHitGap = m_pSkill->GetDoubleHitTime();
    for (const SAttackEffect& effect : m_pBattleData->GetEffects())
    {
        if (nBindType == 0)
        {
            // Type 0 can only have been read through pPos, so it is not null here. Card point and
            // card size are passed as zero because this placement has no card to refer to.
            const engine::Vec2 pt =
                pPos->FindEffectPos(p, engine::Vec2(0, 0), engine::Size(0, 0), IsHero(), 1.0f);
            PlayEvent(new CEffectCombinEvent(nHit, m_pStandUI->GetSpecialEffects(), pt, 0.0f,
                                             m_fStartDelay + T, false));
            PlayPrepareSound();
        }
        if (nBindType != 1)
            continue;
        for (int k = 0; k < h; ++k)
        {
            for (int d : effect.vTargets)
            {
                // A negative start delay can pull the sum below zero; the effect then starts at
                // once.
                const float fDelay = std::max(0.0f, static_cast<float>(k) * fHitGap + T + m_fStartDelay);
                const engine::Vec2 pt = d >= 7 ? m_pStandUI->GetCardBindPosEx(d, p)
                                               : m_pStandUI->GetPerfectEffectCardBindPos(d, p);
                CEffectCombinEvent* pEffect =
                    new CEffectCombinEvent(nHit, m_pStandUI->GetSpecialEffects(), pt, 0.0f, fDelay, false);
                // The effect carries its target slot, so code that later handles it by id can tell
                // which card it belongs to.
                pEffect->GetUserTag1().SetInt(d);
                // Written while staging, not when the effect becomes visible, so after the loops
                // it holds the last target that was scheduled.
                m_nLastHitTarget = d;
                PlayEvent(pEffect);
                PlayPrepareSound();
            }
        }
    }
}

void CPerfectAnwserAttackEvent::BufLogicProc()
{
    CCardBufEffMgr* pIcons = Logic() != nullptr ? Logic()->GetCardBufEffMgr() : nullptr;
    if (pIcons == nullptr)
        return;
    const float t = GetEffectTriggerTime() + m_fStartDelay;
    for (const SAttackEffect& effect : m_pBattleData->GetEffects())
    {
        if (effect.vBuffs.empty())
            continue;
        // Adding pairs buff j with target j, hence the equal sizes; an entry of 0 or less means no
        // icon for that target. The icon appears at the shared trigger time t.
        if (effect.nType == FUNC_ADD_BUFF && effect.vBuffs.size() == effect.vTargets.size())
        {
            for (std::size_t j = 0; j < effect.vTargets.size(); ++j)
                if (effect.vBuffs[j] > 0)
                    pIcons->AddBufEff(effect.vTargets[j], effect.vBuffs[j], t);
        }
        else if (effect.nType == FUNC_DEL_BUFF)
        {
            // Removal is not paired: each listed buff is taken from each target, so 2 targets and
            // 3 buffs make 6 calls. No delay is passed here.
            for (int d : effect.vTargets)
                for (int nBuff : effect.vBuffs)
                    pIcons->DelBufEff(d, nBuff);
        }
    }
}
