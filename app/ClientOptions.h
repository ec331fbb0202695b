#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The client program's command line.
struct SClientOptions
{
    std::string strResources = "res";
    std::string strData = "./run-data";
    unsigned long nFrames = 0;
    bool bRealTime = true;
    std::vector<unsigned long> vecBackgroundAt;
    std::vector<unsigned long> vecForegroundAt;
    std::vector<unsigned long> vecBackKeyAt;
    bool bPrintTree = false;
    bool bOffline = false;
    bool bSamplePlayer = false;
    std::string strScreenshot;
    unsigned long nOpenCheckPort = 0; // 0: the open check goes to port 80
    bool bPlay = false;               // the play driver plays the main road
    bool bAnswerWrong = false;        // the driver answers wrong and loses the fight
};

// Frames the play driver may take for the road when no --frames is given.
const unsigned long PLAY_FRAME_LIMIT = 60000;

enum EClientParse
{
    EClientParse_Run,   // the options are complete: run
    EClientParse_Done,  // --help or --version was shown: exit 0
    EClientParse_Usage, // a usage error was reported: exit 2
};

// Parses argv with getopt_long ("--opt value" and "--opt=value"). Help and version go to
// pOut; a usage error is one line and a pointer to --help on pErr.
EClientParse ParseClientOptions(int argc, char** argv, SClientOptions& options, FILE* pOut, FILE* pErr);
