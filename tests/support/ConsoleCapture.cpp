/*
 * Collects console text by installing a sink that appends to a string, with a mutex guarding that
 * string because writers and readers may be on different threads.
 */
#include "support/ConsoleCapture.h"

namespace testsupport
{

ConsoleCapture::ConsoleCapture()
{
    m_previous = engine::setConsoleSink(
        [this](const std::string& text)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_strText += text;
        });
}

ConsoleCapture::~ConsoleCapture()
{
    engine::setConsoleSink(std::move(m_previous));
}

std::string ConsoleCapture::text() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strText;
}

std::string ConsoleCapture::take()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string strText;
    // Swapping under the lock means no text can arrive between reading and clearing.
    strText.swap(m_strText);
    return strText;
}

} // namespace testsupport
