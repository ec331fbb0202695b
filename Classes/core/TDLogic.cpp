/*
 * Reports game events to the app's analytics class, with one method per event. Each follows the
 * same path: IsEnabled asks the game config, the arguments are checked, FindMethod looks for the
 * Java method by name and descriptor, and the call is made with player ids turned into signed
 * longs. An event that fails any of these steps is dropped without a log line or a retry, and
 * callers get no sign of it. The account id is not checked, so an empty one is passed on. No state
 * is kept between events.
 */
#include "core/TDLogic.h"

#include "engine/ITdLogic.h"

#include "game/GameLogicMgr.h"
#include "social/CommondSend.h"
#include "tables/GameConfigMgr.h"

namespace
{

// Adjacent string literals are joined by the compiler, so the macro can be set between the pieces
// of a descriptor. It is needed only for this table and is undefined after it.
#define TD_S "Ljava/lang/String;"
const char* const SIG_S = "(" TD_S ")V";
const char* const SIG_S_J_S_I = "(" TD_S "J" TD_S "I)V";
const char* const SIG_S_S = "(" TD_S TD_S ")V";
const char* const SIG_S_S_J = "(" TD_S TD_S "J)V";
const char* const SIG_S_S_J_S = "(" TD_S TD_S "J" TD_S ")V";
const char* const SIG_S_S_J_S_I = "(" TD_S TD_S "J" TD_S "I)V";
const char* const SIG_S_S_J_I = "(" TD_S TD_S "JI)V";
const char* const SIG_S_S_J_I_I = "(" TD_S TD_S "JII)V";
const char* const SIG_S_S_J_J = "(" TD_S TD_S "JJ)V";
const char* const SIG_S_S_J_I_I_I_I = "(" TD_S TD_S "JIIII)V";
#undef TD_S

// The analytics class when it has the method, else null.
engine::ITdLogic* FindMethod(const char* szName, const char* szSignature)
{
    engine::ITdLogic* pLogic = engine::ITdLogic::getInstance();
    return pLogic != nullptr && pLogic->hasMethod(szName, szSignature) ? pLogic : nullptr;
}

// The analytics class takes ids as signed 64-bit longs.
long long JavaLong(uint64_t uValue)
{
    // The bits are kept, so ids up to 9223372036854775807 stay the same and larger ones turn
    // negative: 18446744073709551615 arrives as -1.
    return static_cast<long long>(uValue);
}

// The conditions shared by every event with the full common values.
bool HasCommon(const std::string& strDate, uint64_t uPlayerId)
{
    // Player id 0 counts as "no player yet". Events sent without a date or a player id cannot use
    // this test and check their own arguments.
    return !strDate.empty() && uPlayerId != 0;
}

} // namespace

CTDLogic* CTDLogic::GetInstance()
{
    static CTDLogic s_TDLogic;
    return &s_TDLogic;
}

// Analytics count as off until the logic manager and its config manager exist, so events raised
// earlier are lost rather than queued. The config value is read on each call, so a change applies
// from the next event on; 0 and negative values mean off.
bool CTDLogic::IsEnabled()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic == nullptr || pLogic->GetGameConfigMgr() == nullptr)
        return false;
    return pLogic->GetGameConfigMgr()->GetInt(EGameConfig_Analytics) > 0;
}

void CTDLogic::Init(const std::string& strChannelId)
{
    // An empty channel id leaves the analytics class uninitialised by this call; nothing here
    // remembers that, and later events are still tried.
    if (!IsEnabled() || strChannelId.empty())
        return;
    if (engine::ITdLogic* pLogic = FindMethod("Init", SIG_S))
        pLogic->Init(strChannelId);
}

void CTDLogic::Regist(const std::string& strAccountId, uint64_t uPlayerId, const std::string& strText,
                      int nLevel)
{
    // This event carries no date, so HasCommon does not fit and the player id is tested directly.
    // The level is passed on unchecked.
    if (!IsEnabled() || strText.empty() || uPlayerId == 0)
        return;
    if (engine::ITdLogic* pLogic = FindMethod("Regist", SIG_S_J_S_I))
        pLogic->Regist(strAccountId, JavaLong(uPlayerId), strText, nLevel);
}

