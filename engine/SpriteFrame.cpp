/*
 * Creates autoreleased descriptions of a texture region. The short factory and clone() both go
 * through the full factory, which refuses a null texture, so a finished frame has one.
 */
#include "engine/SpriteFrame.h"

namespace engine
{

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* pTexture, const Rect& rect)
{
    // Describes an untrimmed picture: not rotated, no offset, original size equal to the
    // rectangle's.
    return createWithTexture(pTexture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* pTexture, const Rect& rect, bool bRotated,
                                            const Vec2& offset, const Size& originalSize)
{
    if (pTexture == nullptr)
    {
        return nullptr;
    }
    SpriteFrame* pFrame = new SpriteFrame();
    // Paired with the release in the destructor; the texture stays alive as long as a frame refers
    // to it.
    pTexture->retain();
    pFrame->m_pTexture = pTexture;
    pFrame->m_rect = rect;
    pFrame->m_bRotated = bRotated;
    pFrame->m_offset = offset;
    pFrame->m_originalSize = originalSize;
    pFrame->autorelease();
    return pFrame;
}

SpriteFrame::~SpriteFrame()
{
    if (m_pTexture != nullptr)
    {
        m_pTexture->release();
    }
}

SpriteFrame* SpriteFrame::clone() const
{
    // The copy shares the texture and takes its own reference to it.
    return createWithTexture(m_pTexture, m_rect, m_bRotated, m_offset, m_originalSize);
}

} // namespace engine
