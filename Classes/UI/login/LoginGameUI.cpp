/*
 * Drives the start screen, where the player sees the selected server and enters the game.
 * m_selected is the shared state: it comes from the remembered slot, the downloaded list or the
 * selection screen, and is published to the network logic before the open check uses it. Entering
 * passes local checks, then an asynchronous open check, then a login chosen by the platform's
 * strategy number. Showing the panel also starts a frame countdown that ends in the SDK login.
 */
#include "UI/login/LoginGameUI.h"

#include <vector>

#include "engine/Button.h"
#include "engine/HttpClient.h"
#include "engine/Text.h"
#include "engine/UserDefault.h"

#include "Net/NetLogic.h"
#include "Support/GuardedCallback.h"
#include "Support/SynchronizateLogic.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/login/LoginSelectServerUI.h"
#include "core/Platform.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Roots.h"
#include "login/GameSdk.h"
#include "login/LoginCallback.h"
#include "login/LoginLogic.h"
#include "login/LoginPrompts.h"
#include "login/ServerList.h"
#include "tables/ConfigMgr.h"

namespace
{
const int TEXT_CLOSED_SUFFIX = 262;
const int TEXT_NOT_OPEN = 220;
const int TEXT_SERVER_CLOSED = 257;
const int TEXT_GUEST = 114;

constexpr auto Show = &CUIToolHelper::ShowCtrl;

std::string ConfigText(int nId)
{
    return Tables() != nullptr ? Tables()->GetConfigText(nId) : std::string();
}

CNetLogic* NetLogic()
{
    return GameNet() != nullptr ? GameNet()->GetNetLogic() : nullptr;
}

} // namespace

CLoginGameUI::CLoginGameUI()
    : m_pAlive(std::make_shared<int>(0))
{
}

CLoginGameUI::~CLoginGameUI()
{
    // Dropped before the other members are destroyed, as the token stands for the screen being
    // usable by a reply.
    m_pAlive.reset();
}

bool CLoginGameUI::InitUI(engine::Widget* pRoot)
{
    CUIBase::InitUI(pRoot);
    // Both draw from m_selected, and the name has to come first because a closed status rewrites
    // it.
    ShowServerName();
    ShowServerStatus(m_selected.nStatus);
    return true;
}

bool CLoginGameUI::DoDataExchange()
{
    BindCtrl(m_pEnterBtn, 19);
    BindCtrl(m_pEnterBtn2, 42);
    BindCtrl(m_pAccountPanel, 9);
    BindCtrl(m_pAccountText, m_pAccountPanel, 33);
    BindCtrl(m_pServerPanel, 11);
    BindCtrl(m_pSelectBtn, m_pServerPanel, 17);
    BindCtrl(m_pServerName, m_pServerPanel, 15);
    BindCtrl(m_pStatusMark, m_pServerPanel, 16);
    BindCtrl(m_pNewMark, m_pServerPanel, 43);
    BindCtrl(m_pVersion, 40);
    return true;
}

bool CLoginGameUI::DoEventAdd()
{
    // Both enter buttons lead to the same handler; OnShowPanel decides which one is visible.
    AddTouchEvent(m_pEnterBtn, &CLoginGameUI::ClickEnterGame);
    AddTouchEvent(m_pEnterBtn2, &CLoginGameUI::ClickEnterGame);
    AddTouchEvent(m_pSelectBtn, &CLoginGameUI::ClickSelectServer);
    // The text serves as a button, so it has to accept touches.
    if (m_pAccountText != nullptr)
        m_pAccountText->setTouchEnabled(true);
    AddTouchEvent(m_pAccountText, &CLoginGameUI::OnClickUserName);

    SServerInfo remembered;
    // A remembered server is used without any download. Only when slot 1 gives nothing is the list
    // requested, and the selection then changes later, in GetServerListCallBack.
    if (SServerList::ReadSlot(1, remembered))
    {
        m_selected = remembered;
        PublishServer();
    }
    else
        CheckServerListFile();
    return true;
}

