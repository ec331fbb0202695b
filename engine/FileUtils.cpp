/*
 * Finds, reads, writes and removes files for a program that knows two folders, a resource root and
 * a data root. Reads of relative names go through the search paths, resolved against the resource
 * root; writes, appends, folder creation and removal resolve relative paths against the data root.
 * Absolute paths under /sdcard are redirected into the data root in both cases. The roots, the
 * search paths and the decode hook are guarded by m_mutex, which is released before files are
 * read, written or removed. Removal also checks on disk that the path lies within the data root.
 */
#include "engine/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/WriteAll.h"

namespace engine
{

namespace
{

using detail::writeAll;

FileUtils* g_pFileUtils = nullptr;
std::mutex g_instanceMutex;

const char kDevicePrefix[] = "/sdcard";

// If getcwd fails, "/" serves as the base, so joined paths are still absolute.
std::string currentDirectory()
{
    char buf[PATH_MAX];
    if (getcwd(buf, sizeof(buf)) == nullptr)
        return "/";
    return buf;
}

// Joins without tidying: base "/" and path "a" give "//a", which normalizePath folds to "/a". An
// empty path means the base itself.
std::string makeAbsolute(const std::string& path, const std::string& base)
{
    if (!path.empty() && path[0] == '/')
        return path;
    if (path.empty())
        return base;
    return base + "/" + path;
}

std::string withSlash(const std::string& dir)
{
    if (!dir.empty() && dir.back() == '/')
        return dir;
    return dir + "/";
}

// true when `path` equals `root` or lies below it; both normalised and absolute.
bool isInside(const std::string& path, const std::string& root)
{
    // "/" needs its own case: the last test looks at the character after the root's name, which in
    // "/a" is "a" and not a slash.
    if (root == "/")
        return true;
    if (path.compare(0, root.size(), root) != 0)
        return false;
    // With root "/d", "/d/x" passes but "/d2" does not, since the character at index 2 is "2".
    return path.size() == root.size() || path[root.size()] == '/';
}

// Accepts whatever stat finds that is not a folder, so devices and pipes count too; links are
// followed.
bool isRegularFile(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool isDirectory(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Expects a normalised absolute path without a trailing slash: "/a/b" gives "/a", while "/a" and
// "/" both give "/".
std::string parentOf(const std::string& normalized)
{
    std::string::size_type slash = normalized.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return "/";
    return normalized.substr(0, slash);
}

// Resolves every link on disk; an empty result means failure, for instance when the path does not
// exist.
std::string realPath(const std::string& path)
{
    char buf[PATH_MAX];
    if (realpath(path.c_str(), buf) == nullptr)
        return "";
    return buf;
}

bool readWholeFile(const std::string& path, std::vector<unsigned char>& out)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode))
    {
        close(fd);
        return false;
    }
    // Reads straight into the vector, sized by the file and grown should the file grow.
    std::size_t nSize = 0;
    out.clear();
    // Some files report size 0 and still hold data, so they start with a fixed buffer; the end is
    // decided by what read returns, not by the size.
    out.resize(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 65536);
    for (;;)
    {
        if (nSize == out.size())
        {
            // Full as the file's size said: a probe tells the end from a file that grew.
            unsigned char probe[4096];
            ssize_t n = read(fd, probe, sizeof(probe));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
            {
                if (n < 0)
                {
                    close(fd);
                    out.clear();
                    return false;
                }
                break;
            }
            out.insert(out.end(), probe, probe + n);
            nSize += static_cast<std::size_t>(n);
            // If 100 bytes were expected and 10 more turned up, nSize is now 110 and the buffer
            // 220, so the next read has room without another probe.
            out.resize(nSize * 2);
            continue;
        }
        ssize_t n = read(fd, out.data() + nSize, out.size() - nSize);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            close(fd);
            out.clear();
            return false;
        }
        if (n == 0)
            break;
        nSize += static_cast<std::size_t>(n);
    }
    // Cuts off the unused tail of the buffer, leaving just the bytes that were read.
    out.resize(nSize);
    close(fd);
    return true;
}

