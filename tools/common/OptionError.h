#pragma once

#include <string>

// Command-line errors of the programs (client, respack), which parse with getopt_long and
// opterr = 0 so that they report in their own words.
namespace optionerror
{

// The option as the user wrote it, without a value given with "=".
inline std::string WrittenOption(const char* pArg)
{
    std::string strArg = pArg != nullptr ? pArg : "";
    size_t nEquals = strArg.find('=');
    return strArg.compare(0, 2, "--") == 0 && nEquals != std::string::npos ? strArg.substr(0, nEquals)
                                                                           : strArg;
}

// What getopt_long refused: nResult is what it returned (':' or '?', with ':' first in the
// short options), nOptopt its optopt and pArg the argument it stopped at (argv[optind - 1]).
inline std::string Describe(int nResult, int nOptopt, const char* pArg)
{
    const std::string strName = WrittenOption(pArg);
    if (nResult == ':')
        return "option '" + strName + "' needs a value";
    // A known long option given a value it does not take, or an unknown option.
    if (nOptopt != 0 && strName.compare(0, 2, "--") == 0)
        return "option '" + strName + "' takes no value";
    if (nOptopt != 0)
        return std::string("unknown option '-") + static_cast<char>(nOptopt) + "'";
    return "unknown option '" + strName + "'";
}

} // namespace optionerror
