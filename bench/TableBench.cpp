// (1) The tab reader over a generated 50 MB table beside a plain memchr scan of the same
// bytes (both count the 50 MB per iteration, so their MB/s compare directly).
// (2) The start-up load of every table of res/, each scaled up to thousands of rows.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CSV.h"
#include "KeyLoader.h"
#include "TableDataMgr.h"
#include "engine/FileUtils.h"

namespace {

const size_t kTableSize = 50u * 1024 * 1024;

// A card-table-like file: line 0, the names, then rows of ids, texts, numbers and lists.
const std::string& BigTable()
{
    static const std::string s_strText = [] {
        std::string strText = "#\t#\t#\t#\t#\t#\t#\t#\r\nID\tname\tattr\tdata1\tdata2\torigin\tFile\texplain\r\n";
        strText.reserve(kTableSize + 256);
        char row[256];
        for (unsigned n = 1; strText.size() < kTableSize; ++n) {
            int len = std::snprintf(row, sizeof(row), "%u\tcard_%u\t%u\t%u.%u\t%u\t%u|%u|%u\tArmature/c%u.ExportJson\t"
                                    "a card of the %u line\r\n", n, n, n % 3 + 1, n * 37 % 9973, n % 100, n * 11 % 5000,
                                    1000 + n % 50, 1050 + n % 30, 1100 + n % 7, n % 400, n % 12);
            strText.append(row, len);
        }
        return strText;
    }();
    return s_strText;
}

void BM_TabReaderParse(benchmark::State& state)
{
    const std::string& strText = BigTable();
    for (auto _ : state) {
        CSV csv;
        csv.Parse(strText.data(), strText.size());
        benchmark::DoNotOptimize(csv.GetRowCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * strText.size());
}
BENCHMARK(BM_TabReaderParse)->Unit(benchmark::kMillisecond);

// Rows, cells and names, then every cell of every row read once by name, as a table does.
void BM_TabReaderReadByName(benchmark::State& state)
{
    const std::string& strText = BigTable();
    const char* szNames[] = {"ID", "name", "attr", "data1", "data2", "origin", "File", "explain"};
    for (auto _ : state) {
        CKeyLoader loader;
        loader.InitFromText(strText.data(), strText.size(), 1, '\t');
        long long nSum = 0;
        for (int nRow = 2; nRow < loader.GetRowCount(); ++nRow) {
            nSum += loader.GetInt(nRow, szNames[0]) + loader.GetInt(nRow, szNames[2]);
            nSum += static_cast<long long>(loader.GetFloat(nRow, szNames[3]) + loader.GetFloat(nRow, szNames[4]));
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
    for (auto _ : state) {
        size_t nHits = 0;
        for (char c : {'\r', '\t'}) {
            const char* p = strText.data();
            const char* pEnd = p + strText.size();
            while ((p = static_cast<const char*>(std::memchr(p, c, pEnd - p))) != nullptr) {
                ++nHits;
                ++p;
            }
        }
        benchmark::DoNotOptimize(nHits);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * strText.size());
}
BENCHMARK(BM_MemchrScan)->Unit(benchmark::kMillisecond);

// A copy of every data file of res/ in a temporary folder, each with its sample rows
// repeated to nRows rows under the ids 1 to nRows (the id is the first column of every
// sample file), so that cross-table look-ups still find records.
class CScaledResources
{
public:
    explicit CScaledResources(int nRows)
    {
        namespace fs = std::filesystem;
        const char* szBase = std::getenv("TMPDIR");
        std::string strPattern = std::string(szBase != nullptr && *szBase ? szBase : "/tmp") + "/tablebench.XXXXXX";
        if (mkdtemp(strPattern.data()) == nullptr)
            return;
        m_strRoot = strPattern;
        fs::path source = fs::path(BENCH_SOURCE_DIR) / "res";
        fs::create_directories(fs::path(m_strRoot) / "Data");
        std::vector<fs::path> vFiles = {source / "ChannelConfig.tab"};
        for (const auto& entry : fs::directory_iterator(source / "Data"))
            vFiles.push_back(entry.path());
        for (const fs::path& file : vFiles)
        {
            std::string strRelative = fs::relative(file, source).string();
            Scale(file.string(), m_strRoot + "/" + strRelative, nRows);
        }
    }
    ~CScaledResources()
    {
        std::error_code ec;
        if (!m_strRoot.empty())
            std::filesystem::remove_all(m_strRoot, ec);
    }
    const std::string& GetRoot() const { return m_strRoot; }
    size_t GetBytes() const { return m_nBytes; }

private:
    void Scale(const std::string& strIn, const std::string& strOut, int nRows)
    {
        std::ifstream in(strIn, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> vLines;
        std::string strAll = text.str();
        for (size_t nPos = 0; nPos < strAll.size();)
        {
            size_t nEnd = strAll.find("\r\n", nPos);
            if (nEnd == std::string::npos)
                nEnd = strAll.size();
            vLines.push_back(strAll.substr(nPos, nEnd - nPos));
            nPos = nEnd + 2;
        }
        if (vLines.size() < 3)
            return;
        std::string strScaled = vLines[0] + "\r\n" + vLines[1] + "\r\n";
        for (int n = 0; n < nRows; ++n)
        {
            const std::string& strRow = vLines[2 + n % (vLines.size() - 2)];
            strScaled += std::to_string(n + 1) + strRow.substr(strRow.find('\t')) + "\r\n";
        }
        std::ofstream out(strOut, std::ios::binary);
        out << strScaled;
        m_nBytes += strScaled.size();
    }

    std::string m_strRoot;
    size_t m_nBytes = 0;
};

void BM_StartUpTableLoad(benchmark::State& state)
{
    CScaledResources resources(static_cast<int>(state.range(0)));
    engine::FileUtils::getInstance()->setResourceRoot(resources.GetRoot());
    engine::FileUtils::getInstance()->setSearchPaths({resources.GetRoot()});
    for (auto _ : state) {
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
        pTables->ReadFirstGameConfig();
        pTables->ReadVersionConfig();
        pTables->ReadAhead();
        pTables->ReadFirstGameConfig();
        pTables->ReadTextConfig();
        pTables->ReadAllTable();
        benchmark::DoNotOptimize(pTables->GetDataCount(TABLE_CARD));
        CTableDataMgr::DestroyInstance();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * resources.GetBytes());
    state.counters["MB"] = static_cast<double>(resources.GetBytes()) / (1024.0 * 1024.0);
    engine::FileUtils::destroyInstance();
}
BENCHMARK(BM_StartUpTableLoad)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
