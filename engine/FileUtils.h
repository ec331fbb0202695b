#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/AppendFile.h"
#include "engine/Data.h"

namespace engine
{

// File access of the engine: resource look-up through an ordered search-path list,
// whole-file reads through one decode hook, and the writable data folder.
//
// Two roots: the resource folder (read-only content, default "res") and the data folder
// (everything the program writes, default "./run-data"). Both are made absolute against
// the working directory when set. Relative search paths are resolved against the
// resource folder; relative paths given to the writing operations are resolved against
// the data folder. Paths of the phone build under "/sdcard/" are mapped into
// "<data>/sdcard/" by every operation.
//
// Thread-safe: settings are guarded by a mutex; file operations run outside it.
class FileUtils
{
public:
    // Receives the raw bytes of every whole-file read and may replace them in place (used to
    // decode marked resource files). Returning false fails the read: the caller gets empty
    // data. A file that needs no decoding is left as it is and the hook returns true.
    using DecodeHook = std::function<bool(std::vector<unsigned char>& bytes)>;

    static FileUtils* getInstance();
    // Drops the instance; the next getInstance() starts again from the defaults (tests).
    static void destroyInstance();

    // Roots, returned absolute and normalised, without a trailing "/".
    void setResourceRoot(const std::string& dir);
    std::string getResourceRoot() const;
    // Also creates the folder when it is missing.
    void setDataRoot(const std::string& dir);
    std::string getDataRoot() const;
    // The data folder with a trailing "/" (created when missing).
    std::string getWritablePath() const;

    // Search paths as resolved (absolute, each ending in "/"), in look-up order. The list
    // starts as the resource folder alone. Setting a list replaces it; relative entries are
    // taken against the resource folder, so the list read back can be set again unchanged.
    std::vector<std::string> getSearchPaths() const;
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);

    // The first existing file "<search path><name>" in list order, "" when none. An absolute
    // name is taken as it is (after the device mapping) and "" when no such file exists.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // Absolute paths are checked directly, relative ones against each search path.
    bool isDirectoryExist(const std::string& path) const;

    // Whole file found by name, passed through the decode hook; empty on any failure.
    Data getDataFromFile(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;
    void setDecodeHook(DecodeHook hook);

    // Writes the whole file by way of a temporary file in the same folder that is renamed
    // into place, so readers never see a half-written file. The folder must exist.
    bool writeStringToFile(const std::string& content, const std::string& path) const;
    bool writeDataToFile(const Data& data, const std::string& path) const;

    // Opens the file for appending, creating it when missing (its folder must exist). With
    // nRestartAtBytes above 0, a file that has already reached that size is deleted first and
    // started anew. The result is closed (isOpen() false) when the file cannot be opened.
    AppendFile openForAppend(const std::string& path, long long nRestartAtBytes = 0) const;

    // Creates the folder and its missing parents (mode 0775); true when it exists afterwards.
    bool createDirectory(const std::string& path) const;
    // Removes a folder with everything in it. Refused (false, one engine log line): an empty
    // path, "/", the data folder itself and anything that is not inside the data folder
    // once ".." is resolved and the existing part of the path is followed on disk. Symbolic
    // links are never followed: a link, at the top or inside, is removed as a link. A path
    // that does not exist counts as removed.
    bool removeDirectory(const std::string& path) const;
    // Removes one file (or link) inside the data folder; refused like removeDirectory.
    bool removeFile(const std::string& path) const;

    // "/sdcard" and "/sdcard/..." -> "<data>/sdcard/..."; other paths unchanged.
    std::string mapDevicePath(const std::string& path) const;
    // Whether the path is the data folder or lies inside it (relative paths are taken
    // against the data folder), also when its existing part is resolved on disk.
    bool isOwnedPath(const std::string& path) const;

    // Lexical normalisation of an absolute path: removes ".", empty parts and "..", never
    // climbing above "/". Relative input is returned unchanged.
    static std::string normalizePath(const std::string& path);

private:
    FileUtils();

    struct Roots
    {
        std::string strResource;
        std::string strData;
    };
    Roots roots() const;
    std::string resolveSearchPath(const std::string& path, const Roots& r) const;
    std::string mapDevicePathIn(const std::string& path, const std::string& dataRoot) const;
    // Device mapping, then relative paths against the data folder, then normalisation.
    std::string toDataPath(const std::string& path) const;
    bool ownedAbsolute(const std::string& normalized, const std::string& dataRoot) const;
    bool refuseRemoval(const std::string& path, std::string& absolute) const;
    void resolveAllSearchPaths();

    mutable std::mutex m_mutex;
    std::string m_strResourceRoot;
    std::string m_strDataRoot;
    std::vector<std::string> m_vecSearchPathsGiven;
    std::vector<std::string> m_vecSearchPaths;
    DecodeHook m_decodeHook;
};

} // namespace engine
