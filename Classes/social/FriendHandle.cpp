/*
 * Turns the server's friend replies into changes of the friend records and the open screens.
 * RegistAllSysTemHandle ties six reply ids to static handlers, which check the id, the body and
 * the live objects they need, then read fields strictly in wire order. The list handlers collect
 * rows in temporary owners and hand them to the friend helper only after the whole body has been
 * read, so a refused reply leaves the old lists standing. After that come the counters, the
 * sorting and finally the screens, because the screens draw from the helper's lists.
 */
#include "social/FriendHandle.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Support/DynamicNetPackage.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryHelper.h"
#include "UI/main/MainUI.h"
#include "UI/social/FriendInfoUI.h"
#include "UI/social/FriendListUI.h"
#include "UI/social/HintAddFriendUI.h"
#include "core/ReplyLog.h"
#include "core/TDLogic.h"
#include "core/TimeLog.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "social/FriendHelper.h"
#include "social/FriendInfo.h"
#include "tables/ConfigMgr.h"
#include "tables/PlayerLevelParam.h"

namespace
{
const unsigned short REPLY_FRIEND_LIST = 30087;
const unsigned short REPLY_FRIEND_APPLY_LIST = 30088;
const unsigned short REPLY_FRIEND_HELP_FIGHT = 30089;
const unsigned short REPLY_REFRESH_THEW = 30090;
const unsigned short REPLY_FRIEND_HINT = 30091;
const unsigned short REPLY_CORRECT_RATE = 30092;

// Codes at the head of reply 30090: 8 confirms stamina given to a friend, 9 stamina taken from
// one.
const int THEW_GIVEN = 8;
const int THEW_TAKEN = 9;
// Bytes of one card array at most.
const unsigned short CARD_ARRAY_BYTES = 24;
// The least a row can take: the card count alone (friends, applications), or a helper row
// with empty texts.
const unsigned short MIN_LIST_ROW = 4;
// The sum is 38 bytes: the player id (8), five ints for card id, level, stars, rank and friend
// flag (20), the length prefix of an empty name (2), then level and helped count (8). Adding a
// field to the row means adding its size here.
const unsigned short MIN_HELPER_ROW = 8 + 5 * 4 + 2 + 2 * 4;

const SReplyLog REPLY_LOG = {"CFriendHandle", __FILE__};

void Prompt(EPrompt eId, const CFormatArgs& vecArgs = CFormatArgs())
{
    if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
        Logic()->GetPromptHelper()->PromptInfo(eId, vecArgs);
}

// Null while the game logic does not exist. A handler that has checked this result may therefore
// call Logic() without a further test.
CFriendHelper* Friends()
{
    return Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr;
}

// Call it after the application count has been stored, as the handlers here do, so that the main
// page is refreshed with the new number.
void UpdateRedPoint()
{
    if (Logic() != nullptr && Logic()->GetMainSecondaryHelper() != nullptr)
        Logic()->GetMainSecondaryHelper()->UpdataMainPageRedPoint();
}

// One counted card array: at most 24 bytes. The number of values it held goes to nValues.
void PopCardArray(_SDynamicNetPackage& pack, int (&nValues)[CARD_ARRAY_BYTES / 4], int& nCount)
{
    // The length prefix is peeked at before the pop, low byte first, because the pop itself
    // reports only success. Bytes 0C 00 mean 12 bytes, so 3 values; with fewer than 2 bytes left
    // the length counts as 0. A failed pop leaves nCount at 0, so none of its values is used.
    nCount = 0;
    const unsigned char* pBytes = pack.GetBytes() + pack.GetPos();
    const int nBytes = pack.GetRemain() >= 2 ? pBytes[0] | (pBytes[1] << 8) : 0;
    if (pack.PopDynamic<int>(nValues, CARD_ARRAY_BYTES))
        nCount = nBytes / 4;
}

// The three card arrays of a friend or application row; the first k cards (never more than
// the record holds or an array carried) go into the record.
void PopCards(_SDynamicNetPackage& pack, int nCards, CFriendInfo& info)
{
    // All three arrays are read whatever nCards says, since the name follows them in the body and
    // the read position has to reach it.
    int nIds[CARD_ARRAY_BYTES / 4] = {};
    int nLevels[CARD_ARRAY_BYTES / 4] = {};
    int nStars[CARD_ARRAY_BYTES / 4] = {};
    int nIdCount = 0;
    int nLevelCount = 0;
    int nStarCount = 0;
    PopCardArray(pack, nIds, nIdCount);
    PopCardArray(pack, nLevels, nLevelCount);
    PopCardArray(pack, nStars, nStarCount);
    // The smallest of the five counts wins: a row claiming 5 cards with arrays of 3, 3 and 2
    // values fills at most 2. A negative nCards copies nothing, because the loop does not start.
    const int nCopy =
        std::min({nCards, static_cast<int>(CFriendInfo::CARD_COUNT), nIdCount, nLevelCount, nStarCount});
    for (int i = 0; i < nCopy; ++i)
        info.SetCard(i, nIds[i], nLevels[i], nStars[i]);
}

// A row count that the rest of the body can hold; false (and refused) otherwise.
bool PopRowCount(_SDynamicNetPackage& pack, unsigned short uMinRow, int& nRows)
{
    // Dividing the remaining bytes, instead of multiplying the claimed count, avoids an int
    // overflow on a huge count. With 40 bytes left and a minimum of 4, up to 10 rows pass and 11
    // are refused. It is only an upper bound, so the row loops still test the package as they go.
    nRows = pack.Pop<int>();
    return pack.IsOk() && nRows >= 0 && nRows <= pack.GetRemain() / uMinRow;
}

using Records = std::vector<std::unique_ptr<CFriendInfo>>;
} // namespace

