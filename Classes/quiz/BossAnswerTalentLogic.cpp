/*
 * Plays a boss's answer talent in two stages. PlayTalent() picks the talent, records what it
 * forces and starts the effect, the trigger wait, the model and the name on one shared panel. When
 * the wait ends, OnWaitEnd() clears those visuals and passes the change to the answer screen or
 * the question selection. The current talent links the two stages, and the stored event ids let
 * StopEffect() cancel whatever still runs.
 */
#include "quiz/BossAnswerTalentLogic.h"

#include <algorithm>
#include <string>

#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ImageView.h"
#include "engine/Sprite.h"
#include "engine/Widget.h"

#include "Support/Utility.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/AniEffArmatureLoadMgr.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WaitEffect.h"
#include "UI/quiz/AnswerInfo.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/BaseAction.h"
#include "battle/BattleMgr.h"
#include "battle/BoneActionSimple.h"
#include "battle/CardActionMgr.h"
#include "battle/CtrlActionMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/DynamicData.h"
#include "tables/AnswerTalent.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/Question.h"

namespace
{
const char* const PICTURE_FOLDER = "UI/ui_image_kv/";
const int Z_MODEL = 100;
const int Z_NAME = 200;

CEffectMgr* Effects()
{
    return Logic() != nullptr ? Logic()->GetEffectMgr() : nullptr;
}

CAnswerUI* AnswerScreen()
{
    return CUIManager::FindScreen<CAnswerUI>(EUIType_AnswerUI);
}

// Gives back the reference taken by retain() when the node was stored, besides detaching it from
// its parent. The pointer comes by value, so callers must null their own member or it would be
// released twice.
void RemoveNode(engine::Node* pNode)
{
    if (pNode != nullptr)
    {
        pNode->removeFromParent();
        pNode->release();
    }
}
} // namespace

CBossAnswerTalentLogic::~CBossAnswerTalentLogic()
{
    // The events go first, because their callbacks point to this object; the panel that carries
    // their nodes is released last.
    StopEffect();
    LeaveFight();
}

// Clears the talent's data only. Running effects and their ids are left to StopEffect().
void CBossAnswerTalentLogic::Reset()
{
    m_nForcedDiff = NONE;
    m_nForcedClass = NONE;
    m_pCurTalent = nullptr;
    m_vBeadProps.clear();
}

void CBossAnswerTalentLogic::ForceExit()
{
    // This also unregisters the trigger wait, so OnWaitEnd() is not called for it. The values
    // recorded by TalentFunc() stay until Reset().
    StopEffect();
}

void CBossAnswerTalentLogic::LeaveFight()
{
    RemoveNode(m_pEffectPanel);
    m_pEffectPanel = nullptr;
}

int CBossAnswerTalentLogic::GetCurSceneAnswerDiff() const
{
    const CFubenBase* pStage =
        ThePlayer() != nullptr
            ? FindRecord<CFubenBase>(TABLE_FUBEN_BASE, ThePlayer()->GetDynamicData()->GetCurFubenId())
            : nullptr;
    return pStage != nullptr ? pStage->GetDifficult() : 0;
}

bool CBossAnswerTalentLogic::PlayTalent(int nCardId)
{
    // The previous talent is dropped before any check, so each false return below leaves no talent
    // in force.
    Reset();
    // The panel is made once and reused by later talents until LeaveFight() releases it.
    if (m_pEffectPanel == nullptr)
    {
        CStandUI* pStand = CUIManager::FindScreen<CStandUI>(EUIType_StandUI);
        if (pStand == nullptr || pStand->GetRootWidget() == nullptr)
            return false;
        m_pEffectPanel = engine::Widget::create();
        // Our own reference keeps the member valid even if the battle screen removes its children.
        m_pEffectPanel->retain();
        pStand->GetRootWidget()->addChild(m_pEffectPanel, Z_MODEL);
    }
    const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    const CAnswerTalent* pTalent =
        pCard != nullptr ? FindRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, pCard->GetRandomAnswerTalent())
                         : nullptr;
    if (pTalent == nullptr)
        return false;
    // Must be set before PlayTriggerWait(), which reads the wait time from it and may run
    // OnWaitEnd() at once.
    m_pCurTalent = pTalent;
    MoveEffectPanel();
    if (!TalentFunc(pTalent))
    {
        Reset();
        return false;
    }
    // Reached only by an accepted talent, so a refused one leaves the active skills as they were.
    if (Logic() != nullptr && Logic()->GetBattleMgr() != nullptr)
        Logic()->GetBattleMgr()->SetCanUseActiveSkill(false);
    TalentEffect();
    PlayTriggerWait();
    TalentModel(pCard);
    TalentText(pTalent);
    return true;
}

