#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace engine
{

// One replaceable destination of text that any thread may write to: the engine's diagnostics
// and the program's console each keep one. Without a sink installed, texts go to the default
// writer given at construction.
class OutputSink
{
public:
    using Sink = std::function<void(const std::string& text)>;

    explicit OutputSink(Sink defaultWriter)
        : m_defaultWriter(std::move(defaultWriter))
    {
    }

    // The sink is taken under the lock and called outside it, so a sink may itself write here.
    void write(const std::string& text) const
    {
        Sink sink;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            sink = m_sink;
        }
        (sink ? sink : m_defaultWriter)(text);
    }

    // An empty function restores the default writer. Returns the previous sink.
    Sink replace(Sink sink)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Sink previous = std::move(m_sink);
        m_sink = std::move(sink);
        return previous;
    }

private:
    mutable std::mutex m_mutex;
    Sink m_sink;
    const Sink m_defaultWriter;
};

} // namespace engine
