/*
 * Sends console text through one shared OutputSink, which writes to standard output until
 * setConsoleSink replaces its target. Formatted text is built in full first and then passed to
 * consoleWrite, so each call reaches the sink as one piece.
 */
#include "engine/Console.h"

#include <cstdarg>

#include "engine/OutputSink.h"

namespace engine
{

namespace
{
void writeToStream(FILE* pStream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), pStream);
    std::fflush(pStream);
}
// Never destroyed, so that code running at exit can still write.
OutputSink& consoleSink()
{
    static OutputSink* pSink = new OutputSink([](const std::string& text) { writeToStream(stdout, text); });
    return *pSink;
}
} // namespace

void consoleWrite(const std::string& text)
{
    consoleSink().write(text);
}

void consolePrintf(const char* szFormat, ...)
{
    if (szFormat == nullptr)
        return;
    va_list args;
    va_start(args, szFormat);
    va_list copy;
    va_copy(copy, args);
    // This first pass only measures. It uses up its argument list, hence the copy.
    int n = std::vsnprintf(nullptr, 0, szFormat, copy);
    va_end(copy);
    std::string text;
    if (n > 0)
    {
        // One extra byte for the terminator: "abc" gives n = 3, a buffer of 4, then a cut back to
        // 3.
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
    return consoleSink().replace(std::move(sink));
}

ConsoleSink consoleStreamSink(FILE* pStream)
{
    return [pStream](const std::string& text) { writeToStream(pStream, text); };
}

} // namespace engine
