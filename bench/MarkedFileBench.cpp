// Decoding a 10 MB marked resource file: the whole decode, its FastLZ and AES
// stages alone, and memcpy of the same content for scale. Every benchmark counts
// the 10 MB of content per iteration, so the MB/s figures compare directly.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "Support/AES.h"

namespace
{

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
            char row[96];
            int len = std::snprintf(row, sizeof(row), "%u\tname_%u\t%u\t%u|%u&%u\r\n", n, n * 7 % 1000,
                                    n * 31 % 9973, n % 13, n % 7, n % 5);
            content.insert(content.end(), row, row + len);
            ++n;
        }
        content.resize(kContentSize);

        AES aes;
        marked = content;
        aes.EncodeData(marked);
        payload.assign(marked.begin() + AES::HEADER_LENGTH, marked.end());
        long nPlain = 0;
        std::unique_ptr<char[]> p(aes.Decompress(payload.data(), (int)payload.size(), nPlain));
        plain.assign(p.get(), p.get() + nPlain);
    }
};

const SMarkedFixture& Fixture()
{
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
        state.PauseTiming();
        data = f.marked;
        state.ResumeTiming();
        bool bOk = aes.DecodeData(data);
        benchmark::DoNotOptimize(bOk);
        benchmark::DoNotOptimize(data.data());
    }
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

} // namespace

BENCHMARK(BM_MarkedDecodeWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkedDecodeFastLZStage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkedDecodeAESStage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkedDecodeMemcpyBaseline)->Unit(benchmark::kMillisecond);