void CTDLogic::Login(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                     const std::string& strText, int nLevel)
{
    // Needs the text on top of the date and player id; the level is passed on as it is, even 0.
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId) || strText.empty())
        return;
    if (engine::ITdLogic* pLogic = FindMethod("Login", SIG_S_S_J_S_I))
        pLogic->Login(strAccountId, strDate, JavaLong(uPlayerId), strText, nLevel);
}

void CTDLogic::SetAccount(const std::string& strAccountId, uint64_t uPlayerId, const std::string& strText,
                          int nLevel)
{
    if (!IsEnabled() || strText.empty() || uPlayerId == 0)
        return;
    // Shares its descriptor and its checks with Regist, so only the method name tells the two
    // calls apart.
    if (engine::ITdLogic* pLogic = FindMethod("SetAccount", SIG_S_J_S_I))
        pLogic->SetAccount(strAccountId, JavaLong(uPlayerId), strText, nLevel);
}

void CTDLogic::OnCustEvent1(const std::string& strAccountId)
{
    if (!IsEnabled())
        return;
    if (engine::ITdLogic* pLogic = FindMethod("OnCustEvent1", SIG_S))
        pLogic->OnCustEvent1(strAccountId);
    // The device report goes with the event while analytics are on, also where the app's
    // class lacks the event.
    CCommondSend::SendCpaLog();
}

void CTDLogic::StoryFightFirst(const std::string& strAccountId, const std::string& strDate)
{
    // The story events carry no player id, so the date is the only argument that can stop them.
    if (!IsEnabled() || strDate.empty())
        return;
    if (engine::ITdLogic* pLogic = FindMethod("StoryFightFirst", SIG_S_S))
        pLogic->StoryFightFirst(strAccountId, strDate);
}

void CTDLogic::StoryFightSecond(const std::string& strAccountId, const std::string& strDate)
{
    if (!IsEnabled() || strDate.empty())
        return;
    if (engine::ITdLogic* pLogic = FindMethod("StoryFightSecond", SIG_S_S))
        pLogic->StoryFightSecond(strAccountId, strDate);
}

void CTDLogic::StoryFightEnd(const std::string& strAccountId, const std::string& strDate)
{
    if (!IsEnabled() || strDate.empty())
        return;
    if (engine::ITdLogic* pLogic = FindMethod("StoryFightEnd", SIG_S_S))
        pLogic->StoryFightEnd(strAccountId, strDate);
}

void CTDLogic::CreatePlayerEnter(const std::string& strAccountId, const std::string& strDate)
{
    // Takes only account and date, with no player id to test; CreatePlayerSuccess is the event
    // that requires one.
    if (!IsEnabled() || strDate.empty())
        return;
    if (engine::ITdLogic* pLogic = FindMethod("CreatePlayerEnter", SIG_S_S))
        pLogic->CreatePlayerEnter(strAccountId, strDate);
}

void CTDLogic::CreatePlayerSuccess(const std::string& strAccountId, const std::string& strDate,
                                   uint64_t uPlayerId, const std::string& strName)
{
    // The new player's name is required as well: with an id but an empty name the event is
    // dropped.
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId) || strName.empty())
        return;
    if (engine::ITdLogic* pLogic = FindMethod("CreatePlayerSuccess", SIG_S_S_J_S))
        pLogic->CreatePlayerSuccess(strAccountId, strDate, JavaLong(uPlayerId), strName);
}

void CTDLogic::LevelUp(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                       int nLevel)
{
    // Level 0 is refused here, whereas HeroLevelUp lets it through.
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId) || nLevel <= 0)
        return;
    if (engine::ITdLogic* pLogic = FindMethod("LevelUp", SIG_S_S_J_I))
        pLogic->LevelUp(strAccountId, strDate, JavaLong(uPlayerId), nLevel);
}

