/*
 * Runs the friend screen, which has two modes held in m_eType: the friend list with signature
 * editing, and the application list with player search. Button handlers send requests through
 * CFriendSend, while calls such as SetPage, SetMaxFriendShow and SetPersonalSign put results on
 * the controls. DoDataExchange must run before DoEventAdd, because it binds the controls and
 * creates the input helper that the listeners are attached to. A signature edit goes from
 * OnChangeSign to OnConfirmSign, and ends in SetPersonalSign or OnCancelSign. Controls may be null
 * when binding fails, so the code checks them or passes them to CUIToolHelper.
 */
#include "UI/social/FriendListUI.h"

#include "UI/framework/UIToolHelper.h"
#include "engine/ListView.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/TextField.h"

#include "UI/framework/InputStrategy.h"
#include "UI/framework/PromptHelper.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "social/FriendHelper.h"
#include "social/FriendSend.h"

namespace
{
// Null when the logic root does not exist; callers test the result before using it.
CFriendHelper* Friends()
{
    return Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr;
}

// Null when there is no network root, in which case the tab, confirm and search handlers do
// nothing.
CFriendSend* Sender()
{
    return GameNet() != nullptr ? GameNet()->GetFriendSend() : nullptr;
}
} // namespace

// Drops the reference that came from new in DoDataExchange. m_pInput has no release here; it was
// added to m_pRoot as a child.
CFriendListUI::~CFriendListUI()
{
    if (m_pListViewEx != nullptr)
        m_pListViewEx->release();
}

// Returns true even when a control is not found, so success here does not mean that the members
// are set.
bool CFriendListUI::DoDataExchange()
{
    BindCtrl(m_pFriendTab, 4277);
    BindCtrl(m_pApplyTab, 5);
    BindCtrl(m_pSignField, 9);
    BindCtrl(m_pChangeSign, 10);
    BindCtrl(m_pConfirmSign, 5126);
    BindCtrl(m_pCancelSign, 5127);
    BindCtrl(m_pAutoAccept, 4581);
    BindCtrl(m_pSearchField, 4583);
    BindCtrl(m_pSearch, 4582);
    BindCtrl(m_pList, 4492);
    BindCtrl(m_pSlider, 4493);
    BindCtrl(m_pPageText, 8);
    BindCtrl(m_pFriendNumText, 4);
    BindCtrl(m_pGiftText, 5708);
    BindCtrl(m_pApplyDot, 6216);
    BindCtrl(m_pFriendDecor, 5568);
    BindCtrl(m_pApplyDecor[0], 4689);
    BindCtrl(m_pApplyDecor[1], 4584);
    BindCtrl(m_pApplyDecor[2], 5569);
    BindCtrl(m_pSpare, 4580);
    // The paging helper wraps the list, so it is made only when the list was bound. Without it
    // OnTurnPage is not registered and pages cannot be turned.
    if (m_pList != nullptr)
    {
        m_pListViewEx = new CListViewEx();
        m_pListViewEx->PushListView(m_pList, 0, 0, 2, true, true, engine::ScrollView::Direction::VERTICAL);
        m_pListViewEx->PushSlider(m_pSlider);
        m_pListViewEx->AddListenerEvent(this, &CFriendListUI::OnTurnPage);
    }
    m_pInput = CInputStrategy::create();
    if (m_pInput != nullptr && m_pRoot != nullptr)
        m_pRoot->addChild(m_pInput, INPUT_LAYER_Z);
    return true;
}

// Registers both text fields with the input helper, then the buttons. The auto-accept control gets
// no listener.
bool CFriendListUI::DoEventAdd()
{
    if (m_pInput != nullptr)
    {
        // The listener captures this local copy, a raw pointer, rather than the screen. The input
        // helper must therefore live as long as the fields can still report touches.
        CInputStrategy* pInput = m_pInput;
        for (engine::TextField* pField : {m_pSignField, m_pSearchField})
        {
            if (pField == nullptr)
                continue;
            pInput->PushInput(pField);
            pField->addTouchEventListener([pInput](engine::Ref* pSender, engine::TouchEventType eType)
                                          { pInput->OnClickInputEdit(pSender, eType); });
        }
    }
    return AddTouchEvents<CFriendListUI>({{m_pFriendTab, &CFriendListUI::OnFriendTab},
                                          {m_pApplyTab, &CFriendListUI::OnApplyTab},
                                          {m_pChangeSign, &CFriendListUI::OnChangeSign},
                                          {m_pConfirmSign, &CFriendListUI::OnConfirmSign},
                                          {m_pCancelSign, &CFriendListUI::OnCancelSign},
                                          {m_pSearch, &CFriendListUI::OnSearch}});
}

