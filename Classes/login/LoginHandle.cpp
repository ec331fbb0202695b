/*
 * Decodes the server's login replies and fills the player's data from them. RegistAllSysTemHandle
 * ties reply ids to methods; a method that loads player data reads the whole body into local
 * values first and applies them afterwards, so a refused body leaves the player's data as it was.
 * Reply 30002 brings a starting player in one body, while 30009 to 30014 each bring a part of an
 * existing one. Replies 30001, 30002 and 30015 end the login through FinishLogin. The Read helpers
 * share one package position, so their order is the wire order.
 */
#include "login/LoginHandle.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/UserDefault.h"

#include "Support/DynamicNetPackage.h"
#include "Support/Log.h"
#include "UI/framework/BackToLogin.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryHelper.h"
#include "core/MsgCenterMgr.h"
#include "core/Platform.h"
#include "core/ReplyLog.h"
#include "core/TDLogic.h"
#include "core/TimeLog.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "login/Account.h"
#include "login/GameSdk.h"
#include "login/LoginPrompts.h"
#include "login/LoginSend.h"
#include "player/BattleQueueHelper.h"
#include "player/CardData.h"
#include "social/FriendHelper.h"
#include "social/MailHelper.h"
#include "tables/ConfigMgr.h"
#include "tables/GameConfigMgr.h"
#include "tables/PlayerLevelParam.h"
#include "tutorial/NewbieInterface.h"
#include "tutorial/NewbieLogic.h"

namespace
{

// An id is used at registration and again in its method, which refuses any other id, so both
// places must agree.
const unsigned short REPLY_LOGIN = 30001;
const unsigned short REPLY_LOGIN_FIRST = 30002;
const unsigned short REPLY_CREATE_NAME = 30003;
const unsigned short REPLY_VERSION_LOW = 30004;
const unsigned short REPLY_ACCOUNT_ERROR = 30005;
const unsigned short REPLY_BACK_TO_LOGIN = 30006;
const unsigned short REPLY_ACCOUNT_ID = 30007;
const unsigned short REPLY_WORLD_LOGIN_SYNC = 30008;
const unsigned short REPLY_CARD = 30009;
const unsigned short REPLY_ITEM = 30010;
const unsigned short REPLY_PLAYER = 30011;
const unsigned short REPLY_FUBEN = 30012;
const unsigned short REPLY_TASK = 30013;
const unsigned short REPLY_PAY = 30014;
const unsigned short REPLY_LOGIN_OVER = 30015;
const unsigned short REPLY_FILTER_NAME = 30016;
const unsigned short REPLY_QUEUE_INFO = 30017;
const unsigned short REPLY_WORLD_BACK_TO_LOGIN = 33003;
const unsigned short REPLY_GIFT_EXCHANGE_ERROR = 33004;

// The fixed arrays of the series.
const int MAX_VALUES = 200;
// Used as the number of values in a buffer; ReadIntArray turns it into the codec's bound in bytes,
// here 300 * 4 = 1200.
const int MAX_STAGES = 300;
const int MAX_TIERS = 32;
// Classes are numbered from 1 in the calls below while the arrays start at 0, hence the nClass - 1
// lookups.
const int CLASS_COUNT = 8;
// Reply 30013 carries this many line-ups one after another with no leading count, so another
// number here would shift everything read after them.
const int SAVED_LINE_UPS = 14;
// One byte for each section in reply 30013, again without a count on the wire.
const int SECTION_COUNT = 5;
// The text sizes serve both as the length of the char buffers and as the bound given to
// PopDynamic, so buffer and bound must stay equal.
const unsigned short ID_TEXT_BYTES = 128;
const unsigned short NAME_TEXT_BYTES = 1024;

const int PROMPT_VERSION_LOW = 10;
const int PROMPT_ACCOUNT_ERROR = 11;
const int PROMPT_BIND_FAILED = 51;
const int PROMPT_NAME_FILTERED = 76;
const int TEXT_BACK_TO_LOGIN = 171;
const int TEXT_QUEUE = 255;
// Added to the code itself, so codes 2 to 8 lead to texts 401 to 407.
const int TEXT_GIFT_ERROR_BASE = 399;
const int TEXT_GIFT_ERROR_OTHER = 400;
const int SHOP_MAIN = 1;

const SReplyLog REPLY_LOG = {"CLoginHandle", "jni/../../Classes/LoginHandle"};

// Turns the codec's failure state into a reason for the log. Call it only after IsOk has returned
// false: the second text is also what an intact package would get.
std::string ShortText(const _SDynamicNetPackage& pack)
{
    return pack.IsShort() ? "the body ends early" : "a text or an array is longer than its bound";
}

// For example, "tier count" and 40 give "tier count 40 does not fit".
std::string CountText(const char* szWhat, long long nCount)
{
    return std::string(szWhat) + " " + std::to_string(nCount) + " does not fit";
}

// The one 4-byte value a short reply carries; false, after the refusal's line, when the
// body is not its own or too short.
bool ReadOneValue(const char* szFunction, unsigned short uId, unsigned short uOwn, void* pBody,
                  unsigned short uLength, int& nValue)
{
    if (!CHandleBase::IsReplyBody(uId, uOwn, pBody, uLength))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    // A read past the end shows in IsOk afterwards, not at the read itself, so callers must not
    // use nValue when this function returns false.
    nValue = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse(szFunction, ShortText(pack));
    return true;
}

// Falls back to an empty string while the logic manager or its config is absent, so callers need
// no null checks of their own.
std::string ChannelString()
{
    CGameLogicMgr* pLogic = Logic();
    return pLogic != nullptr && pLogic->GetGameConfigMgr() != nullptr
               ? pLogic->GetGameConfigMgr()->GetChannelString(EChannelConfig_Channel)
               : std::string();
}

// The same fallback as in ChannelString, for the analytics server's setting.
std::string AnalyticsServer()
{
    CGameLogicMgr* pLogic = Logic();
    return pLogic != nullptr && pLogic->GetGameConfigMgr() != nullptr
               ? pLogic->GetGameConfigMgr()->GetString(EGameConfig_AnalyticsServer)
               : std::string();
}

void SetAccountId(const std::string& strId)
{
    if (CAccount::m_pInstance != nullptr)
        CAccount::m_pInstance->SetAccountId(strId);
}

// Sent at the end of a login by 30002 or 30015 and after 30003; a login that ends by 30001 does
// not send it.
void SendDeviceType()
{
    CGameNetMgr* pNet = GameNet();
    if (pNet != nullptr && pNet->GetLoginSend() != nullptr)
        pNet->GetLoginSend()->SendLoginDeviceType();
}

void ReleaseScreen(EUIType eType)
{
    if (CUIManager* pUI = Screens())
        pUI->ReleaseUI(eType);
}

// A guest who bound an account is a guest no more once the next login answers.
void EndGuestMode(CPlayer* pPlayer)
{
    // A normal account leaves here, so the saved settings are written just when the mode really
    // changes.
    if (!pPlayer->IsGuest())
        return;
    // The flag exists twice, in the saved settings and in the player, and both copies have to
    // change together.
    engine::UserDefault::getInstance()->setIntegerForKey("Anonymity", 0);
    pPlayer->SetGuest(false);
}

// The end of a login by 30001, 30015 or 30002: the main screen, the login screens gone.
void FinishLogin()
{
    // Without a player the login screens are still closed.
    if (CPlayer* pPlayer = ThePlayer())
        pPlayer->LoadOver();
    ReleaseScreen(EUIType_LoginGameUI);
    ReleaseScreen(EUIType_CreatePlayerUI);
    HidePanelDirect(EUIType_LoginAccountUI);
    HidePanelDirect(EUIType_LoginRegisterUI);
}

// A counted int array into a zeroed buffer of nCapacity values: the number of values it
// carried, or -1 when the codec refused it.
int ReadIntArray(_SDynamicNetPackage& pack, int* pValues, int nCapacity)
{
    // The callers' buffers start uninitialised, so they are zeroed here; values past the carried
    // ones then read as 0.
    std::fill(pValues, pValues + nCapacity, 0);
    const unsigned short nBefore = pack.GetPos();
    // The bound is in bytes: 200 values pass as 800. The 16-bit cast holds for the largest
    // capacity in use, 300 values or 1200 bytes.
    if (!pack.PopDynamic<int>(pValues, static_cast<unsigned short>(nCapacity * 4)))
        return -1;
    // An array is a 2-byte length and then its data, so the distance moved less 2 is the data's
    // size. Five values move the position by 22, and (22 - 2) / 4 gives 5. The division drops
    // trailing bytes that do not fill a value.
    return (pack.GetPos() - nBefore - 2) / 4;
}

// A count of entries of nBytes each that the rest of the body must hold; 0 and below read
// as none. False for one that does not fit.
bool ReadEntryCount(_SDynamicNetPackage& pack, int nBytes, int& nCount)
{
    nCount = pack.Pop<int>();
    if (nCount < 0)
        nCount = 0;
    // Dividing the remaining bytes instead of multiplying the count avoids an overflow. With 40
    // bytes left and 8 bytes an entry, a count of 5 passes and 6 does not. Callers size their
    // vectors after this check, so the body's length limits how large they grow.
    return pack.IsOk() && nCount <= pack.GetRemain() / nBytes;
}

// n, then arrays of at most nCapacity values each, every one carrying at least n values.
struct SCountedArrays
{
    // Has to cover the longest list, the 4 + 2 * EQUIP_SLOT_COUNT arrays of Login_ReplyCard; 16
    // leaves room for six equipment slots.
    static const int MAX_ARRAYS = 16;

