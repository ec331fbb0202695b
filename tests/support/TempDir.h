#pragma once

#include <string>

namespace testsupport
{

// A fresh folder under the system's temporary folder, removed with everything in it
// when the object goes away. Unique per process, so parallel test runs never share one.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_strPath; }
    // path() + "/" + name
    std::string sub(const std::string& name) const { return m_strPath + "/" + name; }

    // Writes a file below the folder, creating its parent folders.
    void writeFile(const std::string& relative, const std::string& content) const;
    static std::string readFile(const std::string& path);

private:
    std::string m_strPath;
};

} // namespace testsupport
