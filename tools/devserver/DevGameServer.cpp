/*
 * Plays the server side of the client's conversation from a fixed world plus a small changing
 * state. The HTTP part hands out a server list that names the game port; the game part passes each
 * frame to Answer, which returns the reply frames. Logging in sends the player's whole state as a
 * series, entering a stage spends stamina and remembers the stage, and the fight's result then
 * pays that stage's rewards. Progress lives in m_state, in memory only, and is shared with the
 * request record under m_mutex, while m_world is only read.
 */
#include "devserver/DevGameServer.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <utility>

#include "devserver/BodyBuilder.h"

namespace devserver
{

namespace
{

using testsupport::Body;

// Message numbers the client sends, matched in Answer. The log texts of EnterStage and FightOver
// spell out 58, 59 and 60 themselves, so a change here has to be made there too.
const unsigned REQUEST_VERSION_CHECK = 37;
const unsigned REQUEST_LINK = 38;
const unsigned REQUEST_LOGIN = 39;
const unsigned REQUEST_DEVICE_TYPE = 51;
const unsigned REQUEST_LOGIN_SDK = 52;
const unsigned REQUEST_ENTER_STAGE = 58;
const unsigned REQUEST_VICTORY = 59;
const unsigned REQUEST_FAILURE = 60;
const unsigned REQUEST_HELPERS = 127;
const unsigned REQUEST_WORLD_LINK = 5002;

const unsigned REPLY_WORLD_LOGIN_SYNC = 30008;
const unsigned REPLY_CARD = 30009;
const unsigned REPLY_ITEM = 30010;
const unsigned REPLY_PLAYER = 30011;
const unsigned REPLY_FUBEN = 30012;
const unsigned REPLY_TASK = 30013;
const unsigned REPLY_PAY = 30014;
const unsigned REPLY_LOGIN_OVER = 30015;
const unsigned REPLY_BATTLE_PARAM = 30022;
const unsigned REPLY_VICTORY = 30023;
const unsigned REPLY_FAILURE = 30024;
const unsigned REPLY_HELPERS = 30089;

const char* const LIST_PATH = "/serverlist.txt";
const char* const OPEN_CHECK_PATH = "/test.api";

// The fixed parts of the login series.
const int EQUIP_SLOTS = 6;
const int SAVED_LINE_UPS = 14;
const int ANSWER_CLASSES = 8;
const int SIGN_IN_SECTIONS = 5;
const int DROP_ITEM = 2;

// nWord0 travels outside the body; of the replies here, only the player reply sets it, to the
// role's id.
CLoopbackGameServer::Bytes Frame(unsigned nId, const Body& body, unsigned nWord0 = 0)
{
    return CLoopbackGameServer::MakeFrame(nId, body, nWord0);
}

// Reads four little-endian bytes, the reverse of Body::I, from the highest down: 10 27 00 00 (hex)
// gives 0, 0, 0x27 and then 0x2710, which is 10000. The index is not checked, so the caller must
// make sure that nAt + 4 bytes exist.
int ReadInt(const CLoopbackGameServer::Bytes& body, size_t nAt)
{
    uint32_t uValue = 0;
    for (int i = 3; i >= 0; --i)
        uValue = (uValue << 8) | body[nAt + static_cast<size_t>(i)];
    return static_cast<int>(uValue);
}

} // namespace

CDevGameServer::CDevGameServer(const SDevWorld& world, LogSink log)
    : m_world(world)
    , m_log(std::move(log))
{
    // The world gives the starting values only. Later logins to the same object see the progress
    // made since, and a new object starts afresh.
    m_state.nLevel = world.nLevel;
    m_state.nExp = world.nExp;
    m_state.nStamina = world.nStamina;
    m_state.uGold = world.uGold;
    for (const SDevStage& stage : world.vStages)
    {
        m_state.mapStars[stage.nId] = 0;
        m_state.mapEnterCount[stage.nId] = 0;
    }
}

CDevGameServer::~CDevGameServer()
{
    Stop();
}

// A negative port means the world's own. Returns false, with the reason logged, when either port
// can't be opened, and then leaves neither server running.
bool CDevGameServer::Start(int nHttpPort, int nGamePort)
{
    m_game.SetHandler([this](const CLoopbackGameServer::SFrame& frame) { return Answer(frame); });
    // The game server starts before the HTTP one because the server list contains its port; the
    // other way round, an early request could get a list without the right port.
    if (!m_game.Start(CLoopbackGameServer::MODE_NORMAL, nGamePort < 0 ? m_world.nGamePort : nGamePort))
    {
        Log("cannot listen on 127.0.0.1:" + std::to_string(nGamePort < 0 ? m_world.nGamePort : nGamePort));
        return false;
    }
    const int nHttp = nHttpPort < 0 ? m_world.nHttpPort : nHttpPort;
    try
    {
        m_pHttp.reset(new testsupport::LoopbackHttpServer(
            [this](const testsupport::LoopbackHttpServer::Request& request) { return AnswerHttp(request); },
            nHttp));
    }
    catch (const std::exception&)
    {
        // The HTTP server reports failure by throwing from its constructor, so m_pHttp stays empty
        // and only the game server has to be stopped.
        Log("cannot listen on 127.0.0.1:" + std::to_string(nHttp));
        m_game.Stop();
        return false;
    }
    return true;
}

// Takes HTTP down first, as its list asks the game server for the port. It runs again from the
// destructor after an explicit stop, when m_pHttp is already empty.
void CDevGameServer::Stop()
{
    m_pHttp.reset();
    m_game.Stop();
}

int CDevGameServer::GetHttpPort() const
{
    return m_pHttp ? m_pHttp->port() : 0;
}

int CDevGameServer::GetGamePort() const
{
    return m_game.GetPort();
}

std::string CDevGameServer::GetListUrl() const
{
    return m_pHttp ? m_pHttp->url(LIST_PATH) : std::string();
}

// Returns a copy made under the lock, so the caller can look through it while requests keep
// arriving.
std::vector<std::string> CDevGameServer::GetRequests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vRequests;
}

