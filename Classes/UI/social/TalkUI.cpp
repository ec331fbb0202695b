/*
 * Shows the stored chat lines of the current channel and lets the player change channel, turn
 * pages and open the input. The talk helper holds both the lines and the current talk type, and
 * this panel reads them again on each refresh. Tabs and page turns only request a page; the rows
 * are rebuilt by RefreshArenaRoundRankList, which OnShowPanel calls. The row objects are created
 * once in DoDataExchange, get their widgets on a later refresh and are then reused. Button
 * handlers act only when a touch has ended.
 */
#include "UI/social/TalkUI.h"

#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/Slider.h"

#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/social/TalkPlayerChatUI.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "social/CommondSend.h"

namespace
{
CTalkHelper* Talks()
{
    return Logic() != nullptr ? Logic()->GetTalkHelper() : nullptr;
}

void SetTouch(engine::Widget* pWidget, bool bTouch)
{
    if (pWidget != nullptr)
        pWidget->setTouchEnabled(bTouch);
}
} // namespace

// Rows are null if DoDataExchange never ran. A row's root widget is reached through the row, so it
// is released first.
CTalkUI::~CTalkUI()
{
    for (CTalkPlayerChatUI* pRow : m_Rows)
    {
        if (pRow == nullptr)
            continue;
        if (pRow->GetRootWidget() != nullptr)
            pRow->GetRootWidget()->release();
        pRow->release();
    }
    if (m_pRowTemplate != nullptr)
        m_pRowTemplate->release();
    if (m_pListViewEx != nullptr)
        m_pListViewEx->release();
}

bool CTalkUI::DoDataExchange()
{
    BindCtrl(m_pContainer, 4);
    BindCtrl(m_pList, m_pContainer, 109);
    BindCtrl(m_pSlider, m_pContainer, 14);
    BindCtrl(m_pWorldTab, m_pContainer, 9);
    BindCtrl(m_pUnionTab, m_pContainer, 10);
    BindCtrl(m_pPrivateTab, m_pContainer, 11);
    BindCtrl(m_pOpenChannel, m_pContainer, 138);
    BindCtrl(m_pCloseChannel, m_pContainer, 85);
    BindCtrl(m_pSpeak, m_pContainer, 5);
    BindCtrl(m_pClose, m_pContainer, 6);
    // Only the objects are made here; their widgets follow on the first refresh. The pointers are
    // overwritten without a check, so this must run once per panel. Since the list is bound in the
    // same method, a non-null m_pList also means that the rows exist.
    for (CTalkPlayerChatUI*& pRow : m_Rows)
        pRow = new CTalkPlayerChatUI();
    if (m_pList != nullptr)
    {
        m_pListViewEx = new CListViewEx();
        m_pListViewEx->PushListView(m_pList, 0, 0, 2, true, true, engine::ScrollView::Direction::BOTH);
        m_pListViewEx->PushSlider(m_pSlider);
        m_pListViewEx->AddListenerEvent(this, &CTalkUI::ListViewExQustionCallBack);
    }
    return true;
}

bool CTalkUI::DoEventAdd()
{
    return AddTouchEvents<CTalkUI>({{m_pWorldTab, &CTalkUI::ButCallWorld},
                                    {m_pUnionTab, &CTalkUI::ButCallUnion},
                                    {m_pPrivateTab, &CTalkUI::ButCallPrivate},
                                    {m_pOpenChannel, &CTalkUI::ButCallOpenChannel},
                                    {m_pCloseChannel, &CTalkUI::ButCallCloseChannel},
                                    {m_pSpeak, &CTalkUI::ButCallSpeak},
                                    {m_pClose, &CTalkUI::ButCallClose}});
}

