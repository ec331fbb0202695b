/*
 * Parses a plain-text world file into an SDevWorld, one entry per line, with '#' starting a
 * comment. LoadDevWorld splits each line into words and hands them to ReadEntry, which picks the
 * target field or list by the first word and checks the rest. Later lines build on earlier ones: a
 * round or reward needs its stage to exist already. The first bad line ends the load with a
 * reason, so the world is complete only when LoadDevWorld returns true.
 */
#include "devserver/DevWorld.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace devserver
{

namespace
{

// Values of the file are small: ports, ids and amounts.
const long long MAX_VALUE = 2000000000LL;
const size_t MAX_LINE_BYTES = 4096;
const unsigned long long MAX_GOLD = 1000000000000ULL;

// A decimal amount from 0 to the bound, digits only.
bool ToAmount(const std::string& strText, unsigned long long ullMax, unsigned long long& ullOut)
{
    // strtoull would accept blanks and signs and turn "-1" into a huge positive number, so
    // anything but digits is refused first.
    if (strText.empty() || strText.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // strtoull sets errno on overflow but does not clear it on success, so a stale value would
    // fail a good number.
    errno = 0;
    const unsigned long long ullValue = std::strtoull(strText.c_str(), nullptr, 10);
    if (errno != 0 || ullValue > ullMax)
        return false;
    ullOut = ullValue;
    return true;
}

// MAX_VALUE fits a 32-bit int, so the cast cannot overflow. nOut keeps its old value on failure.
bool ToInt(const std::string& strText, int& nOut)
{
    unsigned long long ullValue = 0;
    if (!ToAmount(strText, static_cast<unsigned long long>(MAX_VALUE), ullValue))
        return false;
    nOut = static_cast<int>(ullValue);
    return true;
}

// Appends to vOut, so values read before a bad word stay in it when this returns false.
bool ToInts(const std::vector<std::string>& vWords, size_t nFrom, std::vector<int>& vOut)
{
    for (size_t i = nFrom; i < vWords.size(); ++i)
    {
        int nValue = 0;
        if (!ToInt(vWords[i], nValue))
            return false;
        vOut.push_back(nValue);
    }
    return true;
}

// Gives a writable stage for round and reward lines. The pointer holds only until vStages grows.
SDevStage* FindOwnStage(SDevWorld& world, int nStage)
{
    for (SDevStage& stage : world.vStages)
        if (stage.nId == nStage)
            return &stage;
    return nullptr;
}

// One line's entry; the reason when it is not one.
bool ReadEntry(const std::string& strKey, const std::vector<std::string>& vWords, SDevWorld& world,
               std::string& strWhy)
{
    if (strKey == "server_name")
    {
        std::string strName;
        // Words are joined with single spaces, so a run of blanks inside the name shrinks to one.
        for (size_t i = 1; i < vWords.size(); ++i)
            strName += (i > 1 ? " " : "") + vWords[i];
        // Assigns the reason and then returns false through the comma operator, as the other
        // failures here do.
        if (strName.empty())
            return strWhy = "server_name needs a name", false;
        world.strServerName = strName;
        return true;
    }
    // Handled ahead of the numeric entries because its last word is a name, which ToInts would
    // refuse. The name is one word: a blank in it makes five words and fails.
    if (strKey == "player")
    {
        int nId = 0;
        if (vWords.size() != 4 || !ToInt(vWords[1], nId) || !ToInt(vWords[2], world.nRoleId))
            return strWhy = "player needs an id, a role id and a name", false;
        world.uPlayerId = static_cast<uint64_t>(nId);
        world.strRoleName = vWords[3];
        return true;
    }
    // Maps each single-number key to the member it fills, so a new entry of this kind needs only a
    // row here.
    static const std::map<std::string, int SDevWorld::*> s_mapOne = {
        {"http_port", &SDevWorld::nHttpPort},
        {"game_port", &SDevWorld::nGamePort},
        {"world_id", &SDevWorld::nWorldId},
        {"level", &SDevWorld::nLevel},
        {"exp", &SDevWorld::nExp},
        {"stamina", &SDevWorld::nStamina},
        {"stamina_seconds", &SDevWorld::nStaminaSeconds},
        {"rune", &SDevWorld::nRune},
        {"vip", &SDevWorld::nVip},
        {"tutorial_step", &SDevWorld::nTutorialStep}};
    static const char* const s_szListKeys[] = {"card", "lineup", "stage", "round", "reward"};
    // The key is checked before its values, so a misspelt key with text after it is reported as
    // unknown and not as a bad number.
    bool bKnown = s_mapOne.count(strKey) != 0 || strKey == "gold";
    for (const char* szKey : s_szListKeys)
        bKnown = bKnown || strKey == szKey;
    if (!bKnown)
        return strWhy = "unknown entry '" + strKey + "'", false;
    if (strKey == "gold")
    {
        // Gold is the one 64-bit amount.
        unsigned long long ullGold = 0;
        if (vWords.size() != 2 || !ToAmount(vWords[1], MAX_GOLD, ullGold))
            return strWhy = "gold takes one amount from 0 to " + std::to_string(MAX_GOLD), false;
        world.uGold = ullGold;
        return true;
    }
    std::vector<int> vValues;
    if (!ToInts(vWords, 1, vValues))
        return strWhy = strKey + " takes numbers from 0 to " + std::to_string(MAX_VALUE), false;

    const auto itOne = s_mapOne.find(strKey);
    if (itOne != s_mapOne.end())
    {
        if (vValues.size() != 1)
            return strWhy = strKey + " takes one value", false;
        // Repeating a single-value entry overwrites the earlier value. A port of 0 passes here but
        // fails the final check in LoadDevWorld, where 0 means not set.
        world.*(itOne->second) = vValues[0];
        if ((strKey == "http_port" || strKey == "game_port") && vValues[0] > 65535)
            return strWhy = strKey + " is not a port", false;
        return true;
    }
    if (strKey == "card")
    {
        if (vValues.size() != 3)
            return strWhy = "card takes an id, a level and stars", false;
        world.vCards.push_back(SDevCard{vValues[0], vValues[1], vValues[2]});
        return true;
    }
    if (strKey == "lineup")
    {
        if (vValues.size() != 2)
            return strWhy = "lineup takes a card id and a position", false;
        world.vLineUp.emplace_back(vValues[0], vValues[1]);
        return true;
    }
    if (strKey == "stage")
    {
        if (vValues.size() != 3)
            return strWhy = "stage takes an id, a chapter and its stamina", false;
        // Ids must be unique because rounds, rewards and FindStage all look a stage up by id and
        // take the first match.
        if (FindOwnStage(world, vValues[0]) != nullptr)
            return strWhy = "stage " + std::to_string(vValues[0]) + " is named twice", false;
        SDevStage stage;
        stage.nId = vValues[0];
        stage.nChapter = vValues[1];
        stage.nStamina = vValues[2];
        world.vStages.push_back(stage);
        return true;
    }
    SDevStage* pStage = vValues.empty() ? nullptr : FindOwnStage(world, vValues[0]);
    if (strKey == "round")
    {
        // A stage plus whole pairs gives an odd count of at least three. "round 5 101 1 102 4" has
        // five values: stage 5, then (101, 1) and (102, 4).
        if (vValues.size() < 3 || vValues.size() % 2 != 1)
            return strWhy = "round takes a stage, then monster and place pairs", false;
        if (pStage == nullptr)
            return strWhy = "round of a stage not named before", false;
        std::vector<std::pair<int, int>> vRound;
        for (size_t i = 1; i + 1 < vValues.size(); i += 2)
            vRound.emplace_back(vValues[i], vValues[i + 1]);
        // Each round line adds one more round, so file order is fight order. A second reward line
        // replaces the first instead.
        pStage->vRounds.push_back(vRound);
        return true;
    }
    if (strKey == "reward")
    {
        if (vValues.size() != 5)
            return strWhy = "reward takes a stage, stars, exp, gold and an item", false;
        if (pStage == nullptr)
            return strWhy = "reward of a stage not named before", false;
        pStage->nStars = vValues[1];
        pStage->nExp = vValues[2];
        pStage->nGold = vValues[3];
        pStage->nDropItem = vValues[4];
        return true;
    }
    return false;
}

} // namespace

const SDevStage* SDevWorld::FindStage(int nStage) const
{
    for (const SDevStage& stage : vStages)
        if (stage.nId == nStage)
            return &stage;
    return nullptr;
}

bool LoadDevWorld(const std::string& strPath, SDevWorld& world, std::string& strError)
{
    std::ifstream file(strPath);
    if (!file)
    {
        strError = strPath + ": cannot be read";
        return false;
    }
    // Drops whatever the caller's world held, but only once the file is open: an unreadable path
    // leaves it untouched.
    world = SDevWorld();
    std::string strLine;
    int nLine = 0;
    while (std::getline(file, strLine))
    {
        ++nLine;
        const std::string strWhere = strPath + ":" + std::to_string(nLine) + ": ";
        if (strLine.size() > MAX_LINE_BYTES)
        {
            strError = strWhere + "line too long";
            return false;
        }
        // Without a '#', find returns npos and substr keeps the whole line. The cut applies
        // anywhere, so a server name cannot contain '#'.
        strLine = strLine.substr(0, strLine.find('#'));
        std::istringstream words(strLine);
        std::vector<std::string> vWords;
        for (std::string strWord; words >> strWord;)
            vWords.push_back(strWord);
        // Blank and comment-only lines are skipped but already counted, so reported line numbers
        // match the file.
        if (vWords.empty())
            continue;
        std::string strWhy;
        if (!ReadEntry(vWords[0], vWords, world, strWhy))
        {
            strError = strWhere + strWhy;
            return false;
        }
    }
    // Zero or empty means the entry never came or was given as 0. This concerns the file as a
    // whole, so the error carries no line number.
    if (world.nHttpPort == 0 || world.nGamePort == 0 || world.uPlayerId == 0 || world.vLineUp.empty() ||
        world.vStages.empty())
    {
        strError = strPath + ": needs http_port, game_port, player, a lineup and a stage";
        return false;
    }
    return true;
}

} // namespace devserver
