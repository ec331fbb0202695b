/*
 * Builds the encoded text byte by byte; a reserved byte becomes % and two uppercase hex digits, so
 * a space gives %20.
 */
#include "Support/UrlEncode.h"

std::string UrlEncode(const std::string& strValue)
{
    static const char HEX[] = "0123456789ABCDEF";
    std::string strOut;
    strOut.reserve(strValue.size() * 3);
    // unsigned char keeps bytes above 127 from giving negative indexes into HEX.
    for (unsigned char c : strValue)
    {
        const bool bUnreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                 c == '-' || c == '.' || c == '_' || c == '~';
        if (bUnreserved)
        {
            strOut += static_cast<char>(c);
            continue;
        }
        strOut += '%';
        strOut += HEX[c >> 4];
        strOut += HEX[c & 0x0F];
    }
    return strOut;
}
