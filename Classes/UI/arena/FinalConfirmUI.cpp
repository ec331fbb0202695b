/*
 * Prepares the tournament fight: it shows the boss and the current line-up, lets the player change
 * the line-up and sends the start request. The current line-up number is kept in
 * CBattleQueueHelper and only read here. The button and the swipe both go through ChangeQueue to
 * CMainSecondaryHelper, and RefreshBattleQueue redraws heads and number from the helper. Back and
 * start only send a message; neither hides the panel itself.
 */
#include "UI/arena/FinalConfirmUI.h"

#include <string>

#include "engine/Layout.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"

#include "UI/cards/CardUI.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/main/LineUpStrip.h"
#include "UI/main/MainSecondaryHelper.h"
#include "arena/ArenaSend.h"
#include "arena/FinalMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueueHelper.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"

namespace
{
const int TAG_BOSS_HOLDER = 242;
const int TAG_BOSS_NAME = 243;
const int TAG_BOSS_DES = 244;
const int TAG_BACK = 246;
const int TAG_START = 259;
const int TAG_QUEUE_NUM = 5871;
const int TAG_SWITCH = 5870;
const int TAG_QUEUE_SCROLL = 7301;
const int TAG_HEAD[CFinalConfirmUI::HEAD_COUNT] = {254, 255, 256, 257, 258};
// Line-up numbers count from 1; OnShowPanel replaces a number outside 1 to 10.
const int QUEUE_FIRST = 1;
const int QUEUE_LAST = 10;

CBattleQueueHelper* Queues()
{
    return Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
}

// Accepts a head that is null or has no root, so callers can pass array entries untested.
void ShowHead(CCardUI* pHead, bool bVisible)
{
    if (pHead != nullptr && pHead->GetRoot() != nullptr)
        pHead->GetRoot()->setVisible(bVisible);
}
} // namespace

CFinalConfirmUI::~CFinalConfirmUI()
{
    for (CCardUI*& pHead : m_pHead)
        CCardUI::Destroy(pHead);
    CCardUI::Destroy(m_pBoss);
}

bool CFinalConfirmUI::DoDataExchange()
{
    BindCtrl(m_pBossHolder, TAG_BOSS_HOLDER);
    BindCtrl(m_pBossName, TAG_BOSS_NAME);
    BindCtrl(m_pBossDes, TAG_BOSS_DES);
    BindCtrl(m_pBack, TAG_BACK);
    BindCtrl(m_pStart, TAG_START);
    BindCtrl(m_pQueueNum, TAG_QUEUE_NUM);
    BindCtrl(m_pSwitch, TAG_SWITCH);
    BindCtrl(m_pQueueScroll, TAG_QUEUE_SCROLL);
    for (int i = 0; i < HEAD_COUNT; ++i)
    {
        BindCtrl(m_pHeadHolder[i], m_pQueueScroll, TAG_HEAD[i]);
        // Existing heads are kept when the controls are bound again. The holder has to be bound
        // first, as the head is created inside it.
        if (m_pHead[i] == nullptr)
            m_pHead[i] = CCardUI::CreateInHolder(m_pHeadHolder[i], ECardUIType_CardHead);
    }
    if (m_pBoss == nullptr)
        m_pBoss = CCardUI::CreateInHolder(m_pBossHolder, ECardUIType_CardHead);
    CLineUpStrip::SetUp(m_pQueueScroll);
    return true;
}

bool CFinalConfirmUI::DoEventAdd()
{
    // The listener captures this, so it must not be called after the panel is gone.
    if (m_pQueueScroll != nullptr)
        m_pQueueScroll->addEventListener([this](engine::Ref*, engine::ScrollviewEventType eType)
                                         { _ScrollViewEvent(static_cast<int>(eType)); });
    return AddTouchEvents<CFinalConfirmUI>({{m_pBack, &CFinalConfirmUI::OnBack},
                                            {m_pStart, &CFinalConfirmUI::OnStart},
                                            {m_pSwitch, &CFinalConfirmUI::OnSwitch}});
}

// Clears what an earlier showing left behind. If no card record is found for the boss, the name
// and description stay blank.
void CFinalConfirmUI::ResetUIData()
{
    CUIToolHelper::SetCtrlText(m_pBossName, " ");
    CUIToolHelper::SetCtrlText(m_pBossDes, " ");
    for (CCardUI* pHead : m_pHead)
        ShowHead(pHead, false);
}

