/*
 * Builds and sends the question, like and gift code requests. Each method works in the same order:
 * it checks its arguments, begins the request through CRequestSend, packs the fields in wire order
 * and sends them. A bad argument therefore returns false before a request is begun, and a null net
 * logic ends the call before anything is packed. The server's answers to the question requests
 * arrive later in CQuestionHandle.
 */
#include "quiz/QuestionSend.h"

#include <cstddef>
#include <cstdint>

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "game/Player.h"
#include "game/RequestSend.h"
#include "game/Roots.h"
#include "player/BattleQueue.h"
#include "player/CardData.h"
#include "quiz/QuestionData.h"

namespace
{
const unsigned short REQUEST_INPUT_QUESTION = 5012;
const unsigned short REQUEST_ASK_PIAZZA = 5013;
const unsigned short REQUEST_DELETE_QUESTION = 5015;
const unsigned short REQUEST_GIFT_EXCHANGE = 5016;
const unsigned short REQUEST_GOOD_QUESTION = 162;
const size_t GIFT_CODE_MAX_BYTES = 8;

// The count includes the terminating zero: "abc" goes out with count 4 and an empty text with
// count 1. It is 16 bits wide, so a text may have at most 65534 bytes.
void PushText(_SDynamicNetPackage& pack, const std::string& strText)
{
    pack.PushDynamic(strText.c_str(), static_cast<unsigned short>(strText.size() + 1));
}
} // namespace

bool CQuestionSend::AskQuestionPiazza(EQuestionplazaUI_Type eTab, int nPage)
{
    // EQuestionplazaUI_None is -1 and is stopped here; the cast to unsigned below would turn it
    // into 4294967295.
    if (eTab < EQuestionplazaUI_All || eTab > EQuestionplazaUI_Me || nPage < 0)
        return false;
    CNetLogic* pNetLogic = CRequestSend::BeginWorldRequest(false);
    if (pNetLogic == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << static_cast<uint32_t>(eTab) << static_cast<uint32_t>(nPage);
    return CRequestSend::SendPack(pNetLogic, REQUEST_ASK_PIAZZA, pack, false, true);
}

bool CQuestionSend::SendGoodQuestion(CQuestionData* pData)
{
    if (pData == nullptr)
        return false;
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(false);
    if (pNetLogic == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << static_cast<uint32_t>(pData->GetQuestionID());
    // Started only once the request has begun, so a missing link leaves no timing open.
    // SendGoodQuestionBack ends it under the same type.
    CRequestSend::StartTime(ETimeLogType_GoodQuestion, __FILE__, __func__, __LINE__);
    return CRequestSend::SendPack(pNetLogic, REQUEST_GOOD_QUESTION, pack, false, true);
}

bool CQuestionSend::SendDeleteQuestion(CQuestionData* pData)
{
    if (pData == nullptr)
        return false;
    CNetLogic* pNetLogic = CRequestSend::BeginWorldRequest(false);
    if (pNetLogic == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << static_cast<uint32_t>(pData->GetQuestionID());
    return CRequestSend::SendPack(pNetLogic, REQUEST_DELETE_QUESTION, pack, false, true);
}

bool CQuestionSend::SendInputQuestion(const std::string& strQuestion, const std::string& strAnswer1,
                                      const std::string& strAnswer2, const std::string& strAnswer3,
                                      const std::string& strAnswer4, int nRight)
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr || nRight < 0 || nRight > 3)
        return false;
    // This order is the wire order, and nRight counts from the first answer: 0 means strAnswer1, 3
    // means strAnswer4.
    const std::string* texts[] = {&strQuestion, &strAnswer1, &strAnswer2, &strAnswer3, &strAnswer4};
    for (const std::string* pText : texts)
        if (pText->size() > TEXT_MAX_BYTES)
            return false;
    CNetLogic* pNetLogic = CRequestSend::BeginWorldRequest(true);
    if (pNetLogic == nullptr)
        return false;
    const CCardData* pLeader = pPlayer->GetBattleQueue()->GetBattleCardData(1);
    _SDynamicNetPackage pack;
    PushText(pack, pPlayer->GetRoleName());
    for (const std::string* pText : texts)
        PushText(pack, *pText);
    pack << nRight << (pLeader != nullptr ? pLeader->GetCardItemID() : 0);
    return CRequestSend::SendPack(pNetLogic, REQUEST_INPUT_QUESTION, pack, false, true);
}

bool CQuestionSend::SendGiftExchange(const std::string& strCode)
{
    // The size leaves out the terminating zero, so a code of 8 bytes goes out with count 9.
    if (strCode.empty() || strCode.size() > GIFT_CODE_MAX_BYTES)
        return false;
    CNetLogic* pNetLogic = CRequestSend::BeginWorldRequest(false);
    if (pNetLogic == nullptr)
        return false;
    _SDynamicNetPackage pack;
    PushText(pack, strCode);
    return CRequestSend::SendPack(pNetLogic, REQUEST_GIFT_EXCHANGE, pack, false, true);
}