void CBossAnswerTalentLogic::MoveEffectPanel()
{
    if (m_pEffectPanel != nullptr)
        m_pEffectPanel->setPosition(engine::Vec2(static_cast<float>(ConfigInt(EConfig_DesignWidth)) / 2.0f,
                                                 static_cast<float>(ConfigInt(EConfig_DesignHeight)) / 2.0f));
}

// First stage of a talent: validates its data and stores what it forces, before anything is shown.
// A kind added here also needs a case in OnWaitEnd(), or its wait would end without any visible
// change.
bool CBossAnswerTalentLogic::TalentFunc(const CAnswerTalent* pTalent)
{
    if (pTalent == nullptr)
        return false;
    switch (pTalent->GetEffect1())
    {
        case KIND_CHANGE_BEAD:
            return TalentFuncChangeBead(pTalent);
        case KIND_CHANGE_CLASS:
            return TalentFuncChangeQuesType(pTalent);
        case KIND_RAISE_DIFF:
            return TalentFuncChangeDiff(pTalent);
        default:
            return false;
    }
}

bool CBossAnswerTalentLogic::TalentFuncChangeBead(const CAnswerTalent* pTalent)
{
    // An empty list would leave the beads nothing to take.
    if (pTalent->GetList().empty())
        return false;
    // Appends, but PlayTalent() has just emptied the list, so on that path it holds this talent's
    // elements alone.
    m_vBeadProps.insert(m_vBeadProps.end(), pTalent->GetList().begin(), pTalent->GetList().end());
    return true;
}

bool CBossAnswerTalentLogic::TalentFuncChangeQuesType(const CAnswerTalent* pTalent)
{
    // A class outside 0 to 8 would leave the round without questions.
    if (pTalent->GetList().empty())
        return false;
    const int nClass = pTalent->GetList().front();
    if (nClass < 0 || nClass > QUESTION_CLASS_TRUE_FALSE)
        return false;
    // Class 0 passes the check and is stored as the random class; it differs from NONE, which is
    // -1 and means nothing is forced.
    m_nForcedClass = nClass;
    return true;
}

bool CBossAnswerTalentLogic::TalentFuncChangeDiff(const CAnswerTalent* pTalent)
{
    // The raise counts only when the list has exactly one entry; otherwise it is 0 and the stage's
    // own difficulty is forced. A raise of 3 on a stage of 7 gives min(10, 8) = 8.
    const int nAdd = pTalent->GetList().size() == 1 ? pTalent->GetList().front() : 0;
    m_nForcedDiff = std::min(nAdd + GetCurSceneAnswerDiff(), MAX_DIFF);
    // The player's answer info gets the new difficulty now, not after the trigger wait.
    if (ThePlayer() != nullptr)
        ThePlayer()->GetAnswerInfo()->SetCurScenReadDiff(m_nForcedDiff);
    return true;
}

void CBossAnswerTalentLogic::TalentEffect()
{
    if (Effects() == nullptr || m_pEffectPanel == nullptr)
        return;
    CEffectCombinEvent* pEffect =
        new CEffectCombinEvent(EFFECT_TALENT, m_pEffectPanel, engine::Vec2(0.0f, 0.0f), 0.0f, 0.0f, false);
    pEffect->RegisterCallBack(this, &CBossAnswerTalentLogic::OnEffectEnd);
    // The id lets StopEvent() find the effect later and lets OnEffectEnd() recognise its end.
    m_nEffectId = Effects()->PlayEffect(pEffect);
}

