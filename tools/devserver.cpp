// devserver: a development game server on 127.0.0.1 for the desktop client. It serves the
// server list and the open check over HTTP and plays a returning player's login, the helper
// list and stage fights from its world file, until it is interrupted.

#include <getopt.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "OptionError.h"
#include "devserver/DevGameServer.h"
#include "devserver/DevWorld.h"

#ifndef CLIENT_PROGRAM_VERSION
// Used when the build doesn't define a version; --version then prints "devserver 0".
#define CLIENT_PROGRAM_VERSION "0"
#endif

namespace
{

std::atomic<bool> g_bStop(false);

// Only sets the flag, since stopping the server or printing is not allowed inside a signal
// handler; main's waiting loop does that work once it sees the flag.
void OnSignal(int)
{
    g_bStop = true;
}

const char kUsage[] = "usage: devserver [options]\n"
                      "  --world FILE      the world file (default tools/devserver.world)\n"
                      "  --http-port N     HTTP port (default: the world's http_port)\n"
                      "  --game-port N     game protocol port (default: the world's game_port)\n"
                      "  -h, --help        show this text\n"
                      "  --version         show the program's version\n"
                      "It listens on 127.0.0.1 only and runs until SIGINT or SIGTERM.\n"
                      "Exit status: 0 when stopped, 1 when it cannot start, 2 on a usage error.\n";

// Returns the exit status for a usage error, so that main can report and leave in one statement.
int UsageError(const std::string& strWhat)
{
    std::fprintf(stderr, "devserver: %s\nTry 'devserver --help' for more information.\n", strWhat.c_str());
    return 2;
}

// Reads a whole decimal port number; on failure nOut keeps its old value.
bool ParsePort(const char* pText, int& nOut)
{
    errno = 0;
    char* pEnd = nullptr;
    const long lValue = std::strtol(pText, &pEnd, 10);
    // Refuses an overflow (errno), text without digits (pEnd still at the start), trailing
    // characters as in "80x", and values out of range such as 0 or 70000. The range is checked
    // while the value is still a long, before it is narrowed to int.
    if (errno != 0 || pEnd == pText || *pEnd != '\0' || lValue < 1 || lValue > 65535)
        return false;
    nOut = static_cast<int>(lValue);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    enum
    {
        // Starts above every character code, so these values can't clash with 'h' or with the ':'
        // and '?' that getopt_long returns for errors.
        OPT_WORLD = 256,
        OPT_HTTP_PORT,
        OPT_GAME_PORT,
        OPT_VERSION
    };
    static const option kOptions[] = {{"world", required_argument, nullptr, OPT_WORLD},
                                      {"http-port", required_argument, nullptr, OPT_HTTP_PORT},
                                      {"game-port", required_argument, nullptr, OPT_GAME_PORT},
                                      {"help", no_argument, nullptr, 'h'},
                                      {"version", no_argument, nullptr, OPT_VERSION},
                                      {nullptr, 0, nullptr, 0}};
    std::string strWorld = "tools/devserver.world";
    // -1 stands for "not given" and makes Start take the world's port; ParsePort can't produce it,
    // as it accepts nothing below 1.
    int nHttpPort = -1;
    int nGamePort = -1;
    opterr = 0;
    int nOption;
    // The '+' stops parsing at the first argument that is not an option, which the check after the
    // loop then refuses. The ':' makes a missing value come back as ':' instead of '?', which
    // Describe needs to tell the two errors apart.
    while ((nOption = getopt_long(argc, argv, "+:h", kOptions, nullptr)) != -1)
    {
        switch (nOption)
        {
            case 'h':
                std::fputs(kUsage, stdout);
                return 0;
            case OPT_VERSION:
                std::printf("devserver %s\n", CLIENT_PROGRAM_VERSION);
                return 0;
            case OPT_WORLD:
                strWorld = optarg;
                break;
            case OPT_HTTP_PORT:
            case OPT_GAME_PORT:
                if (!ParsePort(optarg, nOption == OPT_HTTP_PORT ? nHttpPort : nGamePort))
                    return UsageError(std::string(argv[optind - 1]) + " needs a port from 1 to 65535");
                break;
            default:
                return UsageError(optionerror::Describe(nOption, optopt, argv[optind - 1]));
        }
    }
    if (optind < argc)
        return UsageError(std::string("unexpected argument '") + argv[optind] + "'");

    devserver::SDevWorld world;
    std::string strError;
    if (!devserver::LoadDevWorld(strWorld, world, strError))
    {
        std::fprintf(stderr, "devserver: %s\n", strError.c_str());
        return 1;
    }
    devserver::CDevGameServer server(world);
    // Start has already logged the reason for a failure, so nothing more is printed here.
    if (!server.Start(nHttpPort, nGamePort))
        return 1;
    // Both handlers are in place before the "listening" line goes out, so a script that waits for
    // that line can send a signal at once and still get an orderly stop.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("devserver: listening, list %s, game 127.0.0.1:%d\n", server.GetListUrl().c_str(),
                server.GetGamePort());
    // Output to a pipe or a file is buffered in blocks; without the flush, a program waiting for
    // this line would not see it while the server runs.
    std::fflush(stdout);
    // Looks at the flag every 50 ms, so stopping may start that much after the signal.
    while (!g_bStop)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.Stop();
    std::printf("devserver: stopped\n");
    return 0;
}
