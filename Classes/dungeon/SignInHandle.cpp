/*
 * Turns the four sign-in replies into changes of the player's record and then into screens. Each
 * reply function works in two halves: it reads the whole body into locals and SReward entries and
 * gives up if the package ran short, and after that it stores the counts and passes the entries to
 * ApplyReward. ApplyReward writes gold, rune, cards or items and appends three integers per entry
 * to one list, which ShowRewards hands to the reward dialog. The old gold and rune have to be read
 * before the first entry is applied, because gold and rune entries overwrite them.
 */
#include "dungeon/SignInHandle.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Support/Utility.h"
#include "UI/dungeon/RewardConfirmUI.h"
#include "UI/dungeon/SignInUI.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryUI.h"
#include "UI/main/MainUI.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "core/ReplyLog.h"
#include "core/TDLogic.h"
#include "core/TimeLog.h"
#include "dungeon/SignInMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardContainer.h"
#include "player/PropsContainer.h"
#include "tables/CardParam.h"

namespace
{
const unsigned short REPLY_INIT_SIGN_IN = 30137;
const unsigned short REPLY_SIGN_IN = 30138;
const unsigned short REPLY_SIGN_IN_REWARD = 30139;
const unsigned short REPLY_PATCH = 30140;
// In the three reward replies a code other than this one ends the reading right after the code, so
// the reward list stays empty and no count or reward is stored.
const int CODE_OK = 6;
const int SECTION_ENTRIES = 4;
const SReplyLog REPLY_LOG = {"CSignInHandle", "jni/../../Classes/SignInHandle"};

// The numbers are read straight from the reply and go out again as the first integer of each
// triple, so they must match both the server and the reward dialog.
enum ERewardKind
{
    REWARD_GOLD = 1,
    REWARD_RUNE = 2,
    REWARD_CARD = 3,
    REWARD_ITEM = 4,
};

// One reward entry as read.
struct SReward
{
    int nKind = 0;
    // The player's new total, not the gain: ApplyReward stores it unchanged and works out the gain
    // for the dialog itself.
    uint64_t uGold = 0;
    // For rune this is a new total too, like the gold; for a card or an item it is the id.
    int nValue = 0; // rune, card id or item id
    int nCount = 0;
};

std::string ShortBody(const _SDynamicNetPackage& pack)
{
    return "the " + std::to_string(pack.GetLength()) + "-byte body ends inside a value";
}

// The fields after a read kind; bCardCount: cards carry a count (30138, 30140).
void PopRewardFields(_SDynamicNetPackage& pack, SReward& reward, bool bCardCount)
{
    // A kind outside 1 to 4 takes no further bytes here, and ApplyReward later lists it with id
    // and amount 0.
    switch (reward.nKind)
    {
        case REWARD_GOLD:
            pack >> reward.uGold;
            break;
        case REWARD_RUNE:
            pack >> reward.nValue;
            break;
        case REWARD_CARD:
            pack >> reward.nValue;
            if (bCardCount)
                pack >> reward.nCount;
            else
                reward.nCount = 1;
            break;
        case REWARD_ITEM:
            pack >> reward.nValue >> reward.nCount;
            break;
        default:
            break;
    }
}

// Applies one entry and appends its {kind, id, amount}; nOldRune is the rune it is weighed
// against.
void ApplyReward(CPlayer& player, const SReward& reward, uint64_t uOldGold, int nOldRune,
                 std::vector<int>& vTriples)
{
    CDynamicData* pData = player.GetDynamicData();
    switch (reward.nKind)
    {
        case REWARD_GOLD:
            pData->SetGold(reward.uGold);
            // The dialog gets the gain: with 1000 gold before and a new total of 1500 the triple
            // is {1, 0, 500}.
            vTriples.insert(vTriples.end(), {REWARD_GOLD, 0, ClampedDifference(reward.uGold, uOldGold)});
            return;
        case REWARD_RUNE:
            pData->SetSlot(CDynamicData::SLOT_RUNE, reward.nValue);
            // The subtraction is done in long long, so that two distant int values cannot overflow
            // before the result is clamped back to int.
            vTriples.insert(vTriples.end(),
                            {REWARD_RUNE, 0, ClampToInt(static_cast<long long>(reward.nValue) - nOldRune)});
            return;
        case REWARD_CARD:
        {
            const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, reward.nValue);
            if (pParam == nullptr)
            {
                // A card id without a table record adds no card and opens no card screen, but the
                // entry still takes its place in the list.
                vTriples.insert(vTriples.end(), {REWARD_CARD, 0, 0});
                return;
            }
            CCardContainer* pCards = player.GetCardContainer();
            // Ownership has to be read before AddCard; afterwards the lookup could find the card
            // just added and a new card would be announced as owned.
            const bool bOwned = pCards->GetCardDataByItemID(reward.nValue) != nullptr;
            pCards->AddCard(reward.nValue, 1, pParam->GetFirstStar(), false, EAddCardSource_Default);
            ShowPanelDirect(EUIType_CardShowUI);
            CMsgParam param(reward.nValue);
            param.SetBool(bOwned);
            PostMsg("Card_Show", param);
            vTriples.insert(vTriples.end(), {REWARD_CARD, reward.nValue, reward.nCount});
            return;
        }
        case REWARD_ITEM:
            player.GetPropsContainer()->AddProps(reward.nValue, reward.nCount, EItemSource_Default);
            vTriples.insert(vTriples.end(), {REWARD_ITEM, reward.nValue, reward.nCount});
            return;
        default:
            vTriples.insert(vTriples.end(), {reward.nKind, 0, 0});
            return;
    }
}

