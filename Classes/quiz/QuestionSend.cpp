#include "quiz/QuestionSend.h"

#include <cstdint>

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "game/RequestSend.h"
#include "quiz/QuestionData.h"

namespace
{
const unsigned short REQUEST_DELETE_QUESTION = 5015;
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
