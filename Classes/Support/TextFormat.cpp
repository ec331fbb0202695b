/*
 * Formats text from printf-style rows and checks each conversion against a typed argument list
 * before snprintf sees it. Format and TryFormat both go through FormatChecked, which runs a
 * CFormatter over the row and then cuts the result to the byte limit. Inside CFormatter, Run
 * copies literal text and hands each conversion to ParseSpec and then to AppendConversion. Both
 * take arguments through NextArg, whose index fixes the order: star width, star precision, value.
 * An error stops the run, and its reason is fetched with GetError.
 */
#include "Support/TextFormat.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "Support/Log.h"

namespace
{

// One parsed conversion: "%" flags width precision length conversion.
struct SFormatSpec
{
    std::string strFlags;
    int nWidth = -1;     // -1: none
    int nPrecision = -1; // -1: none
    // Decides which conversions are accepted and, for h and hh, how far an integer is narrowed; it
    // is not passed to snprintf.
    std::string strLength;
    char cConversion = 0;
};

bool IsFlag(char c)
{
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}

bool IsIntegerConversion(char c)
{
    return c == 'd' || c == 'i' || c == 'u' || c == 'o' || c == 'x' || c == 'X';
}

bool IsFloatConversion(char c)
{
    return c == 'f' || c == 'F' || c == 'e' || c == 'E' || c == 'g' || c == 'G' || c == 'a' || c == 'A';
}

// Appends the output of a printf conversion that the formatter has already checked.
template <class T>
void AppendPrintf(std::string& strOut, const std::string& strSpec, T value)
{
    char szBuf[128];
    // strSpec must match T (ll for the 64-bit integers, no length for double and int).
    int n = snprintf(szBuf, sizeof(szBuf), strSpec.c_str(), value);
    if (n < 0)
        return;
    // snprintf returns the full length even when it cut the output: 127 characters fit, 128 need
    // the second pass.
    if (static_cast<size_t>(n) < sizeof(szBuf))
    {
        // Appending by count keeps the zero byte that %c writes for a value of 0.
        strOut.append(szBuf, static_cast<size_t>(n));
        return;
    }
    size_t nOld = strOut.size();
    // The extra byte is room for snprintf's terminator; the last resize drops it.
    strOut.resize(nOld + static_cast<size_t>(n) + 1);
    snprintf(&strOut[nOld], static_cast<size_t>(n) + 1, strSpec.c_str(), value);
    strOut.resize(nOld + static_cast<size_t>(n));
}

// Builds the conversion for snprintf, keeping only the flags that C defines for it.
std::string BuildSpec(const SFormatSpec& spec, const char* szLength, char cConversion)
{
    const char* szAllowed = "-+ #0";
    if (cConversion == 'c')
        szAllowed = "-";
    else if (cConversion == 'd' || cConversion == 'i' || cConversion == 'u')
        szAllowed = "-+ 0";
    std::string str = "%";
    for (char c : spec.strFlags)
        if (strchr(szAllowed, c) != nullptr && str.find(c) == std::string::npos)
            str += c;
    if (spec.nWidth >= 0)
        str += std::to_string(spec.nWidth);
    // C leaves a precision on %c undefined, so it is dropped.
    if (spec.nPrecision >= 0 && cConversion != 'c')
        str += "." + std::to_string(spec.nPrecision);
    str += szLength;
    str += cConversion;
    return str;
}

// Good for one Run, because m_nNextArg is not reset. It holds references, so the row and the
// arguments must outlive it.
class CFormatter
{
public:
    CFormatter(const std::string& strFormat, const CFormatArgs& vecArgs)
        : m_strFormat(strFormat)
        , m_vecArgs(vecArgs)
    {
    }

