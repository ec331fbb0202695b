#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine
{

// Pixel layout of a picture as its file stores it.
enum class PixelFormat
{
    NONE,
    RGBA8888,
    RGB888,
    I8,
    AI88
};

// A PNG picture. Headless, a picture normally knows only its size and pixel format,
// read from the file's header; its pixels are decoded (always as RGBA8888 rows) only
// when getData() is first asked for them, so that code which works on pixels (joining
// pictures, saving) can, while ordinary sprites cost no decoding.
class Image : public Ref
{
public:
    // Largest side accepted; larger headers are refused as corrupt.
    static constexpr int MAX_SIDE = 16384;

    Image() = default;
    static Image* create(); // autoreleased

    // Reads the header of a PNG file through FileUtils; false when the file is missing
    // or is not a PNG.
    bool initWithImageFile(const std::string& strPath);
    // The same from bytes already in memory (the bytes are kept for a later decode).
    bool initWithImageData(const unsigned char* pData, std::size_t nLen);
    // Pixels given directly: nWidth * nHeight RGBA8888 pixels.
    bool initWithRawData(const unsigned char* pData, std::size_t nLen, int nWidth, int nHeight);

    int getWidth() const { return m_nWidth; }
    int getHeight() const { return m_nHeight; }
    PixelFormat getRenderFormat() const { return m_eFormat; }
    bool hasAlpha() const { return m_eFormat == PixelFormat::RGBA8888 || m_eFormat == PixelFormat::AI88; }
    const std::string& getFilePath() const { return m_strPath; }

    // RGBA8888 rows, top row first; decoded on first use. Null when decoding fails.
    const unsigned char* getData();
    std::size_t getDataLen();
    bool hasDecodedPixels() const { return !m_vecPixels.empty(); }

    // Writes the pixels as an RGBA PNG; a relative path lands in the data folder. The
    // file's folder is created when missing.
    bool saveToFile(const std::string& strPath);
    // The same for given RGBA8888 rows.
    static bool savePng(const unsigned char* pRgba, int nWidth, int nHeight, const std::string& strPath);

    // The pictures side by side, left to right, as one RGBA8888 picture (autoreleased).
    // Null when any is missing or not RGBA8888, their heights differ, or the joined
    // width exceeds nMaxWidth (the device's largest texture side).
    static Image* joinSideBySide(const std::vector<Image*>& vecParts, int nMaxWidth);

    // PNG encoding of RGBA8888 rows; empty on failure.
    static std::vector<unsigned char> encodePng(const unsigned char* pRgba, int nWidth, int nHeight);
    // Reads width, height and format from a PNG header; false when it is not one.
    static bool readPngHeader(const unsigned char* pData, std::size_t nLen, int& nWidth, int& nHeight,
                              PixelFormat& eFormat);

private:
    bool decode();

    int m_nWidth = 0;
    int m_nHeight = 0;
    PixelFormat m_eFormat = PixelFormat::NONE;
    std::string m_strPath;
    std::vector<unsigned char> m_vecEncoded;
    std::vector<unsigned char> m_vecPixels;
    bool m_bDecodeFailed = false;
};

} // namespace engine
