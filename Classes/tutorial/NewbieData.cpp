/*
 * Holds the script of the tutorial fights and starts them. A script is built by clearing the old
 * one, setting the stage and round count, and then adding monsters, heroes, questions and bead
 * colours; monsters depend on the stage and round count being set first. Heroes and monsters are
 * also passed to the player's fight cache, while questions and colours stay here in per-round
 * records for the getters to read. BeginFight counts the fight and prepares the state, screens and
 * scene, and that count decides whether the four-question getters return anything.
 */
#include "tutorial/NewbieData.h"

#include "Support/Log.h"
#include "Support/Utility.h"
#include "UI/battle/DialogueUI.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "battle/CardAngerEffMgr.h"
#include "battle/CardBufEffMgr.h"
#include "battle/ClientBattleCache.h"
#include "battle/MobParam.h"
#include "battle/SceneMgr.h"
#include "core/SoundHelper.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "tables/CardStanInfoData.h"
#include "tables/FubenBase.h"
#include "tables/SceneStandData.h"
#include "tables/StandCard.h"

namespace
{

// The record of the round; null when none.
template <class T>
const T* FindRoundRecord(const std::vector<T>& vRecords, int nRound)
{
    for (const T& record : vRecords)
        if (record.m_nRound == nRound)
            return &record;
    return nullptr;
}

// The record of the round, made at the end when missing.
template <class T>
T& RoundRecord(std::vector<T>& vRecords, int nRound)
{
    for (T& record : vRecords)
        if (record.m_nRound == nRound)
            return record;
    // Growing the vector can move the records, so a reference or pointer to one holds only until
    // the next new round is added.
    vRecords.emplace_back();
    vRecords.back().m_nRound = nRound;
    return vRecords.back();
}

} // namespace

void CNewbieData::Clear()
{
    m_nExchangeCount = 0;
    // Without a player only the cache and line-up resets are skipped; the script data below is
    // still cleared.
    if (CPlayer* pPlayer = ThePlayer())
    {
        pPlayer->GetClientBattleCache()->ResetFubenParam();
        pPlayer->GetClientBattleCache()->ResetAttackQueue();
        // SetHeroCard gave the line-up addresses inside m_HeroCard, so it is reset before the
        // cards are.
        pPlayer->GetBattleQueue()->ResetQueue();
    }
    for (CCardData& card : m_HeroCard)
        card.ResetCardData();
    m_vQuestions.clear();
    m_vBeadColors.clear();
}

void CNewbieData::SetDuplIDk(int nStage)
{
    m_nStageId = nStage;
    if (CPlayer* pPlayer = ThePlayer())
        pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_CUR_FUBEN, nStage);
}

void CNewbieData::SetMaxRound(int nRounds)
{
    m_nMaxRound = nRounds;
    if (CPlayer* pPlayer = ThePlayer())
        pPlayer->GetBattleHelper()->SetRoundCount(nRounds);
}

void CNewbieData::AppendMob(int nRound, int nPosition, int nCardId)
{
    // The stage and round count must already be set: a stage of 0 refuses everything, and a round
    // count of 0 leaves only round 0. With a count of 3, rounds 0 to 3 pass.
    if (m_nStageId == 0 || nRound < 0 || nRound > m_nMaxRound || nPosition < 1 || nPosition > MAX_MOB_POS)
        return;
    const CSceneStandData* pStand = FindRecord<CSceneStandData>(TABLE_SCENE_STAND, m_nStageId);
    const CCardStanInfoData* pLayout =
        pStand != nullptr ? FindRecord<CCardStanInfoData>(TABLE_CARD_STAND_INFO, pStand->GetStand(nRound))
                          : nullptr;
    // Enemy place 2 is looked up as stand 2 + 6 = 8, after the six hero stands.
    const CStandCard* pPlace =
        pLayout != nullptr ? pLayout->GetHeroStandCard(nPosition + MOB_PLACE_OFFSET) : nullptr;
    CPlayer* pPlayer = ThePlayer();
    // A stand value of exactly 0 means the layout does not have this place.
    if (pPlace == nullptr || pPlace->m_fStand == 0.0f || pPlayer == nullptr)
        return;
    pPlayer->GetClientBattleCache()->AppendParam(nRound, nPosition, nCardId);
}

