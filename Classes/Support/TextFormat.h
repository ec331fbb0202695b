#ifndef CLASSES_SUPPORT_TEXTFORMAT_H
#define CLASSES_SUPPORT_TEXTFORMAT_H

#include <cstddef>
#include <string>

#include "Support/FormatArg.h"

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
    static constexpr int MAX_WIDTH = 4096; // larger widths or precisions are refused

    static std::string Format(const std::string& strFormat, const CFormatArgs& vecArgs,
                              size_t nMaxBytes = NO_LIMIT);

    // As Format, without the log line: false (and strOut empty) when the row is refused.
    static bool TryFormat(const std::string& strFormat, const CFormatArgs& vecArgs, std::string& strOut,
                          size_t nMaxBytes = NO_LIMIT);

    // The longest prefix of at most nMaxBytes bytes that does not end inside a UTF-8 character.
    static size_t Utf8CutLength(const char* pText, size_t nLength, size_t nMaxBytes);
    static void CutUtf8(std::string& str, size_t nMaxBytes);
};

#endif
