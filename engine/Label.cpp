/*
 * Measures text and, for bitmap fonts, queues its drawing. Changes to the text, font or dimensions
 * run updateContent(), which decodes the UTF-8, simulates line breaking and sets the node's
 * content size and line count. Colours and effects are only stored, as they do not alter the size.
 * System-font widths are estimates from the font size, while bitmap fonts supply advances and
 * kerning. Drawing decodes the text again when its command runs.
 */
#include "engine/Label.h"

#include <algorithm>
#include <vector>

#include "engine/GL.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"

namespace engine
{

Label::Label()
{
    m_anchorPoint = Vec2(0.5f, 0.5f);
    m_strFontName = "Arial";
}

Label* Label::create()
{
    Label* pLabel = new Label();
    pLabel->autorelease();
    return pLabel;
}

Label* Label::createWithSystemFont(const std::string& strText, const std::string& strFont, float fSize)
{
    Label* pLabel = create();
    pLabel->m_strFontName = strFont;
    // A size of zero or less keeps the default.
    pLabel->m_fFontSize = fSize > 0.0f ? fSize : pLabel->m_fFontSize;
    pLabel->setString(strText);
    return pLabel;
}

Label* Label::createWithBMFont(const std::string& strFntFile, const std::string& strText)
{
    Label* pLabel = new Label();
    if (!pLabel->setBMFontFilePath(strFntFile))
    {
        pLabel->release();
        return nullptr;
    }
    pLabel->autorelease();
    pLabel->setString(strText);
    return pLabel;
}

// Decodes UTF-8: the lead byte gives the number of following bytes, and each of those adds six
// bits. E4 B8 AD starts as 4, becomes 0x138, then 0x4E2D.
std::u32string Label::toCodePoints(const std::string& strText)
{
    std::u32string out;
    std::size_t i = 0;
    while (i < strText.size())
    {
        unsigned char c = static_cast<unsigned char>(strText[i]);
        int nExtra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (c >= 0x80 && c < 0xC0)
        {
            nExtra = 0;
        }
        char32_t cp = nExtra == 0 ? c : nExtra == 1 ? (c & 0x1F) : nExtra == 2 ? (c & 0x0F) : (c & 0x07);
        // The last byte of the sequence must lie inside the text, so a character cut off at the
        // end is treated as malformed instead of being read past the end.
        bool bValid = i + nExtra < strText.size() || nExtra == 0;
        for (int k = 1; bValid && k <= nExtra; ++k)
        {
            unsigned char cc = static_cast<unsigned char>(strText[i + k]);
            bValid = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // A malformed byte is kept as a code point of its own value, and only that byte is
        // skipped, so decoding picks up again at the next one.
        if (!bValid)
        {
            out.push_back(c);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += nExtra + 1;
    }
    return out;
}

// Encodes by range into one to four bytes: 0x4E2D gives E4 B8 AD. Malformed input does not survive
// a round trip: a stray E4 byte comes back as C3 A4.
std::string Label::fromCodePoints(const std::u32string& strText)
{
    std::string out;
    for (char32_t cp : strText)
    {
        if (cp < 0x80)
        {
            out.push_back(static_cast<char>(cp));
        }
        else if (cp < 0x800)
        {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
        else if (cp < 0x10000)
        {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
        else
        {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

void Label::setString(const std::string& strText)
{
    m_strText = strText;
    updateContent();
}

void Label::setSystemFontSize(float fSize)
{
    if (fSize > 0.0f)
    {
        m_fFontSize = fSize;
        updateContent();
    }
}

bool Label::setBMFontFilePath(const std::string& strFntFile)
{
    std::shared_ptr<const BMFontConfiguration> pFont = BMFontConfiguration::getConfiguration(strFntFile);
    // Checked before any member changes, so a failed load keeps the old font and layout.
    if (pFont == nullptr)
    {
        return false;
    }
    m_pBMFont = pFont;
    m_strFntFile = strFntFile;
    updateContent();
    return true;
}

void Label::setTextColor(const Color4B& color)
{
    m_textColor = color;
}

void Label::setDimensions(float fWidth, float fHeight)
{
    m_fDimensionWidth = std::max(0.0f, fWidth);
    m_fDimensionHeight = std::max(0.0f, fHeight);
    updateContent();
}

// A size of zero or less turns the outline off, though the colour is still stored.
void Label::enableOutline(const Color4B& color, int nSize)
{
    m_bOutline = nSize > 0;
    m_outlineColor = color;
    m_nOutlineSize = std::max(0, nSize);
}

void Label::enableShadow(const Color4B& color, const Size& offset, int nBlur)
{
    m_bShadow = true;
    m_shadowColor = color;
    m_shadowOffset = offset;
    m_nShadowBlur = std::max(0, nBlur);
}

void Label::enableGlow(const Color4B& color)
{
    m_bGlow = true;
    m_glowColor = color;
}

void Label::disableEffect()
{
    m_bOutline = false;
    m_nOutlineSize = 0;
    m_bShadow = false;
    m_bGlow = false;
}

float Label::getLineHeight() const
{
    return m_pBMFont != nullptr ? m_pBMFont->getLineHeight() : m_fFontSize;
}

// With a bitmap font this is the glyph's advance plus its kerning after cPrevious (0 means no
// previous character), and a missing glyph takes no width. Otherwise ASCII counts as half the font
// size and anything else as the full size: 10 and 20 at size 20.
float Label::charWidth(char32_t c, char32_t cPrevious) const
{
    if (m_pBMFont != nullptr)
    {
        const BMFontConfiguration::CharDef* pDef = m_pBMFont->getChar(static_cast<uint32_t>(c));
        float fKerning = cPrevious != 0 ? static_cast<float>(m_pBMFont->getKerning(cPrevious, c)) : 0.0f;
        return pDef != nullptr ? pDef->xAdvance + fKerning : 0.0f;
    }
    return c < 0x80 ? m_fFontSize * 0.5f : m_fFontSize;
}

// Measures the text as a single line: it does not wrap, and a newline counts like any other
// character.
float Label::measureWidth(const std::string& strText) const
{
    float fWidth = 0.0f;
    char32_t cPrevious = 0;
    for (char32_t c : toCodePoints(strText))
    {
        fWidth += charWidth(c, cPrevious);
        cPrevious = c;
    }
    return fWidth;
}

// Computes only line widths and their count; m_strText itself is not split or changed.
void Label::updateContent()
{
    std::u32string text = toCodePoints(m_strText);
    std::vector<float> vecLineWidths;
    float fLine = 0.0f;
    // Width of the line before its last space. Negative means no space yet, since 0 is a real
    // value for a line that begins with one.
    float fAtLastSpace = -1.0f;
    float fAfterSpace = 0.0f;
    char32_t cPrevious = 0;
    // Text that is not empty always closes with one more line, so "a" plus a newline counts as two
    // lines, while empty text has none.
    bool bLineOpen = !text.empty();
    for (char32_t c : text)
    {
        if (c == U'\n')
        {
            vecLineWidths.push_back(fLine);
            fLine = 0.0f;
            fAtLastSpace = -1.0f;
            cPrevious = 0;
            continue;
        }
        float fChar = charWidth(c, cPrevious);
        // fLine > 0 lets the first character through even when it is wider than the limit, so no
        // empty line is produced before it.
        if (m_fDimensionWidth > 0.0f && fLine > 0.0f && fLine + fChar > m_fDimensionWidth)
        {
            if (fAtLastSpace >= 0.0f && c != U' ')
            {
                // Break at the last space: the word moves to the next line.
                vecLineWidths.push_back(fAtLastSpace);
                // Keeps the part after the space. At 10 per character and a limit of 50, "ab cdef"
                // overflows at "e": the first line is 20 wide, 50 - 30 = 20 remains for "cd", and
                // the second line ends at 40.
                fLine = fLine - fAfterSpace;
            }
            else
            {
                vecLineWidths.push_back(fLine);
                fLine = 0.0f;
            }
            fAtLastSpace = -1.0f;
            // A space that does not fit is swallowed by the break, so the next line does not start
            // with it.
            if (c == U' ')
            {
                cPrevious = 0;
                continue;
            }
        }
        if (c == U' ')
        {
            // Records the width both without and with the space, so a broken line does not count
            // its trailing space.
            fAtLastSpace = fLine;
            fAfterSpace = fLine + fChar;
        }
        fLine += fChar;
        cPrevious = c;
    }
    if (bLineOpen)
    {
        vecLineWidths.push_back(fLine);
    }
    m_nLines = static_cast<int>(vecLineWidths.size());
    float fWidth = 0.0f;
    for (float f : vecLineWidths)
    {
        fWidth = std::max(fWidth, f);
    }
    // A set width replaces the measured one, even when every line is narrower.
    if (m_fDimensionWidth > 0.0f)
    {
        fWidth = m_fDimensionWidth;
    }
    float fHeight =
        m_fDimensionHeight > 0.0f ? m_fDimensionHeight : getLineHeight() * static_cast<float>(m_nLines);
    setContentSize(Size(fWidth, fHeight));
}

void Label::draw(Renderer* pRenderer, const AffineTransform& transform, uint32_t nFlags)
{
    // Only a bitmap font has a picture to draw: one quad per visible character.
    if (m_pBMFont == nullptr || m_pBMFont->getAtlasFile().empty())
    {
        return;
    }
    // The command is a member handed over by address and its function captures this, so the label
    // must outlive the renderer's use of it.
    m_command.init(0.0f, transform, nFlags);
    m_command.func = [this]()
    {
        Texture2D* pAtlas = TextureCache::getInstance()->addImage(m_pBMFont->getAtlasFile());
        std::vector<uint16_t> vecIndices;
        uint16_t nQuad = 0;
        for (char32_t c : toCodePoints(m_strText))
        {
            const BMFontConfiguration::CharDef* pDef = m_pBMFont->getChar(static_cast<uint32_t>(c));
            // Glyphs without width, such as a space, get no quad. The limit keeps indices within
            // 16 bits: the last quad ends at 16382 * 4 + 3 = 65531.
            if (pDef == nullptr || pDef->width <= 0.0f || nQuad >= 16383)
            {
                continue;
            }
            uint16_t nBase = static_cast<uint16_t>(nQuad * 4);
            // Two triangles, 0-1-2 and 3-2-1, share the edge between corners 1 and 2.
            const uint16_t quad[6] = {nBase,
                                      static_cast<uint16_t>(nBase + 1),
                                      static_cast<uint16_t>(nBase + 2),
                                      static_cast<uint16_t>(nBase + 3),
                                      static_cast<uint16_t>(nBase + 2),
                                      static_cast<uint16_t>(nBase + 1)};
            vecIndices.insert(vecIndices.end(), quad, quad + 6);
            ++nQuad;
        }
        if (pAtlas == nullptr || vecIndices.empty())
        {
            return;
        }
        GL::bindTexture2D(pAtlas->getName());
        GL::drawElements(GL_TRIANGLES, static_cast<GLsizei>(vecIndices.size()), GL_UNSIGNED_SHORT,
                         vecIndices.data());
    };
    pRenderer->addCommand(&m_command);
}

} // namespace engine