void CNewbieData::SetHeroCard(int nSlot, int nStars, int nCardId, int nLevel, int nAnger)
{
    if (nSlot < 1 || nSlot > HERO_COUNT)
        return;
    // Slots count from 1 and the array from 0, so slot 6 is element 5. The card is filled even
    // when there is no player to receive it.
    CCardData& card = m_HeroCard[nSlot - 1];
    card.SetCardItemID(nCardId);
    card.SetStars(nStars);
    card.SetLevel(nLevel);
    card.SetCurAngerNums(nAnger);
    // Runs after the setters so that it works on the new id, stars, level and anger.
    card.RefreshProperty();
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    // The array is a fixed member, so the address handed over stays the same as long as this
    // object lives.
    pPlayer->GetBattleQueue()->SetBattleCardParam(nSlot, &card);
    MobParam param;
    param.m_nPos = nSlot;
    param.m_nCardId = nCardId;
    param.m_eType = MobParam::MOB_PLAYER;
    param.m_nLevel = nLevel;
    param.m_nStars = nStars;
    pPlayer->GetClientBattleCache()->AddAttackParam(param);
}

const CCardData* CNewbieData::GetHeroCard(int nSlot) const
{
    return nSlot >= 1 && nSlot <= HERO_COUNT ? &m_HeroCard[nSlot - 1] : nullptr;
}

namespace
{
void WriteStartStop(const char* szWhat)
{
    CGameLogicMgr* pLogic = Logic();
    if (Log* pLog = pLogic != nullptr ? pLogic->GetLog() : nullptr)
        pLog->WriteErrorLog("CNewbieData::BeginFight stops: no %s", szWhat);
}
} // namespace

void CNewbieData::BeginFight()
{
    // Comes before every check, so a start that stops early still uses up a number: the first call
    // makes the count 1 either way. It also comes before the plot-fight state is entered, so
    // CurPlotFight gives the new number from then on.
    CountFight();
    CGameLogicMgr* pLogic = Logic();
    CPlayer* pPlayer = ThePlayer();
    CUIManager* pScreens = Screens();
    if (pLogic == nullptr || pPlayer == nullptr)
        return;
    CBattleHelper* pFight = pPlayer->GetBattleHelper();
    pFight->SetExchangeCount(0);
    pFight->SetDropGold(0);
    pFight->SetDropItemNum(0);
    if (pLogic->GetClientStateMgr() != nullptr)
        pLogic->GetClientStateMgr()->EnterState(EClientState_PlotFight);
    if (pLogic->GetBattleMgr() != nullptr)
        pLogic->GetBattleMgr()->EnterScene();
    // The stand screen is optional: when it is missing, its steps here and further down are
    // skipped and the start goes on.
    CStandUI* pStand = pScreens != nullptr ? pScreens->FindUI<CStandUI>(EUIType_StandUI) : nullptr;
    if (pStand != nullptr)
        pStand->LoadPlayerStandPos();

    CDialogueUI* pDialogue =
        pScreens != nullptr ? pScreens->FindUI<CDialogueUI>(EUIType_DialogueUI) : nullptr;
    // Only the overlay is created on demand; the answer screen further down must already exist.
    if (pDialogue == nullptr && pScreens != nullptr)
        pDialogue = pScreens->CreateFubenDialogueUI();
    if (pDialogue == nullptr)
    {
        WriteStartStop("in-fight overlay (screen 2)");
        return;
    }
    pDialogue->SetShowProgress(0);
    // pScreens needs no check from here on, because a non-null pDialogue can only have come from
    // it.
    pScreens->ShowPanelDirect(EUIType_DialogueUI);
    pDialogue->SetDialogueVisible(true);
    pDialogue->ShowBattleProgress(0);

    CAnswerUI* pAnswer = pScreens->FindUI<CAnswerUI>(EUIType_AnswerUI);
    if (pAnswer == nullptr)
    {
        WriteStartStop("answer screen (screen 6)");
        return;
    }
    pAnswer->SetAnswerMainPanelVisible(false);
    pAnswer->HeroPropRand();
    if (pLogic->GetAnswerRandMgr() != nullptr)
        pLogic->GetAnswerRandMgr()->RandQuestionClass();

    pPlayer->RealEnterFuBen();
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, m_nStageId);
    // A missing stage row or scene manager skips only the scene; the stand screen, effects and
    // music still follow.
    if (pStage != nullptr && CSceneMgr::m_pInstance != nullptr)
    {
        CSceneMgr::m_pInstance->CreateScene(pScreens->GetBaseLayer(), pStage->GetMap());
        CSceneMgr::m_pInstance->PlayCurSceneShake();
    }
    // Puts the stand screen into its starting state: anger, drops and round number at zero, and
    // the activity, KeZhi and exit parts hidden.
    if (pStand != nullptr)
    {
        pStand->SetPanelVisible(true);
        pStand->CloseStandUI();
        pFight->ClearAllHeroCardAnger();
        pFight->ClearAllEnemoyPlayerAnger();
        pStand->ShowAnger(0);
        if (pLogic->GetCardAngerEffMgr() != nullptr)
            pLogic->GetCardAngerEffMgr()->ShowCardAngerEffect();
        pStand->ClearDropNum();
        pStand->SetRoundNum(0);
        pStand->SetActivityShow(false);
        pStand->ShowKeZhi(false);
        pStand->ShowExitBtn(false);
    }
    // Outside the stand block, so old anger and buff effects are removed even when that screen is
    // missing.
    if (pLogic->GetCardAngerEffMgr() != nullptr)
        pLogic->GetCardAngerEffMgr()->ClearAngerEffect();
    if (pLogic->GetCardBufEffMgr() != nullptr)
        pLogic->GetCardBufEffMgr()->DelAllBufEff();
    if (pLogic->GetSoundHelper() != nullptr)
        pLogic->GetSoundHelper()->PlayBackGroundSound(PLOT_FIGHT_MUSIC);
}