    // Keeps pointers and copies nothing: the buffers belong to the caller, must outlive this
    // object and must be listed in wire order.
    SCountedArrays(std::initializer_list<int*> arrays)
    {
        for (int* pValues : arrays)
            pArrays[nArrays++] = pValues;
    }

    int nCount = 0;
    int nArrays = 0;
    int* pArrays[MAX_ARRAYS] = {};
};

bool ReadCountedArrays(_SDynamicNetPackage& pack, int nCapacity, SCountedArrays& arrays, std::string& strWhy)
{
    // A negative count becomes 0, yet the arrays are still read, so the position stays right for
    // whatever follows them.
    arrays.nCount = std::max(0, pack.Pop<int>());
    if (!pack.IsOk())
    {
        strWhy = ShortText(pack);
        return false;
    }
    // A count equal to the capacity passes. Tested before the arrays are read, as none of them
    // could cover a larger one.
    if (arrays.nCount > nCapacity)
    {
        strWhy = CountText("count", arrays.nCount);
        return false;
    }
    for (int i = 0; i < arrays.nArrays; ++i)
    {
        int* pValues = arrays.pArrays[i];
        const int nCarried = ReadIntArray(pack, pValues, nCapacity);
        if (nCarried < 0)
        {
            strWhy = ShortText(pack);
            return false;
        }
        // Callers index all the arrays with the same i, so each must reach the count; otherwise
        // the zero filling would pass for data. With a count of 3 and arrays of 3, 3 and 2 values,
        // the last one refuses the reply with "count 3 does not fit an array of 2". Longer arrays
        // pass, and their surplus is ignored.
        if (arrays.nCount > nCarried)
        {
            strWhy = CountText("count", arrays.nCount) + " an array of " + std::to_string(nCarried);
            return false;
        }
    }
    return true;
}

struct SPair
{
    int nFirst = 0;
    int nSecond = 0;
};

struct STriple
{
    int nFirst = 0;
    int nSecond = 0;
    int nThird = 0;
};

// i32 k values, read in pairs {card id, position}.
bool ReadLineUp(_SDynamicNetPackage& pack, std::vector<SPair>& vPairs, std::string& strWhy)
{
    int nValues = pack.Pop<int>();
    if (!pack.IsOk())
    {
        strWhy = ShortText(pack);
        return false;
    }
    // The count is in single values, not pairs, so it must be even and the rest of the body must
    // hold 4 bytes for each. A count of 6 with 24 bytes left gives 3 pairs; a count of 5 is
    // refused, and 0 gives an empty line-up.
    if (nValues < 0 || nValues % 2 != 0 || nValues > pack.GetRemain() / 4)
    {
        strWhy = CountText("line-up count", nValues);
        return false;
    }
    vPairs.resize(static_cast<size_t>(nValues / 2));
    // The check above has shown that these bytes are there, so the loop needs none of its own.
    for (SPair& pair : vPairs)
        pack >> pair.nFirst >> pair.nSecond;
    return true;
}

// i32 n and n pairs {count type, count}, i32 m and m triples {task, state, progress}.
struct STasks
{
    std::vector<SPair> vCounts;
    std::vector<STriple> vCompletes;
};

bool ReadTasks(_SDynamicNetPackage& pack, STasks& tasks, std::string& strWhy)
{
    int nCount = 0;
    // 8 is the size of one pair and 12 below that of one triple; each must match what its loop
    // reads for an entry.
    if (!ReadEntryCount(pack, 8, nCount))
    {
        // Two failures end here: the count could not be read at all, or it was read and is too
        // large. The codec's state tells them apart for the log.
        strWhy = pack.IsOk() ? CountText("task count", nCount) : ShortText(pack);
        return false;
    }
    tasks.vCounts.resize(static_cast<size_t>(nCount));
    for (SPair& pair : tasks.vCounts)
        pack >> pair.nFirst >> pair.nSecond;
    if (!ReadEntryCount(pack, 12, nCount))
    {
        strWhy = pack.IsOk() ? CountText("task completion count", nCount) : ShortText(pack);
        return false;
    }
    tasks.vCompletes.resize(static_cast<size_t>(nCount));
    for (STriple& triple : tasks.vCompletes)
        pack >> triple.nFirst >> triple.nSecond >> triple.nThird;
    return true;
}

// Kept apart from ReadTasks so that nothing reaches the task manager before the caller has read
// the rest of its body.
void ApplyTasks(CTaskMgr* pTasks, const STasks& tasks)
{
    for (const SPair& pair : tasks.vCounts)
        pTasks->SetTaskCountData(pair.nFirst, pair.nSecond, -1);
    for (const STriple& triple : tasks.vCompletes)
        pTasks->SetTaskCompleteData(triple.nFirst, triple.nSecond, triple.nThird);
}

// The end of 30011 and 30002 that both share.
struct SLoginTail
{
    int nSwitch[3] = {0, 0, 0};
    char szRoleName[NAME_TEXT_BYTES] = {0};
    char szAccountId[ID_TEXT_BYTES] = {0};
    // Not filled by ReadLoginTail: the two reply readers pop it themselves right after the shared
    // tail.
    int nEnterValue = 0;
};

// Leaves the error check to its callers, which test IsOk once after their last field.
void ReadLoginTail(_SDynamicNetPackage& pack, SLoginTail& tail)
{
    pack >> tail.nSwitch[0] >> tail.nSwitch[1] >> tail.nSwitch[2];
    pack.PopDynamic<char>(tail.szRoleName, NAME_TEXT_BYTES);
    pack.PopDynamic<char>(tail.szAccountId, ID_TEXT_BYTES);
}

void ApplyLoginTail(CPlayer* pPlayer, const SLoginTail& tail)
{
    if (Logic() != nullptr && Logic()->GetConfigMgr() != nullptr)
        Logic()->GetConfigMgr()->SetServerSwitch(tail.nSwitch[0], tail.nSwitch[1], tail.nSwitch[2]);
    pPlayer->SetRoleName(tail.szRoleName);
    SetAccountId(tail.szAccountId);
}

// The SDK's enter-game report: the low 32 bits of the player id, the role name, the level,
// the reply's value and the chosen server's name.
void ReportEnterGame(CPlayer* pPlayer, int nEnterValue)
{
    // A player id of 0x100000005, for example, is reported as 5.
    const std::string strRoleId = std::to_string(static_cast<uint32_t>(pPlayer->GetPlayerId() & 0xFFFFFFFFu));
    // The level and the role name come from the player, not from the reply, so SetCurLevel and
    // ApplyLoginTail must have run before this report.
    const std::string strLevel = std::to_string(pPlayer->GetDynamicData()->GetCurLevel());
    const std::string strValue = std::to_string(nEnterValue);
    const std::string strServer = Logic() != nullptr ? Logic()->GetServerName() : std::string();
    // The pointers are needed just for the length of this call, because enterGameStat copies the
    // texts into strings of its own.
    sdk::GameSdk::enterGameStat(strRoleId.c_str(), pPlayer->GetRoleName().c_str(), strLevel.c_str(),
                                strValue.c_str(), strServer.c_str());
}

// Shared by 30011 and 30002. It reads the player id and the level back from the player, so both
// must be stored first.
void ReportLogin(CPlayer* pPlayer)
{
    CTDLogic* pAnalytics = CTDLogic::GetInstance();
    const int nLevel = pPlayer->GetDynamicData()->GetCurLevel();
    pAnalytics->Login(AnalyticsAccountId(), AnalyticsDate(), pPlayer->GetPlayerId(), AnalyticsServer(),
                      nLevel);
    pAnalytics->SetAccount(AnalyticsAccountId(), pPlayer->GetPlayerId(), AnalyticsServer(), nLevel);
}

} // namespace

