#include "engine/UserDefault.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "engine/EngineLog.h"
#include "engine/FileUtils.h"
#include "engine/WriteAll.h"

namespace engine
{

const char* const UserDefault::kFileName = "UserDefault.txt";

namespace
{

UserDefault* g_pUserDefault = nullptr;
std::mutex g_instanceMutex;

const char kHeaderWord[] = "engine-userdefault";

void escapeInto(const std::string& in, std::string& out)
{
    for (char c : in)
    {
        switch (c)
        {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
                break;
        }
    }
}

bool unescape(const std::string& in, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i)
    {
        char c = in[i];
        if (c != '\\')
        {
            out += c;
            continue;
        }
        if (++i == in.size())
            return false;
        switch (in[i])
        {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

// Reads every intact entry into `out` (of equal keys the first). Returns 0 when the file
// keeps to the format, else the number of its first bad line (1 is the header); a count
// that does not match names the first line past the shorter of the two.
std::size_t parseStore(const std::string& text, std::map<std::string, std::string>& out)
{
    std::size_t nBad = 0;
    auto bad = [&nBad](std::size_t nLine)
    {
        if (nBad == 0 || nLine < nBad)
            nBad = nLine;
    };
    std::size_t nLine = 0;
    long long nAnnounced = -1;
    std::size_t pos = 0;
    while (pos < text.size() || nLine == 0)
    {
        ++nLine;
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
        {
            // A torn last line (or an empty file): every line ends with "\n".
            bad(nLine);
            break;
        }
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (nLine == 1)
        {
            std::string prefix = std::string(kHeaderWord) + " 1 ";
            std::string countText =
                line.compare(0, prefix.size(), prefix) == 0 ? line.substr(prefix.size()) : "";
            bool bDigits = !countText.empty() && countText.size() <= 9 &&
                           countText.find_first_not_of("0123456789") == std::string::npos;
            if (bDigits)
                nAnnounced = std::strtoll(countText.c_str(), nullptr, 10);
            else
                bad(1);
            continue;
        }
        std::size_t tab = line.find('\t');
        std::string key;
        std::string value;
        if (tab == std::string::npos || !unescape(line.substr(0, tab), key) ||
            !unescape(line.substr(tab + 1), value) || !out.emplace(std::move(key), std::move(value)).second)
        {
            bad(nLine);
        }
    }
    std::size_t nLines = nLine > 0 ? nLine - 1 : 0; // entry lines seen, the torn one included
    if (nAnnounced >= 0 && static_cast<std::size_t>(nAnnounced) != nLines)
        bad(2 + std::min(static_cast<std::size_t>(nAnnounced), nLines));
    return nBad;
}

// Copies the damaged file to the first free "<path>.corrupt", "<path>.corrupt.1", ...; the
// copy's path, or "" when none could be made.
std::string copyAside(const std::string& path, const std::string& text)
{
    for (int n = 0; n < 100; ++n)
    {
        std::string aside = path + ".corrupt" + (n == 0 ? "" : "." + std::to_string(n));
        int fd = open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
        {
            if (errno == EEXIST)
                continue;
            return "";
        }
        bool ok = detail::writeAll(fd, text.data(), text.size());
        if (close(fd) != 0 || !ok)
        {
            unlink(aside.c_str());
            return "";
        }
        return aside;
    }
    return "";
}

// Removes "<name>.tmp<pid>_<n>" files that a writer killed before its rename left behind.
void removeStrayTemporaries(const std::string& path)
{
    std::string folder = path.substr(0, path.rfind('/'));
    std::string prefix = path.substr(path.rfind('/') + 1) + ".tmp";
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return;
    std::vector<std::string> stray;
    while (dirent* entry = readdir(dir))
    {
        std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::string rest = name.substr(prefix.size());
        std::size_t sep = rest.find('_');
        if (sep == std::string::npos || sep == 0 || sep + 1 == rest.size() ||
            rest.find_first_not_of("0123456789_") != std::string::npos ||
            rest.find('_', sep + 1) != std::string::npos)
            continue;
        stray.push_back(folder + "/" + name);
    }
    closedir(dir);
    for (const std::string& file : stray)
        unlink(file.c_str());
}

} // namespace

UserDefault* UserDefault::getInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (g_pUserDefault == nullptr)
        g_pUserDefault = new UserDefault();
    return g_pUserDefault;
}

void UserDefault::destroyInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    delete g_pUserDefault;
    g_pUserDefault = nullptr;
}

UserDefault::UserDefault()
{
    m_strFilePath = FileUtils::getInstance()->getWritablePath() + kFileName;
    load();
}

void UserDefault::load()
{
    FileUtils* files = FileUtils::getInstance();
    removeStrayTemporaries(m_strFilePath);
    if (!files->isFileExist(m_strFilePath))
        return;
    // Read the raw bytes: the decode hook is for resource files, not for our own store.
    std::string text;
    if (FILE* f = std::fopen(m_strFilePath.c_str(), "rb"))
    {
        char buf[8192];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0)
            text.append(buf, n);
        std::fclose(f);
    }
    std::size_t nBad = parseStore(text, m_mapValues);
    if (nBad == 0)
        return;
    // One bad byte must not cost the device identifiers, the server choice or the installed
    // update's version: the intact entries stay and the file is rewritten with them.
    std::string aside = copyAside(m_strFilePath, text);
    engineLog("UserDefault: damaged store " + m_strFilePath + " from line " + std::to_string(nBad) +
              ", kept " + std::to_string(m_mapValues.size()) + " intact entries; " +
              (aside.empty() ? std::string("no copy could be made") : "a copy is at " + aside));
    writeLocked();
}