void CNewbieData::SetAnswerCountDownPause(bool bPause)
{
    CUIManager* pScreens = Screens();
    // Without the answer screen the call does nothing, and the request is not remembered for
    // later.
    if (CAnswerUI* pAnswer = pScreens != nullptr ? pScreens->FindUI<CAnswerUI>(EUIType_AnswerUI) : nullptr)
        pAnswer->PauseCountDown(bPause);
}

void CNewbieData::PauseAnswerCountDown()
{
    SetAnswerCountDownPause(true);
}

void CNewbieData::ContinueAnswerCountDown()
{
    SetAnswerCountDownPause(false);
}

void CNewbieData::PushQuestion(int nClass, int nRound, int nQuestionId, int nRightIndex)
{
    // The cast lets one comparison catch both sides: -1 becomes 4294967295, which is above 3.
    if (static_cast<unsigned>(nRightIndex) > 3u)
    {
        CGameLogicMgr* pLogic = Logic();
        if (Log* pLog = pLogic != nullptr ? pLogic->GetLog() : nullptr)
            pLog->WriteErrorLog("CNewbieData::PushQuestion right index %d of question %d is not 0 to 3",
                                nRightIndex, nQuestionId);
    }
    SNewbieQuesOption option;
    option.m_nQuestionId = nQuestionId;
    option.m_nRightIndex = nRightIndex;
    option.m_nClass = nClass;
    // Records stand in the order their rounds were first used. Questions pushed for rounds 2, 1, 2
    // give a record for round 2 with two questions, then one for round 1.
    RoundRecord(m_vQuestions, nRound).m_vOptions.push_back(option);
}

void CNewbieData::PushBeadColor(int nRound, int nColor)
{
    RoundRecord(m_vBeadColors, nRound).m_vColors.push_back(nColor);
}

const SNewbieQuestion* CNewbieData::FindRound(int nRound) const
{
    return FindRoundRecord(m_vQuestions, nRound);
}

