/*
 * Handles the server's replies to card draws and to the draw screen's requests. Each handler first
 * passes BeginReply, which checks the reply id, ends the round-trip timing and makes sure the
 * fixed part of the body and the player exist. A draw reply is then decoded into entries, which
 * OpenResult shows on the result screen while GiveItemCard adds them to the player's bag or cards.
 * After that the price is taken, the open screens are redrawn and the result effect starts. The
 * other two replies just store a value in the player's dynamic data.
 */
#include "cards/TreasureBoxHandle.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "Support/DynamicNetPackage.h"
#include "UI/cards/TreasureBoxUI.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryHelper.h"
#include "UI/main/MainUI.h"
#include "cards/CardHelper.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "core/ReplyLog.h"
#include "core/TDLogic.h"
#include "core/TimeLog.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "player/PropsContainer.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"

namespace
{
const unsigned short REPLY_FRIEND = 30107;
const unsigned short REPLY_RUNE_SINGLE = 30108;
const unsigned short REPLY_RUNE_TEN = 30109;
const unsigned short REPLY_INFO = 30110;
const unsigned short REPLY_FRIEND_POINT = 30111;
const unsigned short REPLY_FRIEND_TEN = 30112;

// 1 + 1 + 4 + 4 = 10 bytes; it must change together with PopEntry, because the length checks rely
// on it.
const unsigned short ENTRY_BYTES = 10; // byte kind, byte owned, u32 id, u32 count
const int KIND_DRAW_FRIEND = 0;
const int KIND_DRAW_RUNE = 1;

struct SDrawEntry
{
    // 0 is an item for the bag, 1 a card; GiveItemCard ignores any other value.
    unsigned char byKind = 0;
    unsigned char byOwned = 0;
    unsigned int uId = 0;
    unsigned int uCount = 0;
};

const SReplyLog REPLY_LOG = {"Draw", __FILE__};

// The reply is the function's own, has a body and the player record exists; a body shorter
// than its fixed part is refused with one log line.
bool IsOwnReply(unsigned short uId, unsigned short uOwnId, const void* pBody, unsigned short uLength,
                unsigned short uMinLength)
{
    // The length is looked at last, so a reply with another id, no body or no player is turned
    // down without the log line.
    return CHandleBase::IsReplyBody(uId, uOwnId, pBody, uLength) && ThePlayer() != nullptr &&
           (uLength >= uMinLength || REPLY_LOG.RefuseReply(uId, "body too short", uLength));
}

// The reply is the function's own: its round trip is timed, then the body must hold the fixed
// part and the player record exist.
bool BeginReply(unsigned short uId, unsigned short uOwnId, ETimeLogType eSlot, const char* szFunction,
                const void* pBody, unsigned short uLength, unsigned short uMinLength)
{
    // Checked before the timer is touched, so a reply meant for another handler does not end this
    // slot's timing.
    if (!CHandleBase::IsReplyBody(uId, uOwnId, pBody, uLength))
        return false;
    // Ends the timing ahead of the length check, so a reply that is refused as too short is still
    // timed.
    REPLY_LOG.EndTime(eSlot, szFunction, __LINE__);
    return IsOwnReply(uId, uOwnId, pBody, uLength, uMinLength);
}

SDrawEntry PopEntry(_SDynamicNetPackage& pack)
{
    // The fields are popped in the order they lie in the body; separate statements keep that order
    // fixed.
    SDrawEntry entry;
    entry.byKind = pack.Pop<uint8_t>();
    entry.byOwned = pack.Pop<uint8_t>();
    entry.uId = pack.Pop<uint32_t>();
    entry.uCount = pack.Pop<uint32_t>();
    return entry;
}

// i32 n and n entries, all of them in the body; false (after one log line) otherwise.
bool PopEntries(unsigned short uId, _SDynamicNetPackage& pack, std::vector<SDrawEntry>& vecEntries)
{
    int nCount = 0;
    // The count is checked against the body before anything is reserved, so a huge or negative
    // count cannot drive the allocation or the loop. Ten entries, for example, need 10 * 10 = 100
    // bytes after the count.
    if (!CHandleBase::PopListCount(pack, ENTRY_BYTES, nCount))
    {
        REPLY_LOG.RefuseReply(uId, "entry count the body does not hold", nCount);
        return false;
    }
    vecEntries.reserve(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i)
        vecEntries.push_back(PopEntry(pack));
    return pack.IsOk();
}

unsigned int Now()
{
    // Gives 0 while the game logic or its clock does not exist; a time worked out from it is then
    // just the added seconds.
    return Logic() != nullptr && Logic()->GetTimeMgr() != nullptr ? Logic()->GetTimeMgr()->GetTimestamp() : 0;
}

// Slot 12 holds game-clock seconds in a signed slot.
int FreeDrawTimeAfter(long long nSeconds)
{
    // The sum is made in 64 bits and then capped. At 2147400000 plus 172800 seconds it is
    // 2147572800, above the int limit, so 2147483647 is stored instead of a negative time.
    return static_cast<int>(std::min<long long>(static_cast<long long>(Now()) + nSeconds, INT_MAX));
}

// Gold never wraps below 0; a negative price takes nothing.
void TakeGold(int nPrice)
{
    // The player is not checked here or in TakeRune; callers must have passed BeginReply first.
    CDynamicData* pData = ThePlayer()->GetDynamicData();
    const uint64_t uPrice = nPrice > 0 ? static_cast<uint64_t>(nPrice) : 0;
    const uint64_t uGold = pData->GetGold();
    // Gold is unsigned, so it is compared before subtracting: 500 gold and a price of 800 leave 0,
    // where a plain subtraction would give an enormous amount.
    pData->SetGold(uGold > uPrice ? uGold - uPrice : 0);
}

void TakeRune(int nPrice)
{
    CDynamicData* pData = ThePlayer()->GetDynamicData();
    // Worked out in signed 64 bits so the result may go negative before it is held at 0: 30 runes
    // less 100 is -70, stored as 0. A negative price counts as 0 and adds nothing.
    const long long nLeft = static_cast<long long>(pData->GetRune()) - std::max(nPrice, 0);
    pData->SetSlot(CDynamicData::SLOT_RUNE, static_cast<int>(std::max<long long>(nLeft, 0)));
}

void RedrawMainBar()
{
    // The bar is redrawn only if the screen is found; the new amounts are already in the player
    // data either way.
    CMainUI* pMain = CUIManager::FindScreen<CMainUI>(EUIType_MainUI);
    if (pMain != nullptr)
    {
        pMain->SetGold();
        pMain->SetRune();
    }
}

void RefreshFriendPanel()
{
    CTreasureBoxUI* pDraw = CUIManager::FindScreen<CTreasureBoxUI>(EUIType_TreasureBoxUI);
    if (pDraw != nullptr)
        pDraw->RefFriendUI();
}

// The result screen over the draw screen, emptied, then the entries in the reply's order.
void OpenResult(const std::vector<SDrawEntry>& vecEntries, int nEntryCount)
{
    // The order matters: the screen is opened, then emptied, then filled. Clearing after the loop
    // would wipe the entries just pushed.
    ShowPanelDirect(EUIType_TreasureBoxShowUI);
    CMsgParam clear;
    PostMsg("TreasureBoxShow_ClearUI", clear);
    for (size_t i = 0; i < vecEntries.size(); ++i)
    {
        const SDrawEntry& entry = vecEntries[i];
        // Each entry is both given to the player and shown by this call, so running the loop twice
        // over one reply would give the rewards twice.
        CTreasureBoxHandle::GiveItemCard(static_cast<unsigned int>(i), entry.byKind, entry.byOwned, entry.uId,
                                         nEntryCount, entry.uCount);
    }
}

// i32 n and n entries: the result screen opened and the entries applied with the count n;
// false, changing nothing, for a body that does not hold them.
bool OpenTenResult(unsigned short uId, void* pBody, unsigned short uLength)
{
    _SDynamicNetPackage pack(pBody, uLength);
    std::vector<SDrawEntry> vecEntries;
    // All entries are decoded before the first is applied, so a damaged body never leaves a draw
    // half given.
    if (!PopEntries(uId, pack, vecEntries))
        return false;
    OpenResult(vecEntries, static_cast<int>(vecEntries.size()));
    return true;
}

void StartResultEffect(int nDrawKind)
{
    CMsgParam param(nDrawKind);
    PostMsg("TreasureBoxShow_StartEffect", param);
}
} // namespace