bool UserDefault::writeLocked()
{
    std::string text = std::string(kHeaderWord) + " 1 " + std::to_string(m_mapValues.size()) + "\n";
    for (const auto& entry : m_mapValues)
    {
        escapeInto(entry.first, text);
        text += '\t';
        escapeInto(entry.second, text);
        text += '\n';
    }
    FileUtils* files = FileUtils::getInstance();
    std::string folder = m_strFilePath.substr(0, m_strFilePath.rfind('/'));
    if (!files->isDirectoryExist(folder))
        files->createDirectory(folder);
    if (files->writeStringToFile(text, m_strFilePath))
        return true;
    engineLog("UserDefault: could not write " + m_strFilePath);
    return false;
}

bool UserDefault::lookup(const std::string& key, std::string& value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_mapValues.find(key);
    if (it == m_mapValues.end())
        return false;
    value = it->second;
    return true;
}

void UserDefault::store(const std::string& key, std::string value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_mapValues.find(key);
    if (it != m_mapValues.end() && it->second == value)
        return;
    m_mapValues[key] = std::move(value);
    writeLocked();
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& def)
{
    std::string value;
    return lookup(key, value) ? value : def;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value)
{
    store(key, value);
}

int UserDefault::getIntegerForKey(const std::string& key, int def)
{
    std::string value;
    if (!lookup(key, value) || value.empty())
        return def;
    errno = 0;
    char* end = nullptr;
    long long n = std::strtoll(value.c_str(), &end, 10);
    if (errno != 0 || end == value.c_str() || *end != '\0' || n < INT_MIN || n > INT_MAX)
        return def;
    return static_cast<int>(n);
}

void UserDefault::setIntegerForKey(const std::string& key, int value)
{
    store(key, std::to_string(value));
}

bool UserDefault::getBoolForKey(const std::string& key, bool def)
{
    std::string value;
    if (!lookup(key, value))
        return def;
    if (value == "true" || value == "1")
        return true;
    if (value == "false" || value == "0")
        return false;
    return def;
}

void UserDefault::setBoolForKey(const std::string& key, bool value)
{
    store(key, value ? "true" : "false");
}

float UserDefault::getFloatForKey(const std::string& key, float def)
{
    std::string value;
    if (!lookup(key, value) || value.empty())
        return def;
    char* end = nullptr;
    float f = std::strtof(value.c_str(), &end);
    if (end == value.c_str() || *end != '\0')
        return def;
    return f;
}

void UserDefault::setFloatForKey(const std::string& key, float value)
{
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%.9g", static_cast<double>(value));
    store(key, buf);
}

bool UserDefault::isKeyPresent(const std::string& key)
{
    std::string value;
    return lookup(key, value);
}

void UserDefault::deleteValueForKey(const std::string& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_mapValues.erase(key) > 0)
        writeLocked();
}

bool UserDefault::flush()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return writeLocked();
}

} // namespace engine
