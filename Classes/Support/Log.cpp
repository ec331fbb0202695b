/*
 * Turns messages into tagged, timed lines, holds them in a bounded queue and appends them to a
 * file from a background thread. Callers touch only the queue, under the mutex, and the console;
 * the file work belongs to the writer thread, or to StopLog once that thread has been joined. When
 * the file cannot be opened the lines wait and the retries slow down. Init must come before
 * StartLog, since the writer uses the path without a lock.
 */
#include "Support/Log.h"

#include <chrono>
#include <cstring>
#include <ctime>

#include "Support/TextFormat.h"
#include "engine/Console.h"
#include "engine/FileUtils.h"

std::atomic<Log*> Log::s_pCurrent(nullptr);

namespace
{

const char* const TAG_DEBUG = "[ DEBUG ]:";
const char* const TAG_INFO = "[ INFO  ]:";
const char* const TAG_WARN = "[ WARN  ]:";
const char* const TAG_ERROR = "[ ERROR ]:";

// "log初始化，创建文件出错!" in the GBK code page.
const char* const OPEN_FAILED_TEXT =
    "log\xb3\xf5\xca\xbc\xbb\xaf\xa3\xac\xb4\xb4\xbd\xa8\xce\xc4\xbc\xfe\xb3\xf6\xb4\xed!";

const long long MAX_OPEN_DELAY_MS = 1000;

// Steady time, so a change of the system clock cannot stretch or cancel the retry delay.
long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The path the log file really has: device paths ("/sdcard/...") lie in the data folder.
std::string MapDevicePath(const char* szPath)
{
    return engine::FileUtils::getInstance()->mapDevicePath(szPath);
}

} // namespace

Log::Log()
    : m_bStopped(true)
    , m_nDropped(0)
    , m_bOpenFailReported(false)
    , m_nNextOpenMs(0)
    , m_nOpenDelayMs(1)
{
}

Log::~Log()
{
    StopLog();
}

Log* Log::Current()
{
    return s_pCurrent.load();
}

bool Log::Init(const char* szPath)
{
    if (szPath == nullptr)
        szPath = "";
    engine::consolePrintf("======Log Path = %s\n", szPath);
    m_strPath = MapDevicePath(szPath);
    size_t nSlash = m_strPath.rfind('/');
    if (nSlash != std::string::npos && nSlash > 0)
        engine::FileUtils::getInstance()->createDirectory(m_strPath.substr(0, nSlash));
    return true;
}

void Log::StartLog()
{
    if (m_thread.joinable())
        return;
    // Cleared before the thread exists, because Run leaves its loop as soon as it sees the flag
    // set.
    m_bStopped.store(false);
    m_thread = std::thread(&Log::Run, this);
    s_pCurrent.store(this);
}

void Log::StopLog()
{
    m_bStopped.store(true);
    Log* pSelf = this;
    // Gives up the current slot only if this log still holds it, so stopping an older log does not
    // unset one started later.
    s_pCurrent.compare_exchange_strong(pSelf, nullptr);
    if (m_thread.joinable())
        m_thread.join();

    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_listLines.empty() && m_nDropped == 0)
            return;
    }
    // This attempt ignores the retry delay, and the loop below has no line limit, because the
    // writer is no longer running to finish the rest.
    engine::AppendFile file = OpenLogFile();
    if (!file.isOpen())
        return;
    WriteDroppedNotice(file);
    std::string strLine;
    while (PopLine(strLine))
        file.write(strLine);
}

std::string Log::ComposeLine(const char* szTag, const char* pText, size_t nLength)
{
    time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    struct tm tmNow;
    // The reentrant form fills a local struct, as lines can be composed on several threads at
    // once.
    localtime_r(&now, &tmNow);
    char szTime[64];
    snprintf(szTime, sizeof(szTime), "%-4d-%02d-%02d %02d:%02d:%02d ", tmNow.tm_year + 1900, tmNow.tm_mon + 1,
             tmNow.tm_mday, tmNow.tm_hour, tmNow.tm_min, tmNow.tm_sec);
    std::string strLine;
    strLine.reserve(strlen(szTag) + strlen(szTime) + nLength + 1);
    strLine += szTag;
    strLine += szTime;
    strLine.append(pText, nLength);
    strLine += '\n';
    return strLine;
}

void Log::WriteText(const char* szTag, const std::string& strText)
{
    if (m_bStopped.load() || strText.empty())
        return;
    size_t nLength = CTextFormat::Utf8CutLength(strText.data(), strText.size(), MAX_TEXT_BYTES);
    WriteLog(ComposeLine(szTag, strText.data(), nLength));
}

void Log::WriteFormatted(const char* szTag, const char* szFormat, va_list args)
{
    if (m_bStopped.load() || szFormat == nullptr || szFormat[0] == '\0')
        return;
    char szText[MAX_TEXT_BYTES + 1];
    // Returns the length the whole text would need, not what was stored, so n can exceed the
    // buffer; the limit passed to Utf8CutLength keeps the line within the stored bytes.
    int n = vsnprintf(szText, sizeof(szText), szFormat, args);
    if (n < 0)
        return;
    // Only the first MAX_TEXT_BYTES bytes are read, so a cut text is examined within the buffer.
    size_t nLength = CTextFormat::Utf8CutLength(szText, static_cast<size_t>(n), MAX_TEXT_BYTES);
    WriteLog(ComposeLine(szTag, szText, nLength));
}

