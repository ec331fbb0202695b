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
#include <fstream>
#include <map>
#include <string>

#include "engine/FileUtils.h"
#include "tables/TableDataMgr.h"

#include "ScaledResources.h"

namespace
{

// Rows per file; a file not named keeps its sample rows.
const std::map<std::string, int>& RealisticRows()
{
    static const std::map<std::string, int> s_map = {
        {"answer", 10000},
        {"answertext", 8000},
        {"answerimage", 2000},
        {"answertest", 200},
        {"carddata", 400},
        {"monsterdata", 600},
        {"cardjinjie", 400},
        {"scenedate", 2000},
        {"scenemap", 200},
        {"skilldate", 2000},
        {"SkillEffect", 2000},
        {"buff", 500},
        {"talentdate", 300},
        {"item", 2000},
        {"equip", 1000},
        {"equipqianghua", 100},
        {"equipqianghua_need", 100},
        {"EffectCombin", 2000},
        {"Action", 300},
        {"BindPos", 100},
        {"Shake", 50},
        {"StandUI", 100},
        {"shopitem", 1000},
        {"task", 500},
        {"taskcount", 100},
        {"topprize", 300},
        {"mail", 100},
        {"textconfig", 3000},
        {"Prompt", 500},
        {"ServerErrorTxt", 300},
        {"UIConfig", 200},
        {"UIImage", 200},
        {"sounddata", 300},
        {"Randomname", 1200},
        {"Newbie", 300},
        {"NewbieContion", 200},
        {"Plot", 500},
        {"playerdate", 100},
        {"taskexp", 100},
        {"goldconsume", 100},
        {"cardexp", 100},
        {"Config", 450},
    };
    return s_map;
}

void LoadAll()
{
    benchmark::DoNotOptimize(LoadAllTables()->GetDataCount(TABLE_QUESTION));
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

struct SLoadMemory
{
    double fPeak = -1.0; // MB the load adds at its peak
    double fKept = -1.0; // MB still held once the load is over (the tables themselves)
};

// The resident memory that one whole load adds, in MB, measured in a child so that
// nothing freed by an earlier load is reused; -1 when it cannot be measured.
SLoadMemory LoadMegabytes()
{
    int fd[2];
    if (pipe(fd) != 0)
        return SLoadMemory();
    pid_t pid = fork();
    if (pid < 0)
    {
        close(fd[0]);
        close(fd[1]);
        return SLoadMemory();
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
        malloc_trim(0);
        long nNow = ReadStatusKb("VmRSS:");
        long nAdded[2] = {nBase >= 0 && nPeak >= 0 ? nPeak - nBase : -1,
                          nBase >= 0 && nNow >= 0 ? nNow - nBase : -1};
        ssize_t nWritten = write(fd[1], nAdded, sizeof(nAdded));
        _exit(nWritten == static_cast<ssize_t>(sizeof(nAdded)) ? 0 : 1);
    }
    close(fd[1]);
    long nAdded[2] = {-1, -1};
    if (read(fd[0], nAdded, sizeof(nAdded)) != static_cast<ssize_t>(sizeof(nAdded)))
        nAdded[0] = nAdded[1] = -1;
    close(fd[0]);
    int nStatus = 0;
    waitpid(pid, &nStatus, 0);
    SLoadMemory memory;
    memory.fPeak = nAdded[0] < 0 ? -1.0 : static_cast<double>(nAdded[0]) / 1024.0;
    memory.fKept = nAdded[1] < 0 ? -1.0 : static_cast<double>(nAdded[1]) / 1024.0;
    return memory;
}

void BM_StartUpTableLoadRealisticSizes(benchmark::State& state)
{
    const int nFactor = static_cast<int>(state.range(0));
    CScaledResources resources(
        [nFactor](const std::string& strName)
        {
            auto it = RealisticRows().find(strName);
            return it == RealisticRows().end() ? 0 : it->second * nFactor;
        });
    engine::FileUtils::getInstance()->setResourceRoot(resources.GetRoot());
    engine::FileUtils::getInstance()->setSearchPaths({resources.GetRoot()});
    // Measured once per size, before this process has loaded any tables at that size: a child
    // forked later inherits the heap that the timed loads freed, and refaulting its pages
    // would count the allocator's leftovers rather than the tables.
    static std::map<int, SLoadMemory> s_mapMemory;
    auto itMemory = s_mapMemory.find(nFactor);
    if (itMemory == s_mapMemory.end())
        itMemory = s_mapMemory.emplace(nFactor, LoadMegabytes()).first;
    const SLoadMemory memory = itMemory->second;
    // Start-up is the load alone: the client never frees its tables while it runs.
    for (auto _ : state)
    {
        LoadAll();
        state.PauseTiming();
        CTableDataMgr::DestroyInstance();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * resources.GetBytes());
    state.counters["file_MB"] = static_cast<double>(resources.GetBytes()) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = memory.fPeak;
    state.counters["kept_MB"] = memory.fKept;
    engine::FileUtils::destroyInstance();
}
BENCHMARK(BM_StartUpTableLoadRealisticSizes)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