// Without a talk helper the world channel is assumed. For types other than world and private, the
// highlight and the speak button stay as they were.
void CTalkUI::OnShowPanel()
{
    RefreshArenaRoundRankList();
    const int nType = Talks() != nullptr ? Talks()->GetCurTalkType() : ETalkType_World;
    if (nType == ETalkType_World || nType == ETalkType_Private)
    {
        UpdateHighlight(nType);
        SetTouch(m_pSpeak, nType == ETalkType_World);
    }
}

CTalkPlayerChatUI* CTalkUI::GetRow(int i) const
{
    return i >= 0 && i < ROWS ? m_Rows[static_cast<size_t>(i)] : nullptr;
}

void CTalkUI::RefreshArenaRoundRankList()
{
    CTalkHelper* pTalks = Talks();
    if (m_pList == nullptr || pTalks == nullptr)
        return;
    if (m_pRowTemplate == nullptr && Screens() != nullptr)
    {
        // Made once and retained, because later refreshes and the destructor still use it. If
        // creation fails, the pointer stays null and the next refresh tries again.
        m_pRowTemplate = Screens()->CreateWidget(EUIType_TalkPlayerChatUI);
        if (m_pRowTemplate != nullptr)
            m_pRowTemplate->retain();
    }
    // A row that already has a widget is left alone, so the template is applied once per row.
    for (CTalkPlayerChatUI* pRow : m_Rows)
        if (pRow->GetRootWidget() == nullptr && m_pRowTemplate != nullptr)
            pRow->InitFromTemplate(m_pRowTemplate, EUIType_TalkPlayerChatUI);
    // The widgets are used again below, so they must leave the list before being pushed back.
    m_pList->removeAllItems();
    for (int i = 0; i < ROWS; ++i)
    {
        const CTalkData* pLine = pTalks->GetTalkData(i);
        if (pLine == nullptr)
            continue;
        // Stops rather than skips: with lines of world, world, private, world and the world
        // channel current, only the first two appear. A missing line, by contrast, is passed over
        // and the loop goes on.
        if (pLine->GetChannel() != pTalks->GetCurTalkType())
            break;
        CTalkPlayerChatUI* pRow = m_Rows[static_cast<size_t>(i)];
        if (pRow->GetRootWidget() == nullptr)
            continue;
        // The index goes first, because ShowName finds its line through it.
        pRow->SetLineIndex(i);
        pRow->ShowTalk(pLine->GetText());
        pRow->ShowName(pLine->GetSenderName());
        pRow->ShowTime(pLine->GetTime());
        m_pList->pushBackCustomItem(pRow->GetRootWidget());
    }
}

// Resets both tabs before lighting one, so at most one is highlighted. A type other than world or
// private leaves both normal.
void CTalkUI::UpdateHighlight(int nType)
{
    for (engine::Widget* pTab : {m_pWorldTab, m_pPrivateTab})
        if (pTab != nullptr)
            pTab->setBrightStyle(engine::BrightStyle::NORMAL);
    engine::Widget* pTab =
        nType == ETalkType_World ? m_pWorldTab : (nType == ETalkType_Private ? m_pPrivateTab : nullptr);
    if (pTab != nullptr)
        pTab->setBrightStyle(engine::BrightStyle::HIGHLIGHT);
}

// Shows the button for the opposite action: a closed channel gets the open button. Any state other
// than open counts as closed, and the third talk type shows neither button.
void CTalkUI::UpdateSwitch()
{
    CUIToolHelper::ShowCtrl(m_pOpenChannel, false);
    CUIToolHelper::ShowCtrl(m_pCloseChannel, false);
    CTalkHelper* pTalks = Talks();
    if (pTalks == nullptr || pTalks->GetCurTalkType() == ETalkType_Third)
        return;
    const bool bClosed = pTalks->GetTalkChannelType(pTalks->GetCurTalkType()) != ETalkChannelType_Open;
    CUIToolHelper::ShowCtrl(bClosed ? m_pOpenChannel : m_pCloseChannel, true);
}

