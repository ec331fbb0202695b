#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/AssetsManager.h"
#include "engine/HttpClient.h"
#include "devserver/LoopbackHttpServer.h"

namespace testsupport
{

// One entry of a test archive.
struct ZipEntry
{
    enum Kind
    {
        FILE,
        FOLDER,
        LINK
    };
    std::string strName;
    std::string strContent; // a link's target for LINK
    Kind eKind = FILE;
    bool bStored = false; // stored instead of deflated, so the content appears raw in the archive
};

// The bytes of a zip archive with these entries, made with minizip's zip API.
std::string MakeZip(const std::vector<ZipEntry>& entries);

// An Ed25519 key pair of the test's own.
class PackageSigner
{
public:
    PackageSigner();
    std::string publicKeyHex() const;
    // The 64-byte detached signature.
    std::string sign(const std::string& data) const;
    // What a package's ".sig" holds: the signature of the version it installs as, one zero
    // byte, then its bytes.
    std::string signPackage(const std::string& version, const std::string& package) const
    {
        return sign(version + std::string(1, '\0') + package);
    }

private:
    unsigned char m_publicKey[32];
    unsigned char m_secretKey[64];
};

// Sets the public key that downloaders created from now on verify with; "" restores the
// build's. Restored when the object goes away.
class ScopedUpdateKey
{
public:
    explicit ScopedUpdateKey(const std::string& hex);
    ~ScopedUpdateKey();
    ScopedUpdateKey(const ScopedUpdateKey&) = delete;
    ScopedUpdateKey& operator=(const ScopedUpdateKey&) = delete;
};

// Stops installations as a kill would at the nth time (from 1) they reach an install step
// (engine::AssetsManager::InstallStep); removed when the object goes away.
class ScopedInstallKill
{
public:
    ScopedInstallKill(int nStep, int nOccurrence);
    ~ScopedInstallKill();
    ScopedInstallKill(const ScopedInstallKill&) = delete;
    ScopedInstallKill& operator=(const ScopedInstallKill&) = delete;
};

// A web server on 127.0.0.1 serving the files the test puts on it; other paths are 404.
class UpdateServer
{
public:
    UpdateServer();
    // bSendLength false: no Content-Length, the body ends when the connection closes.
    void put(const std::string& path, const std::string& body, bool bSendLength = true);
    void remove(const std::string& path);
    std::string url(const std::string& path) const { return m_server->url(path); }
    // The paths requested so far, in order.
    std::vector<std::string> requested() const;

private:
    struct File
    {
        std::string strBody;
        bool bSendLength = true;
    };
    mutable std::mutex m_mutex;
    std::map<std::string, File> m_mapFiles;
    std::unique_ptr<LoopbackHttpServer> m_server;
};

// Runs the HTTP client's main-thread callbacks until `done` holds or 5 s pass; false on time-out.
template <typename Done>
bool PumpHttpUntil(Done done)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done())
    {
        engine::HttpClient::getInstance()->runPendingCallbacks();
        if (done())
            break;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Runs the HTTP client's main-thread callbacks for a while (to see that nothing arrives).
void PumpHttpFor(int milliseconds);

} // namespace testsupport