void CLoginGameUI::OnShowPanel()
{
    if (m_pVersion != nullptr && Logic() != nullptr && Logic()->GetConfigMgr() != nullptr)
        m_pVersion->setString(Logic()->GetConfigMgr()->GetVersion());

    engine::UserDefault* pStore = engine::UserDefault::getInstance();
    const std::string strUser = pStore->getStringForKey("UserName");
    if (m_pAccountText != nullptr)
    {
        // A stored user name wins over the guest label. With neither, the text keeps what it had.
        if (!strUser.empty())
            m_pAccountText->setString(strUser);
        else if (pStore->getIntegerForKey("Anonymity") == 1)
            m_pAccountText->setString(ConfigText(TEXT_GUEST) + pStore->getStringForKey("RoleId"));
    }
    Show(m_pEnterBtn2, false);
    Show(m_pEnterBtn, true);
    const int nStrategy = CPlatform::GetInstance()->GetLoginStrategy();
    // The account panel is hidden for strategy 2 here and for 4 to 8 below, so it stays visible
    // for 1 and 3.
    Show(m_pAccountPanel, nStrategy != 2);
    if (nStrategy >= 4 && nStrategy <= 8)
    {
        Show(m_pAccountPanel, false);
        Show(m_pAccountText, false);
    }
    // This order matters: the status call appends the closed suffix to the label, and writing the
    // plain name afterwards would remove it.
    ShowServerName();
    ShowServerStatus(m_selected.nStatus);

    // Registered before the countdown is armed, so the callback is in place when the login starts.
    sdk::GameSdk::setLoginCallback(LoginCallback);
    m_nSdkCountdown = SDK_LOGIN_FRAMES;
}

void CLoginGameUI::FrameOnMove(float dt)
{
    (void)dt;
    // A negative counter means idle. Armed with 2, the first frame leaves 1, the second reaches 0
    // and logs in, the third leaves -1 and later frames return here. The start value must be
    // positive, because a start at 0 would skip the login.
    if (m_nSdkCountdown < 0)
        return;
    --m_nSdkCountdown;
    if (m_nSdkCountdown == 0)
        sdk::GameSdk::login();
}

bool CLoginGameUI::ReleaseUI()
{
    // Ends the token before the teardown goes on. Requests made after this point would hand
    // Guarded an empty pointer.
    m_pAlive.reset();
    // Without the start screen the network logic connects to the remembered server.
    if (CNetLogic* pNet = NetLogic())
    {
        engine::UserDefault* pStore = engine::UserDefault::getInstance();
        pNet->SetServerAddress(pStore->getStringForKey("ServerIp1"), pStore->getIntegerForKey("ServerPort1"));
    }
    return CUIBase::ReleaseUI();
}

void CLoginGameUI::SetSelectServerInfo(SServerInfo* pInfo)
{
    if (pInfo == nullptr)
        return;
    // The entry is copied, so the caller's list may change afterwards.
    m_selected = *pInfo;
    if (Logic() != nullptr)
        Logic()->SetServerName(m_selected.strName);
    PublishServer();
    // Redraws the name alone; the marks and the grey colour change through ShowServerStatus.
    ShowServerName();
}

void CLoginGameUI::SetServerStatusVisible(bool bVisible)
{
    Show(m_pStatusMark, bVisible);
}

void CLoginGameUI::SetServerNewVisible(bool bVisible)
{
    Show(m_pNewMark, bVisible);
}

void CLoginGameUI::SetServerNameBright(bool bBright)
{
    if (m_pServerName == nullptr)
        return;
    // Bright restores the colour but not the text, so a closed suffix stays until ShowServerName
    // runs.
    if (bBright)
    {
        m_pServerName->setColor(engine::Color3B::WHITE);
        return;
    }
    m_pServerName->setColor(engine::Color3B::GRAY);
    // Built from the stored name and not from the label, so repeated calls do not pile up
    // suffixes.
    m_pServerName->setString(m_selected.strName + ConfigText(TEXT_CLOSED_SUFFIX));
    m_pServerName->setTextHorizontalAlignment(engine::TextHAlignment::LEFT);
}

