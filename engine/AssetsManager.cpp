/*
 * Looks for a newer version on a server, downloads the package, checks its signature when a public
 * key is set, and installs it. checkUpdate() has to find the server's version before update() will
 * start; update() fetches the signature, then the package, and onPackage() hands the bytes to a
 * worker thread. The worker posts its reports back through the HTTP client. A shared Ticket links
 * each download's callbacks to the manager, and clearing its owner silences them. The constructor
 * finishes or discards whatever an interrupted installation left on disk.
 */
#include "engine/AssetsManager.h"

#include <dirent.h>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include "UpdateKeySettings.h"
#include "engine/EngineLog.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Limits.h"
#include "engine/UserDefault.h"
#include "engine/WriteAll.h"

namespace engine
{

// finishReady() writes this setting only after the merge, so during an installation it still names
// the old version.
const char* const AssetsManager::kVersionKey = "AssetsManagerVersion";

namespace
{

using detail::writeAll;

// A link's target is gathered in memory instead of going to a file, so it has a bound of its own.
const std::size_t kMaxLinkTarget = 4096;
// The signature file holds the raw signature bytes, with no text encoding around them.
const std::size_t kSignatureBytes = crypto_sign_BYTES;

// Read when a manager is constructed, so an override has to be set first; managers that already
// exist keep the key they have.
std::string g_strKeyOverride;
bool g_bKeyOverridden = false;
// Called on the worker during a download's installation and on the constructing thread during
// recovery. With no hook set, installation goes on at each step.
std::function<bool(int)> g_installStepHook;

// A version text that may name a folder: four dot-separated groups of digits.
bool isVersionText(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos &&
           AssetsManager::parseVersion(text) != AssetsManager::Version{0, 0, 0, 0};
}

// The signed message: the version the package installs as, one zero byte, the package.
std::vector<unsigned char> signedMessage(const std::string& version, const std::vector<char>& package)
{
    std::vector<unsigned char> message(version.begin(), version.end());
    message.push_back(0);
    message.insert(message.end(), package.begin(), package.end());
    return message;
}

// Takes exactly two hex digits per key byte, 64 in all. On failure the key is left empty, and an
// empty key means no verification, so the caller must act on the result.
bool decodeHexKey(const std::string& hex, std::vector<unsigned char>& key)
{
    key.clear();
    if (hex.size() != 2 * crypto_sign_PUBLICKEYBYTES)
        return false;
    key.resize(crypto_sign_PUBLICKEYBYTES);
    std::size_t written = 0;
    if (sodium_hex2bin(key.data(), key.size(), hex.c_str(), hex.size(), nullptr, &written, nullptr) != 0 ||
        written != key.size())
    {
        key.clear();
        return false;
    }
    return true;
}

std::string firstLine(const std::string& body)
{
    std::string::size_type end = body.find_first_of("\r\n");
    std::string line = body.substr(0, end);
    std::string::size_type first = line.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    std::string::size_type last = line.find_last_not_of(" \t");
    return line.substr(first, last - first + 1);
}

// Splits an archive name or link target into its parts ("/" and "\" both separate; empty
// and "." parts dropped). False for absolute names, drive letters and ".." parts.
bool safeParts(const std::string& name, std::vector<std::string>& parts)
{
    parts.clear();
    if (name.empty() || name[0] == '/' || name[0] == '\\')
        return false;
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])))
        return false;
    std::string part;
    // Runs one step past the end so that the last part is closed by the same branch as the others.
    // "a//b/./c" gives a, b and c; "a/../b" is refused although it would stay inside.
    for (std::size_t i = 0; i <= name.size(); ++i)
    {
        if (i == name.size() || name[i] == '/' || name[i] == '\\')
        {
            if (part == "..")
                return false;
            if (!part.empty() && part != ".")
                parts.push_back(part);
            part.clear();
        }
        else
        {
            part += name[i];
        }
    }
    return true;
}

// Describes a link itself and not what it points to. An entry that cannot be examined reads the
// same as one that does not exist.
bool lstatOf(const std::string& path, struct stat& st)
{
    return lstat(path.c_str(), &st) == 0;
}

bool writeFile(const std::string& path, const char* bytes, std::size_t size)
{
    // O_NOFOLLOW makes the open fail when the last part of the path is a link, so the bytes cannot
    // land at a link's target.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, bytes, size);
    // The close comes first in the expression so that it runs even after a failed write; an error
    // reported only at close counts as a failure too.
    return close(fd) == 0 && ok;
}

