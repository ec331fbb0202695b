#pragma once

#include <memory>
#include <string>

#include "UI/framework/UIBase.h"
#include "login/ServerInfo.h"

namespace engine
{
class Button;
class HttpClient;
class HttpResponse;
class Text;
} // namespace engine

// The start screen (screen type 49): the version, the account in use and the selected
// game server. Enter asks the server whether it is open before the login of the build's
// strategy starts; the SDK's login starts on the tenth frame after each show. The selected
// server is what the network logic connects to while the screen exists.
class CLoginGameUI : public CUIBase
{
public:
    static constexpr int SDK_LOGIN_FRAMES = 10;

    CLoginGameUI();
    ~CLoginGameUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;
    void FrameOnMove(float dt) override;
    bool ReleaseUI() override;

    // Takes a server picked in the list: the selection, the root logic's server name and
    // the name text.
    void SetSelectServerInfo(SServerInfo* pInfo);
    const SServerInfo& GetSelectServerInfo() const { return m_selected; }
    void SetServerStatusVisible(bool bVisible);
    void SetServerNewVisible(bool bVisible);
    // White name, or a grey one with UI text 262 appended.
    void SetServerNameBright(bool bBright);
    // Markers and brightness of a server status on this screen.
    void ShowServerStatus(int nStatus);
    void SetEnterBtnBright(bool bBright);
    // Shows the account panel with the text, or hides it for an empty text.
    void SetLoginAccount(const std::string& strText);
    static std::string ConvertToUtf8(const std::wstring& strWide);

    // The list GET to game-configuration string 37.
    void CheckServerListFile();
    void GetServerListCallBack(engine::HttpClient* pClient, engine::HttpResponse* pResponse);
    void GameDownCallBack(engine::HttpClient* pClient, engine::HttpResponse* pResponse);
    const std::string& GetHttpResponse(engine::HttpResponse* pResponse);

    void ClickEnterGame(engine::Ref* pSender, engine::TouchEventType eType);
    void ClickSelectServer(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClickUserName(engine::Ref* pSender, engine::TouchEventType eType);

    int GetSdkCountdown() const { return m_nSdkCountdown; }

private:
    void EnterGame();
    void LoginByStrategy();
    void ShowServerName();
    void PublishServer();

    SServerInfo m_selected;
    std::string m_strResponse;
    int m_nSdkCountdown = -1;
    // Replies of requests still in flight do nothing once the screen is gone.
    std::shared_ptr<int> m_pAlive;

    engine::Button* m_pEnterBtn = nullptr;
    engine::Button* m_pEnterBtn2 = nullptr;
    engine::Widget* m_pAccountPanel = nullptr;
    engine::Text* m_pAccountText = nullptr;
    engine::Widget* m_pServerPanel = nullptr;
    engine::Button* m_pSelectBtn = nullptr;
    engine::Text* m_pServerName = nullptr;
    engine::Widget* m_pStatusMark = nullptr;
    engine::Widget* m_pNewMark = nullptr;
    engine::Text* m_pVersion = nullptr;
};
