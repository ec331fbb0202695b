/*
 * Checks the markup parser, the account checks and the text-field setter of CUIToolHelper, mostly
 * with tables of input and expected result. In the markup test, Parse turns the engine's elements
 * into plain SElement records, so that whole vectors can be compared and printed when they differ.
 * The account checks are static calls, while markup and text fields go through the helper object
 * that the fixture holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"

#include "engine/RichText.h"
#include "engine/TextField.h"

#include "UI/framework/UIToolHelper.h"

namespace
{

struct SElement
{
    std::string strText;
    int nColor; // GetColorByIndex index
    float fSize;
};

class UIToolHelperTest : public EngineFixture
{
protected:
    // Reads text, colour and size back out of the elements. The elements carry an RGB colour and
    // no index, so the index is found by comparing with GetColorByIndex for 1 to 9.
    std::vector<SElement> Parse(const std::string& strText)
    {
        std::vector<engine::RichElement*> vecElements;
        m_helper.GetFinalText(strText, vecElements);
        std::vector<SElement> vecOut;
        for (engine::RichElement* pElement : vecElements)
        {
            // The cast is unchecked, so the cases may hold only markup that produces text
            // elements.
            auto* pText = static_cast<engine::RichElementText*>(pElement);
            // Stays 0 when none of the nine colours matches, which no expected element uses, so an
            // unknown colour fails the comparison.
            int nColor = 0;
            for (int i = 1; i <= 9; ++i)
            {
                engine::Color3B c = CUIToolHelper::GetColorByIndex(i);
                if (c.r == pText->getColor().r && c.g == pText->getColor().g && c.b == pText->getColor().b)
                {
                    nColor = i;
                    break;
                }
            }
            EXPECT_EQ(std::string(CUIToolHelper::RICH_FONT), pText->getFontName());
            vecOut.push_back({pText->getText(), nColor, pText->getFontSize()});
        }
        return vecOut;
    }

    CUIToolHelper m_helper;
};

// Exact float comparison works here because the expected sizes are whole numbers, which a float
// holds exactly.
bool operator==(const SElement& a, const SElement& b)
{
    return a.strText == b.strText && a.nColor == b.nColor && a.fSize == b.fSize;
}

// GoogleTest finds this overload through the argument's namespace and uses it to show the elements
// of a failed comparison.
void PrintTo(const SElement& e, std::ostream* pOut)
{
    *pOut << "{" << e.strText << ", " << e.nColor << ", " << e.fSize << "}";
}

TEST_F(UIToolHelperTest, TheMarkupGivesColouredSizedOrPlainElements)
{
    struct Case
    {
        std::string strText;
        std::vector<SElement> vecElements;
    };
    // The form is colour>size@text, with "|" between elements. In "2>24@Win|!" the first part
    // gives colour 2 and size 24, and the bare "!" falls back to colour 1 and size 20. Text
    // without a full prefix, such as "x@y", stays whole, and the unknown colour 42 becomes colour
    // 1. Text with a line feed is split at the feed into elements of colour 1 and size 18.
    const Case cases[] = {
        {"2>24@Win|!", {{"Win", 2, 24}, {"!", 1, 20}}},
        {"a@b@c", {{"a@b@c", 1, 20}}},
        {"x@y", {{"x@y", 1, 20}}},
        {"5>30@red|7>12@orange", {{"red", 5, 30}, {"orange", 7, 12}}},
        {"42>20@any", {{"any", 1, 20}}},
        // The font size is kept to 1..100.
        {"3>0@tiny|3>100000@huge|3>-5@neg", {{"tiny", 3, 1}, {"huge", 3, 100}, {"neg", 3, 1}}},
        // A line feed wins over the markup.
        {"one\n2>24@two|three", {{"one", 1, 18}, {"2>24@two|three", 1, 18}}},
        {"end\n", {{"end", 1, 18}, {"", 1, 18}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.vecElements, Parse(c.strText)) << c.strText;

    std::vector<engine::RichElement*> vecNone;
    EXPECT_FALSE(m_helper.GetFinalText("", vecNone));
    EXPECT_TRUE(vecNone.empty());
}

TEST_F(UIToolHelperTest, AccountChecksMatchTheWholeText)
{
    struct Case
    {
        std::string strText;
        bool bPassword;
        bool bUserName;
    };
    const std::string strLong(2000, 'a');
    // The password rows sit on both sides of the length limits: 6 and 17 characters pass, 5 and 18
    // fail. Literals are split after \xad because a hex escape would otherwise swallow the
    // following "123" or "a" as further digits. Rows with a zero byte give their length
    // explicitly, since construction from a plain literal would stop at that byte.
    const Case cases[] = {
        {"abc123", true, false},
        {"abcdefghijk123456", true, false},
        {"abc12", false, false},
        {"abcdefghijk1234567", false, false},
        {"abc_123", false, false},
        {"abc 123", false, false},
        {"abc\xe4\xb8\xad"
         "123",
         false, false},
        {"player.one@mail.com", false, true},
        {"player@mail.com.cn", false, true},
        {"pl\xe4\xb8\xad"
         "ayer@mail.com",
         false, false},
        {"no at sign", false, false},
        // Past 1,024 bytes the text is still matched as a whole.
        {strLong + "@mail.com", false, true},
        {strLong, false, false},
        // A zero byte is part of the text, not its end.
        {std::string("abc123\0xyz!", 11), false, false},
        {std::string("abc123\0", 7), false, false},
        {std::string("\0abc123", 7), false, false},
        {std::string("\0x@mail.com", 11), false, true},
        {std::string("x@ma\0il.com", 11), false, false},
        // POSIX brackets: a backslash is itself, "\-_" is the range from "\" to "_", so "-" is out.
        {"-@mail.com", false, false},
        {"\\@mail.com", false, true},
        {"]^@mail.com", false, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.bPassword, CUIToolHelper::VerifyPassword(c.strText)) << c.strText;
        EXPECT_EQ(c.bUserName, CUIToolHelper::VerifyUserName(c.strText)) << c.strText;
    }
    // VerifyEmail accepts an address anywhere in the text, unlike VerifyUserName, which has to
    // match all of it.
    EXPECT_TRUE(CUIToolHelper::VerifyEmail("mail me at x@y.com please"));
    // A pattern that does not compile counts as no match and does not throw.
    EXPECT_FALSE(CUIToolHelper::VerifyRegex("abc", "([unclosed"));
    // The three escaped bytes form one UTF-8 character, so six bytes count as four characters.
    EXPECT_EQ(4, CUIToolHelper::_calcCharCount("a\xe4\xb8\xad"
                                               "bc"));
}

TEST_F(UIToolHelperTest, AnEmptyTextEmptiesAFieldThroughItsEditing)
{
    engine::TextField* pField = engine::TextField::create("name", "Arial", 20);
    m_helper.SetTextField(pField, "hello");
    EXPECT_EQ("hello", pField->getString());
    m_helper.SetTextField(pField, "");
    EXPECT_EQ("", pField->getString());
    m_helper.SetTextField(nullptr, "ignored");
}

} // namespace