// Writes a sibling file and renames it over the target, so a reader finds either the old content
// or the new, not a partial mix. The folder must already exist, as the sibling is created in it.
bool writeAtomically(const std::string& path, const unsigned char* bytes, std::size_t size)
{
    static std::atomic<unsigned> s_nCounter{0};
    // Process id and counter keep the names of parallel writers apart. Staying in the target's
    // folder matters because rename cannot cross file systems.
    std::string tmp = path + ".tmp" + std::to_string(getpid()) + "_" + std::to_string(s_nCounter++);
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // The bytes must reach the disk before the rename; otherwise a crash could leave the final
    // name on incomplete content.
    bool ok = writeAll(fd, bytes, size) && fsync(fd) == 0;
    // A write error can surface as late as close, so a failure here also cancels the rename.
    if (close(fd) != 0)
        ok = false;
    if (ok && rename(tmp.c_str(), path.c_str()) != 0)
        ok = false;
    if (!ok)
        unlink(tmp.c_str());
    return ok;
}

// Removes everything inside the open folder `dirFd` without following any link, then
// closes it. Entries are opened relative to their parent's descriptor, so a folder
// swapped for a link while we work is not followed either.
bool removeContentsAt(int dirFd)
{
    // On success the stream takes over dirFd, which stays usable for the calls below until
    // closedir closes it.
    DIR* dir = fdopendir(dirFd);
    if (dir == nullptr)
    {
        close(dirFd);
        return false;
    }
    bool ok = true;
    // Names are gathered before anything is removed, because changing a folder while readdir walks
    // it makes the listing unreliable.
    std::vector<std::string> names;
    while (struct dirent* entry = readdir(dir))
    {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        names.emplace_back(entry->d_name);
    }
    for (const std::string& name : names)
    {
        struct stat st;
        if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        {
            ok = false;
            continue;
        }
        if (S_ISDIR(st.st_mode))
        {
            int childFd = openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            // The recursive call closes childFd whether it succeeds or not. After a failure this
            // folder stays, but the loop still goes on to its siblings.
            if (childFd < 0 || !removeContentsAt(childFd))
            {
                ok = false;
                continue;
            }
            if (unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) != 0)
                ok = false;
        }
        else if (unlinkat(dirFd, name.c_str(), 0) != 0)
        {
            ok = false;
        }
    }
    closedir(dir);
    return ok;
}

} // namespace

FileUtils* FileUtils::getInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (g_pFileUtils == nullptr)
        g_pFileUtils = new FileUtils();
    return g_pFileUtils;
}

// Pointers handed out earlier dangle after this. The next getInstance builds a new object with the
// default roots and search path.
void FileUtils::destroyInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    delete g_pFileUtils;
    g_pFileUtils = nullptr;
}

FileUtils::FileUtils()
{
    std::string cwd = currentDirectory();
    m_strResourceRoot = normalizePath(makeAbsolute("res", cwd));
    m_strDataRoot = normalizePath(makeAbsolute("./run-data", cwd));
    // The empty entry resolves to the resource root itself, so names are looked up there by
    // default.
    m_vecSearchPathsGiven.push_back("");
    resolveAllSearchPaths();
}

// Works on the text alone, without looking at the disk or following links. "/a//b/../c/" gives
// "/a/c": empty parts are skipped, ".." drops "b", and the trailing slash is lost. Relative paths
// come back unchanged, so callers make them absolute first.
std::string FileUtils::normalizePath(const std::string& path)
{
    if (path.empty() || path[0] != '/')
        return path;
    std::vector<std::string> parts;
    std::string::size_type pos = 0;
    while (pos <= path.size())
    {
        std::string::size_type next = path.find('/', pos);
        if (next == std::string::npos)
            next = path.size();
        std::string part = path.substr(pos, next - pos);
        if (part == "..")
        {
            // A ".." at the top has nothing to drop and is ignored, so "/../a" gives "/a".
            if (!parts.empty())
                parts.pop_back();
        }
        else if (!part.empty() && part != ".")
        {
            parts.push_back(part);
        }
        pos = next + 1;
    }
    std::string out;
    for (const std::string& part : parts)
        out += "/" + part;
    return out.empty() ? "/" : out;
}