    bool Run(std::string& strOut);
    const std::string& GetError() const { return m_strError; }

private:
    bool Fail(const std::string& strWhy)
    {
        m_strError = strWhy;
        return false;
    }
    // Hands out each argument once, in order, then null when none is left.
    const CFormatArg* NextArg()
    {
        return (m_nNextArg < m_vecArgs.size()) ? &m_vecArgs[m_nNextArg++] : nullptr;
    }
    bool ReadNumberOrStar(size_t& nPos, int& nValue, bool bPrecision, SFormatSpec& spec);
    bool ParseSpec(size_t& nPos, SFormatSpec& spec);
    bool AppendConversion(const SFormatSpec& spec, std::string& strOut);

    const std::string& m_strFormat;
    const CFormatArgs& m_vecArgs;
    size_t m_nNextArg = 0;
    std::string m_strError;
};

// Reads a width or precision at nPos, as digits or, for '*', from the next argument. Without
// either, a width becomes -1 and a precision 0.
bool CFormatter::ReadNumberOrStar(size_t& nPos, int& nValue, bool bPrecision, SFormatSpec& spec)
{
    const std::string& f = m_strFormat;
    if (nPos < f.size() && f[nPos] == '*')
    {
        ++nPos;
        const CFormatArg* pArg = NextArg();
        if (pArg == nullptr)
            return Fail("too few arguments");
        if (!pArg->IsInteger())
            return Fail("'*' needs an integer argument");
        // A huge unsigned value is held to INT_MAX so that the cast cannot make it negative, which
        // would read as left-justified; the limit check below then refuses it.
        long long n =
            pArg->IsSigned()
                ? pArg->GetSigned()
                : static_cast<long long>(pArg->GetUnsigned() > INT_MAX ? INT_MAX : pArg->GetUnsigned());
        if (n < 0)
        {
            if (bPrecision)
            {
                nValue = -1; // a negative precision counts as none
                return true;
            }
            spec.strFlags += '-'; // a negative width means left-justified
            n = -n;
        }
        if (n > CTextFormat::MAX_WIDTH)
            return Fail("width or precision too large");
        nValue = static_cast<int>(n);
        return true;
    }
    long long n = -1;
    while (nPos < f.size() && f[nPos] >= '0' && f[nPos] <= '9')
    {
        n = (n < 0 ? 0 : n) * 10 + (f[nPos] - '0');
        // Checked after each digit, so a long run of digits is refused before n could overflow.
        if (n > CTextFormat::MAX_WIDTH)
            return Fail("width or precision too large");
        ++nPos;
    }
    if (n < 0 && bPrecision)
        n = 0; // "%.f" has precision 0
    nValue = static_cast<int>(n);
    return true;
}

bool CFormatter::ParseSpec(size_t& nPos, SFormatSpec& spec)
{
    const std::string& f = m_strFormat;
    // '0' is taken as a flag here, so in %05d the width is 5.
    while (nPos < f.size() && IsFlag(f[nPos]))
        spec.strFlags += f[nPos++];
    if (!ReadNumberOrStar(nPos, spec.nWidth, false, spec))
        return false;
    if (nPos < f.size() && f[nPos] == '.')
    {
        ++nPos;
        if (!ReadNumberOrStar(nPos, spec.nPrecision, true, spec))
            return false;
    }
    // A pair such as hl is collected here and refused by the lists below.
    while (nPos < f.size() && strchr("hljztL", f[nPos]) != nullptr && spec.strLength.size() < 2)
        spec.strLength += f[nPos++];
    if (nPos >= f.size())
        return Fail("conversion cut off at the end");
    spec.cConversion = f[nPos++];
    const std::string& l = spec.strLength;
    const bool bIntLength =
        l.empty() || l == "h" || l == "hh" || l == "l" || l == "ll" || l == "j" || l == "z" || l == "t";
    const bool bFloatLength = l.empty() || l == "l" || l == "L";
    const char c = spec.cConversion;
    if (IsIntegerConversion(c) && bIntLength)
        return true;
    if (IsFloatConversion(c) && bFloatLength)
        return true;
    // No length is accepted here, so %ls is refused; %n and %p match none of the tests and are
    // refused too.
    if ((c == 'c' || c == 's') && l.empty())
        return true;
    return Fail(std::string("unsupported conversion '%") + l + c + "'");
}

// Takes the value argument after any star arguments. The kind is checked before anything of this
// conversion is appended.
bool CFormatter::AppendConversion(const SFormatSpec& spec, std::string& strOut)
{
    const char c = spec.cConversion;
    const CFormatArg* pArg = NextArg();
    if (pArg == nullptr)
        return Fail("too few arguments");

    if (c == 's')
    {
        if (pArg->GetType() != CFormatArg::TYPE_TEXT)
            return Fail("%s needs a text argument");
        size_t nLen = pArg->GetTextLength();
        if (spec.nPrecision >= 0 && static_cast<size_t>(spec.nPrecision) < nLen)
            nLen = CTextFormat::Utf8CutLength(pArg->GetText(), nLen, static_cast<size_t>(spec.nPrecision));
        // Width counts bytes, not characters: width 10 with a 4-byte text gives 6 blanks. The
        // comparison keeps the subtraction from wrapping.
        size_t nPad = (spec.nWidth > 0 && static_cast<size_t>(spec.nWidth) > nLen) ? spec.nWidth - nLen : 0;
        const bool bLeft = spec.strFlags.find('-') != std::string::npos;
        if (!bLeft)
            strOut.append(nPad, ' ');
        strOut.append(pArg->GetText(), nLen);
        if (bLeft)
            strOut.append(nPad, ' ');
        return true;
    }
    if (IsFloatConversion(c))
    {
        if (pArg->GetType() != CFormatArg::TYPE_DOUBLE)
            return Fail(std::string("%") + c + " needs a floating argument");
        // The length is left out because the value is a double; with an L, snprintf would read a
        // long double.
        AppendPrintf(strOut, BuildSpec(spec, "", c), pArg->GetDouble());
        return true;
    }
    if (!pArg->IsInteger())
        return Fail(std::string("%") + c + " needs an integer argument");

    // The other integer lengths change nothing, as the values go out as 64-bit integers.
    const bool bShort = spec.strLength == "h";
    const bool bChar = spec.strLength == "hh";
    if (c == 'c')
    {
        AppendPrintf(strOut, BuildSpec(spec, "", 'c'),
                     static_cast<int>(static_cast<unsigned char>(pArg->GetUnsigned())));
        return true;
    }
    if (c == 'd' || c == 'i')
    {
        // Above LLONG_MAX the value would turn negative as a long long, so it is printed unsigned.
        // With h or hh only the low bits count, so those skip this.
        if (!pArg->IsSigned() && pArg->GetUnsigned() > static_cast<unsigned long long>(LLONG_MAX) &&
            !bShort && !bChar)
        {
            AppendPrintf(strOut, BuildSpec(spec, "ll", 'u'), pArg->GetUnsigned());
            return true;
        }
        long long n = pArg->IsSigned() ? pArg->GetSigned() : static_cast<long long>(pArg->GetUnsigned());
        // Narrows as printf does: 65537 with %hd gives 1.
        if (bShort)
            n = static_cast<short>(n);
        else if (bChar)
            n = static_cast<signed char>(n);
        AppendPrintf(strOut, BuildSpec(spec, "ll", 'd'), n);
        return true;
    }
    // u o x X: a negative value reads as its two's complement in the argument's own width.
    unsigned long long u = pArg->GetUnsigned();
    // An int -1 with %x prints ffffffff, not sixteen f's.
    if (pArg->GetType() == CFormatArg::TYPE_INT)
        u = static_cast<unsigned int>(static_cast<int>(pArg->GetSigned()));
    if (bShort)
        u = static_cast<unsigned short>(u);
    else if (bChar)
        u = static_cast<unsigned char>(u);
    AppendPrintf(strOut, BuildSpec(spec, "ll", c), u);
    return true;
}

// Appends as it goes, so a refused row leaves partial text that FormatChecked clears.
bool CFormatter::Run(std::string& strOut)
{
    const std::string& f = m_strFormat;
    size_t nPos = 0;
    while (nPos < f.size())
    {
        size_t nPercent = f.find('%', nPos);
        if (nPercent == std::string::npos)
        {
            strOut.append(f, nPos, std::string::npos);
            break;
        }
        strOut.append(f, nPos, nPercent - nPos);
        nPos = nPercent + 1;
        // Only a directly following % gives the literal sign; %5% and a lone % at the end go to
        // ParseSpec and are refused.
        if (nPos < f.size() && f[nPos] == '%')
        {
            strOut += '%';
            ++nPos;
            continue;
        }
        SFormatSpec spec;
        if (!ParseSpec(nPos, spec) || !AppendConversion(spec, strOut))
            return false;
    }
    return true;
}

} // namespace