// A type outside the array is ignored here, and GetCurPage answers 0 for it, so callers may pass
// the helper's type unchecked.
void CTalkUI::SetCurPage(int nType, int nPage)
{
    if (nType >= 0 && nType < CTalkHelper::TALK_TYPES)
        m_CurPage[static_cast<size_t>(nType)] = nPage;
}

int CTalkUI::GetCurPage(int nType) const
{
    return nType >= 0 && nType < CTalkHelper::TALK_TYPES ? m_CurPage[static_cast<size_t>(nType)] : 0;
}

void CTalkUI::ListViewExQustionCallBack(enumTurnPage eTurn)
{
    CTalkHelper* pTalks = Talks();
    if (pTalks == nullptr || (eTurn != TurnPage_PastBottom && eTurn != TurnPage_PastTop))
        return;
    const int nType = pTalks->GetCurTalkType();
    int nPage = GetCurPage(nType);
    // Passing the bottom on page 2 asks for page 3, and passing the top there asks for page 1. On
    // page 0 the top keeps page 0 and requests it again, which works as a reload.
    nPage = eTurn == TurnPage_PastBottom ? nPage + 1 : (nPage > 0 ? nPage - 1 : 0);
    SetCurPage(nType, nPage);
    CCommondSend::SendChatMessageOnePage(nType, nPage);
}

// Each type keeps its own page, so returning to a tab asks for the page last viewed there. The
// talk type is stored before the request, so a refresh that follows filters by the new channel.
void CTalkUI::SelectTab(int nType, bool bCanSpeak)
{
    UpdateHighlight(nType);
    CUIToolHelper::ShowCtrl(m_pOpenChannel, false);
    CUIToolHelper::ShowCtrl(m_pCloseChannel, true);
    SetTouch(m_pSpeak, bCanSpeak);
    if (Talks() != nullptr)
        Talks()->SetCurTalkType(nType);
    CCommondSend::SendChatMessageOnePage(nType, GetCurPage(nType));
}

void CTalkUI::ButCallWorld(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        SelectTab(ETalkType_World, true);
}

// Speaking is disabled here because a private line needs a target name, which CTalkPrivateUI
// supplies when it opens the input.
void CTalkUI::ButCallPrivate(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        SelectTab(ETalkType_Private, false);
}

void CTalkUI::ButCallUnion(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    CUIToolHelper::ShowCtrl(m_pOpenChannel, false);
    CUIToolHelper::ShowCtrl(m_pCloseChannel, false);
}

// Swaps the buttons at once, without waiting for an answer, and names the current talk type as the
// channel to open. ButCallCloseChannel mirrors this.
void CTalkUI::ButCallOpenChannel(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Talks() == nullptr)
        return;
    CUIToolHelper::ShowCtrl(m_pOpenChannel, false);
    CUIToolHelper::ShowCtrl(m_pCloseChannel, true);
    CCommondSend::SendChanelOnOff(Talks()->GetCurTalkType(), ETalkChannelType_Open);
}

void CTalkUI::ButCallCloseChannel(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Talks() == nullptr)
        return;
    CUIToolHelper::ShowCtrl(m_pOpenChannel, true);
    CUIToolHelper::ShowCtrl(m_pCloseChannel, false);
    CCommondSend::SendChanelOnOff(Talks()->GetCurTalkType(), ETalkChannelType_Closed);
}

// Leaves the talk type as it is, so the input sends to the channel shown here.
void CTalkUI::ButCallSpeak(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        ShowPanelDirect(EUIType_TalkSpeakUI);
}

void CTalkUI::ButCallClose(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    // Only the local flag needs the helper; the off message is sent and the panel hidden even
    // without it.
    if (Talks() != nullptr)
        Talks()->SetTalkOnOff(ETalkOnOffType_Off);
    CCommondSend::SendChatOnOff(ETalkOnOffType_Off);
    HidePanelDirect(EUIType_TalkUI);
}