// The methods for 30006 and 33003 are thin wrappers round BackToLoginReply, and those for 30001
// and 30015 both end in FinishLogin.
void CLoginHandle::RegistAllSysTemHandle()
{
    RegistHandle(REPLY_LOGIN, &CLoginHandle::Login_Reply);
    RegistHandle(REPLY_LOGIN_FIRST, &CLoginHandle::LoginFirst_Reply);
    RegistHandle(REPLY_CREATE_NAME, &CLoginHandle::CreateName);
    RegistHandle(REPLY_VERSION_LOW, &CLoginHandle::Login_Version_Low);
    RegistHandle(REPLY_ACCOUNT_ERROR, &CLoginHandle::Login_AccountError);
    RegistHandle(REPLY_BACK_TO_LOGIN, &CLoginHandle::S2C_BackToLogin);
    RegistHandle(REPLY_ACCOUNT_ID, &CLoginHandle::Login_AccountID);
    RegistHandle(REPLY_WORLD_LOGIN_SYNC, &CLoginHandle::Login_WorldLoginSync);
    RegistHandle(REPLY_CARD, &CLoginHandle::Login_ReplyCard);
    RegistHandle(REPLY_ITEM, &CLoginHandle::Login_ReplyItem);
    RegistHandle(REPLY_PLAYER, &CLoginHandle::Login_ReplyPlayer);
    RegistHandle(REPLY_FUBEN, &CLoginHandle::Login_ReplyFuben);
    RegistHandle(REPLY_TASK, &CLoginHandle::Login_ReplyTask);
    RegistHandle(REPLY_PAY, &CLoginHandle::Login_ReplyPay);
    RegistHandle(REPLY_LOGIN_OVER, &CLoginHandle::Login_ReplyOver);
    RegistHandle(REPLY_FILTER_NAME, &CLoginHandle::FilterName);
    RegistHandle(REPLY_QUEUE_INFO, &CLoginHandle::Login_QueueInfo);
    RegistHandle(REPLY_WORLD_BACK_TO_LOGIN, &CLoginHandle::W2C_BackToLogin);
    RegistHandle(REPLY_GIFT_EXCHANGE_ERROR, &CLoginHandle::W2C_GiftExchangeError);
}

bool CLoginHandle::Login_Reply(unsigned short uId, unsigned int, unsigned int, unsigned int, void*,
                               unsigned short)
{
    // Nothing is read from the body, so the id alone decides and an empty body is accepted.
    if (uId != REPLY_LOGIN)
        return false;
    FinishLogin();
    return true;
}

bool CLoginHandle::Login_ReplyOver(unsigned short uId, unsigned int, unsigned int, unsigned int, void*,
                                   unsigned short)
{
    if (uId != REPLY_LOGIN_OVER)
        return false;
    FinishLogin();
    // Beyond what 30001 does, this end of the login also hides the yes/no box and sends the device
    // type.
    HidePanelDirect(EUIType_MsgBoxYesNo);
    SendDeviceType();
    return true;
}

