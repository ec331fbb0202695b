#ifndef TESTS_FUZZ_FUZZ_REPLY_H
#define TESTS_FUZZ_FUZZ_REPLY_H

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "Support/MsgHandleDataMgr.h"
#include "core/TimeLog.h"
#include "fuzz/FuzzCheck.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/CardContainer.h"
#include "player/DynamicData.h"
#include "player/PropsContainer.h"
#include "tables/TableDataMgr.h"

// The set-up and the call shared by the targets of the handles' reply functions, whose
// input is one byte that picks the reply and then its body.

// The roots a reply function reads (game logic, tables, player, time log), made once per
// fuzzing process and kept to its end.
inline void MakeReplyRoots()
{
    CGameLogicMgr::m_pInstance = new CGameLogicMgr();
    CTableDataMgr::m_pInstance = new CTableDataMgr();
    CPlayer::m_pInstance = new CPlayer();
    CTimeLog::m_pInstance = new CTimeLog();
}

// A network root whose reply table holds the replies the handle registers.
template <class THandle>
inline void RegisterReplies()
{
    if (CGameNetMgr::m_pInstance == nullptr)
        CGameNetMgr::m_pInstance = new CGameNetMgr();
    THandle handle;
    handle.SetHandleTable(CGameNetMgr::m_pInstance->GetMsgHandleDataMgr());
    handle.RegistAllSysTemHandle();
}

// A picking byte and a body whose length fits the frame's 16-bit field.
inline bool IsReplyInput(size_t nSize)
{
    return nSize > 0 && nSize <= 0xffff;
}

// Calls the reply function as the message handler does: the input after its first byte
// is the body, null when there is none.
inline bool CallReply(HandleFun pFunction, unsigned short uId, const uint8_t* pData, size_t nSize)
{
    std::vector<unsigned char> body(pData + 1, pData + nSize);
    return pFunction(uId, 0, 0, 0, body.empty() ? nullptr : body.data(),
                     static_cast<unsigned short>(body.size()));
}

// Calls the registered reply that the first byte picks from the ids on the rest of the
// input; a refused body must leave what the snapshot takes of the state as it was.
template <class TIds, class TSnapshot>
inline void CheckReply(const uint8_t* pData, size_t nSize, const TIds& ids, TSnapshot snapshot)
{
    const unsigned short uId = ids[pData[0] % std::size(ids)];
    HandleFun pFun = CGameNetMgr::m_pInstance->GetMsgHandleDataMgr()->GetSystemHandle(uId);
    FUZZ_CHECK(pFun != nullptr);
    const auto before = snapshot();
    if (!CallReply(pFun, uId, pData, nSize))
        FUZZ_CHECK(snapshot() == before);
}

// Appends what most replies may change of the player: every number, the card count and
// each bag entry with its count.
inline void AppendPlayerState(std::vector<long long>& v)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    for (int nSlot = 0; nSlot < CDynamicData::SLOT_COUNT; ++nSlot)
        v.push_back(pPlayer->GetDynamicData()->GetSlot(nSlot));
    v.push_back(pPlayer->GetCardContainer()->GetCardCount());
    CPropsContainer* pBag = pPlayer->GetPropsContainer();
    for (int i = 0; i < pBag->GetItemCount(); ++i)
    {
        v.push_back(pBag->GetItemId(i));
        v.push_back(pBag->GetPropsNum(pBag->GetItemId(i)));
    }
}

#endif
