/*
 * Takes a user name, a password typed twice and an e-mail, and passes them to the login logic as a
 * registration or as a binding. m_bBind chooses between the two; it starts as false and changes
 * only when a "Login_Register" message arrives. The confirm button runs the checks, if they are
 * switched on, and then LoginGame, which reads the fields afresh. The input layer is created while
 * binding and handed to the fields in DoEventAdd, so that order matters.
 */
#include "UI/login/LoginRegisterUI.h"

#include "engine/Button.h"
#include "engine/Layout.h"
#include "engine/TextField.h"

#include "UI/framework/InputStrategy.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/login/AccountFormTools.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "core/Platform.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "login/LoginLogic.h"
#include "login/LoginPrompts.h"

namespace
{
const int TAG_FORM = 5;
const int TEXT_EMPTY = 62;
const int TEXT_BAD_USER = 75;

} // namespace

CLoginRegisterUI::~CLoginRegisterUI()
{
    // The message centre was given this object's address, so the entry has to go before the object
    // does; otherwise a later message would call into freed memory.
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RemoveRegister(this);
}

bool CLoginRegisterUI::InitUI(engine::Widget* pRoot)
{
    // The subscription must exist before the form is shown: the mode is posted right after that,
    // and a missed message would leave m_bBind at its earlier value.
    RegisterAllMsg();
    return CUIBase::InitUI(pRoot);
}

void CLoginRegisterUI::RegisterAllMsg()
{
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RegisterMsg("Login_Register", this, &CLoginRegisterUI::OnSetAnonymity);
}

void CLoginRegisterUI::OnSetAnonymity(CMsgParam& param)
{
    m_bBind = param.GetBool();
}

bool CLoginRegisterUI::DoDataExchange()
{
    engine::Widget* pForm = m_pRoot != nullptr ? m_pRoot->getWidgetChildByTag(TAG_FORM) : nullptr;
    BindCtrl(m_pUserPanel, pForm, 9);
    BindCtrl(m_pUserClip, m_pUserPanel, 111);
    BindCtrl(m_pUserField, m_pUserClip, 15);
    BindCtrl(m_pPasswordPanel, pForm, 10);
    BindCtrl(m_pPasswordClip, m_pPasswordPanel, 112);
    BindCtrl(m_pPasswordField, m_pPasswordClip, 16);
    BindCtrl(m_pAgainPanel, pForm, 43);
    BindCtrl(m_pAgainClip, m_pAgainPanel, 113);
    BindCtrl(m_pAgainField, m_pAgainClip, 46);
    BindCtrl(m_pEmailPanel, pForm, 47);
    BindCtrl(m_pEmailField, m_pEmailPanel, 50);
    BindCtrl(m_pConfirmBtn, pForm, 41);
    BindCtrl(m_pCloseBtn, pForm, 31);
    for (engine::Layout* pClip : {m_pUserClip, m_pPasswordClip, m_pAgainClip})
        ClipAccountPanel(pClip);
    m_pInput = CInputStrategy::create();
    if (m_pInput != nullptr && m_pRoot != nullptr)
        m_pRoot->addChild(m_pInput, INPUT_LAYER_Z);
    return true;
}

bool CLoginRegisterUI::DoEventAdd()
{
    PrepareAccountField(m_pUserField, m_pInput, false);
    PrepareAccountField(m_pPasswordField, m_pInput, true);
    PrepareAccountField(m_pAgainField, m_pInput, true);
    // The e-mail field is prepared without the input layer and has no clip panel, unlike the three
    // fields before it.
    PrepareAccountField(m_pEmailField, nullptr, false);
    AddTouchEvents<CLoginRegisterUI>({{m_pConfirmBtn, &CLoginRegisterUI::OnLoginBtnClick},
                                      {m_pCloseBtn, &CLoginRegisterUI::OnCloseBtnClick}});
    return true;
}

void CLoginRegisterUI::OnShowPanel()
{
    // Each show starts with blank fields, so an earlier password does not reappear. The mode is
    // left alone, as it comes by message.
    ClearControl();
}

void CLoginRegisterUI::OnHidePanel()
{
    if (m_pInput != nullptr)
    {
        m_pInput->ClearListener();
        m_pInput->RemoveTouchEvent();
    }
}

void CLoginRegisterUI::ClearControl()
{
    for (engine::TextField* pField : {m_pUserField, m_pPasswordField, m_pAgainField, m_pEmailField})
        SetAccountField(pField, "");
}

bool CLoginRegisterUI::CheckUserName()
{
    const std::string strUser = AccountFieldText(m_pUserField);
    if (strUser.empty())
        return RefuseAccountInput(TEXT_EMPTY);
    if (!CUIToolHelper::VerifyUserName(strUser))
        return RefuseAccountInput(TEXT_BAD_USER);
    return true;
}

bool CLoginRegisterUI::CheckPassword()
{
    return CheckAccountPassword(AccountFieldText(m_pPasswordField), AccountFieldText(m_pAgainField));
}

bool CLoginRegisterUI::CheckEmail()
{
    // Accepts whatever was typed, even nothing, so this step does not stop a registration.
    return true;
}

void CLoginRegisterUI::LoginGame()
{
    CLoginLogic* pLogin = AccountLoginLogic();
    if (pLogin == nullptr)
        return;
    std::string strUser = AccountFieldText(m_pUserField);
    std::string strPassword = AccountFieldText(m_pPasswordField);
    std::string strEmail = AccountFieldText(m_pEmailField);
    std::string strVersion = AccountClientVersion();
    if (m_bBind)
    {
        // Binding sends the platform's UUID where registering sends the e-mail; the e-mail read
        // above is not used in this branch.
        std::string strUuid = CPlatform::GetInstance()->GetUUID();
        pLogin->LoginBind(strUser, strPassword, strVersion, strUuid);
    }
    else
        pLogin->RegisterLoginUser(strUser, strPassword, strVersion, strEmail);
}

void CLoginRegisterUI::OnLoginBtnClick(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType))
        return;
    // When AccountChecksOn() returns false, none of the checks run and LoginGame follows directly.
    // Otherwise the first failure ends the chain, so later rules show no message of their own.
    if (AccountChecksOn() && !(CheckUserName() && CheckPassword() && CheckEmail()))
        return;
    LoginGame();
}

void CLoginRegisterUI::OnCloseBtnClick(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_LoginRegisterUI);
}
