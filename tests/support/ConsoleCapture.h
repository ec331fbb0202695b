#pragma once

#include <mutex>
#include <string>

#include "engine/Console.h"

namespace testsupport
{

// Takes every console text while it lives (from any thread) and puts the previous sink back
// when it goes away.
class ConsoleCapture
{
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::string text() const;
    // The text so far, leaving the capture empty.
    std::string take();

private:
    mutable std::mutex m_mutex;
    std::string m_strText;
    engine::ConsoleSink m_previous;
};

} // namespace testsupport
