#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "tables/TableDataMgr.h"

// A copy of res/ (ChannelConfig.tab and every data file) in a temporary folder, each file
// grown to the rows its caller asks for: the sample rows repeated under the ids 1 to n (the
// id is the first column of every sample file), so that look-ups across tables still find
// records. A file asked for no rows, or with no sample row, is copied as it is.
class CScaledResources
{
public:
    // Rows for a file, by its name without the ending ("ChannelConfig", "carddata", ...).
    using FRows = std::function<int(const std::string& strName)>;

    explicit CScaledResources(const FRows& rowsFor)
    {
        namespace fs = std::filesystem;
        fs::path source = fs::path(BENCH_SOURCE_DIR) / "res";
        std::vector<fs::path> vFiles = {source / "ChannelConfig.tab"};
        for (const auto& entry : fs::directory_iterator(source / "Data"))
            vFiles.push_back(entry.path());
        for (const fs::path& file : vFiles)
            Write(file, fs::relative(file, source).string(), rowsFor(file.stem().string()));
    }

    const std::string& GetRoot() const { return m_root.path(); }
    size_t GetBytes() const { return m_nBytes; }

private:
    static std::vector<std::string> SplitLines(const std::string& strAll)
    {
        std::vector<std::string> vLines;
        for (size_t nPos = 0; nPos < strAll.size();)
        {
            size_t nEnd = strAll.find("\r\n", nPos);
            if (nEnd == std::string::npos)
                nEnd = strAll.size();
            vLines.push_back(strAll.substr(nPos, nEnd - nPos));
            nPos = nEnd + 2;
        }
        return vLines;
    }

    void Write(const std::filesystem::path& source, const std::string& strRelative, int nRows)
    {
        std::ifstream in(source, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string strAll = text.str();
        std::vector<std::string> vLines = SplitLines(strAll);
        std::string strScaled;
        if (nRows <= 0 || vLines.size() < 3)
        {
            strScaled = strAll;
        }
        else
        {
            strScaled = vLines[0] + "\r\n" + vLines[1] + "\r\n";
            for (int n = 0; n < nRows; ++n)
            {
                const std::string& strRow = vLines[2 + n % (vLines.size() - 2)];
                size_t nTab = strRow.find('\t');
                strScaled +=
                    std::to_string(n + 1) + (nTab == std::string::npos ? "" : strRow.substr(nTab)) + "\r\n";
            }
        }
        m_root.writeFile(strRelative, strScaled);
        m_nBytes += strScaled.size();
    }

    testsupport::TempDir m_root;
    size_t m_nBytes = 0;
};

// The start-up load of every table, in the game's order, into a fresh table manager (the
// caller destroys it).
inline CTableDataMgr* LoadAllTables()
{
    CTableDataMgr::m_pInstance = new CTableDataMgr();
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    pTables->ReadFirstGameConfig();
    pTables->ReadVersionConfig();
    pTables->ReadAhead();
    pTables->ReadFirstGameConfig();
    pTables->ReadTextConfig();
    pTables->ReadAllTable();
    return pTables;
}
