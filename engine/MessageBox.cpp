/*
 * Keeps each message in one process-wide list behind one mutex and passes it on to the log. List
 * and mutex are function-local statics, built on first use, so a call made during static
 * initialisation also finds them ready.
 */
#include "engine/MessageBox.h"

#include <mutex>

#include "engine/EngineLog.h"

namespace engine
{

namespace
{
std::mutex& recordMutex()
{
    static std::mutex m;
    return m;
}
std::vector<MessageBoxRecord::Entry>& records()
{
    static std::vector<MessageBoxRecord::Entry> entries;
    return entries;
}
} // namespace

void MessageBox(const std::string& msg, const std::string& title)
{
    {
        std::lock_guard<std::mutex> lock(recordMutex());
        records().push_back(MessageBoxRecord::Entry{title, msg});
    }
    // Comes after the lock is released, so writing the log does not hold up readers.
    engineLog("MessageBox [" + title + "]: " + msg);
}

std::vector<MessageBoxRecord::Entry> MessageBoxRecord::getEntries()
{
    std::lock_guard<std::mutex> lock(recordMutex());
    return records();
}

std::size_t MessageBoxRecord::getCount()
{
    std::lock_guard<std::mutex> lock(recordMutex());
    return records().size();
}

void MessageBoxRecord::clear()
{
    std::lock_guard<std::mutex> lock(recordMutex());
    records().clear();
}

} // namespace engine