// Steps back from the cut to the nearest lead byte. For the bytes 61 C3 A9 and a limit of 2 that
// is C3 at index 1; its two bytes would end at 3, so the result is 1. A limit of 0 gives 0.
size_t CTextFormat::Utf8CutLength(const char* pText, size_t nLength, size_t nMaxBytes)
{
    if (nLength <= nMaxBytes)
        return nLength;
    // Find the lead byte of the last character in the prefix; drop it if its sequence is cut.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pText);
    size_t k = nMaxBytes;
    // A UTF-8 character has at most four bytes, so its lead byte lies within four steps.
    for (int nBack = 0; k > 0 && nBack < 4; ++nBack)
    {
        const unsigned char c = p[--k];
        if ((c & 0xC0) == 0x80)
            continue;
        size_t nSeq = 1;
        if (c >= 0xF0 && c < 0xF8)
            nSeq = 4;
        else if (c >= 0xE0 && c < 0xF0)
            nSeq = 3;
        else if (c >= 0xC0 && c < 0xE0)
            nSeq = 2;
        return (k + nSeq > nMaxBytes) ? k : nMaxBytes;
    }
    return nMaxBytes; // no lead byte nearby: not UTF-8, cut by bytes
}

void CTextFormat::CutUtf8(std::string& str, size_t nMaxBytes)
{
    str.resize(Utf8CutLength(str.data(), str.size(), nMaxBytes));
}

