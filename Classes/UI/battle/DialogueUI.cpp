/*
 * Stages the pause between questions: it lays a portrait, tip and progress bar over the answer
 * screen, runs the bar to a new value and hands control back. AswerFlow starts the bar and the
 * monsters' fall side by side, and the end of the bar, not of the fall, reopens the answer screen.
 * TreaBoxFlow uses the same bar but goes on to the stand screen. The steps are chained by effect
 * callbacks, so ForceExit and ReleaseUI stop the bar and forget the falls. m_nShowProgress carries
 * the bar's value from one run to the next.
 */
#include "UI/battle/DialogueUI.h"

#include <vector>

#include "engine/ImageView.h"
#include "engine/LoadingBar.h"
#include "engine/Text.h"
#include "engine/Widget.h"

#include "UI/battle/StandUI.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/ShakeEffect.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/framework/WaitEffect.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "battle/ClientBattleCache.h"
#include "battle/LeisureActionMgr.h"
#include "battle/MobAtkReviseEffectMgr.h"
#include "battle/MobParam.h"
#include "battle/SceneMgr.h"
#include "cards/CardArmatureMgr.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/SceneSayData.h"
#include "tables/SceneStandData.h"
#include "tables/ShakeData.h"

namespace
{

bool IsPlotFight()
{
    CClientStateMgr* pStates = Logic() != nullptr ? Logic()->GetClientStateMgr() : nullptr;
    return pStates != nullptr && pStates->IsPlotFightState();
}

} // namespace

CDialogueUI::CDialogueUI()
{
    ClearData();
}

CDialogueUI::~CDialogueUI() = default;

// Makes the next count start from 0 instead of the last rate shown.
void CDialogueUI::ClearData()
{
    m_nShowProgress = 0;
}

bool CDialogueUI::InitUI(engine::Widget* pRoot)
{
    m_pRoot = pRoot;
    // Events are added only when all controls were found, yet the result is true either way. A
    // layout lacking a control still opens, which is why later methods test their widgets.
    if (DoDataExchange())
        DoEventAdd();
    return true;
}

bool CDialogueUI::ReleaseUI()
{
    const bool bReleased = CUIBase::ReleaseUI();
    // The count works on this screen's bar and text, so it ends with the screen. Emptying the map
    // makes a late fall callback find no entry and return.
    m_ProShow.Cancel();
    m_mapFall.clear();
    m_nLastFallId = 0;
    return bReleased;
}

bool CDialogueUI::DoDataExchange()
{
    bool bAll = BindCtrl(m_pPortrait, TAG_PORTRAIT) != nullptr;
    // bAll stands to the right of && on purpose: BindCtrl then runs even after an earlier failure.
    // The other way round, one missing control would leave the following ones unbound.
    bAll = BindCtrl(m_pTipText, TAG_TIP_TEXT) != nullptr && bAll;
    bAll = BindCtrl(m_pTipFrame, TAG_TIP_FRAME) != nullptr && bAll;
    bAll = BindCtrl(m_pProgressPanel, TAG_PROGRESS_PANEL) != nullptr && bAll;
    if (BindCtrl(m_pProgressBar, m_pProgressPanel, TAG_PROGRESS_BAR) != nullptr)
        m_pProgressBar->setPercent(0.0f);
    else
        bAll = false;
    bAll = BindCtrl(m_pProgressMark, m_pProgressPanel, TAG_PROGRESS_MARK) != nullptr && bAll;
    if (BindCtrl(m_pProgressText, m_pProgressPanel, TAG_PROGRESS_TEXT) != nullptr)
        m_pProgressText->setString(" ");
    else
        bAll = false;
    return bAll;
}

// The progress mark is not switched here; ShowOverAnswer hides it separately.
void CDialogueUI::SetDialogueVisible(bool bVisible)
{
    CUIToolHelper::ShowCtrl(m_pPortrait, bVisible);
    CUIToolHelper::ShowCtrl(m_pTipText, bVisible);
    CUIToolHelper::ShowCtrl(m_pTipFrame, bVisible);
    CUIToolHelper::ShowCtrl(m_pProgressPanel, bVisible);
    CUIToolHelper::ShowCtrl(m_pProgressText, bVisible);
}