// Moves every entry of `src` into `dst` (both existing folders): folders merge, anything
// else replaces what has its name. `step` runs after each entry moved; false stops there.
bool mergeInto(const std::string& src, const std::string& dst, const std::function<bool()>& step)
{
    DIR* dir = opendir(src.c_str());
    if (dir == nullptr)
        return false;
    // Names are gathered before anything moves, because renaming entries while readdir() walks the
    // folder could make it skip some or return them twice.
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir))
    {
        std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    for (const std::string& name : names)
    {
        std::string from = src + "/" + name;
        std::string to = dst + "/" + name;
        struct stat stFrom;
        struct stat stTo;
        if (!lstatOf(from, stFrom))
            return false;
        bool bToExists = lstatOf(to, stTo);
        // Both are examined without following links, so a link to a folder is replaced like a file
        // and never entered. The emptied source folder stays behind for the caller to remove.
        if (S_ISDIR(stFrom.st_mode) && bToExists && S_ISDIR(stTo.st_mode))
        {
            if (!mergeInto(from, to, step))
                return false;
            continue;
        }
        // rename() cannot put a file or link over a folder, so the old folder goes first.
        if (bToExists && S_ISDIR(stTo.st_mode))
        {
            if (!FileUtils::getInstance()->removeDirectory(to))
                return false;
        }
        else if (bToExists && S_ISDIR(stFrom.st_mode))
        {
            // rename() cannot put a folder over a file or link either. For a file over a file no
            // removal is needed: rename() replaces it in one step, so the name is never missing.
            if (unlink(to.c_str()) != 0)
                return false;
        }
        if (rename(from.c_str(), to.c_str()) != 0)
            return false;
        if (step && !step())
            return false;
    }
    return true;
}

bool stepHook(int step)
{
    return !g_installStepHook || g_installStepHook(step);
}

} // namespace

// One download; its callbacks act only while `pOwner` is set.
struct AssetsManager::Ticket
{
    AssetsManager* pOwner = nullptr; // main thread only
    std::string strStorage;
    std::string strVersion;
    // Filled before the package is requested and left alone afterwards, so the worker can read it
    // without a lock.
    std::vector<unsigned char> vecSignature;
    std::atomic<bool> bCancelled{false}; // read by the worker
};

// Unpacks one package into the work folder "<storage>.part", renames that in one step to the
// ready folder "<storage>.ready-<version>", then merges it into the storage folder, stores
// the version and removes the ready folder. A kill before the rename leaves the old set
// whole; after it, the next start finishes the merge (finishReady), so the new set is whole.
class AssetsManager::Installer
{
public:
    using Progress = std::function<bool(int)>; // false stops the installation

    // The work folder is a sibling of the storage folder, which lets the later moves be plain
    // renames. progress may be null.
    Installer(const std::string& storage, const std::string& version, Progress progress)
        : m_strStorage(storage)
        , m_strVersion(version)
        , m_strWork(storage + ".part")
        , m_progress(std::move(progress))
    {
    }
    ~Installer()
    {
        // The archive lies inside the work folder, so it is closed before that folder is removed.
        if (m_pZip != nullptr)
            unzClose(m_pZip);
        // After a hook's simulated kill the folder stays, as a real kill would leave it. After a
        // successful run it has already been renamed away.
        if (!m_bKilled)
            FileUtils::getInstance()->removeDirectory(m_strWork);
    }

    static std::string readyFolder(const std::string& storage, const std::string& version)
    {
        return storage + ".ready-" + version;
    }

    // True on success; otherwise `code` and `why` tell what failed.
    bool run(const std::vector<char>& package, ErrorCode& code, std::string& why)
    {
        FileUtils* files = FileUtils::getInstance();
        // Entries go into a subfolder, so that one named "package.zip" cannot overwrite the
        // archive being read.
        m_strFiles = m_strWork + "/files";
        // Checked before the disk is touched, because the version becomes part of a folder name.
        if (!isVersionText(m_strVersion))
            return failWith(ErrorCode::CREATE_FILE, "\"" + m_strVersion + "\" is not a version", code, why);
        // Leftovers of an earlier attempt are removed first; otherwise their files would be
        // installed along with this package.
        if (!files->removeDirectory(m_strWork) || !files->createDirectory(m_strFiles))
            return failWith(ErrorCode::CREATE_FILE, "cannot create the work folder " + m_strWork, code, why);
        std::string archive = m_strWork + "/package.zip";
        if (!writeFile(archive, package.data(), package.size()))
            return failWith(ErrorCode::CREATE_FILE, "cannot write " + archive, code, why);
        m_pZip = unzOpen64(archive.c_str());
        if (m_pZip == nullptr)
            return failWith(ErrorCode::NETWORK, "the download is not a complete zip archive", code, why);
        unz_global_info64 global;
        if (unzGetGlobalInfo64(m_pZip, &global) != UNZ_OK)
            return failWith(ErrorCode::NETWORK, "the download is not a complete zip archive", code, why);
        if (!checkDirectory(global, code, why))
            return false;
        // An empty archive counts as one entry, which keeps the division below valid.
        std::uint64_t total = global.number_entry > 0 ? global.number_entry : 1;
        std::uint64_t index = 0;
        int result = unzGoToFirstFile(m_pZip);
        while (result == UNZ_OK)
        {
            if (!unpackEntry(code, why))
                return false;
            ++index;
            // Unpacking covers 50 to 99 percent: with four entries the reports are 62, 74, 86 and
            // 99. The 100 is left to onInstalled(), after the merge. A false answer from the
            // callback is how a cancelled download ends the loop.
            if (m_progress && !m_progress(50 + static_cast<int>(49 * std::min(index, total) / total)))
            {
                return failWith(ErrorCode::NETWORK, "stopped", code, why);
            }
            result = unzGoToNextFile(m_pZip);
        }
        // A directory that breaks off is a download cut short: fetch it again, never skip it.
        if (result != UNZ_END_OF_LIST_OF_FILE)
            return failWith(ErrorCode::NETWORK, "the archive's directory is broken", code, why);
        // Closed and deleted before the rename, so that the ready folder holds nothing but the
        // unpacked files.
        unzClose(m_pZip);
        m_pZip = nullptr;
        unlink(archive.c_str());
        if (!stepHook(INSTALL_UNPACKED))
            return killed(code, why);
        std::string ready = readyFolder(m_strStorage, m_strVersion);
        // rename() will not replace a folder that has content, so a ready folder of the same
        // version must go first. Once the rename succeeds, a restart completes this installation
        // instead of discarding it.
        if (!files->removeDirectory(ready) || rename(m_strWork.c_str(), ready.c_str()) != 0)
            return failWith(ErrorCode::CREATE_FILE, "cannot rename the work folder to " + ready, code, why);
        if (!stepHook(INSTALL_READY))
            return killed(code, why);
        // Recovery after a restart uses the same function, so a normal and a resumed installation
        // end alike.
        switch (finishReady(m_strStorage, m_strVersion))
        {
            case FINISH_DONE:
                return true;
            case FINISH_KILLED:
                return killed(code, why);
            default:
                return failWith(ErrorCode::CREATE_FILE, "cannot move the package into " + m_strStorage, code,
                                why);
        }
    }

