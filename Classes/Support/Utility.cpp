/*
 * Converts between numbers and text, splits and fills strings, and draws random numbers. The
 * std::string and x-prefixed forms of StringToInt and StringToFloat end in the const char*
 * versions, which do the clamping. The random functions share one hidden generator state, so each
 * draw shifts the results of later ones; a replay needs the same seed and the same calls in the
 * same order.
 */
#include "Support/Utility.h"

#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// Two starts within the same second get the same sequence.
void InitRandom()
{
    srand48(static_cast<long>(time(nullptr)));
}

void SeedRandom(long nSeed)
{
    srand48(nSeed);
}

long RandomRaw()
{
    return lrand48();
}

int Random()
{
    return static_cast<int>(lrand48() % 101);
}

float RandomFloat()
{
    return static_cast<float>(Random()) / 100.0f;
}

int Random(int nLow, int nHigh)
{
    if (nHigh <= nLow)
        return nLow;
    // The range may exceed what one 31-bit draw covers (up to 2^32 values).
    const unsigned long long uRange =
        static_cast<unsigned long long>(static_cast<long long>(nHigh) - nLow) + 1;
    // Random(1, 6) has a range of 6: a draw of 8 leaves 2 and gives 3.
    unsigned long long uDraw = static_cast<unsigned long long>(lrand48());
    // A wider range joins two draws into 62 bits and so uses up two steps of the sequence.
    if (uRange > (1ULL << 31))
        uDraw = (uDraw << 31) | static_cast<unsigned long long>(lrand48());
    return static_cast<int>(static_cast<long long>(nLow) + static_cast<long long>(uDraw % uRange));
}

float Random(float fLow, float fHigh)
{
    // Equal bounds return without a draw, which leaves the sequence where it was.
    if (fLow == fHigh)
        return fHigh;
    return fLow + RandomFloat() * (fHigh - fLow);
}

std::string IntToString(int nValue)
{
    // The longest value, -2147483648, takes 11 characters and the terminator.
    char szBuf[16];
    snprintf(szBuf, sizeof(szBuf), "%d", nValue);
    return szBuf;
}

std::string Int64ToString(unsigned long long uValue)
{
    char szBuf[24];
    snprintf(szBuf, sizeof(szBuf), "%llu", uValue);
    return szBuf;
}

std::string FloatToString(float fValue)
{
    char szBuf[64];
    int n = snprintf(szBuf, sizeof(szBuf), "%.2f", fValue);
    if (n >= static_cast<int>(sizeof(szBuf)))
    {
        std::string str(static_cast<size_t>(n) + 1, '\0');
        snprintf(&str[0], str.size(), "%.2f", fValue);
        str.resize(static_cast<size_t>(n));
        return str;
    }
    return szBuf;
}

int StringToInt(const char* sz)
{
    if (sz == nullptr)
        return 0;
    // Reading stops at the first character that is not part of the number, so "12ab" gives 12.
    // strtoll saturates on longer numbers, and the clamp below covers those too.
    long long n = strtoll(sz, nullptr, 10);
    if (n > INT_MAX)
        return INT_MAX;
    if (n < INT_MIN)
        return INT_MIN;
    return static_cast<int>(n);
}

int StringToInt(const std::string& str)
{
    return StringToInt(str.c_str());
}