// A macro because va_start has to run in the variadic function itself and name its last fixed
// parameter, which must be called szFormat here.
#define LOG_FORMATTED(tag)                                                                                   \
    va_list args;                                                                                            \
    va_start(args, szFormat);                                                                                \
    WriteFormatted(tag, szFormat, args);                                                                     \
    va_end(args)

void Log::WriteDebugLog(const char* szFormat, ...)
{
    LOG_FORMATTED(TAG_DEBUG);
}
void Log::WriteInfoLog(const char* szFormat, ...)
{
    LOG_FORMATTED(TAG_INFO);
}
void Log::WriteWarningLog(const char* szFormat, ...)
{
    LOG_FORMATTED(TAG_WARN);
}
void Log::WriteErrorLog(const char* szFormat, ...)
{
    LOG_FORMATTED(TAG_ERROR);
}

#undef LOG_FORMATTED

void Log::WriteDebugLog(const std::string& strText)
{
    WriteText(TAG_DEBUG, strText);
}
void Log::WriteInfoLog(const std::string& strText)
{
    WriteText(TAG_INFO, strText);
}
void Log::WriteWarningLog(const std::string& strText)
{
    WriteText(TAG_WARN, strText);
}
void Log::WriteErrorLog(const std::string& strText)
{
    WriteText(TAG_ERROR, strText);
}

void Log::WriteLog(const std::string& strLine)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // At 10,000 lines the oldest makes room for the new one, so the queue stays bounded while
        // the file is unavailable; WriteDroppedNotice reports the count later.
        if (m_listLines.size() >= MAX_QUEUED_LINES)
        {
            m_listLines.pop_front();
            ++m_nDropped;
        }
        m_listLines.push_back(strLine);
    }
    // Done outside the lock, so a slow console does not hold up other threads that queue lines;
    // console order can therefore differ from file order.
    engine::consoleWrite(strLine);
}

size_t Log::GetQueuedCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_listLines.size();
}

bool Log::PopLine(std::string& strLine)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_listLines.empty())
        return false;
    strLine.swap(m_listLines.front());
    m_listLines.pop_front();
    return true;
}

engine::AppendFile Log::OpenLogFile()
{
    engine::AppendFile file = engine::FileUtils::getInstance()->openForAppend(m_strPath, MAX_FILE_BYTES);
    if (!file.isOpen())
    {
        // Reported once per run of failures; the writer retries with a growing delay.
        if (!m_bOpenFailReported)
        {
            engine::consolePrintf("%s\n", OPEN_FAILED_TEXT);
            m_bOpenFailReported = true;
        }
        // Run makes no attempt before this time. The delay doubles from 1 ms through 2 and 4 up to
        // 512, then becomes 1000, since 1024 is over the cap. A successful open sets it back to 1.
        m_nNextOpenMs = NowMs() + m_nOpenDelayMs;
        m_nOpenDelayMs = (m_nOpenDelayMs * 2 > MAX_OPEN_DELAY_MS) ? MAX_OPEN_DELAY_MS : m_nOpenDelayMs * 2;
        return file;
    }
    m_bOpenFailReported = false;
    m_nOpenDelayMs = 1;
    m_nNextOpenMs = 0;
    return file;
}

void Log::WriteDroppedNotice(engine::AppendFile& file)
{
    unsigned long long nDropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Read and zeroed under one lock, so a line dropped during the write below counts towards
        // the next notice instead of being lost.
        nDropped = m_nDropped;
        m_nDropped = 0;
    }
    if (nDropped == 0)
        return;
    std::string strText =
        "Log: " + std::to_string(nDropped) + " older lines were dropped while the queue was full";
    file.write(ComposeLine(TAG_WARN, strText.data(), strText.size()));
}

int Log::WriteLogFile()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_listLines.empty() && m_nDropped == 0)
            return 0;
    }
    engine::AppendFile file = OpenLogFile();
    if (!file.isOpen())
        return -1;
    WriteDroppedNotice(file);
    int nCount = 0;
    std::string strLine;
    // The limit ends the pass even if callers queue lines as fast as they are written; the rest
    // wait for the next pass.
    while (nCount < MAX_LINES_PER_PASS && PopLine(strLine))
    {
        file.write(strLine);
        ++nCount;
    }
    return nCount;
}

void Log::Run()
{
    while (!m_bStopped.load())
    {
        // Sampled in its own scope so that the lock is released before WriteLogFile, which takes
        // the same non-recursive mutex.
        bool bPending;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            bPending = !m_listLines.empty() || m_nDropped != 0;
        }
        if (bPending && NowMs() >= m_nNextOpenMs)
            WriteLogFile();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
