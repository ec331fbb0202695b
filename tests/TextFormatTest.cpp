/*
 * Pins down how CTextFormat combines a format text with typed arguments. Accepted formats follow
 * printf, while a format that disagrees with its arguments gives an empty string instead of a
 * partial one. Format returns the text and logs a refusal; TryFormat reports the outcome as a bool
 * and fills an output string. An optional byte limit shortens the result without splitting a UTF-8
 * character.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Support/FormatArg.h"
#include "Support/Log.h"
#include "Support/TextFormat.h"
#include "support/TempDir.h"

namespace
{

TEST(TextFormat, FormatsTheConversionsItsArgumentsMatch)
{
    struct SCase
    {
        const char* szFormat;
        CFormatArgs vecArgs;
        const char* szResult;
    };
    const std::string strName = "Hero";
    // Some results are less obvious. 2.25 and 0.5 lie exactly halfway and round to the even digit,
    // giving 2.2 and 0. %hd keeps 16 bits, so 65537 becomes 1, and %hhu keeps 8, so 257 becomes 1.
    // An unsigned 4000000000 stays positive under %d. A star takes its width from the argument
    // before the value, and a negative width of -3 means left-aligned in 3.
    const SCase cases[] = {
        {"Lv%d", {5}, "Lv5"},
        {"%i|%+d|%05d|%-4d|", {2, 3, -42, 7}, "2|+3|-0042|7   |"},
        {"%5.2f %.1f %.0f", {3.14159, 2.25f, 0.5}, " 3.14 2.2 0"},
        {"%e", {1500.0}, "1.500000e+03"},
        {"%s:%d", {strName, 12}, "Hero:12"},
        {"[%6s][%-6s][%.2s]", {"ab", "cd", "xyz"}, "[    ab][cd    ][xy]"},
        {"%x %X %#o %08x", {255, 0xBEEFu, 8, 0xABCu}, "ff BEEF 010 00000abc"},
        {"%c%c", {'O', 75}, "OK"},
        {"%lld %llu %ld", {1LL << 40, 18446744073709551615ULL, -3L}, "1099511627776 18446744073709551615 -3"},
        {"%u %x", {-1, -1}, "4294967295 ffffffff"},
        {"%d", {4000000000u}, "4000000000"},
        {"%hd %hhu", {65537, 257}, "1 1"},
        {"%*d|%-*d|%.*f", {4, 7, 3, 1, 2, 1.0 / 3}, "   7|1  |0.33"},
        {"%*d", {-3, 1}, "1  "},
        {"100%% %d%%", {9}, "100% 9%"},
        {"%d", {1, "unused", 2.0}, "1"}, // extra arguments are ignored, as printf does
        {"%s", {static_cast<const char*>(nullptr)}, ""},
        {"%d", {true}, "1"},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(c.szResult, CTextFormat::Format(c.szFormat, c.vecArgs)) << c.szFormat;
        std::string strOut;
        EXPECT_TRUE(CTextFormat::TryFormat(c.szFormat, c.vecArgs, strOut)) << c.szFormat;
    }
}

// With no arguments the text is returned untouched, so "%%" stays two characters. With arguments
// it becomes a single percent sign.
TEST(TextFormat, ARowWithoutArgumentsIsPlainText)
{
    EXPECT_EQ("100%% %d %s", CTextFormat::Format("100%% %d %s", {}));
    EXPECT_EQ("", CTextFormat::Format("", {}));
}

TEST(TextFormat, RefusesRowsThatDisagreeWithTheirArguments)
{
    struct SCase
    {
        const char* szFormat;
        CFormatArgs vecArgs;
    };
    // An argument is not converted to fit: an int is refused for %f and a double for %d. Oversized
    // widths are refused both in the text and through a star, where 1 << 20 asks for 1048576
    // characters.
    const SCase cases[] = {
        {"%d", {"text"}},   {"%s", {5}},        {"%f", {5}},           {"%d", {1.5}},    {"%c", {"c"}},
        {"%d and %d", {1}}, {"%n", {1}},        {"%p", {1}},           {"%1$d", {1}},    {"%ls", {"wide"}},
        {"%hf", {1.0}},     {"%Ld", {1}},       {"cut %", {1}},        {"cut %-0", {1}}, {"%*d", {"3", 1}},
        {"%99999d", {1}},   {"%.5000f", {1.0}}, {"%*d", {1 << 20, 1}},
    };
    for (const SCase& c : cases)
    {
        // Starts non-empty to prove that a refusal clears the output.
        std::string strOut = "stale";
        EXPECT_FALSE(CTextFormat::TryFormat(c.szFormat, c.vecArgs, strOut)) << c.szFormat;
        EXPECT_EQ("", strOut) << c.szFormat;
    }
}

TEST(TextFormat, ARefusalWritesOneLogLine)
{
    testsupport::TempDir dir;
    const std::string strPath = dir.sub("log.txt");
    {
        Log log;
        log.Init(strPath.c_str());
        log.StartLog();
        EXPECT_EQ("", CTextFormat::Format("Gold %d of %s", {5}));
        // An accepted format must add nothing to the log, or the count of one line below would
        // fail.
        EXPECT_EQ("Gold 5", CTextFormat::Format("Gold %d", {5}));
        log.StopLog();
    }
    std::ifstream in(strPath);
    std::string strLine;
    int nLines = 0;
    while (std::getline(in, strLine))
    {
        ++nLines;
        EXPECT_EQ(0u, strLine.find("[ ERROR ]:"));
        EXPECT_NE(std::string::npos, strLine.find("Gold %d of %s")) << strLine;
    }
    EXPECT_EQ(1, nLines);
}

TEST(TextFormat, CutsAtAUtf8CharacterBoundary)
{
    const std::string strHan = "\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97"; // three 3-byte characters
    const std::string strEmoji = "a\xf0\x9f\x98\x80";                  // 'a' and a 4-byte character
    struct SCase
    {
        std::string strText;
        size_t nMax;
        size_t nKept;
    };
    // For example, a limit of 8 falls inside the third character, which takes bytes 6 to 8, so the
    // cut moves back to 6. A limit of 2 cannot hold even the first character and keeps nothing.
    const SCase cases[] = {
        {strHan, 9, 9},   {strHan, 8, 6},
        {strHan, 7, 6},   {strHan, 6, 6},
        {strHan, 4, 3},   {strHan, 2, 0},
        {strEmoji, 4, 1}, {strEmoji, 5, 5},
        {"plain", 3, 3},  {"\x80\x80\x80\x80\x80\x80", 3, 3}, // no lead byte at all: cut by bytes
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(c.nKept, CTextFormat::Utf8CutLength(c.strText.data(), c.strText.size(), c.nMax)) << c.nMax;
        EXPECT_EQ(c.strText.substr(0, c.nKept), CTextFormat::Format(c.strText, {}, c.nMax));
        EXPECT_EQ(c.strText.substr(0, c.nKept), CTextFormat::Format("%s", {c.strText}, c.nMax));
    }
    // A precision counts bytes but respects characters too: 4 bytes would split the second one, so
    // 3 remain.
    EXPECT_EQ("\xe4\xb8\xad", CTextFormat::Format("%.4s", {strHan}));
}

TEST(TextFormat, HasNoFixedBuffer)
{
    const std::string strLong(100000, 'q');
    EXPECT_EQ(strLong + "!", CTextFormat::Format("%s!", {strLong}));
    EXPECT_EQ(4000u, CTextFormat::Format("%4000d", {1}).size());
}

} // namespace