void CDialogueUI::SetShowText(const std::string& strText)
{
    CUIToolHelper::SetCtrlText(m_pTipText, strText);
}

// True means that there is a portrait to draw on, not that the picture was loaded.
bool CDialogueUI::SetPeoplePicture(const std::string& strPicture)
{
    if (m_pPortrait == nullptr)
        return false;
    if (Screens() != nullptr)
        Screens()->LoadCtrlTexture(m_pPortrait, strPicture);
    return true;
}

CStandUI* CDialogueUI::Stand()
{
    return CUIManager::FindScreen<CStandUI>(EUIType_StandUI);
}

CAnswerUI* CDialogueUI::Answer()
{
    return CUIManager::FindScreen<CAnswerUI>(EUIType_AnswerUI);
}

// Leaves the answer screen's main panel showing while the text and view of each bead are hidden.
// The pointer must not be null; callers check it.
void CDialogueUI::HideAnswerContent(CAnswerUI* pAnswer)
{
    pAnswer->SetAnswerMainPanelVisible(true);
    for (int i = 0; i < CAnswerUI::BEAD_COUNT; ++i)
    {
        pAnswer->HideAnswerText(i);
        pAnswer->HideAnswerView(i);
    }
}

// --- round tip and boss entry

void CDialogueUI::ShowRoundTip(int nSay, int nIndex)
{
    const CSceneSayData* pSay = FindRecord<CSceneSayData>(TABLE_SCENE_SAY, nSay);
    const SText* pEntry = pSay != nullptr ? pSay->GetStructText(nIndex) : nullptr;
    if (pEntry == nullptr)
        return;
    // Set before the card is looked up, so a line whose speaker has no card record still appears.
    // The portrait is then left unchanged.
    SetShowText(pEntry->strText);
    const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, pEntry->nPlayerId);
    if (pCard == nullptr || m_pPortrait == nullptr)
        return;
    CCardArmatureMgr* pArmatures = Logic() != nullptr ? Logic()->GetCardArmatureMgr() : nullptr;
    // A card with an armature file gets the animated figure. Without a file, or without the
    // armature manager, the still picture is used.
    if (!pCard->GetArmatureFile().empty() && pArmatures != nullptr)
        pArmatures->AddArmature(m_pPortrait, pCard->GetArmatureFile(), pCard->GetArmatureAction(),
                                pCard->GetArmatrueScale(), pCard->GetArmatureOffset());
    else
        SetPeoplePicture(pCard->GetImage1());
    m_pPortrait->setVisible(true);
}

void CDialogueUI::PlayBossAppearEffect()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr || !pPlayer->GetBattleHelper()->IsLastRound())
        return;
    CAnswerUI* pAnswer = Answer();
    if (pAnswer == nullptr)
        return;
    std::vector<MobParam> vMobs;
    pPlayer->GetClientBattleCache()->GetIndexParam(pPlayer->GetBattleHelper()->GetRoundIndex(), vMobs);
    for (const MobParam& mob : vMobs)
    {
        const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, mob.m_nCardId);
        // Only mobs whose card type is 1 or 2 get the entry effect; the others in the round are
        // passed over.
        if (pCard == nullptr || (pCard->GetType() != 1 && pCard->GetType() != 2))
            continue;
        HideAnswerContent(pAnswer);
        // Mob positions are shifted by the enemy offset to give the slot number the answer screen
        // expects.
        pAnswer->AppearBossEffect(mob.m_nPos + CBattleHelper::ENEMY_SLOT_OFFSET);
    }
}

// --- progress

void CDialogueUI::CountTo(int nRate, void (CDialogueUI::*pEnd)(int))
{
    m_ProShow.ShowProgress(m_pProgressBar, m_pProgressText, m_nShowProgress, nRate, PROGRESS_SECONDS, this,
                           pEnd);
    // The target is recorded at once, not when the bar arrives. After a count to 30, a count to 60
    // starts at 30, even if the first was cancelled halfway.
    m_nShowProgress = nRate;
}

