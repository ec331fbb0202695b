/*
 * Creates a uniquely named folder, serves files in it and deletes the tree on destruction.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport
{

TempDir::TempDir()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/enginetest.XXXXXX";
    // mkdtemp writes the final name over the X characters in place, so pattern holds the real path
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    // Canonical, so paths compare equal to the ones the engine resolves.
    m_strPath = std::filesystem::canonical(pattern).string();
}

TempDir::~TempDir()
{
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove_all(m_strPath, ec);
}

void TempDir::writeFile(const std::string& relative, const std::string& content) const
{
    std::filesystem::path p = std::filesystem::path(m_strPath) / relative;
    std::filesystem::create_directories(p.parent_path());
    // Binary mode keeps the bytes, line ends included, as given.
    std::ofstream out(p, std::ios::binary);
    out << content;
}

std::string TempDir::readFile(const std::string& path)
{
    // A file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace testsupport
