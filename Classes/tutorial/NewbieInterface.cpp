/*
 * Carries calls both ways between the Lua tutorial scripts and the game. A script call enters
 * through LuaOperation, which checks it against its row in OPERATIONS and runs a method of the
 * single CNewbieInterface, which in turn forwards to the manager concerned. The other way,
 * CallScript sends the name of a Lua function as a message. The managers are looked up on each
 * call and tested for null, so a missing one turns the request into no action, 0 or false. The
 * object's own state is the id of the last effect started, and register_all_Client must run before
 * a script can use the class.
 */
#include "tutorial/NewbieInterface.h"

#include <utility>

#include "engine/EngineLog.h"
#include "engine/Layout.h"
#include "engine/LuaEngine.h"

#include "Support/Log.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/UIManager.h"
#include "UI/login/CreatePlayerUI.h"
#include "battle/BattleHelper.h"
#include "cards/CardUIHelper.h"
#include "core/MsgCenterMgr.h"
#include "core/SoundHelper.h"
#include "core/TDLogic.h"
#include "dungeon/FubenMgr.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/GmCommandSend.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardContainer.h"
#include "player/PropsContainer.h"
#include "tables/NewbieInfo.h"
#include "tutorial/NewbieData.h"
#include "tutorial/NewbieLogic.h"
#include "tutorial/NewbieSend.h"

// Holds the reference that DestroyInstance gives back; null before first use and again after
// DestroyInstance.
CNewbieInterface* CNewbieInterface::s_pInstance = nullptr;

namespace
{
const char* const CLASS_NAME = "CNewbieInterface";

::Log* DebugLog()
{
    CGameLogicMgr* pLogic = Logic();
    return pLogic != nullptr ? pLogic->GetLog() : nullptr;
}

CSoundHelper* Sound()
{
    CGameLogicMgr* pLogic = Logic();
    return pLogic != nullptr ? pLogic->GetSoundHelper() : nullptr;
}

// Set-up, start and countdown calls act on the same CNewbieData, fetched anew each time. Without
// the game logic they do nothing and the script gets no error.
CNewbieData* FightData()
{
    CGameLogicMgr* pLogic = Logic();
    return pLogic != nullptr ? pLogic->GetNewbieData() : nullptr;
}

// Sends the function name as the payload of "Exe_LuaFunction"; the receiver of that message makes
// the actual Lua call. Without a message centre the notification is dropped.
void CallScript(const char* szFunction)
{
    if (CMsgCenterMgr* pMsgCenter = MsgCenter())
        pMsgCenter->DispatchMsg("Exe_LuaFunction", szFunction);
}

// Turns the plain integer a script passes into the screen enum. The result is null for a missing
// manager as well as for a screen it does not return, so callers test just once.
CUIBase* FindScreen(int nType)
{
    CUIManager* pScreens = Screens();
    return pScreens != nullptr ? pScreens->GetUI(static_cast<EUIType>(nType)) : nullptr;
}

// Looks the card up by item id, not by the id of one particular copy. HasCard and ObtainEquip
// share it, so both agree on what counts as owned.
CCardData* OwnedCard(int nCardId)
{
    CPlayer* pPlayer = ThePlayer();
    return pPlayer != nullptr ? pPlayer->GetCardContainer()->GetCardDataByItemID(nCardId) : nullptr;
}

// The card each card-advance tutorial needs.
int AdvanceCardOf(int nKey)
{
    switch (nKey)
    {
        case 39:
            return 1;
        case 72:
            return 101;
        case 76:
            return 171;
        // 0 means that the key needs no card; IsCardHaveAdvance relies on this to answer true.
        default:
            return 0;
    }
}
} // namespace

CNewbieInterface* CNewbieInterface::GetInstance()
{
    // There is no lock around the test and the creation, so calls must stay on the main thread.
    if (s_pInstance == nullptr)
        s_pInstance = new CNewbieInterface();
    return s_pInstance;
}

void CNewbieInterface::DestroyInstance()
{
    // The static pointer is cleared before the teardown, so the object being released can no
    // longer be reached through GetInstance.
    CNewbieInterface* pInstance = s_pInstance;
    s_pInstance = nullptr;
    if (pInstance != nullptr)
    {
        // A running effect may hold this object as its callback receiver. Stopping it first
        // removes that registration, so the effect does not call into a released object.
        pInstance->StopPlayEffect();
        pInstance->release();
    }
}

