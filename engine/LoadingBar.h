#pragma once

#include <string>

#include "engine/Sprite.h"
#include "engine/Widget.h"

namespace engine
{

enum class LoadingBarDirection
{
    LEFT = 0,
    RIGHT = 1
};

// A bar picture shown up to a percent of its width, growing from the left (or the right).
class LoadingBar : public Widget
{
public:
    static LoadingBar* create();
    static LoadingBar* create(const std::string& strFile, float fPercent = 0.0f);
    bool init() override;
    std::string getDescription() const override { return "LoadingBar"; }

    // false, and the picture unchanged, when the file or frame cannot be found.
    bool loadTexture(const std::string& strFile, TextureResType eType = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return m_strFile; }
    // Clamped to 0..100.
    void setPercent(float fPercent);
    float getPercent() const { return m_fPercent; }
    void setDirection(LoadingBarDirection eDirection);
    LoadingBarDirection getDirection() const { return m_eDirection; }

    Node* getVirtualRenderer() override { return m_pBar; }
    Size getVirtualRendererSize() const override;
    Sprite* getBarRenderer() const { return m_pBar; }

protected:
    LoadingBar() = default;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* pModel) override;
    void onSizeChanged() override;
    void updateBar();

    Sprite* m_pBar = nullptr;
    std::string m_strFile;
    TextureResType m_eResType = TextureResType::LOCAL;
    Rect m_fullRect;
    float m_fPercent = 100.0f;
    LoadingBarDirection m_eDirection = LoadingBarDirection::LEFT;
};

} // namespace engine
