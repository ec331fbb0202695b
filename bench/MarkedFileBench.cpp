// Decoding a 10 MB marked resource file: the whole decode, its FastLZ and AES
// stages alone, and memcpy of the same content for scale. Every benchmark counts
// the 10 MB of content per iteration, so the MB/s figures compare directly.
// Beside them: the resource cipher's CBC decryption with the AES instructions and
// with the table path, against OpenSSL's AES-192-CBC on the same buffer, and FastLZ
// encoding and decoding of the content at both levels.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <openssl/evp.h>

#include "Support/AES.h"
#include "Support/Rijndael.h"
#include "fastlz.h"

namespace
{

// Measures how fast a marked resource file is decoded and how the time divides between its stages.
// One shared fixture generates the content, encodes it and keeps the input of each stage, so a
// stage can run without the one before it. Decoding runs in the order FastLZ, then AES: the
// payload is decompressed to the plain buffer, which is then decrypted to the content. The cipher
// benchmarks work on the first half of that plain buffer, and the remaining ones run FastLZ or
// memcpy on the content or on text grown from the res/ tables.
const size_t kContentSize = 10u * 1024 * 1024;

struct SMarkedFixture
{
    std::vector<unsigned char> content;
    std::vector<unsigned char> marked;
    std::vector<char> payload; // the FastLZ stream
    std::vector<char> plain;   // ciphertext plus its zero half

    SMarkedFixture()
    {
        // Table-like text: rows of ids, names and numbers.
        content.reserve(kContentSize);
        unsigned n = 1;
        while (content.size() < kContentSize)
        {
            // A row needs far less than 96 bytes, so len is also the number of characters stored.
            // For n = 1 the row is 1, name_7, 31 and 1|1&1, separated by tabs.
            char row[96];
            int len = std::snprintf(row, sizeof(row), "%u\tname_%u\t%u\t%u|%u&%u\r\n", n, n * 7 % 1000,
                                    n * 31 % 9973, n % 13, n % 7, n % 5);
            content.insert(content.end(), row, row + len);
            ++n;
        }
        // The last row usually runs past the limit, and cutting it makes the size exactly the one
        // the throughput figures use.
        content.resize(kContentSize);

        AES aes;
        // EncodeData works in place, so it gets a copy and the content stays available for
        // comparison.
        marked = content;
        aes.EncodeData(marked);
        // The header is skipped because Decompress is given the bare FastLZ stream.
        payload.assign(marked.begin() + AES::HEADER_LENGTH, marked.end());
        long nPlain = 0;
        // The returned array is owned here and released by unique_ptr; its length comes back
        // through nPlain.
        std::unique_ptr<char[]> p(aes.Decompress(payload.data(), (int)payload.size(), nPlain));
        plain.assign(p.get(), p.get() + nPlain);
    }
};

const SMarkedFixture& Fixture()
{
    // Built on the first call and shared afterwards. The benchmarks call this before their loops,
    // so the cost of building stays out of the timings.
    static const SMarkedFixture s_fixture;
    return s_fixture;
}

void BM_MarkedDecodeWhole(benchmark::State& state)
{
    const SMarkedFixture& f = Fixture();
    AES aes;
    std::vector<unsigned char> data;
    for (auto _ : state)
    {
        // DecodeData overwrites its argument, so each iteration needs a new marked copy, made
        // while the clock is stopped.
        state.PauseTiming();
        data = f.marked;
        state.ResumeTiming();
        bool bOk = aes.DecodeData(data);
        benchmark::DoNotOptimize(bOk);
        benchmark::DoNotOptimize(data.data());
    }
    // Compared once after the loop, so the check costs no measured time; it covers the last
    // iteration's result.
    if (data != f.content)
        state.SkipWithError("decoded content differs");
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)kContentSize);
}

void BM_MarkedDecodeFastLZStage(benchmark::State& state)
{
    const SMarkedFixture& f = Fixture();
    AES aes;
    for (auto _ : state)
    {
        long n = 0;
        // The result is allocated and freed within the iteration, so both count towards the
        // stage's time.
        std::unique_ptr<char[]> p(aes.Decompress(f.payload.data(), (int)f.payload.size(), n));
        benchmark::DoNotOptimize(p.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)kContentSize);
}