// --- the scripted fight's set-up

void CNewbieInterface::ResetFight()
{
    if (CNewbieData* pData = FightData())
        pData->Clear();
}

void CNewbieInterface::SetDuplIDk(int nStage)
{
    if (CNewbieData* pData = FightData())
        pData->SetDuplIDk(nStage);
}

void CNewbieInterface::SetMaxRound(int nRounds)
{
    if (CNewbieData* pData = FightData())
        pData->SetMaxRound(nRounds);
}

void CNewbieInterface::SetMonter(int nRound, int nPosition, int nCardId)
{
    if (CNewbieData* pData = FightData())
        pData->AppendMob(nRound, nPosition, nCardId);
}

void CNewbieInterface::SetHeroCard(int nSlot, int nStars, int nCardId, int nLevel, int nAnger)
{
    if (CNewbieData* pData = FightData())
        pData->SetHeroCard(nSlot, nStars, nCardId, nLevel, nAnger);
}

void CNewbieInterface::PushQuestion(int nClass, int nRound, int nQuestionId, int nRightIndex)
{
    if (CNewbieData* pData = FightData())
        pData->PushQuestion(nClass, nRound, nQuestionId, nRightIndex);
}

void CNewbieInterface::PushBeadColor(int nRound, int nColor)
{
    if (CNewbieData* pData = FightData())
        pData->PushBeadColor(nRound, nColor);
}

void CNewbieInterface::StartFight()
{
    CNewbieData* pData = FightData();
    if (pData == nullptr)
        return;
    CTDLogic* pAnalytics = CTDLogic::GetInstance();
    // The count is read before BeginFight and picks the analytics events: 0 sends the custom event
    // and StoryFightFirst, 1 sends StoryFightSecond, and from 2 on nothing is sent. The fight is
    // begun in all of these cases.
    if (pData->GetFightCount() == 0)
    {
        pAnalytics->OnCustEvent1(AnalyticsAccountId());
        pAnalytics->StoryFightFirst(AnalyticsAccountId(), AnalyticsDate());
    }
    else if (pData->GetFightCount() == 1)
    {
        pAnalytics->StoryFightSecond(AnalyticsAccountId(), AnalyticsDate());
    }
    pData->BeginFight();
}

void CNewbieInterface::PauseAnswerCountDown()
{
    if (CNewbieData* pData = FightData())
        pData->PauseAnswerCountDown();
}

void CNewbieInterface::ContinueAnswerCountDown()
{
    if (CNewbieData* pData = FightData())
        pData->ContinueAnswerCountDown();
}

// --- steps and progress

void CNewbieInterface::EnterNewbie(int nStep)
{
    if (CMsgCenterMgr* pMsgCenter = MsgCenter())
        pMsgCenter->DispatchMsg("Newbie_Enter", nStep);
}

bool CNewbieInterface::IsComplete(int nStep) const
{
    CGameLogicMgr* pLogic = Logic();
    return pLogic != nullptr && pLogic->GetNewbieLogic() != nullptr &&
           pLogic->GetNewbieLogic()->IsComplete(nStep);
}

int CNewbieInterface::GetShowNewbie() const
{
    CGameLogicMgr* pLogic = Logic();
    return pLogic != nullptr && pLogic->GetNewbieLogic() != nullptr
               ? pLogic->GetNewbieLogic()->GetShowNewbie()
               : 0;
}

int CNewbieInterface::GetPriority(int nStep) const
{
    // The step is the record key in the newbie table, and the value returned belongs to the step's
    // group, so steps of one group can be ranked against those of another.
    const CNewbieInfo* pInfo = FindRecord<CNewbieInfo>(TABLE_NEWBIE, nStep);
    return pInfo != nullptr ? pInfo->GetGroupPriority() : 0;
}

int CNewbieInterface::GetNewbieStep() const
{
    // The 0 returned without a player looks the same to a script as a stored 0.
    CPlayer* pPlayer = ThePlayer();
    return pPlayer != nullptr ? pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_NEWBIE_STEP) : 0;
}

void CNewbieInterface::SetNewbieStep(int nStep)
{
    // Changes the local slot only; the server hears of the new step when SaveNewbieStep is called.
    if (CPlayer* pPlayer = ThePlayer())
        pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_NEWBIE_STEP, nStep);
}