void CTDLogic::BuyThew(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                       int nFirst, int nSecond)
{
    // Neither number is checked, so zero and negative values reach the analytics class.
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId))
        return;
    if (engine::ITdLogic* pLogic = FindMethod("BuyThew", SIG_S_S_J_I_I))
        pLogic->BuyThew(strAccountId, strDate, JavaLong(uPlayerId), nFirst, nSecond);
}

void CTDLogic::GetTaskReward(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                             int nTask)
{
    // Task ids start at 1 for this check; 0 or a negative id drops the event.
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId) || nTask <= 0)
        return;
    if (engine::ITdLogic* pLogic = FindMethod("GetTaskReward", SIG_S_S_J_I))
        pLogic->GetTaskReward(strAccountId, strDate, JavaLong(uPlayerId), nTask);
}

void CTDLogic::GetNormalTaskReward(const std::string& strAccountId, const std::string& strDate,
                                   uint64_t uPlayerId, int nTask)
{
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId) || nTask <= 0)
        return;
    // Has the same descriptor as GetTaskReward; the name passed to FindMethod must match the
    // method called on the next line, because the lookup vouches for that one method only.
    if (engine::ITdLogic* pLogic = FindMethod("GetNormalTaskReward", SIG_S_S_J_I))
        pLogic->GetNormalTaskReward(strAccountId, strDate, JavaLong(uPlayerId), nTask);
}

void CTDLogic::SignIn(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId)
{
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId))
        return;
    // With no number of its own, the event needs just the common values, as do SignInPatch and the
    // three lottery events.
    if (engine::ITdLogic* pLogic = FindMethod("SignIn", SIG_S_S_J))
        pLogic->SignIn(strAccountId, strDate, JavaLong(uPlayerId));
}

void CTDLogic::SignInPatch(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId)
{
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId))
        return;
    if (engine::ITdLogic* pLogic = FindMethod("SignInPatch", SIG_S_S_J))
        pLogic->SignInPatch(strAccountId, strDate, JavaLong(uPlayerId));
}

void CTDLogic::FubenFailed(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                           int nStage)
{
    // A stage id of 0 or below drops the event; FubenCompeleted applies the same test, so both
    // outcomes of a stage are filtered alike.
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId) || nStage <= 0)
        return;
    if (engine::ITdLogic* pLogic = FindMethod("FubenFailed", SIG_S_S_J_I))
        pLogic->FubenFailed(strAccountId, strDate, JavaLong(uPlayerId), nStage);
}

void CTDLogic::FubenCompeleted(const std::string& strAccountId, const std::string& strDate,
                               uint64_t uPlayerId, int nStage)
{
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId) || nStage <= 0)
        return;
    // The spelling "FubenCompeleted" is part of the lookup. Changing it here alone would make the
    // method count as missing and silently end the event.
    if (engine::ITdLogic* pLogic = FindMethod("FubenCompeleted", SIG_S_S_J_I))
        pLogic->FubenCompeleted(strAccountId, strDate, JavaLong(uPlayerId), nStage);
}

void CTDLogic::LotteryFriendship(const std::string& strAccountId, const std::string& strDate,
                                 uint64_t uPlayerId)
{
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId))
        return;
    // The three lottery events differ only in the method name; the kind of draw is not passed as
    // an argument.
    if (engine::ITdLogic* pLogic = FindMethod("LotteryFriendship", SIG_S_S_J))
        pLogic->LotteryFriendship(strAccountId, strDate, JavaLong(uPlayerId));
}

void CTDLogic::LotteryOnce(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId)
{
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId))
        return;
    if (engine::ITdLogic* pLogic = FindMethod("LotteryOnce", SIG_S_S_J))
        pLogic->LotteryOnce(strAccountId, strDate, JavaLong(uPlayerId));
}

void CTDLogic::LotteryTen(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId)
{
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId))
        return;
    if (engine::ITdLogic* pLogic = FindMethod("LotteryTen", SIG_S_S_J))
        pLogic->LotteryTen(strAccountId, strDate, JavaLong(uPlayerId));
}

