#pragma once

#include <string>

namespace engine
{

// The app's analytics class: one method per event, named as the event, taking the
// event's values (texts, 64-bit player and friend ids as signed longs, ints). Callers look
// a method up by name and signature first and never call one the class lacks. Nothing
// comes back.
class ITdLogic
{
public:
    virtual ~ITdLogic() = default;

    // The implementation the program chose at start, or null when it chose none (a build
    // without the app's class: every method counts as missing).
    static ITdLogic* getInstance();
    // Installs an implementation (not owned; it must outlive its use); null removes it.
    static void setInstance(ITdLogic* pLogic);

    // Whether the class has the static method with this name and signature (in the
    // notation of the Java Native Interface, e.g. "(Ljava/lang/String;)V").
    virtual bool hasMethod(const std::string& strName, const std::string& strSignature) const = 0;

    virtual void Init(const std::string& strChannel) = 0;
    virtual void Regist(const std::string& strAccount, long long nPlayerId, const std::string& strText,
                        int nLevel) = 0;
    virtual void Login(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                       const std::string& strText, int nLevel) = 0;
    virtual void SetAccount(const std::string& strAccount, long long nPlayerId, const std::string& strText,
                            int nLevel) = 0;
    virtual void OnCustEvent1(const std::string& strAccount) = 0;
    virtual void StoryFightFirst(const std::string& strAccount, const std::string& strDate) = 0;
    virtual void StoryFightSecond(const std::string& strAccount, const std::string& strDate) = 0;
    virtual void StoryFightEnd(const std::string& strAccount, const std::string& strDate) = 0;
    virtual void CreatePlayerEnter(const std::string& strAccount, const std::string& strDate) = 0;
    virtual void CreatePlayerSuccess(const std::string& strAccount, const std::string& strDate,
                                     long long nPlayerId, const std::string& strName) = 0;
    virtual void LevelUp(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                         int nLevel) = 0;
    virtual void BuyThew(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                         int nFirst, int nSecond) = 0;
    virtual void GetTaskReward(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                               int nTask) = 0;
    virtual void GetNormalTaskReward(const std::string& strAccount, const std::string& strDate,
                                     long long nPlayerId, int nTask) = 0;
    virtual void SignIn(const std::string& strAccount, const std::string& strDate, long long nPlayerId) = 0;
    virtual void SignInPatch(const std::string& strAccount, const std::string& strDate,
                             long long nPlayerId) = 0;
    virtual void FubenFailed(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                             int nStage) = 0;
    virtual void FubenCompeleted(const std::string& strAccount, const std::string& strDate,
                                 long long nPlayerId, int nStage) = 0;
    virtual void LotteryFriendship(const std::string& strAccount, const std::string& strDate,
                                   long long nPlayerId) = 0;
    virtual void LotteryOnce(const std::string& strAccount, const std::string& strDate,
                             long long nPlayerId) = 0;
    virtual void LotteryTen(const std::string& strAccount, const std::string& strDate,
                            long long nPlayerId) = 0;
    virtual void CallHero(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                          int nCard) = 0;
    virtual void HeroLevelUp(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                             int nCard, int nLevel) = 0;
    virtual void PutonEquip(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                            int nCard, int nEquip) = 0;
    virtual void HeroAdvance(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                             int nFirst, int nSecond) = 0;
    virtual void HeroEvolution(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                               int nFirst, int nSecond) = 0;
    virtual void FriendApply(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                             long long nFriendId) = 0;
    virtual void FriendAccept(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                              long long nFriendId) = 0;
    virtual void ShopBuy(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                         int nGoods, int nCount, int nCurrency, int nPrice) = 0;
    virtual void ShopRefresh(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                             int nValue) = 0;
};

} // namespace engine
