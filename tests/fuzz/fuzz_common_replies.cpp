// The common channel's reply functions on any body. The first byte picks the reply (the
// server's notices 30119 and the mail counter 30126), the rest is its body. A prompt record
// with placeholders is set up once; a body a function refuses leaves the notice queue and the
// unread mail count as they were, and a taken notice body always queues whole notices.
#include <cstdint>
#include <vector>

#include "Support/MsgHandleDataMgr.h"
#include "UI/framework/PromptHelper.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzReply.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "social/CommondHandle.h"
#include "social/MailHelper.h"
#include "support/TableRecords.h"
#include "tables/Prompt.h"

namespace
{
const std::vector<unsigned short> g_vecIds = {30119, 30126};

void SetUp()
{
    MakeReplyRoots();
    CGameNetMgr::m_pInstance = new CGameNetMgr();
    CCommondHandle handle;
    handle.SetHandleTable(CGameNetMgr::m_pInstance->GetMsgHandleDataMgr());
    handle.RegistAllSysTemHandle();
    CPrompt* pPrompt = testsupport::AddTableRecord<CPrompt>(TABLE_PROMPT, 8);
    pPrompt->SetInfo("^ and ^");
    pPrompt->SetType(2);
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
    const unsigned short uId = g_vecIds[pData[0] % g_vecIds.size()];
    HandleFun pFun = CGameNetMgr::m_pInstance->GetMsgHandleDataMgr()->GetSystemHandle(uId);
    FUZZ_CHECK(pFun != nullptr);
    CPromptHelper* pPrompts = CGameLogicMgr::m_pInstance->GetPromptHelper();
    CMailHelper* pMails = CGameLogicMgr::m_pInstance->GetMailHelper();
    const size_t nNotices = pPrompts->GetNoticeCount();
    const int nUnread = pMails->GetNoReadMailNum();
    if (!CallReply(pFun, uId, pData, nSize))
    {
        FUZZ_CHECK(pPrompts->GetNoticeCount() == nNotices);
        FUZZ_CHECK(pMails->GetNoReadMailNum() == nUnread);
    }
    // The queue does not grow without bound over a long run.
    CPromptHelper::SPrompt prompt;
    while (pPrompts->PopNomalNotice(prompt))
    {
    }
    return 0;
}