void CBossAnswerTalentLogic::PlayTriggerWait()
{
    engine::Node* pNode = Screens() != nullptr ? Screens()->GetEffectNode() : nullptr;
    if (Effects() == nullptr || m_pCurTalent == nullptr)
        return;
    // The wait lasts for the talent's trigger time, and its end, not that of the effect or the
    // model, applies the talent.
    CWaitEffect* pWait = new CWaitEffect(pNode, m_pCurTalent->GetTriggerTime(), false);
    pWait->RegisterCallBack(this, &CBossAnswerTalentLogic::OnTriggerWaitEnd);
    m_nTriggerWaitId = Effects()->PlayEffect(pWait);
    // A wait that cannot start ends at once: the talent applies now.
    if (m_nTriggerWaitId == 0)
        OnWaitEnd(0);
}

void CBossAnswerTalentLogic::TalentModel(const CCardParam* pCard)
{
    // A picture from an earlier talent may still be on the panel, hidden. Clearing both pointers
    // also ensures that just one of them can be set below.
    DeleteModelImage();
    if (pCard == nullptr || m_pEffectPanel == nullptr)
        return;
    engine::Node* pModel = nullptr;
    // A card with an armature file gets the animated model; any other card gets its still picture.
    if (!pCard->GetArmatureFile().empty())
    {
        // The file is loaded before create(), which receives only the name that FindName() takes
        // from it.
        if (Logic()->GetAniEffArmatureLoadMgr() != nullptr)
            Logic()->GetAniEffArmatureLoadMgr()->Load(pCard->GetArmatureFile());
        m_pModelArmature = engine::Armature::create(FindName(pCard->GetArmatureFile()));
        pModel = m_pModelArmature;
    }
    else
    {
        m_pModelImage = engine::Sprite::create(PICTURE_FOLDER + pCard->GetImage1());
        pModel = m_pModelImage;
    }
    if (pModel == nullptr)
        return;
    pModel->retain();
    pModel->setPosition(engine::Vec2(0.0f, ConfigFloat(EConfig_BossModelY)));
    m_pEffectPanel->addChild(pModel, Z_MODEL);
    if (m_pModelArmature != nullptr && m_pModelArmature->getAnimation() != nullptr)
        m_pModelArmature->getAnimation()->playWithIndex(0);
    CActionData* pAction = CCardActionMgr::FindAction(ACTION_MODEL);
    // Without the action the model gets no end event and stays visible until StopEffect() or the
    // next TalentModel() removes it.
    if (pAction == nullptr || Effects() == nullptr)
        return;
    CBoneActionSimple* pBone = new CBoneActionSimple(pAction, pModel, 0.0f, engine::Vec2(0.0f, 0.0f), 0.0f);
    // The size depends on the picture's name, even for an armature: a name containing "Monster",
    // with that capital, gives 1.25, and any other, "monster" included, gives 0.75.
    pBone->SetScale(pCard->GetImage1().find("Monster") != std::string::npos ? 1.25f : 0.75f);
    pBone->RegisterCallBack(this, &CBossAnswerTalentLogic::OnModelAniEnd);
    m_nModelAniId = Effects()->PlayEffect(pBone);
}

void CBossAnswerTalentLogic::TalentText(const CAnswerTalent* pTalent)
{
    DeleteTextImage();
    if (pTalent == nullptr || m_pEffectPanel == nullptr)
        return;
    m_pTextImage = engine::ImageView::create(PICTURE_FOLDER + pTalent->GetNameImage());
    if (m_pTextImage == nullptr)
        return;
    m_pTextImage->retain();
    // No code in this class makes the name visible again, so it appears only if the action played
    // on it does that.
    m_pTextImage->setVisible(false);
    m_pEffectPanel->addChild(m_pTextImage, Z_NAME);
    CCtrlActionMgr* pActions = Logic()->GetCtrlActionMgr();
    CBaseAction* pAction = pActions != nullptr ? pActions->AddAction(m_pTextImage, ACTION_NAME) : nullptr;
    if (pAction == nullptr || Effects() == nullptr)
        return;
    pAction->RegisterCallBack(this, &CBossAnswerTalentLogic::OnTextAniEnd);
    m_nTextAniId = Effects()->PlayEffect(pAction);
}

