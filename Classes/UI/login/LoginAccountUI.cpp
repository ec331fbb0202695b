/*
 * Runs the account form: OnShowPanel fills it from the local store and switches between an account
 * and a guest layout. A login click first asks through the network logic whether the server is
 * open; the real login starts in GameDownCallBack when the reply arrives. Register and bind share
 * one form and differ in a flag sent by message after that form is shown.
 */
#include "UI/login/LoginAccountUI.h"

#include "engine/Button.h"
#include "engine/HttpClient.h"
#include "engine/Layout.h"
#include "engine/TextField.h"
#include "engine/UserDefault.h"

#include "Net/NetLogic.h"
#include "Support/GuardedCallback.h"
#include "UI/framework/InputStrategy.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/login/AccountFormTools.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "core/Platform.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Roots.h"
#include "login/LoginLogic.h"
#include "login/LoginPrompts.h"

namespace
{
const int TAG_FORM = 5;
const int TEXT_GUEST = 114;
const int TEXT_NOT_OPEN = 220;
const int TEXT_BAD_USER = 75;
const int TEXT_BAD_PASSWORD = 60;

engine::UserDefault* Store()
{
    return engine::UserDefault::getInstance();
}

bool IsGuest()
{
    return Store()->getIntegerForKey("Anonymity") == 1;
}

void SetVisible(engine::Widget* pWidget, bool bVisible)
{
    if (pWidget != nullptr)
        pWidget->setVisible(bVisible);
}
} // namespace

// The token's value has no meaning. Guarded takes the pointer along with the reply callback,
// because the reply can come long after the click.
CLoginAccountUI::CLoginAccountUI()
    : m_pAlive(std::make_shared<int>(0))
{
}

bool CLoginAccountUI::DoDataExchange()
{
    // Controls are looked up level by level, so a parent must be bound before its children: form
    // 5, panel 9, clip 47, then field 15.
    engine::Widget* pForm = m_pRoot != nullptr ? m_pRoot->getWidgetChildByTag(TAG_FORM) : nullptr;
    BindCtrl(m_pUserPanel, pForm, 9);
    BindCtrl(m_pUserClip, m_pUserPanel, 47);
    BindCtrl(m_pUserField, m_pUserClip, 15);
    BindCtrl(m_pClearBtn, m_pUserPanel, 32);
    BindCtrl(m_pPasswordPanel, pForm, 10);
    BindCtrl(m_pPasswordClip, m_pPasswordPanel, 48);
    BindCtrl(m_pPasswordField, m_pPasswordClip, 16);
    BindCtrl(m_pLoginBtn, pForm, 41);
    BindCtrl(m_pRegisterBtn, pForm, 12);
    BindCtrl(m_pModifyBtn, pForm, 11);
    BindCtrl(m_pCloseBtn, pForm, 31);
    BindCtrl(m_pBindBtn, pForm, 46);
    // The clips cut off text that is wider than its field's panel.
    ClipAccountPanel(m_pUserClip);
    ClipAccountPanel(m_pPasswordClip);
    m_pInput = CInputStrategy::create();
    if (m_pInput != nullptr && m_pRoot != nullptr)
        m_pRoot->addChild(m_pInput, INPUT_LAYER_Z);
    return true;
}

bool CLoginAccountUI::DoEventAdd()
{
    // The second field gets password mode; both share one focus layer, which DoDataExchange must
    // have created by now.
    PrepareAccountField(m_pUserField, m_pInput, false);
    PrepareAccountField(m_pPasswordField, m_pInput, true);
    AddTouchEvents<CLoginAccountUI>({{m_pClearBtn, &CLoginAccountUI::OnClearBtnClick},
                                     {m_pCloseBtn, &CLoginAccountUI::OnCloseBtnClick},
                                     {m_pModifyBtn, &CLoginAccountUI::OnModifyPasswordBtnClick},
                                     {m_pRegisterBtn, &CLoginAccountUI::OnRegisterBtnClick},
                                     {m_pBindBtn, &CLoginAccountUI::OnBindBtnClick},
                                     {m_pLoginBtn, &CLoginAccountUI::OnLoginBtnClick}});
    return true;
}