void BM_MarkedDecodeAESStage(benchmark::State& state)
{
    const SMarkedFixture& f = Fixture();
    AES aes;
    for (auto _ : state)
    {
        long n = 0;
        // Takes the whole plain buffer, zero half included, as the second stage of a decode does.
        std::unique_ptr<char[]> p(aes.Decrypt(f.plain.data(), (long)f.plain.size(), n));
        benchmark::DoNotOptimize(p.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)kContentSize);
}

void BM_MarkedDecodeMemcpyBaseline(benchmark::State& state)
{
    const SMarkedFixture& f = Fixture();
    std::vector<unsigned char> out(kContentSize);
    for (auto _ : state)
    {
        std::memcpy(out.data(), f.content.data(), kContentSize);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)kContentSize);
}

// The AES stage's CBC decryption alone; arg 1 forces the table path.
void BM_CipherCbcDecrypt(benchmark::State& state)
{
    const SMarkedFixture& f = Fixture();
    // Only the ciphertext half is decrypted, and the byte count below uses this size instead of
    // the content size.
    const unsigned nBytes = (unsigned)(f.plain.size() / 2);
    // This switch outlives the function, so it is set back after the loop; otherwise later
    // benchmarks would run on the table path too.
    RijndaelForceTablePath(state.range(0) != 0);
    std::vector<char> out(nBytes);
    for (auto _ : state)
    {
        // A new cipher per iteration makes every pass start from the same chaining state and
        // includes the key setup in the time.
        CRijndael cipher;
        CRijndael::InitKeyIv(cipher);
        cipher.Decrypt(f.plain.data(), out.data(), nBytes, CRijndael::CBC);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    // Read before the switch is reset, so that the counter describes the path this run was set to.
    state.counters["aes_instructions"] = RijndaelUsesAesInstructions() ? 1 : 0;
    RijndaelForceTablePath(false);
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)nBytes);
}

// OpenSSL's AES-192-CBC decryption of the same bytes (a key of its own: only speed counts).
void BM_CipherCbcDecryptOpenSSL(benchmark::State& state)
{
    const SMarkedFixture& f = Fixture();
    const int nBytes = (int)(f.plain.size() / 2);
    std::vector<unsigned char> out(nBytes + 32);
    const unsigned char key[24] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                   13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    const unsigned char iv[16] = {0};
    EVP_CIPHER_CTX* pCtx = EVP_CIPHER_CTX_new();
    for (auto _ : state)
    {
        int nOut = 0;
        // Initialising inside the loop restarts the chain from the IV and counts the key setup, as
        // in the benchmark above.
        EVP_DecryptInit_ex(pCtx, EVP_aes_192_cbc(), nullptr, key, iv);
        // With padding on, the update call would hold back the last block for a final call; with
        // it off, all whole blocks come out here.
        EVP_CIPHER_CTX_set_padding(pCtx, 0);
        EVP_DecryptUpdate(pCtx, out.data(), &nOut, (const unsigned char*)f.plain.data(), nBytes);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    EVP_CIPHER_CTX_free(pCtx);
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)nBytes);
}