// The same ids are tested again inside the handlers through IsReplyBody, so a new reply needs its
// constant in both places.
void CFriendHandle::RegistAllSysTemHandle()
{
    RegistHandle(REPLY_FRIEND_LIST, &CFriendHandle::GetFriendListData);
    RegistHandle(REPLY_FRIEND_APPLY_LIST, &CFriendHandle::GetFriendApplyListData);
    RegistHandle(REPLY_FRIEND_HELP_FIGHT, &CFriendHandle::GetFriendHelpFightData);
    RegistHandle(REPLY_REFRESH_THEW, &CFriendHandle::GetRefreshThew);
    RegistHandle(REPLY_FRIEND_HINT, &CFriendHandle::FriendHint);
    RegistHandle(REPLY_CORRECT_RATE, &CFriendHandle::FriendAnswerCorrectRate);
}

// Body: gifts taken, gifts given, row count, the rows, then the number of pending applications.
// That last number comes after the rows, so nothing can be stored until they have all been read.
bool CFriendHandle::GetFriendListData(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                      void* pBody, unsigned short uLength)
{
    CFriendHelper* pFriends = Friends();
    CPlayer* pPlayer = ThePlayer();
    if (!CHandleBase::IsReplyBody(uId, REPLY_FRIEND_LIST, pBody, uLength) || pFriends == nullptr ||
        pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nTaken = pack.Pop<int>();
    const int nGiven = pack.Pop<int>();
    int nRows = 0;
    if (!PopRowCount(pack, MIN_LIST_ROW, nRows))
        return REPLY_LOG.Refuse("GetFriendListData", "row count");
    // Owns the rows until the body proves complete; an early return frees them.
    Records vRecords;
    for (int i = 0; i < nRows && pack.IsOk(); ++i)
    {
        const int nCards = pack.Pop<int>();
        // A row with a card count of 0 consists of that count alone, so reading on would eat into
        // the next row.
        if (nCards == 0)
            continue;
        auto pInfo = std::make_unique<CFriendInfo>();
        // Fields are popped into locals one statement at a time. Popping inside the SetPlayerInfo
        // call would not do, because C++ leaves the order of evaluating arguments open and the
        // fields could be swapped.
        const uint64_t uPlayerId = pack.Pop<unsigned long long>();
        const bool bSpare = pack.Pop<int>() != 0;
        // Given and offered for this one friend, unlike the player's totals read at the head of
        // the body.
        const int nGiven2 = pack.Pop<int>();
        const int nOffered = pack.Pop<int>();
        PopCards(pack, nCards, *pInfo);
        const std::string strName = PopText(pack);
        const int nLevel = pack.Pop<int>();
        const std::string strSignature = PopText(pack);
        const unsigned int uOffline = pack.Pop<unsigned int>();
        const unsigned int uSpare = pack.Pop<unsigned int>();
        const int nLeague = pack.Pop<int>();
        pInfo->SetPlayerInfo(uPlayerId, bSpare, nGiven2, nOffered, strName, strSignature, nLevel, uOffline,
                             uSpare, true, 0, 0, nLeague);
        vRecords.push_back(std::move(pInfo));
    }
    const int nPending = pack.Pop<int>();
    // One test covers the pops above; beyond this point the reply is applied without another way
    // to refuse it.
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("GetFriendListData", "short body");

    CDynamicData* pData = pPlayer->GetDynamicData();
    pData->SetSlot(CDynamicData::SLOT_THEW_GIFT_GOT, nTaken);
    pData->SetSlot(CDynamicData::SLOT_THEW_GIFT_GIVEN, nGiven);
    // Deletes the old records, so pointers got earlier from GetFriendInfo are dead from here on.
    // It also zeroes the application count, which is why SetFriendApplyNum has to follow it.
    pFriends->FriendClear();
    // release() passes ownership to the helper, which later deletes the records. AddFriend turns
    // down only null, which these are not, so no record is lost.
    for (auto& pInfo : vRecords)
        pFriends->AddFriend(pInfo.release());
    pFriends->SetFriendApplyNum(nPending);
    pFriends->SortFriendList();
    // The panel is shown before the lookup below, so that a screen opened by this reply is found
    // and filled too.
    if (Screens() != nullptr)
        Screens()->ShowPanel(EUIType_FriendListUI);
    if (CFriendListUI* pScreen = CUIManager::FindScreen<CFriendListUI>(EUIType_FriendListUI))
    {
        pScreen->FriendListControl(true);
        // The friend limit depends on the player's level; a level without a table row shows a
        // limit of 0.
        const PlayerLevelParam* pLevel =
            FindRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, pData->GetCurLevel());
        pScreen->SetMaxFriendShow(nRows, pLevel != nullptr ? pLevel->GetFriendLimit() : 0);
    }
    // Comes after sorting, as the rows are drawn in list order; a new list starts at page 1.
    pFriends->RefreshFriendListData(1, Friend_List_Type_Friend);
    UpdateRedPoint();
    return true;
}

