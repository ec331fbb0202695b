/*
 * Runs account registration, guest login and password change over HTTP, and hands accepted logins
 * on to the game server. The entry methods store the values in members, send a request and return;
 * the matching Complete method runs when the reply arrives and works from those members. A Back
 * method turns the reply body into a yes or no and shows the player the message that goes with a
 * refusal. The members hold one set of values, so a reply logs in with whatever was stored last.
 */
#include "login/TavruneStrategy.h"

#include <climits>
#include <cstdlib>

#include <rapidjson/document.h>

#include "engine/HttpClient.h"
#include "engine/UserDefault.h"

#include "Net/NetMessageCache.h"
#include "Support/GuardedCallback.h"
#include "Support/MD5.h"
#include "Support/UrlEncode.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIType.h"
#include "core/Platform.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "login/GuestPassword.h"
#include "login/LoginPrompts.h"
#include "login/LoginSend.h"
#include "tables/GameConfigMgr.h"

namespace
{
const int TEXT_NO_NETWORK = 113;
const int TEXT_USER_EXISTS = 64;
const int TEXT_REFUSED = 63;
const int TEXT_FAILED = 143;
const int PROMPT_PASSWORD_CHANGED = 56;
const int PROMPT_PASSWORD_102 = 52;
const int PROMPT_PASSWORD_103 = 53;
const int PROMPT_PASSWORD_401 = 54;
const int PROMPT_PASSWORD_OTHER = 55;

const int SERVICE_OK = 1;
const int SERVICE_USER_EXISTS = 301;
const int SERVICE_REFUSED_306 = 306;
const int SERVICE_REFUSED_307 = 307;

// Null while there is no net manager, so callers test the result before sending.
CLoginSend* Sender()
{
    CGameNetMgr* pNet = GameNet();
    return pNet != nullptr ? pNet->GetLoginSend() : nullptr;
}

const CGameConfigMgr* GameConfig()
{
    return Logic() != nullptr ? Logic()->GetGameConfigMgr() : nullptr;
}

// Shows the no-network message itself, so a caller only has to return on false.
bool NetActive()
{
    if (CPlatform::GetInstance()->IsNetActive())
        return true;
    ShowLoginMessage(TEXT_NO_NETWORK);
    return false;
}

// The service's decimal reply code; 0 for an empty or non-numeric body, and 0 for a number
// out of range (strtol, unlike atoi, defines that case).
int ReplyCode(const std::string& strBody)
{
    // Parsing stops at the first character that is not a digit, so "301 x" gives 301 and "abc"
    // gives 0, which matches none of the service codes.
    const long nCode = std::strtol(strBody.c_str(), nullptr, 10);
    // Where long has 64 bits, a plain cast could turn 4294967297 into 1, which is SERVICE_OK, so
    // the range is tested before the cast.
    return nCode >= INT_MIN && nCode <= INT_MAX ? static_cast<int>(nCode) : 0;
}
} // namespace

// Creates the token that Guarded takes with each reply callback. Nothing in the class replaces it,
// so one token stands for the whole life of the object.
CTavruneStrategy::CTavruneStrategy()
    : m_pAlive(std::make_shared<int>(0))
{
}

// Keeps copies, because the caller's strings may be gone by the time the reply needs them.
void CTavruneStrategy::SaveValue(const std::string& strUser, const std::string& strPassword,
                                 const std::string& strVersion)
{
    m_strUser = strUser;
    m_strPassword = strPassword;
    m_strVersion = strVersion;
}

const std::string& CTavruneStrategy::GetHttpResponse(engine::HttpResponse* pResponse)
{
    // A null response becomes an empty body, which the reply readers all treat as a failure. The
    // returned reference is to the member, so the next reply overwrites it.
    m_strHttpResponse = pResponse != nullptr ? pResponse->getResponseDataString() : std::string();
    return m_strHttpResponse;
}

std::string CTavruneStrategy::GuestUserName(const std::string& strUuid)
{
    return strUuid + "@" + GuestMailDomain();
}

// Serves direct calls as well as the reply handlers, which pass the stored members. Without a
// sender nothing is sent.
void CTavruneStrategy::LoginServer(std::string& strUser, std::string& strPassword, std::string& strVersion)
{
    if (CLoginSend* pSend = Sender())
    {
        CPlatform* pPlatform = CPlatform::GetInstance();
        pSend->SendLoginGame_Tavrune(strUser, strPassword, strVersion, 0, pPlatform->GetUniqueIdentifier(),
                                     pPlatform->GetOsType());
    }
}

void CTavruneStrategy::LoginBind(std::string& strUser, std::string& strPassword, std::string& strVersion,
                                 std::string& strUuid)
{
    (void)strUuid;
    if (CPlayer* pPlayer = ThePlayer())
        pPlayer->SetGuest(true);
    if (CLoginSend* pSend = Sender())
        pSend->SendBindGame(CPlatform::GetInstance()->GetUUID(), strUser, strPassword, strVersion);
}

