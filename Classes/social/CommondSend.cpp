/*
 * Builds the body of each request in this group and hands it to the network logic. Every sender
 * first asks CRequestSend::BeginRequest for a CNetLogic and returns false, with nothing sent, when
 * it gets null. It then writes its values into a local _SDynamicNetPackage and passes that to
 * SendPack, while requests without data go through SendFiller instead. The values are pushed
 * without names or tags, so the order of the pushes is the message format and must not change on
 * this side alone. A true result only concerns the sending; the server's answers arrive
 * separately, in the reply functions of CCommondHandle.
 */
#include "social/CommondSend.h"

#include <string>
#include <vector>

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "Support/Log.h"
#include "core/Platform.h"
#include "core/TimeLog.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/RequestSend.h"
#include "player/BattleQueue.h"
#include "player/BattleQueueHelper.h"
#include "player/CardData.h"

namespace
{

const unsigned short REQUEST_TOUCH_GOLD = 154;
const unsigned short REQUEST_BUY_THEW = 158;
const unsigned short REQUEST_BATTLE_QUEUE = 159;
const unsigned short REQUEST_FUBEN_STAR_RANK = 165;
const unsigned short REQUEST_CPA_LOG = 164;
const unsigned short REQUEST_RESET_FUBEN_TIMES = 166;
const unsigned short REQUEST_UPDATE_NOVICE_QUESTION_NUM = 167;
const unsigned short REQUEST_GET_TASK_DATA = 160;
const unsigned short REQUEST_GET_TASK_REWARD = 161;
const unsigned short REQUEST_CHAT_ON_OFF = 269;
const unsigned short REQUEST_CHAT = 268;
const unsigned short REQUEST_CHAT_PAGE = 270;
const unsigned short REQUEST_CHANNEL_ON_OFF = 271;
const unsigned short REQUEST_SELECT_NAME = 272;
const unsigned short REQUEST_SHIELD_NAME = 273;

// A text with its terminating zero, as the body codec counts it. A text too long for any
// body is left out, which marks the body as overflowed, so it is never sent cut short.
void PushText(_SDynamicNetPackage& pack, const std::string& strText)
{
    // The count includes the terminating zero, so "abc" counts as 4 and an empty text as 1. It
    // stays a size_t until it has been compared with the limit, because narrowing first could wrap
    // a huge length to a small one that passes.
    const size_t nCount = strText.size() + 1;
    if (nCount > _SDynamicNetPackage::NET_PACK_SIZE)
    {
        // Reading this many bytes stays inside the string's buffer, since this branch runs only
        // when the text and its zero together are longer than NET_PACK_SIZE.
        pack.PushDynamic(strText.c_str(), _SDynamicNetPackage::NET_PACK_SIZE);
        return;
    }
    pack.PushDynamic(strText.c_str(), static_cast<unsigned short>(nCount));
}

} // namespace

bool CCommondSend::SendCpaLog()
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet == nullptr)
        return false;

    CPlatform* pPlatform = CPlatform::GetInstance();
    _SDynamicNetPackage pack;
    // One integer comes first, then four texts in a fixed order. An empty text still takes its
    // place as a lone terminating zero, so the later ones keep their positions.
    pack << pPlatform->GetOsType();
    PushText(pack, pPlatform->GetUUID());
    PushText(pack, pPlatform->GetUniqueIdentifier());
    PushText(pack, pPlatform->GetDeviceType());
    PushText(pack, pPlatform->GetIpAddress());
    // The network logic refuses a body that lost a value, with its own log line.
    return CRequestSend::SendPack(pNet, REQUEST_CPA_LOG, pack, false, false);
}

// Sends two views of the line-up in one body: the cards now placed in the player's CBattleQueue,
// then the card ids the helper holds for its current queue index. The helper is checked before the
// request begins, so a missing one ends the call early.
bool CCommondSend::SendBattleQueue()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic == nullptr || pLogic->GetBattleQueueHelper() == nullptr)
        return false;
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet == nullptr)
        return false;
    CBattleQueue* pQueue = CPlayer::m_pInstance->GetBattleQueue();
    std::vector<int> vPositions;
    for (int nPos = CBattleQueue::MIN_POS; nPos <= CBattleQueue::MAX_POS; ++nPos)
    {
        // Positions without a card are skipped, which is why each card id travels with its
        // position.
        if (const CCardData* pCard = pQueue->GetBattleCardData(nPos))
        {
            vPositions.push_back(pCard->GetCardItemID());
            vPositions.push_back(nPos);
        }
    }
    const CBattleQueueHelper* pSaved = pLogic->GetBattleQueueHelper();
    const int nIndex = pSaved->GetNowBattleQueueIndex();
    const int nCount = pSaved->GetBattleQueueSize(nIndex);
    _SDynamicNetPackage pack;
    // This counts integers, not cards. A single card 501 at position 2 gives 2, 501, 2, and three
    // cards give a leading 6.
    pack << static_cast<int>(vPositions.size());
    for (int nValue : vPositions)
        pack << nValue;
    // Unlike the first list, this count is the number of card ids that follow, one integer each.
    // With index 1 and three saved cards the body ends in 1, 3 and the three ids.
    pack << nIndex << nCount;
    for (int i = 0; i < nCount; ++i)
        pack << pSaved->GetBattleQueueCardItemID(nIndex, i);
    return CRequestSend::SendPack(pNet, REQUEST_BATTLE_QUEUE, pack, false, true);
}

