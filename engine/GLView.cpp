/*
 * Maps a frame in pixels to a design area under one of five scaling policies. Both setters store
 * their input and call updateDesignResolution, which derives the design size, the two scales and
 * the viewport together, so the four always belong to one another. The visible-area queries and
 * the point conversions only read those results, and a new stored input must trigger the same
 * recomputation.
 */
#include "engine/GLView.h"

#include <algorithm>
#include <cmath>

namespace engine
{

GLView* GLView::createWithRect(const std::string& strTitle, const Rect& rect, float fFrameZoom)
{
    GLView* pRet = new GLView();
    pRet->m_strTitle = strTitle;
    pRet->m_fFrameZoom = fFrameZoom;
    pRet->setFrameSize(rect.size.width, rect.size.height);
    pRet->autorelease();
    return pRet;
}

void GLView::setFrameSize(float fWidth, float fHeight)
{
    m_frameSize = Size(fWidth, fHeight);
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float fWidth, float fHeight, ResolutionPolicy policy)
{
    if (fWidth <= 0.0f || fHeight <= 0.0f)
    {
        return;
    }
    m_bDesignSet = true;
    m_requestedDesign = Size(fWidth, fHeight);
    m_policy = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution()
{
    // Until a design size is set, or while a frame side is not positive, the mapping is one to
    // one. The early return also keeps a zero frame side out of the divisions below, and
    // m_requestedDesign survives for the next valid frame.
    if (!m_bDesignSet || m_frameSize.width <= 0.0f || m_frameSize.height <= 0.0f)
    {
        m_designSize = m_frameSize;
        m_fScaleX = m_fScaleY = 1.0f;
        m_viewPort = Rect(0, 0, m_frameSize.width, m_frameSize.height);
        return;
    }
    // Restart from the requested size, since the fixed policies overwrite one side of m_designSize
    // and repeated resizes would otherwise build on an earlier result.
    m_designSize = m_requestedDesign;
    m_fScaleX = m_frameSize.width / m_designSize.width;
    m_fScaleY = m_frameSize.height / m_designSize.height;
    switch (m_policy)
    {
        case ResolutionPolicy::EXACT_FIT:
            break;
        case ResolutionPolicy::NO_BORDER:
            // The larger scale covers the whole frame: a 500 x 500 design in a 1000 x 500 frame
            // has scales 2 and 1, takes 2, and gets a 1000 x 1000 viewport starting at y = -250.
            m_fScaleX = m_fScaleY = std::max(m_fScaleX, m_fScaleY);
            break;
        case ResolutionPolicy::SHOW_ALL:
            m_fScaleX = m_fScaleY = std::min(m_fScaleX, m_fScaleY);
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            m_fScaleX = m_fScaleY;
            // In double, so an exact fit such as 1536 x 2048 gives 720, not 721.
            m_designSize.width = static_cast<float>(
                std::ceil(double(m_frameSize.width) * m_requestedDesign.height / m_frameSize.height));
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            m_fScaleY = m_fScaleX;
            m_designSize.height = static_cast<float>(
                std::ceil(double(m_frameSize.height) * m_requestedDesign.width / m_frameSize.width));
            break;
    }
    // Rounding up a fixed policy's free side can make the viewport slightly larger than the frame,
    // which gives a small negative origin.
    float fViewWidth = m_designSize.width * m_fScaleX;
    float fViewHeight = m_designSize.height * m_fScaleY;
    m_viewPort = Rect((m_frameSize.width - fViewWidth) / 2.0f, (m_frameSize.height - fViewHeight) / 2.0f,
                      fViewWidth, fViewHeight);
}

Size GLView::getVisibleSize() const
{
    if (m_bDesignSet && m_policy == ResolutionPolicy::NO_BORDER)
    {
        // Only this policy crops the design: in the 500 x 500 example at scale 2, 500 x 250 units
        // remain visible and getVisibleOrigin gives (0, 125).
        return Size(m_frameSize.width / m_fScaleX, m_frameSize.height / m_fScaleY);
    }
    return m_designSize;
}

Vec2 GLView::getVisibleOrigin() const
{
    if (m_bDesignSet && m_policy == ResolutionPolicy::NO_BORDER)
    {
        Size visible = getVisibleSize();
        return Vec2((m_designSize.width - visible.width) / 2.0f,
                    (m_designSize.height - visible.height) / 2.0f);
    }
    return Vec2::ZERO;
}

Vec2 GLView::convertScreenToWorld(const Vec2& screenPoint) const
{
    return Vec2((screenPoint.x - m_viewPort.origin.x) / m_fScaleX,
                (screenPoint.y - m_viewPort.origin.y) / m_fScaleY);
}

Vec2 GLView::convertWorldToScreen(const Vec2& worldPoint) const
{
    return Vec2(worldPoint.x * m_fScaleX + m_viewPort.origin.x,
                worldPoint.y * m_fScaleY + m_viewPort.origin.y);
}

} // namespace engine