    enum Finish
    {
        FINISH_DONE,
        FINISH_FAILED,
        FINISH_KILLED
    };

    // Merges a ready folder into the storage folder, stores its version and removes it. On
    // failure the ready folder is removed and the stored version forgotten, so that start-up
    // removes the mixed update folder rather than run on it.
    static Finish finishReady(const std::string& storage, const std::string& version)
    {
        std::string ready = readyFolder(storage, version);
        bool bKilled = false;
        struct stat st;
        // Without its files folder the package went into place in one rename already.
        bool ok = !lstatOf(ready + "/files", st) || moveIntoPlace(ready + "/files", storage,
                                                                  [&bKilled]
                                                                  {
                                                                      bKilled =
                                                                          !stepHook(INSTALL_MERGED_ENTRY);
                                                                      // False ends the merge where it is; the flag lets
                                                                      // the code below tell a simulated kill from a real
                                                                      // failure.
                                                                      return !bKilled;
                                                                  });
        // Returns before any tidying, so the half-merged state stays on disk for the next start to
        // resume.
        if (bKilled)
            return FINISH_KILLED;
        FileUtils* files = FileUtils::getInstance();
        if (!ok)
        {
            files->removeDirectory(ready);
            UserDefault::getInstance()->deleteValueForKey(kVersionKey);
            return FINISH_FAILED;
        }
        // Stored before the ready folder is removed. A kill between the two leaves the folder, and
        // recovery merely repeats the last steps; in the other order the new files could be in
        // place under the old version with nothing left to correct it.
        UserDefault::getInstance()->setStringForKey(kVersionKey, version);
        if (!stepHook(INSTALL_VERSION_STORED))
            return FINISH_KILLED;
        files->removeDirectory(ready);
        return FINISH_DONE;
    }

private:
    bool killed(ErrorCode& code, std::string& why)
    {
        // Tells the destructor to leave the work folder alone.
        m_bKilled = true;
        return failWith(ErrorCode::CREATE_FILE, "stopped by the test hook", code, why);
    }

