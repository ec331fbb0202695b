#pragma once

#include <string>
#include <vector>

namespace engine
{

// Shows a message box. Headless: the text goes to standard error as
// "MessageBox [<title>]: <msg>" and is recorded for tests.
void MessageBox(const std::string& msg, const std::string& title);

// The message boxes shown so far, oldest first. Thread-safe.
class MessageBoxRecord
{
public:
    struct Entry
    {
        std::string strTitle;
        std::string strMessage;
    };
    static std::vector<Entry> getEntries();
    static std::size_t getCount();
    static void clear();
};

} // namespace engine