void CLoginGameUI::ShowServerStatus(int nStatus)
{
    // Busy and new each show their own mark with a bright name; closed hides both marks and greys
    // the name. An unknown status leaves the display as it was.
    switch (nStatus)
    {
        case EServerStatus_Busy:
            SetServerStatusVisible(true);
            SetServerNewVisible(false);
            SetServerNameBright(true);
            break;
        case EServerStatus_New:
            SetServerStatusVisible(false);
            SetServerNewVisible(true);
            SetServerNameBright(true);
            break;
        case EServerStatus_Closed:
            SetServerStatusVisible(false);
            SetServerNewVisible(false);
            SetServerNameBright(false);
            break;
        default:
            break;
    }
}

void CLoginGameUI::SetEnterBtnBright(bool bBright)
{
    if (m_pEnterBtn != nullptr)
        m_pEnterBtn->setBright(bBright);
}

void CLoginGameUI::SetLoginAccount(const std::string& strText)
{
    // An empty text hides the panel and leaves the old text in place.
    Show(m_pAccountPanel, !strText.empty());
    if (m_pAccountText != nullptr && !strText.empty())
        m_pAccountText->setString(strText);
}

// Encodes each wide character as one code point of one to four bytes. A single invalid one makes
// the whole result empty, not shortened.
std::string CLoginGameUI::ConvertToUtf8(const std::wstring& strWide)
{
    std::string strOut;
    for (wchar_t wc : strWide)
    {
        unsigned long c = static_cast<unsigned long>(wc);
        // Surrogates are refused and not paired, so where wchar_t has 16 bits a character above
        // 0xFFFF gives an empty result. A negative wchar_t becomes a huge unsigned value and fails
        // the range test.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::string();
        if (c < 0x80)
            strOut += static_cast<char>(c);
        else if (c < 0x800)
        {
            // The lead byte carries the top five bits and the second the low six: 0xE9 becomes C3
            // A9.
            strOut += static_cast<char>(0xC0 | (c >> 6));
            strOut += static_cast<char>(0x80 | (c & 0x3F));
        }
        else if (c < 0x10000)
        {
            // 0x20AC splits into 2, 0x02 and 0x2C, giving E2 82 AC.
            strOut += static_cast<char>(0xE0 | (c >> 12));
            strOut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            strOut += static_cast<char>(0x80 | (c & 0x3F));
        }
        else
        {
            // 0x1F600 splits into 0, 0x1F, 0x18 and 0, giving F0 9F 98 80.
            strOut += static_cast<char>(0xF0 | (c >> 18));
            strOut += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            strOut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            strOut += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return strOut;
}

void CLoginGameUI::CheckServerListFile()
{
    SServerList::SendListRequest(Guarded(this, m_pAlive, &CLoginGameUI::GetServerListCallBack));
}

void CLoginGameUI::GetServerListCallBack(engine::HttpClient* pClient, engine::HttpResponse* pResponse)
{
    if (pClient == nullptr || pResponse == nullptr)
        return;
    // Refers to m_strResponse, so it holds only until the next GetHttpResponse call.
    const std::string& strBody = GetHttpResponse(pResponse);
    std::vector<SServerInfo> vecServers;
    // An empty or unreadable list leaves both the selection and the remembered slot untouched.
    if (strBody.empty() || !SServerList::Parse(strBody, vecServers))
        return;
    if (!vecServers.empty())
    {
        // The last entry of the list becomes the selection, except that the previous id is carried
        // over.
        const int nId = m_selected.nId;
        m_selected = vecServers.back();
        m_selected.nId = nId;
        PublishServer();
    }
    SServerList::WriteSlot(1, m_selected);
}

const std::string& CLoginGameUI::GetHttpResponse(engine::HttpResponse* pResponse)
{
    m_strResponse = pResponse != nullptr ? pResponse->getResponseDataString() : std::string();
    return m_strResponse;
}

void CLoginGameUI::ClickEnterGame(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType))
        EnterGame();
}

void CLoginGameUI::EnterGame()
{
    // The checks run from local to remote: the known status, then the device's network, then the
    // server itself.
    if (m_selected.nStatus == EServerStatus_Closed)
    {
        ShowLoginMessage(TEXT_SERVER_CLOSED);
        return;
    }
    if (!CPlatform::GetInstance()->IsNetActive())
    {
        ShowPanelDirect(EUIType_LoadFailUI);
        return;
    }
    CNetLogic* pNet = NetLogic();
    if (pNet == nullptr)
        return;
    // The login continues in GameDownCallBack once the reply is in.
    pNet->SendCheckServerOpen(Guarded(this, m_pAlive, &CLoginGameUI::GameDownCallBack));
}

