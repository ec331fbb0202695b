/*
 * Builds and sends the client's login requests: links, version check, account and channel logins,
 * binding, role name and device type. A login method first sends the version check, then pushes
 * its fields into a package in a fixed order and passes it to Send with its message id. Packages
 * share one static buffer, so one must be sent before the next is filled. Some logins also store
 * the account in UserDefault before sending, whatever the outcome. A false result means that a
 * name was refused, there was no net, or the net call itself returned false.
 */
#include "login/LoginSend.h"

#include <string>

#include "engine/UserDefault.h"

#include "Support/DynamicNetPackage.h"
#include "Support/Log.h"
#include "core/Platform.h"
#include "core/TimeLog.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/RequestSend.h"
#include "game/Roots.h"
#include "tables/ConfigMgr.h"
#include "tables/GameConfigMgr.h"

namespace
{
// Each id stands for one order of fields in the body, so an id and the pushes sent under it have
// to change together. Ids 44, 47 and 48 share the layout built by SendChannelLogin; 38 and 5002
// share that of SendLinkMessage.
const unsigned short REQUEST_VERSION_CHECK = 37;
const unsigned short REQUEST_LINK = 38;
const unsigned short REQUEST_LOGIN = 39;
const unsigned short REQUEST_CREATE_NAME = 40;
const unsigned short REQUEST_LOGIN_TAVRUNE = 41;
const unsigned short REQUEST_BIND = 43;
const unsigned short REQUEST_LOGIN_SDK = 44;
const unsigned short REQUEST_LOGIN_91 = 45;
const unsigned short REQUEST_LOGIN_ITOOLS = 46;
const unsigned short REQUEST_LOGIN_XY = 47;
const unsigned short REQUEST_LOGIN_TB = 48;
const unsigned short REQUEST_LOGIN_PP = 49;
const unsigned short REQUEST_LOGIN_KY = 50;
const unsigned short REQUEST_DEVICE_TYPE = 51;
const unsigned short REQUEST_LOGIN_TAVRUNE_SDK = 52;
const unsigned short REQUEST_WORLD_LINK = 5002;

// User names and role names are 1 to 1023 bytes.
const size_t MAX_NAME_BYTES = 1023;

const char* const SOURCE_FILE = "jni/../../Classes/LoginSend";

// Null when either the net manager or its net logic is absent, so callers need just one check.
CNetLogic* Net()
{
    CGameNetMgr* pNet = GameNet();
    return pNet != nullptr ? pNet->GetNetLogic() : nullptr;
}

// The length counts the closing zero: "abc" goes in as 4 bytes, an empty text as 1, and the
// longest name NameFits accepts as 1024.
void PushText(_SDynamicNetPackage& pack, const std::string& strText)
{
    pack.PushDynamic(strText.c_str(), static_cast<unsigned short>(strText.size() + 1));
}

std::string Uuid()
{
    return CPlatform::GetInstance()->GetUUID();
}

std::string DeviceId()
{
    return CPlatform::GetInstance()->GetUniqueIdentifier();
}

std::string Ip()
{
    return CPlatform::GetInstance()->GetIpAddress();
}

// Falls back to 0 when the configuration is not there, so the channel field is still pushed and
// the fields after it keep their place.
int ChannelNumber()
{
    CGameLogicMgr* pLogic = Logic();
    return pLogic != nullptr && pLogic->GetGameConfigMgr() != nullptr
               ? pLogic->GetGameConfigMgr()->GetChannelInt(EChannelConfig_Channel)
               : 0;
}

// Without the configuration the version check still carries a well-formed version text, 0.0.0.0.
std::string ClientVersion()
{
    CGameLogicMgr* pLogic = Logic();
    return pLogic != nullptr && pLogic->GetConfigMgr() != nullptr ? pLogic->GetConfigMgr()->GetVersion()
                                                                  : std::string("0.0.0.0");
}

// Counts bytes, not characters: 341 characters of three bytes each make 1023 and pass, while 342
// make 1026 and are refused.
bool NameFits(const std::string& strName)
{
    return !strName.empty() && strName.size() <= MAX_NAME_BYTES;
}

// The head of the session logins: UUID, user, device unique id, IP, session.
void PushSessionHead(_SDynamicNetPackage& pack, const std::string& strUser, const std::string& strSession)
{
    PushText(pack, Uuid());
    PushText(pack, strUser);
    PushText(pack, DeviceId());
    PushText(pack, Ip());
    PushText(pack, strSession);
}

// The account logins' common part: UUID, user, password, flag, device id, OS type, channel,
// IP.
void PushAccountBody(_SDynamicNetPackage& pack, const std::string& strUuid, const std::string& strUser,
                     const std::string& strPassword, int nFlag, const std::string& strDeviceId, int nOsType,
                     int nChannel)
{
    PushText(pack, strUuid);
    PushText(pack, strUser);
    PushText(pack, strPassword);
    pack << nFlag;
    PushText(pack, strDeviceId);
    pack << nOsType << nChannel;
    PushText(pack, Ip());
}

// Common exit for the requests here except SendCreateName. bKeep and bShowWait go on to the net
// unchanged; SendLoginGame is the one caller that sets bKeep.
bool Send(unsigned short uMsgId, const _SDynamicNetPackage& pack, EConnectType eType, bool bKeep,
          bool bShowWait)
{
    CNetLogic* pNet = Net();
    if (pNet == nullptr)
        return false;
    // The bytes come from the static g_NetPack and only the length from pack. A second package
    // filled between building this one and sending it would replace its content.
    return pNet->SendNetMessage(uMsgId, _SDynamicNetPackage::g_NetPack, pack.GetLength(), eType, bKeep,
                                bShowWait);
}

// The account a login sends, remembered for the next start.
void RememberAccount(const char* szUserKey, const std::string& strUser, const char* szPasswordKey,
                     const std::string& strPassword)
{
    // Runs before the request is sent, so the stored account is the last one tried, not the last
    // one the server accepted. The caller picks the keys, which lets a bind store its account
    // apart from a login.
    engine::UserDefault* pStore = engine::UserDefault::getInstance();
    pStore->setStringForKey(szUserKey, strUser);
    pStore->setProtectedStringForKey(szPasswordKey, strPassword);
}

} // namespace

