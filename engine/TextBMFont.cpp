/*
 * Shows a string through a child label that uses a bitmap font. The widget keeps its own copies of
 * the text and font path; both setters pass theirs to the label and then run the size adaption
 * again, and cloning replays them on a fresh widget.
 */
#include "engine/TextBMFont.h"

namespace engine
{

TextBMFont* TextBMFont::create()
{
    TextBMFont* pText = new TextBMFont();
    if (!pText->init())
    {
        pText->release();
        return nullptr;
    }
    pText->autorelease();
    return pText;
}

TextBMFont* TextBMFont::create(const std::string& strText, const std::string& strFntFile)
{
    TextBMFont* pText = create();
    if (pText != nullptr)
    {
        pText->setFntFile(strFntFile);
        pText->setString(strText);
    }
    return pText;
}

bool TextBMFont::init()
{
    m_pLabel = Label::create();
    addRenderer(m_pLabel, -1);
    if (!Widget::init())
    {
        return false;
    }
    ignoreContentAdaptWithSize(true);
    return true;
}

bool TextBMFont::setFntFile(const std::string& strFntFile)
{
    // The path is stored only after the label accepts it, so getFntFile() names the last font that
    // loaded.
    if (!m_pLabel->setBMFontFilePath(strFntFile))
    {
        return false;
    }
    m_strFntFile = strFntFile;
    m_pLabel->setString(m_strText);
    ignoreContentAdaptWithSize(m_bIgnoreSize);
    return true;
}

void TextBMFont::setString(const std::string& strText)
{
    m_strText = strText;
    m_pLabel->setString(strText);
    ignoreContentAdaptWithSize(m_bIgnoreSize);
}

Size TextBMFont::getVirtualRendererSize() const
{
    return m_pLabel != nullptr ? m_pLabel->getContentSize() : Size::ZERO;
}

void TextBMFont::onSizeChanged()
{
    centerRenderer(m_pLabel);
}

Widget* TextBMFont::createCloneInstance()
{
    return TextBMFont::create();
}

void TextBMFont::copySpecialProperties(Widget* pModel)
{
    TextBMFont* pText = dynamic_cast<TextBMFont*>(pModel);
    if (pText == nullptr)
    {
        return;
    }
    // A model with no font path leaves the clone's label font as created; the text is set last and
    // measured in the copied font.
    if (!pText->m_strFntFile.empty())
    {
        setFntFile(pText->m_strFntFile);
    }
    setString(pText->m_strText);
}

} // namespace engine
