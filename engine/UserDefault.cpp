/*
 * Keeps text pairs in a map and writes the whole map to a file on each change. The first
 * getInstance constructs the object, which loads the file and repairs a damaged one before a
 * caller sees it. The typed getters and setters convert to and from text around lookup and store,
 * which take m_mutex; the protected pair works on the map directly under the same mutex, as it
 * also needs the key file. Methods ending in Locked leave the locking to their caller: std::mutex
 * is not recursive, so calling lookup or store with it held would deadlock.
 */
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
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/EngineLog.h"
#include "engine/FileUtils.h"
#include "engine/WriteAll.h"

namespace engine
{

const char* const UserDefault::kFileName = "UserDefault.txt";
const char* const UserDefault::kKeyFileName = "UserDefault.key";
const char* const UserDefault::kSealedPrefix = "sealed1:";

namespace
{

UserDefault* g_pUserDefault = nullptr;
// Guards the creation and deletion of the instance only; the entries have their own m_mutex.
std::mutex g_instanceMutex;

const char kHeaderWord[] = "engine-userdefault";

// Appends to out without clearing it, so writeLocked can build the whole file in one string.
void escapeInto(const std::string& in, std::string& out)
{
    for (char c : in)
    {
        switch (c)
        {
            // The backslash must be escaped too, or a value holding a backslash followed by the
            // letter n would come back as a line feed.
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

// The inverse of escapeInto, but it clears out first. False on a backslash at the end or before an
// unknown letter; out then holds the part read so far and must not be used.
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
            // At most nine digits, so the conversion cannot overflow. With a bad header nAnnounced
            // stays -1, which turns the count check off, and the entry lines are still read.
            bool bDigits = !countText.empty() && countText.size() <= 9 &&
                           countText.find_first_not_of("0123456789") == std::string::npos;
            if (bDigits)
                nAnnounced = std::strtoll(countText.c_str(), nullptr, 10);
            else
                bad(1);
            continue;
        }
        // The first raw tab separates key from value, since tabs inside a key are written escaped.
        // A line without one, even an empty line, is bad.
        std::size_t tab = line.find('\t');
        std::string key;
        std::string value;
        // emplace does not overwrite: a repeated key leaves the first value in place and returns
        // false, which marks the line as bad.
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
        // O_EXCL makes the open fail on a name already in use, so an earlier copy is never
        // overwritten and the loop tries the next number. Other errors would hit the next name as
        // well, so they end the search.
        int fd = open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
        {
            if (errno == EEXIST)
                continue;
            return "";
        }
        bool ok = detail::writeAll(fd, text.data(), text.size());
        // close can report a write error late, so its result counts too. A partial copy is
        // deleted; a returned path names a complete one.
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
        // Accepts only digits, one underscore and digits again: ".tmp123_4" matches, while
        // ".tmp_4", ".tmp123_" and ".tmp1_2_3" are left alone.
        if (sep == std::string::npos || sep == 0 || sep + 1 == rest.size() ||
            rest.find_first_not_of("0123456789_") != std::string::npos ||
            rest.find('_', sep + 1) != std::string::npos)
            continue;
        stray.push_back(folder + "/" + name);
    }
    closedir(dir);
    // Deleted only after the listing is closed, so the folder does not change while readdir walks
    // it.
    for (const std::string& file : stray)
        unlink(file.c_str());
}

} // namespace

// The lock is held through construction, so two threads asking first get the same, fully loaded
// object.
UserDefault* UserDefault::getInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (g_pUserDefault == nullptr)
        g_pUserDefault = new UserDefault();
    return g_pUserDefault;
}

// Pointers handed out earlier dangle after this, so no other thread may still be using the store.
void UserDefault::destroyInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    delete g_pUserDefault;
    g_pUserDefault = nullptr;
}

UserDefault::UserDefault()
{
    m_strFilePath = FileUtils::getInstance()->getWritablePath() + kFileName;
    m_strKeyFilePath = FileUtils::getInstance()->getWritablePath() + kKeyFileName;
    load();
}

