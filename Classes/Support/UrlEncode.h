#pragma once

#include <string>

// Percent-encodes every byte but RFC 3986's unreserved characters (letters, digits, "-",
// ".", "_", "~"), so that a value can stand in a URL query or a form body as it is.
std::string UrlEncode(const std::string& strValue);
