// The user-default store opening a file it finds in its data folder. A file it
// takes must keep every entry it holds (read back through the getters) and
// survive a write and a reopen unchanged; a file it refuses must be moved aside
// and leave an empty store.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "fuzz/FuzzCheck.h"

namespace
{
std::string g_strFolder;
std::string g_strFile;

void RemoveFolder()
{
    engine::UserDefault::destroyInstance();
    std::error_code error;
    std::filesystem::remove_all(g_strFolder, error);
}

std::string ReadFile(const std::string& strPath)
{
    std::ifstream in(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& strPath, const uint8_t* pData, size_t nSize)
{
    std::ofstream out(strPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(pData), static_cast<std::streamsize>(nSize));
}

bool Exists(const std::string& strPath)
{
    std::error_code error;
    return std::filesystem::exists(strPath, error);
}

// The text of a stored key or value: "\\" then one of \ t n r stands for that byte.
bool Unescape(const std::string& strIn, std::string& strOut)
{
    strOut.clear();
    for (size_t i = 0; i < strIn.size(); ++i)
    {
        if (strIn[i] != '\\')
        {
            strOut += strIn[i];
            continue;
        }
        if (++i == strIn.size())
            return false;
        const char c = strIn[i];
        if (c != '\\' && c != 't' && c != 'n' && c != 'r')
            return false;
        strOut += c == '\\' ? '\\' : c == 't' ? '\t' : c == 'n' ? '\n' : '\r';
    }
    return true;
}

void Reopen()
{
    engine::UserDefault::destroyInstance();
    engine::UserDefault::getInstance();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::string strTemplate = (std::filesystem::temp_directory_path() / "fuzz_user_default.XXXXXX").string();
    std::vector<char> name(strTemplate.begin(), strTemplate.end());
    name.push_back('\0');
    if (!mkdtemp(name.data()))
    {
        std::perror("mkdtemp");
        std::abort();
    }
    g_strFolder = name.data();
    engine::FileUtils::getInstance()->setDataRoot(g_strFolder);
    g_strFile = engine::FileUtils::getInstance()->getWritablePath() + engine::UserDefault::kFileName;
    // A refused file is reported on each input; the property checks say what matters.
    engine::setEngineLogSink([](const std::string&) {});
    std::atexit(RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    engine::UserDefault::destroyInstance();
    const std::string strAside = g_strFile + ".corrupt";
    std::remove(strAside.c_str());
    WriteFile(g_strFile, pData, nSize);

    engine::UserDefault* pStore = engine::UserDefault::getInstance();
    FUZZ_CHECK(pStore->getFilePath() == g_strFile);
    if (Exists(strAside))
    {
        // Damaged: a copy of the input aside, the intact entries rewritten as a clean store
        // that reopens as it stands.
        FUZZ_CHECK(ReadFile(strAside) == std::string(reinterpret_cast<const char*>(pData), nSize));
        const std::string strClean = ReadFile(g_strFile);
        FUZZ_CHECK(strClean.rfind("engine-userdefault 1 ", 0) == 0);
        std::remove(strAside.c_str());
        Reopen();
        FUZZ_CHECK(!Exists(strAside));
        FUZZ_CHECK(engine::UserDefault::getInstance()->flush());
        FUZZ_CHECK(ReadFile(g_strFile) == strClean);
        return 0;
    }

    // Taken: every entry line reads back through the getters.
    const std::string strText(reinterpret_cast<const char*>(pData), nSize);
    size_t nPos = strText.find('\n') + 1;
    size_t nEntries = 0;
    while (nPos < strText.size())
    {
        const size_t nEnd = strText.find('\n', nPos);
        FUZZ_CHECK(nEnd != std::string::npos);
        const std::string strLine = strText.substr(nPos, nEnd - nPos);
        const size_t nTab = strLine.find('\t');
        std::string strKey, strValue;
        FUZZ_CHECK(nTab != std::string::npos);
        FUZZ_CHECK(Unescape(strLine.substr(0, nTab), strKey) && Unescape(strLine.substr(nTab + 1), strValue));
        FUZZ_CHECK(pStore->isKeyPresent(strKey));
        FUZZ_CHECK(pStore->getStringForKey(strKey, "-") == strValue);
        (void)pStore->getIntegerForKey(strKey, 7);
        (void)pStore->getFloatForKey(strKey, 7.0f);
        (void)pStore->getBoolForKey(strKey, true);
        ++nEntries;
        nPos = nEnd + 1;
    }

    // Written and reopened, the store is the same store.
    FUZZ_CHECK(pStore->flush());
    const std::string strWritten = ReadFile(g_strFile);
    FUZZ_CHECK(strWritten.rfind("engine-userdefault 1 " + std::to_string(nEntries) + "\n", 0) == 0);
    Reopen();
    FUZZ_CHECK(!Exists(strAside));
    FUZZ_CHECK(engine::UserDefault::getInstance()->flush());
    FUZZ_CHECK(ReadFile(g_strFile) == strWritten);
    return 0;
}