std::string CTavruneStrategy::SignedAccountUrl() const
{
    const CGameConfigMgr* pConfig = GameConfig();
    if (pConfig == nullptr)
        return std::string();
    const std::string strKey = pConfig->GetString(EGameConfig_AccountKey);
    // The format takes user, password and key by position, so this order has to stay in step with
    // the configuration row.
    const std::string strText =
        pConfig->SprintfString(EGameConfig_AccountSignFormat, m_strUser, m_strPassword, strKey);
    // Hashing an empty text would still give a well-formed digest, so an unusable row has to be
    // caught here.
    if (strText.empty())
        return std::string();
    const std::string strSign = MD5(strText).toString();
    // Encoding comes after signing. A guest name contains "@", which is encoded as "%40", so
    // signing the encoded form would give a different digest.
    return pConfig->SprintfString(EGameConfig_AccountUrlFormat, UrlEncode(m_strUser),
                                  UrlEncode(m_strPassword), UrlEncode(strSign));
}

// Called once the request is on its way; the reply handler has to close the panel again through
// HideWaitPanels. RegisterUser opens no panel, and its handler closes none.
void CTavruneStrategy::WaitForService()
{
    ShowPanelDirect(EUIType_LoadingUI);
    CGameLogicMgr* pLogic = Logic();
    if (CNetMessageCache* pCache = pLogic != nullptr ? pLogic->GetNetMessageCache() : nullptr)
        pCache->SetResendFlag(false);
}

void CTavruneStrategy::HideWaitPanels()
{
    // Both are closed because either may be showing when the reply comes.
    HidePanelDirect(EUIType_LoadingUI);
    HidePanelDirect(EUIType_LoadFailUI);
}

// SaveValue has to run first, since the URL is built from the stored user and password. pReply
// selects the handler, which is the only difference between the three calls that use this.
void CTavruneStrategy::SendSignedGet(ReplyFunc pReply)
{
    engine::HttpRequest request;
    request.setRequestType(engine::HttpRequest::Type::GET);
    request.setUrl(SignedAccountUrl());
    // Ties the reply to this object's token, so that a reply arriving after the strategy is
    // destroyed does not call into a dead object.
    request.setResponseCallback(Guarded(this, m_pAlive, pReply));
    engine::HttpClient::getInstance()->send(request);
}

void CTavruneStrategy::RegisterUser(std::string& strUser, std::string& strPassword, std::string& strVersion,
                                    std::string& strEmail)
{
    SaveValue(strUser, strPassword, strVersion);
    SaveEmail(strEmail);
    SendSignedGet(&CTavruneStrategy::RegisterUserComplete);
}

void CTavruneStrategy::RegisterLoginUser(std::string& strUser, std::string& strPassword,
                                         std::string& strVersion, std::string& strEmail)
{
    // Tested before anything is stored, so an offline attempt leaves the earlier values as they
    // were.
    if (!NetActive())
        return;
    SaveValue(strUser, strPassword, strVersion);
    SaveEmail(strEmail);
    SendSignedGet(&CTavruneStrategy::RegisterLoginUserComplete);
    WaitForService();
}

void CTavruneStrategy::AnonymityLogin(std::string& strUuid, std::string strVersion)
{
    // Set before the request goes out and left at 1 whatever the reply is.
    engine::UserDefault::getInstance()->setIntegerForKey("Anonymity", 1);
    // This is the same GET as an ordinary registration, so a guest who comes back gets "user
    // exists", which AnonymityLoginBack accepts.
    SaveValue(GuestUserName(strUuid), GuestPassword(), strVersion);
    // Otherwise the address of an earlier registration through this object would remain.
    m_strEmail.clear();
    SendSignedGet(&CTavruneStrategy::AnonymityLoginComplete);
    WaitForService();
}

void CTavruneStrategy::ModifyPassword(std::string& strUser, std::string& strOldPassword,
                                      std::string& strNewPassword, std::string& strVersion)
{
    if (!NetActive())
        return;
    SaveValue(strUser, strNewPassword, strVersion);
    SaveOldPassword(strOldPassword);
    const CGameConfigMgr* pConfig = GameConfig();
    if (pConfig == nullptr)
        return;
    // The signature covers user, old password, new password and key in exactly this order; any
    // other order gives a different digest.
    const std::string strSign =
        MD5(strUser + strOldPassword + strNewPassword + pConfig->GetString(EGameConfig_PasswordKey))
            .toString();
    const std::string strBody =
        pConfig->SprintfString(EGameConfig_PasswordBodyFormat, UrlEncode(strUser), UrlEncode(strOldPassword),
                               UrlEncode(strNewPassword), std::string(), UrlEncode(strSign));
    engine::HttpRequest request;
    request.setRequestType(engine::HttpRequest::Type::POST);
    request.setUrl(pConfig->GetString(EGameConfig_PasswordUrl));
    request.setRequestData(strBody);
    // The body is a percent-encoded form, and this header tells the service to decode it as one.
    request.setHeaders({"Content-Type: application/x-www-form-urlencoded"});
    request.setResponseCallback(Guarded(this, m_pAlive, &CTavruneStrategy::ModifyPasswordComplete));
    engine::HttpClient::getInstance()->send(request);
    WaitForService();
}