void CTreasureBoxHandle::RegistAllSysTemHandle()
{
    // Pairs each reply id with its handler. The handlers compare the id again with the same
    // constant, so a changed pairing here must be changed there too.
    RegistHandle(REPLY_FRIEND, &CTreasureBoxHandle::OnRequestCardByFriend);
    RegistHandle(REPLY_RUNE_SINGLE, &CTreasureBoxHandle::OnRequestCardByRuneSingle);
    RegistHandle(REPLY_RUNE_TEN, &CTreasureBoxHandle::OnRequestCardByRuneTen);
    RegistHandle(REPLY_INFO, &CTreasureBoxHandle::OnRequestCardInfo);
    RegistHandle(REPLY_FRIEND_POINT, &CTreasureBoxHandle::ReflushFriendPoint);
    RegistHandle(REPLY_FRIEND_TEN, &CTreasureBoxHandle::OnRequestCardByFriendTen);
}

void CTreasureBoxHandle::GiveItemCard(unsigned int uPosition, unsigned char byKind, unsigned char byOwned,
                                      unsigned int uId, int nEntryCount, unsigned int uCount)
{
    (void)uPosition;
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    // The bag counts in ints.
    const int nCount = static_cast<int>(std::min<unsigned int>(uCount, INT_MAX));
    const int nId = static_cast<int>(uId);
    CMsgParam param(nId);
    param.SetFloat(static_cast<float>(nEntryCount));
    // The count travels as a number inside the object pointer, beside the id and the entry count
    // in the float. A receiver must cast it back to an integer and never dereference it.
    param.SetObj(reinterpret_cast<void*>(static_cast<intptr_t>(nCount)));
    if (byKind == 0)
    {
        pPlayer->GetPropsContainer()->AddProps(nId, nCount, EItemSource_Other);
        PostMsg("TreasureBoxShow_PushItem", param);
    }
    else if (byKind == 1)
    {
        // A card id without a record adds no card, yet the message below is still posted and the
        // entry appears on the result screen.
        if (const CCardParam* pRecord = FindRecord<CCardParam>(TABLE_CARD, nId))
        {
            CCardData* pCard = pPlayer->GetCardContainer()->AddCard(nId, 1, pRecord->GetFirstStar(), true,
                                                                    EAddCardSource_Default);
            if (pCard != nullptr)
                pCard->RefreshProperty();
        }
        // The owned mark comes from the reply. Looking it up here would be too late, since AddCard
        // has already run.
        param.SetBool(byOwned != 0);
        PostMsg("TreasureBoxShow_PushCard", param);
    }
}

