#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine
{

class AssetsManagerDelegateProtocol;

// Resource update downloader: learns the latest version from a version file, downloads a
// package (a zip archive) and unpacks it into the storage folder, and keeps the installed
// version in the user-default store (key "AssetsManagerVersion"). Main thread only; the
// HTTP transfers run on the HTTP client's worker and report back on the main thread.
//
// Version file (served at the version-file address): UTF-8 text whose first line (up to
// the first CR or LF; spaces and tabs around it are dropped) is the latest version,
// "a.b.c.d". Anything after the first line is ignored. Versions are four dot-separated
// fields of 1 to 9 decimal digits each; any other text reads as 0.0.0.0. Versions compare
// as ordered lists: the first field that differs decides (1.1.0.0 is newer than 1.0.0.5).
//
// Packages: a zip archive at the package address, installed as the package's version (given
// with the address; the server's version by default). Entries are unpacked below the
// storage folder: files, folders (names ending in "/") and symbolic links of Unix archives.
// An entry whose name is empty, absolute ("/x", "\x", "C:x"), or has a ".." part (with "/"
// or "\" as separator), and a link whose target is absolute or has a ".." part, refuse
// the whole package, and so does a directory that declares more entries or bytes than
// engine::Limits allows (before any entry is written). Checking and unpacking run on a
// worker thread; its reports reach the delegate on the main thread through the HTTP
// client's callbacks. Installation rolls forward: the package is unpacked whole into
// "<storage>.part", that folder is renamed in one step to "<storage>.ready-<version>",
// then merged into the storage folder (files of the package replace files of the same
// name), the version is stored and the ready folder removed. Creating a downloader
// finishes a ready folder it finds (on failure it removes it and forgets the stored
// version) and removes a stale ".part".
//
// Signatures: when the build sets a public key (CMake cache variable
// CLIENT_UPDATE_PUBLIC_KEY, 64 hex digits), every package must have a detached Ed25519
// signature, exactly 64 bytes, at the package address + ".sig", of the version text the
// package installs as, one zero byte, then the package's bytes; a package without a valid
// one is refused. Without a key one warning line says that packages are not verified, and
// the server's files are used as they are.
//
// Error codes reported to the delegate: CREATE_FILE (the storage folder is not inside the
// data folder, files could not be written, or the archive's names or links were refused),
// NETWORK (a transfer failed, a signature is missing or wrong, or the download is not a
// complete archive), NO_NEW_VERSION (update() while the stored version is not older than
// the one the last check found), UNCOMPRESS (a complete archive whose entry does not
// inflate or fails its CRC). A refused package never changes the storage folder.
class AssetsManager
{
public:
    enum class ErrorCode
    {
        CREATE_FILE = 0,
        NETWORK = 1,
        NO_NEW_VERSION = 2,
        UNCOMPRESS = 3
    };

    using Version = std::array<int, 4>;

    static const char* const kVersionKey;

    // The storage folder is resolved like the paths of FileUtils (device mapping, relative
    // paths against the data folder).
    AssetsManager(const std::string& packageUrl, const std::string& versionFileUrl,
                  const std::string& storagePath);
    virtual ~AssetsManager();
    AssetsManager(const AssetsManager&) = delete;
    AssetsManager& operator=(const AssetsManager&) = delete;

    void setDelegate(AssetsManagerDelegateProtocol* delegate) { m_pDelegate = delegate; }
    AssetsManagerDelegateProtocol* getDelegate() const { return m_pDelegate; }
    // The longest wait for the version file in checkUpdate(), in seconds (0 counts as 1).
    void setConnectionTimeout(unsigned int seconds) { m_nConnectionTimeout = seconds > 0 ? seconds : 1; }
    unsigned int getConnectionTimeout() const { return m_nConnectionTimeout; }
    void setPackageUrl(const std::string& url) { m_strPackageUrl = url; }
    // The address and the version text its package installs as (and is signed for).
    void setPackageUrl(const std::string& url, const std::string& version);
    const std::string& getPackageUrl() const { return m_strPackageUrl; }
    void setVersionFileUrl(const std::string& url) { m_strVersionFileUrl = url; }
    const std::string& getVersionFileUrl() const { return m_strVersionFileUrl; }
    void setStoragePath(const std::string& path) { m_strStoragePath = path; }
    const std::string& getStoragePath() const { return m_strStoragePath; }

    // Fetches the version file and waits for it (at most the connection timeout, running the
    // HTTP client's main-thread callbacks meanwhile); true when its version is newer than the
    // stored one. The server's version text is kept for getServerVersion() ("" on failure).
    bool checkUpdate();
    const std::string& getServerVersion() const { return m_strServerVersion; }

    // The stored version ("" when none).
    std::string getVersion() const;
    void setVersion(const std::string& version);
    void deleteVersion();

    // Downloads the package address and unpacks it into the storage folder, reporting
    // progress, then success or one error. Errors found before any transfer (no new version,
    // an empty address, a storage folder outside the data folder) are reported before this
    // returns. A call while a download runs does nothing.
    void update();
    bool isDownloading() const { return m_pTicket != nullptr; }
    // Stops the running download: its answers are dropped and nothing more is reported. A
    // running unpack stops at its next entry and its worker is waited for.
    void stopConnection();

    // Whether packages are checked against a public key.
    bool isVerifyingPackages() const { return !m_vecPublicKey.empty(); }

    // "a.b.c.d" into four numbers; 0.0.0.0 for any other text.
    static Version parseVersion(const std::string& text);
    // Ordered comparison: negative when a is older than b, 0 when equal, positive when newer.
    static int compareVersions(const std::string& a, const std::string& b);
    // Unpacks one downloaded package into the storage folder exactly as an update does (a
    // work folder first, moved into place only when every entry succeeded); false with the
    // error code and reason otherwise. The archive unpacker's own entry, for the fuzzer.
    static bool installPackage(const std::string& storage, const std::vector<char>& package, ErrorCode& code,
                               std::string& why, const std::string& version = "0.0.0.1");

    // The steps of an installation where the test hook may stop it as a kill would.
    enum InstallStep
    {
        INSTALL_UNPACKED = 1,     // the package is unpacked whole in the work folder
        INSTALL_READY = 2,        // the work folder was renamed to the ready folder
        INSTALL_MERGED_ENTRY = 3, // one more entry was moved into the storage folder
        INSTALL_VERSION_STORED = 4
    };

protected:
    // Replaces the build's public key (64 hex digits; "" restores it) for managers created
    // afterwards. Reached only by deriving, so that tests can sign their own packages; no
    // data file or script can set it.
    static void overridePublicKey(const std::string& hex);
    // Called at each InstallStep (on the worker); false leaves everything as a kill at that
    // point would. An empty function removes it.
    static void setInstallStepHook(std::function<bool(int)> hook);

private:
    struct Ticket;
    class Installer;

    void fetchPackage(const std::shared_ptr<Ticket>& ticket);
    void onPackage(const std::shared_ptr<Ticket>& ticket, const std::vector<char>& data);
    void onInstalled(const std::shared_ptr<Ticket>& ticket, bool ok, ErrorCode code, const std::string& why);
    void recoverInstallation();
    void joinWorker();
    void fail(ErrorCode code, const std::string& why);
    void reportProgress(int percent);
    // The storage folder as an absolute path without a trailing "/"; "" when refused.
    std::string resolveStorage() const;

    std::string m_strPackageUrl;
    std::string m_strPackageVersion;
    std::string m_strVersionFileUrl;
    std::string m_strStoragePath;
    std::string m_strServerVersion;
    AssetsManagerDelegateProtocol* m_pDelegate = nullptr;
    unsigned int m_nConnectionTimeout = 20;
    std::vector<unsigned char> m_vecPublicKey;
    // The running download; its callbacks do nothing once it is replaced or cleared.
    std::shared_ptr<Ticket> m_pTicket;
    // Checks and unpacks the downloaded package; joined before the next and at destruction.
    std::thread m_worker;
};

// Receives the downloader's reports, on the main thread.
class AssetsManagerDelegateProtocol
{
public:
    virtual ~AssetsManagerDelegateProtocol() = default;
    virtual void onError(AssetsManager::ErrorCode errorCode) { (void)errorCode; }
    // Percent of the running download, 0 to 100, rising.
    virtual void onProgress(int percent) { (void)percent; }
    virtual void onSuccess() {}
};

} // namespace engine