CDevGameServer::SState CDevGameServer::GetState() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

// One server entry as "key = value" lines ending in CR LF. The port is the one the game server
// reports, not the world's, so an override from the command line reaches the client.
std::string CDevGameServer::ListBody() const
{
    return "num = 1\r\nip = 127.0.0.1\r\nport = " + std::to_string(GetGamePort()) +
           "\r\nversion = 1.0.0\r\nstatus = 0\r\nname = " + m_world.strServerName + "\r\n";
}

void CDevGameServer::Log(const std::string& strLine) const
{
    if (m_log)
        m_log(strLine);
    else
        std::fprintf(stderr, "devserver: %s\n", strLine.c_str());
}

void CDevGameServer::Record(const std::string& strRequest)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vRequests.push_back(strRequest);
}

// Method and target must match exactly: the list path with a query string, or asked for with POST,
// gets 404. The two served requests are recorded, the others only logged.
testsupport::LoopbackHttpServer::Reply
CDevGameServer::AnswerHttp(const testsupport::LoopbackHttpServer::Request& request)
{
    testsupport::LoopbackHttpServer::Reply reply;
    if (request.strMethod == "GET" && request.strTarget == LIST_PATH)
    {
        Record("GET " + request.strTarget);
        reply.strBody = ListBody();
        return reply;
    }
    if (request.strMethod == "POST" && request.strTarget == OPEN_CHECK_PATH)
    {
        Record("POST " + request.strTarget + " " + request.strBody);
        // The open check succeeds only for the exact body "test"; any other body gets an empty
        // reply, not an error status.
        reply.strBody = request.strBody == "test" ? "success" : "";
        return reply;
    }
    Log("HTTP " + request.strMethod + " " + request.strTarget + " not served");
    reply.nStatus = 404;
    return reply;
}

// Link messages return before Record, so they don't show up in GetRequests. An empty result means
// there is nothing to send back; unknown requests are recorded, logged and left without a reply.
std::vector<CDevGameServer::Bytes> CDevGameServer::Answer(const CLoopbackGameServer::SFrame& frame)
{
    const unsigned nId = frame.nMsgId;
    if (nId == REQUEST_LINK || nId == REQUEST_WORLD_LINK)
        return {};
    Record(std::to_string(nId));
    switch (nId)
    {
        case REQUEST_VERSION_CHECK:
            return {};
        case REQUEST_LOGIN:
        case REQUEST_LOGIN_SDK:
            // The login's body is not looked at: whoever logs in gets the world's player.
            return LoginSeries();
        case REQUEST_DEVICE_TYPE:
            return {Frame(REPLY_WORLD_LOGIN_SYNC, Body().I(m_world.nWorldId))};
        case REQUEST_HELPERS:
            return {Frame(REPLY_HELPERS, Body().I(0))};
        case REQUEST_ENTER_STAGE:
            return EnterStage(frame.body);
        case REQUEST_VICTORY:
        case REQUEST_FAILURE:
            return FightOver(nId == REQUEST_VICTORY);
        default:
            Log("request " + std::to_string(nId) + " not answered");
            return {};
    }
}