void CTDLogic::CallHero(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                        int nCardId)
{
    // The card id must be positive, as in the other events that carry one.
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId) || nCardId <= 0)
        return;
    if (engine::ITdLogic* pLogic = FindMethod("CallHero", SIG_S_S_J_I))
        pLogic->CallHero(strAccountId, strDate, JavaLong(uPlayerId), nCardId);
}

void CTDLogic::HeroLevelUp(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                           int nCardId, int nLevel)
{
    // The card id must be above 0, but the level only has to be non-negative: card 5 at level 0 is
    // reported, card 5 at level -1 is not.
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId) || nCardId <= 0 || nLevel < 0)
        return;
    if (engine::ITdLogic* pLogic = FindMethod("HeroLevelUp", SIG_S_S_J_I_I))
        pLogic->HeroLevelUp(strAccountId, strDate, JavaLong(uPlayerId), nCardId, nLevel);
}

void CTDLogic::PutonEquip(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                          int nCardId, int nEquipId)
{
    // Both ids must be positive, so an equip id of 0 is not reported.
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId) || nCardId <= 0 || nEquipId <= 0)
        return;
    if (engine::ITdLogic* pLogic = FindMethod("PutonEquip", SIG_S_S_J_I_I))
        pLogic->PutonEquip(strAccountId, strDate, JavaLong(uPlayerId), nCardId, nEquipId);
}

void CTDLogic::HeroAdvance(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                           int nFirst, int nSecond)
{
    // Both numbers have to be above 0; a single zero among them drops the whole event.
    // HeroEvolution has the same rule.
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId) || nFirst <= 0 || nSecond <= 0)
        return;
    if (engine::ITdLogic* pLogic = FindMethod("HeroAdvance", SIG_S_S_J_I_I))
        pLogic->HeroAdvance(strAccountId, strDate, JavaLong(uPlayerId), nFirst, nSecond);
}

void CTDLogic::HeroEvolution(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                             int nFirst, int nSecond)
{
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId) || nFirst <= 0 || nSecond <= 0)
        return;
    if (engine::ITdLogic* pLogic = FindMethod("HeroEvolution", SIG_S_S_J_I_I))
        pLogic->HeroEvolution(strAccountId, strDate, JavaLong(uPlayerId), nFirst, nSecond);
}

void CTDLogic::FriendApply(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                           uint64_t uFriendId)
{
    // The friend id follows the player id's rule that 0 means none. Whether the two ids differ is
    // not checked.
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId) || uFriendId == 0)
        return;
    if (engine::ITdLogic* pLogic = FindMethod("FriendApply", SIG_S_S_J_J))
        pLogic->FriendApply(strAccountId, strDate, JavaLong(uPlayerId), JavaLong(uFriendId));
}

void CTDLogic::FriendAccept(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                            uint64_t uFriendId)
{
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId) || uFriendId == 0)
        return;
    // Both ids go through JavaLong, since the descriptor's JJ stands for two signed longs; player
    // first, friend second.
    if (engine::ITdLogic* pLogic = FindMethod("FriendAccept", SIG_S_S_J_J))
        pLogic->FriendAccept(strAccountId, strDate, JavaLong(uPlayerId), JavaLong(uFriendId));
}

void CTDLogic::ShopBuy(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                       int nGoods, int nCount, int nCurrency, int nPrice)
{
    // Only the goods id is tested. Count, currency and price go out as given, so a purchase with
    // price 0 is still reported.
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId) || nGoods <= 0)
        return;
    if (engine::ITdLogic* pLogic = FindMethod("ShopBuy", SIG_S_S_J_I_I_I_I))
        pLogic->ShopBuy(strAccountId, strDate, JavaLong(uPlayerId), nGoods, nCount, nCurrency, nPrice);
}

void CTDLogic::ShopRefresh(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                           int nValue)
{
    // A value of 0 or below drops the event, unlike the unchecked numbers of BuyThew.
    if (!IsEnabled() || !HasCommon(strDate, uPlayerId) || nValue <= 0)
        return;
    if (engine::ITdLogic* pLogic = FindMethod("ShopRefresh", SIG_S_S_J_I))
        pLogic->ShopRefresh(strAccountId, strDate, JavaLong(uPlayerId), nValue);
}
