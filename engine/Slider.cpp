/*
 * Shows a whole-number percentage as a bar, a progress picture cut to length and a ball, and lets
 * a touch change it. Texture loads, size changes and setPercent() all end in layoutParts() or lead
 * to new measurements, so the parts follow m_nPercent and the content size. Touches go through
 * setPercentFromTouch(), which notifies the listener.
 */
#include "engine/Slider.h"

#include <algorithm>

#include "engine/SelectorCallback.h"
#include "engine/Touch.h"

namespace engine
{

Slider* Slider::create()
{
    Slider* pSlider = new Slider();
    if (!pSlider->init())
    {
        pSlider->release();
        return nullptr;
    }
    pSlider->autorelease();
    return pSlider;
}

bool Slider::init()
{
    // All three sprites are made before anything else can trigger a layout, because layoutParts()
    // tests only the bar before using the others. The orders put the bar at the back and the ball
    // in front.
    m_pBar = Sprite::create();
    m_pProgress = Sprite::create();
    m_pBall = Sprite::create();
    addRenderer(m_pBar, -3);
    addRenderer(m_pProgress, -2);
    addRenderer(m_pBall, -1);
    if (!Widget::init())
    {
        return false;
    }
    setTouchEnabled(true);
    ignoreContentAdaptWithSize(true);
    return true;
}

bool Slider::loadInto(Sprite* pSprite, const std::string& strFile, TextureResType eType)
{
    // An empty name leaves the sprite as it is and counts as not loaded.
    if (strFile.empty())
    {
        return false;
    }
    return eType == TextureResType::PLIST ? pSprite->setSpriteFrame(strFile) : pSprite->setTexture(strFile);
}

bool Slider::loadBarTexture(const std::string& strFile, TextureResType eType)
{
    if (!loadInto(m_pBar, strFile, eType))
    {
        return false;
    }
    m_strBar = strFile;
    m_eResType = eType;
    // Set again to its present value because the bar, whose size getVirtualRendererSize() reports,
    // has just changed.
    ignoreContentAdaptWithSize(m_bIgnoreSize);
    return true;
}

bool Slider::loadProgressBarTexture(const std::string& strFile, TextureResType eType)
{
    if (!loadInto(m_pProgress, strFile, eType))
    {
        return false;
    }
    m_strProgress = strFile;
    m_eResType = eType;
    // Keeps the full rectangle, since layoutParts() shortens the sprite's own one and cutting that
    // again would shrink it further each time.
    m_progressRect = m_pProgress->getTextureRect();
    layoutParts();
    return true;
}

void Slider::loadSlidBallTextures(const std::string& strNormal, const std::string& strPressed,
                                  const std::string& strDisabled, TextureResType eType)
{
    if (loadInto(m_pBall, strNormal, eType))
    {
        m_strBall = strNormal;
        m_eResType = eType;
    }
    m_strBallPressed = strPressed;
    m_strBallDisabled = strDisabled;
    layoutParts();
}

void Slider::setPercent(int nPercent)
{
    m_nPercent = std::min(100, std::max(0, nPercent));
    layoutParts();
}

Size Slider::getVirtualRendererSize() const
{
    return m_pBar != nullptr ? m_pBar->getContentSize() : Size::ZERO;
}

void Slider::onSizeChanged()
{
    layoutParts();
}

void Slider::layoutParts()
{
    if (m_pBar == nullptr)
    {
        return;
    }
    centerRenderer(m_pBar);
    float fWidth = m_contentSize.width;
    if (m_pProgress->getTexture() != nullptr)
    {
        Rect rect = m_progressRect;
        // At 25 % a picture 200 wide shows its left 50. The left-middle anchor keeps that end in
        // place while the right end moves.
        rect.size.width = m_progressRect.size.width * static_cast<float>(m_nPercent) / 100.0f;
        m_pProgress->setTextureRect(rect);
        m_pProgress->setAnchorPoint(Vec2(0.0f, 0.5f));
        m_pProgress->setPosition(Vec2(0.0f, m_contentSize.height * 0.5f));
    }
    m_pBall->setPosition(Vec2(fWidth * static_cast<float>(m_nPercent) / 100.0f, m_contentSize.height * 0.5f));
}

void Slider::setPercentFromTouch(const Vec2& worldPoint)
{
    float fWidth = m_contentSize.width;
    // Avoids dividing by zero before the slider has a size.
    if (fWidth <= 0.0f)
    {
        return;
    }
    Vec2 local = convertToNodeSpace(worldPoint);
    // Adding 0.5 rounds to the nearest whole percent: 51 of 200 is 25.5 and becomes 26. Points
    // beyond the ends are limited below.
    int nPercent = static_cast<int>(local.x / fWidth * 100.0f + 0.5f);
    nPercent = std::min(100, std::max(0, nPercent));
    // Movement within the same percent sends no event. Calling setPercent() directly sends none
    // either.
    if (nPercent == m_nPercent)
    {
        return;
    }
    setPercent(nPercent);
    if (m_eventCallback)
    {
        // A copy, so the listener may replace itself while running.
        std::function<void(Ref*, SliderEventType)> callback = m_eventCallback;
        callback(this, SLIDER_PERCENTCHANGED);
    }
}

bool Slider::onTouchBegan(Touch* pTouch, Event* pEvent)
{
    retain();
    bool bClaimed = Widget::onTouchBegan(pTouch, pEvent);
    if (bClaimed)
    {
        setPercentFromTouch(pTouch->getLocation());
    }
    release();
    return bClaimed;
}

void Slider::onTouchMoved(Touch* pTouch, Event* pEvent)
{
    retain();
    setPercentFromTouch(pTouch->getLocation());
    Widget::onTouchMoved(pTouch, pEvent);
    release();
}

void Slider::addEventListenerSlider(Ref* pTarget, SEL_SlidPercentChangedEvent selector)
{
    m_eventCallback = selectorCallback(pTarget, selector);
}

Widget* Slider::createCloneInstance()
{
    return Slider::create();
}

void Slider::copySpecialProperties(Widget* pModel)
{
    Slider* pSlider = dynamic_cast<Slider*>(pModel);
    if (pSlider == nullptr)
    {
        return;
    }
    // Pictures the model never loaded have empty names, which loadInto() turns down.
    loadBarTexture(pSlider->m_strBar, pSlider->m_eResType);
    loadProgressBarTexture(pSlider->m_strProgress, pSlider->m_eResType);
    loadSlidBallTextures(pSlider->m_strBall, pSlider->m_strBallPressed, pSlider->m_strBallDisabled,
                         pSlider->m_eResType);
    setPercent(pSlider->m_nPercent);
}

} // namespace engine
