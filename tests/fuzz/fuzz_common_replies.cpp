// The common channel's reply functions on any body. The first byte picks the reply (the
// server's notices 30119, the mail counter 30126, the plain notice 30129 and the chat replies
// 30227 to 30231), the rest is its body. A prompt record with placeholders is set up once; a
// body a function refuses leaves the notice queue, the unread mail count and the chat store
// as they were, and a taken notice body always queues whole notices.
#include <cstdint>
#include <vector>

#include "Net/NetLogic.h"
#include "Support/MsgHandleDataMgr.h"
#include "UI/framework/PromptHelper.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzReply.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "social/CommondHandle.h"
#include "social/MailHelper.h"
#include "social/TalkHelper.h"
#include "support/TableRecords.h"
#include "tables/Prompt.h"

namespace
{
const std::vector<unsigned short> g_vecIds = {30119, 30126, 30129, 30227, 30228, 30229, 30230, 30231};

// What a chat reply may change.
struct SChat
{
    int nLines;
    int nType;
    int nOnOff;
    int nSwitch0;
    int nSwitch2;
    bool operator==(const SChat& other) const
    {
        return nLines == other.nLines && nType == other.nType && nOnOff == other.nOnOff &&
               nSwitch0 == other.nSwitch0 && nSwitch2 == other.nSwitch2;
    }
};

SChat ChatState(const CTalkHelper& talks)
{
    return {talks.GetTalkDataCount(), talks.GetCurTalkType(), talks.GetTalkOnOff(),
            talks.GetTalkChannelType(0), talks.GetTalkChannelType(2)};
}

const size_t MAX_QUEUED = 4096;

void MakeNetwork()
{
    CGameNetMgr::DestroyInstance();
    CGameNetMgr::m_pInstance = new CGameNetMgr();
    CCommondHandle handle;
    handle.SetHandleTable(CGameNetMgr::m_pInstance->GetMsgHandleDataMgr());
    handle.RegistAllSysTemHandle();
}

void SetUp()
{
    MakeReplyRoots();
    MakeNetwork();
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
    CTalkHelper* pTalks = CGameLogicMgr::m_pInstance->GetTalkHelper();
    const SChat before = ChatState(*pTalks);
    if (!CallReply(pFun, uId, pData, nSize))
    {
        FUZZ_CHECK(pPrompts->GetNoticeCount() == nNotices);
        FUZZ_CHECK(pMails->GetNoReadMailNum() == nUnread);
        FUZZ_CHECK(ChatState(*pTalks) == before);
    }
    FUZZ_CHECK(pTalks->GetTalkDataCount() <= CTalkHelper::MAX_LINES);
    // A switch answer may ask for a page; the requests are never sent, so a fresh network
    // root drops them now and then.
    if (CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize() > MAX_QUEUED)
        MakeNetwork();
    // The queue does not grow without bound over a long run.
    CPromptHelper::SPrompt prompt;
    while (pPrompts->PopNomalNotice(prompt))
    {
    }
    return 0;
}
