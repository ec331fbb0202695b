#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/Widget.h"

namespace engine
{

// A text widget. With its size adapted (the default) it is as large as its text; with
// a size of its own the text wraps inside it. Its rendering label carries the font,
// colour, alignment, outline, shadow and glow. Its description is "Label".
class Text : public Widget
{
public:
    static Text* create();
    static Text* create(const std::string& strText, const std::string& strFont, float fSize);
    bool init() override;
    std::string getDescription() const override { return "Label"; }

    void setString(const std::string& strText);
    const std::string& getString() const { return m_pLabel->getString(); }
    void setText(const std::string& strText) { setString(strText); }
    const std::string& getStringValue() const { return getString(); }
    // Characters (not bytes) of the text.
    std::size_t getStringLength() const;

    void setFontSize(float fSize);
    float getFontSize() const { return m_pLabel->getSystemFontSize(); }
    void setFontName(const std::string& strFont);
    const std::string& getFontName() const { return m_pLabel->getSystemFontName(); }
    // The text colour is the widget's colour: both name one value.
    void setColor(const Color3B& color) override;
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return m_pLabel->getTextColor(); }
    void setTextHorizontalAlignment(TextHAlignment eAlign);
    TextHAlignment getTextHorizontalAlignment() const { return m_pLabel->getHorizontalAlignment(); }
    void setTextVerticalAlignment(TextVAlignment eAlign);
    TextVAlignment getTextVerticalAlignment() const { return m_pLabel->getVerticalAlignment(); }
    void setTextAreaSize(const Size& size);
    Size getTextAreaSize() const { return m_pLabel->getDimensions(); }

    void enableOutline(const Color4B& color, int nSize = 1) { m_pLabel->enableOutline(color, nSize); }
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2),
                      int nBlur = 0)
    {
        m_pLabel->enableShadow(color, offset, nBlur);
    }
    void enableGlow(const Color4B& color) { m_pLabel->enableGlow(color); }
    void disableEffect() { m_pLabel->disableEffect(); }

    Label* getLabel() const { return m_pLabel; }
    Node* getVirtualRenderer() override { return m_pLabel; }
    Size getVirtualRendererSize() const override;
    void ignoreContentAdaptWithSize(bool bIgnore) override;

protected:
    Text() = default;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* pModel) override;
    void onSizeChanged() override;
    void refreshSize();

    Label* m_pLabel = nullptr;
};

} // namespace engine