void UserDefault::load()
{
    FileUtils* files = FileUtils::getInstance();
    // Comes before the existence test, so leftovers go even when no store file was ever completed.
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
    // Replaces the damaged file, so it must come after copyAside. m_mutex is not held, but the
    // object is still under construction inside getInstance and no other thread can reach it.
    writeLocked();
}

// Writes the header with the entry count, then one line per entry in key order. Escaping keeps
// each entry on one line and its separator the first raw tab, which parseStore relies on. On
// failure the map keeps its contents, so a later write or flush tries them again.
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

// Copies the value out under the lock, so callers can convert it after the lock is released.
// Leaves value untouched when the key is missing.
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
    // An unchanged value costs no file write.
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
    // strtoll reports overflow only through errno and does not clear it on success, so an old
    // error would otherwise count as a failure here.
    errno = 0;
    char* end = nullptr;
    long long n = std::strtoll(value.c_str(), &end, 10);
    // The whole text must be a number: "42" reads as 42, while "42x", "true" and "3000000000"
    // (beyond int) give the default.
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
    // Like the integer getter, refuses text with anything left after the number.
    if (end == value.c_str() || *end != '\0')
        return def;
    return f;
}

void UserDefault::setFloatForKey(const std::string& key, float value)
{
    char buf[64];
    // Nine significant digits are enough to read any finite float back exactly: 0.1f is stored as
    // "0.100000001".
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
    // Deleting a missing key changes nothing, so the file is not rewritten.
    if (m_mapValues.erase(key) > 0)
        writeLocked();
}

namespace
{

const std::size_t kKeyBytes = crypto_secretbox_KEYBYTES;

// The whole key file when it holds exactly one key.
bool readKeyFile(const std::string& path, unsigned char* pKey)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // One byte larger than a key, so that a file that is too long shows: it fills the buffer and n
    // no longer equals kKeyBytes.
    unsigned char buf[kKeyBytes + 1];
    std::size_t n = 0;
    for (;;)
    {
        ssize_t r = ::read(fd, buf + n, sizeof(buf) - n);
        // A signal can interrupt the read before any byte arrives; that is neither an error nor
        // the end of the file.
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        n += static_cast<std::size_t>(r);
        if (n == sizeof(buf))
            break;
    }
    ::close(fd);
    if (n != kKeyBytes)
    {
        sodium_memzero(buf, sizeof(buf));
        return false;
    }
    std::memcpy(pKey, buf, kKeyBytes);
    // The local copy of the key is wiped on both ways out; the caller wipes the one it receives.
    sodium_memzero(buf, sizeof(buf));
    return true;
}

// A new key in a file made here alone, readable by the owner only.
bool createKeyFile(const std::string& path, unsigned char* pKey)
{
    // O_EXCL lets only one creator succeed. The loser gets false, and sealingKeyLocked then reads
    // the winner's key, so both seal with the same one.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    randombytes_buf(pKey, kKeyBytes);
    std::size_t n = 0;
    while (n < kKeyBytes)
    {
        ssize_t w = ::write(fd, pKey + n, kKeyBytes - n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            break;
        n += static_cast<std::size_t>(w);
    }
    // The key counts as made only when all its bytes are written and synced. Otherwise the file is
    // removed, and pKey holds bytes that must not be used for sealing.
    const bool bOk = n == kKeyBytes && ::fsync(fd) == 0;
    ::close(fd);
    if (!bOk)
        ::unlink(path.c_str());
    return bOk;
}

} // namespace

bool UserDefault::sealingKeyLocked(unsigned char* pKey)
{
    // sodium_init returns 1 when it has already run, so only a negative result is a failure and
    // repeated calls are fine.
    if (sodium_init() < 0)
        return false;
    if (readKeyFile(m_strKeyFilePath, pKey))
        return true;
    FileUtils* files = FileUtils::getInstance();
    std::string folder = m_strKeyFilePath.substr(0, m_strKeyFilePath.rfind('/'));
    if (!files->isDirectoryExist(folder))
        files->createDirectory(folder);
    // Missing, or not one key long: a new key replaces it.
    ::unlink(m_strKeyFilePath.c_str());
    if (createKeyFile(m_strKeyFilePath, pKey))
    {
        engineLog("UserDefault: made a new key file " + m_strKeyFilePath);
        return true;
    }
    // Someone else made it between the unlink and the create.
    if (readKeyFile(m_strKeyFilePath, pKey))
        return true;
    engineLog("UserDefault: could not make the key file " + m_strKeyFilePath);
    return false;
}

