#pragma once

#include <string>
#include <vector>

namespace testsupport
{

// A program of this build (client, respack), which lies beside the test binary.
std::string BuiltProgram(const std::string& strName);

struct SProgramResult
{
    int nStatus = -1; // the exit status, -1 when the program did not exit normally
    std::string strOut;
    std::string strErr;
};

// Runs the program with the arguments (no shell: each argument is passed as it is) and
// collects its standard output and standard error apart.
SProgramResult RunProgram(const std::string& strPath, const std::vector<std::string>& vecArgs);

} // namespace testsupport
