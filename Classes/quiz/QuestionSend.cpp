#include "quiz/QuestionSend.h"

#include <cstdint>

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "game/GameNetMgr.h"
#include "quiz/QuestionData.h"

namespace
{
const unsigned short REQUEST_DELETE_QUESTION = 5015;
} // namespace

bool CQuestionSend::SendDeleteQuestion(CQuestionData* pData)
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    CNetLogic* pNetLogic = pNet != nullptr ? pNet->GetNetLogic() : nullptr;
    if (pData == nullptr || pNetLogic == nullptr)
        return false;
    pNetLogic->SendWorldLoginLinkCheck(EConnectType_New);
    _SDynamicNetPackage pack;
    pack << static_cast<uint32_t>(pData->GetQuestionID());
    return pNetLogic->SendNetMessage(REQUEST_DELETE_QUESTION, _SDynamicNetPackage::g_NetPack,
                                     pack.GetLength(), EConnectType_None, false, true);
}
