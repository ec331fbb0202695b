/*
 * Keeps one optional background sprite behind a widget's content and fits it again whenever the
 * picture, the stretching flag or the widget's size changes. These changes all end in
 * layoutBackGround, which does nothing while there is no picture. The file name and resource type
 * are stored beside the sprite so that a clone can load its own copy.
 */
#include "engine/Layout.h"

#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine
{

Layout* Layout::create()
{
    Layout* pLayout = new Layout();
    if (!pLayout->init())
    {
        pLayout->release();
        return nullptr;
    }
    pLayout->autorelease();
    return pLayout;
}

bool Layout::init()
{
    if (!Widget::init())
    {
        return false;
    }
    // Set after the base init so that this anchor is the one that stays: a layout is positioned by
    // its lower-left corner.
    setAnchorPoint(Vec2::ZERO);
    return true;
}

bool Layout::setBackGroundImage(const std::string& strFile, TextureResType eType)
{
    if (strFile.empty())
    {
        return false;
    }
    Sprite* pSprite = nullptr;
    if (eType == TextureResType::PLIST)
    {
        pSprite = Sprite::createWithSpriteFrameName(strFile);
    }
    else
    {
        pSprite = Sprite::create(strFile);
    }
    // The new sprite is created before the old one is touched, so a failed load leaves picture,
    // name and type as they were.
    if (pSprite == nullptr)
    {
        return false;
    }
    if (m_pBackGroundImage != nullptr)
    {
        removeRenderer(m_pBackGroundImage);
    }
    m_pBackGroundImage = pSprite;
    m_strBackGroundFile = strFile;
    m_eBackGroundResType = eType;
    addRenderer(m_pBackGroundImage, -1);
    layoutBackGround();
    return true;
}

void Layout::removeBackGroundImage()
{
    if (m_pBackGroundImage != nullptr)
    {
        removeRenderer(m_pBackGroundImage);
        m_pBackGroundImage = nullptr;
    }
    m_strBackGroundFile.clear();
}

void Layout::setBackGroundImageScale9Enabled(bool bEnabled)
{
    m_bScale9 = bEnabled;
    layoutBackGround();
}

void Layout::onSizeChanged()
{
    layoutBackGround();
}

void Layout::layoutBackGround()
{
    if (m_pBackGroundImage == nullptr)
    {
        return;
    }
    centerRenderer(m_pBackGroundImage);
    const Size& picture = m_pBackGroundImage->getContentSize();
    if (m_bScale9 && picture.width > 0 && picture.height > 0)
    {
        // With a content size of 300 x 100 and a picture of 100 x 50 the scales are 3 and 2. An
        // empty picture takes the other branch, which avoids dividing by zero.
        m_pBackGroundImage->setScaleX(m_contentSize.width / picture.width);
        m_pBackGroundImage->setScaleY(m_contentSize.height / picture.height);
    }
    else
    {
        m_pBackGroundImage->setScale(1.0f);
    }
}

Widget* Layout::createCloneInstance()
{
    return Layout::create();
}

void Layout::copySpecialProperties(Widget* pModel)
{
    Layout* pLayout = dynamic_cast<Layout*>(pModel);
    if (pLayout == nullptr)
    {
        return;
    }
    // Copied before the picture is loaded, because setBackGroundImage lays the picture out with
    // this flag.
    m_bScale9 = pLayout->m_bScale9;
    if (!pLayout->m_strBackGroundFile.empty())
    {
        setBackGroundImage(pLayout->m_strBackGroundFile, pLayout->m_eBackGroundResType);
    }
    m_eColorType = pLayout->m_eColorType;
    m_backGroundColor = pLayout->m_backGroundColor;
    m_cBackGroundOpacity = pLayout->m_cBackGroundOpacity;
    setClippingEnabled(pLayout->m_bClipping);
}

} // namespace engine