// An application row is shorter than a friend row: it has no given or offered values and no
// signature. The panel is not opened here; the list is redrawn only if its screen already exists.
bool CFriendHandle::GetFriendApplyListData(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                           void* pBody, unsigned short uLength)
{
    CFriendHelper* pFriends = Friends();
    if (!CHandleBase::IsReplyBody(uId, REPLY_FRIEND_APPLY_LIST, pBody, uLength) || pFriends == nullptr ||
        ThePlayer() == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    int nRows = 0;
    if (!PopRowCount(pack, MIN_LIST_ROW, nRows))
        return REPLY_LOG.Refuse("GetFriendApplyListData", "row count");
    Records vRecords;
    for (int i = 0; i < nRows && pack.IsOk(); ++i)
    {
        const int nCards = pack.Pop<int>();
        if (nCards == 0)
            continue;
        auto pInfo = std::make_unique<CFriendInfo>();
        const uint64_t uPlayerId = pack.Pop<unsigned long long>();
        PopCards(pack, nCards, *pInfo);
        const std::string strName = PopText(pack);
        const int nLevel = pack.Pop<int>();
        // Two words that an application does not use, read only to bring the position to the
        // league.
        pack.Pop<unsigned int>();
        pack.Pop<unsigned int>();
        const int nLeague = pack.Pop<int>();
        pInfo->SetPlayerInfo(uPlayerId, false, 0, 0, strName, "", nLevel, 0, 0, false, 0, 0, nLeague);
        vRecords.push_back(std::move(pInfo));
    }
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("GetFriendApplyListData", "short body");

    // Clearing also sets the application count to 0, so the count is stored after the rows are in.
    // The red point and the list then see the new state.
    pFriends->FriendApplyClear();
    for (auto& pInfo : vRecords)
        pFriends->AddFriendApply(pInfo.release());
    pFriends->SetFriendApplyNum(nRows);
    UpdateRedPoint();
    pFriends->RefreshFriendListData(1, Friend_List_Type_Apply);
    return true;
}

// Fills the helper's fixed pool of candidates instead of building a list. Rows are read into
// temporaries first, so a refused body leaves the previous candidates in place.
bool CFriendHandle::GetFriendHelpFightData(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                           void* pBody, unsigned short uLength)
{
    CFriendHelper* pFriends = Friends();
    if (!CHandleBase::IsReplyBody(uId, REPLY_FRIEND_HELP_FIGHT, pBody, uLength) || pFriends == nullptr ||
        ThePlayer() == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    int nRows = pack.Pop<int>();
    if (!pack.IsOk() || nRows < 0)
        return REPLY_LOG.Refuse("GetFriendHelpFightData", "row count");
    // Rows past the last record are not read; the rest must fit in the body.
    nRows = std::min(nRows, static_cast<int>(CFriendHelper::HELPER_CANDIDATE_COUNT));
    if (nRows > pack.GetRemain() / MIN_HELPER_ROW)
        return REPLY_LOG.Refuse("GetFriendHelpFightData", "row count");
    Records vRecords;
    for (int i = 0; i < nRows && pack.IsOk(); ++i)
    {
        auto pInfo = std::make_unique<CFriendInfo>();
        const uint64_t uPlayerId = pack.Pop<unsigned long long>();
        const int nCardId = pack.Pop<int>();
        const int nCardLevel = pack.Pop<int>();
        const int nCardStars = pack.Pop<int>();
        const int nRank = pack.Pop<int>();
        const bool bFriend = pack.Pop<int>() != 0;
        const std::string strName = PopText(pack);
        const int nLevel = pack.Pop<int>();
        const int nHelped = pack.Pop<int>();
        pInfo->SetPlayerInfo(uPlayerId, false, 0, 0, strName, "", nLevel, 0, 0, bFriend, nHelped, nRank, 0);
        // A candidate brings a single card, kept in the first place.
        pInfo->SetCard(0, nCardId, nCardLevel, nCardStars);
        vRecords.push_back(std::move(pInfo));
    }
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("GetFriendHelpFightData", "short body");

    pFriends->PlayerHelpFightDataClear();
    // The int index picks the overload that takes a position; a 64-bit argument would search by
    // player id instead. The record is copied into the pool's own object and the temporary is
    // freed on return. No row is skipped above, so vRecords holds exactly nRows entries.
    for (int i = 0; i < nRows; ++i)
        *pFriends->GetFriendHelpFight(i) = *vRecords[i];
    // Sorting moves the unused pool records to the end, which keeps the filled ones at the front
    // for paging.
    pFriends->PlayerHelpFightSort();
    pFriends->SetHelpFightNum(nRows);
    if (Screens() != nullptr)
        Screens()->ShowPanel(EUIType_FriendHelpFightUI);
    return true;
}

// Answers both directions of a stamina gift. The counters raised here are the ones GiveFriendThew
// and TakeFriendThew compare with their limits, so a gift counts only once the server has
// confirmed it.
bool CFriendHandle::GetRefreshThew(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                   unsigned short uLength)
{
    CFriendHelper* pFriends = Friends();
    CPlayer* pPlayer = ThePlayer();
    if (!CHandleBase::IsReplyBody(uId, REPLY_REFRESH_THEW, pBody, uLength) || pFriends == nullptr ||
        pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCode = pack.Pop<int>();
    const uint64_t uFriendId = pack.Pop<unsigned long long>();
    const int nThew = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("GetRefreshThew", "short body");

    CDynamicData* pData = pPlayer->GetDynamicData();
    CFriendInfo* pInfo = pFriends->GetFriendInfo(uFriendId);
    // Used only for the prompt text; 0 without the configuration.
    const int nGift =
        Logic()->GetConfigMgr() != nullptr ? Logic()->GetConfigMgr()->GetInt(EConfig_ThewGiftAmount) : 0;
    if (nCode == THEW_TAKEN)
    {
        // The reply carries the new total, not the amount gained, so it replaces the current
        // stamina. This happens even when the friend is no longer in the list; the gift counter
        // and the prompt need the friend's record.
        pData->SetCurThew(nThew);
        if (CMainUI* pMain = CUIManager::FindScreen<CMainUI>(EUIType_MainUI))
            pMain->SetThewBar();
        if (pInfo != nullptr)
        {
            // Once taken, the offer is gone, and TakeFriendThew sends nothing for this friend
            // until a new one is set.
            pInfo->SetOffered(0);
            pData->SetSlot(CDynamicData::SLOT_THEW_GIFT_GOT,
                           pData->GetSlot(CDynamicData::SLOT_THEW_GIFT_GOT) + 1);
            Prompt(EPrompt_ThewGiftReceived2, {pInfo->GetName(), nGift});
        }
    }
    else if (nCode == THEW_GIVEN && pInfo != nullptr)
    {
        pInfo->SetGiven(1);
        pData->SetSlot(CDynamicData::SLOT_THEW_GIFT_GIVEN,
                       pData->GetSlot(CDynamicData::SLOT_THEW_GIFT_GIVEN) + 1);
        Prompt(EPrompt_ThewGiftReceived1, {pInfo->GetName(), nGift});
    }
    if (CFriendListUI* pScreen = CUIManager::FindScreen<CFriendListUI>(EUIType_FriendListUI))
        pScreen->RefreshGiveGetPowerShow();
    // Redraws the friend's row if it is on the page shown; an id that is not in the list changes
    // nothing.
    pFriends->RefreshFriendListItem(uFriendId);
    return true;
}

// One result code for several friend requests, which selects what to prompt, remove or redraw.
// Codes without a case are accepted and ignored.
bool CFriendHandle::FriendHint(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                               unsigned short uLength)
{
    CFriendHelper* pFriends = Friends();
    CPlayer* pPlayer = ThePlayer();
    if (!CHandleBase::IsReplyBody(uId, REPLY_FRIEND_HINT, pBody, uLength) || pFriends == nullptr ||
        pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCode = pack.Pop<int>();
    // Only codes 2 and 5 are followed by a player id. Popping it for the others could run past the
    // end and refuse a valid reply.
    const uint64_t uOtherId = nCode == 2 || nCode == 5 ? pack.Pop<unsigned long long>() : 0;
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("FriendHint", "short body");

    CFriendListUI* pScreen = CUIManager::FindScreen<CFriendListUI>(EUIType_FriendListUI);
    // Closes the hint and lets the helper forget the fight's helper and move on, unless the friend
    // list is the current panel.
    auto leaveHint = [pFriends]()
    {
        HidePanelDirect(EUIType_HintAddFriendUI);
        pFriends->AfterHintAddFriend();
    };
    switch (nCode)
    {
        case 0:
            leaveHint();
            break;
        case 1:
            Prompt(EPrompt_SignatureChanged);
            if (pScreen != nullptr)
                pScreen->SetPersonalSign(true);
            break;
        case 2:
            leaveHint();
            Prompt(EPrompt_FriendApplySent);
            CTDLogic::GetInstance()->FriendApply(AnalyticsAccountId(), AnalyticsDate(),
                                                 pPlayer->GetPlayerId(), uOtherId);
            break;
        case 3:
            leaveHint();
            Prompt(EPrompt_FriendApplyRefused);
            break;
        case 4:
        {
            if (Screens() != nullptr)
                Screens()->ShowPanel(EUIType_FriendListUI);
            // The reply names no player, so the id stored beforehand in the helper tells whom to
            // remove. It is cleared at once, so that a later reply does not use it again.
            const uint64_t uWaiting = pFriends->GetDeleteFriendApplyDBId();
            pFriends->SetDeleteFriendApplyDBId(0);
            pFriends->RemoveFriend(uWaiting);
            // Stays on the page last asked for. If the removal emptied that page, the number
            // wraps: page 3 of a list now 2 pages long becomes page 1.
            pFriends->RefreshFriendListData(pFriends->GetFriendListPage(), Friend_List_Type_Friend);
            // Looked up again because pScreen was fetched before ShowPanel and may be null
            // although the screen exists now.
            if (CFriendListUI* pList = CUIManager::FindScreen<CFriendListUI>(EUIType_FriendListUI))
                pList->RefreshFriendNum(-1, 0);
            break;
        }
        case 5:
        // Both codes end an application: the stored id is removed, the count drops by one and the
        // list returns to page 1. Code 5 also raises the friend number shown and reports the
        // acceptance; no friend record is added here.
        case 6:
        {
            const uint64_t uWaiting = pFriends->GetDeleteFriendApplyDBId();
            pFriends->SetDeleteFriendApplyDBId(0);
            pFriends->RemoveFriendApply(uWaiting);
            pFriends->SetFriendApplyNum(pFriends->GetFriendApplyNum() - 1);
            pFriends->RefreshFriendListData(1, Friend_List_Type_Apply);
            UpdateRedPoint();
            if (nCode == 5)
            {
                if (pScreen != nullptr)
                    pScreen->RefreshFriendNum(1, 0);
                CTDLogic::GetInstance()->FriendAccept(AnalyticsAccountId(), AnalyticsDate(),
                                                      pPlayer->GetPlayerId(), uOtherId);
            }
            break;
        }
        case 10:
            Prompt(EPrompt_FriendCode10);
            break;
        case 11:
            leaveHint();
            Prompt(EPrompt_FriendCode11);
            break;
        case 12:
            Prompt(EPrompt_FriendCode12);
            break;
        case 13:
            Prompt(EPrompt_NameFilter);
            if (pScreen != nullptr)
                pScreen->SetPersonalSign(false);
            break;
        default:
            break;
    }
    return true;
}

// Stores a friend's rates and opens the detail panel. The body has a fixed shape, one id and
// CLASS_COUNT ints, so no count needs checking.
bool CFriendHandle::FriendAnswerCorrectRate(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                            void* pBody, unsigned short uLength)
{
    CFriendHelper* pFriends = Friends();
    if (!CHandleBase::IsReplyBody(uId, REPLY_CORRECT_RATE, pBody, uLength) || pFriends == nullptr ||
        ThePlayer() == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const uint64_t uFriendId = pack.Pop<unsigned long long>();
    int nRates[CFriendInfo::CLASS_COUNT] = {};
    for (int& nRate : nRates)
        nRate = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("FriendAnswerCorrectRate", "short body");
    CFriendInfo* pInfo = pFriends->GetFriendInfo(uFriendId);
    // The body was valid, so a friend no longer in the list still counts as handled.
    if (pInfo == nullptr)
        return true;
    // Classes are numbered from 1 in the record: nRates[0] belongs to class 1.
    for (int i = 0; i < CFriendInfo::CLASS_COUNT; ++i)
        pInfo->SetCorrectRate(i + 1, nRates[i]);
    if (Screens() == nullptr)
        return true;
    // The panel is created and filled before it is shown, so it does not appear with old contents.
    if (auto* pDetail = dynamic_cast<CFriendInfoUI*>(Screens()->CreateGetUI(EUIType_FriendInfoUI, true)))
        pDetail->ShowFriendInfo(*pInfo);
    Screens()->ShowPanel(EUIType_FriendInfoUI);
    return true;
}
