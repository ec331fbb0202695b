#ifndef CLASSES_SUPPORT_TEXTFORMAT_H
#define CLASSES_SUPPORT_TEXTFORMAT_H

#include <cstddef>
#include <string>
#include <vector>

// One typed argument of a checked format. Texts are held by pointer: the argument must not
// outlive the string it was made from (the usual call builds the list in the call itself).
class CFormatArg
{
public:
    enum EType
    {
        TYPE_INT,     // signed, 32 bits or less
        TYPE_UINT,    // unsigned, 32 bits or less
        TYPE_INT64,
        TYPE_UINT64,
        TYPE_DOUBLE,
        TYPE_TEXT,
    };

    CFormatArg(bool b) : m_eType(TYPE_INT) { m_value.i = b ? 1 : 0; }
    CFormatArg(char c) : m_eType(TYPE_INT) { m_value.i = c; }
    CFormatArg(signed char c) : m_eType(TYPE_INT) { m_value.i = c; }
    CFormatArg(unsigned char c) : m_eType(TYPE_UINT) { m_value.u = c; }
    CFormatArg(short n) : m_eType(TYPE_INT) { m_value.i = n; }
    CFormatArg(unsigned short n) : m_eType(TYPE_UINT) { m_value.u = n; }
    CFormatArg(int n) : m_eType(TYPE_INT) { m_value.i = n; }
    CFormatArg(unsigned int n) : m_eType(TYPE_UINT) { m_value.u = n; }
    CFormatArg(long n) : m_eType(sizeof(long) > 4 ? TYPE_INT64 : TYPE_INT) { m_value.i = n; }
    CFormatArg(unsigned long n) : m_eType(sizeof(long) > 4 ? TYPE_UINT64 : TYPE_UINT) { m_value.u = n; }
    CFormatArg(long long n) : m_eType(TYPE_INT64) { m_value.i = n; }
    CFormatArg(unsigned long long n) : m_eType(TYPE_UINT64) { m_value.u = n; }
    CFormatArg(float f) : m_eType(TYPE_DOUBLE) { m_value.d = f; }
    CFormatArg(double d) : m_eType(TYPE_DOUBLE) { m_value.d = d; }
    CFormatArg(const char* sz);   // null reads as the empty text
    CFormatArg(char* sz) : CFormatArg(static_cast<const char*>(sz)) {}
    CFormatArg(const std::string& str) : m_eType(TYPE_TEXT), m_pText(str.data()), m_nTextLen(str.size()) {}

    // Any other pointer would silently become a bool.
    template <class T> CFormatArg(const T*) = delete;
    CFormatArg(std::nullptr_t) = delete;

    EType GetType() const { return m_eType; }
    bool IsInteger() const { return m_eType != TYPE_DOUBLE && m_eType != TYPE_TEXT; }
    bool IsSigned() const { return m_eType == TYPE_INT || m_eType == TYPE_INT64; }
    long long GetSigned() const { return m_value.i; }
    unsigned long long GetUnsigned() const { return m_value.u; }
    double GetDouble() const { return m_value.d; }
    const char* GetText() const { return m_pText; }
    size_t GetTextLength() const { return m_nTextLen; }

private:
    EType m_eType;
    union
    {
        long long i;
        unsigned long long u;
        double d;
    } m_value {};
    const char* m_pText = "";
    size_t m_nTextLen = 0;
};

typedef std::vector<CFormatArg> CFormatArgs;

// The one formatter for formats that come from data files (configuration, text and prompt rows,
// which the hot update can replace). It takes printf's conversions (%d %i %u %o %x %X %c %s,
// %f %F %e %E %g %G %a %A, %%), flags, widths and precisions (also '*'), and length modifiers,
// and accepts a row only when every conversion finds an argument of its kind: integers for the
// integer conversions and %c, floating values for the floating ones, texts for %s. A row that
// disagrees with its arguments yields "" and one log line. A row formatted with no arguments is
// plain text and comes back as it stands. Arguments beyond the row's conversions are ignored,
// as printf does. The result is cut to nMaxBytes at a UTF-8 character boundary.
class CTextFormat
{
public:
    static constexpr size_t NO_LIMIT = static_cast<size_t>(-1);
    static constexpr int MAX_WIDTH = 4096;   // larger widths or precisions are refused

    static std::string Format(const std::string& strFormat, const CFormatArgs& vecArgs,
                              size_t nMaxBytes = NO_LIMIT);

    // As Format, without the log line: false (and strOut empty) when the row is refused.
    static bool TryFormat(const std::string& strFormat, const CFormatArgs& vecArgs,
                          std::string& strOut, size_t nMaxBytes = NO_LIMIT);

    // The longest prefix of at most nMaxBytes bytes that does not end inside a UTF-8 character.
    static size_t Utf8CutLength(const char* pText, size_t nLength, size_t nMaxBytes);
    static void CutUtf8(std::string& str, size_t nMaxBytes);
};

#endif
