/*
 * Shows a picture cropped to a percentage of its width. loadTexture keeps the whole picture's
 * rectangle in m_fullRect, and changes of texture, percent, direction or size end in updateBar,
 * which cuts the visible part from that rectangle anew. The sprite's own rectangle cannot serve as
 * the source, since it is already cropped.
 */
#include "engine/LoadingBar.h"

#include <algorithm>

namespace engine
{

LoadingBar* LoadingBar::create()
{
    LoadingBar* pBar = new LoadingBar();
    if (!pBar->init())
    {
        pBar->release();
        return nullptr;
    }
    pBar->autorelease();
    return pBar;
}

LoadingBar* LoadingBar::create(const std::string& strFile, float fPercent)
{
    LoadingBar* pBar = create();
    if (pBar != nullptr)
    {
        pBar->loadTexture(strFile);
        pBar->setPercent(fPercent);
    }
    return pBar;
}

bool LoadingBar::init()
{
    m_pBar = Sprite::create();
    addRenderer(m_pBar, -1);
    if (!Widget::init())
    {
        return false;
    }
    ignoreContentAdaptWithSize(true);
    return true;
}

bool LoadingBar::loadTexture(const std::string& strFile, TextureResType eType)
{
    if (strFile.empty())
    {
        return false;
    }
    bool bOk = eType == TextureResType::PLIST ? m_pBar->setSpriteFrame(strFile) : m_pBar->setTexture(strFile);
    if (!bOk)
    {
        return false;
    }
    // The fields change only once the load has succeeded, so a failure leaves the earlier name and
    // rectangle in place.
    m_strFile = strFile;
    m_eResType = eType;
    // This must be read before updateBar crops the sprite again.
    m_fullRect = m_pBar->getTextureRect();
    ignoreContentAdaptWithSize(m_bIgnoreSize);
    updateBar();
    return true;
}

void LoadingBar::setPercent(float fPercent)
{
    m_fPercent = std::min(100.0f, std::max(0.0f, fPercent));
    updateBar();
}

void LoadingBar::setDirection(LoadingBarDirection eDirection)
{
    m_eDirection = eDirection;
    updateBar();
}

Size LoadingBar::getVirtualRendererSize() const
{
    return m_fullRect.size;
}

void LoadingBar::onSizeChanged()
{
    updateBar();
}

void LoadingBar::updateBar()
{
    if (m_pBar == nullptr || m_pBar->getTexture() == nullptr)
    {
        return;
    }
    // A picture 200 wide at 25 percent shows 50. For RIGHT the origin moves by 150, so the
    // right-hand 50 stay visible.
    float fShown = m_fullRect.size.width * m_fPercent / 100.0f;
    Rect rect = m_fullRect;
    if (m_eDirection == LoadingBarDirection::RIGHT)
    {
        rect.origin.x += m_fullRect.size.width - fShown;
    }
    rect.size.width = fShown;
    m_pBar->setTextureRect(rect, m_pBar->isTextureRectRotated());
    // The visible part stays at its end of the bar.
    float fScaleX =
        !m_bIgnoreSize && m_fullRect.size.width > 0 ? m_contentSize.width / m_fullRect.size.width : 1.0f;
    float fScaleY =
        !m_bIgnoreSize && m_fullRect.size.height > 0 ? m_contentSize.height / m_fullRect.size.height : 1.0f;
    // The scale comes from the full picture, not the visible part: 200 stretched to 300 gives 1.5,
    // so a shown width of 50 covers 75.
    m_pBar->setScaleX(fScaleX);
    m_pBar->setScaleY(fScaleY);
    // Anchoring the sprite at its fixed end makes it grow away from that end.
    if (m_eDirection == LoadingBarDirection::LEFT)
    {
        m_pBar->setAnchorPoint(Vec2(0.0f, 0.5f));
        m_pBar->setPosition(Vec2(0.0f, m_contentSize.height * 0.5f));
    }
    else
    {
        m_pBar->setAnchorPoint(Vec2(1.0f, 0.5f));
        m_pBar->setPosition(Vec2(m_contentSize.width, m_contentSize.height * 0.5f));
    }
}

Widget* LoadingBar::createCloneInstance()
{
    return LoadingBar::create();
}

void LoadingBar::copySpecialProperties(Widget* pModel)
{
    LoadingBar* pBar = dynamic_cast<LoadingBar*>(pModel);
    if (pBar == nullptr)
    {
        return;
    }
    // The direction is assigned without a redraw because setPercent below ends in updateBar.
    m_eDirection = pBar->m_eDirection;
    if (!pBar->m_strFile.empty())
    {
        loadTexture(pBar->m_strFile, pBar->m_eResType);
    }
    setPercent(pBar->m_fPercent);
}

} // namespace engine
