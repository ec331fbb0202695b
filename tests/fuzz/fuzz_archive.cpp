// The hot update's archive unpacker on any downloaded bytes. The storage folder holds a
// marker file before every input. Whatever the archive holds, nothing is written outside
// the storage folder, the work folder is gone afterwards, and a refused package leaves
// the storage folder exactly as it was.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "engine/AssetsManager.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFolder.h"

namespace
{
namespace fs = std::filesystem;

// Every entry below the folder (links not followed), by path relative to it, with the
// content of regular files.
std::map<std::string, std::string> Listing(const fs::path& root)
{
    std::map<std::string, std::string> entries;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(root, error)))
        return entries;
    for (fs::recursive_directory_iterator it(root, fs::directory_options::none, error), end;
         !error && it != end; it.increment(error))
    {
        const fs::path path = it->path();
        std::string content = "<other>";
        if (it->is_symlink(error))
            content = "<link>";
        else if (it->is_regular_file(error))
        {
            std::ifstream in(path, std::ios::binary);
            content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        else if (it->is_directory(error))
            content = "<folder>";
        entries[fs::relative(path, root, error).string()] = content;
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const fs::path root = CFuzzFolder::Path();
    const fs::path storage = root / "update";
    std::error_code error;
    fs::remove_all(storage, error);
    fs::create_directories(storage, error);
    {
        std::ofstream marker(storage / "keep.txt", std::ios::binary);
        marker << "installed before";
    }
    const std::map<std::string, std::string> before = Listing(root);
    const std::map<std::string, std::string> storageBefore = Listing(storage);

    std::vector<char> package(reinterpret_cast<const char*>(pData),
                              reinterpret_cast<const char*>(pData) + nSize);
    engine::AssetsManager::ErrorCode code = engine::AssetsManager::ErrorCode::NETWORK;
    std::string why;
    const bool bInstalled = engine::AssetsManager::installPackage(storage.string(), package, code, why);

    FUZZ_CHECK(!fs::exists(fs::symlink_status(root / "update.part", error)));
    FUZZ_CHECK(!fs::exists(fs::symlink_status(root / "update.ready-0.0.0.1", error)));
    // Outside the storage folder nothing changed but the user-default store, which keeps the
    // installed version.
    auto inside = [](const std::string& name)
    { return name.rfind("update/", 0) == 0 || name.rfind("UserDefault.txt", 0) == 0; };
    std::map<std::string, std::string> after = Listing(root);
    for (auto it = after.begin(); it != after.end();)
        it = inside(it->first) ? after.erase(it) : std::next(it);
    std::map<std::string, std::string> outside = before;
    for (auto it = outside.begin(); it != outside.end();)
        it = inside(it->first) ? outside.erase(it) : std::next(it);
    FUZZ_CHECK(after == outside);
    if (!bInstalled)
    {
        FUZZ_CHECK(code != engine::AssetsManager::ErrorCode::NO_NEW_VERSION);
        FUZZ_CHECK(Listing(storage) == storageBefore);
    }
    return 0;
}
