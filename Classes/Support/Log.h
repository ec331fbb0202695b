#ifndef CLASSES_LOG_H
#define CLASSES_LOG_H

#include <atomic>
#include <cstdarg>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/AppendFile.h"

// The client's one log. Callers compose a line on their own thread; it is queued under a mutex
// and echoed to the console (engine/Console.h), and the log's writer thread appends queued lines to the file,
// opening and closing it once per pass. Line: level tag, local time
// "%-4d-%02d-%02d %02d:%02d:%02d ", the text, a line feed. Any thread may write.
class Log
{
public:
    static constexpr size_t MAX_QUEUED_LINES = 10000; // the oldest lines are dropped beyond this
    static constexpr int MAX_LINES_PER_PASS = 300;
    static constexpr long long MAX_FILE_BYTES = 314572800; // a file this large is started anew
    static constexpr size_t MAX_TEXT_BYTES = 8191;

    Log();
    virtual ~Log(); // StopLog

    // Keeps the path (a device path such as "/sdcard/..." lands in the data folder) and creates
    // its folder (mode 0775) when missing. Returns true.
    bool Init(const char* szPath);
    // Clears the stopped flag and starts the writer thread (once).
    void StartLog();
    // Sets the stopped flag, joins the writer, then writes what is still queued on its own file
    // handle (nothing when the file does not open). Safe to call again.
    void StopLog();
    bool IsStopped() const { return m_bStopped.load(); }

    // printf-style lines with formats written in code; ignored while stopped or for an empty
    // format. The formatted text is cut at 8,191 bytes (on a UTF-8 character boundary).
    void WriteDebugLog(const char* szFormat, ...) __attribute__((format(printf, 2, 3)));
    void WriteInfoLog(const char* szFormat, ...) __attribute__((format(printf, 2, 3)));
    void WriteWarningLog(const char* szFormat, ...) __attribute__((format(printf, 2, 3)));
    void WriteErrorLog(const char* szFormat, ...) __attribute__((format(printf, 2, 3)));
    // The same for a ready text, which is written unchanged and never read as a format.
    void WriteDebugLog(const std::string& strText);
    void WriteInfoLog(const std::string& strText);
    void WriteWarningLog(const std::string& strText);
    void WriteErrorLog(const std::string& strText);

    // Queues one composed line (with its line feed) and echoes it to the console.
    void WriteLog(const std::string& strLine);

    // One writer pass: opens the file (deleting it first when it has reached MAX_FILE_BYTES),
    // writes up to MAX_LINES_PER_PASS queued lines, closes it. Returns the lines written, or -1
    // when the file did not open (the lines stay queued). Run by the writer thread.
    int WriteLogFile();

    const std::string& GetPath() const { return m_strPath; }
    size_t GetQueuedCount();

    // The log that was started last and is still running, or null. For code below the root
    // managers (the checked formatter) that must report a fault.
    static Log* Current();

private:
    void WriteText(const char* szTag, const std::string& strText);
    void WriteFormatted(const char* szTag, const char* szFormat, va_list args);
    static std::string ComposeLine(const char* szTag, const char* pText, size_t nLength);
    engine::AppendFile OpenLogFile();
    void WriteDroppedNotice(engine::AppendFile& file);
    bool PopLine(std::string& strLine);
    void Run();

    std::string m_strPath;
    std::deque<std::string> m_listLines;
    std::mutex m_mutex;
    std::thread m_thread;
    std::atomic<bool> m_bStopped;
    unsigned long long m_nDropped; // guarded by m_mutex

    // Writer-side state (the writer thread, or StopLog after the join).
    bool m_bOpenFailReported;
    long long m_nNextOpenMs;
    long long m_nOpenDelayMs;

    static std::atomic<Log*> s_pCurrent;
};

#endif
