// GCC 12 takes a std::function inside the library's own regex compiler for uninitialised once
// it optimises (a false positive in <regex>); this file holds nothing else.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "engine/ExtendedRegex.h"

#include <regex>

namespace engine
{

bool searchExtendedRegex(const std::string& text, const std::string& pattern)
{
    // The library reports a bad pattern only by throwing; it is caught here, so callers just
    // see no match.
    try
    {
        const std::regex regex(pattern, std::regex::extended | std::regex::nosubs);
        return std::regex_search(text.begin(), text.end(), regex);
    }
    catch (const std::regex_error&)
    {
        return false;
    }
}

} // namespace engine
