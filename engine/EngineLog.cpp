#include "engine/EngineLog.h"

#include <cstdio>
#include <mutex>

namespace engine
{

namespace
{
std::mutex& logMutex()
{
    static std::mutex m;
    return m;
}
EngineLogSink& logSink()
{
    static EngineLogSink sink;
    return sink;
}
} // namespace

void engineLog(const std::string& line)
{
    EngineLogSink sink;
    {
        std::lock_guard<std::mutex> lock(logMutex());
        sink = logSink();
    }
    if (sink)
    {
        sink(line);
        return;
    }
    std::string text = line;
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

EngineLogSink setEngineLogSink(EngineLogSink sink)
{
    std::lock_guard<std::mutex> lock(logMutex());
    EngineLogSink previous = std::move(logSink());
    logSink() = std::move(sink);
    return previous;
}

} // namespace engine