    // Refuses, before any entry is written, a directory that declares more entries or bytes
    // than the limits, or that breaks off (an incomplete download).
    bool checkDirectory(const unz_global_info64& global, ErrorCode& code, std::string& why)
    {
        const Limits& limits = Limits::get();
        if (global.number_entry > limits.m_nPackageEntries)
            return failWith(ErrorCode::CREATE_FILE,
                            "the package declares " + std::to_string(global.number_entry) +
                                " entries, more than " + std::to_string(limits.m_nPackageEntries),
                            code, why);
        std::uint64_t declared = 0;
        int result = unzGoToFirstFile(m_pZip);
        while (result == UNZ_OK)
        {
            unz_file_info64 info;
            // Leaves the loop with result still UNZ_OK, so the test after it reports a broken
            // directory.
            if (unzGetCurrentFileInfo64(m_pZip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
                break;
            const std::uint64_t nMaxBytes = limits.m_nPackageBytes.load();
            // Comparing with what is left avoids overflow in the sum: with a limit of 100 and 70
            // declared, 31 more is refused and 30 passes. The limit is read again for each entry,
            // and min() keeps the subtraction from wrapping if it has dropped below the total.
            if (info.uncompressed_size > nMaxBytes - std::min(declared, nMaxBytes))
                return failWith(ErrorCode::CREATE_FILE, "the package unpacks to more than the limit", code,
                                why);
            declared += info.uncompressed_size;
            result = unzGoToNextFile(m_pZip);
        }
        if (result != UNZ_END_OF_LIST_OF_FILE)
            return failWith(ErrorCode::NETWORK, "the archive's directory is broken", code, why);
        return true;
    }

    // Sets both outputs and returns false, so that a caller can report a failure in a single
    // return statement.
    static bool failWith(ErrorCode what, const std::string& text, ErrorCode& code, std::string& why)
    {
        code = what;
        why = text;
        return false;
    }

    bool unpackEntry(ErrorCode& code, std::string& why)
    {
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(m_pZip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return failWith(ErrorCode::NETWORK, "the archive's directory is broken", code, why);
        // The first call gives the length of the name, the second fills the buffer; the extra byte
        // leaves room for a terminating zero.
        std::vector<char> nameBuffer(info.size_filename + 1, '\0');
        if (unzGetCurrentFileInfo64(m_pZip, &info, nameBuffer.data(), nameBuffer.size(), nullptr, 0, nullptr,
                                    0) != UNZ_OK)
            return failWith(ErrorCode::NETWORK, "the archive's directory is broken", code, why);
        // Built from the stored length and not up to the first zero byte, so that the next test
        // sees a zero hidden inside the name.
        std::string name(nameBuffer.data(), info.size_filename);
        std::vector<std::string> parts;
        if (name.find('\0') != std::string::npos || !safeParts(name, parts))
            return failWith(ErrorCode::CREATE_FILE, "refused archive entry \"" + name + "\"", code, why);
        // back() is valid here because safeParts() has refused an empty name.
        bool bFolder = name.back() == '/' || name.back() == '\\';
        // The upper byte of the version field names the system the entry was made on, and the Unix
        // file mode sits in the upper 16 bits of the attributes. Without the first test, another
        // system's attributes could be misread as a link.
        bool bUnix = (info.version >> 8) == 3;
        bool bLink = bUnix && ((info.external_fa >> 16) & S_IFMT) == S_IFLNK;
        // A name such as "./" has no parts left. As a folder it is the package's root, which
        // already exists; as a file it has no name to be written under.
        if (parts.empty())
        {
            if (bFolder)
                return true;
            return failWith(ErrorCode::CREATE_FILE, "refused archive entry \"" + name + "\"", code, why);
        }
        if (!makeParents(parts, bFolder))
            return failWith(ErrorCode::CREATE_FILE, "cannot create the folders of \"" + name + "\"", code,
                            why);
        if (bFolder)
            return true;

        const std::uint64_t nMaxBytes = Limits::get().m_nPackageBytes.load();
        // Refuses by the declared size before the file is created. The header may state less than
        // the data inflates to, so the read loop counts the real bytes as well.
        if (info.uncompressed_size > nMaxBytes - std::min(m_nUnpacked, nMaxBytes))
            return failWith(ErrorCode::CREATE_FILE, "the package unpacks to more than the limit", code, why);
        if (bLink && info.uncompressed_size > kMaxLinkTarget)
            return failWith(ErrorCode::CREATE_FILE, "refused link \"" + name + "\"", code, why);
        // Built from the checked parts and not the raw name, so backslashes and "." parts do not
        // reach the file system.
        std::string target = m_strFiles + joined(parts);
        if (unzOpenCurrentFile(m_pZip) != UNZ_OK)
            return failWith(ErrorCode::UNCOMPRESS, "cannot inflate \"" + name + "\"", code, why);
        std::string content;
        // Stays -1 for a link, whose target is collected in content and only made into a link once
        // it is complete and checked.
        int fd = -1;
        if (!bLink)
        {
            // An earlier file of the same name is emptied and written anew, while an earlier link
            // makes the open fail.
            fd = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd < 0)
            {
                unzCloseCurrentFile(m_pZip);
                return failWith(ErrorCode::CREATE_FILE, "cannot create \"" + name + "\"", code, why);
            }
        }
        char buffer[64 * 1024];
        bool bWriteFailed = false;
        bool bTooLarge = false;
        int n = 0;
        while ((n = unzReadCurrentFile(m_pZip, buffer, sizeof(buffer))) > 0)
        {
            // Counts bytes over the whole package, not just this entry. A piece that crosses the
            // limit is counted but not written.
            m_nUnpacked += static_cast<std::uint64_t>(n);
            if (m_nUnpacked > nMaxBytes || (bLink && content.size() + n > kMaxLinkTarget))
            {
                bTooLarge = true;
                break;
            }
            if (bLink)
            {
                content.append(buffer, static_cast<std::size_t>(n));
            }
            else if (!writeAll(fd, buffer, static_cast<std::size_t>(n)))
            {
                bWriteFailed = true;
                break;
            }
        }
        // The loop is left by break and not by return, so both handles are closed on each outcome.
        // Closing an entry that was read to its end also reports a checksum mismatch.
        int closeResult = unzCloseCurrentFile(m_pZip);
        if (fd >= 0 && close(fd) != 0)
            bWriteFailed = true;
        // Tested ahead of the inflate result, because after an early break the close result says
        // nothing useful about the data.
        if (bTooLarge)
            return failWith(ErrorCode::CREATE_FILE, "the package unpacks to more than the limit", code, why);
        if (bWriteFailed)
            return failWith(ErrorCode::CREATE_FILE, "cannot write \"" + name + "\"", code, why);
        if (n < 0 || closeResult != UNZ_OK)
            return failWith(ErrorCode::UNCOMPRESS, "cannot inflate \"" + name + "\"", code, why);
        if (bLink)
        {
            std::vector<std::string> targetParts;
            // A target has to be relative and free of ".." parts: "lib/current" is accepted,
            // "../other" and "/etc" are refused.
            if (content.find('\0') != std::string::npos || !safeParts(content, targetParts))
                return failWith(ErrorCode::CREATE_FILE,
                                "refused link \"" + name + "\" -> \"" + content + "\"", code, why);
            struct stat st;
            // symlink() does not replace what is there, so an earlier file or link is removed
            // first; a folder is refused, since it may already hold entries of this package.
            if (lstatOf(target, st) && (S_ISDIR(st.st_mode) || unlink(target.c_str()) != 0))
                return failWith(ErrorCode::CREATE_FILE, "cannot create link \"" + name + "\"", code, why);
            if (symlink(content.c_str(), target.c_str()) != 0)
                return failWith(ErrorCode::CREATE_FILE, "cannot create link \"" + name + "\"", code, why);
        }
        return true;
    }

    // Joins the first count parts, each with a leading slash: a, b and c with a count of 2 give
    // "/a/b". The default takes them all.
    static std::string joined(const std::vector<std::string>& parts, std::size_t count = std::string::npos)
    {
        std::string path;
        for (std::size_t i = 0; i < parts.size() && i < count; ++i)
            path += "/" + parts[i];
        return path;
    }

    // Creates the folders above the entry (and the entry itself when it is a folder). Never
    // passes through a link, so nothing is written outside the work folder.
    bool makeParents(const std::vector<std::string>& parts, bool bFolder)
    {
        // For the file a/b/c.txt this creates a and a/b; for the folder entry a/b/ it creates the
        // same two.
        std::size_t count = bFolder ? parts.size() : parts.size() - 1;
        for (std::size_t i = 1; i <= count; ++i)
        {
            std::string path = m_strFiles + joined(parts, i);
            struct stat st;
            if (lstatOf(path, st))
            {
                // A link is not a folder to lstat(), so an earlier link in the package cannot
                // serve as a parent for later entries.
                if (!S_ISDIR(st.st_mode))
                    return false;
            }
            else if (mkdir(path.c_str(), 0755) != 0)
            {
                return false;
            }
        }
        if (!bFolder)
        {
            struct stat st;
            std::string path = m_strFiles + joined(parts);
            // A file may replace an earlier file of the package, never pass through a link.
            if (lstatOf(path, st) && S_ISDIR(st.st_mode))
                return false;
        }
        return true;
    }

    static bool moveIntoPlace(const std::string& from, const std::string& storage,
                              const std::function<bool()>& step)
    {
        struct stat st;
        // With no storage folder yet, a single rename puts the whole package in place and step
        // runs once. This is the case in which the ready folder ends up without its files folder.
        if (!lstatOf(storage, st))
        {
            std::string parent = storage.substr(0, storage.rfind('/'));
            if (!FileUtils::getInstance()->createDirectory(parent))
                return false;
            return rename(from.c_str(), storage.c_str()) == 0 && (!step || step());
        }
        // The storage folder may be a link that stays inside the data folder; stat follows it.
        if (stat(storage.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return false;
        return mergeInto(from, storage, step);
    }

    std::string m_strStorage;
    std::string m_strVersion;
    std::string m_strWork;
    std::string m_strFiles;
    Progress m_progress;
    unzFile m_pZip = nullptr;
    // Running total of inflated bytes for the package, held against the byte limit.
    std::uint64_t m_nUnpacked = 0;
    bool m_bKilled = false;
};

AssetsManager::AssetsManager(const std::string& packageUrl, const std::string& versionFileUrl,
                             const std::string& storagePath)
    : m_strPackageUrl(packageUrl)
    , m_strVersionFileUrl(versionFileUrl)
    , m_strStoragePath(storagePath)
{
    // sodium_init() returns 1 when the library is already started, so only a negative result is a
    // failure.
    if (sodium_init() < 0)
        engineLog("AssetsManager: libsodium failed to start; packages cannot be verified");
    std::string hex = g_bKeyOverridden ? g_strKeyOverride : std::string(CLIENT_UPDATE_PUBLIC_KEY);
    if (hex.empty())
    {
        engineLog("AssetsManager: no update public key is set; downloaded packages are not verified");
    }
    else if (!decodeHexKey(hex, m_vecPublicKey))
    {
        // The build checks the setting, so only a broken override gets here; nothing is accepted.
        engineLog("AssetsManager: the update public key is invalid; every package is refused");
        m_vecPublicKey.assign(crypto_sign_PUBLICKEYBYTES, 0);
    }
    // Done while constructing, so that getVersion() and checkUpdate() afterwards see a package
    // whose installation was completed here.
    recoverInstallation();
}

AssetsManager::~AssetsManager()
{
    stopConnection();
    joinWorker();
}

void AssetsManager::joinWorker()
{
    // A std::thread that is still joinable ends the program when it is destroyed or assigned to,
    // so this runs ahead of both.
    if (m_worker.joinable())
        m_worker.join();
}

// version is what the package installs as and what its signature must cover. When it is empty,
// update() uses the version the server announced.
void AssetsManager::setPackageUrl(const std::string& url, const std::string& version)
{
    m_strPackageUrl = url;
    m_strPackageVersion = version;
}

// The hook is stored without a lock while a worker may read it, so set it when no installation is
// running.
void AssetsManager::setInstallStepHook(std::function<bool(int)> hook)
{
    g_installStepHook = std::move(hook);
}

// A ".part" folder was never complete and is thrown away; a ".ready-" folder holds a fully
// unpacked package and is merged.
void AssetsManager::recoverInstallation()
{
    std::string storage = resolveStorage();
    if (storage.empty())
        return;
    FileUtils* files = FileUtils::getInstance();
    std::string work = storage + ".part";
    struct stat st;
    if (lstatOf(work, st))
    {
        engineLog("AssetsManager: removing the unfinished package " + work);
        files->removeDirectory(work);
    }
    std::string folder = storage.substr(0, storage.rfind('/'));
    // For "/data/pkg" this searches "/data" for names that start with "pkg.ready-"; what follows
    // the prefix is taken as the version.
    std::string prefix = storage.substr(storage.rfind('/') + 1) + ".ready-";
    std::vector<std::string> versions;
    if (DIR* dir = opendir(folder.c_str()))
    {
        while (dirent* entry = readdir(dir))
        {
            std::string name = entry->d_name;
            if (name.compare(0, prefix.size(), prefix) == 0)
                versions.push_back(name.substr(prefix.size()));
        }
        closedir(dir);
    }
    std::sort(versions.begin(), versions.end(),
              [](const std::string& a, const std::string& b) { return compareVersions(a, b) < 0; });
    for (const std::string& version : versions)
    {
        std::string ready = Installer::readyFolder(storage, version);
        // Installer refuses such versions before it creates a folder, so this one is not its work
        // and cannot be finished.
        if (!isVersionText(version))
        {
            files->removeDirectory(ready);
            continue;
        }
        // A kill after the package was unpacked whole: finish what it began.
        Installer::Finish result = Installer::finishReady(storage, version);
        // One package that fails does not keep the next from being tried. A simulated kill ends
        // recovery at once and leaves the remaining folders for the next start.
        if (result == Installer::FINISH_DONE)
            engineLog("AssetsManager: finished installing " + version + " into " + storage);
        else if (result == Installer::FINISH_FAILED)
            engineLog("AssetsManager: could not finish installing " + version +
                      "; the stored version is forgotten");
        else
            return;
    }
}

void AssetsManager::overridePublicKey(const std::string& hex)
{
    // An empty text ends the override, so managers made later use the built-in key again.
    g_bKeyOverridden = !hex.empty();
    g_strKeyOverride = hex;
}

AssetsManager::Version AssetsManager::parseVersion(const std::string& text)
{
    Version version{0, 0, 0, 0};
    Version parsed{0, 0, 0, 0};
    std::size_t field = 0;
    std::size_t digits = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
    {
        // The end of the text closes the last group just as a dot does, and a group without digits
        // makes the text malformed.
        if (i == text.size() || text[i] == '.')
        {
            if (digits == 0)
                return version;
            ++field;
            digits = 0;
            continue;
        }
        if (field >= 4 || !std::isdigit(static_cast<unsigned char>(text[i])) || ++digits > 9)
            return version;
        parsed[field] = parsed[field] * 10 + (text[i] - '0');
    }
    return field == 4 ? parsed : version;
}

int AssetsManager::compareVersions(const std::string& a, const std::string& b)
{
    Version va = parseVersion(a);
    Version vb = parseVersion(b);
    if (va < vb)
        return -1;
    return va == vb ? 0 : 1;
}

std::string AssetsManager::getVersion() const
{
    return UserDefault::getInstance()->getStringForKey(kVersionKey);
}

void AssetsManager::setVersion(const std::string& version)
{
    UserDefault::getInstance()->setStringForKey(kVersionKey, version);
}

void AssetsManager::deleteVersion()
{
    UserDefault::getInstance()->deleteValueForKey(kVersionKey);
}

bool AssetsManager::checkUpdate()
{
    // Cleared first, so that after a failed check update() reports no new version and does not act
    // on an older answer.
    m_strServerVersion.clear();
    if (m_strVersionFileUrl.empty())
    {
        engineLog("AssetsManager: no version file address");
        return false;
    }
    struct Answer
    {
        bool bDone = false;
        bool bSucceed = false;
        std::string strBody;
        std::string strError;
    };
    // Shared with the callback, which may still arrive after this function has stopped waiting and
    // its locals are gone.
    auto answer = std::make_shared<Answer>();
    HttpRequest request;
    request.setUrl(m_strVersionFileUrl);
    // The connection may take the connection timeout; the reply, once connected, only a few
    // seconds, since start-up waits on it.
    const unsigned int nReplySeconds = Limits::get().m_nVersionReplySeconds;
    request.setReplyTimeoutMs(static_cast<long>(nReplySeconds) * 1000);
    request.setResponseCallback(
        [answer](HttpClient*, HttpResponse* response)
        {
            answer->bDone = true;
            answer->bSucceed = response->isSucceed();
            answer->strBody = response->getResponseDataString();
            answer->strError = response->getErrorBuffer();
        });
    HttpClient* client = HttpClient::getInstance();
    client->send(request);
    // The sum of both waits: a connection timeout of 10 and a reply time of 3 give up after 13
    // seconds. The steady clock is unaffected by changes to the system time.
    auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(m_nConnectionTimeout + nReplySeconds);
    while (!answer->bDone)
    {
        // This loop holds up the calling thread, so it drains the client's callbacks itself; other
        // work queued on the client may run here too.
        client->runPendingCallbacks();
        if (answer->bDone || std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!answer->bDone)
    {
        engineLog("AssetsManager: no answer from " + m_strVersionFileUrl);
        return false;
    }
    if (!answer->bSucceed)
    {
        engineLog("AssetsManager: version file " + m_strVersionFileUrl + " failed: " + answer->strError);
        return false;
    }
    m_strServerVersion = firstLine(answer->strBody);
    return compareVersions(m_strServerVersion, getVersion()) > 0;
}

// Gives the absolute storage folder, or an empty string when it may not be used. A relative path
// is placed under the writable folder.
std::string AssetsManager::resolveStorage() const
{
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->mapDevicePath(m_strStoragePath);
    if (path.empty())
        return "";
    if (path[0] != '/')
        path = files->getWritablePath() + path;
    // Normalized before the ownership test, so that the test sees the real destination of a path
    // with ".." in it. The data root itself is refused, as its work and ready folders would lie
    // beside it, outside the data folder.
    path = FileUtils::normalizePath(path);
    if (path == files->getDataRoot() || !files->isOwnedPath(path))
        return "";
    return path;
}

void AssetsManager::update()
{
    if (m_pTicket != nullptr)
    {
        engineLog("AssetsManager: a download is running already");
        return;
    }
    // Needs a checkUpdate() that found a version; without one the server version is empty and this
    // branch is taken.
    if (compareVersions(m_strServerVersion, getVersion()) <= 0)
    {
        fail(ErrorCode::NO_NEW_VERSION, "no newer version than " + getVersion());
        return;
    }
    if (m_strPackageUrl.empty())
    {
        fail(ErrorCode::NETWORK, "no package address");
        return;
    }
    std::string storage = resolveStorage();
    if (storage.empty())
    {
        fail(ErrorCode::CREATE_FILE,
             "the storage folder \"" + m_strStoragePath + "\" is not inside the data folder");
        return;
    }
    std::string version = m_strPackageVersion.empty() ? m_strServerVersion : m_strPackageVersion;
    if (!isVersionText(version))
    {
        fail(ErrorCode::CREATE_FILE, "the package's version \"" + version + "\" is not a version");
        return;
    }
    // The previous worker may have delivered its outcome without having been joined yet.
    joinWorker();
    auto ticket = std::make_shared<Ticket>();
    ticket->pOwner = this;
    ticket->strStorage = storage;
    ticket->strVersion = version;
    // Set before the first report, so that a delegate calling update() again from onProgress() is
    // turned away by the test at the top.
    m_pTicket = ticket;
    reportProgress(0);
    // The delegate may have stopped the download or destroyed the manager inside onProgress(). The
    // local ticket is still valid then, so it is asked before any member is touched.
    if (ticket->pOwner == nullptr)
        return;
    if (!isVerifyingPackages())
    {
        fetchPackage(ticket);
        return;
    }
    HttpRequest request;
    // The signature lies at the package's address with ".sig" added. Fetching it first means that
    // a missing one ends the update before the package is downloaded.
    request.setUrl(m_strPackageUrl + ".sig");
    request.setResponseCallback(
        [ticket](HttpClient*, HttpResponse* response)
        {
            AssetsManager* self = ticket->pOwner;
            if (self == nullptr)
                return;
            const std::vector<char>& data = response->getResponseData();
            if (!response->isSucceed())
            {
                self->fail(ErrorCode::NETWORK, "signature " + response->getHttpRequest().getUrl() +
                                                   " failed: " + response->getErrorBuffer());
                return;
            }
            // The verify call takes no signature length and reads a fixed number of bytes, so a
            // shorter reply must not get that far.
            if (data.size() != kSignatureBytes)
            {
                self->fail(ErrorCode::NETWORK, "signature " + response->getHttpRequest().getUrl() +
                                                   " is not " + std::to_string(kSignatureBytes) + " bytes");
                return;
            }
            ticket->vecSignature.assign(data.begin(), data.end());
            self->fetchPackage(ticket);
        });
    HttpClient::getInstance()->send(request);
}

void AssetsManager::fetchPackage(const std::shared_ptr<Ticket>& ticket)
{
    HttpRequest request;
    request.setUrl(m_strPackageUrl);
    // Captures the ticket and not the manager, because the reply may come after the manager is
    // gone; pOwner is then null.
    request.setResponseCallback(
        [ticket](HttpClient*, HttpResponse* response)
        {
            AssetsManager* self = ticket->pOwner;
            if (self == nullptr)
                return;
            if (!response->isSucceed())
            {
                self->fail(ErrorCode::NETWORK, "package " + response->getHttpRequest().getUrl() +
                                                   " failed: " + response->getErrorBuffer());
                return;
            }
            self->onPackage(ticket, response->getResponseData());
        });
    HttpClient::getInstance()->send(request);
}

bool AssetsManager::installPackage(const std::string& storage, const std::vector<char>& package,
                                   ErrorCode& code, std::string& why, const std::string& version)
{
    // Runs on the calling thread with no progress reports. No signature is checked on this path,
    // so that is up to the caller.
    Installer installer(storage, version, nullptr);
    return installer.run(package, code, why);
}

void AssetsManager::onPackage(const std::shared_ptr<Ticket>& ticket, const std::vector<char>& data)
{
    reportProgress(50);
    if (ticket->pOwner == nullptr)
        return;
    // Checking and unpacking run on a worker; the main thread only hears the outcome. The
    // HTTP client carries the worker's reports, so whoever drains its callbacks drains them.
    HttpClient* client = HttpClient::getInstance();
    // Keeps the client alive until the worker's last report, whose callback releases it. The
    // release happens there and not on the worker, so the count changes on the thread that drains
    // the callbacks.
    client->retain();
    std::vector<unsigned char> publicKey = m_vecPublicKey;
    joinWorker();
    // The package and the key are captured by value, so the worker does not depend on the response
    // or on the manager's members.
    m_worker = std::thread(
        [client, ticket, data, publicKey]
        {
            // Also the code reported for a signature that does not match, where run() is never
            // reached to set another.
            ErrorCode code = ErrorCode::NETWORK;
            std::string why;
            bool ok = false;
            // The signature covers the version too, so an older package cannot pass as a newer one.
            std::vector<unsigned char> message =
                publicKey.empty() ? std::vector<unsigned char>() : signedMessage(ticket->strVersion, data);
            if (!publicKey.empty() && crypto_sign_verify_detached(ticket->vecSignature.data(), message.data(),
                                                                  message.size(), publicKey.data()) != 0)
            {
                why = "it does not match its signature as version " + ticket->strVersion;
            }
            else
            {
                // Created only past the signature check, so a package that fails it leaves nothing
                // on disk.
                Installer installer(ticket->strStorage, ticket->strVersion,
                                    [client, ticket](int percent)
                                    {
                                        // The worker looks at the atomic flag alone; pOwner is
                                        // read only in the posted callbacks.
                                        if (ticket->bCancelled.load())
                                            return false;
                                        client->post(
                                            [ticket, percent]
                                            {
                                                if (ticket->pOwner != nullptr)
                                                    ticket->pOwner->reportProgress(percent);
                                            });
                                        return true;
                                    });
                ok = installer.run(data, code, why);
            }
            // Posted on success and failure alike, since this callback also balances the retain()
            // in onPackage().
            client->post(
                [client, ticket, ok, code, why]
                {
                    client->release();
                    AssetsManager* self = ticket->pOwner;
                    if (self == nullptr)
                        return;
                    self->onInstalled(ticket, ok, code, why);
                });
        });
}

void AssetsManager::onInstalled(const std::shared_ptr<Ticket>& ticket, bool ok, ErrorCode code,
                                const std::string& why)
{
    if (!ok)
    {
        fail(code, "package " + m_strPackageUrl + " refused: " + why);
        return;
    }
    reportProgress(100);
    if (ticket->pOwner == nullptr)
        return;
    // The ticket is dropped before onSuccess(), so the delegate may start another update() or
    // delete the manager from there; no member is used after the call.
    ticket->pOwner = nullptr;
    m_pTicket.reset();
    if (m_pDelegate != nullptr)
        m_pDelegate->onSuccess();
}

void AssetsManager::fail(ErrorCode code, const std::string& why)
{
    // Also called before a ticket exists, for errors found at the start of update(). The ticket
    // goes before onError() is called, so the delegate can retry at once.
    if (m_pTicket != nullptr)
    {
        m_pTicket->pOwner = nullptr;
        m_pTicket->bCancelled = true;
        m_pTicket.reset();
    }
    engineLog("AssetsManager: error " + std::to_string(static_cast<int>(code)) + ": " + why);
    if (m_pDelegate != nullptr)
        m_pDelegate->onError(code);
}

void AssetsManager::reportProgress(int percent)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->onProgress(percent);
}

void AssetsManager::stopConnection()
{
    if (m_pTicket != nullptr)
    {
        // Requests already sent are not withdrawn here; their callbacks find no owner and return.
        // The delegate is not told of the stop.
        m_pTicket->pOwner = nullptr;
        m_pTicket->bCancelled = true;
        m_pTicket.reset();
    }
    // An unpack stops at its next entry; a merge under way finishes, so the set stays whole.
    joinWorker();
}

} // namespace engine