void CNewbieInterface::SaveNewbieStep()
{
    // The player is tested here because GetNewbieStep would otherwise supply its fallback 0, and
    // that would be sent as if it were the saved step.
    if (ThePlayer() != nullptr)
        CNewbieSend::SendNewbieStep(static_cast<unsigned int>(GetNewbieStep()));
}

// --- questions about the game

int CNewbieInterface::GetClientState() const
{
    CGameLogicMgr* pLogic = Logic();
    // EClientState_None tells a script that no state is known yet, so it need not treat an early
    // call as an error.
    if (pLogic == nullptr || pLogic->GetClientStateMgr() == nullptr)
        return EClientState_None;
    return pLogic->GetClientStateMgr()->GetCurState();
}

int CNewbieInterface::PlayerLevel() const
{
    CPlayer* pPlayer = ThePlayer();
    return pPlayer != nullptr ? pPlayer->GetDynamicData()->GetCurLevel() : 0;
}

int CNewbieInterface::CurFubenId() const
{
    CPlayer* pPlayer = ThePlayer();
    return pPlayer != nullptr ? pPlayer->GetDynamicData()->GetCurFubenId() : 0;
}

bool CNewbieInterface::IsEctypePass(int nStage) const
{
    CPlayer* pPlayer = ThePlayer();
    return pPlayer != nullptr && pPlayer->GetFubenMgr()->GetFubenBaseIsPassed(nStage);
}

bool CNewbieInterface::HasCard(int nCardId) const
{
    return OwnedCard(nCardId) != nullptr;
}

int CNewbieInterface::ObtainEquip(int nCardId, int nSlot) const
{
    // The same 0 comes back for a card the player does not own, so a script that must tell the two
    // cases apart asks HasCard as well.
    const CCardData* pCard = OwnedCard(nCardId);
    return pCard != nullptr ? pCard->GetCurEquipID(nSlot) : 0;
}

int CNewbieInterface::ObtainPiece(int nItemId) const
{
    CPlayer* pPlayer = ThePlayer();
    return pPlayer != nullptr ? pPlayer->GetPropsContainer()->GetPropsNum(nItemId) : 0;
}

bool CNewbieInterface::IsUIOpen(int nType) const
{
    CUIBase* pUI = FindScreen(nType);
    // All three tests are needed: a screen object can exist without its root widget, and a root
    // can exist while hidden.
    return pUI != nullptr && pUI->GetRootWidget() != nullptr && pUI->GetRootWidget()->isVisible();
}

bool CNewbieInterface::IsUIData(int nType, int nValue) const
{
    CUIBase* pUI = FindScreen(nType);
    // Visibility is not tested here, unlike in IsUIOpen, so a hidden screen still matches. The
    // value is read from the screen object itself, not from its root widget.
    return pUI != nullptr && pUI->GetRootWidget() != nullptr && pUI->getIntUserData() == nValue;
}

bool CNewbieInterface::IsCurAngerFull(int nPosition) const
{
    // Reads the battle helper's card at that position, not the card in the player's collection,
    // since the current anger belongs to the fight. An empty position answers false.
    CPlayer* pPlayer = ThePlayer();
    const CCardData* pCard =
        pPlayer != nullptr ? pPlayer->GetBattleHelper()->GetCardData(nPosition) : nullptr;
    return pCard != nullptr && pCard->GetCurAngerNums() == pCard->GetFullAngerNums();
}

// More than a query despite being const: it refreshes the card list and may send a command. Key 39
// needs card 1: if the helper finds it the answer is true, otherwise NewbieStepSend(39) goes out
// and the answer is false. Key 40 maps to 0 and is true with nothing sent.
bool CNewbieInterface::IsCardHaveAdvance(int nKey) const
{
    CGameLogicMgr* pLogic = Logic();
    CCardUIHelper* pCards = pLogic != nullptr ? pLogic->GetCardUIHelper() : nullptr;
    // Done before the lookup below, and also for keys that need no card. The helper's current
    // m_eCardProperty is passed back in, so the refresh keeps that setting.
    if (pCards != nullptr)
        pCards->RefreshCardList(1, pCards->m_eCardProperty);
    const int nCardId = AdvanceCardOf(nKey);
    if (nCardId == 0)
        return true;
    // Without a card helper the card counts as missing, so the command below is sent in that case
    // too.
    if (pCards != nullptr && pCards->CheckOutSameCardItemID(nCardId))
        return true;
    CGameNetMgr* pNet = GameNet();
    if (pNet != nullptr && pNet->GetGmCommandSend() != nullptr)
        pNet->GetGmCommandSend()->NewbieStepSend(nKey);
    return false;
}