// Cancels the event behind an id and zeroes the caller's id through the reference, so a repeated
// call does nothing.
void CBossAnswerTalentLogic::StopEvent(int& nId)
{
    CEventMgr* pEvents = Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
    CBaseEvent* pEvent = nId > 0 && pEvents != nullptr ? pEvents->FindEvent(nId) : nullptr;
    // The cast gives null for a null event too, which covers an unset id, an absent event manager
    // and an event that is no longer found.
    if (auto* pEffect = dynamic_cast<CEffectBaseEvent*>(pEvent))
    {
        // Its end must not run the step it would have started.
        pEffect->UnRegisterCallBack(this);
        pEffect->StopPlay();
    }
    nId = 0;
}

void CBossAnswerTalentLogic::StopEffect()
{
    // Events are stopped before the nodes are deleted, since the model and name actions were
    // started on those nodes.
    StopEvent(m_nEffectId);
    StopEvent(m_nModelAniId);
    StopEvent(m_nTextAniId);
    StopEvent(m_nTriggerWaitId);
    DeleteModelImage();
    DeleteTextImage();
}

void CBossAnswerTalentLogic::DeleteModelImage()
{
    RemoveNode(m_pModelArmature);
    m_pModelArmature = nullptr;
    RemoveNode(m_pModelImage);
    m_pModelImage = nullptr;
}

void CBossAnswerTalentLogic::DeleteTextImage()
{
    RemoveNode(m_pTextImage);
    m_pTextImage = nullptr;
}

void CBossAnswerTalentLogic::OnEffectEnd(int nId)
{
    // The end of an older effect carries a different id and must not wipe the id of the one now
    // playing.
    if (nId == m_nEffectId)
        m_nEffectId = 0;
}

void CBossAnswerTalentLogic::OnModelAniEnd(int nId)
{
    if (nId == m_nModelAniId)
        m_nModelAniId = 0;
    // The armature is released as soon as its animation ends, while the picture is only hidden and
    // keeps its reference until DeleteModelImage().
    if (m_pModelArmature != nullptr)
    {
        m_pModelArmature->setVisible(false);
        RemoveNode(m_pModelArmature);
        m_pModelArmature = nullptr;
    }
    if (m_pModelImage != nullptr)
        m_pModelImage->setVisible(false);
}

void CBossAnswerTalentLogic::OnTextAniEnd(int nId)
{
    if (nId == m_nTextAniId)
        m_nTextAniId = 0;
    // Hidden, not released: the image stays on the panel until DeleteTextImage().
    if (m_pTextImage != nullptr)
        m_pTextImage->setVisible(false);
}

void CBossAnswerTalentLogic::OnTriggerWaitEnd(int nId)
{
    OnWaitEnd(nId);
}

// Second stage of a talent, reached from the wait's callback or, with id 0, straight from
// PlayTriggerWait() when the wait could not start.
void CBossAnswerTalentLogic::OnWaitEnd(int nId)
{
    (void)nId;
    // Zeroed before StopEffect(), so that StopEvent() does not look up and stop the very wait
    // whose end is being handled.
    m_nTriggerWaitId = 0;
    StopEffect();
    // StopEffect() leaves the current talent alone, so it can still be read here; after a Reset()
    // it is null and nothing is applied.
    const CAnswerTalent* pTalent = m_pCurTalent;
    CAnswerUI* pAnswer = AnswerScreen();
    if (pTalent == nullptr)
        return;
    switch (pTalent->GetEffect1())
    {
        case KIND_CHANGE_CLASS:
            // BEAD_COUNT is passed as the number where the player's own skill passes the talent's
            // value. The class is the one TalentFuncChangeQuesType() checked and stored.
            if (Logic()->GetAnswerRandMgr() != nullptr)
                Logic()->GetAnswerRandMgr()->ChangeQuestionClass(static_cast<EQuestionClass>(m_nForcedClass),
                                                                 CAnswerUI::BEAD_COUNT, pTalent->GetAction());
            break;
        case KIND_RAISE_DIFF:
            // Only the effect is played here; TalentFuncChangeDiff() stored the difficulty itself
            // before the wait began.
            if (pAnswer != nullptr)
                pAnswer->PlayBossTalentIncDiffEff(pTalent->GetEffect());
            break;
        case KIND_CHANGE_BEAD:
            if (pAnswer != nullptr)
                pAnswer->ChangeBeadProp(pTalent->GetList(), CAnswerUI::BEAD_COUNT, pTalent->GetAction());
            break;
        default:
            break;
    }
}