void CDialogueUI::ShowBattleProgress(int nRound)
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    const CSceneStandData* pRounds =
        FindRecord<CSceneStandData>(TABLE_SCENE_STAND, pPlayer->GetDynamicData()->GetCurFubenId());
    if (pRounds == nullptr)
    {
        // Nothing to count and nobody to fall in; the fight must still reach its first bead.
        CWaitEffect* pWait = new CWaitEffect(m_pRoot, 0.0f, false);
        // Stands in for OnProgressEnd, so this route also finishes in AppearMobEffectEnd.
        pWait->RegisterCallBack(this, &CDialogueUI::OnHandOverWaitEnd);
        PlayEffectEvent(pWait);
        return;
    }
    int nRate = pRounds->GetRate(nRound);
    if (IsPlotFight())
    {
        nRate = nRound == 0 ? PLOT_RATE_FIRST : nRound == 1 ? PLOT_RATE_SECOND : 0;
        // A plot fight replaces the table's rate with two fixed ones for rounds 0 and 1, and 0
        // afterwards. The bar is hidden but the count still runs, because its end callback is what
        // brings the answer screen back.
        CUIToolHelper::ShowCtrl(m_pProgressPanel, false);
    }
    CountTo(nRate, &CDialogueUI::OnProgressEnd);
    // Only starts the wait before the fall; the count above is already running and does not wait
    // for it.
    MobFallDelay();
}

void CDialogueUI::OnProgressEnd(int nId)
{
    (void)nId;
    m_ProShow.Clear();
    AppearMobEffectEnd();
}

void CDialogueUI::OnHandOverWaitEnd(int nId)
{
    (void)nId;
    AppearMobEffectEnd();
}

void CDialogueUI::AppearMobEffectEnd()
{
    // Without the stand screen the chain stops here and the dialogue stays visible.
    if (Stand() == nullptr)
        return;
    SetDialogueVisible(false);
    CAnswerUI* pAnswer = Answer();
    if (pAnswer == nullptr || Screens() == nullptr)
        return;
    Screens()->ShowPanelDirect(EUIType_AnswerUI);
    HideAnswerContent(pAnswer);
    pAnswer->AppearBossEffectCallBack(0);
}

// Needs a non-null answer screen and UI manager; both callers check them first. The answer
// screen's content is hidden before the dialogue is shown over it.
void CDialogueUI::ShowOverAnswer(CAnswerUI* pAnswer)
{
    pAnswer->SetAnswerMainPanelVisible(false);
    pAnswer->SetViewContentVisible(false);
    pAnswer->SetTextVisible(false);
    CUIToolHelper::ShowCtrl(m_pProgressMark, false);
    Screens()->ShowPanelDirect(EUIType_DialogueUI);
    SetDialogueVisible(true);
}

void CDialogueUI::AswerFlow()
{
    CAnswerUI* pAnswer = Answer();
    if (pAnswer == nullptr || Screens() == nullptr)
        return;
    // The random choices for the coming question are made before the bar starts, so they are
    // settled when AppearMobEffectEnd reopens the answer screen.
    pAnswer->HeroPropRand();
    if (Logic() != nullptr && Logic()->GetAnswerRandMgr() != nullptr)
        Logic()->GetAnswerRandMgr()->RandQuestionClass();
    ShowOverAnswer(pAnswer);
    if (ThePlayer() != nullptr)
        ShowBattleProgress(ThePlayer()->GetBattleHelper()->GetRoundIndex());
    QuakeBackground();
}

