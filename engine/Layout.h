#pragma once

#include <string>

#include "engine/Color3B.h"
#include "engine/Sprite.h"
#include "engine/Widget.h"

namespace engine
{

enum class BackGroundColorType
{
    NONE = 0,
    SOLID = 1
};

// A container widget with an optional background picture (centred, at its own size
// unless scale-9 stretching is on) or solid colour, and optional clipping: a clipping
// layout's children can only be touched inside its rectangle.
class Layout : public Widget
{
public:
    static Layout* create();
    bool init() override;
    std::string getDescription() const override { return "Layout"; }

    // false, and the picture unchanged, when the file or frame cannot be found.
    bool setBackGroundImage(const std::string& strFile, TextureResType eType = TextureResType::LOCAL);
    void removeBackGroundImage();
    const std::string& getBackGroundImageFile() const { return m_strBackGroundFile; }
    TextureResType getBackGroundImageResType() const { return m_eBackGroundResType; }
    Sprite* getBackGroundImage() const { return m_pBackGroundImage; }
    void setBackGroundImageScale9Enabled(bool bEnabled);
    bool isBackGroundImageScale9Enabled() const { return m_bScale9; }

    void setBackGroundColorType(BackGroundColorType eType) { m_eColorType = eType; }
    BackGroundColorType getBackGroundColorType() const { return m_eColorType; }
    void setBackGroundColor(const Color3B& color) { m_backGroundColor = color; }
    const Color3B& getBackGroundColor() const { return m_backGroundColor; }
    void setBackGroundColorOpacity(uint8_t cOpacity) { m_cBackGroundOpacity = cOpacity; }
    uint8_t getBackGroundColorOpacity() const { return m_cBackGroundOpacity; }

    virtual void setClippingEnabled(bool bEnabled) { m_bClipping = bEnabled; }
    bool isClippingEnabled() const { return m_bClipping; }

    Node* getVirtualRenderer() override { return m_pBackGroundImage; }

protected:
    Layout() = default;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* pModel) override;
    void onSizeChanged() override;
    bool isClippingEnabledForHitTest() const override { return m_bClipping; }
    void layoutBackGround();

    Sprite* m_pBackGroundImage = nullptr;
    std::string m_strBackGroundFile;
    TextureResType m_eBackGroundResType = TextureResType::LOCAL;
    bool m_bScale9 = false;
    BackGroundColorType m_eColorType = BackGroundColorType::NONE;
    Color3B m_backGroundColor;
    uint8_t m_cBackGroundOpacity = 255;
    bool m_bClipping = false;
};

} // namespace engine
