#include "engine/EngineLog.h"

#include <cstdio>

#include "engine/OutputSink.h"

namespace engine
{

namespace
{
// Never destroyed, so that code running at exit can still write.
OutputSink& engineSink()
{
    static OutputSink* pSink = new OutputSink(
        [](const std::string& line)
        {
            std::string text = line;
            text += '\n';
            std::fwrite(text.data(), 1, text.size(), stderr);
            std::fflush(stderr);
        });
    return *pSink;
}
} // namespace

void engineLog(const std::string& line)
{
    engineSink().write(line);
}

EngineLogSink setEngineLogSink(EngineLogSink sink)
{
    return engineSink().replace(std::move(sink));
}

} // namespace engine