const SNewbieQuesOption* CNewbieData::FindOption(int nRound, int nIndex) const
{
    const SNewbieQuestion* pRound = FindRound(nRound);
    if (pRound == nullptr || nIndex < 0 || nIndex >= static_cast<int>(pRound->m_vOptions.size()))
        return nullptr;
    // Points into the round's vector, so a later PushQuestion or Clear can leave it dangling.
    return &pRound->m_vOptions[static_cast<size_t>(nIndex)];
}

std::vector<int> CNewbieData::RoundField(int nRound, int SNewbieQuesOption::*pField) const
{
    std::vector<int> vValues;
    // The count is 0 until a fight has been counted, so the list is empty before the first fight
    // and again from the third on.
    if (m_nFightCount != FIRST_FIGHT && m_nFightCount != SECOND_FIGHT)
        return vValues;
    const SNewbieQuestion* pRound = FindRound(nRound);
    if (pRound == nullptr || pRound->m_vOptions.size() < static_cast<size_t>(ROUND_QUESTIONS))
        return vValues;
    // The member pointer chooses the field, so ids and classes follow the same rule and line up by
    // position. A round with six questions gives its first four; one with three has already given
    // an empty list.
    for (int i = 0; i < ROUND_QUESTIONS; ++i)
        vValues.push_back(pRound->m_vOptions[static_cast<size_t>(i)].*pField);
    return vValues;
}

std::vector<int> CNewbieData::GetRoundQuestionID(int nRound) const
{
    return RoundField(nRound, &SNewbieQuesOption::m_nQuestionId);
}

std::vector<int> CNewbieData::GetRoundQuestionClass(int nRound) const
{
    return RoundField(nRound, &SNewbieQuesOption::m_nClass);
}

int CNewbieData::GetRoundIndexQuestID(int nRound, int nIndex) const
{
    const SNewbieQuesOption* pOption = FindOption(nRound, nIndex);
    // A result of 0 does not tell a missing question from one stored with id 0.
    return pOption != nullptr ? pOption->m_nQuestionId : 0;
}

int CNewbieData::GetRoundIndexQuestClass(int nRound, int nIndex) const
{
    const SNewbieQuesOption* pOption = FindOption(nRound, nIndex);
    return pOption != nullptr ? pOption->m_nClass : 0;
}

int CNewbieData::GetRightIndex(int /*nClass*/, int nQuestionId) const
{
    // Goes through the rounds in stored order, so when an id occurs twice the earlier record
    // decides.
    for (const SNewbieQuestion& round : m_vQuestions)
        for (const SNewbieQuesOption& option : round.m_vOptions)
            if (option.m_nQuestionId == nQuestionId)
                return option.m_nRightIndex;
    return -1;
}

const SRoundBeadColor* CNewbieData::GetBeadColor(int nRound) const
{
    // The pointer leads into m_vBeadColors and must not be kept across a PushBeadColor for a new
    // round or a Clear.
    return FindRoundRecord(m_vBeadColors, nRound);
}

int CNewbieData::GetRandomQuestion(int /*nClass*/, int nRound) const
{
    const SNewbieQuestion* pRound = FindRound(nRound);
    if (pRound == nullptr || pRound->m_vOptions.empty())
        return 0;
    // The empty case has to be gone by now, as the upper bound would be -1. Four questions give
    // bounds 0 and 3, and a single one gives 0 and 0.
    const int nPick = Random(0, static_cast<int>(pRound->m_vOptions.size()) - 1);
    return pRound->m_vOptions[static_cast<size_t>(nPick)].m_nQuestionId;
}

int CNewbieData::CurPlotFight()
{
    CGameLogicMgr* pLogic = Logic();
    if (pLogic == nullptr || pLogic->GetClientStateMgr() == nullptr || pLogic->GetNewbieData() == nullptr)
        return 0;
    // The fight count stays after a fight ends, so without this test the last fight would still be
    // reported as under way.
    if (pLogic->GetClientStateMgr()->GetCurState() != EClientState_PlotFight)
        return 0;
    return pLogic->GetNewbieData()->GetFightCount();
}