// Resets the screen to friend mode whichever tab was open when it was last hidden, and drops a
// signature edit left unfinished.
void CFriendListUI::OnShowPanel()
{
    FriendListControl(true);
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer != nullptr)
    {
        // Copies the setting so that OnFriendTab can later compare it with the player's data.
        m_bAutoAccept = pPlayer->GetDynamicData()->GetAcceptFriendApply();
        const std::string& strSign = pPlayer->GetDynamicData()->GetSignature();
        if (m_pSignField != nullptr)
        {
            // Clears the text of an earlier showing first, since an empty signature does not
            // overwrite it below.
            m_pSignField->setString("");
            if (!strSign.empty())
                m_pSignField->setString(strSign);
        }
    }
    // The field stays locked until OnChangeSign, so a tap on the signature does not start an edit.
    if (m_pSignField != nullptr)
        m_pSignField->setTouchEnabled(false);
    // Follows FriendListControl, which does not touch the confirm and cancel buttons; they could
    // still be visible from an edit.
    ShowSignButtons(false);
    HighlightTab(true);
    RefreshGiveGetPowerShow();
    RefreshApplyNum();
}

void CFriendListUI::OnHidePanel()
{
    if (m_pInput != nullptr)
    {
        m_pInput->ClearListener();
        m_pInput->RemoveTouchEvent();
    }
    // The friend store owns the row objects, so this only takes their widgets out of the list.
    if (m_pList != nullptr)
        m_pList->removeAllItems();
}

// Sets the mode that OnTurnPage later passes to the store, and swaps the controls of the two
// modes. It sends nothing and leaves the tab look, the rows and the confirm and cancel buttons to
// the caller.
void CFriendListUI::FriendListControl(bool bFriendMode)
{
    m_eType = bFriendMode ? Friend_List_Type_Friend : Friend_List_Type_Apply;
    CUIToolHelper::ShowCtrl(m_pSignField, bFriendMode);
    CUIToolHelper::ShowCtrl(m_pChangeSign, bFriendMode);
    CUIToolHelper::ShowCtrl(m_pFriendDecor, bFriendMode);
    CUIToolHelper::ShowCtrl(m_pSearch, !bFriendMode);
    CUIToolHelper::ShowCtrl(m_pSearchField, !bFriendMode);
    for (engine::Widget* pDecor : m_pApplyDecor)
        CUIToolHelper::ShowCtrl(pDecor, !bFriendMode);
    CUIToolHelper::ShowCtrl(m_pSpare, false);
    CUIToolHelper::ShowCtrl(m_pAutoAccept, false);
}

// Remembers the page because OnTurnPage counts from it. For example SetPage(2, 5) shows "2/5", and
// a turn then asks for page 1 or 3.
void CFriendListUI::SetPage(int nPage, int nCount)
{
    m_nPage = nPage;
    m_nPageCount = nCount;
    CUIToolHelper::SetCtrlText(m_pPageText, std::to_string(nPage) + "/" + std::to_string(nCount));
}

// The dot needs both a friend store and at least one pending application; without a store it is
// hidden.
void CFriendListUI::RefreshApplyNum()
{
    CUIToolHelper::ShowCtrl(m_pApplyDot, Friends() != nullptr && Friends()->GetFriendApplyNum() > 0);
}

void CFriendListUI::SetMaxFriendShow(int nCount, int nMax)
{
    m_nFriendNum = nCount;
    m_nFriendMax = nMax;
    CUIToolHelper::SetCtrlText(m_pFriendNumText, std::to_string(nCount) + "/" + std::to_string(nMax));
}

// Adds changes to the numbers last given to SetMaxFriendShow, so that call has to come first. With
// 12/50 on screen, deltas of -1 and 0 give 11/50. The result is not clamped.
void CFriendListUI::RefreshFriendNum(int nDeltaCount, int nDeltaMax)
{
    SetMaxFriendShow(m_nFriendNum + nDeltaCount, m_nFriendMax + nDeltaMax);
}

// Reads both counters from the player's data on each call, so it has to be called again after they
// change. Without a player the old text stays.
void CFriendListUI::RefreshGiveGetPowerShow()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    const CDynamicData* pData = pPlayer->GetDynamicData();
    CUIToolHelper::SetCtrlText(m_pGiftText,
                               std::to_string(pData->GetSlot(CDynamicData::SLOT_THEW_GIFT_GIVEN)) + "/" +
                                   std::to_string(pData->GetSlot(CDynamicData::SLOT_THEW_GIFT_GOT)));
}

