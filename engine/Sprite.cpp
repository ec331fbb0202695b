/*
 * Builds sprites from files, textures or sprite frames and queues their drawing. The factories go
 * through make() or another factory, and the init variants lead to init(), which supplies the
 * default program state, before a texture and rectangle are set. The sprite holds one reference to
 * its texture and one to its program state, swapped in the setters and dropped in the destructor.
 * draw() issues no GL call itself: it fills the sprite's own command, whose function runs when the
 * renderer executes it.
 */
#include "engine/Sprite.h"

#include "engine/GLProgramCache.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine
{

namespace
{

// Shared ending of the factories: a failed init releases the new object and gives null, a
// successful one hands it to the autorelease pool, so a caller that keeps the sprite must retain
// it.
template <typename T, typename F>
T* make(F init)
{
    T* pSprite = new T();
    if (!init(pSprite))
    {
        pSprite->release();
        return nullptr;
    }
    pSprite->autorelease();
    return pSprite;
}

} // namespace

Sprite::Sprite()
{
    m_anchorPoint = Vec2(0.5f, 0.5f);
}

Sprite::~Sprite()
{
    if (m_pTexture != nullptr)
    {
        m_pTexture->release();
    }
    if (m_pProgramState != nullptr)
    {
        m_pProgramState->release();
    }
}

Sprite* Sprite::create()
{
    return make<Sprite>([](Sprite* p) { return p->init(); });
}

Sprite* Sprite::create(const std::string& strFile)
{
    return make<Sprite>([&](Sprite* p) { return p->initWithFile(strFile); });
}

Sprite* Sprite::create(const std::string& strFile, const Rect& rect)
{
    Texture2D* pTexture = TextureCache::getInstance()->addImage(strFile);
    // Tested here because initWithTexture() with a rectangle does not reject a null texture; such
    // a sprite would exist but draw nothing.
    return pTexture != nullptr ? createWithTexture(pTexture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* pTexture)
{
    return make<Sprite>([&](Sprite* p) { return p->initWithTexture(pTexture); });
}

Sprite* Sprite::createWithTexture(Texture2D* pTexture, const Rect& rect, bool bRotated)
{
    return make<Sprite>([&](Sprite* p) { return p->initWithTexture(pTexture, rect, bRotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* pFrame)
{
    return make<Sprite>([&](Sprite* p) { return p->initWithSpriteFrame(pFrame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& strFrameName)
{
    return make<Sprite>([&](Sprite* p) { return p->initWithSpriteFrameName(strFrameName); });
}

bool Sprite::init()
{
    if (!Node::init())
    {
        return false;
    }
    // A state is created for this sprite alone, so changing it leaves other sprites with the same
    // program as they are.
    setGLProgram(
        GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    return true;
}

bool Sprite::initWithFile(const std::string& strFile)
{
    // An empty name fails without asking the texture cache.
    Texture2D* pTexture = strFile.empty() ? nullptr : TextureCache::getInstance()->addImage(strFile);
    return pTexture != nullptr && initWithTexture(pTexture);
}

bool Sprite::initWithTexture(Texture2D* pTexture)
{
    if (pTexture == nullptr)
    {
        return false;
    }
    Size size = pTexture->getContentSize();
    return initWithTexture(pTexture, Rect(0, 0, size.width, size.height), false);
}

bool Sprite::initWithTexture(Texture2D* pTexture, const Rect& rect, bool bRotated)
{
    if (!init())
    {
        return false;
    }
    setTexture(pTexture);
    setTextureRect(rect, bRotated);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* pFrame)
{
    // Null is refused before init(), which also covers a frame name that the cache does not know.
    if (pFrame == nullptr || !init())
    {
        return false;
    }
    setSpriteFrame(pFrame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& strFrameName)
{
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(strFrameName));
}

void Sprite::setTexture(Texture2D* pTexture)
{
    if (pTexture == m_pTexture)
    {
        return;
    }
    // The new texture is retained first, which keeps it alive should releasing the old one drop
    // the last other reference to it.
    if (pTexture != nullptr)
    {
        pTexture->retain();
    }
    if (m_pTexture != nullptr)
    {
        m_pTexture->release();
    }
    m_pTexture = pTexture;
}

bool Sprite::setTexture(const std::string& strFile)
{
    Texture2D* pTexture = TextureCache::getInstance()->addImage(strFile);
    if (pTexture == nullptr)
    {
        return false;
    }
    setTexture(pTexture);
    Size size = pTexture->getContentSize();
    // Selects the whole picture and, through the default argument, clears a rotation left by an
    // earlier frame.
    setTextureRect(Rect(0, 0, size.width, size.height));
    return true;
}

void Sprite::setTextureRect(const Rect& rect, bool bRotated)
{
    setTextureRect(rect, bRotated, rect.size);
}

// The content size comes from the untrimmed size, not from the rectangle: a 20x30 rectangle cut
// out of a 32x32 picture gives a 32x32 node, so layout ignores the trimming.
void Sprite::setTextureRect(const Rect& rect, bool bRotated, const Size& untrimmedSize)
{
    m_textureRect = rect;
    m_bRectRotated = bRotated;
    setContentSize(untrimmedSize);
}

// Copies what it needs and retains the texture but not the frame, so the frame may go away
// afterwards. Null leaves the current picture in place.
void Sprite::setSpriteFrame(SpriteFrame* pFrame)
{
    if (pFrame == nullptr)
    {
        return;
    }
    m_unflippedOffset = pFrame->getOffset();
    setTexture(pFrame->getTexture());
    setTextureRect(pFrame->getRect(), pFrame->isRotated(), pFrame->getOriginalSize());
}

bool Sprite::setSpriteFrame(const std::string& strFrameName)
{
    SpriteFrame* pFrame = SpriteFrameCache::getInstance()->getSpriteFrameByName(strFrameName);
    if (pFrame == nullptr)
    {
        return false;
    }
    setSpriteFrame(pFrame);
    return true;
}

// The content size stands in for the original size, so a trimmed frame set earlier comes back with
// its untrimmed size as long as nobody has resized the sprite since.
SpriteFrame* Sprite::getSpriteFrame() const
{
    return SpriteFrame::createWithTexture(m_pTexture, m_textureRect, m_bRectRotated, m_unflippedOffset,
                                          getContentSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* pFrame) const
{
    // Rotation, offset and original size are not compared: two frames over the same rectangle of
    // one texture both count as displayed.
    return pFrame != nullptr && pFrame->getTexture() == m_pTexture && pFrame->getRect() == m_textureRect;
}

void Sprite::setGLProgram(GLProgram* pProgram)
{
    if (pProgram == nullptr)
    {
        return;
    }
    // Even the program already in use gets a new state, so settings made on the old state are not
    // carried over.
    setGLProgramState(GLProgramState::create(pProgram));
}

GLProgram* Sprite::getGLProgram() const
{
    return m_pProgramState != nullptr ? m_pProgramState->getGLProgram() : nullptr;
}

void Sprite::setGLProgramState(GLProgramState* pState)
{
    if (pState == m_pProgramState)
    {
        return;
    }
    if (pState != nullptr)
    {
        pState->retain();
    }
    if (m_pProgramState != nullptr)
    {
        m_pProgramState->release();
    }
    m_pProgramState = pState;
}

void Sprite::draw(Renderer* pRenderer, const AffineTransform& transform, uint32_t nFlags)
{
    if (m_pTexture == nullptr)
    {
        return;
    }
    // Order, transform and flags are fixed here, while texture, blend function and program state
    // are read when the command runs. There is one command per sprite, so a second draw before the
    // queue has run overwrites the values of the first.
    m_quadCommand.init(m_fGlobalZOrder, transform, nFlags);
    // Captures the bare pointer without retaining the sprite, which therefore has to live until
    // the command has run.
    m_quadCommand.func = [this]()
    {
        // Two triangles, 0-1-2 and 3-2-1, share the edge between corners 1 and 2, so six indices
        // cover four corners.
        static const uint16_t QUAD_INDICES[6] = {0, 1, 2, 3, 2, 1};
        if (m_pProgramState != nullptr)
        {
            m_pProgramState->apply(m_quadCommand.getTransform());
        }
        GL::blendFunc(m_blendFunc.src, m_blendFunc.dst);
        GL::bindTexture2D(m_pTexture->getName());
        GL::enableVertexAttribs(VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
        GL::drawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, QUAD_INDICES);
    };
    pRenderer->addCommand(&m_quadCommand);
}

} // namespace engine