bool CLoginSend::SendLink(EConnectType eType)
{
    if (Log* pLog = Log::Current())
        pLog->WriteDebugLog(std::string("SendLink-ToGameServer"));
    return SendLinkMessage(REQUEST_LINK, eType);
}

bool CLoginSend::SendWorldLink(EConnectType eType)
{
    if (Log* pLog = Log::Current())
        pLog->WriteDebugLog(std::string("SendLink-ToWorldServer"));
    return SendLinkMessage(REQUEST_WORLD_LINK, eType);
}

// Game and world links differ only in the id; the body is the UUID alone. It is sent with neither
// the keep nor the wait flag.
bool CLoginSend::SendLinkMessage(unsigned short uMsgId, EConnectType eType)
{
    if (Net() == nullptr)
        return false;
    _SDynamicNetPackage pack;
    PushText(pack, Uuid());
    return Send(uMsgId, pack, eType, false, false);
}

// Goes out with EConnectType_New, while the logins that follow it use EConnectType_Check. The
// login methods ignore its result and send their own request either way.
bool CLoginSend::SendVersionCheck()
{
    _SDynamicNetPackage pack;
    PushText(pack, Uuid());
    PushText(pack, ClientVersion());
    return Send(REQUEST_VERSION_CHECK, pack, EConnectType_New, false, false);
}

