// The question and plaza reply functions on any body. The first byte picks the reply (33012
// to 33014, 33016, 33017, 30125, 30162), the rest is its body. A body a function refuses
// leaves every pool, its records and counters as they were; a taken one may change them for
// the inputs after it.
#include <cstdint>
#include <vector>

#include "Support/MsgHandleDataMgr.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzReply.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "quiz/QuestionData.h"
#include "quiz/QuestionHandle.h"
#include "quiz/QuestionPiazzaMgr.h"

namespace
{
const unsigned short REPLY_IDS[] = {33012, 33013, 33014, 33016, 33017, 30125, 30162};

void SetUp()
{
    MakeReplyRoots();
    RegisterReplies<CQuestionHandle>();
}

std::vector<long long> Snapshot()
{
    std::vector<long long> v;
    for (int nTab = 0; nTab < CQuestionPiazzaMgr::POOL_COUNT; ++nTab)
    {
        CQuestionDataMgr* pPool = CPlayer::m_pInstance->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(nTab);
        v.push_back(pPool->GetGoodCount());
        v.push_back(pPool->GetQuestionCount());
        for (int i = 0; i < pPool->GetQuestionDataCount(); ++i)
        {
            const CQuestionData* pData = pPool->GetQuestionDataFromIndex(i);
            FUZZ_CHECK(pData->GetQuestion().size() <= 255);
            v.push_back(pData->GetQuestionID());
            v.push_back(pData->GetGoodNum());
            v.push_back(pData->GetIsGood());
            v.push_back(pData->GetState());
        }
    }
    return v;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (!IsReplyInput(nSize))
        return 0;
    CheckReply(pData, nSize, REPLY_IDS, Snapshot);
    return 0;
}
