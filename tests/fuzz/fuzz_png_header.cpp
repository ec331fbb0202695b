// The picture header reader on any bytes: a picture it takes has sides of 1 to
// Image::MAX_SIDE, and the image made from the same bytes agrees with it. Small
// pictures are also decoded, which gives their exact number of RGBA bytes or nothing.
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/Image.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    // An exact copy, so a read past the end is an ASan report.
    std::unique_ptr<unsigned char[]> pBytes(new unsigned char[nSize ? nSize : 1]);
    std::memcpy(pBytes.get(), pData, nSize);
    int nWidth = 0;
    int nHeight = 0;
    engine::PixelFormat eFormat = engine::PixelFormat::NONE;
    const bool bHeader = engine::Image::readPngHeader(pBytes.get(), nSize, nWidth, nHeight, eFormat);
    if (bHeader)
        FUZZ_CHECK(nWidth >= 1 && nHeight >= 1 && nWidth <= engine::Image::MAX_SIDE &&
                   nHeight <= engine::Image::MAX_SIDE);

    engine::Image* pImage = new engine::Image();
    const bool bImage = pImage->initWithImageData(pBytes.get(), nSize);
    FUZZ_CHECK(bImage == bHeader);
    if (bImage)
    {
        FUZZ_CHECK(pImage->getWidth() == nWidth && pImage->getHeight() == nHeight);
        FUZZ_CHECK(pImage->getRenderFormat() == eFormat);
        // Decoding a large picture is libpng's work and only costs time here.
        if (static_cast<long long>(nWidth) * nHeight <= (1 << 20))
        {
            const unsigned char* pPixels = pImage->getData();
            if (pPixels)
                FUZZ_CHECK(pImage->getDataLen() == static_cast<size_t>(nWidth) * nHeight * 4);
        }
    }
    pImage->release();
    return 0;
}