void CDialogueUI::TreaBoxFlow(int nStep)
{
    CAnswerUI* pAnswer = Answer();
    CPlayer* pPlayer = ThePlayer();
    if (pAnswer == nullptr || pPlayer == nullptr || Screens() == nullptr)
        return;
    const CFubenBase* pStage =
        FindRecord<CFubenBase>(TABLE_FUBEN_BASE, pPlayer->GetDynamicData()->GetCurFubenId());
    // Tested before anything is hidden, so a missing stage record leaves the answer screen as it
    // was.
    if (pStage == nullptr)
        return;
    ShowOverAnswer(pAnswer);
    // Step 0 runs to the first rate and step 1 to the second. Any other step counts from the
    // current value to itself: the bar keeps its value while the same end callback is passed
    // along.
    const int nRate = nStep == 0 ? pStage->GetRate15() : nStep == 1 ? pStage->GetRate25() : m_nShowProgress;
    CountTo(nRate, &CDialogueUI::OnTreaBoxProgressEnd);
    QuakeBackground();
}

void CDialogueUI::OnTreaBoxProgressEnd(int nId)
{
    (void)nId;
    CAnswerUI* pAnswer = Answer();
    if (pAnswer != nullptr && Screens() != nullptr)
    {
        Screens()->ShowPanelDirect(EUIType_AnswerUI);
        HideAnswerContent(pAnswer);
        pAnswer->HideAllRightWrongPic();
        pAnswer->SetTextVisible(true);
    }
    // From here on the answer screen is not needed, so the dialogue is closed and the stand effect
    // started even when it was not found.
    m_ProShow.Clear();
    SetDialogueVisible(false);
    if (CStandUI* pStand = Stand())
        pStand->PlayAppearTreaBoxEffect();
}

void CDialogueUI::QuakeBackground()
{
    if (CSceneMgr::m_pInstance != nullptr)
        CSceneMgr::m_pInstance->PlayCurSceneShake();
}

// Breaks the chain at whatever point it has reached: Cancel covers the count, ClearEffectEvent the
// queued effects, and the emptied map any fall callback that still comes. m_nShowProgress is kept,
// so a later count goes on from it.
void CDialogueUI::ForceExit()
{
    SetDialogueVisible(false);
    m_ProShow.Cancel();
    ClearEffectEvent();
    m_mapFall.clear();
    m_nLastFallId = 0;
}

// --- monster fall-in

void CDialogueUI::MobFallDelay()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    const int nKind = pPlayer->GetCurFubenType();
    float fDelay = MOB_FALL_DELAY;
    // Arena and final fights drop their monsters without delay, except in a plot fight, which
    // keeps the normal one.
    if ((nKind == CPlayer::FUBEN_TYPE_ARENA || nKind == CPlayer::FUBEN_TYPE_FINAL) && !IsPlotFight())
        fDelay = 0.0f;
    // A delay of 0 takes the same route through the wait effect, so AppearMobFall is reached from
    // one callback in both cases.
    CWaitEffect* pWait = new CWaitEffect(m_pRoot, fDelay, false);
    pWait->RegisterCallBack(this, &CDialogueUI::OnMobFallDelayEnd);
    PlayEffectEvent(pWait);
}

void CDialogueUI::OnMobFallDelayEnd(int nId)
{
    (void)nId;
    AppearMobFall();
}

