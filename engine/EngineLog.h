#pragma once

#include <functional>
#include <string>

namespace engine
{

// The engine's own diagnostic lines (not the game's debug log). They go to standard
// error unless a sink is installed; tests install one to read them.
using EngineLogSink = std::function<void(const std::string& line)>;

// Writes one line (a line feed is added). Thread-safe.
void engineLog(const std::string& line);

// Replaces the sink; an empty function restores standard error. Returns the previous one.
EngineLogSink setEngineLogSink(EngineLogSink sink);

} // namespace engine