void CFinalConfirmUI::OnShowPanel()
{
    ResetUIData();
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    const CFinalMgr* pFinal = pPlayer->GetFinalMgr();
    if (const CCardParam* pBoss = FindRecord<CCardParam>(TABLE_CARD, pFinal->GetBossId(pFinal->GetFinalId())))
    {
        CUIToolHelper::SetCtrlText(m_pBossName, pBoss->GetName());
        CUIToolHelper::SetCtrlText(m_pBossDes, pBoss->GetExplain());
        if (m_pBoss != nullptr && m_pBoss->GetRoot() != nullptr)
            m_pBoss->SetCardHeadByItemID(EUIType_FinalConfirmUI, pBoss->GetId());
    }
    const CBattleQueueHelper* pQueues = Queues();
    if (pQueues == nullptr)
        return;
    // A number such as 0 or 11 is moved on before anything is drawn. The number is then read from
    // the helper again, because the change is made there and not in a local copy.
    if (pQueues->GetNowBattleQueueIndex() < QUEUE_FIRST || pQueues->GetNowBattleQueueIndex() > QUEUE_LAST)
        ChangeQueue(true);
    CUIToolHelper::SetCtrlText(m_pQueueNum, std::to_string(pQueues->GetNowBattleQueueIndex()));
    ShowBattleQueue();
}

void CFinalConfirmUI::ShowBattleQueue()
{
    const CBattleQueueHelper* pQueues = Queues();
    if (pQueues == nullptr)
        return;
    const int nIndex = pQueues->GetNowBattleQueueIndex();
    for (int i = 0; i < HEAD_COUNT; ++i)
    {
        CCardUI* pHead = m_pHead[i];
        // Positions are passed as 0 to 4. An id of 0 or less means an empty position, whose head
        // is hidden so that it does not show a card of the previous line-up.
        const int nCardId = pQueues->GetBattleQueueCardItemID(nIndex, i);
        ShowHead(pHead, nCardId > 0);
        if (nCardId > 0 && pHead != nullptr && pHead->GetRoot() != nullptr)
            pHead->SetCardHeadByItemID(EUIType_FinalConfirmUI, nCardId);
    }
}

void CFinalConfirmUI::RefreshBattleQueue()
{
    // Hiding all heads first matters when there is no queue helper: ShowBattleQueue then returns
    // early and would leave the old heads visible.
    for (CCardUI* pHead : m_pHead)
        ShowHead(pHead, false);
    ShowBattleQueue();
    if (const CBattleQueueHelper* pQueues = Queues())
        CUIToolHelper::SetCtrlText(m_pQueueNum, std::to_string(pQueues->GetNowBattleQueueIndex()));
}

// Only asks for the change, naming this screen as the one it comes from; the new line-up is drawn
// by RefreshBattleQueue or, on opening, by the rest of OnShowPanel.
void CFinalConfirmUI::ChangeQueue(bool bNext)
{
    if (Logic() != nullptr && Logic()->GetMainSecondaryHelper() != nullptr)
        Logic()->GetMainSecondaryHelper()->ChangeBattleQueue(EUIType_FinalConfirmUI, bNext);
}

void CFinalConfirmUI::OnBack(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        CArenaSend::SendFinalInit();
}

void CFinalConfirmUI::OnSwitch(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        ChangeQueue(true);
}

void CFinalConfirmUI::_ScrollViewEvent(int nEvent)
{
    // A step of 0 means no swipe and changes nothing; a positive step goes to the next line-up, a
    // negative one to the previous.
    if (const int nStep = CLineUpStrip::SwipeStep(m_pQueueScroll, nEvent))
        ChangeQueue(nStep > 0);
}

void CFinalConfirmUI::OnStart(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    const CBattleQueueHelper* pQueues = Queues();
    if (!IsTouchEnded(eType) || pPlayer == nullptr || pQueues == nullptr)
        return;
    // An empty line-up ends here with a prompt, before the entry check. Logic() needs no null test
    // inside, since Queues() returns a helper only when it exists.
    if (pQueues->GetBattleQueueSize(pQueues->GetNowBattleQueueIndex()) == 0)
    {
        if (Logic()->GetPromptHelper() != nullptr)
            Logic()->GetPromptHelper()->PromptInfo(EPrompt_LineUpEmpty);
        return;
    }
    // The start message goes out only if the entry check agrees.
    if (pPlayer->GetFinalMgr()->EnterFinalCheck())
        CArenaSend::SendFinalStart();
}
