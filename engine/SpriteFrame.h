#pragma once

#include <string>

#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace engine
{

// A rectangle of a texture, as one picture of a sprite sheet. A rotated frame is
// stored turned by 90 degrees in its texture; its rectangle gives the unrotated size.
class SpriteFrame : public Ref
{
public:
    static SpriteFrame* createWithTexture(Texture2D* pTexture, const Rect& rect); // autoreleased
    static SpriteFrame* createWithTexture(Texture2D* pTexture, const Rect& rect, bool bRotated,
                                          const Vec2& offset, const Size& originalSize);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return m_pTexture; }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_bRotated; }
    const Vec2& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }
    SpriteFrame* clone() const; // autoreleased

private:
    SpriteFrame() = default;

    Texture2D* m_pTexture = nullptr;
    Rect m_rect;
    bool m_bRotated = false;
    Vec2 m_offset;
    Size m_originalSize;
};

} // namespace engine