// The data files of res/, each grown to 300 rows by repeating its sample rows under new
// ids, one after another: text shaped like the tables a game ships.
const std::vector<unsigned char>& ResTables()
{
    static const std::vector<unsigned char> s_text = []
    {
        std::vector<std::filesystem::path> vFiles;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(BENCH_SOURCE_DIR) / "res/Data"))
            vFiles.push_back(entry.path());
        // Directory order is unspecified, so sorting keeps the text the same from run to run.
        std::sort(vFiles.begin(), vFiles.end());
        std::string strAll;
        for (const auto& file : vFiles)
        {
            std::ifstream in(file, std::ios::binary);
            std::vector<std::string> vLines;
            std::string strLine;
            while (std::getline(in, strLine, '\n'))
            {
                // Lines are split at the line feed, so the carriage return is removed here and a
                // full line ending is added again on output.
                if (!strLine.empty() && strLine.back() == '\r')
                    strLine.pop_back();
                if (!strLine.empty())
                    vLines.push_back(strLine);
            }
            // The first two lines are copied unchanged; sample rows start at the third.
            for (size_t i = 0; i < vLines.size() && i < 2; ++i)
                strAll += vLines[i] + "\r\n";
            for (int n = 0; vLines.size() > 2 && n < 300; ++n)
            {
                // Cycles through the sample rows. With 5 lines there are 3 of them, so n = 4 takes
                // index 2 + 4 % 3 = 3 and gets the id 5.
                const std::string& strRow = vLines[2 + n % (vLines.size() - 2)];
                size_t nTab = strRow.find('\t');
                // Everything before the first tab is replaced by the new id; a row without a tab
                // becomes the id alone.
                strAll +=
                    std::to_string(n + 1) + (nTab == std::string::npos ? "" : strRow.substr(nTab)) + "\r\n";
            }
        }
        return std::vector<unsigned char>(strAll.begin(), strAll.end());
    }();
    return s_text;
}

// FastLZ on the table-like content itself, at level 1 and 2.
void BM_FastLZEncode(benchmark::State& state)
{
    const SMarkedFixture& f = Fixture();
    // The compressor is not told the size of its output buffer, so the buffer must hold the worst
    // case, where data that does not compress grows a little.
    std::vector<unsigned char> out(f.content.size() * 2 + 66);
    int n = 0;
    for (auto _ : state)
    {
        n = fastlz_compress_level((int)state.range(0), f.content.data(), (int)f.content.size(), out.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    // Packed size over original size, so 0.25 means the output is a quarter of the input.
    state.counters["ratio"] = (double)n / (double)f.content.size();
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)kContentSize);
}

void BM_FastLZDecode(benchmark::State& state)
{
    const SMarkedFixture& f = Fixture();
    std::vector<unsigned char> packed(f.content.size() * 2 + 66), out(f.content.size());
    // Cut to the length the compressor returned, because the decoder takes packed.size() as the
    // end of its input.
    packed.resize(
        fastlz_compress_level((int)state.range(0), f.content.data(), (int)f.content.size(), packed.data()));
    for (auto _ : state)
    {
        int n = fastlz_decompress(packed.data(), (int)packed.size(), out.data(), (int)out.size());
        benchmark::DoNotOptimize(n);
        benchmark::ClobberMemory();
    }
    if (out != f.content)
        state.SkipWithError("decoded content differs");
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)kContentSize);
}

// FastLZ on the grown res/ tables, against memcpy of the same bytes.
void BM_FastLZEncodeResTables(benchmark::State& state)
{
    const std::vector<unsigned char>& text = ResTables();
    std::vector<unsigned char> out(text.size() * 2 + 66);
    int n = 0;
    for (auto _ : state)
    {
        n = fastlz_compress_level((int)state.range(0), text.data(), (int)text.size(), out.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["ratio"] = (double)n / (double)text.size();
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
}

// The res/ text has its own size, so it gets its own memcpy baseline.
void BM_MemcpyResTables(benchmark::State& state)
{
    const std::vector<unsigned char>& text = ResTables();
    std::vector<unsigned char> out(text.size());
    for (auto _ : state)
    {
        std::memcpy(out.data(), text.data(), text.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
}

} // namespace

// The argument is the FastLZ level, here and in the two FastLZ benchmarks below.
BENCHMARK(BM_FastLZEncodeResTables)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyResTables)->Unit(benchmark::kMillisecond);
// Argument 0 leaves the choice of path to the cipher.
BENCHMARK(BM_CipherCbcDecrypt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CipherCbcDecryptOpenSSL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FastLZEncode)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FastLZDecode)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkedDecodeWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkedDecodeFastLZStage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkedDecodeAESStage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkedDecodeMemcpyBaseline)->Unit(benchmark::kMillisecond);
