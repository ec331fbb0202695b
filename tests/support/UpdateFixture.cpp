/*
 * Supplies what an update test needs: zip packages built in memory, a key pair to sign them, and a
 * loopback server to offer them. A test typically makes a package, signs it, puts both on the
 * server, and has the downloader accept the key through ScopedUpdateKey. PumpHttpFor then delivers
 * the download callbacks. The scoped types change static state of the downloader, so they must
 * live as long as the update they are meant for.
 */
#include "support/UpdateFixture.h"

#include <sodium.h>
#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>

#include "support/TempDir.h"

namespace testsupport
{

std::string MakeZip(const std::vector<ZipEntry>& entries)
{
    // Holds the archive only until its bytes are read back; the folder goes when the function
    // returns.
    TempDir dir;
    std::string path = dir.sub("package.zip");
    zipFile zip = zipOpen64(path.c_str(), 0);
    if (zip == nullptr)
        throw std::runtime_error("zipOpen64 failed");
    for (const ZipEntry& entry : entries)
    {
        zip_fileinfo info{};
        // Unix archive (made by 3): mode bits in the high half of the external attributes.
        unsigned long mode = entry.eKind == ZipEntry::LINK     ? (S_IFLNK | 0777)
                             : entry.eKind == ZipEntry::FOLDER ? (S_IFDIR | 0755)
                                                               : (S_IFREG | 0644);
        // A plain file has mode 0100644, or 0x81A4, which becomes 0x81A40000. Readers take these
        // bits as a Unix mode because 3u << 8 below names Unix as the creating system.
        info.external_fa = mode << 16;
        // Links and folders are stored uncompressed whatever bStored says; a link's content is its
        // target path.
        int method = entry.bStored || entry.eKind != ZipEntry::FILE ? 0 : Z_DEFLATED;
        if (zipOpenNewFileInZip4_64(zip, entry.strName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                    method, method == 0 ? 0 : Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS,
                                    DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 3u << 8, 0, 0) != ZIP_OK ||
            zipWriteInFileInZip(zip, entry.strContent.data(),
                                static_cast<unsigned>(entry.strContent.size())) != ZIP_OK ||
            zipCloseFileInZip(zip) != ZIP_OK)
        {
            zipClose(zip, nullptr);
            throw std::runtime_error("cannot add " + entry.strName);
        }
    }
    // Closing writes the central directory, so the file is a complete archive only after this.
    if (zipClose(zip, nullptr) != ZIP_OK)
        throw std::runtime_error("zipClose failed");
    return TempDir::readFile(path);
}

PackageSigner::PackageSigner()
{
    // A repeated call returns 1, which is fine; only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("sodium_init failed");
    crypto_sign_keypair(m_publicKey, m_secretKey);
}

std::string PackageSigner::publicKeyHex() const
{
    // Two digits per byte and the closing zero: a 32-byte key needs 65 characters.
    char hex[2 * sizeof(m_publicKey) + 1];
    sodium_bin2hex(hex, sizeof(hex), m_publicKey, sizeof(m_publicKey));
    return hex;
}

std::string PackageSigner::sign(const std::string& data) const
{
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                         m_secretKey);
    // Built with an explicit length, since a signature may contain zero bytes.
    return std::string(reinterpret_cast<const char*>(signature), sizeof(signature));
}

namespace
{
// Reaches the downloader's protected key override; never instantiated.
struct KeyAccess : engine::AssetsManager
{
    using engine::AssetsManager::overridePublicKey;
    using engine::AssetsManager::setInstallStepHook;
};
} // namespace

ScopedUpdateKey::ScopedUpdateKey(const std::string& hex)
{
    KeyAccess::overridePublicKey(hex);
}

ScopedUpdateKey::~ScopedUpdateKey()
{
    KeyAccess::overridePublicKey("");
}

ScopedInstallKill::ScopedInstallKill(int nStep, int nOccurrence)
{
    // Shared, so that copies of the hook count together. Only calls for nStep are counted, and
    // just one returns false: with step 2 and occurrence 3, the third arrival at step 2 does,
    // while the first, second and fourth return true. Counting starts at 1.
    auto pSeen = std::make_shared<int>(0);
    KeyAccess::setInstallStepHook([nStep, nOccurrence, pSeen](int nAt)
                                  { return nAt != nStep || ++*pSeen != nOccurrence; });
}

ScopedInstallKill::~ScopedInstallKill()
{
    // Clears the hook and does not bring back an earlier one, so two of these must not overlap.
    KeyAccess::setInstallStepHook(nullptr);
}

UpdateServer::UpdateServer()
{
    m_server = std::make_unique<LoopbackHttpServer>(
        [this](const LoopbackHttpServer::Request& request)
        {
            LoopbackHttpServer::Reply reply;
            // Requests and the test's put and remove calls may come from different threads, so the
            // map is used under the lock.
            std::lock_guard<std::mutex> lock(m_mutex);
            // The whole request target must equal the path given to put, leading slash and any
            // query included.
            auto it = m_mapFiles.find(request.strTarget);
            if (it == m_mapFiles.end())
            {
                reply.nStatus = 404;
                reply.strBody = "not found";
            }
            else
            {
                reply.strBody = it->second.strBody;
                reply.bSendLength = it->second.bSendLength;
            }
            return reply;
        });
}

void UpdateServer::put(const std::string& path, const std::string& body, bool bSendLength)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A second put for a path replaces its body and length setting.
    m_mapFiles[path] = File{body, bSendLength};
}

void UpdateServer::remove(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapFiles.erase(path);
}

std::vector<std::string> UpdateServer::requested() const
{
    std::vector<std::string> paths;
    for (const auto& request : m_server->requests())
        paths.push_back(request.strTarget);
    return paths;
}

void PumpHttpFor(int milliseconds)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // Runs for the full time even when the callbacks are done early, and on the calling thread.
    // With 0 no callback runs.
    while (std::chrono::steady_clock::now() < end)
    {
        engine::HttpClient::getInstance()->runPendingCallbacks();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace testsupport
