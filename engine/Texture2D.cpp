/*
 * Holds a texture's size, format, sampling parameters and, for input that carries them, a copy of
 * its pixels. The constructor gives each texture a number and enters it in a registry that
 * findByName() searches; the destructor takes it out. A name can therefore be looked up exactly as
 * long as its object lives.
 */
#include "engine/Texture2D.h"

#include <map>

namespace engine
{

namespace
{

std::map<GLuint, Texture2D*>& registry()
{
    // A function-local static is built on first use, so a texture made during static
    // initialisation finds it ready.
    static std::map<GLuint, Texture2D*> s_registry;
    return s_registry;
}

// Names start at 1 because binding 0 is how the destructor unbinds.
GLuint s_nNextName = 1;
int s_nMaxTextureSize = 4096;

} // namespace

Texture2D::Texture2D()
    : m_nName(s_nNextName++)
{
    registry()[m_nName] = this;
}

Texture2D::~Texture2D()
{
    // The registry holds plain pointers without a reference, so the entry must go or findByName()
    // would return a destroyed texture.
    registry().erase(m_nName);
    if (GL::getBoundTexture2D() == m_nName)
    {
        GL::bindTexture2D(0);
    }
}

bool Texture2D::initWithImage(Image* pImage)
{
    if (pImage == nullptr || pImage->getWidth() <= 0 || pImage->getHeight() <= 0)
    {
        return false;
    }
    m_nPixelsWide = pImage->getWidth();
    m_nPixelsHigh = pImage->getHeight();
    m_contentSize = Size(static_cast<float>(m_nPixelsWide), static_cast<float>(m_nPixelsHigh));
    m_eFormat = pImage->getRenderFormat();
    m_strPath = pImage->getFilePath();
    m_vecPixels.clear();
    if (pImage->hasDecodedPixels())
    {
        const unsigned char* pPixels = pImage->getData();
        m_vecPixels.assign(pPixels, pPixels + pImage->getDataLen());
    }
    return true;
}

bool Texture2D::initWithData(const void* pData, std::size_t nLen, PixelFormat eFormat, int nPixelsWide,
                             int nPixelsHigh, const Size& contentSize)
{
    if (nPixelsWide <= 0 || nPixelsHigh <= 0 || nPixelsWide > Image::MAX_SIDE ||
        nPixelsHigh > Image::MAX_SIDE)
    {
        return false;
    }
    m_nPixelsWide = nPixelsWide;
    m_nPixelsHigh = nPixelsHigh;
    m_contentSize = contentSize;
    m_eFormat = eFormat;
    m_vecPixels.clear();
    // Four bytes a pixel, 16 for a 2 x 2 texture; the cast makes the product size_t before it can
    // overflow int.
    std::size_t nNeeded = static_cast<std::size_t>(nPixelsWide) * nPixelsHigh * 4;
    if (eFormat == PixelFormat::RGBA8888 && pData != nullptr)
    {
        if (nLen < nNeeded)
        {
            return false;
        }
        const unsigned char* pBytes = static_cast<const unsigned char*>(pData);
        m_vecPixels.assign(pBytes, pBytes + nNeeded);
    }
    return true;
}

void Texture2D::setAntiAliasTexParameters()
{
    m_params.minFilter = GL_LINEAR;
    m_params.magFilter = GL_LINEAR;
}

void Texture2D::setAliasTexParameters()
{
    m_params.minFilter = GL_NEAREST;
    m_params.magFilter = GL_NEAREST;
}

Texture2D* Texture2D::findByName(GLuint nName)
{
    auto it = registry().find(nName);
    return it != registry().end() ? it->second : nullptr;
}

int Texture2D::getMaxTextureSize()
{
    return s_nMaxTextureSize;
}

void Texture2D::setMaxTextureSize(int nSize)
{
    s_nMaxTextureSize = nSize > 0 ? nSize : 4096;
}

} // namespace engine