// --- screens, effects and sounds

void CNewbieInterface::HidePanelDirect(int nType)
{
    if (CUIManager* pScreens = Screens())
        pScreens->HidePanelDirect(static_cast<EUIType>(nType));
}

void CNewbieInterface::HideExitBtn()
{
    CUIManager* pScreens = Screens();
    // FindUI yields null when the stand screen is not there, and then there is no button to hide.
    if (CStandUI* pStand = pScreens != nullptr ? pScreens->FindUI<CStandUI>(EUIType_StandUI) : nullptr)
        pStand->ShowExitBtn(false);
}

// Common start of the three play operations, which differ in what happens when the effect ends.
// Returns the event id, or 0 when the layer or the event manager is missing.
int CNewbieInterface::StartEffect(int nEffect, int nX, int nY, EEffectEnd eEnd)
{
    // Only one event id is kept, so the previous effect must be stopped before its id is
    // overwritten; afterwards it could no longer be found. This happens even if the new effect
    // then cannot start.
    StopPlayEffect();
    CUIManager* pScreens = Screens();
    CGameLogicMgr* pLogic = Logic();
    engine::Layout* pLayer = pScreens != nullptr ? pScreens->GetLayerWidget(EFFECT_LAYER) : nullptr;
    // Tested before the effect is allocated, so one is created only when there is a layer to show
    // it and a manager to take it.
    if (pLayer == nullptr || pLogic == nullptr || pLogic->GetEventMgr() == nullptr)
        return 0;
    CEffectCombinEvent* pEffect = new CEffectCombinEvent(
        nEffect, pLayer, engine::Vec2(static_cast<float>(nX), static_cast<float>(nY)), 0.0f, 0.0f, true);
    // The callback is chosen before the event is registered, so the manager receives it complete.
    // EffectEnd_None sets no callback, and nothing in this class runs when such an effect
    // finishes.
    if (eEnd == EffectEnd_Script)
        pEffect->RegisterCallBack(this, &CNewbieInterface::OnEffectEnd);
    else if (eEnd == EffectEnd_Quiet)
        pEffect->RegisterCallBack(this, &CNewbieInterface::OnQuietEffectEnd);
    m_nEffectEventId = pLogic->GetEventMgr()->RegisterEvent(pEffect);
    return m_nEffectEventId;
}

void CNewbieInterface::PlayEffect(int nEffect, int nX, int nY)
{
    const int nId = StartEffect(nEffect, nX, nY, EffectEnd_Script);
    // Inside the class, Log names the member function, so the logger type needs the leading scope
    // operator.
    if (::Log* pLog = DebugLog())
        pLog->WriteDebugLog("CNewbieInterface::PlayEffect:%d,Tag:%d", nEffect, nId);
}

void CNewbieInterface::PlayPlotEndEffect(int nEffect, int nX, int nY)
{
    // Ends through OnQuietEffectEnd, which forgets the id but does not call "Start_PlotBoss" as
    // PlayEffect does.
    StartEffect(nEffect, nX, nY, EffectEnd_Quiet);
}

void CNewbieInterface::PlayEnterScene(int nEffect, int nX, int nY)
{
    const int nId = StartEffect(nEffect, nX, nY, EffectEnd_None);
    if (::Log* pLog = DebugLog())
        pLog->WriteDebugLog("CNewbieInterface::PlayEnterScene:%d,Tag:%d", nEffect, nId);
}

void CNewbieInterface::StopPlayEffect()
{
    CGameLogicMgr* pLogic = Logic();
    CEventMgr* pEvents = pLogic != nullptr ? pLogic->GetEventMgr() : nullptr;
    // Id 0 means that no effect is remembered, so calling this repeatedly or before the first
    // effect does nothing.
    if (m_nEffectEventId == 0 || pEvents == nullptr)
        return;
    // The manager hands back a general event; the cast makes sure that the id still belongs to an
    // effect combination before effect functions are called on it.
    auto* pEffect = dynamic_cast<CEffectCombinEvent*>(pEvents->FindEvent(m_nEffectEventId));
    if (pEffect == nullptr)
        return;
    if (::Log* pLog = DebugLog())
        pLog->WriteDebugLog("CNewbieInterface::StopPlayEffect():%d", m_nEffectEventId);
    // The callback is removed before the stop, so ending an effect on purpose cannot reach
    // OnEffectEnd and set off "Start_PlotBoss" in the script.
    pEffect->UnRegisterCallBack(this);
    pEffect->StopPlay();
    m_nEffectEventId = 0;
}