// Copies both roots under one lock, so the pair stays consistent if another thread changes a root.
// Must not be called with m_mutex held, as the lock is not recursive.
FileUtils::Roots FileUtils::roots() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return Roots{m_strResourceRoot, m_strDataRoot};
}

// A relative folder is taken from the current directory at the time of the call; later directory
// changes do not move the root.
void FileUtils::setResourceRoot(const std::string& dir)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strResourceRoot = normalizePath(makeAbsolute(dir.empty() ? "." : dir, currentDirectory()));
    resolveAllSearchPaths();
}

std::string FileUtils::getResourceRoot() const
{
    return roots().strResource;
}

void FileUtils::setDataRoot(const std::string& dir)
{
    {
        // The inner scope ends the lock before createDirectory, which takes m_mutex again through
        // roots() and would otherwise deadlock.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_strDataRoot = normalizePath(makeAbsolute(dir.empty() ? "." : dir, currentDirectory()));
        resolveAllSearchPaths();
    }
    createDirectory(getDataRoot());
}

std::string FileUtils::getDataRoot() const
{
    return roots().strData;
}

std::string FileUtils::getWritablePath() const
{
    std::string root = getDataRoot();
    if (!isDirectory(root))
        createDirectory(root);
    return withSlash(root);
}

// With data root "/d", "/sdcard/a/" becomes "/d/sdcard/a/"; the prefix is kept as a folder below
// the root. Relative paths and those elsewhere, such as "/sdcard2/a", are returned untouched and
// not normalised.
std::string FileUtils::mapDevicePathIn(const std::string& path, const std::string& dataRoot) const
{
    if (path.empty() || path[0] != '/')
        return path;
    std::string normalized = normalizePath(path);
    if (!isInside(normalized, kDevicePrefix))
        return path;
    std::string mapped = dataRoot + normalized;
    // Keep a trailing slash: callers build file names by appending to folders.
    if (path.back() == '/' && mapped.back() != '/')
        mapped += '/';
    return mapped;
}

std::string FileUtils::mapDevicePath(const std::string& path) const
{
    return mapDevicePathIn(path, getDataRoot());
}

// With resource root "/r", "img" becomes "/r/img/" and an empty path "/r/". The closing slash lets
// lookups simply append a file name.
std::string FileUtils::resolveSearchPath(const std::string& path, const Roots& r) const
{
    std::string mapped = mapDevicePathIn(path, r.strData);
    return withSlash(normalizePath(makeAbsolute(mapped, r.strResource)));
}

// Rebuilds the resolved list from the paths as they were given, so a change of either root moves
// them along. Callers hold m_mutex, except the constructor; the roots are read directly because
// roots() would lock again.
void FileUtils::resolveAllSearchPaths()
{
    Roots r{m_strResourceRoot, m_strDataRoot};
    m_vecSearchPaths.clear();
    for (const std::string& given : m_vecSearchPathsGiven)
        m_vecSearchPaths.push_back(resolveSearchPath(given, r));
}

std::vector<std::string> FileUtils::getSearchPaths() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecSearchPaths;
}

// Replaces the default entry as well, so the resource root is searched afterwards only if the new
// list leads to it, for example through an empty path.
void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecSearchPathsGiven = paths;
    resolveAllSearchPaths();
}

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (front)
    {
        m_vecSearchPathsGiven.insert(m_vecSearchPathsGiven.begin(), path);
    }
    else
    {
        m_vecSearchPathsGiven.push_back(path);
    }
    resolveAllSearchPaths();
}

