/*
 * Checks the random, number, text and file-name helpers, and the reader that walks through
 * separated items. Most tests are tables whose rows hold an input and the expected result, with
 * the edge cases beside the ordinary ones. The random tests use the lrand48 generator, which is
 * one state for the whole process, so a test that depends on a certain sequence has to seed it
 * first. The reader is used in a fixed cycle: test for the end, take the item, step on.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Support/FxSepReader.h"
#include "Support/Utility.h"

namespace
{

TEST(Utility, RandomIntStaysInRangeAndSkipsTheDrawForEmptyRanges)
{
    srand48(7);
    const long nFirst = lrand48();
    // The same seed again brings back the same sequence. If either call below took a number, the
    // next lrand48 would no longer equal nFirst.
    srand48(7);
    EXPECT_EQ(5, Random(5, 5));
    EXPECT_EQ(9, Random(9, 2)); // high below low: the low end, no division by zero
    EXPECT_EQ(nFirst, lrand48()) << "an empty range must not consume a draw";

    // The range includes both ends, so 2000 draws have to show all six values. The fixed seed
    // makes the outcome the same on every run.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
    {
        int n = Random(1, 6);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 6);
        seen.insert(n);
    }
    EXPECT_EQ(6u, seen.size());

    // The full int range does not overflow and reaches both halves.
    bool bNegative = false, bPositive = false;
    // The range spans 2^32 values, a count that does not fit in an int, so the width has to be
    // worked out in a wider type.
    for (int i = 0; i < 200; ++i)
    {
        int n = Random(INT_MIN, INT_MAX);
        bNegative |= n < 0;
        bPositive |= n > 0;
    }
    EXPECT_TRUE(bNegative && bPositive);
    EXPECT_EQ(INT_MAX - 1, Random(INT_MAX - 1, INT_MAX - 1));
}

TEST(Utility, RandomPercentAndFloat)
{
    InitRandom();
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i)
    {
        int n = Random();
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 100);
        seen.insert(n);
        float f = RandomFloat();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        float g = Random(2.0f, 4.0f);
        ASSERT_GE(g, 2.0f);
        ASSERT_LE(g, 4.0f);
    }
    // Percentages run from 0 to 100 with both ends included, which makes 101 values. With 5000
    // draws, the chance of missing one is negligible.
    EXPECT_EQ(101u, seen.size());
    EXPECT_EQ(3.5f, Random(3.5f, 3.5f));
}

TEST(Utility, NumberToText)
{
    EXPECT_EQ("-5", IntToString(-5));
    EXPECT_EQ("-2147483648", IntToString(INT_MIN));
    EXPECT_EQ("18446744073709551615", Int64ToString(18446744073709551615ULL));
    EXPECT_EQ("3.14", FloatToString(3.14159f));
    EXPECT_EQ("-2.50", FloatToString(-2.5f));
    EXPECT_EQ(42u, FloatToString(FLT_MAX).size()) << "39 digits and two decimals, not cut";

    // The pointer from the first call shows the text of the second, so a caller has to copy the
    // result before converting another number.
    const char* p = xIntToStr(1);
    xIntToStr(-22);
    EXPECT_STREQ("-22", p) << "one shared buffer";
}

TEST(Utility, TextToNumberClampsInsteadOfOverflowing)
{
    struct SCase
    {
        const char* szText;
        int nInt;
        int nX;
    };
    // The two conversions differ for an empty text, where StringToInt gives 0 and xStrToInt gives
    // -1. Both read leading digits and ignore the rest, as in "12abc", and both stop at the int
    // limits: 2147483648 becomes 2147483647.
    const SCase cases[] = {
        {"", 0, -1},
        {"abc", 0, 0},
        {"0", 0, 0},
        {"12abc", 12, 12},
        {"  -7", -7, -7},
        {"+3", 3, 3},
        {"2147483647", INT_MAX, INT_MAX},
        {"2147483648", INT_MAX, INT_MAX},
        {"-2147483649", INT_MIN, INT_MIN},
        {"99999999999999999999999", INT_MAX, INT_MAX},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(c.nInt, StringToInt(c.szText)) << c.szText;
        EXPECT_EQ(c.nInt, StringToInt(std::string(c.szText))) << c.szText;
        EXPECT_EQ(c.nX, xStrToInt(c.szText)) << c.szText;
    }
    EXPECT_EQ(0, StringToInt(static_cast<const char*>(nullptr)));
    EXPECT_EQ(-1, xStrToInt(static_cast<const char*>(nullptr)));
    char szWritable[] = "42";
    EXPECT_EQ(42, xStrToInt(szWritable));

    EXPECT_EQ(0, StringToInt64("x"));
    EXPECT_EQ(-12, StringToInt64("-12"));
    EXPECT_EQ(1234567890123LL, StringToInt64("1234567890123"));
    // This is one above the largest 64-bit value and is held at that limit.
    EXPECT_EQ(LLONG_MAX, StringToInt64("9223372036854775808"));

    EXPECT_FLOAT_EQ(1.5f, StringToFloat("1.5"));
    EXPECT_FLOAT_EQ(-0.25f, StringToFloat(std::string(" -0.25x")));
    EXPECT_EQ(0.0f, StringToFloat("abc"));
    // 1e39 is too large for a float but fits a double, while -1e400 exceeds both. Either way the
    // result is the finite float limit and not infinity.
    EXPECT_EQ(FLT_MAX, StringToFloat("1e39"));
    EXPECT_EQ(-FLT_MAX, StringToFloat("-1e400"));
    EXPECT_EQ(0.0f, xStrToFloat(static_cast<const char*>(nullptr)));
    EXPECT_EQ(0.0f, xStrToFloat(""));
    EXPECT_FLOAT_EQ(2.5f, xStrToFloat("2.5"));
}

TEST(Utility, SplitString)
{
    struct SCase
    {
        const char* szText;
        char cSep;
        std::vector<std::string> vecParts;
    };
    // A text with n separators gives n + 1 parts, so a separator at the end adds an empty one. An
    // empty text is the exception and gives no parts.
    const SCase cases[] = {
        {"a,b,", ',', {"a", "b", ""}},        {"abc", ',', {"abc"}}, {"", ',', {}}, {",,", ',', {"", "", ""}},
        {"1|2||3", '|', {"1", "2", "", "3"}},
    };
    for (const SCase& c : cases)
    {
        // The old entry must vanish, because SplitString replaces the contents of the vector and
        // does not append.
        std::vector<std::string> vecParts = {"stale"};
        SplitString(c.szText, vecParts, c.cSep);
        EXPECT_EQ(c.vecParts, vecParts) << c.szText;
    }
}

TEST(Utility, ReplaceString)
{
    struct SCase
    {
        const char* szText;
        std::vector<std::string> vecValues;
        const char* szResult;
    };
    // Each placeholder takes the next value in order. When the values run out, the remaining
    // placeholders are removed, so "#1 and #2" with the single value "x" becomes "x1 and 2".
    // Surplus values are ignored.
    const SCase cases[] = {
        {"#1 and #2", {"x"}, "x1 and 2"},
        {"#-#", {"a", "b", "c"}, "a-b"},
        {"no placeholder", {"a"}, "no placeholder"},
        {"", {"a"}, ""},
        {"^^", {}, ""},
    };
    // A row that starts with "^" is run with "^" as its placeholder, the others with "#".
    for (const SCase& c : cases)
        EXPECT_EQ(c.szResult, ReplaceString(c.szText, c.vecValues, c.szText[0] == '^' ? '^' : '#'))
            << c.szText;
}

TEST(Utility, FindName)
{
    // The folder part goes first and then the extension from the last dot on, so "a.b.png" keeps
    // "a.b" and the dot in "dir.v/file" does no harm.
    const std::pair<const char*, const char*> cases[] = {
        {"Effect/wrong/right.ExportJson", "right"},
        {"name", "name"},
        {"a.b.png", "a.b"},
        {"", ""},
        {"dir.v/file", "file"},
        {"/x/", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.second, FindName(c.first)) << c.first;
}

// Collects the remaining items and leaves the reader at its end. Each item is copied into a string
// before SepAdd moves on.
std::vector<std::string> ReadItems(CFxSepReader& reader)
{
    std::vector<std::string> vecItems;
    while (!reader.SepEnd())
    {
        vecItems.push_back(reader.GetCurItem());
        reader.SepAdd();
    }
    return vecItems;
}

TEST(FxSepReader, ReadsItemsInOrder)
{
    struct SCase
    {
        const char* szText;
        std::vector<std::string> vecItems;
    };
    // Unlike SplitString, the reader gives no empty item after a final separator: "1|2|" has two
    // items here, where splitting would give three parts.
    const SCase cases[] = {
        {"1|2||3", {"1", "2", "", "3"}}, {"1|2|", {"1", "2"}}, {"|", {""}}, {"one", {"one"}}, {"", {}},
    };
    for (const SCase& c : cases)
    {
        CFxSepReader reader(c.szText, '|');
        EXPECT_EQ(c.vecItems, ReadItems(reader)) << c.szText;
    }
    // A null text behaves like an empty one: the end is reached at once and the current item is
    // "".
    CFxSepReader nullReader(static_cast<const char*>(nullptr), '|');
    EXPECT_TRUE(nullReader.SepEnd());
    EXPECT_STREQ("", nullReader.GetCurItem());
}

TEST(FxSepReader, CutsLongItemsAt199Bytes)
{
    std::string strText = std::string(300, 'x') + "&y";
    std::vector<char> vecWritable(strText.begin(), strText.end());
    // The terminating zero has to be added by hand, because the vector was filled from the
    // string's characters alone.
    vecWritable.push_back('\0');
    CFxSepReader reader(vecWritable.data(), '&');
    EXPECT_EQ(std::string(199, 'x'), reader.GetCurItem());
    // Stepping on goes past the separator and not just past the 199 bytes returned, so the other
    // 101 are dropped and "y" comes next.
    reader.SepAdd();
    EXPECT_STREQ("y", reader.GetCurItem());
    reader.SepAdd();
    EXPECT_TRUE(reader.SepEnd());
}

} // namespace
