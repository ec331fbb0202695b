/*
 * Shows one reference-counted prompt at a time and routes the player's answer back to it.
 * DoDataExchange binds the controls and records the base heights; SetPromptInfo then takes a
 * reference to the prompt and fills the text and buttons from it. A finished touch goes through
 * ClickConfirm or ClickCancel to ProcConfirm or OnCancel, which run the prompt's handler and close
 * the box only if m_pPrompt is still the same object. The box gives its reference back through
 * DropPrompt.
 */
#include "UI/framework/MsgBoxYesNo.h"

#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/RichText.h"
#include "engine/Text.h"

#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/framework/YesNoPrompt.h"
#include "game/GameLogicMgr.h"

namespace
{
enum
{
    TAG_BACK_IMAGE = 21,
    TAG_TITLE = 22,
    TAG_CONTENT = 23,
    TAG_LEFT_CONFIRM = 24,
    TAG_RIGHT_CANCEL = 25,
    TAG_CENTER_CONFIRM = 35,
    TAG_RECHARGE = 45,
};

CUIToolHelper* ToolHelper()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetUIToolHelper() : nullptr;
}

void ShowButton(engine::Button* pButton, bool bVisible)
{
    if (pButton != nullptr)
        pButton->setVisible(bVisible);
}
} // namespace

CMsgBoxYesNo::~CMsgBoxYesNo()
{
    DropPrompt();
}

bool CMsgBoxYesNo::DoDataExchange()
{
    BindCtrl(m_pBackImage, TAG_BACK_IMAGE);
    BindCtrl(m_pTitle, TAG_TITLE);
    BindCtrl(m_pContent, TAG_CONTENT);
    BindCtrl(m_pLeftConfirm, TAG_LEFT_CONFIRM);
    BindCtrl(m_pRightCancel, TAG_RIGHT_CANCEL);
    BindCtrl(m_pCenterConfirm, TAG_CENTER_CONFIRM);
    BindCtrl(m_pRecharge, TAG_RECHARGE);
    // The rich text is built from the content label, so this has to follow the binding above;
    // without the label or the tool helper m_pRichText stays null.
    if (m_pContent != nullptr && ToolHelper() != nullptr)
    {
        m_pRichText = ToolHelper()->CreateRichText(m_pContent);
        if (m_pRichText != nullptr)
        {
            m_pRichText->ignoreContentAdaptWithSize(false);
            m_pRichText->setContentSize(m_pContent->getContentSize());
            // SetYPos adds its offset to this recorded height: with a base of 300, calling it
            // twice with 40 gives 340 both times.
            m_fRichTextBaseY = m_pRichText->getPositionY();
        }
    }
    if (m_pBackImage != nullptr)
        m_fBackBaseY = m_pBackImage->getPositionY();
    return true;
}

bool CMsgBoxYesNo::DoEventAdd()
{
    // Three buttons share ClickConfirm, which discards the sender, so the prompt is not told which
    // of them was pressed.
    return AddTouchEvents<CMsgBoxYesNo>({{m_pLeftConfirm, &CMsgBoxYesNo::ClickConfirm},
                                         {m_pRightCancel, &CMsgBoxYesNo::ClickCancel},
                                         {m_pCenterConfirm, &CMsgBoxYesNo::ClickConfirm},
                                         {m_pRecharge, &CMsgBoxYesNo::ClickConfirm}});
}

void CMsgBoxYesNo::OnHidePanel()
{
    RestorePos();
    SetConfirmBtnEnable(true);
}

