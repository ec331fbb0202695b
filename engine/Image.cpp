/*
 * Reads PNG pictures in two stages and writes RGBA pixels back as PNG through libpng. Loading
 * checks only the header and keeps the encoded bytes; the first request for pixels decodes them,
 * stores the result and drops the encoded copy. Raw pixels skip the first stage and are stored at
 * once. Joining and saving both fetch pixels through getData(), so they trigger that decode.
 * libpng errors leave the codec helpers by longjmp and come back to callers as false.
 */
#include "engine/Image.h"

#include <csetjmp>
#include <cstring>
#include <png.h>

#include "engine/Data.h"
#include "engine/FileUtils.h"

namespace engine
{

namespace
{

const unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t readBigEndian32(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// A read cursor over bytes it does not own. nPos never passes nLen, so nLen - nPos cannot wrap.
struct ReadSource
{
    const unsigned char* pData;
    std::size_t nLen;
    std::size_t nPos;
};

void readFromMemory(png_structp pPng, png_bytep pOut, png_size_t nCount)
{
    ReadSource* pSource = static_cast<ReadSource*>(png_get_io_ptr(pPng));
    // Comparing with the bytes left, not with nPos + nCount, keeps a huge count from overflowing
    // the test. png_error does not return, so the copy below runs only when enough bytes remain.
    if (pSource->nLen - pSource->nPos < nCount)
    {
        png_error(pPng, "truncated");
    }
    std::memcpy(pOut, pSource->pData + pSource->nPos, nCount);
    pSource->nPos += nCount;
}

// libpng hands over its output in pieces, so each call appends to what is already there.
void writeToVector(png_structp pPng, png_bytep pIn, png_size_t nCount)
{
    auto* pOut = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(pPng));
    pOut->insert(pOut->end(), pIn, pIn + nCount);
}

void flushNothing(png_structp) {}

void silentWarning(png_structp, png_const_charp) {}
// libpng requires that an error handler never return. The jump lands in the setjmp branch of the
// running decode or encode, which frees the structures and returns false.
void failError(png_structp pPng, png_const_charp)
{
    png_longjmp(pPng, 1);
}

// Decodes into pOut (already sized nWidth * nHeight * 4). Kept free of objects with
// destructors, since libpng reports errors with longjmp.
bool decodeRgba(const unsigned char* pData, std::size_t nLen, unsigned char* pOut, int nWidth, int nHeight)
{
    png_structp pPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failError, silentWarning);
    if (pPng == nullptr)
    {
        return false;
    }
    png_infop pInfo = png_create_info_struct(pPng);
    if (pInfo == nullptr)
    {
        png_destroy_read_struct(&pPng, nullptr, nullptr);
        return false;
    }
    // Assigned after setjmp and read after a longjmp, so the pointer itself must be volatile or
    // its value would be indeterminate there. It starts null, which makes delete[] harmless when
    // the error comes before the allocation.
    png_bytep* volatile ppRows = nullptr;
    ReadSource source = {pData, nLen, 0};
    if (setjmp(png_jmpbuf(pPng)))
    {
        png_destroy_read_struct(&pPng, &pInfo, nullptr);
        delete[] ppRows;
        return false;
    }
    png_set_read_fn(pPng, &source, readFromMemory);
    png_read_info(pPng, pInfo);
    // pOut was sized from the caller's width and height, so a picture of any other size would be
    // written out of bounds.
    if (static_cast<int>(png_get_image_width(pPng, pInfo)) != nWidth ||
        static_cast<int>(png_get_image_height(pPng, pInfo)) != nHeight)
    {
        png_destroy_read_struct(&pPng, &pInfo, nullptr);
        return false;
    }
    int nColorType = png_get_color_type(pPng, pInfo);
    int nBitDepth = png_get_bit_depth(pPng, pInfo);
    // From here to the filler, each stored layout is turned into 8-bit RGBA: palette entries
    // become RGB, low-depth grey becomes 8 bits, transparency data becomes an alpha channel,
    // 16-bit samples are cut to 8, and grey is spread over three channels.
    if (nColorType == PNG_COLOR_TYPE_PALETTE)
    {
        png_set_palette_to_rgb(pPng);
    }
    if (nColorType == PNG_COLOR_TYPE_GRAY && nBitDepth < 8)
    {
        png_set_expand_gray_1_2_4_to_8(pPng);
    }
    if (png_get_valid(pPng, pInfo, PNG_INFO_tRNS))
    {
        png_set_tRNS_to_alpha(pPng);
    }
    if (nBitDepth == 16)
    {
        png_set_strip_16(pPng);
    }
    if (nColorType == PNG_COLOR_TYPE_GRAY || nColorType == PNG_COLOR_TYPE_GRAY_ALPHA)
    {
        png_set_gray_to_rgb(pPng);
    }
    // Adds an opaque fourth byte where no alpha channel exists, so RGB pixels grow from 3 bytes to
    // 4; pixels that already have alpha are left alone.
    png_set_filler(pPng, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(pPng);
    // Must follow all the transform requests, because it fixes the row size that the next check
    // reads.
    png_read_update_info(pPng, pInfo);
    // The last guard before writing: a picture 100 pixels wide must give rows of exactly 400
    // bytes, or the row pointers below would not match the buffer.
    if (png_get_rowbytes(pPng, pInfo) != static_cast<png_size_t>(nWidth) * 4)
    {
        png_destroy_read_struct(&pPng, &pInfo, nullptr);
        return false;
    }
    ppRows = new png_bytep[nHeight];
    for (int i = 0; i < nHeight; ++i)
    {
        // Rows point straight into pOut, so no second copy is needed; at width 100, row 2 starts
        // at byte 800.
        ppRows[i] = pOut + static_cast<std::size_t>(i) * nWidth * 4;
    }
    png_read_image(pPng, ppRows);
    // Reads the chunks after the pixels. An error here still jumps to the failure branch, although
    // every row has been decoded.
    png_read_end(pPng, nullptr);
    png_destroy_read_struct(&pPng, &pInfo, nullptr);
    delete[] ppRows;
    return true;
}

// On failure pOut may hold part of a PNG; encodePng() clears it.
bool encodeRgba(const unsigned char* pRgba, int nWidth, int nHeight, std::vector<unsigned char>* pOut)
{
    png_structp pPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failError, silentWarning);
    if (pPng == nullptr)
    {
        return false;
    }
    png_infop pInfo = png_create_info_struct(pPng);
    if (pInfo == nullptr)
    {
        png_destroy_write_struct(&pPng, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(pPng)))
    {
        png_destroy_write_struct(&pPng, &pInfo);
        return false;
    }
    png_set_write_fn(pPng, pOut, writeToVector, flushNothing);
    png_set_IHDR(pPng, pInfo, nWidth, nHeight, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(pPng, pInfo);
    for (int i = 0; i < nHeight; ++i)
    {
        png_write_row(pPng, const_cast<png_bytep>(pRgba + static_cast<std::size_t>(i) * nWidth * 4));
    }
    png_write_end(pPng, nullptr);
    png_destroy_write_struct(&pPng, &pInfo);
    return true;
}

} // namespace

Image* Image::create()
{
    Image* pImage = new Image();
    pImage->autorelease();
    return pImage;
}

// Writes the three outputs only on success. The minimum of 33 bytes is the 8-byte signature plus
// the whole IHDR chunk: 4 length, 4 type, 13 data and 4 checksum. All fixed offsets below lie
// inside it.
bool Image::readPngHeader(const unsigned char* pData, std::size_t nLen, int& nWidth, int& nHeight,
                          PixelFormat& eFormat)
{
    // Signature, then the IHDR chunk: length, "IHDR", width, height, depth, colour type.
    if (pData == nullptr || nLen < 33 || std::memcmp(pData, PNG_SIGNATURE, 8) != 0 ||
        std::memcmp(pData + 12, "IHDR", 4) != 0 || readBigEndian32(pData + 8) != 13)
    {
        return false;
    }
    uint32_t nW = readBigEndian32(pData + 16);
    uint32_t nH = readBigEndian32(pData + 20);
    // Checked while still unsigned, so a side above the int range is refused instead of turning
    // negative in the casts below.
    if (nW == 0 || nH == 0 || nW > static_cast<uint32_t>(MAX_SIDE) || nH > static_cast<uint32_t>(MAX_SIDE))
    {
        return false;
    }
    int nColorType = pData[25];
    switch (nColorType)
    {
        case 0:
            eFormat = PixelFormat::I8;
            break;
        case 2:
            eFormat = PixelFormat::RGB888;
            break;
        case 4:
            eFormat = PixelFormat::AI88;
            break;
        case 6:
            eFormat = PixelFormat::RGBA8888;
            break;
        case 3:
        {
            // A palette picture has alpha only when a transparency chunk precedes its data.
            eFormat = PixelFormat::RGB888;
            std::size_t nPos = 33;
            // Each step needs the 8 bytes of chunk length and type. A file that ends early just
            // stops the search and keeps RGB888.
            while (nPos + 8 <= nLen)
            {
                uint32_t nChunk = readBigEndian32(pData + nPos);
                if (std::memcmp(pData + nPos + 4, "tRNS", 4) == 0)
                {
                    eFormat = PixelFormat::RGBA8888;
                    break;
                }
                // The loop condition guarantees that nLen - nPos - 8 does not wrap. A chunk
                // claiming more data than remains ends the search.
                if (std::memcmp(pData + nPos + 4, "IDAT", 4) == 0 || nChunk > nLen - nPos - 8)
                {
                    break;
                }
                // Skips length, type and checksum (12 bytes) plus the data: a 768-byte chunk at 33
                // leads to the next one at 813.
                nPos += 12 + static_cast<std::size_t>(nChunk);
            }
            break;
        }
        default:
            return false;
    }
    nWidth = static_cast<int>(nW);
    nHeight = static_cast<int>(nH);
    return true;
}

bool Image::initWithImageFile(const std::string& strPath)
{
    Data data = FileUtils::getInstance()->getDataFromFile(strPath);
    if (data.isNull())
    {
        return false;
    }
    if (!initWithImageData(data.getBytes(), data.getSize()))
    {
        return false;
    }
    // Set only after a successful load, so a failed one keeps the earlier path and picture.
    m_strPath = strPath;
    return true;
}

bool Image::initWithImageData(const unsigned char* pData, std::size_t nLen)
{
    int nWidth = 0;
    int nHeight = 0;
    PixelFormat eFormat = PixelFormat::NONE;
    if (!readPngHeader(pData, nLen, nWidth, nHeight, eFormat))
    {
        return false;
    }
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_eFormat = eFormat;
    m_vecEncoded.assign(pData, pData + nLen);
    // Pixels of an earlier picture must go, since decode() returns at once while any are present.
    // The failure flag is reset for the same reason: the new bytes deserve their own attempt.
    m_vecPixels.clear();
    m_bDecodeFailed = false;
    return true;
}

// Extra bytes past nWidth * nHeight * 4 are ignored; a 10 x 10 picture needs at least 400. Nothing
// changes when the input is refused.
bool Image::initWithRawData(const unsigned char* pData, std::size_t nLen, int nWidth, int nHeight)
{
    if (pData == nullptr || nWidth <= 0 || nHeight <= 0 || nWidth > MAX_SIDE || nHeight > MAX_SIDE ||
        nLen < static_cast<std::size_t>(nWidth) * nHeight * 4)
    {
        return false;
    }
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_eFormat = PixelFormat::RGBA8888;
    m_vecEncoded.clear();
    m_vecPixels.assign(pData, pData + static_cast<std::size_t>(nWidth) * nHeight * 4);
    m_bDecodeFailed = false;
    return true;
}

// Moves the picture from encoded to decoded form, at most once per loaded picture. Decoding goes
// into a local buffer, so a failure never leaves half-filled pixels in the member.
bool Image::decode()
{
    if (!m_vecPixels.empty())
    {
        return true;
    }
    if (m_bDecodeFailed || m_vecEncoded.empty())
    {
        return false;
    }
    std::vector<unsigned char> vecPixels(static_cast<std::size_t>(m_nWidth) * m_nHeight * 4);
    if (!decodeRgba(m_vecEncoded.data(), m_vecEncoded.size(), vecPixels.data(), m_nWidth, m_nHeight))
    {
        // Remembered so that later calls fail at once instead of decoding the same bad bytes
        // again.
        m_bDecodeFailed = true;
        return false;
    }
    m_vecPixels.swap(vecPixels);
    m_vecEncoded.clear();
    // clear() alone would keep the capacity, so this asks for the memory back.
    m_vecEncoded.shrink_to_fit();
    return true;
}

// The pointer refers to the image's own buffer; loading another picture into this image
// invalidates it.
const unsigned char* Image::getData()
{
    return decode() ? m_vecPixels.data() : nullptr;
}

std::size_t Image::getDataLen()
{
    return decode() ? m_vecPixels.size() : 0;
}

Image* Image::joinSideBySide(const std::vector<Image*>& vecParts, int nMaxWidth)
{
    if (vecParts.empty())
    {
        return nullptr;
    }
    long long nWidth = 0;
    int nHeight = vecParts.front() != nullptr ? vecParts.front()->getHeight() : 0;
    for (Image* pPart : vecParts)
    {
        // The cheap checks come first, so a part of the wrong format or height is not decoded.
        // getData() decodes each part here, and the copy loop below then reuses the stored pixels.
        if (pPart == nullptr || pPart->getRenderFormat() != PixelFormat::RGBA8888 ||
            pPart->getHeight() != nHeight || pPart->getData() == nullptr)
        {
            return nullptr;
        }
        nWidth += pPart->getWidth();
    }
    if (nWidth > nMaxWidth || nWidth > MAX_SIDE)
    {
        return nullptr;
    }
    std::vector<unsigned char> vecPixels;
    vecPixels.reserve(static_cast<std::size_t>(nWidth) * nHeight * 4);
    // Output rows must be contiguous, so each one takes a slice from every part in turn: widths 2
    // and 3 give 8 + 12 = 20 bytes per row.
    for (int nRow = 0; nRow < nHeight; ++nRow)
    {
        for (Image* pPart : vecParts)
        {
            const unsigned char* pRow =
                pPart->getData() + static_cast<std::size_t>(nRow) * pPart->getWidth() * 4;
            vecPixels.insert(vecPixels.end(), pRow, pRow + static_cast<std::size_t>(pPart->getWidth()) * 4);
        }
    }
    Image* pJoined = create();
    // The result needs no test: the parts have already proved the sizes positive and within
    // MAX_SIDE.
    pJoined->initWithRawData(vecPixels.data(), vecPixels.size(), static_cast<int>(nWidth), nHeight);
    return pJoined;
}

std::vector<unsigned char> Image::encodePng(const unsigned char* pRgba, int nWidth, int nHeight)
{
    std::vector<unsigned char> vecOut;
    if (pRgba == nullptr || nWidth <= 0 || nHeight <= 0 || !encodeRgba(pRgba, nWidth, nHeight, &vecOut))
    {
        vecOut.clear();
    }
    return vecOut;
}

bool Image::saveToFile(const std::string& strPath)
{
    const unsigned char* pPixels = getData();
    return pPixels != nullptr && savePng(pPixels, m_nWidth, m_nHeight, strPath);
}

bool Image::savePng(const unsigned char* pRgba, int nWidth, int nHeight, const std::string& strPath)
{
    std::vector<unsigned char> vecPng = encodePng(pRgba, nWidth, nHeight);
    if (vecPng.empty() || strPath.empty())
    {
        return false;
    }
    std::string::size_type nSlash = strPath.find_last_of('/');
    // Without a slash, or with the only one at the start, there is no folder to create. For
    // "a/b/c.png" the folder is "a/b".
    if (nSlash != std::string::npos && nSlash > 0 &&
        !FileUtils::getInstance()->createDirectory(strPath.substr(0, nSlash)))
    {
        return false;
    }
    return FileUtils::getInstance()->writeDataToFile(Data(std::move(vecPng)), strPath);
}

} // namespace engine
