#pragma once

#include <string>
#include <vector>

#include "engine/ITdLogic.h"

namespace engine
{

// The analytics class on a desktop: every event is appended as one line to the file
// kFileName in the data folder and recorded for tests. A line is the event's name and its
// values, separated by tabs; a backslash, tab, line feed or carriage return inside a text
// is written as "\\", "\t", "\n" or "\r", so one event is always one line.
class DesktopTdLogic : public ITdLogic
{
public:
    // One recorded event: its name and its values as text, in order.
    struct Event
    {
        std::string strName;
        std::vector<std::string> vecArgs;
    };

    static const char* const kFileName;

    bool hasMethod(const std::string& strName, const std::string& strSignature) const override;

    void Init(const std::string& strChannel) override;
    void Regist(const std::string& strAccount, long long nPlayerId, const std::string& strText,
                int nLevel) override;
    void Login(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
               const std::string& strText, int nLevel) override;
    void SetAccount(const std::string& strAccount, long long nPlayerId, const std::string& strText,
                    int nLevel) override;
    void OnCustEvent1(const std::string& strAccount) override;
    void StoryFightFirst(const std::string& strAccount, const std::string& strDate) override;
    void StoryFightSecond(const std::string& strAccount, const std::string& strDate) override;
    void StoryFightEnd(const std::string& strAccount, const std::string& strDate) override;
    void CreatePlayerEnter(const std::string& strAccount, const std::string& strDate) override;
    void CreatePlayerSuccess(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                             const std::string& strName) override;
    void LevelUp(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                 int nLevel) override;
    void BuyThew(const std::string& strAccount, const std::string& strDate, long long nPlayerId, int nFirst,
                 int nSecond) override;
    void GetTaskReward(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                       int nTask) override;
    void GetNormalTaskReward(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                             int nTask) override;
    void SignIn(const std::string& strAccount, const std::string& strDate, long long nPlayerId) override;
    void SignInPatch(const std::string& strAccount, const std::string& strDate, long long nPlayerId) override;
    void FubenFailed(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                     int nStage) override;
    void FubenCompeleted(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                         int nStage) override;
    void LotteryFriendship(const std::string& strAccount, const std::string& strDate,
                           long long nPlayerId) override;
    void LotteryOnce(const std::string& strAccount, const std::string& strDate, long long nPlayerId) override;
    void LotteryTen(const std::string& strAccount, const std::string& strDate, long long nPlayerId) override;
    void CallHero(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                  int nCard) override;
    void HeroLevelUp(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                     int nCard, int nLevel) override;
    void PutonEquip(const std::string& strAccount, const std::string& strDate, long long nPlayerId, int nCard,
                    int nEquip) override;
    void HeroAdvance(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                     int nFirst, int nSecond) override;
    void HeroEvolution(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                       int nFirst, int nSecond) override;
    void FriendApply(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                     long long nFriendId) override;
    void FriendAccept(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                      long long nFriendId) override;
    void ShopBuy(const std::string& strAccount, const std::string& strDate, long long nPlayerId, int nGoods,
                 int nCount, int nCurrency, int nPrice) override;
    void ShopRefresh(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                     int nValue) override;

    const std::vector<Event>& getEvents() const { return m_vecEvents; }
    void clearEvents() { m_vecEvents.clear(); }
    // The file the events go to: kFileName in the data folder as it is now.
    static std::string getFilePath();

private:
    void send(const char* szName, std::vector<std::string> vecArgs);

    std::vector<Event> m_vecEvents;
};

} // namespace engine