bool CLoginHandle::CreateName(unsigned short uId, unsigned int uWord0, unsigned int, unsigned int,
                              void* pBody, unsigned short uLength)
{
    // Init comes ahead of the checks here and in the handlers of 30011 and 30002, so it runs even
    // for a reply that is then refused.
    CTDLogic::GetInstance()->Init(ChannelString());
    CPlayer* pPlayer = ThePlayer();
    if (!CHandleBase::IsReplyBody(uId, REPLY_CREATE_NAME, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const uint64_t uPlayerId = pack.Pop<unsigned long long>();
    // This 4-byte value is not used; it is popped to bring the position to the account id that
    // follows.
    pack.Pop<int>();
    char szAccountId[ID_TEXT_BYTES] = {0};
    pack.PopDynamic<char>(szAccountId, ID_TEXT_BYTES);
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("CreateName", ShortText(pack));
    REPLY_LOG.EndTime(ETimeLogType_CreateName, "CreateName", __LINE__);
    // The role id comes from the first word passed beside the body, while the player id is the
    // 64-bit value read inside it.
    pPlayer->SetRoleId(uWord0);
    pPlayer->SetPlayerId(uPlayerId);
    SetAccountId(szAccountId);
    EndGuestMode(pPlayer);
    ReleaseScreen(EUIType_LoginGameUI);
    // The login does not end here: instead of FinishLogin the plot starts, so LoadOver is not
    // called and the create-player screen is not released.
    CNewbieInterface::GetInstance()->StartPlot();
    HidePanelDirect(EUIType_LoginAccountUI);
    HidePanelDirect(EUIType_LoginRegisterUI);
    SendDeviceType();
    return true;
}

bool CLoginHandle::Login_Version_Low(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                     void* pBody, unsigned short uLength)
{
    // The body must pass the check although nothing is read from it; the name filter's reply works
    // the same way.
    if (!CHandleBase::IsReplyBody(uId, REPLY_VERSION_LOW, pBody, uLength))
        return false;
    ShowLoginPrompt(PROMPT_VERSION_LOW);
    return true;
}

bool CLoginHandle::FilterName(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                              unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_FILTER_NAME, pBody, uLength))
        return false;
    ShowLoginPrompt(PROMPT_NAME_FILTERED);
    return true;
}

bool CLoginHandle::Login_AccountError(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                      void* pBody, unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_ACCOUNT_ERROR, pBody, uLength))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const unsigned char byCode = pack.Pop<unsigned char>();
    CPlayer* pPlayer = ThePlayer();
    if (byCode == 1)
    {
        ShowLoginPrompt(PROMPT_ACCOUNT_ERROR);
    }
    else if (byCode == 2)
    {
        if (pPlayer != nullptr)
            pPlayer->SetGuest(false);
        ShowLoginPrompt(PROMPT_BIND_FAILED);
    }
    else if (byCode == 3)
    {
        // The bind succeeded: the account it sent becomes the remembered one.
        engine::UserDefault* pStore = engine::UserDefault::getInstance();
        // Relies on the sender of the bind having stored the new name and password under the two
        // Temp keys. The password is read and written with the protected calls, so it never lands
        // in a plain entry here.
        pStore->setStringForKey("UserName", pStore->getStringForKey("UserNameTemp"));
        pStore->setProtectedStringForKey("Password", pStore->getProtectedStringForKey("PasswordTemp"));
        pStore->setIntegerForKey("Anonymity", 0);
    }
    const int nStrategy = CPlatform::GetInstance()->GetLoginStrategy();
    // Strategies 4 to 8 show the account login again unless the code was 3, the success. A code
    // without a branch above, such as 9, gives no prompt but still opens it.
    if (byCode != 3 && nStrategy >= 4 && nStrategy <= 8)
        CPlatform::GetInstance()->ShowLoginAccount();
    return true;
}

bool CLoginHandle::Login_QueueInfo(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                   unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_QUEUE_INFO, pBody, uLength))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nFirst = pack.Pop<int>();
    const int nSecond = pack.Pop<int>();
    const int nThird = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("Login_QueueInfo", ShortText(pack));
    // The three numbers go to the text in wire order, so text 255 must use its arguments in that
    // order.
    ShowLoginMessage(TEXT_QUEUE, CFormatArgs{nFirst, nSecond, nThird});
    return true;
}

void CLoginHandle::_BackToLogin(int nReason)
{
    // Reasons 1 and 2 put up a prompt first; any other value, 0 and negative ones included, sends
    // the player back at once. The return stands outside the helper's null check, so these two
    // reasons never fall through to the direct way back.
    if (nReason == 1 || nReason == 2)
    {
        CGameLogicMgr* pLogic = Logic();
        if (pLogic != nullptr && pLogic->GetMsgYesNoHelper() != nullptr)
        {
            CBackToLogin* pPrompt = CBackToLogin::Create(std::string());
            pPrompt->PromptParam(TEXT_BACK_TO_LOGIN);
            pLogic->GetMsgYesNoHelper()->PromptInfo(pPrompt);
        }
        return;
    }
    if (CPlayer* pPlayer = ThePlayer())
        pPlayer->BackToLogin();
}

bool CLoginHandle::S2C_BackToLogin(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                   unsigned short uLength)
{
    return BackToLoginReply("S2C_BackToLogin", uId, REPLY_BACK_TO_LOGIN, pBody, uLength);
}

bool CLoginHandle::W2C_BackToLogin(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                   unsigned short uLength)
{
    return BackToLoginReply("W2C_BackToLogin", uId, REPLY_WORLD_BACK_TO_LOGIN, pBody, uLength);
}

// The common path of 30006 and 33003. uOwn is the id the calling method answers for, and
// szFunction serves just to name that method in the refusal's log line.
bool CLoginHandle::BackToLoginReply(const char* szFunction, unsigned short uId, unsigned short uOwn,
                                    void* pBody, unsigned short uLength)
{
    int nReason = 0;
    if (!ReadOneValue(szFunction, uId, uOwn, pBody, uLength, nReason))
        return false;
    _BackToLogin(nReason);
    return true;
}

bool CLoginHandle::Login_AccountID(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                   unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_ACCOUNT_ID, pBody, uLength))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    char szRoleId[ID_TEXT_BYTES] = {0};
    pack.PopDynamic<char>(szRoleId, ID_TEXT_BYTES);
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("Login_AccountID", ShortText(pack));
    // Goes into the saved settings under "RoleId" as text; neither the player nor CAccount is
    // changed by this reply.
    engine::UserDefault::getInstance()->setStringForKey("RoleId", szRoleId);
    return true;
}

bool CLoginHandle::Login_WorldLoginSync(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                        void* pBody, unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    int nWorldId = 0;
    if (pPlayer == nullptr ||
        !ReadOneValue("Login_WorldLoginSync", uId, REPLY_WORLD_LOGIN_SYNC, pBody, uLength, nWorldId))
        return false;
    // Read as a signed int and kept unsigned, so ids above 0x7FFFFFFF survive: a value read as -1
    // is stored as 4294967295.
    pPlayer->SetWorldId(static_cast<uint32_t>(nWorldId));
    return true;
}

bool CLoginHandle::W2C_GiftExchangeError(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                         void* pBody, unsigned short uLength)
{
    int nCode = 0;
    if (!ReadOneValue("W2C_GiftExchangeError", uId, REPLY_GIFT_EXCHANGE_ERROR, pBody, uLength, nCode))
        return false;
    // The code is unsigned on the wire: only 2 to 8 have texts of their own.
    const unsigned int uCode = static_cast<unsigned int>(nCode);
    // Code 5 gives text 404. Codes 0, 1 and 9 give text 400, and so does a value read as -1, which
    // is 4294967295 once unsigned.
    ShowLoginMessage(uCode >= 2 && uCode <= 8 ? TEXT_GIFT_ERROR_BASE + nCode : TEXT_GIFT_ERROR_OTHER);
    return true;
}