void CDialogueUI::AppearMobFall()
{
    CGameLogicMgr* pLogic = Logic();
    CStandUI* pStand = Stand();
    if (pLogic == nullptr || pStand == nullptr)
        return;
    // Idle motions are stopped before the panels move; OnMobFallEnd starts them again.
    if (CLeisureActionMgr* pIdle = pLogic->GetLeisureActionMgr())
        pIdle->StopAllMobLeisure();
    CBattleMgr* pBattle = pLogic->GetBattleMgr();
    // A slot takes part when its panel exists, is not scaled to 0 and holds a mob that is still
    // alive. Both loops below use this one test, so they agree on the slots.
    auto falls = [&](int nSlot)
    {
        engine::Widget* pPanel = pStand->GetCardPanel(nSlot);
        return pPanel != nullptr && pPanel->getScale() != 0.0f && pBattle != nullptr &&
               pBattle->IsMobLive(nSlot);
    };
    // The first pass finds the highest falling slot, because the end of its move ends the whole
    // fall. 0 stands for none, which requires FIRST_MOB_SLOT to be above 0.
    int nLast = 0;
    for (int nSlot = FIRST_MOB_SLOT; nSlot <= LAST_MOB_SLOT; ++nSlot)
        if (falls(nSlot))
            nLast = nSlot;
    if (nLast == 0)
        return;
    const float fOffset = ConfigFloat(EConfig_MobFallOffset);
    const float fSeconds = ConfigFloat(EConfig_MobFallTime);
    for (int nSlot = FIRST_MOB_SLOT; nSlot <= nLast; ++nSlot)
    {
        if (!falls(nSlot))
            continue;
        engine::Widget* pPanel = pStand->GetCardPanel(nSlot);
        pStand->OpenStandUI(nSlot);
        // The home position must be read before the panel is lifted, since it is the target of the
        // move. With a home y of 100 and an offset of 300 the panel starts at 400 and returns to
        // 100.
        const engine::Vec2 ptHome = pPanel->getPosition();
        pPanel->setPosition(engine::Vec2(ptHome.x, ptHome.y + fOffset));
        CMoveEffect* pMove =
            new CMoveEffect(pPanel, ptHome, fSeconds, this, &CDialogueUI::OnBossFallEnd, 0.0f, false);
        pMove->RegisterStartCallBack(this, &CDialogueUI::OnMobFallStart);
        const int nId = PlayEffectEvent(pMove);
        if (nId == 0)
        {
            // It never moves: it stands where it belongs.
            pPanel->setPosition(ptHome);
            continue;
        }
        // The callbacks receive only the effect id, so the map leads them back to the slot.
        m_mapFall[nId] = nSlot;
        if (nSlot == nLast)
            m_nLastFallId = nId;
    }
}

// An id that is not in the map, for example after ForceExit, is ignored.
void CDialogueUI::OnMobFallStart(int nId)
{
    auto it = m_mapFall.find(nId);
    if (it == m_mapFall.end() || Logic() == nullptr || Logic()->GetMobAtkReviseEffectMgr() == nullptr)
        return;
    Logic()->GetMobAtkReviseEffectMgr()->Play(it->second);
}

void CDialogueUI::OnBossFallEnd(int nId)
{
    auto it = m_mapFall.find(nId);
    if (it == m_mapFall.end())
        return;
    // Copied out first, because erasing the entry invalidates the iterator.
    const int nSlot = it->second;
    m_mapFall.erase(it);
    CStandUI* pStand = Stand();
    CPlayer* pPlayer = ThePlayer();
    const CCardData* pCard = pPlayer != nullptr ? pPlayer->GetBattleHelper()->GetCardData(nSlot) : nullptr;
    // The landing effect needs the card and its table record. Missing either skips just the
    // effect; the test for the last fall below still runs.
    if (pStand != nullptr && pCard != nullptr &&
        FindRecord<CCardParam>(TABLE_CARD, pCard->GetCardItemID()) != nullptr)
        pStand->PlayBossFallEndEffect(nSlot);
    // The moves share one duration, so the one in the highest slot stands for the whole group. The
    // id is cleared before OnMobFallEnd, which therefore runs once per group.
    if (nId == m_nLastFallId)
    {
        m_nLastFallId = 0;
        OnMobFallEnd();
    }
}

void CDialogueUI::OnMobFallEnd()
{
    CGameLogicMgr* pLogic = Logic();
    // Done before the shake is looked up, so the idle motions resume even when there is no shake
    // record or base layer.
    if (pLogic != nullptr && pLogic->GetLeisureActionMgr() != nullptr)
        pLogic->GetLeisureActionMgr()->PlayAllMobLeisure();
    const CShakeData* pShake = FindRecord<CShakeData>(TABLE_SHAKE, SHAKE_MOB_FALL);
    engine::Node* pFightLayer = Screens() != nullptr ? Screens()->GetBaseLayer() : nullptr;
    if (pShake == nullptr || pFightLayer == nullptr)
        return;
    PlayEffectEvent(new CShakeEffect(pFightLayer, pShake->GetStrengthX(), pShake->GetStrengthY(),
                                     pShake->GetDuration(), pShake->GetRate(), 0.0f, false));
}