void CNewbieInterface::OnEffectEnd(int nId)
{
    // The id is compared because the effect that ended need not be the one remembered: if 8 is
    // current and 7 reports its end, 8 must be kept so that it can still be stopped.
    if (nId == m_nEffectEventId)
        m_nEffectEventId = 0;
    // Comes after the id is cleared. If the script answers with PlayEffect, StartEffect then finds
    // no old effect to stop, and the new id is not wiped by this function.
    CallScript("Start_PlotBoss");
}

void CNewbieInterface::OnQuietEffectEnd(int nId)
{
    if (nId == m_nEffectEventId)
        m_nEffectEventId = 0;
}

void CNewbieInterface::PlayBackSound(int nSound)
{
    if (CSoundHelper* pSound = Sound())
        pSound->PlayBackGroundSound(nSound);
}

void CNewbieInterface::PlayEffectSound(int nSound)
{
    if (CSoundHelper* pSound = Sound())
        pSound->PlaySoundEffect(nSound);
}

void CNewbieInterface::PauseBackgroundMusic()
{
    if (CSoundHelper* pSound = Sound())
        pSound->PauseBackgroundMusic();
}

void CNewbieInterface::ResumeBackgroundMusic()
{
    if (CSoundHelper* pSound = Sound())
        pSound->ResumeBackgroundMusic();
}

void CNewbieInterface::Log(const std::string& strText)
{
    if (::Log* pLog = DebugLog())
        pLog->WriteDebugLog(strText);
}

// --- transitions

void CNewbieInterface::StartPlot()
{
    if (::Log* pLog = DebugLog())
        pLog->WriteDebugLog(std::string("CNewbieInterface::StartPlot"));
    // The log line is written first, so the log shows the request even when no message centre is
    // there to pass it on.
    CallScript("Start_Newbie");
}

void CNewbieInterface::FirstPlotEnd()
{
    // Uses the same script function as AllPlotEnd, with no argument, so the script must know from
    // its own state which fight has ended.
    CallScript("Fight_End");
}

void CNewbieInterface::AllPlotEnd()
{
    // Reported before the script is told, so the analytics event precedes whatever the script
    // starts in response.
    CTDLogic::GetInstance()->StoryFightEnd(AnalyticsAccountId(), AnalyticsDate());
    CallScript("Fight_End");
}

void CNewbieInterface::EnterCreatePlayer()
{
    CTDLogic::GetInstance()->CreatePlayerEnter(AnalyticsAccountId(), AnalyticsDate());
    // Runs before the change of state and screen, so an effect of the story neither plays on over
    // character creation nor reports its end to the script.
    StopPlayEffect();
    if (CPlayer* pPlayer = ThePlayer())
        pPlayer->GetBattleQueue()->ClearBattleQueue();
    engine::engineLog("CNewbieInterface::EnterCreatePlayer Enter CS_Login");
    CGameLogicMgr* pLogic = Logic();
    // The login state is requested before the creation screen is built and shown.
    if (pLogic != nullptr && pLogic->GetClientStateMgr() != nullptr)
        pLogic->GetClientStateMgr()->EnterState(EClientState_Login);
    if (CUIManager* pScreens = Screens())
    {
        // The panel is shown only if it could be created. The script call and the save below
        // follow either way.
        if (pScreens->CreateCreatePlayerUI(static_cast<EPlayerType>(0)) != nullptr)
            pScreens->ShowPanelDirect(EUIType_CreatePlayerUI);
    }
    CallScript("playPlotEnd");
    // Last on purpose: the step is read at this moment, so a value the script sets while handling
    // "playPlotEnd" is the one sent.
    SaveNewbieStep();
}

