#pragma once

#include <memory>
#include <string>

#include "engine/BMFontConfiguration.h"
#include "engine/Color4B.h"
#include "engine/Drawable.h"
#include "engine/Node.h"
#include "engine/RenderCommand.h"

namespace engine
{

enum class TextHAlignment
{
    LEFT = 0,
    CENTER = 1,
    RIGHT = 2
};
enum class TextVAlignment
{
    TOP = 0,
    CENTER = 1,
    BOTTOM = 2
};

// A text renderer: a system font by name and size, or a bitmap font (".fnt"). There is
// no font rasteriser, so system-font text is measured by a fixed rule: a character
// below U+0080 is half the font size wide, any other as wide as the font size, and a
// line is the font size high. Bitmap-font text is measured from the font's advances.
// With dimensions set, text wraps (at spaces where it can) inside that width.
class Label : public Node, public Drawable
{
public:
    static Label* create();
    static Label* createWithSystemFont(const std::string& strText, const std::string& strFont, float fSize);
    // Null when the font file cannot be read.
    static Label* createWithBMFont(const std::string& strFntFile, const std::string& strText);

    void setString(const std::string& strText);
    const std::string& getString() const { return m_strText; }
    void setSystemFontName(const std::string& strFont) { m_strFontName = strFont; }
    const std::string& getSystemFontName() const { return m_strFontName; }
    void setSystemFontSize(float fSize);
    float getSystemFontSize() const { return m_fFontSize; }
    bool setBMFontFilePath(const std::string& strFntFile);
    const std::string& getBMFontFilePath() const { return m_strFntFile; }
    bool isBMFont() const { return m_pBMFont != nullptr; }

    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return m_textColor; }
    void setHorizontalAlignment(TextHAlignment eAlign) { m_eHAlign = eAlign; }
    TextHAlignment getHorizontalAlignment() const { return m_eHAlign; }
    void setVerticalAlignment(TextVAlignment eAlign) { m_eVAlign = eAlign; }
    TextVAlignment getVerticalAlignment() const { return m_eVAlign; }
    // 0 means unbounded; a width makes text wrap, a height fixes the content height.
    void setDimensions(float fWidth, float fHeight);
    Size getDimensions() const { return Size(m_fDimensionWidth, m_fDimensionHeight); }

    void enableOutline(const Color4B& color, int nSize = -1);
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2),
                      int nBlur = 0);
    void enableGlow(const Color4B& color);
    // Switches outline, shadow and glow off.
    void disableEffect();
    bool isOutlineEnabled() const { return m_bOutline; }
    const Color4B& getOutlineColor() const { return m_outlineColor; }
    int getOutlineSize() const { return m_nOutlineSize; }
    bool isShadowEnabled() const { return m_bShadow; }
    const Color4B& getShadowColor() const { return m_shadowColor; }
    const Size& getShadowOffset() const { return m_shadowOffset; }
    int getShadowBlurRadius() const { return m_nShadowBlur; }
    bool isGlowEnabled() const { return m_bGlow; }
    const Color4B& getGlowColor() const { return m_glowColor; }

    // Lines after wrapping, as laid out.
    int getStringNumLines() const { return m_nLines; }
    float getLineHeight() const;
    // Width of a text on one line under this label's font.
    float measureWidth(const std::string& strText) const;

    void draw(Renderer* pRenderer, const AffineTransform& transform, uint32_t nFlags) override;

    // Code points of UTF-8 text (bytes that do not decode are taken one by one).
    static std::u32string toCodePoints(const std::string& strText);
    static std::string fromCodePoints(const std::u32string& strText);

protected:
    Label();
    void updateContent();
    float charWidth(char32_t c, char32_t cPrevious) const;

    std::string m_strText;
    std::string m_strFontName;
    float m_fFontSize = 20.0f;
    std::string m_strFntFile;
    std::shared_ptr<const BMFontConfiguration> m_pBMFont;
    Color4B m_textColor = Color4B::WHITE;
    TextHAlignment m_eHAlign = TextHAlignment::LEFT;
    TextVAlignment m_eVAlign = TextVAlignment::TOP;
    float m_fDimensionWidth = 0.0f;
    float m_fDimensionHeight = 0.0f;
    int m_nLines = 0;

    bool m_bOutline = false;
    Color4B m_outlineColor;
    int m_nOutlineSize = 0;
    bool m_bShadow = false;
    Color4B m_shadowColor;
    Size m_shadowOffset;
    int m_nShadowBlur = 0;
    bool m_bGlow = false;
    Color4B m_glowColor;
    CustomCommand m_command;
};

} // namespace engine