std::string UserDefault::getProtectedStringForKey(const std::string& key, const std::string& def)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_mapValues.find(key);
    if (it == m_mapValues.end())
        return def;
    const std::string& stored = it->second;
    const std::size_t prefixLength = std::strlen(kSealedPrefix);
    // Base64 decodes to fewer bytes than its text has, so the stored length is room enough.
    std::vector<unsigned char> sealed(stored.size());
    std::size_t sealedLength = 0;
    unsigned char aKey[kKeyBytes];
    bool bOpened = false;
    std::string value;
    // The tests run from cheap to costly, and the key is fetched last, so a value that is not
    // sealed text never causes a key file to be made. The length test also keeps the subtractions
    // below from wrapping.
    if (stored.compare(0, prefixLength, kSealedPrefix) == 0 && sodium_init() >= 0 &&
        sodium_base642bin(sealed.data(), sealed.size(), stored.data() + prefixLength,
                          stored.size() - prefixLength, nullptr, &sealedLength, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) == 0 &&
        sealedLength >= crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES && sealingKeyLocked(aKey))
    {
        const unsigned char* pNonce = sealed.data();
        const unsigned char* pBox = pNonce + crypto_secretbox_NONCEBYTES;
        const std::size_t boxLength = sealedLength - crypto_secretbox_NONCEBYTES;
        // The extra byte keeps the buffer non-empty when the sealed value is an empty string. For
        // "abc" the sealed data is 24 + 16 + 3 = 43 bytes, boxLength is 19, and 3 bytes go into
        // value.
        std::vector<unsigned char> plain(boxLength - crypto_secretbox_MACBYTES + 1);
        // Opening checks the authentication tag first, so a changed value or a different key fails
        // here and does not yield garbage text.
        if (crypto_secretbox_open_easy(plain.data(), pBox, boxLength, pNonce, aKey) == 0)
        {
            value.assign(reinterpret_cast<const char*>(plain.data()), boxLength - crypto_secretbox_MACBYTES);
            bOpened = true;
        }
        sodium_memzero(plain.data(), plain.size());
        sodium_memzero(aKey, sizeof(aKey));
    }
    if (bOpened)
        return value;
    engineLog("UserDefault: the protected value of \"" + key + "\" does not open; it reads as the default");
    return def;
}

void UserDefault::setProtectedStringForKey(const std::string& key, const std::string& value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    unsigned char aKey[kKeyBytes];
    // Without a key the method returns before touching the map, so an earlier value under this key
    // stays.
    if (!sealingKeyLocked(aKey))
    {
        engineLog("UserDefault: no key; the protected value of \"" + key + "\" is not stored");
        return;
    }
    std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + value.size());
    // The nonce goes in front of the box, where getProtectedStringForKey looks for it. It need not
    // be secret but must not repeat under one key, so it is drawn anew for each write.
    randombytes_buf(sealed.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(sealed.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(value.data()), value.size(), sealed.data(),
                          aKey);
    sodium_memzero(aKey, sizeof(aKey));
    std::string text(sodium_base64_ENCODED_LEN(sealed.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(&text[0], text.size(), sealed.data(), sealed.size(), sodium_base64_VARIANT_ORIGINAL);
    // The encoded length includes the terminating zero, which must not end up in the stored text:
    // 43 bytes need 61 characters of room and leave 60.
    text.resize(std::strlen(text.c_str()));
    // Skips the comparison that store makes: with a new nonce the text differs even for an equal
    // value, so each call rewrites the file.
    m_mapValues[key] = kSealedPrefix + text;
    writeLocked();
}

bool UserDefault::flush()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return writeLocked();
}

} // namespace engine