bool CTreasureBoxHandle::OnRequestCardByFriend(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                               void* pBody, unsigned short uLength)
{
    // This body is one bare entry without a count in front, so the minimum is the 10 bytes of that
    // entry.
    if (!BeginReply(uId, REPLY_FRIEND, ETimeLogType_DrawFriend, __func__, pBody, uLength, ENTRY_BYTES))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const std::vector<SDrawEntry> vecEntries{PopEntry(pack)};
    OpenResult(vecEntries, 1);
    // The reply carries no price, so the configured one is taken, and before the redraws so that
    // they show the gold that is left.
    TakeGold(ConfigInt(EConfig_DrawFriendPrice));
    RedrawMainBar();
    RefreshFriendPanel();
    StartResultEffect(KIND_DRAW_FRIEND);
    CTDLogic::GetInstance()->LotteryFriendship(AnalyticsAccountId(), AnalyticsDate(),
                                               ThePlayer()->GetPlayerId());
    return true;
}

bool CTreasureBoxHandle::OnRequestCardByFriendTen(unsigned short uId, unsigned int, unsigned int,
                                                  unsigned int, void* pBody, unsigned short uLength)
{
    // 4 bytes cover just the entry count; whether the entries themselves fit is checked in
    // OpenTenResult.
    if (!BeginReply(uId, REPLY_FRIEND_TEN, ETimeLogType_DrawFriendTen, __func__, pBody, uLength, 4))
        return false;
    // A refused body returns before any gold is taken.
    if (!OpenTenResult(uId, pBody, uLength))
        return false;
    TakeGold(ConfigInt(EConfig_DrawFriendTenPrice));
    RefreshFriendPanel();
    RedrawMainBar();
    StartResultEffect(KIND_DRAW_FRIEND);
    return true;
}

