#include "quiz/QuestionSend.h"

#include <cstddef>
#include <cstdint>

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "game/RequestSend.h"
#include "quiz/QuestionData.h"

namespace
{
const unsigned short REQUEST_DELETE_QUESTION = 5015;
const unsigned short REQUEST_GIFT_EXCHANGE = 5016;
const size_t GIFT_CODE_MAX_BYTES = 8;
} // namespace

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

bool CQuestionSend::SendGiftExchange(const std::string& strCode)
{
    if (strCode.empty() || strCode.size() > GIFT_CODE_MAX_BYTES)
        return false;
    CNetLogic* pNetLogic = CRequestSend::BeginWorldRequest(false);
    if (pNetLogic == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack.PushDynamic(strCode.c_str(), static_cast<unsigned short>(strCode.size() + 1));
    return CRequestSend::SendPack(pNetLogic, REQUEST_GIFT_EXCHANGE, pack, false, true);
}
