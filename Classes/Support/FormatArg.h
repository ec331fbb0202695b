#ifndef CLASSES_SUPPORT_FORMATARG_H
#define CLASSES_SUPPORT_FORMATARG_H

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
        TYPE_INT,  // signed, 32 bits or less
        TYPE_UINT, // unsigned, 32 bits or less
        TYPE_INT64,
        TYPE_UINT64,
        TYPE_DOUBLE,
        TYPE_TEXT,
    };

    CFormatArg(bool b)
        : m_eType(TYPE_INT)
    {
        m_value.i = b ? 1 : 0;
    }
    CFormatArg(char c)
        : m_eType(TYPE_INT)
    {
        m_value.i = c;
    }
    CFormatArg(signed char c)
        : m_eType(TYPE_INT)
    {
        m_value.i = c;
    }
    CFormatArg(unsigned char c)
        : m_eType(TYPE_UINT)
    {
        m_value.u = c;
    }
    CFormatArg(short n)
        : m_eType(TYPE_INT)
    {
        m_value.i = n;
    }
    CFormatArg(unsigned short n)
        : m_eType(TYPE_UINT)
    {
        m_value.u = n;
    }
    CFormatArg(int n)
        : m_eType(TYPE_INT)
    {
        m_value.i = n;
    }
    CFormatArg(unsigned int n)
        : m_eType(TYPE_UINT)
    {
        m_value.u = n;
    }
    CFormatArg(long n)
        : m_eType(sizeof(long) > 4 ? TYPE_INT64 : TYPE_INT)
    {
        m_value.i = n;
    }
    CFormatArg(unsigned long n)
        : m_eType(sizeof(long) > 4 ? TYPE_UINT64 : TYPE_UINT)
    {
        m_value.u = n;
    }
    CFormatArg(long long n)
        : m_eType(TYPE_INT64)
    {
        m_value.i = n;
    }
    CFormatArg(unsigned long long n)
        : m_eType(TYPE_UINT64)
    {
        m_value.u = n;
    }
    CFormatArg(float f)
        : m_eType(TYPE_DOUBLE)
    {
        m_value.d = f;
    }
    CFormatArg(double d)
        : m_eType(TYPE_DOUBLE)
    {
        m_value.d = d;
    }
    CFormatArg(const char* sz); // null reads as the empty text
    CFormatArg(char* sz)
        : CFormatArg(static_cast<const char*>(sz))
    {
    }
    CFormatArg(const std::string& str)
        : m_eType(TYPE_TEXT)
        , m_pText(str.data())
        , m_nTextLen(str.size())
    {
    }

    // Any other pointer would silently become a bool.
    template <class T>
    CFormatArg(const T*) = delete;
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
    } m_value{};
    const char* m_pText = "";
    size_t m_nTextLen = 0;
};

typedef std::vector<CFormatArg> CFormatArgs;

#endif
