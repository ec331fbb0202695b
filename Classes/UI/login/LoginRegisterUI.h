#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Button;
class Layout;
class TextField;
} // namespace engine

class CInputStrategy;
class CMsgParam;

// The register form (screen type 81), an overlay: registers an account at the login
// strategy's service and logs in, or, in bind mode, binds the guest to the new account.
// The account form posts "Login_Register" with the mode right after showing it.
class CLoginRegisterUI : public CUIBase
{
public:
    CLoginRegisterUI() = default;
    ~CLoginRegisterUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void RegisterAllMsg();
    void OnSetAnonymity(CMsgParam& param);
    void OnShowPanel() override;
    void OnHidePanel() override;
    void ClearControl();
    // Each shows its message box and returns false at the first failing rule.
    bool CheckUserName();
    bool CheckPassword();
    bool CheckEmail();
    void LoginGame();

    void OnLoginBtnClick(engine::Ref* pSender, engine::TouchEventType eType);
    void OnCloseBtnClick(engine::Ref* pSender, engine::TouchEventType eType);

    bool IsBindMode() const { return m_bBind; }

    static constexpr int INPUT_LAYER_Z = 1111111;

private:
    engine::Layout* m_pUserPanel = nullptr;
    engine::Layout* m_pUserClip = nullptr;
    engine::TextField* m_pUserField = nullptr;
    engine::Layout* m_pPasswordPanel = nullptr;
    engine::Layout* m_pPasswordClip = nullptr;
    engine::TextField* m_pPasswordField = nullptr;
    engine::Layout* m_pAgainPanel = nullptr;
    engine::Layout* m_pAgainClip = nullptr;
    engine::TextField* m_pAgainField = nullptr;
    engine::Layout* m_pEmailPanel = nullptr;
    engine::TextField* m_pEmailField = nullptr;
    engine::Button* m_pConfirmBtn = nullptr;
    engine::Button* m_pCloseBtn = nullptr;
    CInputStrategy* m_pInput = nullptr;
    bool m_bBind = false;
};