// An absolute name bypasses the search paths. For a relative one the first folder that holds it
// wins, so the order of the list decides which copy is used. An empty result means not found.
std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty())
        return "";
    if (name[0] == '/')
    {
        std::string mapped = mapDevicePath(name);
        return isRegularFile(mapped) ? mapped : "";
    }
    // Walks a copy of the list, so m_mutex is not held during the disk checks.
    for (const std::string& dir : getSearchPaths())
    {
        std::string candidate = dir + name;
        if (isRegularFile(candidate))
            return candidate;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const
{
    return !fullPathForFilename(name).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const
{
    if (path.empty())
        return false;
    if (path[0] == '/')
        return isDirectory(mapDevicePath(path));
    for (const std::string& dir : getSearchPaths())
    {
        if (isDirectory(dir + path))
            return true;
    }
    return false;
}

void FileUtils::setDecodeHook(DecodeHook hook)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_decodeHook = std::move(hook);
}

Data FileUtils::getDataFromFile(const std::string& name) const
{
    std::string path = fullPathForFilename(name);
    if (path.empty())
        return Data();
    std::vector<unsigned char> bytes;
    if (!readWholeFile(path, bytes))
        return Data();
    // The hook is copied out and run without the lock, so it may take long or call back into this
    // object without a deadlock.
    DecodeHook hook;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        hook = m_decodeHook;
    }
    // Empty files bypass the hook, so it can rely on at least one byte.
    if (hook && !bytes.empty() && !hook(bytes))
    {
        engineLog("FileUtils: " + path + " could not be decoded; it reads as missing");
        return Data();
    }
    return Data(std::move(bytes));
}

std::string FileUtils::getStringFromFile(const std::string& name) const
{
    return getDataFromFile(name).toString();
}

// With data root "/d", "save/x" gives "/d/save/x" and "/sdcard/x" gives "/d/sdcard/x"; other
// absolute paths are only normalised. One snapshot of the roots serves both steps.
std::string FileUtils::toDataPath(const std::string& path) const
{
    Roots r = roots();
    return normalizePath(makeAbsolute(mapDevicePathIn(path, r.strData), r.strData));
}

// Does not create missing folders: the write fails unless the parent exists, so call
// createDirectory first.
bool FileUtils::writeStringToFile(const std::string& content, const std::string& path) const
{
    if (path.empty())
        return false;
    return writeAtomically(toDataPath(path), reinterpret_cast<const unsigned char*>(content.data()),
                           content.size());
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& path) const
{
    if (path.empty())
        return false;
    return writeAtomically(toDataPath(path), data.getBytes(), data.getSize());
}

// The size limit is tested only here, before opening, so a file can grow past it while open. With
// a limit of 1000, a file of 999 bytes is continued and one of 1000 starts afresh; a limit of 0 or
// less turns this off.
AppendFile FileUtils::openForAppend(const std::string& path, long long nRestartAtBytes) const
{
    if (path.empty())
        return AppendFile();
    std::string target = toDataPath(path);
    struct stat st;
    if (nRestartAtBytes > 0 && stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<long long>(st.st_size) >= nRestartAtBytes)
        ::unlink(target.c_str());
    int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    return fd >= 0 ? AppendFile(fd) : AppendFile();
}

bool FileUtils::createDirectory(const std::string& path) const
{
    if (path.empty())
        return false;
    std::string target = toDataPath(path);
    if (isDirectory(target))
        return true;
    // Starts after the leading slash, so the first prefix is a real folder name: "/a/b" makes
    // "/a", then "/a/b".
    std::string::size_type pos = 1;
    while (pos <= target.size())
    {
        std::string::size_type next = target.find('/', pos);
        if (next == std::string::npos)
            next = target.size();
        std::string prefix = target.substr(0, next);
        // EEXIST is accepted because upper folders usually exist and another thread may create one
        // at the same moment.
        if (mkdir(prefix.c_str(), 0775) != 0 && errno != EEXIST)
            return false;
        pos = next + 1;
    }
    // EEXIST is also reported when a plain file holds the name, so the result is checked once
    // more.
    return isDirectory(target);
}