// Builds the login replies in a fixed order that ends with REPLY_LOGIN_OVER. The bodies carry no
// field names, so the order and width of each value is the format: one int too many or too few
// shifts all that follows.
std::vector<CDevGameServer::Bytes> CDevGameServer::LoginSeries() const
{
    // A single copy under the lock keeps the series consistent if a fight ends meanwhile. GetState
    // locks m_mutex, so this method must not be called with it held.
    SState state = GetState();
    std::vector<Bytes> vFrames;
    vFrames.push_back(Frame(REPLY_WORLD_LOGIN_SYNC, Body().I(m_world.nWorldId)));

    Body player;
    player.U64(m_world.uPlayerId).Ints({state.nLevel, state.nStamina, state.nExp}).U64(state.uGold);
    player.I(m_world.nRune);
    // Purchases, reserved, VIP level and exp, stamina seconds, entries, coins, novice questions.
    player.Ints({0, 0, 0, m_world.nVip, 0, m_world.nStaminaSeconds, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The time is the machine's clock at login, so this body differs from one login to the next.
    player.U64(static_cast<uint64_t>(std::time(nullptr))).Ints({0, 0, m_world.nTutorialStep});
    player.I(0).Ints({0, 0, 0}).Text(m_world.strRoleName).Text("").I(0);
    vFrames.push_back(Frame(REPLY_PLAYER, player, static_cast<unsigned>(m_world.nRoleId)));

    std::vector<int> vIds, vLevels, vStars, vZeros;
    for (const SDevCard& card : m_world.vCards)
    {
        vIds.push_back(card.nId);
        vLevels.push_back(card.nLevel);
        vStars.push_back(card.nStars);
        vZeros.push_back(0);
    }
    Body cards;
    // The card count is followed by parallel arrays in which index i is the same card throughout.
    // Array writes its length in bytes as a u16: 5 cards give 20, and more than 16383 values would
    // not fit.
    cards.I(static_cast<int>(vIds.size())).Array(vIds).Array(vLevels).Array(vStars).Array(vZeros);
    // Two arrays of zeros for each slot, each as long as the card list: 12 arrays in all.
    for (int nSlot = 0; nSlot < EQUIP_SLOTS; ++nSlot)
        cards.Array(vZeros).Array(vZeros);
    vFrames.push_back(Frame(REPLY_CARD, cards));

    Body items;
    // The number counts ints, not places: three places are announced as 6, followed by three
    // pairs.
    items.I(0).Array({}).Array({}).I(static_cast<int>(m_world.vLineUp.size() * 2));
    std::vector<int> vLineUpCards;
    for (const auto& place : m_world.vLineUp)
    {
        items.Ints({place.first, place.second});
        vLineUpCards.push_back(place.first);
    }
    vFrames.push_back(Frame(REPLY_ITEM, items));

    std::vector<int> vStages, vEntered, vStageStars;
    for (const SDevStage& stage : m_world.vStages)
    {
        vStages.push_back(stage.nId);
        vEntered.push_back(state.mapEnterCount[stage.nId]);
        vStageStars.push_back(state.mapStars[stage.nId]);
    }
    Body stages;
    stages.I(static_cast<int>(vStages.size())).Array(vStages).Array(vEntered).Array(vStageStars).I(0);
    vFrames.push_back(Frame(REPLY_FUBEN, stages));

    // Friend points, friend applies accepted, every answer class at its first exam.
    Body tasks;
    tasks.Ints({0, 1, 1});
    for (int nClass = 0; nClass < ANSWER_CLASSES; ++nClass)
        tasks.I(1);
    for (int nSection = 0; nSection < SIGN_IN_SECTIONS; ++nSection)
        tasks.Byte(0);
    for (int nLineUp = 1; nLineUp <= SAVED_LINE_UPS; ++nLineUp)
    {
        // Only the first saved line-up has cards, taken from the world's line-up; the other 13 are
        // just a count of 0.
        tasks.I(nLineUp == 1 ? static_cast<int>(vLineUpCards.size()) : 0);
        if (nLineUp == 1)
            for (int nCard : vLineUpCards)
                tasks.I(nCard);
    }
    tasks.I(1).I(0).I(0).Text("");
    vFrames.push_back(Frame(REPLY_TASK, tasks));

    Body pay;
    pay.Ints({0, 0});
    // Shares ANSWER_CLASSES with the task reply, so changing the constant changes the length of
    // both bodies.
    for (int nClass = 1; nClass <= ANSWER_CLASSES; ++nClass)
        pay.Ints({0, 0});
    pay.U64(0).U64(0).I(0);
    vFrames.push_back(Frame(REPLY_PAY, pay));
    vFrames.push_back(Frame(REPLY_LOGIN_OVER, Body().Byte(0)));
    return vFrames;
}

// Checks the request, takes the stage's stamina and answers with the stage's rounds and the
// line-up. Every refusal returns before anything in m_state changes, and the client then gets no
// reply.
std::vector<CDevGameServer::Bytes> CDevGameServer::EnterStage(const Bytes& body)
{
    // {stage, line-up number}
    if (body.size() < 8)
    {
        Log("request 58: body of " + std::to_string(body.size()) + " bytes refused");
        return {};
    }
    const int nStage = ReadInt(body, 0);
    const SDevStage* pStage = m_world.FindStage(nStage);
    if (pStage == nullptr)
    {
        Log("request 58: stage " + std::to_string(nStage) + " is not in the world");
        return {};
    }
    {
        // The check and the deduction share one lock, so two requests can't spend the same
        // stamina: with 12 left and a cost of 5, the first leaves 7. Log runs under the lock here,
        // so a log sink must not call GetState or GetRequests.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state.nStamina < pStage->nStamina)
        {
            Log("request 58: stamina " + std::to_string(m_state.nStamina) + " below the stage's " +
                std::to_string(pStage->nStamina));
            return {};
        }
        m_state.nStamina -= pStage->nStamina;
        ++m_state.mapEnterCount[nStage];
        // Entering another stage before the result replaces this one, and only the latest can be
        // paid out.
        m_nFightStage = nStage;
    }
    Body param;
    param.Ints({0, nStage, static_cast<int>(pStage->vRounds.size()), 0, 0, 0, 0});
    param.I(static_cast<int>(pStage->vRounds.size()));
    // Each round is its index from 0, its number of mobs and three ints for each mob. Rounds of 2
    // and 1 mobs give 0, 2, six ints, then 1, 1, three ints.
    for (size_t nRound = 0; nRound < pStage->vRounds.size(); ++nRound)
    {
        param.I(static_cast<int>(nRound)).I(static_cast<int>(pStage->vRounds[nRound].size()));
        for (const auto& mob : pStage->vRounds[nRound])
            param.Ints({mob.first, mob.second, 0});
    }
    param.I(static_cast<int>(m_world.vLineUp.size() * 2));
    for (const auto& place : m_world.vLineUp)
        param.Ints({place.first, place.second});
    return {Frame(REPLY_BATTLE_PARAM, param)};
}

// The result's body is not used: the stage comes from m_nFightStage, so a victory is paid only for
// a stage entered through EnterStage.
std::vector<CDevGameServer::Bytes> CDevGameServer::FightOver(bool bWon)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const SDevStage* pStage = m_world.FindStage(m_nFightStage);
    if (pStage == nullptr)
    {
        Log(std::string("request ") + (bWon ? "59" : "60") + ": no fight begun");
        return {};
    }
    // Cleared before the payout, so reporting the same fight twice doesn't pay its stage twice.
    m_nFightStage = 0;
    // A lost fight changes nothing more; the stamina spent on entering is not given back.
    if (!bWon)
        return {Frame(REPLY_FAILURE, Body().Ints({m_state.nStamina, m_world.nStaminaSeconds}))};

    // Experience only adds up here: nLevel stays as it was, and the reply sends it twice
    // unchanged.
    m_state.nExp += pStage->nExp;
    m_state.uGold += static_cast<uint64_t>(pStage->nGold);
    int& nStars = m_state.mapStars[pStage->nId];
    // Keeps the best rating, starting from the 0 set in the constructor: a stage worth 3 goes from
    // 0 to 3 and stays there on later wins.
    nStars = std::max(nStars, pStage->nStars);
    Body result;
    result.Ints({m_state.nLevel, m_state.nLevel, m_state.nExp, m_state.nStamina}).U64(m_state.uGold);
    result.Ints({m_world.nStaminaSeconds, pStage->nId, m_state.mapEnterCount[pStage->nId], pStage->nStars});
    // The first int tells whether a drop follows: 1 and then two ints, or a lone 0. The body's
    // length therefore depends on the stage.
    if (pStage->nDropItem > 0)
        result.Ints({1, DROP_ITEM, pStage->nDropItem});
    else
        result.I(0);
    // No extra items, friend points or card results.
    result.Ints({0, 0, 0, 0, 0, 0});
    return {Frame(REPLY_VICTORY, result)};
}

} // namespace devserver