// Script side. The arguments are read and checked before any operation runs, and nothing
// with a destructor lives in these frames: a script error leaves them at once.
namespace
{
// Tells LuaOperation how to hand the integer from pCall back to Lua: not at all, as a number or as
// a boolean.
enum EResult
{
    Result_None,
    Result_Int,
    Result_Bool
};

// One row for each operation. The functions without a result use a comma expression to return 0,
// which gives all rows the same signature; lambdas without captures convert to this plain function
// pointer.
struct SOperation
{
    // Serves both as the method name in Lua and as the name shown in error messages.
    const char* szName;
    // Counts the arguments after the object. It must cover the highest index the row's function
    // reads, a[4] needing 5, and must not exceed MAX_ARGS.
    int nArgs;
    EResult eResult;
    // Integer arguments in order; the result, when there is one.
    int (*pCall)(CNewbieInterface* pSelf, const int* pArgs);
};

// The operations that take integers only; "Log", "GetInstance" and "new" are bound apart.
const SOperation OPERATIONS[] = {
    {"ResetFight", 0, Result_None, [](CNewbieInterface* p, const int*) { return p->ResetFight(), 0; }},
    {"SetDuplIDk", 1, Result_None, [](CNewbieInterface* p, const int* a) { return p->SetDuplIDk(a[0]), 0; }},
    {"SetMaxRound", 1, Result_None,
     [](CNewbieInterface* p, const int* a) { return p->SetMaxRound(a[0]), 0; }},
    {"SetMonter", 3, Result_None,
     [](CNewbieInterface* p, const int* a) { return p->SetMonter(a[0], a[1], a[2]), 0; }},
    {"SetHeroCard", 5, Result_None,
     [](CNewbieInterface* p, const int* a) { return p->SetHeroCard(a[0], a[1], a[2], a[3], a[4]), 0; }},
    {"PushQuestion", 4, Result_None,
     [](CNewbieInterface* p, const int* a) { return p->PushQuestion(a[0], a[1], a[2], a[3]), 0; }},
    {"PushBeadColor", 2, Result_None,
     [](CNewbieInterface* p, const int* a) { return p->PushBeadColor(a[0], a[1]), 0; }},
    {"StartFight", 0, Result_None, [](CNewbieInterface* p, const int*) { return p->StartFight(), 0; }},
    {"PauseAnswerCountDown", 0, Result_None,
     [](CNewbieInterface* p, const int*) { return p->PauseAnswerCountDown(), 0; }},
    {"ContinueAnswerCountDown", 0, Result_None,
     [](CNewbieInterface* p, const int*) { return p->ContinueAnswerCountDown(), 0; }},
    {"ActiveSkill", 0, Result_None, [](CNewbieInterface* p, const int*) { return p->ActiveSkill(), 0; }},
    {"EnterNewbie", 1, Result_None,
     [](CNewbieInterface* p, const int* a) { return p->EnterNewbie(a[0]), 0; }},
    {"IsComplete", 1, Result_Bool,
     [](CNewbieInterface* p, const int* a) { return int(p->IsComplete(a[0])); }},
    {"GetShowNewbie", 0, Result_Int, [](CNewbieInterface* p, const int*) { return p->GetShowNewbie(); }},
    {"GetPriority", 1, Result_Int, [](CNewbieInterface* p, const int* a) { return p->GetPriority(a[0]); }},
    {"GetNewbieStep", 0, Result_Int, [](CNewbieInterface* p, const int*) { return p->GetNewbieStep(); }},
    {"SetNewbieStep", 1, Result_None,
     [](CNewbieInterface* p, const int* a) { return p->SetNewbieStep(a[0]), 0; }},
    {"SaveNewbieStep", 0, Result_None,
     [](CNewbieInterface* p, const int*) { return p->SaveNewbieStep(), 0; }},
    {"GetClientState", 0, Result_Int, [](CNewbieInterface* p, const int*) { return p->GetClientState(); }},
    {"PlayerLevel", 0, Result_Int, [](CNewbieInterface* p, const int*) { return p->PlayerLevel(); }},
    {"CurFubenId", 0, Result_Int, [](CNewbieInterface* p, const int*) { return p->CurFubenId(); }},
    {"IsEctypePass", 1, Result_Bool,
     [](CNewbieInterface* p, const int* a) { return int(p->IsEctypePass(a[0])); }},
    {"HasCard", 1, Result_Bool, [](CNewbieInterface* p, const int* a) { return int(p->HasCard(a[0])); }},
    {"ObtainEquip", 2, Result_Int,
     [](CNewbieInterface* p, const int* a) { return p->ObtainEquip(a[0], a[1]); }},
    {"ObtainPiece", 1, Result_Int, [](CNewbieInterface* p, const int* a) { return p->ObtainPiece(a[0]); }},
    {"IsUIOpen", 1, Result_Bool, [](CNewbieInterface* p, const int* a) { return int(p->IsUIOpen(a[0])); }},
    {"IsUIData", 2, Result_Bool,
     [](CNewbieInterface* p, const int* a) { return int(p->IsUIData(a[0], a[1])); }},
    {"IsCurAngerFull1", 0, Result_Bool,
     [](CNewbieInterface* p, const int*) { return int(p->IsCurAngerFull(1)); }},
    {"IsCurAngerFull2", 0, Result_Bool,
     [](CNewbieInterface* p, const int*) { return int(p->IsCurAngerFull(2)); }},
    {"IsCurAngerFull3", 0, Result_Bool,
     [](CNewbieInterface* p, const int*) { return int(p->IsCurAngerFull(3)); }},
    {"IsCardHaveAdvance", 1, Result_Bool,
     [](CNewbieInterface* p, const int* a) { return int(p->IsCardHaveAdvance(a[0])); }},
    {"HidePanelDirect", 1, Result_None,
     [](CNewbieInterface* p, const int* a) { return p->HidePanelDirect(a[0]), 0; }},
    {"HideExitBtn", 0, Result_None, [](CNewbieInterface* p, const int*) { return p->HideExitBtn(), 0; }},
    {"PlayEffect", 3, Result_None,
     [](CNewbieInterface* p, const int* a) { return p->PlayEffect(a[0], a[1], a[2]), 0; }},
    {"PlayPlotEndEffect", 3, Result_None,
     [](CNewbieInterface* p, const int* a) { return p->PlayPlotEndEffect(a[0], a[1], a[2]), 0; }},
    {"PlayEnterScene", 3, Result_None,
     [](CNewbieInterface* p, const int* a) { return p->PlayEnterScene(a[0], a[1], a[2]), 0; }},
    {"StopPlayEffect", 0, Result_None,
     [](CNewbieInterface* p, const int*) { return p->StopPlayEffect(), 0; }},
    {"PlayBackSound", 1, Result_None,
     [](CNewbieInterface* p, const int* a) { return p->PlayBackSound(a[0]), 0; }},
    {"PlayEffectSound", 1, Result_None,
     [](CNewbieInterface* p, const int* a) { return p->PlayEffectSound(a[0]), 0; }},
    {"PauseBackgroundMusic", 0, Result_None,
     [](CNewbieInterface* p, const int*) { return p->PauseBackgroundMusic(), 0; }},
    {"ResumeBackgroundMusic", 0, Result_None,
     [](CNewbieInterface* p, const int*) { return p->ResumeBackgroundMusic(), 0; }},
    {"StartPlot", 0, Result_None, [](CNewbieInterface* p, const int*) { return p->StartPlot(), 0; }},
    {"FirstPlotEnd", 0, Result_None, [](CNewbieInterface* p, const int*) { return p->FirstPlotEnd(), 0; }},
    {"AllPlotEnd", 0, Result_None, [](CNewbieInterface* p, const int*) { return p->AllPlotEnd(), 0; }},
    {"EnterCreatePlayer", 0, Result_None,
     [](CNewbieInterface* p, const int*) { return p->EnterCreatePlayer(), 0; }},
};
// Derived from the table, so a new row is registered without a change elsewhere.
constexpr int OPERATION_COUNT = static_cast<int>(sizeof(OPERATIONS) / sizeof(OPERATIONS[0]));
// Size of the argument buffer in LuaOperation, set by the longest row, SetHeroCard with 5. A row
// with more arguments needs a larger value here, or the buffer would overflow.
constexpr int MAX_ARGS = 5;

// The object is itself the first Lua argument, hence the one added to nArgs. PlayEffect takes 3,
// so the stack must hold 4 values; object:PlayEffect(5, 10) leaves 3 and raises "takes 3
// argument(s), 2 given". luaL_error does not return, so the code after each test can rely on it.
CNewbieInterface* CheckSelf(lua_State* L, const char* szOperation, int nArgs)
{
    if (lua_gettop(L) != nArgs + 1)
        luaL_error(L, "%s:%s takes %d argument(s), %d given", CLASS_NAME, szOperation, nArgs,
                   lua_gettop(L) - 1);
    void* pObject = engine::LuaEngine::toObject(L, 1, CLASS_NAME);
    if (pObject == nullptr)
        luaL_error(L, "%s:%s must be called on the object from GetInstance", CLASS_NAME, szOperation);
    return static_cast<CNewbieInterface*>(pObject);
}

// Lua needs a plain function for each name, and the row index as template parameter gives each
// operation its own, with no data to attach to it.
template <int N>
int LuaOperation(lua_State* L)
{
    const SOperation& op = OPERATIONS[N];
    CNewbieInterface* pSelf = CheckSelf(L, op.szName, op.nArgs);
    int aArgs[MAX_ARGS] = {};
    // Stack slot 1 is the object, so argument i lies at i + 2: for SetMonter, slots 2, 3 and 4
    // fill aArgs[0] to aArgs[2]. luaL_checkinteger raises a script error for a value that is not
    // an integer, before pCall has changed anything.
    for (int i = 0; i < op.nArgs; ++i)
        aArgs[i] = static_cast<int>(luaL_checkinteger(L, i + 2));
    const int nResult = op.pCall(pSelf, aArgs);
    if (op.eResult == Result_Int)
        lua_pushinteger(L, nResult);
    else if (op.eResult == Result_Bool)
        lua_pushboolean(L, nResult != 0);
    // The return value tells Lua how many of the pushed values are results, so it must agree with
    // the branches above.
    return op.eResult == Result_None ? 0 : 1;
}

// Both the static GetInstance and the constructor hand out the one instance.
int LuaGetInstance(lua_State* L)
{
    // Pushes the class on top of the arguments for comparison. CNewbieInterface:GetInstance()
    // passes the class as value 1, so the stack holds two equal entries. With a dot instead of the
    // colon only the pushed one is there, and the call is refused.
    lua_getglobal(L, CLASS_NAME);
    bool bClassCall = lua_gettop(L) == 2 && lua_rawequal(L, 1, 2);
    lua_pop(L, 1);
    if (!bClassCall)
        return luaL_error(L, "call %s:GetInstance() or %s:new() with no argument", CLASS_NAME, CLASS_NAME);
    engine::LuaEngine::pushObject(L, CNewbieInterface::GetInstance(), CLASS_NAME);
    return 1;
}

int LuaLog(lua_State* L)
{
    CNewbieInterface* pSelf = CheckSelf(L, "Log", 1);
    // The length is taken along with the text because a Lua string may contain zero bytes, at
    // which a plain C string would end. The std::string is built only after the checks that can
    // raise an error.
    size_t nLength = 0;
    const char* szText = luaL_checklstring(L, 2, &nLength);
    pSelf->Log(std::string(szText, nLength));
    return 0;
}

// Expands the index sequence 0, 1, 2 and so on into one entry for each row, because LuaOperation
// needs its index at compile time. The entries go to pOut in table order, and the caller must
// provide room for them all.
template <int... N>
void AddOperations(luaL_Reg* pOut, std::integer_sequence<int, N...>)
{
    const luaL_Reg aEntries[] = {{OPERATIONS[N].szName, &LuaOperation<N>}...};
    for (const luaL_Reg& entry : aEntries)
        *pOut++ = entry;
}
} // namespace

void register_all_Client(engine::LuaEngine* pEngine)
{
    if (pEngine == nullptr)
        return;
    // Four places beyond the table rows: "GetInstance", "new", "Log" and the closing null entry
    // that marks the end of a luaL_Reg list. Static storage keeps the array valid after this
    // function returns.
    static luaL_Reg s_functions[OPERATION_COUNT + 4] = {};
    AddOperations(s_functions, std::make_integer_sequence<int, OPERATION_COUNT>());
    s_functions[OPERATION_COUNT] = {"GetInstance", LuaGetInstance};
    s_functions[OPERATION_COUNT + 1] = {"new", LuaGetInstance};
    s_functions[OPERATION_COUNT + 2] = {"Log", LuaLog};
    // Must remain the last entry; an operation added by hand goes before it and needs a larger
    // array.
    s_functions[OPERATION_COUNT + 3] = {nullptr, nullptr};
    pEngine->registerClass(CLASS_NAME, s_functions);
}
