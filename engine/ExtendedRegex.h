#pragma once

#include <string>

namespace engine
{

// POSIX extended regular expressions (the platform's account, password and address checks).
// Whether the pattern matches anywhere in the text, which is taken whole: a zero byte is one
// more character, not its end. An invalid pattern matches nothing.
bool searchExtendedRegex(const std::string& text, const std::string& pattern);

} // namespace engine
