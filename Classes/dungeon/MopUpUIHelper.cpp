/*
 * Caches what each sweep run dropped and plays the result screen as a chain of timed steps.
 * ShowSucceedUI starts with run 0, whose drop row is revealed after a wait; CountPlayNext then
 * appends the next run or, after the last one, the end panel, and the extra title and extra row
 * follow before PlayEnd finishes the sequence. The steps after the start check IsPlaying again,
 * because a wait or action may end when the screen is already gone. The helper owns the rows,
 * while the screen's list displays their root widgets.
 */
#include "dungeon/MopUpUIHelper.h"

#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/MoveTo.h"

#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/dungeon/MopUpDropListUI.h"
#include "UI/dungeon/MopUpNumListUI.h"
#include "UI/dungeon/MopUpSucceedUI.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WaitEffect.h"
#include "UI/main/MsgLevelUpUI.h"
#include "battle/BaseAction.h"
#include "battle/ClientBattleCache.h"
#include "battle/CtrlActionMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/DynamicData.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/FubenBase.h"
#include "tables/TableDataMgr.h"

namespace
{
// The list scrolls once the rows just appended have their place.
const float SCROLL_DELAY = 0.1f;

// Without the configuration the wait is 0, so the steps follow one another with no set pause.
float StepWait()
{
    CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
    return pConfig != nullptr ? pConfig->GetFloat(EConfig_MopUpWait) : 0.0f;
}
} // namespace

void CMopUpUIHelper::ClearMopDropCache()
{
    for (SMopDropCache& cache : m_arrMopDropCache)
        cache = SMopDropCache();
    m_nFubenBaseId = 0;
    m_mapCardGetState.clear();
    // Rewinds the reader in GetCardGetState, so the next result starts again at position 0.
    m_nCardGetIndex = 0;
}

void CMopUpUIHelper::AddMopDropItemCache(int nRun, const DropParam& drop)
{
    if (!IsRun(nRun))
        return;
    // Cards stay single entries, repeats included, while items are counted per id: item 7 dropped
    // three times becomes one entry with the value 3. Other drop types are ignored.
    if (drop.nType == DropParam::DROP_CARD)
        m_arrMopDropCache[nRun].vecCard.push_back(drop.nId);
    else if (drop.nType == DropParam::DROP_ITEM)
        ++m_arrMopDropCache[nRun].mapItem[drop.nId];
}

void CMopUpUIHelper::SetMopDropOtherCache(int nRun, int nStage)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CFubenBase* pStage =
        pTables != nullptr ? pTables->GetData<CFubenBase>(TABLE_FUBEN_BASE, nStage) : nullptr;
    if (!IsRun(nRun) || pStage == nullptr)
        return;
    // Money and experience are taken from the stage table; the run's cards and items stay as they
    // are. With several runs, m_nFubenBaseId keeps the stage of the last accepted call.
    m_arrMopDropCache[nRun].nMoney = pStage->GetMoney();
    m_arrMopDropCache[nRun].nExp = pStage->GetExp();
    m_nFubenBaseId = nStage;
}

// GetCardGetState looks these flags up by a counter that starts at 0, so the number given here
// acts as a position in that sequence. emplace keeps the first flag for a number and ignores later
// ones.
void CMopUpUIHelper::AddCardGetState(int nCard, bool bNew)
{
    m_mapCardGetState.emplace(nCard, bNew);
}

bool CMopUpUIHelper::GetCardGetState()
{
    // The counter advances even when no flag is found, so this must be called once per card, in
    // order: a second call for the same card would take the next card's flag.
    auto it = m_mapCardGetState.find(m_nCardGetIndex++);
    return it != m_mapCardGetState.end() && it->second;
}

int CMopUpUIHelper::GetMopDropMoney(int nRun) const
{
    return IsRun(nRun) ? m_arrMopDropCache[nRun].nMoney : 0;
}

int CMopUpUIHelper::GetMopDropExp(int nRun) const
{
    return IsRun(nRun) ? m_arrMopDropCache[nRun].nExp : 0;
}

