/*
 * Declares the button with its picture loaders, its title accessors and the Widget hooks through
 * which it follows size and press changes. Sprites and a label do the drawing, while the names and
 * types stored beside them remember what was loaded, so that a copy can load it again. Buttons are
 * made through create, because the constructor is protected and leaves every renderer null until
 * init.
 */
#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Widget.h"

namespace engine
{

// A touchable widget with a picture per state (normal, pressed, disabled; a state
// without its own picture shows the normal one) and a title label on top.
class Button : public Widget
{
public:
    static Button* create();
    // Returns null only when init fails; a picture that cannot be loaded still gives a button.
    static Button* create(const std::string& strNormal, const std::string& strPressed = "",
                          const std::string& strDisabled = "", TextureResType eType = TextureResType::LOCAL);
    bool init() override;
    std::string getDescription() const override { return "Button"; }

    void loadTextures(const std::string& strNormal, const std::string& strPressed,
                      const std::string& strDisabled, TextureResType eType = TextureResType::LOCAL);
    // Each returns false, and keeps its picture, when the file or frame cannot be found.
    bool loadTextureNormal(const std::string& strFile, TextureResType eType = TextureResType::LOCAL);
    bool loadTexturePressed(const std::string& strFile, TextureResType eType = TextureResType::LOCAL);
    bool loadTextureDisabled(const std::string& strFile, TextureResType eType = TextureResType::LOCAL);
    // Empty until the first successful load for that state; a failed load keeps the earlier name.
    const std::string& getNormalFile() const { return m_strNormal; }
    const std::string& getPressedFile() const { return m_strPressed; }
    const std::string& getDisabledFile() const { return m_strDisabled; }

    void setTitleText(const std::string& strText);
    const std::string& getTitleText() const;
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    void setTitleFontSize(float fSize);
    float getTitleFontSize() const;
    void setTitleFontName(const std::string& strFont);
    const std::string& getTitleFontName() const;
    // The label is created by init and stays the button's own; copySpecialProperties reads its
    // font, colours and effects when copying.
    Label* getTitleRenderer() const { return m_pTitle; }

    // A pressed button without a pressed picture grows a little when this is on.
    void setPressedActionEnabled(bool bEnabled) { m_bPressedAction = bEnabled; }
    bool isPressedActionEnabled() const { return m_bPressedAction; }
    void setScale9Enabled(bool bEnabled)
    {
        m_bScale9 = bEnabled;
        // Lays the renderers out again at once; before init there are none and only the flag
        // changes.
        onSizeChanged();
    }
    bool isScale9Enabled() const { return m_bScale9; }

    Node* getVirtualRenderer() override;
    Size getVirtualRendererSize() const override;

protected:
    Button() = default;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* pModel) override;
    void onSizeChanged() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    // Changes the sprite alone; the caller records the name and refits after a true result.
    bool loadInto(Sprite* pSprite, const std::string& strFile, TextureResType eType);
    // Centres the sprite, then stretches it to the content size, or leaves it at scale 1 when
    // m_bIgnoreSize is set.
    void fitRenderer(Sprite* pSprite);
    // Expects one of the three state sprites; another pointer, null included, hides them all.
    void showOnly(Sprite* pShown);

    // Null until init, which is why the size and press callbacks check before use.
    Sprite* m_pNormal = nullptr;
    Sprite* m_pPressed = nullptr;
    Sprite* m_pDisabled = nullptr;
    Label* m_pTitle = nullptr;
    std::string m_strNormal;
    std::string m_strPressed;
    std::string m_strDisabled;
    // Says whether the stored name is a sprite frame or a texture file, so a copy loads it the
    // same way.
    TextureResType m_eNormalType = TextureResType::LOCAL;
    TextureResType m_ePressedType = TextureResType::LOCAL;
    TextureResType m_eDisabledType = TextureResType::LOCAL;
    bool m_bPressedAction = false;
    bool m_bScale9 = false;
};

} // namespace engine