void CLoginGameUI::GameDownCallBack(engine::HttpClient* pClient, engine::HttpResponse* pResponse)
{
    if (pClient == nullptr || pResponse == nullptr)
        return;
    // Only the exact text "success" lets the player through; other replies show the not-open
    // message.
    if (GetHttpResponse(pResponse) != "success")
    {
        ShowLoginMessage(TEXT_NOT_OPEN);
        return;
    }
    LoginByStrategy();
}

// Strategy 1 chooses between account and guest, 3 to 8 rely on a channel's login, and the
// remaining numbers, 2 among them, send the stored name and password.
void CLoginGameUI::LoginByStrategy()
{
    CLoginLogic* pLogin = Logic() != nullptr ? Logic()->GetLoginLogic() : nullptr;
    if (pLogin == nullptr)
        return;
    engine::UserDefault* pStore = engine::UserDefault::getInstance();
    std::string strVersion = Logic()->GetConfigMgr() != nullptr ? Logic()->GetConfigMgr()->GetVersion() : "";
    std::string strUser = pStore->getStringForKey("UserName");
    std::string strPassword = pStore->getProtectedStringForKey("Password");
    const bool bGuest = pStore->getIntegerForKey("Anonymity") == 1;
    const std::string strRoleId = pStore->getStringForKey("RoleId");

    CPlatform* pPlatform = CPlatform::GetInstance();
    const int nStrategy = pPlatform->GetLoginStrategy();
    if (nStrategy == 1)
    {
        // An account login needs no guest mark, a stored user name or role id, and a name and
        // password that both pass verification. A first start with nothing stored fails the second
        // condition and logs in as a guest with the device's UUID.
        const bool bAccount = !bGuest && !(strUser.empty() && strRoleId.empty()) &&
                              CUIToolHelper::VerifyUserName(strUser) &&
                              CUIToolHelper::VerifyPassword(strPassword);
        if (bAccount)
            pLogin->LoginServer(strUser, strPassword, strVersion);
        else
            pLogin->AnonymityLogin(strVersion, pPlatform->GetUUID());
        return;
    }
    if (nStrategy >= 3 && nStrategy <= 8)
    {
        // Store channels send the login their SDK left behind; without one the platform
        // shows its own account screen.
        if (CSynchronizateLogic::GetInstance()->GetChannelLoginItem() == nullptr)
            pPlatform->ShowLoginAccount();
        return;
    }
    pLogin->LoginServer(strUser, strPassword, strVersion);
}

void CLoginGameUI::ClickSelectServer(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    // Shown first so that GetUI has a list screen to return. Once that screen has asked for the
    // list it is hidden again and the loading panel takes its place.
    ShowPanelDirect(EUIType_LoginSelectServerUI);
    if (auto* pList = dynamic_cast<CLoginSelectServerUI*>(Screens()->GetUI(EUIType_LoginSelectServerUI)))
        pList->CheckServerListFile();
    HidePanelDirect(EUIType_LoginSelectServerUI);
    ShowPanelDirect(EUIType_LoadingUI);
}

void CLoginGameUI::OnClickUserName(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType))
        return;
    const int nStrategy = CPlatform::GetInstance()->GetLoginStrategy();
    // With these strategies a tap on the account text is ignored, since the form is for name and
    // password logins.
    if (nStrategy >= 2 && nStrategy <= 8)
        return;
    ShowPanelDirect(EUIType_LoginAccountUI);
}

void CLoginGameUI::ShowServerName()
{
    if (m_pServerName != nullptr)
        m_pServerName->setString(m_selected.strName);
}

void CLoginGameUI::PublishServer()
{
    // Has to follow every change of m_selected, or the network logic keeps the previous server's
    // address.
    if (CNetLogic* pNet = NetLogic())
        pNet->SetServerAddress(m_selected.strIp, m_selected.nPort);
}
