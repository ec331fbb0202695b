/*
 * Runs a form that changes an account's password. DoDataExchange binds the controls and creates
 * the input layer, which DoEventAdd then passes on with the three password fields, so the binding
 * has to come first. A finished touch on the change button checks the old password, then the new
 * pair, and sends the request only when both pass. The user name is not typed here: OnShowPanel
 * fills it in from the stored "UserName", and SendModifyPassword reads it back from the text
 * control.
 */
#include "UI/login/LoginModifyPasswordUI.h"

#include "engine/Button.h"
#include "engine/Layout.h"
#include "engine/Text.h"
#include "engine/TextField.h"
#include "engine/UserDefault.h"

#include "UI/framework/InputStrategy.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/login/AccountFormTools.h"
#include "game/Roots.h"
#include "login/LoginLogic.h"
#include "login/LoginPrompts.h"

namespace
{
const int TAG_FORM = 5;
const int TEXT_EMPTY = 62;
const int TEXT_BAD_PASSWORD = 60;

} // namespace

bool CLoginModifyPasswordUI::DoDataExchange()
{
    // The lookups nest from form to panel to clip to field, so each parent has to be bound before
    // its children.
    engine::Widget* pForm = m_pRoot != nullptr ? m_pRoot->getWidgetChildByTag(TAG_FORM) : nullptr;
    BindCtrl(m_pUserPanel, pForm, 9);
    BindCtrl(m_pUserText, m_pUserPanel, 78);
    BindCtrl(m_pOldPanel, pForm, 10);
    BindCtrl(m_pOldClip, m_pOldPanel, 95);
    BindCtrl(m_pOldField, m_pOldClip, 16);
    BindCtrl(m_pNewPanel, pForm, 43);
    BindCtrl(m_pNewClip, m_pNewPanel, 96);
    BindCtrl(m_pNewField, m_pNewClip, 46);
    BindCtrl(m_pAgainPanel, pForm, 47);
    BindCtrl(m_pAgainClip, m_pAgainPanel, 97);
    BindCtrl(m_pAgainField, m_pAgainClip, 50);
    BindCtrl(m_pChangeBtn, pForm, 41);
    BindCtrl(m_pCloseBtn, pForm, 31);
    for (engine::Layout* pClip : {m_pOldClip, m_pNewClip, m_pAgainClip})
        ClipAccountPanel(pClip);
    m_pInput = CInputStrategy::create();
    if (m_pInput != nullptr && m_pRoot != nullptr)
        m_pRoot->addChild(m_pInput, INPUT_LAYER_Z);
    return true;
}

bool CLoginModifyPasswordUI::DoEventAdd()
{
    for (engine::TextField* pField : {m_pAgainField, m_pOldField, m_pNewField})
        PrepareAccountField(pField, m_pInput, true);
    AddTouchEvents<CLoginModifyPasswordUI>({{m_pChangeBtn, &CLoginModifyPasswordUI::OnModifyBtnClick},
                                            {m_pCloseBtn, &CLoginModifyPasswordUI::OnCloseBtnClick}});
    return true;
}

void CLoginModifyPasswordUI::OnShowPanel()
{
    // Without a stored name the method returns before the loop, so the three fields keep what they
    // held.
    const std::string strUser = engine::UserDefault::getInstance()->getStringForKey("UserName");
    if (strUser.empty())
        return;
    if (m_pUserText != nullptr)
        m_pUserText->setString(strUser);
    for (engine::TextField* pField : {m_pOldField, m_pNewField, m_pAgainField})
        SetAccountField(pField, "");
}

bool CLoginModifyPasswordUI::CheckOldPassword()
{
    const std::string strOld = AccountFieldText(m_pOldField);
    // Tested before the format rule, so a blank field gets the "empty" text and not the one for a
    // bad password.
    if (strOld.empty())
        return RefuseAccountInput(TEXT_EMPTY);
    if (!CUIToolHelper::VerifyPassword(strOld))
        return RefuseAccountInput(TEXT_BAD_PASSWORD);
    return true;
}

bool CLoginModifyPasswordUI::CheckNewPassword()
{
    return CheckAccountPassword(AccountFieldText(m_pNewField), AccountFieldText(m_pAgainField));
}

void CLoginModifyPasswordUI::SendModifyPassword()
{
    CLoginLogic* pLogin = AccountLoginLogic();
    if (pLogin == nullptr)
        return;
    std::string strUser = m_pUserText != nullptr ? m_pUserText->getString() : std::string();
    std::string strOld = AccountFieldText(m_pOldField);
    std::string strNew = AccountFieldText(m_pNewField);
    std::string strVersion = AccountClientVersion();
    pLogin->ModifyPassword(strUser, strOld, strNew, strVersion);
}

void CLoginModifyPasswordUI::OnModifyBtnClick(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    // The chain stops at the first failed check: a bad old password means the new pair is not
    // looked at and nothing is sent.
    if (IsTouchEnded(eType) && CheckOldPassword() && CheckNewPassword())
        SendModifyPassword();
}

void CLoginModifyPasswordUI::OnCloseBtnClick(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_LoginModifyPasswordUI);
}