// An empty body is reported as a network problem, while a body that is not a number gives code 0
// and the general failure text. A reply of "301" shows text 64 and returns false, so no login
// follows.
bool CTavruneStrategy::RegisterBack(const std::string& strBody)
{
    if (strBody.empty())
    {
        ShowLoginMessage(TEXT_NO_NETWORK);
        return false;
    }
    switch (ReplyCode(strBody))
    {
        case SERVICE_OK:
            return true;
        case SERVICE_USER_EXISTS:
            ShowLoginMessage(TEXT_USER_EXISTS);
            return false;
        case SERVICE_REFUSED_306:
        case SERVICE_REFUSED_307:
            ShowLoginMessage(TEXT_REFUSED);
            return false;
        default:
            ShowLoginMessage(TEXT_FAILED);
            return false;
    }
}

// Differs from RegisterBack in two ways: "user exists" counts as success, because a returning
// guest already has the account, and an empty body shows the general failure text.
bool CTavruneStrategy::AnonymityLoginBack(const std::string& strBody)
{
    const int nCode = strBody.empty() ? 0 : ReplyCode(strBody);
    if (nCode == SERVICE_OK || nCode == SERVICE_USER_EXISTS)
        return true;
    ShowLoginMessage(nCode == SERVICE_REFUSED_306 || nCode == SERVICE_REFUSED_307 ? TEXT_REFUSED
                                                                                  : TEXT_FAILED);
    return false;
}

// Expects an object whose "result" is a string: {"result":"102"} shows prompt 52 and returns
// false. A body that does not parse, or a result given as a number, returns false without a
// prompt.
bool CTavruneStrategy::ModifyPasswordBack(const std::string& strBody)
{
    rapidjson::Document doc;
    doc.Parse(strBody.c_str(), strBody.size());
    // FindMember may only be called on an object, so the type is tested first.
    if (doc.HasParseError() || !doc.IsObject())
        return false;
    rapidjson::Value::ConstMemberIterator it = doc.FindMember("result");
    if (it == doc.MemberEnd() || !it->value.IsString())
        return false;
    switch (ReplyCode(it->value.GetString()))
    {
        case 1:
            ShowLoginPrompt(PROMPT_PASSWORD_CHANGED);
            return true;
        case 102:
            ShowLoginPrompt(PROMPT_PASSWORD_102);
            return false;
        case 103:
            ShowLoginPrompt(PROMPT_PASSWORD_103);
            return false;
        case 401:
            ShowLoginPrompt(PROMPT_PASSWORD_401);
            return false;
        default:
            ShowLoginPrompt(PROMPT_PASSWORD_OTHER);
            return false;
    }
}

void CTavruneStrategy::RegisterUserComplete(engine::HttpClient* pClient, engine::HttpResponse* pResponse)
{
    (void)pClient;
    // The result is not needed, because RegisterBack has already shown any refusal and no login
    // follows.
    RegisterBack(GetHttpResponse(pResponse));
}

void CTavruneStrategy::RegisterLoginUserComplete(engine::HttpClient* pClient, engine::HttpResponse* pResponse)
{
    (void)pClient;
    // Closed for both outcomes, before a refusal message or the login.
    HideWaitPanels();
    if (RegisterBack(GetHttpResponse(pResponse)))
        LoginServer(m_strUser, m_strPassword, m_strVersion);
}

void CTavruneStrategy::AnonymityLoginComplete(engine::HttpClient* pClient, engine::HttpResponse* pResponse)
{
    (void)pClient;
    // On success the wait panel stays up while the game login is sent, unlike in
    // RegisterLoginUserComplete; only a refusal closes it here.
    if (AnonymityLoginBack(GetHttpResponse(pResponse)))
        LoginServer(m_strUser, m_strPassword, m_strVersion);
    else
        HideWaitPanels();
}

void CTavruneStrategy::ModifyPasswordComplete(engine::HttpClient* pClient, engine::HttpResponse* pResponse)
{
    (void)pClient;
    HideWaitPanels();
    ModifyPasswordBack(GetHttpResponse(pResponse));
}