bool CMopUpUIHelper::GetMopDropCard(int nRun, std::vector<int>& vCards) const
{
    if (!IsRun(nRun))
        return false;
    // Replaces whatever the caller's list held; a run out of range leaves that list untouched.
    vCards = m_arrMopDropCache[nRun].vecCard;
    return true;
}

bool CMopUpUIHelper::GetMopDropItem(int nRun, std::map<int, int>& mapItems) const
{
    if (!IsRun(nRun))
        return false;
    mapItems = m_arrMopDropCache[nRun].mapItem;
    return true;
}

CMopUpUIHelper::~CMopUpUIHelper()
{
    ReleaseUI();
}

CMopUpSucceedUI* CMopUpUIHelper::GetSucceedUI() const
{
    return CUIManager::FindScreen<CMopUpSucceedUI>(EUIType_MopUpSucceedUI);
}

bool CMopUpUIHelper::IsPlaying() const
{
    const CMopUpSucceedUI* pScreen = GetSucceedUI();
    // Init creates the extra row and ReleaseUI clears it, so its pointer tells whether the rows
    // exist.
    return pScreen != nullptr && pScreen->GetVisible() && m_pExtraDropListUI != nullptr;
}

CBaseEvent* CMopUpUIHelper::CreateDropAction(engine::Widget* pWidget)
{
    CCtrlActionMgr* pActions = Logic() != nullptr ? Logic()->GetCtrlActionMgr() : nullptr;
    // No action is made without the result screen, since PlayOnSucceedUI needs that screen to run
    // it.
    if (pActions == nullptr || pWidget == nullptr || Screens() == nullptr ||
        Screens()->FindUI<CMopUpSucceedUI>(EUIType_MopUpSucceedUI) == nullptr)
        return nullptr;
    return pActions->CreateAction(pWidget, ACTION_DROP, true, 0.0f, false);
}

bool CMopUpUIHelper::PlayOnSucceedUI(CBaseEvent* pEvent)
{
    CMopUpSucceedUI* pScreen = CUIManager::FindScreen<CMopUpSucceedUI>(EUIType_MopUpSucceedUI);
    CEffectBaseEvent* pEffect = dynamic_cast<CEffectBaseEvent*>(pEvent);
    // An event that cannot be played is released here, so the caller must not use it after a false
    // return.
    if (pScreen == nullptr || pEffect == nullptr)
    {
        pEvent->release();
        return false;
    }
    return pScreen->PlayEffectEvent(pEffect) != 0;
}

bool CMopUpUIHelper::Init()
{
    if (m_pExtraDropListUI != nullptr)
        return true;
    bool bBuilt = true;
    for (int i = 0; i < MAX_MOP_NUM; ++i)
    {
        m_arrNumListUI[i] = new CMopUpNumListUI();
        m_arrDropListUI[i] = new CMopUpDropListUI();
        // bBuilt stands last so that a failure in an earlier run does not skip the Init calls of
        // this one.
        bBuilt = m_arrNumListUI[i]->Init() && m_arrDropListUI[i]->Init() && bBuilt;
    }
    m_pExtraDropListUI = new CMopUpDropListUI();
    bBuilt = m_pExtraDropListUI->Init() && bBuilt;
    // A partly built set is released as a whole; with the extra row null again, the next call
    // starts from scratch.
    if (!bBuilt)
        ReleaseUI();
    return bBuilt;
}