// Ends the edit that OnConfirmSign sent. On refusal the field is unlocked again and the confirm
// and cancel buttons stay, so the player can correct the text and resend.
void CFriendListUI::SetPersonalSign(bool bAccepted)
{
    if (!bAccepted)
    {
        if (m_pSignField != nullptr)
            m_pSignField->setTouchEnabled(true);
        return;
    }
    // The accepted text is not passed in but read back from the field, so the field must still
    // hold what was sent. It goes to the friend store and the player's data, and OnCancelSign
    // restores from the latter.
    const std::string strText = m_pSignField != nullptr ? m_pSignField->getString() : std::string();
    if (Friends() != nullptr)
        Friends()->SetPersonalityName(strText);
    if (ThePlayer() != nullptr)
        ThePlayer()->GetDynamicData()->SetSignature(strText);
    ShowSignButtons(false);
}

void CFriendListUI::ShowSignButtons(bool bEditing)
{
    CUIToolHelper::ShowCtrl(m_pChangeSign, !bEditing);
    CUIToolHelper::ShowCtrl(m_pConfirmSign, bEditing);
    CUIToolHelper::ShowCtrl(m_pCancelSign, bEditing);
}

// The selected tab is the one set not bright, so the flags are the reverse of the selection.
void CFriendListUI::HighlightTab(bool bFriends)
{
    if (m_pFriendTab != nullptr)
        m_pFriendTab->setBright(!bFriends);
    if (m_pApplyTab != nullptr)
        m_pApplyTab->setBright(bFriends);
}

// Asks for a fresh friend list and switches the controls at once, without waiting for the answer.
void CFriendListUI::OnFriendTab(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Sender() == nullptr)
        return;
    Sender()->SendBegFriendList();
    FriendListControl(true);
    HighlightTab(true);
    CUIToolHelper::ShowCtrl(m_pChangeSign, true);
    CPlayer* pPlayer = ThePlayer();
    // Sends the auto-accept setting only when the copy kept by the screen differs from the
    // player's data. The local data is updated first, so the next visit to this tab finds them
    // equal and sends nothing.
    if (pPlayer != nullptr && m_bAutoAccept != pPlayer->GetDynamicData()->GetAcceptFriendApply())
    {
        pPlayer->GetDynamicData()->SetAcceptFriendApply(m_bAutoAccept);
        Sender()->SendDefaultAddFriend(m_bAutoAccept);
    }
}

void CFriendListUI::OnApplyTab(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Sender() == nullptr)
        return;
    // The confirm and cancel buttons are hidden here because FriendListControl does not handle
    // them, and an edit may be open when the tab is touched.
    CUIToolHelper::ShowCtrl(m_pChangeSign, false);
    CUIToolHelper::ShowCtrl(m_pConfirmSign, false);
    CUIToolHelper::ShowCtrl(m_pCancelSign, false);
    Sender()->SendBegFriendApplyList();
    FriendListControl(false);
    HighlightTab(false);
}

void CFriendListUI::OnChangeSign(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    if (m_pSignField != nullptr)
        m_pSignField->setTouchEnabled(true);
    ShowSignButtons(true);
}

// Sends the text and locks the field so that it cannot be typed into while the answer is pending.
// The buttons are left as they are; SetPersonalSign switches them once the change is accepted.
void CFriendListUI::OnConfirmSign(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Sender() == nullptr || m_pSignField == nullptr)
        return;
    Sender()->SendChangePersonalityName(m_pSignField->getString());
    m_pSignField->setTouchEnabled(false);
}

// Leaves the edit without sending anything, putting back the stored signature if there is one.
void CFriendListUI::OnCancelSign(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    ShowSignButtons(false);
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer != nullptr && m_pSignField != nullptr && !pPlayer->GetDynamicData()->GetSignature().empty())
        m_pSignField->setString(pPlayer->GetDynamicData()->GetSignature());
    if (m_pSignField != nullptr)
        m_pSignField->setTouchEnabled(false);
}

// Sends an add request for the exact name typed. An empty name brings up a prompt, and the
// player's own name is dropped without a message.
void CFriendListUI::OnSearch(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || m_pSearchField == nullptr || Sender() == nullptr)
        return;
    const std::string strName = m_pSearchField->getString();
    if (strName.empty())
    {
        if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
            Logic()->GetPromptHelper()->PromptInfo(EPrompt_FriendSearch);
        return;
    }
    if (ThePlayer() != nullptr && strName == ThePlayer()->GetRoleName())
        return;
    Sender()->SendAddFriendByName(strName);
}

// QuickRight asks for the page before the current one and QuickLeft for the page after it; other
// turn values are ignored. m_nPage is not changed here, only by SetPage.
void CFriendListUI::OnTurnPage(enumTurnPage eTurn)
{
    CFriendHelper* pFriends = Friends();
    if (pFriends == nullptr)
        return;
    if (eTurn == TurnPage_QuickRight)
        pFriends->RefreshFriendListData(m_nPage - 1, m_eType);
    else if (eTurn == TurnPage_QuickLeft)
        pFriends->RefreshFriendListData(m_nPage + 1, m_eType);
}