// Expects both paths normalised. If "/d/link" points to "/x", then "/d/link/f" is refused because
// its parent resolves to "/x", while "/d/link" itself is accepted because its parent is "/d".
bool FileUtils::ownedAbsolute(const std::string& normalized, const std::string& dataRoot) const
{
    if (!isInside(normalized, dataRoot))
        return false;
    // The lexical check alone would let a link inside the data folder lead out of it. Follow
    // the existing part of the path on disk, but not the last part itself: that one is
    // acted on as it is (a link is removed, not its target).
    std::string existing = normalized == dataRoot ? normalized : parentOf(normalized);
    struct stat st;
    // Climbs to the nearest part that exists. lstat also finds a link whose target is gone, which
    // stops the climb there; realPath then fails and the path is refused.
    while (isInside(existing, dataRoot) && existing != dataRoot && lstat(existing.c_str(), &st) != 0)
    {
        existing = parentOf(existing);
    }
    if (existing == dataRoot && lstat(existing.c_str(), &st) != 0)
        return true; // nothing exists yet
    // The root is resolved too, since it may itself be reached through a link and the two real
    // paths would not compare otherwise.
    std::string realRoot = realPath(dataRoot);
    std::string realExisting = realPath(existing);
    if (realRoot.empty() || realExisting.empty())
        return false;
    return isInside(realExisting, realRoot);
}

bool FileUtils::isOwnedPath(const std::string& path) const
{
    if (path.empty())
        return false;
    return ownedAbsolute(toDataPath(path), getDataRoot());
}

// Returns true when the removal must not go ahead. Otherwise `absolute` holds the resolved path,
// which callers use so that the path checked is the path removed.
bool FileUtils::refuseRemoval(const std::string& path, std::string& absolute) const
{
    if (path.empty())
    {
        engineLog("FileUtils: refused to remove an empty path");
        return true;
    }
    absolute = toDataPath(path);
    std::string dataRoot = getDataRoot();
    // The data root counts as owned, so it needs its own test: "save/.." resolves to it and would
    // otherwise clear the whole folder.
    if (absolute == "/" || absolute == dataRoot || !ownedAbsolute(absolute, dataRoot))
    {
        engineLog("FileUtils: refused to remove \"" + path + "\": not inside the data folder");
        return true;
    }
    return false;
}

// A folder that is already gone counts as success. A link is removed without touching its target,
// and a plain file is refused.
bool FileUtils::removeDirectory(const std::string& path) const
{
    std::string target;
    if (refuseRemoval(path, target))
        return false;
    struct stat st;
    if (lstat(target.c_str(), &st) != 0)
        return errno == ENOENT;
    if (S_ISLNK(st.st_mode))
        return unlink(target.c_str()) == 0;
    if (!S_ISDIR(st.st_mode))
        return false;
    // O_NOFOLLOW makes the open fail if the folder was swapped for a link after the lstat above.
    int fd = open(target.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = removeContentsAt(fd);
    // rmdir comes first in the condition so that it is tried even after a failure inside; success
    // needs both.
    return rmdir(target.c_str()) == 0 && ok;
}

// A missing file counts as success and a folder is refused. For a link, only the link goes, as
// neither lstat nor unlink follows it.
bool FileUtils::removeFile(const std::string& path) const
{
    std::string target;
    if (refuseRemoval(path, target))
        return false;
    struct stat st;
    if (lstat(target.c_str(), &st) != 0)
        return errno == ENOENT;
    if (S_ISDIR(st.st_mode))
        return false;
    return unlink(target.c_str()) == 0;
}

} // namespace engine