float StringToFloat(const char* sz)
{
    if (sz == nullptr)
        return 0.0f;
    double d = strtod(sz, nullptr);
    // A double beyond float's range cannot be converted; strtod's overflow gives infinity.
    if (d > FLT_MAX)
        return FLT_MAX;
    if (d < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(d);
}

float StringToFloat(const std::string& str)
{
    return StringToFloat(str.c_str());
}

long long StringToInt64(const std::string& str)
{
    // strtoll clamps to the range of long long by itself.
    return strtoll(str.c_str(), nullptr, 10);
}

bool ParseUInt64(const std::string& str, unsigned long long& uValue)
{
    size_t nPos = str.find_first_not_of(" \t");
    const size_t nEnd = str.find_last_not_of(" \t");
    // Covers both an empty text and one of blanks only.
    if (nPos == std::string::npos)
        return false;
    unsigned long long uResult = 0;
    for (; nPos <= nEnd; ++nPos)
    {
        const char c = str[nPos];
        if (c < '0' || c > '9')
            return false;
        const unsigned uDigit = static_cast<unsigned>(c - '0');
        // Tested before multiplying, which could wrap: after 1844674407370955161 a digit 5 still
        // fits and a 6 is refused.
        if (uResult > (ULLONG_MAX - uDigit) / 10)
            return false;
        uResult = uResult * 10 + uDigit;
    }
    uValue = uResult;
    return true;
}

int TruncToInt(double dValue)
{
    if (dValue != dValue)
        return 0;
    // The limits come before the cast, because converting a double outside int's range is
    // undefined.
    if (dValue >= 2147483647.0)
        return INT_MAX;
    if (dValue <= -2147483648.0)
        return INT_MIN;
    return static_cast<int>(dValue);
}

int ClampToInt(long long nValue)
{
    if (nValue > INT_MAX)
        return INT_MAX;
    if (nValue < INT_MIN)
        return INT_MIN;
    return static_cast<int>(nValue);
}

// Compares first, because unsigned subtraction the wrong way round would wrap: new 5 and old 8
// give -3.
int ClampedDifference(unsigned long long uNew, unsigned long long uOld)
{
    const unsigned long long uLimit = static_cast<unsigned long long>(INT_MAX);
    if (uNew >= uOld)
        return uNew - uOld > uLimit ? INT_MAX : static_cast<int>(uNew - uOld);
    return uOld - uNew > uLimit ? INT_MIN : -static_cast<int>(uOld - uNew);
}

// A text without a number, such as "abc", gives 0, not -1.
int xStrToInt(const char* sz)
{
    if (sz == nullptr || sz[0] == '\0')
        return -1;
    return StringToInt(sz);
}

int xStrToInt(char* sz)
{
    // The cast selects the const overload; without it the function would call itself forever.
    return xStrToInt(const_cast<const char*>(sz));
}

float xStrToFloat(const char* sz)
{
    if (sz == nullptr || sz[0] == '\0')
        return 0.0f;
    return StringToFloat(sz);
}

float xStrToFloat(char* sz)
{
    return xStrToFloat(const_cast<const char*>(sz));
}

// Copy the result before calling again: two calls in one argument list yield the same pointer.
const char* xIntToStr(int nValue)
{
    static char s_szBuf[16];
    snprintf(s_szBuf, sizeof(s_szBuf), "%d", nValue);
    return s_szBuf;
}

// "a,,b," split at ',' gives "a", "", "b" and "".
void SplitString(const std::string& strText, std::vector<std::string>& vecParts, char cSeparator)
{
    vecParts.clear();
    if (strText.empty())
        return;
    size_t nStart = 0;
    for (;;)
    {
        size_t nPos = strText.find(cSeparator, nStart);
        if (nPos == std::string::npos)
        {
            vecParts.push_back(strText.substr(nStart));
            return;
        }
        vecParts.push_back(strText.substr(nStart, nPos - nStart));
        nStart = nPos + 1;
    }
}

// Inserted values are not scanned again, so a placeholder inside a value stays. With '#' as
// placeholder, "#/#" and the single value "3" give "3/".
std::string ReplaceString(const std::string& strText, const std::vector<std::string>& vecValues,
                          char cPlaceholder)
{
    std::string strOut;
    strOut.reserve(strText.size());
    size_t nNext = 0;
    for (char c : strText)
    {
        if (c != cPlaceholder)
        {
            strOut += c;
            continue;
        }
        if (nNext < vecValues.size())
            strOut += vecValues[nNext];
        ++nNext;
    }
    return strOut;
}

std::string FindName(const std::string& strPath)
{
    size_t nSlash = strPath.rfind('/');
    size_t nStart = (nSlash == std::string::npos) ? 0 : nSlash + 1;
    size_t nDot = strPath.rfind('.');
    // A dot before the last slash belongs to a folder: "v1.2/hero" gives "hero".
    if (nDot == std::string::npos || nDot < nStart)
        return strPath.substr(nStart);
    return strPath.substr(nStart, nDot - nStart);
}
