#pragma once

#include <string>

#include "engine/Sprite.h"
#include "engine/Widget.h"

namespace engine
{

// A picture widget. With its size adapted (the default) it is as large as its
// picture; with a size of its own the picture is stretched to it. It can be drawn grey.
class ImageView : public Widget
{
public:
    static ImageView* create();
    static ImageView* create(const std::string& strFile, TextureResType eType = TextureResType::LOCAL);
    bool init() override;
    std::string getDescription() const override { return "ImageView"; }

    // false, and the picture unchanged, when the file or frame cannot be found.
    bool loadTexture(const std::string& strFile, TextureResType eType = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return m_strFile; }
    TextureResType getTextureResType() const { return m_eResType; }
    void setTextureRect(const Rect& rect);

    void setScale9Enabled(bool bEnabled)
    {
        m_bScale9 = bEnabled;
        onSizeChanged();
    }
    bool isScale9Enabled() const { return m_bScale9; }
    // Grey drawing switches the picture's program to the grey-scale one and back.
    void setGray(bool bGray);
    bool isGray() const { return m_bGray; }

    Node* getVirtualRenderer() override { return m_pRenderer; }
    Size getVirtualRendererSize() const override;

protected:
    ImageView() = default;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* pModel) override;
    void onSizeChanged() override;

    Sprite* m_pRenderer = nullptr;
    std::string m_strFile;
    TextureResType m_eResType = TextureResType::LOCAL;
    bool m_bScale9 = false;
    bool m_bGray = false;
};

} // namespace engine
