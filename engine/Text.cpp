/*
 * Wraps a label in a widget and keeps the two sizes in step. Setters pass their value to the
 * label, and those that change its extent call refreshSize(), which sets the widget's size and
 * then has onSizeChanged() fit and centre the label. m_bIgnoreSize decides who leads: when true
 * the widget follows the label, when false the label is given the widget's custom size.
 */
#include "engine/Text.h"

namespace engine
{

Text* Text::create()
{
    Text* pText = new Text();
    if (!pText->init())
    {
        pText->release();
        return nullptr;
    }
    pText->autorelease();
    return pText;
}

Text* Text::create(const std::string& strText, const std::string& strFont, float fSize)
{
    Text* pText = create();
    if (pText != nullptr)
    {
        pText->setFontName(strFont);
        pText->setFontSize(fSize);
        pText->setString(strText);
    }
    return pText;
}

bool Text::init()
{
    // The label exists before Widget::init(), so overrides that may be called from there already
    // find it.
    m_pLabel = Label::create();
    addRenderer(m_pLabel, -1);
    if (!Widget::init())
    {
        return false;
    }
    // A new text takes its size from its content until ignoreContentAdaptWithSize(false) is
    // called.
    m_bIgnoreSize = true;
    refreshSize();
    return true;
}

void Text::setString(const std::string& strText)
{
    m_pLabel->setString(strText);
    refreshSize();
}

std::size_t Text::getStringLength() const
{
    // Counts code points, not bytes: an accented letter stored as two UTF-8 bytes counts once.
    return Label::toCodePoints(m_pLabel->getString()).size();
}

void Text::setFontSize(float fSize)
{
    m_pLabel->setSystemFontSize(fSize);
    refreshSize();
}

void Text::setFontName(const std::string& strFont)
{
    m_pLabel->setSystemFontName(strFont);
}

void Text::setColor(const Color3B& color)
{
    Widget::setColor(color);
    m_pLabel->setColor(color);
    // The text colour's alpha survives: red set over a text alpha of 128 gives (255, 0, 0, 128).
    // setTextColor() replaces the alpha too.
    m_pLabel->setTextColor(Color4B(color, m_pLabel->getTextColor().a));
}

void Text::setTextColor(const Color4B& color)
{
    Widget::setColor(Color3B(color.r, color.g, color.b));
    m_pLabel->setColor(Color3B(color.r, color.g, color.b));
    m_pLabel->setTextColor(color);
}

void Text::setTextHorizontalAlignment(TextHAlignment eAlign)
{
    m_pLabel->setHorizontalAlignment(eAlign);
}

void Text::setTextVerticalAlignment(TextVAlignment eAlign)
{
    m_pLabel->setVerticalAlignment(eAlign);
}

// Matters while the widget follows the label. With a custom size, refreshSize() leads to
// onSizeChanged(), which puts the label's dimensions back to the widget's size.
void Text::setTextAreaSize(const Size& size)
{
    m_pLabel->setDimensions(size.width, size.height);
    refreshSize();
}

Size Text::getVirtualRendererSize() const
{
    return m_pLabel != nullptr ? m_pLabel->getContentSize() : Size::ZERO;
}

void Text::ignoreContentAdaptWithSize(bool bIgnore)
{
    m_bIgnoreSize = bIgnore;
    if (!bIgnore && m_pLabel != nullptr)
    {
        // A size of its own: the text wraps inside it.
        m_pLabel->setDimensions(m_customSize.width, m_customSize.height);
    }
    else if (m_pLabel != nullptr)
    {
        // Drops the dimensions of a former custom size before refreshSize() measures the label.
        m_pLabel->setDimensions(0, 0);
    }
    refreshSize();
}

void Text::refreshSize()
{
    if (m_pLabel == nullptr)
    {
        return;
    }
    // Calls Node's version directly and then onSizeChanged() itself, so the label is centred again
    // after each refresh.
    Node::setContentSize(m_bIgnoreSize ? m_pLabel->getContentSize() : m_customSize);
    onSizeChanged();
}

void Text::onSizeChanged()
{
    if (m_pLabel == nullptr)
    {
        return;
    }
    if (!m_bIgnoreSize)
    {
        Size dimensions = m_pLabel->getDimensions();
        // The dimensions are written only on a real difference, which spares the label a repeated
        // change to the same size.
        if (dimensions.width != m_contentSize.width || dimensions.height != m_contentSize.height)
        {
            m_pLabel->setDimensions(m_contentSize.width, m_contentSize.height);
        }
    }
    centerRenderer(m_pLabel);
}

Widget* Text::createCloneInstance()
{
    return Text::create();
}

// Copies straight from label to label, leaving out the setters and their refreshes. A model that
// is not a Text is ignored.
void Text::copySpecialProperties(Widget* pModel)
{
    Text* pText = dynamic_cast<Text*>(pModel);
    if (pText == nullptr)
    {
        return;
    }
    Label* pLabel = pText->m_pLabel;
    m_pLabel->setSystemFontName(pLabel->getSystemFontName());
    m_pLabel->setSystemFontSize(pLabel->getSystemFontSize());
    m_pLabel->setHorizontalAlignment(pLabel->getHorizontalAlignment());
    m_pLabel->setVerticalAlignment(pLabel->getVerticalAlignment());
    m_pLabel->setDimensions(pLabel->getDimensions().width, pLabel->getDimensions().height);
    m_pLabel->setString(pLabel->getString());
    m_pLabel->setColor(pLabel->getColor());
    // Follows setColor() so that the model's text colour, alpha included, is the last one applied.
    m_pLabel->setTextColor(pLabel->getTextColor());
    // Effects are switched on but not off, which is enough for a fresh instance from
    // createCloneInstance().
    if (pLabel->isOutlineEnabled())
    {
        m_pLabel->enableOutline(pLabel->getOutlineColor(), pLabel->getOutlineSize());
    }
    if (pLabel->isShadowEnabled())
    {
        m_pLabel->enableShadow(pLabel->getShadowColor(), pLabel->getShadowOffset(),
                               pLabel->getShadowBlurRadius());
    }
    if (pLabel->isGlowEnabled())
    {
        m_pLabel->enableGlow(pLabel->getGlowColor());
    }
}

} // namespace engine
