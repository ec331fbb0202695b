#pragma once

#include <memory>
#include <string>

#include "UI/framework/UIBase.h"

namespace engine
{
class Button;
class HttpClient;
class HttpResponse;
class Layout;
class TextField;
} // namespace engine

class CInputStrategy;

// The account form (screen type 51), an overlay: logs in with a user name and password after
// the open check, or a guest with its device; opens the register, bind and password forms.
// The remembered password comes from the protected store and its field is in password mode.
class CLoginAccountUI : public CUIBase
{
public:
    CLoginAccountUI();

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    void OnClearBtnClick(engine::Ref* pSender, engine::TouchEventType eType);
    void OnCloseBtnClick(engine::Ref* pSender, engine::TouchEventType eType);
    void OnModifyPasswordBtnClick(engine::Ref* pSender, engine::TouchEventType eType);
    void OnRegisterBtnClick(engine::Ref* pSender, engine::TouchEventType eType);
    void OnBindBtnClick(engine::Ref* pSender, engine::TouchEventType eType);
    void OnLoginBtnClick(engine::Ref* pSender, engine::TouchEventType eType);
    // The open check's reply.
    void GameDownCallBack(engine::HttpClient* pClient, engine::HttpResponse* pResponse);
    const std::string& GetHttpResponse(engine::HttpResponse* pResponse);

    static constexpr int INPUT_LAYER_Z = 1111111;

private:
    void OpenRegisterForm(bool bBind);

    engine::Layout* m_pUserPanel = nullptr;
    engine::Layout* m_pUserClip = nullptr;
    engine::TextField* m_pUserField = nullptr;
    engine::Button* m_pClearBtn = nullptr;
    engine::Layout* m_pPasswordPanel = nullptr;
    engine::Layout* m_pPasswordClip = nullptr;
    engine::TextField* m_pPasswordField = nullptr;
    engine::Button* m_pLoginBtn = nullptr;
    engine::Button* m_pRegisterBtn = nullptr;
    engine::Button* m_pModifyBtn = nullptr;
    engine::Button* m_pCloseBtn = nullptr;
    engine::Button* m_pBindBtn = nullptr;
    CInputStrategy* m_pInput = nullptr;
    std::string m_strResponse;
    std::shared_ptr<int> m_pAlive;
};
