#pragma once

#include <cstdint>
#include <string>

// Sends named analytics events to the app's analytics class, one method per event. Every
// event is sent only while the game configuration enables analytics (int 29 above 0), only
// when the event's own conditions hold (noted per event; "date" and texts must not be
// empty, ids not 0) and only when the class has the event's method; otherwise it is
// skipped silently, never queued or retried. Most events start with the account id, the
// game clock's date text and the player's 64-bit id. Main thread only.
class CTDLogic
{
public:
    virtual ~CTDLogic() = default;

    static CTDLogic* GetInstance();

    // The channel id; needs the text.
    void Init(const std::string& strChannelId);
    // Needs the text and the player id.
    void Regist(const std::string& strAccountId, uint64_t uPlayerId, const std::string& strText, int nLevel);
    // Needs the date, the text and the player id.
    void Login(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
               const std::string& strText, int nLevel);
    // Needs the text and the player id.
    void SetAccount(const std::string& strAccountId, uint64_t uPlayerId, const std::string& strText,
                    int nLevel);
    // Always sent; the common channel's CPA log request (CCommondSend::SendCpaLog)
    // follows it.
    void OnCustEvent1(const std::string& strAccountId);
    // These need the date.
    void StoryFightFirst(const std::string& strAccountId, const std::string& strDate);
    void StoryFightSecond(const std::string& strAccountId, const std::string& strDate);
    void StoryFightEnd(const std::string& strAccountId, const std::string& strDate);
    void CreatePlayerEnter(const std::string& strAccountId, const std::string& strDate);

    // From here on every event needs the date and the player id, and what is noted.
    // The role name.
    void CreatePlayerSuccess(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                             const std::string& strName);
    // A level above 0.
    void LevelUp(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId, int nLevel);
    void BuyThew(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId, int nFirst,
                 int nSecond);
    // A task id above 0.
    void GetTaskReward(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                       int nTask);
    void GetNormalTaskReward(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                             int nTask);
    void SignIn(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId);
    void SignInPatch(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId);
    // A stage id above 0.
    void FubenFailed(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                     int nStage);
    void FubenCompeleted(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                         int nStage);
    void LotteryFriendship(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId);
    void LotteryOnce(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId);
    void LotteryTen(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId);
    // A card id above 0.
    void CallHero(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                  int nCardId);
    // A card id above 0 and a level of 0 or more.
    void HeroLevelUp(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                     int nCardId, int nLevel);
    // Card and equipment ids above 0.
    void PutonEquip(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                    int nCardId, int nEquipId);
    // Both values above 0.
    void HeroAdvance(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                     int nFirst, int nSecond);
    void HeroEvolution(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                       int nFirst, int nSecond);
    // The friend's id.
    void FriendApply(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                     uint64_t uFriendId);
    void FriendAccept(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                      uint64_t uFriendId);
    // Goods id above 0; then count, currency type and total price.
    void ShopBuy(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId, int nGoods,
                 int nCount, int nCurrency, int nPrice);
    // A value above 0.
    void ShopRefresh(const std::string& strAccountId, const std::string& strDate, uint64_t uPlayerId,
                     int nValue);

private:
    CTDLogic() = default;

    static bool IsEnabled();
};
