#include "engine/Console.h"

#include <cstdarg>
#include <mutex>

namespace engine
{

namespace
{
std::mutex& consoleMutex()
{
    static std::mutex m;
    return m;
}
ConsoleSink& consoleSink()
{
    static ConsoleSink sink;
    return sink;
}
void writeToStream(FILE* pStream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), pStream);
    std::fflush(pStream);
}
} // namespace

void consoleWrite(const std::string& text)
{
    ConsoleSink sink;
    {
        std::lock_guard<std::mutex> lock(consoleMutex());
        sink = consoleSink();
    }
    // Called outside the lock, so a sink may itself write to the console.
    if (sink)
        sink(text);
    else
        writeToStream(stdout, text);
}

void consolePrintf(const char* szFormat, ...)
{
    if (szFormat == nullptr)
        return;
    va_list args;
    va_start(args, szFormat);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, szFormat, copy);
    va_end(copy);
    std::string text;
    if (n > 0)
    {
        text.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&text[0], text.size(), szFormat, args);
        text.resize(static_cast<size_t>(n));
    }
    va_end(args);
    if (!text.empty())
        consoleWrite(text);
}

ConsoleSink setConsoleSink(ConsoleSink sink)
{
    std::lock_guard<std::mutex> lock(consoleMutex());
    ConsoleSink previous = std::move(consoleSink());
    consoleSink() = std::move(sink);
    return previous;
}

ConsoleSink consoleStreamSink(FILE* pStream)
{
    return [pStream](const std::string& text) { writeToStream(pStream, text); };
}

} // namespace engine
