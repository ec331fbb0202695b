#include "engine/desktop/DesktopTdLogic.h"

#include <cstdio>
#include <utility>

#include "engine/EngineLog.h"
#include "engine/FileUtils.h"

namespace engine
{

const char* const DesktopTdLogic::kFileName = "analytics.txt";

namespace
{

struct MethodEntry
{
    const char* szName;
    const char* szSignature;
};

// S: a text, J: a signed 64-bit long, I: an int.
#define TD_S "Ljava/lang/String;"
const MethodEntry kMethods[] = {
    {"Init", "(" TD_S ")V"},
    {"Regist", "(" TD_S "J" TD_S "I)V"},
    {"Login", "(" TD_S TD_S "J" TD_S "I)V"},
    {"SetAccount", "(" TD_S "J" TD_S "I)V"},
    {"OnCustEvent1", "(" TD_S ")V"},
    {"StoryFightFirst", "(" TD_S TD_S ")V"},
    {"StoryFightSecond", "(" TD_S TD_S ")V"},
    {"StoryFightEnd", "(" TD_S TD_S ")V"},
    {"CreatePlayerEnter", "(" TD_S TD_S ")V"},
    {"CreatePlayerSuccess", "(" TD_S TD_S "J" TD_S ")V"},
    {"LevelUp", "(" TD_S TD_S "JI)V"},
    {"BuyThew", "(" TD_S TD_S "JII)V"},
    {"GetTaskReward", "(" TD_S TD_S "JI)V"},
    {"GetNormalTaskReward", "(" TD_S TD_S "JI)V"},
    {"SignIn", "(" TD_S TD_S "J)V"},
    {"SignInPatch", "(" TD_S TD_S "J)V"},
    {"FubenFailed", "(" TD_S TD_S "JI)V"},
    {"FubenCompeleted", "(" TD_S TD_S "JI)V"},
    {"LotteryFriendship", "(" TD_S TD_S "J)V"},
    {"LotteryOnce", "(" TD_S TD_S "J)V"},
    {"LotteryTen", "(" TD_S TD_S "J)V"},
    {"CallHero", "(" TD_S TD_S "JI)V"},
    {"HeroLevelUp", "(" TD_S TD_S "JII)V"},
    {"PutonEquip", "(" TD_S TD_S "JII)V"},
    {"HeroAdvance", "(" TD_S TD_S "JII)V"},
    {"HeroEvolution", "(" TD_S TD_S "JII)V"},
    {"FriendApply", "(" TD_S TD_S "JJ)V"},
    {"FriendAccept", "(" TD_S TD_S "JJ)V"},
    {"ShopBuy", "(" TD_S TD_S "JIIII)V"},
    {"ShopRefresh", "(" TD_S TD_S "JI)V"},
};
#undef TD_S

std::string escaped(const std::string& strText)
{
    std::string strOut;
    strOut.reserve(strText.size());
    for (char c : strText)
    {
        switch (c)
        {
            case '\\':
                strOut += "\\\\";
                break;
            case '\t':
                strOut += "\\t";
                break;
            case '\n':
                strOut += "\\n";
                break;
            case '\r':
                strOut += "\\r";
                break;
            default:
                strOut.push_back(c);
                break;
        }
    }
    return strOut;
}

std::string num(long long nValue)
{
    return std::to_string(nValue);
}

} // namespace

bool DesktopTdLogic::hasMethod(const std::string& strName, const std::string& strSignature) const
{
    for (const MethodEntry& entry : kMethods)
    {
        if (strName == entry.szName && strSignature == entry.szSignature)
        {
            return true;
        }
    }
    return false;
}

std::string DesktopTdLogic::getFilePath()
{
    return FileUtils::getInstance()->getWritablePath() + kFileName;
}

void DesktopTdLogic::send(const char* szName, std::vector<std::string> vecArgs)
{
    std::string strLine = szName;
    for (const std::string& strArg : vecArgs)
    {
        strLine += '\t';
        strLine += escaped(strArg);
    }
    strLine += '\n';
    std::string strPath = getFilePath();
    if (FILE* pFile = std::fopen(strPath.c_str(), "ab"))
    {
        std::fwrite(strLine.data(), 1, strLine.size(), pFile);
        std::fclose(pFile);
    }
    else
    {
        engineLog("analytics: cannot write " + strPath);
    }
    m_vecEvents.push_back(Event{szName, std::move(vecArgs)});
}

void DesktopTdLogic::Init(const std::string& strChannel)
{
    send("Init", {strChannel});
}

void DesktopTdLogic::Regist(const std::string& strAccount, long long nPlayerId, const std::string& strText,
                            int nLevel)
{
    send("Regist", {strAccount, num(nPlayerId), strText, num(nLevel)});
}

void DesktopTdLogic::Login(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                           const std::string& strText, int nLevel)
{
    send("Login", {strAccount, strDate, num(nPlayerId), strText, num(nLevel)});
}

void DesktopTdLogic::SetAccount(const std::string& strAccount, long long nPlayerId,
                                const std::string& strText, int nLevel)
{
    send("SetAccount", {strAccount, num(nPlayerId), strText, num(nLevel)});
}

void DesktopTdLogic::OnCustEvent1(const std::string& strAccount)
{
    send("OnCustEvent1", {strAccount});
}

void DesktopTdLogic::StoryFightFirst(const std::string& strAccount, const std::string& strDate)
{
    send("StoryFightFirst", {strAccount, strDate});
}

void DesktopTdLogic::StoryFightSecond(const std::string& strAccount, const std::string& strDate)
{
    send("StoryFightSecond", {strAccount, strDate});
}

void DesktopTdLogic::StoryFightEnd(const std::string& strAccount, const std::string& strDate)
{
    send("StoryFightEnd", {strAccount, strDate});
}

void DesktopTdLogic::CreatePlayerEnter(const std::string& strAccount, const std::string& strDate)
{
    send("CreatePlayerEnter", {strAccount, strDate});
}

void DesktopTdLogic::CreatePlayerSuccess(const std::string& strAccount, const std::string& strDate,
                                         long long nPlayerId, const std::string& strName)
{
    send("CreatePlayerSuccess", {strAccount, strDate, num(nPlayerId), strName});
}

void DesktopTdLogic::LevelUp(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                             int nLevel)
{
    send("LevelUp", {strAccount, strDate, num(nPlayerId), num(nLevel)});
}

void DesktopTdLogic::BuyThew(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                             int nFirst, int nSecond)
{
    send("BuyThew", {strAccount, strDate, num(nPlayerId), num(nFirst), num(nSecond)});
}

void DesktopTdLogic::GetTaskReward(const std::string& strAccount, const std::string& strDate,
                                   long long nPlayerId, int nTask)
{
    send("GetTaskReward", {strAccount, strDate, num(nPlayerId), num(nTask)});
}

void DesktopTdLogic::GetNormalTaskReward(const std::string& strAccount, const std::string& strDate,
                                         long long nPlayerId, int nTask)
{
    send("GetNormalTaskReward", {strAccount, strDate, num(nPlayerId), num(nTask)});
}

void DesktopTdLogic::SignIn(const std::string& strAccount, const std::string& strDate, long long nPlayerId)
{
    send("SignIn", {strAccount, strDate, num(nPlayerId)});
}

void DesktopTdLogic::SignInPatch(const std::string& strAccount, const std::string& strDate,
                                 long long nPlayerId)
{
    send("SignInPatch", {strAccount, strDate, num(nPlayerId)});
}

void DesktopTdLogic::FubenFailed(const std::string& strAccount, const std::string& strDate,
                                 long long nPlayerId, int nStage)
{
    send("FubenFailed", {strAccount, strDate, num(nPlayerId), num(nStage)});
}

void DesktopTdLogic::FubenCompeleted(const std::string& strAccount, const std::string& strDate,
                                     long long nPlayerId, int nStage)
{
    send("FubenCompeleted", {strAccount, strDate, num(nPlayerId), num(nStage)});
}

void DesktopTdLogic::LotteryFriendship(const std::string& strAccount, const std::string& strDate,
                                       long long nPlayerId)
{
    send("LotteryFriendship", {strAccount, strDate, num(nPlayerId)});
}

void DesktopTdLogic::LotteryOnce(const std::string& strAccount, const std::string& strDate,
                                 long long nPlayerId)
{
    send("LotteryOnce", {strAccount, strDate, num(nPlayerId)});
}

void DesktopTdLogic::LotteryTen(const std::string& strAccount, const std::string& strDate,
                                long long nPlayerId)
{
    send("LotteryTen", {strAccount, strDate, num(nPlayerId)});
}

void DesktopTdLogic::CallHero(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                              int nCard)
{
    send("CallHero", {strAccount, strDate, num(nPlayerId), num(nCard)});
}

void DesktopTdLogic::HeroLevelUp(const std::string& strAccount, const std::string& strDate,
                                 long long nPlayerId, int nCard, int nLevel)
{
    send("HeroLevelUp", {strAccount, strDate, num(nPlayerId), num(nCard), num(nLevel)});
}

void DesktopTdLogic::PutonEquip(const std::string& strAccount, const std::string& strDate,
                                long long nPlayerId, int nCard, int nEquip)
{
    send("PutonEquip", {strAccount, strDate, num(nPlayerId), num(nCard), num(nEquip)});
}

void DesktopTdLogic::HeroAdvance(const std::string& strAccount, const std::string& strDate,
                                 long long nPlayerId, int nFirst, int nSecond)
{
    send("HeroAdvance", {strAccount, strDate, num(nPlayerId), num(nFirst), num(nSecond)});
}

void DesktopTdLogic::HeroEvolution(const std::string& strAccount, const std::string& strDate,
                                   long long nPlayerId, int nFirst, int nSecond)
{
    send("HeroEvolution", {strAccount, strDate, num(nPlayerId), num(nFirst), num(nSecond)});
}

void DesktopTdLogic::FriendApply(const std::string& strAccount, const std::string& strDate,
                                 long long nPlayerId, long long nFriendId)
{
    send("FriendApply", {strAccount, strDate, num(nPlayerId), num(nFriendId)});
}

void DesktopTdLogic::FriendAccept(const std::string& strAccount, const std::string& strDate,
                                  long long nPlayerId, long long nFriendId)
{
    send("FriendAccept", {strAccount, strDate, num(nPlayerId), num(nFriendId)});
}

void DesktopTdLogic::ShopBuy(const std::string& strAccount, const std::string& strDate, long long nPlayerId,
                             int nGoods, int nCount, int nCurrency, int nPrice)
{
    send("ShopBuy",
         {strAccount, strDate, num(nPlayerId), num(nGoods), num(nCount), num(nCurrency), num(nPrice)});
}

void DesktopTdLogic::ShopRefresh(const std::string& strAccount, const std::string& strDate,
                                 long long nPlayerId, int nValue)
{
    send("ShopRefresh", {strAccount, strDate, num(nPlayerId), num(nValue)});
}

} // namespace engine