bool CTreasureBoxHandle::OnRequestCardByRuneSingle(unsigned short uId, unsigned int, unsigned int,
                                                   unsigned int, void* pBody, unsigned short uLength)
{
    // The body is the paid amount, 4 bytes, followed by one entry of 10, so 14 bytes in all.
    if (!BeginReply(uId, REPLY_RUNE_SINGLE, ETimeLogType_DrawRune, __func__, pBody, uLength, 4 + ENTRY_BYTES))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nPaid = pack.Pop<int>();
    const std::vector<SDrawEntry> vecEntries{PopEntry(pack)};
    OpenResult(vecEntries, 1);
    // An amount of 0 or less marks a free draw, which starts the wait for the next one. With 48
    // configured hours the slot becomes now + 48 * 3600 = now + 172800.
    if (nPaid <= 0)
    {
        ThePlayer()->GetDynamicData()->SetSlot(
            CDynamicData::SLOT_FREE_DRAW_TIME,
            FreeDrawTimeAfter(static_cast<long long>(ConfigInt(EConfig_DrawFreeHours)) * 3600));
        // Called after the slot is written, so that a refresh reading it finds the new time.
        if (Logic() != nullptr && Logic()->GetMainSecondaryHelper() != nullptr)
            Logic()->GetMainSecondaryHelper()->UpdataMainPageRedPoint();
        if (CMainUI* pMain = CUIManager::FindScreen<CMainUI>(EUIType_MainUI))
            pMain->ShowFreeChoseCard(false);
    }
    // A free draw costs nothing, whatever the server wrote below 0.
    TakeRune(nPaid);
    RedrawMainBar();
    StartResultEffect(KIND_DRAW_RUNE);
    CTDLogic::GetInstance()->LotteryOnce(AnalyticsAccountId(), AnalyticsDate(), ThePlayer()->GetPlayerId());
    return true;
}

bool CTreasureBoxHandle::OnRequestCardByRuneTen(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                                void* pBody, unsigned short uLength)
{
    if (!BeginReply(uId, REPLY_RUNE_TEN, ETimeLogType_DrawRuneTen, __func__, pBody, uLength, 4))
        return false;
    if (!OpenTenResult(uId, pBody, uLength))
        return false;
    StartResultEffect(KIND_DRAW_RUNE);
    // Unlike the single draw, which takes the amount in the reply, this takes the configured
    // price.
    TakeRune(ConfigInt(EConfig_DrawRuneTenPrice));
    RedrawMainBar();
    CTDLogic::GetInstance()->LotteryTen(AnalyticsAccountId(), AnalyticsDate(), ThePlayer()->GetPlayerId());
    return true;
}

bool CTreasureBoxHandle::OnRequestCardInfo(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                           void* pBody, unsigned short uLength)
{
    if (!BeginReply(uId, REPLY_INFO, ETimeLogType_DrawInfo, __func__, pBody, uLength, 4))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    // Seconds still to wait, counted from now: 600 stores now + 600. With 0 or less the slot keeps
    // its old value.
    const int nSeconds = pack.Pop<int>();
    if (nSeconds > 0)
        ThePlayer()->GetDynamicData()->SetSlot(CDynamicData::SLOT_FREE_DRAW_TIME,
                                               FreeDrawTimeAfter(nSeconds));
    return true;
}

bool CTreasureBoxHandle::ReflushFriendPoint(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                            void* pBody, unsigned short uLength)
{
    if (!BeginReply(uId, REPLY_FRIEND_POINT, ETimeLogType_DrawFriendPoint, __func__, pBody, uLength, 4))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    // A total that replaces the stored points and is not added to them; 3000000000 is stored as
    // 2147483647. The panel is refreshed after the write so it can show the new value.
    const uint32_t uPoints = pack.Pop<uint32_t>();
    // The slot is signed: points beyond its range are held at it.
    ThePlayer()->GetDynamicData()->SetSlot(CDynamicData::SLOT_FRIEND_POINT,
                                           static_cast<int>(std::min<uint32_t>(uPoints, INT_MAX)));
    RefreshFriendPanel();
    return true;
}