bool CLoginSend::SendLoginGame(const std::string& strUser, const std::string& strPassword,
                               const std::string& strThird)
{
    (void)strThird;
    if (!NameFits(strUser))
        return false;
    // Placed after the name check, so a refused name starts no timing, sends no version check and
    // leaves the stored account as it was.
    CRequestSend::StartTime(ETimeLogType_Login, SOURCE_FILE, "SendLoginGame", __LINE__);
    // Must come before pack is filled, because the version check writes its own fields to the same
    // shared buffer.
    SendVersionCheck();
    _SDynamicNetPackage pack;
    PushText(pack, Uuid());
    PushText(pack, strUser);
    PushText(pack, strPassword);
    RememberAccount("UserName", strUser, "Password", strPassword);
    return Send(REQUEST_LOGIN, pack, EConnectType_Check, true, true);
}

bool CLoginSend::SendLoginGame_Tavrune(const std::string& strUser, const std::string& strPassword,
                                       const std::string& strVersion, int nFlag,
                                       const std::string& strDeviceId, int nOsType)
{
    (void)strVersion;
    SendVersionCheck();
    _SDynamicNetPackage pack;
    // The device id, flag and OS type are the caller's; the UUID and channel are looked up here.
    PushAccountBody(pack, Uuid(), strUser, strPassword, nFlag, strDeviceId, nOsType, ChannelNumber());
    RememberAccount("UserName", strUser, "Password", strPassword);
    return Send(REQUEST_LOGIN_TAVRUNE, pack, EConnectType_Check, false, true);
}

bool CLoginSend::SendLoginGame_TavruneSDK(const std::string& strUser, const std::string& strPassword,
                                          const std::string& strSession, int nChannel,
                                          const std::string& strPlatformId, int nFlag, int nOsType)
{
    (void)strPlatformId;
    SendVersionCheck();
    _SDynamicNetPackage pack;
    // Same layout as SendLoginGame_Tavrune up to the IP, with the session added as the last field.
    // Here the channel comes from the caller and the device id from the platform, the reverse of
    // that method.
    PushAccountBody(pack, Uuid(), strUser, strPassword, nFlag, DeviceId(), nOsType, nChannel);
    PushText(pack, strSession);
    RememberAccount("UserName", strUser, "Password", strPassword);
    return Send(REQUEST_LOGIN_TAVRUNE_SDK, pack, EConnectType_Check, false, true);
}

bool CLoginSend::SendBindGame(const std::string& strUuid, const std::string& strUser,
                              const std::string& strPassword, const std::string& strFourth)
{
    (void)strFourth;
    SendVersionCheck();
    _SDynamicNetPackage pack;
    // The UUID is the caller's, not the platform's own, and the flag is always 0.
    PushAccountBody(pack, strUuid, strUser, strPassword, 0, DeviceId(), CPlatform::GetInstance()->GetOsType(),
                    ChannelNumber());
    // The separate Temp keys leave the remembered UserName and Password untouched while the bind
    // is unanswered.
    RememberAccount("UserNameTemp", strUser, "PasswordTemp", strPassword);
    return Send(REQUEST_BIND, pack, EConnectType_Check, false, true);
}

// Takes the channel from the caller, where the XY and Tb logins use the configured one.
bool CLoginSend::SendLoginGame_SDK(const std::string& strUser, int nChannel, const std::string& strSession)
{
    return SendChannelLogin(REQUEST_LOGIN_SDK, strUser, strSession, nChannel);
}

// The session is the first parameter but the user is pushed first; both are strings, so a mix-up
// would compile. The device id is not sent, and the user name is not stored.
bool CLoginSend::SendLoginGame_91(const std::string& strSession, const std::string& strUser)
{
    SendVersionCheck();
    _SDynamicNetPackage pack;
    PushText(pack, Uuid());
    PushText(pack, strUser);
    PushText(pack, strSession);
    pack << ChannelNumber();
    PushText(pack, Ip());
    return Send(REQUEST_LOGIN_91, pack, EConnectType_Check, false, true);
}