namespace
{

// Reply 30011 as received.
struct SPlayerReply
{
    uint64_t uPlayerId = 0;
    int nLevel = 0;
    int nThew = 0;
    int nExp = 0;
    uint64_t uGold = 0;
    int nRune = 0;
    // Held in wire order without names; Login_ReplyPlayer gives each its meaning by index, so a
    // change in the reply's order must be made there too.
    int nValues[15] = {0};
    uint64_t uServerTime = 0;
    int nSignInDays = 0;
    int nLastSignInDay = 0;
    int nNewbieStep = 0;
    std::vector<int> vSteps;
    SLoginTail tail;
};

bool ReadPlayerReply(_SDynamicNetPackage& pack, SPlayerReply& reply, std::string& strWhy)
{
    // These reads go unchecked until the step count, where ReadEntryCount also reports a body that
    // ended in one of the earlier fields.
    pack >> reply.uPlayerId >> reply.nLevel >> reply.nThew >> reply.nExp >> reply.uGold >> reply.nRune;
    for (int& nValue : reply.nValues)
        pack >> nValue;
    pack >> reply.uServerTime >> reply.nSignInDays >> reply.nLastSignInDay >> reply.nNewbieStep;
    int nSteps = 0;
    if (!ReadEntryCount(pack, 4, nSteps))
    {
        strWhy = pack.IsOk() ? CountText("tutorial step count", nSteps) : ShortText(pack);
        return false;
    }
    reply.vSteps.resize(static_cast<size_t>(nSteps));
    for (int& nStep : reply.vSteps)
        pack >> nStep;
    ReadLoginTail(pack, reply.tail);
    pack >> reply.tail.nEnterValue;
    // One check covers the shared tail and the enter value behind it.
    if (!pack.IsOk())
    {
        strWhy = ShortText(pack);
        return false;
    }
    return true;
}

// Reply 30002 as received.
struct SFirstReply
{
    uint64_t uPlayerId = 0;
    uint64_t uGold = 0;
    uint64_t uRune = 0;
    int nArenaEntries = 0;
    int nFinalEntries = 0;
    int nCoupon = 0;
    int nLeaguePoints = 0;
    int nPvpCoin = 0;
    int nCrusadeCoin = 0;
    uint64_t uServerTime = 0;
    // The arrays start uninitialised; ReadIntArray zeroes each one just before filling it, so read
    // them only after ReadFirstReply has succeeded.
    int nCardIds[MAX_VALUES];
    int nCardLevels[MAX_VALUES];
    int nCardStars[MAX_VALUES];
    // Points into this same object, so an SFirstReply must be filled and used in place: a copy's
    // pointers would still lead to the original's arrays.
    SCountedArrays cards{nCardIds, nCardLevels, nCardStars};
    int nItemIds[MAX_VALUES];
    int nItemCounts[MAX_VALUES];
    SCountedArrays items{nItemIds, nItemCounts};
    std::vector<SPair> vLineUp;
    STasks tasks;
    uint64_t uFreeDrawTime = 0;
    SLoginTail tail;
};

bool ReadFirstReply(_SDynamicNetPackage& pack, SFirstReply& reply, std::string& strWhy)
{
    pack >> reply.uPlayerId >> reply.uGold >> reply.uRune >> reply.nArenaEntries >> reply.nFinalEntries >>
        reply.nCoupon >> reply.nLeaguePoints >> reply.nPvpCoin >> reply.nCrusadeCoin >> reply.uServerTime;
    // The chain follows the wire order, cards, items, line-up and tasks, and stops at the first
    // part that fails, whose reason is then in strWhy.
    if (!ReadCountedArrays(pack, MAX_VALUES, reply.cards, strWhy) ||
        !ReadCountedArrays(pack, MAX_VALUES, reply.items, strWhy) ||
        !ReadLineUp(pack, reply.vLineUp, strWhy) || !ReadTasks(pack, reply.tasks, strWhy))
        return false;
    pack >> reply.uFreeDrawTime;
    ReadLoginTail(pack, reply.tail);
    pack >> reply.tail.nEnterValue;
    if (!pack.IsOk())
    {
        strWhy = ShortText(pack);
        return false;
    }
    return true;
}

} // namespace

