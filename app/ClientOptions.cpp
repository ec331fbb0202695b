/*
 * Turns the command line into an SClientOptions and tells the caller whether to run, stop or
 * report a usage error. ParseClientOptions loops over getopt_long, whose return codes link
 * LONG_OPTIONS to the cases of the switch, and the number parsers check each value as it is met.
 * Rules that involve several options are tested after the loop. The options are filled in place,
 * so after an error they may hold part of the line.
 */
#include "ClientOptions.h"

#include "OptionError.h"

#include <getopt.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#ifndef CLIENT_PROGRAM_VERSION
// Fallback for a build that does not define the version itself.
#define CLIENT_PROGRAM_VERSION "0"
#endif

namespace
{

enum EOption
{
    // Starts above every character value, so a long option's code cannot be mistaken for 'h' or
    // for the '?' and ':' that getopt_long returns on errors.
    EOption_Resources = 256,
    EOption_Data,
    EOption_Frames,
    EOption_Seconds,
    EOption_BackgroundAt,
    EOption_ForegroundAt,
    EOption_BackKeyAt,
    EOption_PrintTree,
    EOption_Offline,
    EOption_SamplePlayer,
    EOption_Screenshot,
    EOption_OpenCheckPort,
    EOption_Play,
    EOption_AnswerWrong,
    EOption_Version,
};

// With a null flag pointer getopt_long returns the last field, which is how --help and -h share
// one case. The zero row ends the table and must stay last.
const option LONG_OPTIONS[] = {
    {"resources", required_argument, nullptr, EOption_Resources},
    {"data", required_argument, nullptr, EOption_Data},
    {"frames", required_argument, nullptr, EOption_Frames},
    {"seconds", required_argument, nullptr, EOption_Seconds},
    {"background-at", required_argument, nullptr, EOption_BackgroundAt},
    {"foreground-at", required_argument, nullptr, EOption_ForegroundAt},
    {"back-key-at", required_argument, nullptr, EOption_BackKeyAt},
    {"print-tree", no_argument, nullptr, EOption_PrintTree},
    {"offline", no_argument, nullptr, EOption_Offline},
    {"sample-player", no_argument, nullptr, EOption_SamplePlayer},
    {"screenshot", required_argument, nullptr, EOption_Screenshot},
    {"open-check-port", required_argument, nullptr, EOption_OpenCheckPort},
    {"play", no_argument, nullptr, EOption_Play},
    {"answer-wrong", no_argument, nullptr, EOption_AnswerWrong},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, EOption_Version},
    {nullptr, 0, nullptr, 0},
};

// The text is kept by hand: a new entry in LONG_OPTIONS or a change of PLAY_FRAME_LIMIT (the 60000
// below) has to be repeated here.
void PrintUsage(FILE* pOut)
{
    std::fprintf(pOut,
                 "usage: client [options]\n"
                 "  --resources DIR      resource folder (default res); it must hold Data/*.tab\n"
                 "  --data DIR           writable data folder (default ./run-data)\n"
                 "  --frames N           run N frames as fast as possible, then exit\n"
                 "  --seconds S          run S seconds in real time, then exit\n"
                 "  --background-at N    send the app to the background before frame N\n"
                 "  --foreground-at N    bring the app back before frame N\n"
                 "  --back-key-at N      press the back key before frame N\n"
                 "  --print-tree         print the scene tree at the end of the run (the only\n"
                 "                       text on standard output; the rest goes to standard error)\n"
                 "  --offline            the platform reports no active network\n"
                 "  --sample-player      once the login screen is up, log a sample player in and\n"
                 "                       show the main screen (no game server needed)\n"
                 "  --screenshot FILE    save the running scene as a PNG at the end of the run\n"
                 "                       (a relative FILE lands in the data folder; its folder must exist)\n"
                 "  --open-check-port N  send the server-open check to port N of the game server\n"
                 "  --play               play the main road through touches (login, dungeon, a stage\n"
                 "                       fight, its result and the way back); each screen reached is\n"
                 "                       printed on standard output; exit 0 at the road's end, 1 when\n"
                 "                       the frames run out (the screen waited for goes to standard\n"
                 "                       error); without --frames at most 60000 frames\n"
                 "  --answer-wrong       with --play: answer every question wrong and lose the fight\n"
                 "  -h, --help           show this text\n"
                 "  --version            show the program's version\n"
                 "Options take their value as --opt VALUE or --opt=VALUE.\n"
                 "Without --frames or --seconds the client runs until it ends itself.\n"
                 "Exit status: 0 on success, 1 when the client cannot start or run, 2 on a usage error.\n");
}

