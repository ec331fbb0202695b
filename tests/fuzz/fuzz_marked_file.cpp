// The marked-file decoder as the file access runs it (the decode hook), on whole
// files and, so that the fuzzer need not find the mark and its length first, on
// payloads given a correct header. Byte 0 picks what the rest is:
//   0  a whole file, marked or not;
//   1  a payload: FastLZ stream of ciphertext;
//   2  ciphertext: compressed here, so every input reaches the decipher and the
//      padding rule;
//   3  content: encoded and decoded back, which must give the content again.
#include <cstdint>
#include <cstring>
#include <vector>

#include "Support/AES.h"
#include "fastlz.h"
#include "fuzz/FuzzCheck.h"

namespace
{
const char kMark[] = "eqmdxb801898412oxlwii";

std::vector<unsigned char> Marked(const std::vector<unsigned char>& payload)
{
    std::vector<unsigned char> file(kMark, kMark + AES::MARK_LENGTH);
    const uint32_t n = static_cast<uint32_t>(payload.size());
    for (int i = 0; i < 4; ++i)
        file.push_back(static_cast<unsigned char>(n >> (8 * i)));
    file.insert(file.end(), payload.begin(), payload.end());
    return file;
}

// Decodes a marked file: refused (false, emptied) or content no larger than the
// deciphered half of the payload's decompression space.
void DecodeMarked(std::vector<unsigned char>& file)
{
    const size_t nPayload = file.size() - AES::HEADER_LENGTH;
    const bool bOk = AES::DecodeResource(file);
    FUZZ_CHECK(bOk != file.empty());
    FUZZ_CHECK(file.size() <= nPayload * 10 / 2);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize < 2)
        return 0;
    const std::vector<unsigned char> rest(pData + 1, pData + nSize);
    switch (pData[0] % 4)
    {
        case 0:
        {
            std::vector<unsigned char> file(rest);
            AES aes;
            const bool bMarked =
                aes.IsMarkFile(reinterpret_cast<const char*>(file.data()), static_cast<long>(file.size()));
            if (bMarked)
            {
                DecodeMarked(file);
                break;
            }
            // The mark with a length that does not match is refused; anything else passes unchanged.
            if (file.size() >= 21 && std::memcmp(file.data(), "eqmdxb801898412oxlwii", 21) == 0)
            {
                FUZZ_CHECK(!AES::DecodeResource(file));
                FUZZ_CHECK(file.empty());
                break;
            }
            FUZZ_CHECK(AES::DecodeResource(file));
            FUZZ_CHECK(file == rest);
            break;
        }
        case 1:
        {
            std::vector<unsigned char> file = Marked(rest);
            DecodeMarked(file);
            break;
        }
        case 2:
        {
            std::vector<unsigned char> packed(rest.size() * 3 / 2 + 66);
            const int nPacked = fastlz_compress(rest.data(), static_cast<int>(rest.size()), packed.data());
            FUZZ_CHECK(nPacked > 0 && static_cast<size_t>(nPacked) <= packed.size());
            packed.resize(static_cast<size_t>(nPacked));
            std::vector<unsigned char> file = Marked(packed);
            DecodeMarked(file);
            break;
        }
        default:
        {
            std::vector<unsigned char> file(rest);
            AES aes;
            FUZZ_CHECK(aes.EncodeData(file));
            FUZZ_CHECK(
                aes.IsMarkFile(reinterpret_cast<const char*>(file.data()), static_cast<long>(file.size())));
            FUZZ_CHECK(aes.DecodeData(file));
            FUZZ_CHECK(file == rest);
            break;
        }
    }
    return 0;
}