// One optional entry: a kind when data follows, its fields when data follows the kind.
bool PopOptionalReward(_SDynamicNetPackage& pack, std::vector<SReward>& vRewards)
{
    if (pack.GetRemain() == 0)
        return true;
    SReward reward;
    pack >> reward.nKind;
    // A kind with nothing behind it counts as no reward, not as an error, so the list stays empty
    // and the result only tells whether the kind itself was read whole.
    if (pack.GetRemain() == 0)
        return pack.IsOk();
    PopRewardFields(pack, reward, true);
    vRewards.push_back(reward);
    return pack.IsOk();
}

// What every reward reply does after its body: the bars, the screen, then the dialog.
void ShowRewards(const std::vector<int>& vTriples)
{
    if (CMainUI* pMain = CUIManager::FindScreen<CMainUI>(EUIType_MainUI))
    {
        pMain->SetGold();
        pMain->SetRune();
    }
    if (CSignInUI* pScreen = CUIManager::FindScreen<CSignInUI>(EUIType_SignInUI))
        pScreen->RefreshUIData();
    // The dialog is opened first because FindScreen can only hand the list to a screen that
    // exists; an empty list still opens it.
    ShowPanelDirect(EUIType_RewardConfirmUI);
    if (CRewardConfirmUI* pDialog = CUIManager::FindScreen<CRewardConfirmUI>(EUIType_RewardConfirmUI))
        pDialog->SetSignParam(vTriples);
}
} // namespace

void CSignInHandle::RegistAllSysTemHandle()
{
    RegistHandle(REPLY_INIT_SIGN_IN, &CSignInHandle::InitSignIn);
    RegistHandle(REPLY_SIGN_IN, &CSignInHandle::SignIn);
    RegistHandle(REPLY_SIGN_IN_REWARD, &CSignInHandle::SignInReward);
    RegistHandle(REPLY_PATCH, &CSignInHandle::Patch);
}

bool CSignInHandle::InitSignIn(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                               unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    if (!IsReplyBody(uId, REPLY_INIT_SIGN_IN, pBody, uLength) || pPlayer == nullptr)
        return false;
    REPLY_LOG.EndTime(ETimeLogType_InitSignIn, __func__, __LINE__);
    _SDynamicNetPackage pack(pBody, uLength);
    const int nDays = pack.Pop<int>();
    const int nLastDay = pack.Pop<int>();
    // The check stands before the first setter, so a body cut inside the second integer does not
    // leave a new day count beside an old last day.
    if (!pack.IsOk())
        return REPLY_LOG.Refuse(__func__, ShortBody(pack));
    CSignInMgr* pSignIn = pPlayer->GetSignInMgr();
    pSignIn->SetLoaded(true);
    // SetSignInDays refuses 0, so a reply with no day signed leaves the stored count, which Reset
    // and ResetMonthData have put at 0. The state is stored before the panel is shown, so the
    // screen can read it.
    pSignIn->SetSignInDays(nDays);
    pSignIn->SetLastSignInDay(nLastDay);
    if (Screens() != nullptr)
        Screens()->ShowPanel(EUIType_SignInUI);
    return true;
}

