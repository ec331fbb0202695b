// The lower layers never reach up: each folder below may include only the folders under it.
// Read from the sources themselves, so a new file is checked as soon as it exists.

// GCC 12 takes a std::function inside the library's own regex compiler for uninitialised once
// it optimises (a false positive in <regex>).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// A folder of the repository and what its files may include: a path that starts with one of
// the prefixes, or one of the named headers (generated at build time, or a library's own).
struct SLayerRule
{
    std::string strFolder;
    std::vector<std::string> vecPrefixes;
    std::vector<std::string> vecHeaders;
};

const std::vector<SLayerRule>& LayerRules()
{
    static const std::vector<SLayerRule> rules = {
        {"engine", {"engine/"}, {"UpdateKeySettings.h"}},
        {"Classes/Support", {"Support/", "engine/"}, {"fastlz.h", "ResourceCipherSettings.h"}},
        {"Classes/Net", {"Net/", "Support/", "engine/"}, {}},
        {"Classes/tables", {"tables/", "core/", "Net/", "Support/", "engine/"}, {}},
    };
    return rules;
}

// Folders of Classes/ with game code: an angle-bracket include of one of them is game code
// too.
std::set<std::string> GameFolders()
{
    std::set<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(TEST_SOURCE_DIR) / "Classes"))
        if (entry.is_directory())
            folders.insert(entry.path().filename().string());
    return folders;
}

// The includes of a source text that its rule does not allow.
std::vector<std::string> ForbiddenIncludes(const std::string& strText, const SLayerRule& rule,
                                           const std::set<std::string>& gameFolders)
{
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<std::string> vecBad;
    size_t nStart = 0;
    while (nStart <= strText.size())
    {
        size_t nEnd = strText.find('\n', nStart);
        if (nEnd == std::string::npos)
            nEnd = strText.size();
        const std::string strLine = strText.substr(nStart, nEnd - nStart);
        nStart = nEnd + 1;
        std::smatch match;
        if (strLine.find("include") == std::string::npos || !std::regex_search(strLine, match, include))
            continue;
        const std::string strPath = match[2];
        const bool bQuoted = match[1] == "\"";
        const std::string strFirst = strPath.substr(0, strPath.find('/'));
        // System and library headers in angle brackets; game folders in either form count.
        if (!bQuoted && strPath.find('/') == std::string::npos)
            continue;
        if (!bQuoted && gameFolders.count(strFirst) == 0 && strFirst != "engine")
            continue;
        const bool bPrefix =
            std::any_of(rule.vecPrefixes.begin(), rule.vecPrefixes.end(),
                        [&](const std::string& strPrefix) { return strPath.rfind(strPrefix, 0) == 0; });
        const bool bHeader =
            std::find(rule.vecHeaders.begin(), rule.vecHeaders.end(), strPath) != rule.vecHeaders.end();
        if (!bPrefix && !bHeader)
            vecBad.push_back(strPath);
    }
    return vecBad;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

const SLayerRule& RuleOf(const std::string& strFolder)
{
    for (const SLayerRule& rule : LayerRules())
        if (rule.strFolder == strFolder)
            return rule;
    static const SLayerRule none;
    return none;
}

} // namespace

TEST(LayeringTest, TheCheckFindsAnIncludeOfAFolderAbove)
{
    const std::set<std::string> folders = {"Support", "Net", "core", "tables", "game", "UI", "battle"};
    struct SCase
    {
        std::string strFolder;
        std::string strText;
        std::vector<std::string> vecBad;
    };
    const SCase cases[] = {
        {"Classes/Net", "#include \"Net/TCPSocket.h\"\n#include \"Support/Log.h\"\n#include <mutex>\n", {}},
        {"Classes/Net", "#include \"game/GameNetMgr.h\"\n", {"game/GameNetMgr.h"}},
        {"Classes/Net", "  #  include <UI/framework/UIManager.h>\n", {"UI/framework/UIManager.h"}},
        {"Classes/Net", "#include \"core/MsgCenterMgr.h\"\n", {"core/MsgCenterMgr.h"}},
        {"Classes/Support",
         "#include \"fastlz.h\"\n#include \"engine/FileUtils.h\"\n#include <sys/time.h>\n",
         {}},
        {"Classes/Support", "#include \"Net/NetLogic.h\"\n", {"Net/NetLogic.h"}},
        // A bare name in quotes is not in the folder's reach unless it is listed.
        {"Classes/Support", "#include \"Log.h\"\n", {"Log.h"}},
        {"Classes/tables", "#include \"core/SingleMgr.h\"\n#include \"tables/ETable.h\"\n", {}},
        {"Classes/tables",
         "#include \"UI/quiz/AnswerRandMgr.h\"\n#include \"battle/BattleMgr.h\"\n",
         {"UI/quiz/AnswerRandMgr.h", "battle/BattleMgr.h"}},
        {"engine", "#include \"engine/Node.h\"\n#include <vector>\n", {}},
        {"engine", "#include \"Support/Log.h\"\n", {"Support/Log.h"}},
        // A commented-out include is no include.
        {"engine", "// #include \"game/Roots.h\"\n", {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.strFolder + ": " + c.strText);
        EXPECT_EQ(c.vecBad, ForbiddenIncludes(c.strText, RuleOf(c.strFolder), folders));
    }
}

TEST(LayeringTest, SupportNetTablesAndTheEngineIncludeNothingAboveThem)
{
    const std::set<std::string> folders = GameFolders();
    ASSERT_TRUE(folders.count("game") == 1 && folders.count("Net") == 1);
    for (const SLayerRule& rule : LayerRules())
    {
        const fs::path root = fs::path(TEST_SOURCE_DIR) / rule.strFolder;
        ASSERT_TRUE(fs::is_directory(root)) << root;
        int nFiles = 0;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        {
            const std::string strExt = entry.path().extension().string();
            if (!entry.is_regular_file() || (strExt != ".h" && strExt != ".cpp" && strExt != ".c"))
                continue;
            ++nFiles;
            for (const std::string& strBad : ForbiddenIncludes(ReadFile(entry.path()), rule, folders))
                ADD_FAILURE() << fs::relative(entry.path(), TEST_SOURCE_DIR).string() << " includes \""
                              << strBad << "\"";
        }
        EXPECT_GT(nFiles, 0) << rule.strFolder;
    }
}
