// (1) The tab reader over a generated 50 MB table beside a plain memchr scan of the same
// bytes (both count the 50 MB per iteration, so their MB/s compare directly), once from a
// copy of the text and once keeping the buffer as a file read hands it over.
// (2) The start-up load of every table of res/, each scaled up to thousands of rows.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "tables/CSV.h"
#include "tables/KeyLoader.h"
#include "tables/TableDataMgr.h"

#include "ScaledResources.h"

namespace
{

const size_t kTableSize = 50u * 1024 * 1024;

// A card-table-like file: line 0, the names, then rows of ids, texts, numbers and lists.
const std::string& BigTable()
{
    static const std::string s_strText = []
    {
        std::string strText =
            "#\t#\t#\t#\t#\t#\t#\t#\r\nID\tname\tattr\tdata1\tdata2\torigin\tFile\texplain\r\n";
        strText.reserve(kTableSize + 256);
        char row[256];
        for (unsigned n = 1; strText.size() < kTableSize; ++n)
        {
            int len = std::snprintf(row, sizeof(row),
                                    "%u\tcard_%u\t%u\t%u.%u\t%u\t%u|%u|%u\tArmature/c%u.ExportJson\t"
                                    "a card of the %u line\r\n",
                                    n, n, n % 3 + 1, n * 37 % 9973, n % 100, n * 11 % 5000, 1000 + n % 50,
                                    1050 + n % 30, 1100 + n % 7, n % 400, n % 12);
            strText.append(row, len);
        }
        return strText;
    }();
    return s_strText;
}

void BM_TabReaderParse(benchmark::State& state)
{
    const std::string& strText = BigTable();
    for (auto _ : state)
    {
        CSV csv;
        csv.Parse(strText.data(), strText.size());
        benchmark::DoNotOptimize(csv.GetRowCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * strText.size());
}
BENCHMARK(BM_TabReaderParse)->Unit(benchmark::kMillisecond);

// As a table reads its file: the reader keeps the file's buffer instead of copying it.
void BM_TabReaderParseOwnedBuffer(benchmark::State& state)
{
    const std::string& strText = BigTable();
    for (auto _ : state)
    {
        state.PauseTiming();
        std::vector<unsigned char> vText(strText.begin(), strText.end());
        state.ResumeTiming();
        CSV csv;
        csv.Parse(std::move(vText));
        benchmark::DoNotOptimize(csv.GetRowCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * strText.size());
}
BENCHMARK(BM_TabReaderParseOwnedBuffer)->Unit(benchmark::kMillisecond);

// Rows, cells and names, then every cell of every row read once by name, as a table does.
void BM_TabReaderReadByName(benchmark::State& state)
{
    const std::string& strText = BigTable();
    const char* szNames[] = {"ID", "name", "attr", "data1", "data2", "origin", "File", "explain"};
    for (auto _ : state)
    {
        CKeyLoader loader;
        loader.InitFromText(strText.data(), strText.size(), 1, '\t');
        long long nSum = 0;
        for (int nRow = 2; nRow < loader.GetRowCount(); ++nRow)
        {
            nSum += loader.GetInt(nRow, szNames[0]) + loader.GetInt(nRow, szNames[2]);
            nSum +=
                static_cast<long long>(loader.GetFloat(nRow, szNames[3]) + loader.GetFloat(nRow, szNames[4]));
            for (const char* szName : {szNames[1], szNames[5], szNames[6], szNames[7]})
                nSum += static_cast<long long>(loader.GetString(nRow, szName).size());
        }
        benchmark::DoNotOptimize(nSum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * strText.size());
}
BENCHMARK(BM_TabReaderReadByName)->Unit(benchmark::kMillisecond);

// The floor: finding every line end and separator with memchr, building nothing.
void BM_MemchrScan(benchmark::State& state)
{
    const std::string& strText = BigTable();
    for (auto _ : state)
    {
        size_t nHits = 0;
        for (char c : {'\r', '\t'})
        {
            const char* p = strText.data();
            const char* pEnd = p + strText.size();
            while ((p = static_cast<const char*>(std::memchr(p, c, pEnd - p))) != nullptr)
            {
                ++nHits;
                ++p;
            }
        }
        benchmark::DoNotOptimize(nHits);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * strText.size());
}
BENCHMARK(BM_MemchrScan)->Unit(benchmark::kMillisecond);

void BM_StartUpTableLoad(benchmark::State& state)
{
    const int nRows = static_cast<int>(state.range(0));
    CScaledResources resources([nRows](const std::string&) { return nRows; });
    engine::FileUtils::getInstance()->setResourceRoot(resources.GetRoot());
    engine::FileUtils::getInstance()->setSearchPaths({resources.GetRoot()});
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(LoadAllTables()->GetDataCount(TABLE_CARD));
        CTableDataMgr::DestroyInstance();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * resources.GetBytes());
    state.counters["MB"] = static_cast<double>(resources.GetBytes()) / (1024.0 * 1024.0);
    engine::FileUtils::destroyInstance();
}
BENCHMARK(BM_StartUpTableLoad)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
