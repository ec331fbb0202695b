/*
 * Declares a widget built from three sprites, with one texture name stored for the bar, one for
 * the progress part and three for the states of the ball. A listener receives the sender and an
 * event type but not the value, so a handler reads the new percent back through getPercent().
 */
#pragma once

#include <functional>
#include <string>

#include "engine/Sprite.h"
#include "engine/Widget.h"

namespace engine
{

enum SliderEventType
{
    SLIDER_PERCENTCHANGED = 0
};
using SEL_SlidPercentChangedEvent = void (Ref::*)(Ref* pSender, SliderEventType eType);
// The cast is needed because a method of a class derived from Ref does not convert to a Ref member
// pointer by itself. It also bypasses the signature check, so the handler must take exactly (Ref*,
// SliderEventType).
#define sliderpercentchangedselector(_SELECTOR) (engine::SEL_SlidPercentChangedEvent)(&_SELECTOR)

// A horizontal bar with a progress part and a ball; touching or dragging along it sets
// its percent (0..100) and reports the change.
class Slider : public Widget
{
public:
    static Slider* create();
    bool init() override;
    std::string getDescription() const override { return "Slider"; }

    bool loadBarTexture(const std::string& strFile, TextureResType eType = TextureResType::LOCAL);
    bool loadProgressBarTexture(const std::string& strFile, TextureResType eType = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& strNormal, const std::string& strPressed = "",
                              const std::string& strDisabled = "",
                              TextureResType eType = TextureResType::LOCAL);
    void setPercent(int nPercent);
    int getPercent() const { return m_nPercent; }

    void addEventListenerSlider(Ref* pTarget, SEL_SlidPercentChangedEvent selector);
    // Holds a single callback: a second call replaces the first.
    void addEventListener(std::function<void(Ref*, SliderEventType)> callback)
    {
        m_eventCallback = std::move(callback);
    }

    bool onTouchBegan(Touch* pTouch, Event* pEvent) override;
    void onTouchMoved(Touch* pTouch, Event* pEvent) override;

    // Null until m_pBar has been set.
    Node* getVirtualRenderer() override { return m_pBar; }
    Size getVirtualRendererSize() const override;

protected:
    Slider() = default;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* pModel) override;
    void onSizeChanged() override;
    void layoutParts();
    void setPercentFromTouch(const Vec2& worldPoint);
    bool loadInto(Sprite* pSprite, const std::string& strFile, TextureResType eType);

    Sprite* m_pBar = nullptr;
    Sprite* m_pProgress = nullptr;
    Sprite* m_pBall = nullptr;
    std::string m_strBar;
    std::string m_strProgress;
    std::string m_strBall;
    std::string m_strBallPressed;
    std::string m_strBallDisabled;
    TextureResType m_eResType = TextureResType::LOCAL;
    Rect m_progressRect;
    int m_nPercent = 0;
    std::function<void(Ref*, SliderEventType)> m_eventCallback;
};

} // namespace engine
