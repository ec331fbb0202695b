/*
 * Builds a button from three stacked sprites and a title label, and keeps them fitted to the
 * widget and in step with its press state. A picture load goes through loadInto, then records the
 * file name and type, then lays the picture out; copySpecialProperties replays those records to
 * fill a copy. Each press state callback picks the one sprite that showOnly leaves visible,
 * falling back to the normal one where a state has no texture. init must have created the
 * renderers before pictures or titles are set.
 */
#include "engine/Button.h"

#include "engine/SpriteFrameCache.h"

namespace engine
{

Button* Button::create()
{
    Button* pButton = new Button();
    // A failed init gives the new reference up at once. On success the autorelease pool takes it
    // over, so a caller who wants to keep the button must retain it or add it to a parent.
    if (!pButton->init())
    {
        pButton->release();
        return nullptr;
    }
    pButton->autorelease();
    return pButton;
}

Button* Button::create(const std::string& strNormal, const std::string& strPressed,
                       const std::string& strDisabled, TextureResType eType)
{
    Button* pButton = create();
    if (pButton != nullptr)
    {
        pButton->loadTextures(strNormal, strPressed, strDisabled, eType);
    }
    return pButton;
}

bool Button::init()
{
    // The renderers are made before Widget::init so that virtual calls during it find them set.
    // Orders below 0 keep them under ordinary children, with the title (-1) over the pictures
    // (-2).
    m_pNormal = Sprite::create();
    m_pPressed = Sprite::create();
    m_pDisabled = Sprite::create();
    m_pTitle = Label::create();
    addRenderer(m_pNormal, -2);
    addRenderer(m_pPressed, -2);
    addRenderer(m_pDisabled, -2);
    addRenderer(m_pTitle, -1);
    if (!Widget::init())
    {
        return false;
    }
    setTouchEnabled(true);
    ignoreContentAdaptWithSize(true);
    return true;
}

bool Button::loadInto(Sprite* pSprite, const std::string& strFile, TextureResType eType)
{
    // An empty name stops here without touching the sprite: it means "leave as it is" and cannot
    // clear a picture.
    if (strFile.empty())
    {
        return false;
    }
    return eType == TextureResType::PLIST ? pSprite->setSpriteFrame(strFile) : pSprite->setTexture(strFile);
}

void Button::loadTextures(const std::string& strNormal, const std::string& strPressed,
                          const std::string& strDisabled, TextureResType eType)
{
    // Each state loads on its own, so a failed or empty name does not stop the others.
    loadTextureNormal(strNormal, eType);
    loadTexturePressed(strPressed, eType);
    loadTextureDisabled(strDisabled, eType);
}

bool Button::loadTextureNormal(const std::string& strFile, TextureResType eType)
{
    if (!loadInto(m_pNormal, strFile, eType))
    {
        return false;
    }
    // Recorded only after a successful load, so the getters and copies name the picture really in
    // use.
    m_strNormal = strFile;
    m_eNormalType = eType;
    ignoreContentAdaptWithSize(m_bIgnoreSize);
    return true;
}

bool Button::loadTexturePressed(const std::string& strFile, TextureResType eType)
{
    if (!loadInto(m_pPressed, strFile, eType))
    {
        return false;
    }
    m_strPressed = strFile;
    m_ePressedType = eType;
    // Pictures may differ in size, so a new one needs a scale of its own.
    fitRenderer(m_pPressed);
    return true;
}

bool Button::loadTextureDisabled(const std::string& strFile, TextureResType eType)
{
    if (!loadInto(m_pDisabled, strFile, eType))
    {
        return false;
    }
    m_strDisabled = strFile;
    m_eDisabledType = eType;
    fitRenderer(m_pDisabled);
    return true;
}

void Button::setTitleText(const std::string& strText)
{
    m_pTitle->setString(strText);
}

const std::string& Button::getTitleText() const
{
    return m_pTitle->getString();
}

void Button::setTitleColor(const Color3B& color)
{
    m_pTitle->setColor(color);
    // The text colour keeps its alpha: pure red over an alpha of 128 gives (255, 0, 0, 128).
    m_pTitle->setTextColor(Color4B(color, m_pTitle->getTextColor().a));
}

Color3B Button::getTitleColor() const
{
    return m_pTitle->getColor();
}

void Button::setTitleFontSize(float fSize)
{
    m_pTitle->setSystemFontSize(fSize);
}

float Button::getTitleFontSize() const
{
    return m_pTitle->getSystemFontSize();
}

void Button::setTitleFontName(const std::string& strFont)
{
    m_pTitle->setSystemFontName(strFont);
}

const std::string& Button::getTitleFontName() const
{
    return m_pTitle->getSystemFontName();
}

Node* Button::getVirtualRenderer()
{
    // A state without a texture falls through to the next test, so the normal sprite is the answer
    // of last resort, even when it is empty itself.
    if (!m_bBright && m_pDisabled->getTexture() != nullptr)
    {
        return m_pDisabled;
    }
    if (m_eBrightStyle == BrightStyle::HIGHLIGHT && m_pPressed->getTexture() != nullptr)
    {
        return m_pPressed;
    }
    return m_pNormal;
}

Size Button::getVirtualRendererSize() const
{
    // The normal picture decides the size; a button with text only takes the title's size instead.
    if (m_pNormal != nullptr && m_pNormal->getTexture() != nullptr)
    {
        return m_pNormal->getContentSize();
    }
    return m_pTitle != nullptr ? m_pTitle->getContentSize() : Size::ZERO;
}

void Button::fitRenderer(Sprite* pSprite)
{
    centerRenderer(pSprite);
    const Size& picture = pSprite->getContentSize();
    // Scales are set outright, so repeated calls do not add up: a 100x50 picture in a 200x25
    // widget gets 2.0 and 0.5. A picture without area keeps scale 1, which avoids a division by
    // zero.
    if (!m_bIgnoreSize && picture.width > 0 && picture.height > 0)
    {
        pSprite->setScaleX(m_contentSize.width / picture.width);
        pSprite->setScaleY(m_contentSize.height / picture.height);
    }
    else
    {
        pSprite->setScale(1.0f);
    }
}

void Button::onSizeChanged()
{
    // One check stands for all four renderers, because init creates them together.
    if (m_pNormal == nullptr)
    {
        return;
    }
    fitRenderer(m_pNormal);
    fitRenderer(m_pPressed);
    fitRenderer(m_pDisabled);
    centerRenderer(m_pTitle);
}

void Button::showOnly(Sprite* pShown)
{
    if (m_pNormal == nullptr)
    {
        return;
    }
    m_pNormal->setVisible(pShown == m_pNormal);
    m_pPressed->setVisible(pShown == m_pPressed);
    m_pDisabled->setVisible(pShown == m_pDisabled);
}

void Button::onPressStateChangedToNormal()
{
    showOnly(m_pNormal);
    if (m_pNormal != nullptr && m_bPressedAction)
    {
        // Recomputing the fitted scale takes back the growth added by the press.
        fitRenderer(m_pNormal);
    }
}

void Button::onPressStateChangedToPressed()
{
    if (m_pPressed == nullptr)
    {
        return;
    }
    if (m_pPressed->getTexture() != nullptr)
    {
        showOnly(m_pPressed);
    }
    else
    {
        showOnly(m_pNormal);
        if (m_bPressedAction)
        {
            // The growth multiplies the fitted scale, so a sprite stretched to 2.0 goes to 2.2 and
            // keeps its proportions.
            m_pNormal->setScaleX(m_pNormal->getScaleX() * 1.1f);
            m_pNormal->setScaleY(m_pNormal->getScaleY() * 1.1f);
        }
    }
}

void Button::onPressStateChangedToDisabled()
{
    if (m_pDisabled == nullptr)
    {
        return;
    }
    showOnly(m_pDisabled->getTexture() != nullptr ? m_pDisabled : m_pNormal);
}

Widget* Button::createCloneInstance()
{
    return Button::create();
}

void Button::copySpecialProperties(Widget* pModel)
{
    Button* pButton = dynamic_cast<Button*>(pModel);
    if (pButton == nullptr)
    {
        return;
    }
    m_bScale9 = pButton->m_bScale9;
    // Where the model has no file for a state, the empty name is turned away by loadInto and this
    // button's sprite stays as it is.
    loadTextureNormal(pButton->m_strNormal, pButton->m_eNormalType);
    loadTexturePressed(pButton->m_strPressed, pButton->m_ePressedType);
    loadTextureDisabled(pButton->m_strDisabled, pButton->m_eDisabledType);
    Label* pTitle = pButton->m_pTitle;
    m_pTitle->setSystemFontName(pTitle->getSystemFontName());
    m_pTitle->setSystemFontSize(pTitle->getSystemFontSize());
    m_pTitle->setString(pTitle->getString());
    m_pTitle->setColor(pTitle->getColor());
    m_pTitle->setTextColor(pTitle->getTextColor());
    // Effects are copied only when they are on, since calling an enable function for one that is
    // off would switch it on here.
    if (pTitle->isOutlineEnabled())
    {
        m_pTitle->enableOutline(pTitle->getOutlineColor(), pTitle->getOutlineSize());
    }
    if (pTitle->isShadowEnabled())
    {
        m_pTitle->enableShadow(pTitle->getShadowColor(), pTitle->getShadowOffset(),
                               pTitle->getShadowBlurRadius());
    }
    if (pTitle->isGlowEnabled())
    {
        m_pTitle->enableGlow(pTitle->getGlowColor());
    }
    m_bPressedAction = pButton->m_bPressedAction;
}

} // namespace engine
