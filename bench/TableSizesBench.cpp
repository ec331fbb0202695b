// The start-up load of every table of res/ at the sizes a live game ships (10,000
// questions, 1,000 cards, 2,000 stages, ...), in milliseconds, and the peak memory the load
// adds (resident-set high-water mark of a child process that loads once). Arg 10 loads ten
// times those sizes to show how the load scales.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "TableDataMgr.h"
#include "engine/FileUtils.h"

namespace {

// Rows per file; a file not named keeps its sample rows.
const std::map<std::string, int>& RealisticRows()
{
    static const std::map<std::string, int> s_map = {
        {"answer", 10000}, {"answertext", 8000}, {"answerimage", 2000}, {"answertest", 200},
        {"carddata", 400}, {"monsterdata", 600}, {"cardjinjie", 400}, {"scenedate", 2000}, {"scenemap", 200},
        {"skilldate", 2000}, {"SkillEffect", 2000}, {"buff", 500}, {"talentdate", 300},
        {"item", 2000}, {"equip", 1000}, {"equipqianghua", 100}, {"equipqianghua_need", 100},
        {"EffectCombin", 2000}, {"Action", 300}, {"BindPos", 100}, {"Shake", 50}, {"StandUI", 100},
        {"shopitem", 1000}, {"task", 500}, {"taskcount", 100}, {"topprize", 300}, {"mail", 100},
        {"textconfig", 3000}, {"Prompt", 500}, {"ServerErrorTxt", 300}, {"UIConfig", 200}, {"UIImage", 200},
        {"sounddata", 300}, {"Randomname", 1200}, {"Newbie", 300}, {"NewbieContion", 200}, {"Plot", 500},
        {"playerdate", 100}, {"taskexp", 100}, {"goldconsume", 100}, {"cardexp", 100}, {"Config", 450},
    };
    return s_map;
}

std::vector<std::string> SplitLines(const std::string& strAll)
{
    std::vector<std::string> vLines;
    for (size_t nPos = 0; nPos < strAll.size();)
    {
        size_t nEnd = strAll.find("\r\n", nPos);
        if (nEnd == std::string::npos)
            nEnd = strAll.size();
        vLines.push_back(strAll.substr(nPos, nEnd - nPos));
        nPos = nEnd + 2;
    }
    return vLines;
}

// A copy of res/ in a temporary folder with each named file grown to its rows (times the
// factor): the sample rows repeated under the ids 1 to n, the id being every sample file's
// first column.
class CSizedResources
{
public:
    explicit CSizedResources(int nFactor)
    {
        namespace fs = std::filesystem;
        const char* szBase = std::getenv("TMPDIR");
        std::string strPattern = std::string(szBase != nullptr && *szBase ? szBase : "/tmp") + "/tablesizes.XXXXXX";
        if (mkdtemp(strPattern.data()) == nullptr)
            return;
        m_strRoot = strPattern;
        fs::path source = fs::path(BENCH_SOURCE_DIR) / "res";
        fs::create_directories(fs::path(m_strRoot) / "Data");
        fs::copy_file(source / "ChannelConfig.tab", fs::path(m_strRoot) / "ChannelConfig.tab");
        for (const auto& entry : fs::directory_iterator(source / "Data"))
        {
            auto it = RealisticRows().find(entry.path().stem().string());
            int nRows = it == RealisticRows().end() ? 0 : it->second * nFactor;
            Write(entry.path().string(), m_strRoot + "/Data/" + entry.path().filename().string(), nRows);
        }
    }
    ~CSizedResources()
    {
        std::error_code ec;
        if (!m_strRoot.empty())
            std::filesystem::remove_all(m_strRoot, ec);
    }
    const std::string& GetRoot() const { return m_strRoot; }
    size_t GetBytes() const { return m_nBytes; }

private:
    void Write(const std::string& strIn, const std::string& strOut, int nRows)
    {
        std::ifstream in(strIn, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string strAll = text.str();
        std::vector<std::string> vLines = SplitLines(strAll);
        std::string strSized;
        if (nRows <= 0 || vLines.size() < 3)
        {
            strSized = strAll;
        }
        else
        {
            strSized = vLines[0] + "\r\n" + vLines[1] + "\r\n";
            for (int n = 0; n < nRows; ++n)
            {
                const std::string& strRow = vLines[2 + n % (vLines.size() - 2)];
                size_t nTab = strRow.find('\t');
                strSized += std::to_string(n + 1) + (nTab == std::string::npos ? "" : strRow.substr(nTab)) + "\r\n";
            }
        }
        std::ofstream out(strOut, std::ios::binary);
        out << strSized;
        m_nBytes += strSized.size();
    }

    std::string m_strRoot;
    size_t m_nBytes = 0;
};

void LoadAll()
{
    CTableDataMgr::m_pInstance = new CTableDataMgr();
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    pTables->ReadFirstGameConfig();
    pTables->ReadVersionConfig();
    pTables->ReadAhead();
    pTables->ReadFirstGameConfig();
    pTables->ReadTextConfig();
    pTables->ReadAllTable();
    benchmark::DoNotOptimize(pTables->GetDataCount(TABLE_QUESTION));
}

long ReadStatusKb(const char* szKey)
{
    std::ifstream status("/proc/self/status");
    std::string strLine;
    size_t nKey = std::strlen(szKey);
    while (std::getline(status, strLine))
    {
        if (strLine.compare(0, nKey, szKey) == 0)
            return std::atol(strLine.c_str() + nKey);
    }
    return -1;
}

// The resident memory that one whole load adds at its peak, in MB, measured in a child so
// that nothing freed by an earlier load is reused; -1 when it cannot be measured.
double PeakLoadMegabytes()
{
    int fd[2];
    if (pipe(fd) != 0)
        return -1.0;
    pid_t pid = fork();
    if (pid < 0)
    {
        close(fd[0]);
        close(fd[1]);
        return -1.0;
    }
    if (pid == 0)
    {
        close(fd[0]);
        // Hands free heap pages back first, so that the load cannot hide in memory an earlier
        // step freed; then resets the high-water mark to the present resident size.
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        long nBase = ReadStatusKb("VmRSS:");
        LoadAll();
        long nPeak = ReadStatusKb("VmHWM:");
        long nAdded = nBase >= 0 && nPeak >= 0 ? nPeak - nBase : -1;
        ssize_t nWritten = write(fd[1], &nAdded, sizeof(nAdded));
        _exit(nWritten == static_cast<ssize_t>(sizeof(nAdded)) ? 0 : 1);
    }
    close(fd[1]);
    long nAdded = -1;
    if (read(fd[0], &nAdded, sizeof(nAdded)) != static_cast<ssize_t>(sizeof(nAdded)))
        nAdded = -1;
    close(fd[0]);
    int nStatus = 0;
    waitpid(pid, &nStatus, 0);
    return nAdded < 0 ? -1.0 : static_cast<double>(nAdded) / 1024.0;
}

void BM_StartUpTableLoadRealisticSizes(benchmark::State& state)
{
    CSizedResources resources(static_cast<int>(state.range(0)));
    engine::FileUtils::getInstance()->setResourceRoot(resources.GetRoot());
    engine::FileUtils::getInstance()->setSearchPaths({resources.GetRoot()});
    double fPeak = PeakLoadMegabytes();
    for (auto _ : state) {
        LoadAll();
        CTableDataMgr::DestroyInstance();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * resources.GetBytes());
    state.counters["file_MB"] = static_cast<double>(resources.GetBytes()) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = fPeak;
    engine::FileUtils::destroyInstance();
}
BENCHMARK(BM_StartUpTableLoadRealisticSizes)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