void CMopUpUIHelper::ReleaseUI()
{
    // The result screen may still run the rows' actions and release later: their ends must
    // not reach rows freed here.
    CMopUpSucceedUI* pScreen = GetSucceedUI();
    CEventMgr* pEvents = Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
    if (pScreen != nullptr && pEvents != nullptr)
    {
        for (int nId : pScreen->GetEffectEvents())
        {
            // The screen lists its events by id, so one of them may no longer be found.
            CBaseEvent* pEvent = pEvents->FindEvent(nId);
            if (pEvent == nullptr)
                continue;
            for (int i = 0; i < MAX_MOP_NUM; ++i)
                pEvent->UnRegisterCallBack(m_arrDropListUI[i]);
            pEvent->UnRegisterCallBack(m_pExtraDropListUI);
        }
    }
    for (int i = 0; i < MAX_MOP_NUM; ++i)
    {
        if (m_arrNumListUI[i] != nullptr)
            m_arrNumListUI[i]->release();
        if (m_arrDropListUI[i] != nullptr)
            m_arrDropListUI[i]->release();
        // The null pointers let Init build again and leave a second ReleaseUI, such as the
        // destructor's, nothing to release.
        m_arrNumListUI[i] = nullptr;
        m_arrDropListUI[i] = nullptr;
    }
    if (m_pExtraDropListUI != nullptr)
        m_pExtraDropListUI->release();
    m_pExtraDropListUI = nullptr;
}

void CMopUpUIHelper::Append(engine::Widget* pWidget, bool bVisible)
{
    CMopUpSucceedUI* pScreen = GetSucceedUI();
    if (pWidget == nullptr || pScreen == nullptr || pScreen->GetList() == nullptr)
        return;
    // A row keeps its root across results; the last result's list may still hold it.
    if (pWidget->getParent() != nullptr)
        pWidget->removeFromParent();
    pWidget->setVisible(bVisible);
    pScreen->GetList()->pushBackCustomItem(pWidget);
}

void CMopUpUIHelper::AppendRun(int nRun)
{
    // The number row shows at once; the drop row stays hidden until OnPlayDropEffectCallBack
    // reveals it.
    Append(m_arrNumListUI[nRun]->GetRoot(), true);
    Append(m_arrDropListUI[nRun]->GetRoot(), false);
    m_arrNumListUI[nRun]->SetMopNum(nRun);
}

void CMopUpUIHelper::Wait(float fSeconds, void (CMopUpUIHelper::*pCallBack)(int))
{
    CMopUpSucceedUI* pScreen = GetSucceedUI();
    if (pScreen == nullptr)
        return;
    // Each call starts its own wait on the screen, so several can run side by side: CountPlayNext
    // starts the scroll wait and the step wait together.
    CWaitEffect* pWait = new CWaitEffect(pScreen->GetRootWidget(), fSeconds, false);
    pWait->RegisterCallBack(this, pCallBack);
    pScreen->PlayEffectEvent(pWait);
}

void CMopUpUIHelper::WaitScrollToBottom()
{
    Wait(SCROLL_DELAY, &CMopUpUIHelper::ScrollToBottom);
}

void CMopUpUIHelper::ScrollToBottom(int)
{
    engine::ListView* pList = IsPlaying() ? GetSucceedUI()->GetList() : nullptr;
    if (pList == nullptr)
        return;
    // The appended rows are laid out first, because both ways of scrolling below depend on the
    // container's full height.
    pList->refreshView();
    CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
    const float fSeconds = pConfig != nullptr ? pConfig->GetFloat(EConfig_MopUpScrollTime) : 0.0f;
    engine::Layout* pInner = pList->getInnerContainer();
    // Ends a scroll still running from an earlier row; two moves at once would compete for the
    // container's position.
    pInner->stopAllActions();
    if (fSeconds <= 0.0f)
    {
        pList->jumpToBottom();
        return;
    }
    // At y 0 the container's bottom edge meets that of the view, which shows the end of the list;
    // x stays as it is.
    pInner->runAction(engine::MoveTo::create(fSeconds, engine::Vec2(pInner->getPositionX(), 0.0f)));
}

void CMopUpUIHelper::ShowSucceedUI()
{
    CMopUpSucceedUI* pScreen = GetSucceedUI();
    // Init comes last in the test, so no rows are built for a screen that is absent or hidden.
    if (pScreen == nullptr || !pScreen->GetVisible() || !Init())
        return;
    if (pScreen->GetList() != nullptr)
        pScreen->GetList()->removeAllItems();
    pScreen->SetCanClose(true);
    // OnPlayDropEffectCallBack reads this index and ignores its own argument, so it must be set
    // before the wait is started.
    m_nPlayIndex = 0;
    AppendRun(0);
    Wait(StepWait(), &CMopUpUIHelper::OnPlayDropEffectCallBack);
}