// Returns the usage result so that a caller can report and leave in one statement.
EClientParse UsageError(FILE* pErr, const std::string& strWhat)
{
    std::fprintf(pErr, "client: %s\nTry 'client --help' for more information.\n", strWhat.c_str());
    return EClientParse_Usage;
}

// Accepts a whole number from 1 to 1000000000 and leaves nOut unchanged on failure. A leading
// minus is refused up front because strtoull would accept it and wrap the value round.
bool ParseCount(const char* pText, unsigned long& nOut)
{
    if (!pText || !*pText || *pText == '-')
        return false;
    // strtoull sets errno on overflow but does not clear it on success, so an older error would
    // otherwise fail a good number.
    errno = 0;
    char* pEnd = nullptr;
    unsigned long long nValue = std::strtoull(pText, &pEnd, 10);
    // The end pointer catches trailing text such as "12x" as well as input with no digits. The
    // upper limit also fits a 32-bit unsigned long, so the cast below loses nothing.
    if (errno != 0 || *pEnd != '\0' || nValue == 0 || nValue > 1000000000ULL)
        return false;
    nOut = static_cast<unsigned long>(nValue);
    return true;
}

bool ParseSeconds(const char* pText, double& dOut)
{
    if (!pText || !*pText)
        return false;
    errno = 0;
    char* pEnd = nullptr;
    double dValue = std::strtod(pText, &pEnd);
    // Written as !(dValue > 0.0) so that NaN is refused too, since each comparison with it is
    // false; infinity fails the upper limit.
    if (errno != 0 || *pEnd != '\0' || !(dValue > 0.0) || dValue > 1.0e6)
        return false;
    dOut = dValue;
    return true;
}

} // namespace

