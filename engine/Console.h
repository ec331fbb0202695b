#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace engine
{

// The program's console: the lines that the game shows to whoever runs it (not the debug
// log file, not the engine's diagnostics). Standard output unless a sink is installed; the
// desktop program points it at standard error to keep standard output for its own results,
// and tests install one to read the lines.
using ConsoleSink = std::function<void(const std::string& text)>;

// Writes the text as it is (callers end their lines). Thread-safe.
void consoleWrite(const std::string& text);
// printf-style text with a format written in code (never a format taken from data).
void consolePrintf(const char* szFormat, ...) __attribute__((format(printf, 1, 2)));

// Replaces the sink; an empty function restores standard output. Returns the previous one.
ConsoleSink setConsoleSink(ConsoleSink sink);
// A sink that writes every text to the stream and flushes it.
ConsoleSink consoleStreamSink(FILE* pStream);

} // namespace engine