bool CCommondSend::ResetFubenTimes()
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet == nullptr)
        return false;
    // Timing starts only once the request could begin, so a call that returned false above leaves
    // no timing open.
    CRequestSend::StartTime(ETimeLogType_ResetFubenTimes, __FILE__, __func__, __LINE__);
    _SDynamicNetPackage pack;
    // The stage is read from the player's data at the moment of sending. Reply 30132 is described
    // as carrying no stage id, so its handler works on whichever stage is current when it arrives.
    pack << CPlayer::m_pInstance->GetDynamicData()->GetCurFubenId();
    return CRequestSend::SendPack(pNet, REQUEST_RESET_FUBEN_TIMES, pack, false, true);
}

namespace
{
// Sends a request that has no data of its own, with a single zero byte as its body. The function
// name and line are parameters because __func__ and __LINE__ evaluated in here would name this
// helper in the time log instead of the public sender.
bool SendFiller(unsigned short uMsgId, ETimeLogType eTime, const char* szFunction, int nLine)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet == nullptr)
        return false;
    CRequestSend::StartTime(eTime, __FILE__, szFunction, nLine);
    unsigned char filler = 0;
    return pNet->SendNetMessage(uMsgId, &filler, 1, EConnectType_None, false, true);
}
} // namespace

bool CCommondSend::TouchGold()
{
    // Uses the same timing type as BuyThew; the message id is what tells the two purchases apart.
    return SendFiller(REQUEST_TOUCH_GOLD, ETimeLogType_BuyThew, __func__, __LINE__);
}

bool CCommondSend::BuyThew()
{
    return SendFiller(REQUEST_BUY_THEW, ETimeLogType_BuyThew, __func__, __LINE__);
}

bool CCommondSend::SendGetFubenStarRank()
{
    return SendFiller(REQUEST_FUBEN_STAR_RANK, ETimeLogType_FubenStarRank, __func__, __LINE__);
}

bool CCommondSend::UpdateNoviceQuestionNum()
{
    return SendFiller(REQUEST_UPDATE_NOVICE_QUESTION_NUM, ETimeLogType_UpdateNoviceQuestionNum, __func__,
                      __LINE__);
}

bool CCommondSend::SendGetTaskData()
{
    return SendFiller(REQUEST_GET_TASK_DATA, ETimeLogType_GetTaskData, __func__, __LINE__);
}

bool CCommondSend::SendGetTaskReward(int nTaskId)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet == nullptr)
        return false;
    CRequestSend::StartTime(ETimeLogType_GetTaskReward, __FILE__, __func__, __LINE__);
    _SDynamicNetPackage pack;
    pack << nTaskId;
    return CRequestSend::SendPack(pNet, REQUEST_GET_TASK_REWARD, pack, false, true);
}

bool CCommondSend::SendChatOnOff(ETalkOnOffType eValue)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << static_cast<int>(eValue);
    return CRequestSend::SendPack(pNet, REQUEST_CHAT_ON_OFF, pack, false, true);
}

bool CCommondSend::SendChat(const std::string& strText, int nType, const std::string& strName)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true, EConnectType_Check);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << nType;
    PushText(pack, strText);
    PushText(pack, strName);
    return CRequestSend::SendPack(pNet, REQUEST_CHAT, pack, false, true);
}

// Refuses a type above ETalkType_Private or a negative page before any request begins, so page -1
// returns false and page 0 goes through.
bool CCommondSend::SendChatMessageOnePage(int nType, int nPage)
{
    if (nType > ETalkType_Private || nPage < 0)
        return false;
    CNetLogic* pNet = CRequestSend::BeginRequest(false, EConnectType_Check);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    // The page goes before the type, the reverse of the parameters and of reply 30228, which
    // carries the type first.
    pack << nPage << nType;
    return CRequestSend::SendPack(pNet, REQUEST_CHAT_PAGE, pack, false, true);
}

bool CCommondSend::SendChanelOnOff(int nType, int nChannel)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true, EConnectType_Check);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    // The channel is written first although it is the second parameter; both are plain integers,
    // so a swap would compile unnoticed.
    pack << nChannel << nType;
    return CRequestSend::SendPack(pNet, REQUEST_CHANNEL_ON_OFF, pack, false, true);
}

bool CCommondSend::SendSelectName(const std::string& strName)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true, EConnectType_Check);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    PushText(pack, strName);
    return CRequestSend::SendPack(pNet, REQUEST_SELECT_NAME, pack, false, true);
}

bool CCommondSend::SendShieldName(ETalkShieldOnOff eOn, const std::string& strName)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true, EConnectType_Check);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    // The switch value leads and the name follows, so the fixed-size field comes before the one of
    // variable length.
    pack << static_cast<int>(eOn);
    PushText(pack, strName);
    return CRequestSend::SendPack(pNet, REQUEST_SHIELD_NAME, pack, false, true);
}