bool CLoginHandle::Login_ReplyPlayer(unsigned short uId, unsigned int uWord0, unsigned int, unsigned int,
                                     void* pBody, unsigned short uLength)
{
    CTDLogic::GetInstance()->Init(ChannelString());
    CPlayer* pPlayer = ThePlayer();
    if (!CHandleBase::IsReplyBody(uId, REPLY_PLAYER, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    SPlayerReply reply;
    std::string strWhy;
    if (!ReadPlayerReply(pack, reply, strWhy))
        return REPLY_LOG.Refuse("Login_ReplyPlayer", strWhy);

    pPlayer->SetRoleId(uWord0);
    EndGuestMode(pPlayer);
    pPlayer->ResetMem();

    CDynamicData* pNumbers = pPlayer->GetDynamicData();
    pPlayer->SetPlayerId(reply.uPlayerId);
    pNumbers->SetCurLevel(reply.nLevel);
    pNumbers->SetCurThew(reply.nThew);
    pNumbers->SetSlot(CDynamicData::SLOT_EXP, reply.nExp);
    pNumbers->SetGold(reply.uGold);
    pNumbers->SetSlot(CDynamicData::SLOT_RUNE, reply.nRune);
    // The indexes below are positions on the wire, and the targets differ: most values go to
    // numbered slots, others to the PVP, arena and trial parts.
    const int* pValues = reply.nValues;
    pNumbers->SetSlot(CDynamicData::SLOT_THEW_BUY, pValues[0]);
    pNumbers->SetSlot(CDynamicData::SLOT_GOLD_BUY, pValues[1]);
    pNumbers->SetSlot(CDynamicData::SLOT_LOGIN_RESERVED, pValues[2]);
    pNumbers->SetSlot(CDynamicData::SLOT_VIP_LEVEL, pValues[3]);
    pNumbers->SetSlot(CDynamicData::SLOT_VIP_EXP, pValues[4]);
    // Goes into no slot; it is held back for BeginThewRestore further down.
    const int nThewSeconds = pValues[5];
    pNumbers->SetSlot(CDynamicData::SLOT_ARENA_ENTRIES, pValues[6]);
    pPlayer->m_PVPCom.SetVipChallengeCount(pValues[7]);
    pNumbers->SetSlot(CDynamicData::SLOT_FINAL_ENTRIES, pValues[8]);
    pNumbers->SetSlot(CDynamicData::SLOT_COUPON, pValues[9]);
    pPlayer->GetArenaHelper()->SetArenaPoint(pValues[10]);
    pPlayer->m_PVPCom.SetPvpCoin(pValues[11]);
    pPlayer->GetTrialCom()->SetCrusadeCoin(pValues[12]);
    pNumbers->SetSlot(CDynamicData::SLOT_FUBEN_RESET_BUY, pValues[13]);
    pNumbers->SetSlot(CDynamicData::SLOT_NOVICE_QUESTIONS, pValues[14]);
    // Done ahead of the sign-in, thew and report calls, so any of them that asks the time manager
    // finds it already set to the server's time.
    if (Logic() != nullptr && Logic()->GetTimeMgr() != nullptr)
        Logic()->GetTimeMgr()->SetTimeOffset(reply.uServerTime);
    pPlayer->GetSignInMgr()->SetSignInDays(reply.nSignInDays);
    pPlayer->GetSignInMgr()->SetLastSignInDay(reply.nLastSignInDay);
    pNumbers->SetSlot(CDynamicData::SLOT_NEWBIE_STEP, reply.nNewbieStep);

    CNewbieLogic* pNewbie = Logic() != nullptr ? Logic()->GetNewbieLogic() : nullptr;
    for (int nStep : reply.vSteps)
    {
        if (pNewbie != nullptr)
            pNewbie->AddSpacialStep(nStep);
    }

    CThewHelper* pThew = pPlayer->GetThewHelper();
    pThew->ClearThewParam();
    // Placed after the new level and thew are stored, so the check does not run on the former
    // values. When it fails, the restore begins with the seconds from pValues[5].
    if (pThew->CheckCurThew())
        PostMsg("Main_ThewEnough");
    else
        pThew->BeginThewRestore(static_cast<float>(nThewSeconds));

    // The order matters: this stores the role name that ReportEnterGame then reads back from the
    // player.
    ApplyLoginTail(pPlayer, reply.tail);
    ReportEnterGame(pPlayer, reply.tail.nEnterValue);
    ReportLogin(pPlayer);
    return true;
}

bool CLoginHandle::LoginFirst_Reply(unsigned short uId, unsigned int uWord0, unsigned int, unsigned int,
                                    void* pBody, unsigned short uLength)
{
    CTDLogic::GetInstance()->Init(ChannelString());
    // The level 1 record supplies the starting thew, which the reply does not carry; without the
    // record the reply is refused before its body is read.
    const PlayerLevelParam* pFirstLevel = FindRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, 1);
    CPlayer* pPlayer = ThePlayer();
    if (pFirstLevel == nullptr || !CHandleBase::IsReplyBody(uId, REPLY_LOGIN_FIRST, pBody, uLength) ||
        pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    // The arrays are fixed buffers on the stack: the reply allocates nothing for them.
    SFirstReply reply;
    std::string strWhy;
    if (!ReadFirstReply(pack, reply, strWhy))
        return REPLY_LOG.Refuse("LoginFirst_Reply", strWhy);

    // Runs before any of the reply's values are written, so it cannot undo them.
    pPlayer->ResetMem();
    // Reached only when the body has been read in full, so a refused reply does not end the
    // login's timing.
    REPLY_LOG.EndTime(ETimeLogType_Login, "LoginFirst_Reply", __LINE__);
    EndGuestMode(pPlayer);
    pPlayer->SetRoleId(uWord0);

    CDynamicData* pNumbers = pPlayer->GetDynamicData();
    pPlayer->SetPlayerId(reply.uPlayerId);
    pNumbers->SetGold(reply.uGold);
    // This reply carries the value in 64 bits and the slot takes an int, so the low 32 bits are
    // kept: 0x100000003 becomes 3. Reply 30011 sends it as an int.
    pNumbers->SetSlot(CDynamicData::SLOT_RUNE, static_cast<int>(reply.uRune & 0xFFFFFFFFu));
    pNumbers->SetSlot(CDynamicData::SLOT_ARENA_ENTRIES, reply.nArenaEntries);
    pNumbers->SetSlot(CDynamicData::SLOT_FINAL_ENTRIES, reply.nFinalEntries);
    pNumbers->SetSlot(CDynamicData::SLOT_COUPON, reply.nCoupon);
    pPlayer->GetArenaHelper()->SetArenaPoint(reply.nLeaguePoints);
    pPlayer->m_PVPCom.SetPvpCoin(reply.nPvpCoin);
    pPlayer->GetTrialCom()->SetCrusadeCoin(reply.nCrusadeCoin);
    if (Logic() != nullptr && Logic()->GetTimeMgr() != nullptr)
        Logic()->GetTimeMgr()->SetTimeOffset(reply.uServerTime);
    // The reply has no level, thew or experience of its own: the player starts at level 1, with
    // that level's maximum thew and no experience.
    pNumbers->SetCurLevel(1);
    pNumbers->SetCurThew(pFirstLevel->GetMaxThew());
    pNumbers->SetSlot(CDynamicData::SLOT_EXP, 0);

    CCardContainer* pCards = pPlayer->GetCardContainer();
    for (int i = 0; i < reply.cards.nCount; ++i)
    {
        CCardData* pCard = pCards->AddCard(reply.nCardIds[i], reply.nCardLevels[i], reply.nCardStars[i], true,
                                           EAddCardSource_Default);
        // A card that the container does not return is skipped, and the rest of the list is still
        // loaded.
        if (pCard == nullptr)
            continue;
        pCard->SetExp(0);
        pCard->RefreshProperty();
    }
    CPropsContainer* pBag = pPlayer->GetPropsContainer();
    for (int i = 0; i < reply.items.nCount; ++i)
        pBag->AddProps(reply.nItemIds[i], reply.nItemCounts[i], EItemSource_Default);

    std::vector<int> vCardIds;
    for (const SPair& pair : reply.vLineUp)
    {
        // The pair is {card id, position} while the call takes the position first, hence the
        // swapped order.
        pPlayer->GetBattleQueue()->SetBattleCardParam(pair.nSecond, pair.nFirst);
        vCardIds.push_back(pair.nFirst);
    }
    CBattleQueueHelper* pQueues = Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
    if (pQueues != nullptr)
    {
        // front() needs at least one element, so an empty line-up skips the sort and queue 1 is
        // set to an empty list.
        std::vector<int> vSorted;
        if (!vCardIds.empty())
            pQueues->SortBattleQueue(vSorted, vCardIds, vCardIds.front());
        pQueues->SetBattleQueue(1, vSorted);
    }

    CTaskMgr* pTasks = pPlayer->GetTaskMgr();
    ApplyTasks(pTasks, reply.tasks);
    // Marked as loaded after the data is in, with the search for completed tasks last, so that it
    // sees all of it.
    pTasks->SetLoaded(true);
    pTasks->RefreshIsHaveCompleteTask();

    // All classes begin at 1 here, whereas Login_ReplyTask takes the values from its body or uses
    // -1.
    for (int nClass = 1; nClass <= CLASS_COUNT; ++nClass)
        pPlayer->GetNewExamLogic()->InitExamParam(nClass, 1);

    ApplyLoginTail(pPlayer, reply.tail);
    ReportEnterGame(pPlayer, reply.tail.nEnterValue);
    pNumbers->SetSlot(CDynamicData::SLOT_FREE_DRAW_TIME, static_cast<int>(reply.uFreeDrawTime & 0xFFFFFFFFu));

    pPlayer->m_IndividualStatistics.ClearStatisticalData();
    // Comes after the cards, items, tasks and numbers are in place, since it hands the game over
    // to the main screen.
    FinishLogin();

    CTDLogic* pAnalytics = CTDLogic::GetInstance();
    // These two reports, of the new player and of the registration, are made in this method alone;
    // ReportLogin then adds the ones that 30011 also sends.
    pAnalytics->CreatePlayerSuccess(AnalyticsAccountId(), AnalyticsDate(), pPlayer->GetPlayerId(),
                                    pPlayer->GetRoleName());
    pAnalytics->Regist(AnalyticsAccountId(), pPlayer->GetPlayerId(), AnalyticsServer(),
                       pNumbers->GetCurLevel());
    ReportLogin(pPlayer);
    SendDeviceType();
    return true;
}

bool CLoginHandle::Login_ReplyCard(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                   unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    if (!CHandleBase::IsReplyBody(uId, REPLY_CARD, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    // Card ids, levels, stars, exps, then an id and a level array per equipment slot.
    static const int ARRAYS = 4 + 2 * CCardData::EQUIP_SLOT_COUNT;
    // A row holds one kind of value and a column one card, so card i is put together from entry i
    // of every row.
    int nValues[ARRAYS][MAX_VALUES];
    // The pointers are added in a loop because the number of rows depends on EQUIP_SLOT_COUNT; row
    // order is wire order.
    SCountedArrays cards{};
    for (int i = 0; i < ARRAYS; ++i)
        cards.pArrays[cards.nArrays++] = nValues[i];
    std::string strWhy;
    if (!ReadCountedArrays(pack, MAX_VALUES, cards, strWhy))
        return REPLY_LOG.Refuse("Login_ReplyCard", strWhy);
    CCardContainer* pCards = pPlayer->GetCardContainer();
    for (int i = 0; i < cards.nCount; ++i)
    {
        CCardData* pCard = pCards->AddCard(cards.pArrays[0][i], cards.pArrays[1][i], cards.pArrays[2][i],
                                           true, EAddCardSource_Default);
        if (pCard == nullptr)
            continue;
        pCard->SetExp(cards.pArrays[3][i]);
        // Slot 0 takes its id from row 4 and its level from row 5, slot 1 from rows 6 and 7, and
        // so on.
        for (int nSlot = 0; nSlot < CCardData::EQUIP_SLOT_COUNT; ++nSlot)
            pCard->LoadEquip(nSlot, cards.pArrays[4 + 2 * nSlot][i], cards.pArrays[5 + 2 * nSlot][i]);
        // Left until the experience and all the equipment are loaded, so the refresh works on the
        // complete card.
        pCard->RefreshProperty();
    }
    return true;
}

bool CLoginHandle::Login_ReplyItem(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                   unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    if (!CHandleBase::IsReplyBody(uId, REPLY_ITEM, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    int nItemIds[MAX_VALUES];
    int nItemCounts[MAX_VALUES];
    SCountedArrays items{nItemIds, nItemCounts};
    std::vector<SPair> vLineUp;
    std::string strWhy;
    // Both parts are read before either is applied, so a bad line-up also keeps the items out of
    // the bag.
    if (!ReadCountedArrays(pack, MAX_VALUES, items, strWhy) || !ReadLineUp(pack, vLineUp, strWhy))
        return REPLY_LOG.Refuse("Login_ReplyItem", strWhy);
    CPropsContainer* pBag = pPlayer->GetPropsContainer();
    for (int i = 0; i < items.nCount; ++i)
        pBag->AddProps(nItemIds[i], nItemCounts[i], EItemSource_Default);
    pPlayer->GetCardContainer()->ChangeCardState();
    // Emptied first, so that a position the reply does not name cannot keep a former card.
    pPlayer->GetBattleQueue()->ResetQueue();
    for (const SPair& pair : vLineUp)
        pPlayer->GetBattleQueue()->SetBattleCardParam(pair.nSecond, pair.nFirst);
    return true;
}

bool CLoginHandle::Login_ReplyFuben(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                    unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    if (!CHandleBase::IsReplyBody(uId, REPLY_FUBEN, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    // Row 0 holds the stage ids, row 1 the entry numbers and row 2 the stars, as the calls at the
    // end use them.
    int nValues[3][MAX_STAGES];
    SCountedArrays stages{nValues[0], nValues[1], nValues[2]};
    std::string strWhy;
    if (!ReadCountedArrays(pack, MAX_STAGES, stages, strWhy))
        return REPLY_LOG.Refuse("Login_ReplyFuben", strWhy);

    struct SChapter
    {
        int nId = 0;
        int nTiers = 0;
        int nTier[MAX_TIERS];
        int nTaken[MAX_TIERS];
    };
    int nChapters = 0;
    // A chapter holds its id and its tier count at least.
    if (!ReadEntryCount(pack, 8, nChapters))
        return REPLY_LOG.Refuse("Login_ReplyFuben",
                                pack.IsOk() ? CountText("chapter count", nChapters) : ShortText(pack));
    std::vector<SChapter> vChapters(static_cast<size_t>(nChapters));
    for (SChapter& chapter : vChapters)
    {
        pack >> chapter.nId >> chapter.nTiers;
        std::fill(chapter.nTier, chapter.nTier + MAX_TIERS, 0);
        std::fill(chapter.nTaken, chapter.nTaken + MAX_TIERS, 0);
        // Checked for each chapter, because the tier count just read decides whether two arrays
        // follow.
        if (!pack.IsOk())
            return REPLY_LOG.Refuse("Login_ReplyFuben", ShortText(pack));
        // A chapter without tiers has no arrays on the wire, so reading them would eat into the
        // next chapter. It stays in the list, but the loop that applies the rewards makes no pass
        // for it, even when the count is negative.
        if (chapter.nTiers <= 0)
            continue;
        if (chapter.nTiers > MAX_TIERS)
            return REPLY_LOG.Refuse("Login_ReplyFuben", CountText("tier count", chapter.nTiers));
        const int nTiers = ReadIntArray(pack, chapter.nTier, MAX_TIERS);
        const int nTaken = ReadIntArray(pack, chapter.nTaken, MAX_TIERS);
        if (nTiers < 0 || nTaken < 0)
            return REPLY_LOG.Refuse("Login_ReplyFuben", ShortText(pack));
        // Both arrays must reach the tier count: 3 tiers with arrays of 3 and 2 values refuse the
        // whole reply.
        if (chapter.nTiers > nTiers || chapter.nTiers > nTaken)
            return REPLY_LOG.Refuse("Login_ReplyFuben", CountText("tier count", chapter.nTiers));
    }

    CFubenMgr* pFuben = pPlayer->GetFubenMgr();
    for (int i = 0; i < stages.nCount; ++i)
    {
        pFuben->SetFubenBaseStar(stages.pArrays[0][i], stages.pArrays[2][i]);
        pFuben->SetFubenBaseEnterNum(stages.pArrays[0][i], stages.pArrays[1][i]);
    }
    for (const SChapter& chapter : vChapters)
    {
        for (int i = 0; i < chapter.nTiers; ++i)
            pFuben->SetFubenStarReward(chapter.nId, chapter.nTier[i], chapter.nTaken[i]);
    }
    return true;
}

bool CLoginHandle::Login_ReplyTask(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                   unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    if (!CHandleBase::IsReplyBody(uId, REPLY_TASK, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nFriendPoints = pack.Pop<int>();
    const int nAcceptFriend = pack.Pop<int>();
    const int nExamFlag = pack.Pop<int>();
    int nExam[CLASS_COUNT];
    // With a flag of 0 the body leaves out the eight indexes, and every class is then set up with
    // -1.
    std::fill(nExam, nExam + CLASS_COUNT, -1);
    if (nExamFlag != 0)
    {
        for (int& nIndex : nExam)
            pack >> nIndex;
    }
    unsigned char bySections[SECTION_COUNT] = {0};
    for (unsigned char& bySection : bySections)
        pack >> bySection;
    std::vector<int> vLineUps[SAVED_LINE_UPS];
    std::string strWhy;
    for (std::vector<int>& vLineUp : vLineUps)
    {
        int nCards = 0;
        // Each line-up has a count of its own, so even an empty one takes 4 bytes. An empty list
        // is also stored below and replaces what the helper held.
        if (!ReadEntryCount(pack, 4, nCards))
            return REPLY_LOG.Refuse("Login_ReplyTask",
                                    pack.IsOk() ? CountText("saved line-up count", nCards) : ShortText(pack));
        vLineUp.resize(static_cast<size_t>(nCards));
        for (int& nCard : vLineUp)
            pack >> nCard;
    }
    const int nLineUpInUse = pack.Pop<int>();
    STasks tasks;
    if (!ReadTasks(pack, tasks, strWhy))
        return REPLY_LOG.Refuse("Login_ReplyTask", strWhy);
    char szSignature[NAME_TEXT_BYTES] = {0};
    pack.PopDynamic<char>(szSignature, NAME_TEXT_BYTES);
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("Login_ReplyTask", ShortText(pack));

    CDynamicData* pNumbers = pPlayer->GetDynamicData();
    pNumbers->SetSlot(CDynamicData::SLOT_FRIEND_POINT, nFriendPoints);
    pNumbers->SetAcceptFriendApply(nAcceptFriend != 0);
    for (int nClass = 1; nClass <= CLASS_COUNT; ++nClass)
        pPlayer->GetNewExamLogic()->InitExamParam(nClass, nExam[nClass - 1]);
    // Sections are passed on from 0, unlike the classes above and the line-ups below, which count
    // from 1.
    for (int nSection = 0; nSection < SECTION_COUNT; ++nSection)
        pPlayer->GetSignInMgr()->SetAddUpRewardStatus(nSection, bySections[nSection] != 0);
    if (CBattleQueueHelper* pQueues = Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr)
    {
        // The first line-up of the body becomes queue 1 and the last one queue 14.
        for (int i = 0; i < SAVED_LINE_UPS; ++i)
            pQueues->SetBattleQueue(i + 1, vLineUps[i]);
        // Set after all the queues, so the index in use refers to data that is already loaded.
        pQueues->SetNowBattleQueueIndex(nLineUpInUse);
    }
    // SetLoaded and the search for completed tasks are left to Login_ReplyPay, which therefore
    // expects this reply to have been handled before it.
    ApplyTasks(pPlayer->GetTaskMgr(), tasks);
    pNumbers->SetSignature(szSignature);
    return true;
}

bool CLoginHandle::Login_ReplyPay(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                  unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    if (!CHandleBase::IsReplyBody(uId, REPLY_PAY, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nUnreadMail = pack.Pop<int>();
    const int nFriendApplies = pack.Pop<int>();
    // One pair for each class, in class order and without a count: class 1 is entry 0 and class 8
    // is entry 7.
    SPair answers[CLASS_COUNT];
    for (SPair& pair : answers)
        pack >> pair.nFirst >> pair.nSecond;
    const uint64_t uShopFlushTime = pack.Pop<unsigned long long>();
    const uint64_t uFreeDrawTime = pack.Pop<unsigned long long>();
    int nPacks = 0;
    if (!ReadEntryCount(pack, 8, nPacks))
        return REPLY_LOG.Refuse("Login_ReplyPay",
                                pack.IsOk() ? CountText("recharge count", nPacks) : ShortText(pack));
    std::vector<SPair> vPacks(static_cast<size_t>(nPacks));
    for (SPair& pair : vPacks)
        pack >> pair.nFirst >> pair.nSecond;
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("Login_ReplyPay", ShortText(pack));

    CGameLogicMgr* pLogic = Logic();
    // Each helper is tested by itself, so a missing one loses just its own number.
    if (pLogic != nullptr && pLogic->GetMailHelper() != nullptr)
        pLogic->GetMailHelper()->SetNoReadMailNum(nUnreadMail);
    if (pLogic != nullptr && pLogic->GetFriendHelper() != nullptr)
        pLogic->GetFriendHelper()->SetFriendApplyNum(nFriendApplies);
    // Finishes what Login_ReplyTask began: that reply fills in the tasks, and from here they count
    // as loaded.
    pPlayer->GetTaskMgr()->SetLoaded(true);
    pPlayer->GetTaskMgr()->RefreshIsHaveCompleteTask();
    // Comes after the mail, friend and task values are set, so the update can take them into
    // account.
    if (pLogic != nullptr && pLogic->GetMainSecondaryHelper() != nullptr)
        pLogic->GetMainSecondaryHelper()->UpdataMainPageRedPoint();
    // Cleared before the eight classes are filled; the other way round it would wipe them again.
    pPlayer->m_IndividualStatistics.ClearStatisticalData();
    for (int nClass = 1; nClass <= CLASS_COUNT; ++nClass)
        pPlayer->m_IndividualStatistics.InitStatisticalParam(nClass, answers[nClass - 1].nFirst,
                                                             answers[nClass - 1].nSecond);
    if (CShopInfo* pShop = pPlayer->GetShopCom()->GetShopInfo(static_cast<EShopType>(SHOP_MAIN)))
        pShop->SetFlushTime(uShopFlushTime);
    // The slot is an int, so just the low 32 bits of the time are kept, while the shop above gets
    // its full 64-bit value.
    pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_FREE_DRAW_TIME,
                                       static_cast<int>(uFreeDrawTime & 0xFFFFFFFFu));
    // Applied in wire order, so when the same first value appears twice, the later pair is the
    // last one set.
    for (const SPair& pair : vPacks)
        pPlayer->m_RechargeCom.SetRechargeTime(pair.nFirst, pair.nSecond);
    return true;
}
