#pragma once

#include <string>

#include "engine/Drawable.h"
#include "engine/GL.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Node.h"
#include "engine/RenderCommand.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace engine
{

// A textured quad. Its content size is its texture rectangle's; its anchor starts at
// the centre. It draws with its own program state (position-texture-colour without
// model-view-projection unless changed).
class Sprite : public Node, public Drawable
{
public:
    static Sprite* create();
    // Null when the file is not a readable picture.
    static Sprite* create(const std::string& strFile);
    static Sprite* create(const std::string& strFile, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* pTexture);
    static Sprite* createWithTexture(Texture2D* pTexture, const Rect& rect, bool bRotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* pFrame);
    // Null when the sprite-frame cache has no such frame.
    static Sprite* createWithSpriteFrameName(const std::string& strFrameName);

    bool init() override;
    virtual bool initWithFile(const std::string& strFile);
    virtual bool initWithTexture(Texture2D* pTexture);
    virtual bool initWithTexture(Texture2D* pTexture, const Rect& rect, bool bRotated);
    virtual bool initWithSpriteFrame(SpriteFrame* pFrame);
    virtual bool initWithSpriteFrameName(const std::string& strFrameName);

    virtual void setTexture(Texture2D* pTexture);
    // false (and nothing changes) when the file is not a readable picture.
    bool setTexture(const std::string& strFile);
    Texture2D* getTexture() const { return m_pTexture; }
    virtual void setTextureRect(const Rect& rect, bool bRotated = false);
    virtual void setTextureRect(const Rect& rect, bool bRotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_textureRect; }
    bool isTextureRectRotated() const { return m_bRectRotated; }
    virtual void setSpriteFrame(SpriteFrame* pFrame);
    bool setSpriteFrame(const std::string& strFrameName);
    // A new frame of the current texture and rectangle (autoreleased); null without texture.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* pFrame) const;

    void setFlippedX(bool bFlipped) { m_bFlippedX = bFlipped; }
    void setFlippedY(bool bFlipped) { m_bFlippedY = bFlipped; }
    bool isFlippedX() const { return m_bFlippedX; }
    bool isFlippedY() const { return m_bFlippedY; }

    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    // Gives the sprite a fresh state of the program (null keeps the current one).
    void setGLProgram(GLProgram* pProgram);
    GLProgram* getGLProgram() const;
    void setGLProgramState(GLProgramState* pState);
    GLProgramState* getGLProgramState() const { return m_pProgramState; }

    // Commands run in global z-order (then in draw order).
    void setGlobalZOrder(float fOrder) { m_fGlobalZOrder = fOrder; }
    float getGlobalZOrder() const { return m_fGlobalZOrder; }

    // Queues one quad: 4 vertices, 6 indices.
    void draw(Renderer* pRenderer, const AffineTransform& transform, uint32_t nFlags) override;

    // Public so that subclasses and factories can construct before their own init.
    Sprite();

protected:
    ~Sprite() override;

    Texture2D* m_pTexture = nullptr;
    Rect m_textureRect;
    bool m_bRectRotated = false;
    Vec2 m_unflippedOffset;
    bool m_bFlippedX = false;
    bool m_bFlippedY = false;
    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    GLProgramState* m_pProgramState = nullptr;
    float m_fGlobalZOrder = 0.0f;
    CustomCommand m_quadCommand;
};

} // namespace engine