bool CSignInHandle::SignIn(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                           unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    if (!IsReplyBody(uId, REPLY_SIGN_IN, pBody, uLength) || pPlayer == nullptr)
        return false;
    REPLY_LOG.EndTime(ETimeLogType_SignIn, __func__, __LINE__);
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCode = pack.Pop<int>();
    int nDays = 0;
    int nLastDay = 0;
    std::vector<SReward> vRewards;
    if (nCode == CODE_OK)
    {
        pack >> nDays >> nLastDay;
        // The result can be ignored here, since the same package state is tested once for all
        // reads just below.
        if (pack.IsOk())
            PopOptionalReward(pack, vRewards);
    }
    if (!pack.IsOk())
        return REPLY_LOG.Refuse(__func__, ShortBody(pack));

    std::vector<int> vTriples;
    CSignInMgr* pSignIn = pPlayer->GetSignInMgr();
    if (nCode == CODE_OK)
    {
        CTDLogic::GetInstance()->SignIn(AnalyticsAccountId(), AnalyticsDate(), pPlayer->GetPlayerId());
        pSignIn->SetSignInDays(nDays);
        pSignIn->SetLastSignInDay(nLastDay);
        const CDynamicData* pData = pPlayer->GetDynamicData();
        // Taken before the loop because ApplyReward replaces both totals, and the gains are
        // measured from these values.
        const uint64_t uOldGold = pData->GetGold();
        const int nOldRune = pData->GetRune();
        for (const SReward& reward : vRewards)
            ApplyReward(*pPlayer, reward, uOldGold, nOldRune, vTriples);
    }
    // Runs for a refused sign-in as well; after an accepted one it must follow the setters above,
    // as GetCanSignIn works from the stored count and last day.
    if (CMainSecondaryUI* pHome = CUIManager::FindScreen<CMainSecondaryUI>(EUIType_MainSecondaryUI))
        pHome->SetSignInRedPointShow(pSignIn->GetCanSignIn());
    ShowRewards(vTriples);
    return true;
}

bool CSignInHandle::SignInReward(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                 unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    if (!IsReplyBody(uId, REPLY_SIGN_IN_REWARD, pBody, uLength) || pPlayer == nullptr)
        return false;
    REPLY_LOG.EndTime(ETimeLogType_SignInReward, __func__, __LINE__);
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCode = pack.Pop<int>();
    int nSection = 0;
    std::vector<SReward> vRewards;
    if (nCode == CODE_OK)
    {
        // The section is followed by entries without a count in front, so the loop ends after
        // four, at the end of the data or at the first short read.
        pack >> nSection;
        // An entry counts only when data follows its kind.
        for (int i = 0; i < SECTION_ENTRIES && pack.IsOk() && pack.GetRemain() > 0; ++i)
        {
            SReward reward;
            pack >> reward.nKind;
            if (pack.GetRemain() == 0)
                break;
            // Cards carry no count in this reply, and false makes PopRewardFields set it to 1.
            // Passing true would take the next entry's kind for the count and shift everything
            // after it.
            PopRewardFields(pack, reward, false);
            vRewards.push_back(reward);
        }
    }
    if (!pack.IsOk())
        return REPLY_LOG.Refuse(__func__, ShortBody(pack));

    std::vector<int> vTriples;
    if (nCode == CODE_OK)
    {
        // The section number comes from the server; one outside 0 to 4 is ignored by the setter,
        // while the rewards are still applied.
        pPlayer->GetSignInMgr()->SetAddUpRewardStatus(nSection, true);
        const CDynamicData* pData = pPlayer->GetDynamicData();
        // All entries of the section are compared with these starting totals, not with the total
        // left by the entry before.
        const uint64_t uOldGold = pData->GetGold();
        const int nOldRune = pData->GetRune();
        for (const SReward& reward : vRewards)
            ApplyReward(*pPlayer, reward, uOldGold, nOldRune, vTriples);
    }
    ShowRewards(vTriples);
    return true;
}

bool CSignInHandle::Patch(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                          unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    if (!IsReplyBody(uId, REPLY_PATCH, pBody, uLength) || pPlayer == nullptr)
        return false;
    REPLY_LOG.EndTime(ETimeLogType_SignInPatch, __func__, __LINE__);
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCode = pack.Pop<int>();
    int nDays = 0;
    int nRune = 0;
    std::vector<SReward> vRewards;
    if (nCode == CODE_OK)
    {
        pack >> nDays >> nRune;
        if (pack.IsOk())
            PopOptionalReward(pack, vRewards);
    }
    if (!pack.IsOk())
        return REPLY_LOG.Refuse(__func__, ShortBody(pack));

    std::vector<int> vTriples;
    if (nCode == CODE_OK)
    {
        CTDLogic::GetInstance()->SignInPatch(AnalyticsAccountId(), AnalyticsDate(), pPlayer->GetPlayerId());
        // The last sign-in day is left alone on purpose of the rules in CSignInMgr: a made-up day
        // must not count as today's sign-in, which stays open.
        pPlayer->GetSignInMgr()->SetSignInDays(nDays);
        CDynamicData* pData = pPlayer->GetDynamicData();
        // The reply gives the rune left after payment. With 100 rune, a price of 20 and a reward
        // total of 90, the slot goes to 80 and then to 90, and the dialog shows a gain of 10.
        pData->SetSlot(CDynamicData::SLOT_RUNE, nRune);
        // A rune reward is weighed against the rune after the price was paid.
        const uint64_t uOldGold = pData->GetGold();
        for (const SReward& reward : vRewards)
            ApplyReward(*pPlayer, reward, uOldGold, nRune, vTriples);
    }
    ShowRewards(vTriples);
    return true;
}