bool CLoginSend::SendLoginGame_iTools(const std::string& strUser, int nValue, const std::string& strSession,
                                      const std::string& strAccountId)
{
    SendVersionCheck();
    _SDynamicNetPackage pack;
    // After the shared head come the value and the account id, in place of the channel and second
    // IP that SendChannelLogin adds.
    PushSessionHead(pack, strUser, strSession);
    pack << nValue;
    PushText(pack, strAccountId);
    engine::UserDefault::getInstance()->setStringForKey("UserName", strUser);
    return Send(REQUEST_LOGIN_ITOOLS, pack, EConnectType_Check, false, true);
}

// Body order is UUID, user, device id, IP, session, channel, IP. The address goes in twice, once
// within the head and once at the end. Only the user name is stored, since these logins carry a
// session and no password.
bool CLoginSend::SendChannelLogin(unsigned short uMsgId, const std::string& strUser,
                                  const std::string& strSession, int nChannel)
{
    SendVersionCheck();
    _SDynamicNetPackage pack;
    PushSessionHead(pack, strUser, strSession);
    pack << nChannel;
    PushText(pack, Ip());
    engine::UserDefault::getInstance()->setStringForKey("UserName", strUser);
    return Send(uMsgId, pack, EConnectType_Check, false, true);
}

bool CLoginSend::SendLoginGame_XY(const std::string& strUser, const std::string& strSession)
{
    return SendChannelLogin(REQUEST_LOGIN_XY, strUser, strSession, ChannelNumber());
}

bool CLoginSend::SendLoginGame_Tb(const std::string& strUser, const std::string& strSession)
{
    return SendChannelLogin(REQUEST_LOGIN_TB, strUser, strSession, ChannelNumber());
}

// The token takes the place the user has in the session head, and no session follows the IP, so
// PushSessionHead does not fit. With no user name at hand, nothing is stored.
bool CLoginSend::SendLoginGame_PP(const std::string& strToken)
{
    SendVersionCheck();
    _SDynamicNetPackage pack;
    PushText(pack, Uuid());
    PushText(pack, strToken);
    PushText(pack, DeviceId());
    PushText(pack, Ip());
    pack << ChannelNumber();
    PushText(pack, Ip());
    return Send(REQUEST_LOGIN_PP, pack, EConnectType_Check, false, true);
}

// Like the session head but without a user field: the device id comes straight after the UUID.
bool CLoginSend::SendLoginGame_KY(const std::string& strSession)
{
    SendVersionCheck();
    _SDynamicNetPackage pack;
    PushText(pack, Uuid());
    PushText(pack, DeviceId());
    PushText(pack, Ip());
    PushText(pack, strSession);
    pack << ChannelNumber();
    PushText(pack, Ip());
    return Send(REQUEST_LOGIN_KY, pack, EConnectType_Check, false, true);
}

bool CLoginSend::SendCreateName(const std::string& strName, EPlayerType eType)
{
    if (!NameFits(strName))
        return false;
    CRequestSend::StartTime(ETimeLogType_CreateName, SOURCE_FILE, "SendCreateName", __LINE__);
    // Uses the request helpers of CRequestSend in place of Net and Send, and sends no version
    // check. The net is fetched before the package is built, so a missing one ends the call early.
    CNetLogic* pNet = CRequestSend::BeginRequest(false);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    PushText(pack, strName);
    // The role type travels as 16 bits, unlike the int fields of the logins; widening it would
    // shift the IP behind it.
    pack << static_cast<unsigned short>(eType);
    PushText(pack, Ip());
    return CRequestSend::SendPack(pNet, REQUEST_CREATE_NAME, pack, false, true);
}

// Sends the device type as the only field, without a UUID or a version check ahead of it.
bool CLoginSend::SendLoginDeviceType()
{
    _SDynamicNetPackage pack;
    PushText(pack, CPlatform::GetInstance()->GetDeviceType());
    return Send(REQUEST_DEVICE_TYPE, pack, EConnectType_Check, false, true);
}