EClientParse ParseClientOptions(int argc, char** argv, SClientOptions& options, FILE* pOut, FILE* pErr)
{
    bool bHaveLength = false;
    // Errors are reported here, in the program's own words; "+": stop at the first operand.
    opterr = 0;
    // In glibc, 0 makes getopt start afresh, so the function can be called more than once in a
    // process.
    optind = 0;
    int nOption;
    int nIndex = -1;
    // The ':' after '+' makes a missing value come back as ':' instead of '?', so the two errors
    // can be told apart.
    while ((nOption = getopt_long(argc, argv, "+:h", LONG_OPTIONS, &nIndex)) != -1)
    {
        // The option by its full name (it may have been abbreviated).
        const std::string strName =
            nIndex >= 0 ? std::string("--") + LONG_OPTIONS[nIndex].name : std::string();
        // Reset on each pass because getopt_long sets the index only for long options; a short one
        // would otherwise inherit the previous name.
        nIndex = -1;
        // Null for options without a value; only the cases marked required_argument read it.
        const char* pValue = optarg;
        unsigned long nCount = 0;
        switch (nOption)
        {
            case 'h':
                // Leaves at once, so whatever follows --help is not checked, while an error before
                // it has already been reported.
                PrintUsage(pOut);
                return EClientParse_Done;
            case EOption_Version:
                std::fprintf(pOut, "client %s\n", CLIENT_PROGRAM_VERSION);
                return EClientParse_Done;
            case EOption_PrintTree:
                options.bPrintTree = true;
                break;
            case EOption_Offline:
                options.bOffline = true;
                break;
            case EOption_SamplePlayer:
                options.bSamplePlayer = true;
                break;
            case EOption_Play:
                options.bPlay = true;
                break;
            case EOption_AnswerWrong:
                options.bAnswerWrong = true;
                break;
            case EOption_Resources:
            case EOption_Data:
                // An empty value is possible, as in --data= with nothing after it, and getopt_long
                // does not count it as missing.
                if (!*pValue)
                    return UsageError(pErr, strName + " needs a folder");
                (nOption == EOption_Resources ? options.strResources : options.strData) = pValue;
                break;
            case EOption_Screenshot:
                if (!*pValue)
                    return UsageError(pErr, "--screenshot needs a file");
                options.strScreenshot = pValue;
                break;
            case EOption_OpenCheckPort:
                // ParseCount already refuses 0, so 0 in this field can only mean that the option
                // was not given.
                if (!ParseCount(pValue, options.nOpenCheckPort) || options.nOpenCheckPort > 65535)
                    return UsageError(pErr, "--open-check-port needs a port from 1 to 65535");
                break;
            case EOption_Frames:
            case EOption_Seconds:
                // One flag serves both options, so giving the same one twice is refused as well.
                if (bHaveLength)
                    return UsageError(pErr, "give only one of --frames and --seconds");
                bHaveLength = true;
                if (nOption == EOption_Frames)
                {
                    if (!ParseCount(pValue, options.nFrames))
                        return UsageError(pErr, std::string("bad frame count '") + pValue + "'");
                    options.bRealTime = false;
                }
                else
                {
                    double dSeconds = 0.0;
                    if (!ParseSeconds(pValue, dSeconds))
                        return UsageError(pErr, std::string("bad number of seconds '") + pValue + "'");
                    // Seconds become frames at 60 a second, rounded up: 2.5 gives 150 and 0.51
                    // gives 31. The small subtraction keeps a product that lands a hair above a
                    // whole number from costing an extra frame.
                    options.nFrames = static_cast<unsigned long>(std::ceil(dSeconds * 60.0 - 1e-9));
                    // A tiny value can round to 0, which is also the default for a run without a
                    // frame limit; at least one frame keeps the run finite.
                    if (options.nFrames == 0)
                        options.nFrames = 1;
                    options.bRealTime = true;
                }
                break;
            case EOption_BackgroundAt:
            case EOption_ForegroundAt:
            case EOption_BackKeyAt:
                // These options may be repeated; the frame numbers are stored in command-line
                // order, neither sorted nor stripped of duplicates.
                if (!ParseCount(pValue, nCount))
                    return UsageError(pErr, std::string("bad frame number '") + pValue + "' for " + strName);
                (nOption == EOption_BackgroundAt   ? options.vecBackgroundAt
                 : nOption == EOption_ForegroundAt ? options.vecForegroundAt
                                                   : options.vecBackKeyAt)
                    .push_back(nCount);
                break;
            default:
                // Each code in LONG_OPTIONS has its own case, so this is reached for getopt's
                // error codes. A new option needs a case too, or it would be reported as an error
                // here.
                return UsageError(pErr, optionerror::Describe(nOption, optopt, argv[optind - 1]));
        }
    }
    // Parsing stopped at the first operand, and the program takes none, so that word is reported
    // and the rest is not looked at.
    if (optind < argc)
        return UsageError(pErr, std::string("unexpected argument '") + argv[optind] + "'");
    // Tested after the loop so that the order of the options on the line does not matter.
    if (options.bAnswerWrong && !options.bPlay)
        return UsageError(pErr, "--answer-wrong needs --play");
    if (options.bPlay && options.bSamplePlayer)
        return UsageError(pErr, "give only one of --play and --sample-player");
    // The default limit applies only when no length was given; --frames or --seconds keeps its own
    // count and pace.
    if (options.bPlay && !bHaveLength)
    {
        options.nFrames = PLAY_FRAME_LIMIT;
        options.bRealTime = false;
    }
    return EClientParse_Run;
}