void CMsgBoxYesNo::SetPromptInfo(CYesNoPrompt* pPrompt)
{
    if (pPrompt == nullptr)
        return;
    if (pPrompt != m_pPrompt)
    {
        // The new prompt is retained before the old one is let go, because that release may
        // destroy the old prompt and whatever it held. The same prompt passed again skips this, so
        // its count does not grow, but its text and buttons are still refreshed below.
        pPrompt->retain();
        DropPrompt();
        m_pPrompt = pPrompt;
    }
    setIntUserData(pPrompt->GetType());
    // GetContent is static: the text belongs to the prompt class and not to this object, so it has
    // to be in place before this call.
    if (ToolHelper() != nullptr)
        ToolHelper()->SetRichText(m_pRichText, CYesNoPrompt::GetContent(), pPrompt->IsEleLineFeed());
    if (m_pTitle != nullptr)
        m_pTitle->setString(pPrompt->GetTitle());
    ShowButton(m_pLeftConfirm, pPrompt->IsLeftConfirVisible());
    ShowButton(m_pRightCancel, pPrompt->IsRightCancleVisible());
    ShowButton(m_pCenterConfirm, pPrompt->IsCenterConfirVisible());
    ShowButton(m_pRecharge, pPrompt->IsRechargeVisible());
}

int CMsgBoxYesNo::GetType() const
{
    // A hidden box can still hold its prompt, so holding one is not enough to report a type.
    return GetVisible() && m_pPrompt != nullptr ? m_pPrompt->GetType() : 0;
}

void CMsgBoxYesNo::SetConfirmBtnEnable(bool bEnable)
{
    if (m_pLeftConfirm == nullptr)
        return;
    m_pLeftConfirm->setTouchEnabled(bEnable);
    m_pLeftConfirm->setBright(bEnable);
}

void CMsgBoxYesNo::Hide()
{
    if (CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->HidePanelDirect(EUIType_MsgBoxYesNo);
    SetConfirmBtnEnable(true);
}

void CMsgBoxYesNo::SetYPos(float fY)
{
    if (m_pRichText != nullptr)
        m_pRichText->setPositionY(m_fRichTextBaseY + fY);
    if (m_pBackImage != nullptr)
        m_pBackImage->setPositionY(m_fBackBaseY + fY);
}

// Works from the current height, so repeated calls add up, and the rich text stays where it is;
// RestorePos clears the sum.
void CMsgBoxYesNo::OffsetBackImage(float fDy)
{
    if (m_pBackImage != nullptr)
        m_pBackImage->setPositionY(m_pBackImage->getPositionY() + fDy);
}

void CMsgBoxYesNo::RestorePos()
{
    SetYPos(0.0f);
}

void CMsgBoxYesNo::ClickConfirm(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType))
        ProcConfirm();
}

void CMsgBoxYesNo::ClickCancel(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType))
        OnCancel();
}

void CMsgBoxYesNo::ProcConfirm()
{
    CYesNoPrompt* pPrompt = m_pPrompt;
    if (pPrompt == nullptr)
    {
        Hide();
        return;
    }
    // The action may put up another prompt, which replaces this one in the box: this one
    // lives on until its action has returned, and the box closes only while it still holds it.
    pPrompt->retain();
    // Read before the action runs, so nothing the action does to the prompt can change the answer.
    const bool bClose = pPrompt->IsOKClosePanel();
    pPrompt->OnClickConfirBtn();
    if (bClose && m_pPrompt == pPrompt)
    {
        Hide();
        DropPrompt();
        setIntUserData(0);
    }
    pPrompt->release();
}

void CMsgBoxYesNo::OnCancel()
{
    CYesNoPrompt* pPrompt = m_pPrompt;
    if (pPrompt == nullptr)
    {
        Hide();
        return;
    }
    pPrompt->retain();
    pPrompt->OnClickCancleBtn();
    // Cancel does not ask IsOKClosePanel: it closes the box unless the handler has put another
    // prompt in it.
    if (m_pPrompt == pPrompt)
    {
        DropPrompt();
        Hide();
    }
    pPrompt->release();
}

void CMsgBoxYesNo::DropPrompt()
{
    if (m_pPrompt == nullptr)
        return;
    CYesNoPrompt* pPrompt = m_pPrompt;
    // Cleared before the release, so code run by the prompt's destruction already finds the box
    // empty.
    m_pPrompt = nullptr;
    pPrompt->release();
}
