#pragma once

#include <string>

#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Size.h"
#include "engine/Vec2.h"

namespace engine
{

enum class ResolutionPolicy
{
    EXACT_FIT,
    NO_BORDER,
    SHOW_ALL,
    FIXED_HEIGHT,
    FIXED_WIDTH
};

// The window stand-in: a frame (the device screen, in pixels) and the design
// resolution the game is laid out in, with the mapping between them. Screen points
// here have their origin at the lower-left corner of the frame.
class GLView : public Ref
{
public:
    static GLView* createWithRect(const std::string& strTitle, const Rect& rect, float fFrameZoom = 1.0f);

    const std::string& getViewName() const { return m_strTitle; }
    const Size& getFrameSize() const { return m_frameSize; }
    // Keeps the design resolution and recomputes the mapping.
    void setFrameSize(float fWidth, float fHeight);
    float getFrameZoomFactor() const { return m_fFrameZoom; }
    void setFrameZoomFactor(float fZoom) { m_fFrameZoom = fZoom; }

    // FIXED_HEIGHT keeps the height and widens or narrows the design width to the
    // frame's aspect; FIXED_WIDTH does the same for the height. Before any call the
    // design resolution follows the frame.
    void setDesignResolutionSize(float fWidth, float fHeight, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }

    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return m_fScaleX; }
    float getScaleY() const { return m_fScaleY; }
    // Where the design area lies in the frame.
    const Rect& getViewPortRect() const { return m_viewPort; }

    // A frame point to design (world) coordinates.
    Vec2 convertScreenToWorld(const Vec2& screenPoint) const;
    // Design (world) coordinates to a frame point: the inverse of convertScreenToWorld.
    Vec2 convertWorldToScreen(const Vec2& worldPoint) const;

protected:
    GLView() = default;

    void updateDesignResolution();

    std::string m_strTitle;
    Size m_frameSize;
    float m_fFrameZoom = 1.0f;
    bool m_bDesignSet = false;
    Size m_requestedDesign;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::EXACT_FIT;
    float m_fScaleX = 1.0f;
    float m_fScaleY = 1.0f;
    Rect m_viewPort;
};

} // namespace engine
