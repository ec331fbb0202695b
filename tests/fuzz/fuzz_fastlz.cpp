// The FastLZ decoder on any block and any output bound: it must stay inside both
// buffers and never claim more than it may write. Every input is also compressed
// at both levels and must decompress to itself.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "fastlz.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize < 2 || nSize > (1u << 20))
        return 0;
    // Two bytes of output bound, then the block.
    const int nMaxOut = (pData[0] << 8) | pData[1];
    const uint8_t* pBlock = pData + 2;
    const int nBlock = static_cast<int>(nSize - 2);

    // Exactly sized copies, so a read or write past either end is an ASan report.
    std::unique_ptr<uint8_t[]> pIn(new uint8_t[nBlock ? nBlock : 1]);
    std::memcpy(pIn.get(), pBlock, static_cast<size_t>(nBlock));
    std::unique_ptr<uint8_t[]> pOut(new uint8_t[nMaxOut ? nMaxOut : 1]);
    const int nOut = fastlz_decompress(pIn.get(), nBlock, pOut.get(), nMaxOut);
    FUZZ_CHECK(nOut >= 0 && nOut <= nMaxOut);

    if (nBlock == 0)
        return 0;
    const size_t nSpace = static_cast<size_t>(nBlock) + static_cast<size_t>(nBlock) / 20 + 66;
    std::vector<uint8_t> packed(nSpace);
    std::vector<uint8_t> unpacked(static_cast<size_t>(nBlock));
    std::unique_ptr<uint8_t[]> pShort(new uint8_t[nBlock > 1 ? nBlock - 1 : 1]);
    for (int nLevel = 1; nLevel <= 2; ++nLevel)
    {
        const int nPacked = fastlz_compress_level(nLevel, pIn.get(), nBlock, packed.data());
        FUZZ_CHECK(nPacked > 0 && static_cast<size_t>(nPacked) <= nSpace);
        // An output bound one short of the content must be refused, not overrun.
        const int nShort = fastlz_decompress(packed.data(), nPacked, pShort.get(), nBlock - 1);
        FUZZ_CHECK(nShort == 0);
        const int nBack = fastlz_decompress(packed.data(), nPacked, unpacked.data(), nBlock);
        FUZZ_CHECK(nBack == nBlock);
        FUZZ_CHECK(std::memcmp(unpacked.data(), pIn.get(), static_cast<size_t>(nBlock)) == 0);
    }
    return 0;
}
