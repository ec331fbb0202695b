#ifndef TESTS_FUZZ_FUZZ_FOLDER_H
#define TESTS_FUZZ_FUZZ_FOLDER_H

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/FileUtils.h"

// A fresh folder that is both the resource and the data folder of the file access,
// for targets whose reader takes a file name: the input is written there and read back
// by name. Made once per fuzzing process and removed when it ends. The engine log is
// silenced: a refused file is reported on every input, and the properties say what
// matters.
class CFuzzFolder
{
public:
    static const std::string& Path()
    {
        // Never destroyed: the removal at exit may run after static destructors.
        static const std::string* s_pPath = new std::string(Make());
        return *s_pPath;
    }

    // Writes a file below the folder (its parent folders must exist).
    static void Write(const std::string& strRelative, const void* pData, size_t nSize)
    {
        std::ofstream out(Path() + "/" + strRelative, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(pData), static_cast<std::streamsize>(nSize));
    }

private:
    static std::string Make()
    {
        std::string strTemplate = (std::filesystem::temp_directory_path() / "fuzz_files.XXXXXX").string();
        std::vector<char> name(strTemplate.begin(), strTemplate.end());
        name.push_back('\0');
        if (!mkdtemp(name.data()))
        {
            std::perror("mkdtemp");
            std::abort();
        }
        engine::FileUtils::getInstance()->setResourceRoot(name.data());
        engine::FileUtils::getInstance()->setDataRoot(name.data());
        engine::setEngineLogSink([](const std::string&) {});
        std::atexit(Remove);
        return name.data();
    }

    static void Remove()
    {
        std::error_code error;
        std::filesystem::remove_all(Path(), error);
    }
};

#endif