void CMopUpUIHelper::OnPlayDropEffectCallBack(int)
{
    if (!IsPlaying() || !IsRun(m_nPlayIndex))
        return;
    CMopUpDropListUI* pRow = m_arrDropListUI[m_nPlayIndex];
    pRow->GetRoot()->setVisible(true);
    pRow->SetMopNum(m_nPlayIndex);
}

void CMopUpUIHelper::CountPlayNext()
{
    if (!IsPlaying())
        return;
    ++m_nPlayIndex;
    // With m_nMopNum at 3, the first two calls append runs 1 and 2, and the third reaches 3 and
    // goes on to the end panel. IsRun also keeps a larger m_nMopNum from indexing past the row
    // arrays.
    if (m_nPlayIndex < m_nMopNum && IsRun(m_nPlayIndex))
    {
        AppendRun(m_nPlayIndex);
        WaitScrollToBottom();
        Wait(StepWait(), &CMopUpUIHelper::OnPlayDropEffectCallBack);
        return;
    }
    engine::Widget* pEnd = GetSucceedUI()->GetEndPanel();
    // Added hidden; PlayEndEffectCallBack shows it once its drop action has ended.
    Append(pEnd, false);
    WaitScrollToBottom();
    if (pEnd != nullptr)
        PlayDropAction(pEnd, this, &CMopUpUIHelper::PlayEndEffectCallBack);
}

void CMopUpUIHelper::PlayEndEffectCallBack(int)
{
    if (!IsPlaying())
        return;
    CMopUpSucceedUI* pScreen = GetSucceedUI();
    if (pScreen->GetEndPanel() != nullptr)
        pScreen->GetEndPanel()->setVisible(true);
    // Title and extra row enter the list together, both hidden, so one scroll covers both; the two
    // steps that follow reveal them in turn.
    Append(pScreen->GetExtraTitle(), false);
    Append(m_pExtraDropListUI->GetRoot(), false);
    WaitScrollToBottom();
    Wait(StepWait(), &CMopUpUIHelper::ShowExtraTitle);
}

void CMopUpUIHelper::ShowExtraTitle(int)
{
    if (!IsPlaying())
        return;
    engine::Widget* pTitle = GetSucceedUI()->GetExtraTitle();
    if (pTitle == nullptr)
        return;
    pTitle->setVisible(true);
    // The title is already visible while its action plays, and the extra row waits for the end of
    // that action.
    PlayDropAction(pTitle, this, &CMopUpUIHelper::OnExtraTitleEnd);
}

void CMopUpUIHelper::OnExtraTitleEnd(int)
{
    if (!IsPlaying())
        return;
    m_pExtraDropListUI->GetRoot()->setVisible(true);
    m_pExtraDropListUI->SetMopExtraItem();
}

void CMopUpUIHelper::PlayEnd()
{
    if (!IsPlaying())
        return;
    GetSucceedUI()->SetCanClose(true);
    CPlayer* pPlayer = ThePlayer();
    // A stored level of 20 and a current level of 21 open the level-up message. Because both
    // stored values are zeroed below, they must be set again before the next result, or any level
    // other than 0 would count as a change.
    if (pPlayer != nullptr && pPlayer->GetDynamicData()->GetCurLevel() != m_nLastLevel)
    {
        ShowPanelDirect(EUIType_MsgLevelUpUI);
        if (CMsgLevelUpUI* pLevelUp = Screens()->FindUI<CMsgLevelUpUI>(EUIType_MsgLevelUpUI))
            pLevelUp->SetMsgParam(m_nLastThew, m_nLastLevel);
    }
    // Cleared only after the message has received them.
    m_nLastLevel = 0;
    m_nLastThew = 0;
    // The sweep has used up entries, so a stage list that exists redraws its remaining ones.
    if (CFubenBaseListUI* pList = Screens()->FindUI<CFubenBaseListUI>(EUIType_FubenBaseListUI))
        pList->ResetFubenBaseEnterNum();
}
