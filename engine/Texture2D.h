#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/GL.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Size.h"

namespace engine
{

// A picture as the renderer uses it: size, pixel format and sampling parameters; the
// pixels themselves only when it was made from decoded RGBA8888 data. Each texture has
// a unique name that GL::bindTexture2D takes.
class Texture2D : public Ref
{
public:
    struct TexParams
    {
        GLuint minFilter = GL_LINEAR;
        GLuint magFilter = GL_LINEAR;
        GLuint wrapS = GL_CLAMP_TO_EDGE;
        GLuint wrapT = GL_CLAMP_TO_EDGE;
    };

    Texture2D();
    ~Texture2D() override;

    // Size and format from the picture; its pixels when it has decoded them.
    bool initWithImage(Image* pImage);
    // nPixelsWide * nPixelsHigh pixels of the format (only RGBA8888 data is kept).
    bool initWithData(const void* pData, std::size_t nLen, PixelFormat eFormat, int nPixelsWide,
                      int nPixelsHigh, const Size& contentSize);

    GLuint getName() const { return m_nName; }
    int getPixelsWide() const { return m_nPixelsWide; }
    int getPixelsHigh() const { return m_nPixelsHigh; }
    Size getContentSize() const { return m_contentSize; }
    PixelFormat getPixelFormat() const { return m_eFormat; }
    bool hasPixels() const { return !m_vecPixels.empty(); }
    const std::vector<unsigned char>& getPixels() const { return m_vecPixels; }
    // The file the texture came from ("" for made ones).
    const std::string& getPath() const { return m_strPath; }
    void setPath(const std::string& strPath) { m_strPath = strPath; }

    void setTexParameters(const TexParams& params) { m_params = params; }
    const TexParams& getTexParameters() const { return m_params; }
    void setAntiAliasTexParameters();
    void setAliasTexParameters();

    // The texture with a name, or null (GL calls use it).
    static Texture2D* findByName(GLuint nName);
    // The device's largest texture side; the desktop stand-in says 4096.
    static int getMaxTextureSize();
    static void setMaxTextureSize(int nSize);

private:
    GLuint m_nName;
    int m_nPixelsWide = 0;
    int m_nPixelsHigh = 0;
    Size m_contentSize;
    PixelFormat m_eFormat = PixelFormat::NONE;
    std::vector<unsigned char> m_vecPixels;
    std::string m_strPath;
    TexParams m_params;
};

} // namespace engine