namespace
{

// strOut must not be the same string as strFormat, because it is emptied before the format is
// read.
bool FormatChecked(const std::string& strFormat, const CFormatArgs& vecArgs, size_t nMaxBytes,
                   std::string& strOut, std::string& strError)
{
    strOut.clear();
    if (vecArgs.empty())
    {
        // Nothing is interpreted here, so even "%%" stays doubled.
        strOut = strFormat;
    }
    else
    {
        CFormatter formatter(strFormat, vecArgs);
        if (!formatter.Run(strOut))
        {
            strOut.clear();
            strError = formatter.GetError();
            return false;
        }
    }
    CTextFormat::CutUtf8(strOut, nMaxBytes);
    return true;
}

} // namespace

bool CTextFormat::TryFormat(const std::string& strFormat, const CFormatArgs& vecArgs, std::string& strOut,
                            size_t nMaxBytes)
{
    std::string strError;
    return FormatChecked(strFormat, vecArgs, nMaxBytes, strOut, strError);
}

std::string CTextFormat::Format(const std::string& strFormat, const CFormatArgs& vecArgs, size_t nMaxBytes)
{
    std::string strOut;
    std::string strError;
    if (FormatChecked(strFormat, vecArgs, nMaxBytes, strOut, strError))
        return strOut;
    // The logged row is cut to 200 bytes, at a character boundary.
    std::string strRow = strFormat;
    CutUtf8(strRow, 200);
    std::string strLine = "TextFormat: row \"" + strRow + "\" refused with " +
                          std::to_string(vecArgs.size()) + " argument(s): " + strError;
    if (Log* pLog = Log::Current())
        pLog->WriteErrorLog(strLine);
    else
        fprintf(stderr, "%s\n", strLine.c_str());
    return std::string();
}