void CLoginAccountUI::OnShowPanel()
{
    const std::string strUser = Store()->getStringForKey("UserName");
    SetAccountField(m_pUserField, strUser);
    SetAccountField(m_pPasswordField, Store()->getProtectedStringForKey("Password"));
    // Changing a password makes sense only for a remembered user, so the button follows the stored
    // name.
    SetVisible(m_pModifyBtn, !strUser.empty());
    if (m_pInput != nullptr)
    {
        m_pInput->ClearListener();
        m_pInput->RemoveTouchEvent();
    }
    // Undoes the guest layout of an earlier showing. This and the visibility calls below must come
    // before the early return, or an account user would find a locked field and hidden buttons.
    if (m_pUserField != nullptr)
        m_pUserField->setTouchEnabled(true);
    SetVisible(m_pPasswordPanel, true);
    SetVisible(m_pRegisterBtn, true);
    SetVisible(m_pClearBtn, true);
    SetVisible(m_pBindBtn, false);
    // The guest layout needs both a stored user name and the guest mark.
    if (strUser.empty() || !IsGuest())
        return;
    // The guest label is text 114 followed by the role id, so role 1001 is shown as that text and
    // then 1001.
    const std::string strGuest = (Tables() != nullptr ? Tables()->GetConfigText(TEXT_GUEST) : std::string()) +
                                 Store()->getStringForKey("RoleId");
    SetAccountField(m_pUserField, strGuest);
    // The label is for display only, so the field stops taking touches.
    if (m_pUserField != nullptr)
        m_pUserField->setTouchEnabled(false);
    SetVisible(m_pPasswordPanel, false);
    SetVisible(m_pModifyBtn, false);
    SetVisible(m_pRegisterBtn, false);
    SetVisible(m_pClearBtn, false);
    // A guest can turn the device login into an account, so bind takes the place of register and
    // modify.
    SetVisible(m_pBindBtn, true);
}

void CLoginAccountUI::OnClearBtnClick(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType))
        return;
    // Only the fields are emptied; the stored login stays and comes back at the next OnShowPanel.
    SetAccountField(m_pUserField, "");
    SetAccountField(m_pPasswordField, "");
}

void CLoginAccountUI::OnCloseBtnClick(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_LoginAccountUI);
}

void CLoginAccountUI::OnModifyPasswordBtnClick(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType))
        return;
    HidePanelDirect(EUIType_LoginAccountUI);
    ShowPanelDirect(EUIType_LoginModifyPasswordUI);
}

void CLoginAccountUI::OpenRegisterForm(bool bBind)
{
    HidePanelDirect(EUIType_LoginAccountUI);
    // Shown before the message goes out, since the message tells the form whether it registers
    // (false) or binds (true).
    ShowPanelDirect(EUIType_LoginRegisterUI);
    if (CMsgCenterMgr* pMsg = Logic() != nullptr ? Logic()->GetMsgCenterMgr() : nullptr)
    {
        CMsgParam param;
        param.SetBool(bBind);
        pMsg->DispatchMsg("Login_Register", param);
    }
}

void CLoginAccountUI::OnRegisterBtnClick(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType))
        OpenRegisterForm(false);
}

void CLoginAccountUI::OnBindBtnClick(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType))
        OpenRegisterForm(true);
}

void CLoginAccountUI::OnLoginBtnClick(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType))
        return;
    // Without a network the failure panel appears at once and no request is sent.
    if (!CPlatform::GetInstance()->IsNetActive())
    {
        ShowPanelDirect(EUIType_LoadFailUI);
        return;
    }
    CNetLogic* pNet = GameNet() != nullptr ? GameNet()->GetNetLogic() : nullptr;
    if (pNet == nullptr)
        return;
    // Returns immediately; nothing about the login itself has been decided yet.
    pNet->SendCheckServerOpen(Guarded(this, m_pAlive, &CLoginAccountUI::GameDownCallBack));
}

const std::string& CLoginAccountUI::GetHttpResponse(engine::HttpResponse* pResponse)
{
    // The text is kept in a member so a reference can be returned. The next call overwrites it, so
    // a caller that needs it longer has to copy it.
    m_strResponse = pResponse != nullptr ? pResponse->getResponseDataString() : std::string();
    return m_strResponse;
}

void CLoginAccountUI::GameDownCallBack(engine::HttpClient* pClient, engine::HttpResponse* pResponse)
{
    (void)pClient;
    // The match is exact. A null response reads as an empty string and so also counts as not open.
    if (GetHttpResponse(pResponse) != "success")
    {
        ShowLoginMessage(TEXT_NOT_OPEN);
        return;
    }
    CLoginLogic* pLogin = AccountLoginLogic();
    if (pLogin == nullptr)
        return;
    // The fields are read when the reply arrives, so edits made after the click still count.
    std::string strUser = m_pUserField != nullptr ? m_pUserField->getString() : std::string();
    std::string strPassword = m_pPasswordField != nullptr ? m_pPasswordField->getString() : std::string();
    std::string strVersion = AccountClientVersion();
    // Decided before the fields are checked, because in the guest layout the user field holds a
    // label and not a name. The guest is identified by the device's UUID instead.
    if (IsGuest())
    {
        pLogin->AnonymityLogin(strVersion, CPlatform::GetInstance()->GetUUID());
        return;
    }
    // With the checks off the typed values go to the server as they are. With them on, the name is
    // tested first and one message is shown at a time.
    if (AccountChecksOn())
    {
        if (!CUIToolHelper::VerifyUserName(strUser))
        {
            ShowLoginMessage(TEXT_BAD_USER);
            return;
        }
        if (!CUIToolHelper::VerifyPassword(strPassword))
        {
            ShowLoginMessage(TEXT_BAD_PASSWORD);
            return;
        }
    }
    pLogin->LoginServer(strUser, strPassword, strVersion);
}
