// The reply-function table and the registry's dispatch on any ids.
//   u16 first, u16 last (little-endian): a table of that range, then a program of
//   3-byte steps (u16 id, one byte: 0 registers the first function, 1 the second, 2 a null
//   one, 3 looks up) checked against a map of the ids taken;
//   after a zero byte: packets for the registry, each a u32 id (full 32 bits), one length
//   byte and that many body bytes. A function runs exactly when the id lies in 30001..35000
//   and has one, it gets the id and the body as they came, and "Msg_CallBack" follows it.
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "Support/DataPacket.h"
#include "Support/MsgHandleDataMgr.h"
#include "UI/framework/UIManager.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "fuzz/FuzzCheck.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/HandleMgr.h"

namespace
{
struct SCall
{
    unsigned short uId = 0;
    std::vector<unsigned char> body;
    int nCount = 0;
};
SCall g_call;

bool ReplyA(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody, unsigned short uLength)
{
    g_call.uId = uId;
    g_call.body.assign(static_cast<unsigned char*>(pBody), static_cast<unsigned char*>(pBody) + uLength);
    ++g_call.nCount;
    return uLength % 2 == 0;
}

bool ReplyB(unsigned short, unsigned int, unsigned int, unsigned int, void*, unsigned short)
{
    return true;
}

// The panels the registry hides are only counted.
class CQuietUIManager : public CUIManager
{
public:
    void ShowPanelDirect(EUIType) override {}
    void HidePanelDirect(EUIType) override {}
};

struct SCallBacks
{
    void OnCallBack(CMsgParam& param) { m_vecIds.push_back(param.GetInt()); }
    std::vector<int> m_vecIds;
};
SCallBacks g_callBacks;

// Registry ids with a function: the ends of the range, ids sharing low bits with ids
// outside it, and a block in the middle.
const unsigned short s_registered[] = {30001, 30002, 30022, 30536, 32768, 34999, 35000};

void Table(const uint8_t* pData, size_t nSize)
{
    if (nSize < 4)
        return;
    const unsigned short uFirst = static_cast<unsigned short>(pData[0] | pData[1] << 8);
    const unsigned short uLast = static_cast<unsigned short>(pData[2] | pData[3] << 8);
    CMsgHandleDataMgr table(uFirst, uLast);
    std::map<unsigned short, HandleFun> model;
    for (size_t i = 4; i + 3 <= nSize; i += 3)
    {
        const unsigned short uId = static_cast<unsigned short>(pData[i] | pData[i + 1] << 8);
        const int nOp = pData[i + 2] % 4;
        const bool bInRange = uId >= uFirst && uId <= uLast;
        if (nOp == 3)
        {
            auto it = model.find(uId);
            FUZZ_CHECK(table.GetSystemHandle(uId) == (it != model.end() ? it->second : nullptr));
            continue;
        }
        HandleFun pFun = nOp == 0 ? &ReplyA : nOp == 1 ? &ReplyB : nullptr;
        const bool bTaken = pFun != nullptr && bInRange && model.count(uId) == 0;
        FUZZ_CHECK(table.RegistSystemHandle(uId, pFun) == bTaken);
        if (bTaken)
            model[uId] = pFun;
    }
    for (const auto& entry : model)
        FUZZ_CHECK(table.GetSystemHandle(entry.first) == entry.second);
}

void Dispatch(const uint8_t* pData, size_t nSize)
{
    CHandleMgr* pRegistry = CGameNetMgr::m_pInstance->GetHandleMgr();
    CMsgHandleDataMgr* pTable = CGameNetMgr::m_pInstance->GetMsgHandleDataMgr();
    size_t i = 0;
    while (i + 5 <= nSize)
    {
        uint32_t uMsgId;
        std::memcpy(&uMsgId, pData + i, 4);
        const size_t nLength = std::min<size_t>(pData[i + 4], nSize - i - 5);
        const unsigned char* pBody = pData + i + 5;
        i += 5 + nLength;

        DataPacket packet;
        packet.m_nMsgId = uMsgId;
        packet.m_Body.write(pBody, nLength);
        const bool bHandled = uMsgId >= CHandleMgr::FIRST_REPLY_ID && uMsgId <= CHandleMgr::LAST_REPLY_ID &&
                              pTable->GetSystemHandle(static_cast<unsigned short>(uMsgId)) != nullptr;
        const int nCalls = g_call.nCount;
        g_callBacks.m_vecIds.clear();
        pRegistry->HandleMsg(packet);
        FUZZ_CHECK(g_call.nCount == nCalls + (bHandled && pTable->GetSystemHandle(
                                                              static_cast<unsigned short>(uMsgId)) == &ReplyA
                                                  ? 1
                                                  : 0));
        if (g_call.nCount != nCalls)
        {
            FUZZ_CHECK(g_call.uId == uMsgId);
            FUZZ_CHECK(g_call.body == std::vector<unsigned char>(pBody, pBody + nLength));
        }
        FUZZ_CHECK(g_callBacks.m_vecIds ==
                   (bHandled ? std::vector<int>{static_cast<int>(uMsgId)} : std::vector<int>{}));
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CGameLogicMgr::m_pInstance = new CGameLogicMgr();
    CGameNetMgr::m_pInstance = new CGameNetMgr();
    CUIManager::m_pInstance = new CQuietUIManager();
    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RegisterMsg("Msg_CallBack", &g_callBacks,
                                                               &SCallBacks::OnCallBack);
    CMsgHandleDataMgr* pTable = CGameNetMgr::m_pInstance->GetMsgHandleDataMgr();
    for (unsigned short uId : s_registered)
        FUZZ_CHECK(pTable->RegistSystemHandle(uId, uId == 30536 ? &ReplyB : &ReplyA));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const uint8_t* pBreak = static_cast<const uint8_t*>(std::memchr(pData, 0, nSize));
    const size_t nTable = pBreak != nullptr ? static_cast<size_t>(pBreak - pData) : nSize;
    Table(pData, nTable);
    if (pBreak != nullptr)
        Dispatch(pBreak + 1, nSize - nTable - 1);
    return 0;
}
