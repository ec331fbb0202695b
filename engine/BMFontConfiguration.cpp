/*
 * Turns the text form of a bitmap font into lookup tables and shares the result by file name.
 * getConfiguration looks in the cache first; on a miss it reads the file and hands the text to
 * parse, which splits each line into a tag and key=value pairs and fills the line metrics, atlas
 * path, characters and kerning. Only a successful parse is cached. Afterwards getChar and
 * getKerning are plain map lookups.
 */
#include "engine/BMFontConfiguration.h"

#include <cstdlib>
#include <sstream>

#include "engine/EngineLog.h"
#include "engine/FileUtils.h"

namespace engine
{

namespace
{

// The map is a function-local static, so it is constructed on first use and does not depend on the
// initialisation order of other source files.
std::map<std::string, std::shared_ptr<const BMFontConfiguration>>& cache()
{
    static std::map<std::string, std::shared_ptr<const BMFontConfiguration>> s_cache;
    return s_cache;
}

// key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> readPairs(const std::string& strLine)
{
    std::map<std::string, std::string> mapOut;
    std::size_t nPos = 0;
    while (nPos < strLine.size())
    {
        std::size_t nEq = strLine.find('=', nPos);
        if (nEq == std::string::npos)
        {
            break;
        }
        std::size_t nKeyStart = strLine.find_last_of(" \t", nEq);
        nKeyStart = nKeyStart == std::string::npos ? 0 : nKeyStart + 1;
        std::string strKey = strLine.substr(nKeyStart, nEq - nKeyStart);
        std::size_t nValueStart = nEq + 1;
        std::string strValue;
        if (nValueStart < strLine.size() && strLine[nValueStart] == '"')
        {
            std::size_t nClose = strLine.find('"', nValueStart + 1);
            if (nClose == std::string::npos)
            {
                // An unclosed quote takes the rest of the line; nPos then lies past the end and
                // the loop stops.
                nClose = strLine.size();
            }
            strValue = strLine.substr(nValueStart + 1, nClose - nValueStart - 1);
            // Continuing after the closing quote keeps blanks and '=' inside a quoted value from
            // being read as further pairs.
            nPos = nClose + 1;
        }
        else
        {
            std::size_t nEnd = strLine.find_first_of(" \t", nValueStart);
            if (nEnd == std::string::npos)
            {
                nEnd = strLine.size();
            }
            strValue = strLine.substr(nValueStart, nEnd - nValueStart);
            nPos = nEnd;
        }
        mapOut[strKey] = strValue;
    }
    return mapOut;
}

float number(const std::map<std::string, std::string>& mapPairs, const char* pszKey)
{
    auto it = mapPairs.find(pszKey);
    return it != mapPairs.end() ? std::strtof(it->second.c_str(), nullptr) : 0.0f;
}

// An absent key gives -1, not 0, so that parse can tell a missing id from the valid id 0.
long integer(const std::map<std::string, std::string>& mapPairs, const char* pszKey)
{
    auto it = mapPairs.find(pszKey);
    return it != mapPairs.end() ? std::strtol(it->second.c_str(), nullptr, 10) : -1;
}

} // namespace

std::shared_ptr<BMFontConfiguration> BMFontConfiguration::parse(const std::string& strText,
                                                                const std::string& strFntFile)
{
    auto pConfig = std::make_shared<BMFontConfiguration>();
    std::string strDir;
    std::string::size_type nSlash = strFntFile.find_last_of('/');
    if (nSlash != std::string::npos)
    {
        // The slash is kept so a page's file name can be appended directly: "fonts/a.fnt" gives
        // "fonts/". A path without a slash leaves the directory empty.
        strDir = strFntFile.substr(0, nSlash + 1);
    }
    std::istringstream in(strText);
    std::string strLine;
    bool bCommon = false;
    while (std::getline(in, strLine))
    {
        // getline strips only the newline; with CRLF text the '\r' would otherwise end up in the
        // line's last unquoted value or in a bare tag.
        if (!strLine.empty() && strLine.back() == '\r')
        {
            strLine.pop_back();
        }
        std::string strTag = strLine.substr(0, strLine.find_first_of(" \t"));
        std::map<std::string, std::string> mapPairs = readPairs(strLine);
        if (strTag == "common")
        {
            pConfig->m_fLineHeight = number(mapPairs, "lineHeight");
            pConfig->m_fBase = number(mapPairs, "base");
            // If there are several "common" lines, the last one decides whether the font is
            // accepted.
            bCommon = pConfig->m_fLineHeight > 0.0f;
        }
        else if (strTag == "page")
        {
            // Only page 0 supplies the atlas. The count check comes first because operator[] would
            // insert an empty name and leave just the directory as the path.
            if (integer(mapPairs, "id") == 0 && mapPairs.count("file") != 0)
            {
                pConfig->m_strAtlasFile = strDir + mapPairs["file"];
            }
        }
        else if (strTag == "char")
        {
            long nId = integer(mapPairs, "id");
            // Drops lines with a missing or negative id, or one above the highest Unicode code
            // point, before the cast to unsigned.
            if (nId < 0 || nId > 0x10FFFF)
            {
                continue;
            }
            CharDef def;
            def.x = number(mapPairs, "x");
            def.y = number(mapPairs, "y");
            def.width = number(mapPairs, "width");
            def.height = number(mapPairs, "height");
            def.xOffset = number(mapPairs, "xoffset");
            def.yOffset = number(mapPairs, "yoffset");
            def.xAdvance = number(mapPairs, "xadvance");
            pConfig->m_mapChars[static_cast<uint32_t>(nId)] = def;
        }
        else if (strTag == "kerning")
        {
            long nFirst = integer(mapPairs, "first");
            long nSecond = integer(mapPairs, "second");
            if (nFirst < 0 || nSecond < 0 || nFirst > 0x10FFFF || nSecond > 0x10FFFF)
            {
                continue;
            }
            // Both codes are packed into one 64-bit key, first code in the high half, so order
            // matters: 65 then 86 gives 65 * 2^32 + 86, a different key from 86 then 65.
            pConfig->m_mapKerning[(static_cast<uint64_t>(nFirst) << 32) | static_cast<uint64_t>(nSecond)] =
                static_cast<int>(integer(mapPairs, "amount"));
        }
    }
    return bCommon ? pConfig : nullptr;
}

std::shared_ptr<const BMFontConfiguration>
BMFontConfiguration::getConfiguration(const std::string& strFntFile)
{
    auto it = cache().find(strFntFile);
    if (it != cache().end())
    {
        return it->second;
    }
    std::string strText = FileUtils::getInstance()->getStringFromFile(strFntFile);
    std::shared_ptr<BMFontConfiguration> pConfig = strText.empty() ? nullptr : parse(strText, strFntFile);
    if (pConfig == nullptr)
    {
        // A failure is not stored, so each later request reads the file and logs again, and
        // succeeds once the file is readable.
        engineLog("BMFontConfiguration: cannot read font \"" + strFntFile + "\"");
        return nullptr;
    }
    cache()[strFntFile] = pConfig;
    return pConfig;
}

// Fonts still held through a shared_ptr stay alive; only the cache's own references go, and the
// next request parses the file afresh.
void BMFontConfiguration::purgeCache()
{
    cache().clear();
}

// The pointer refers into this configuration's map, so the caller must keep the configuration
// alive while using it.
const BMFontConfiguration::CharDef* BMFontConfiguration::getChar(uint32_t nCode) const
{
    auto it = m_mapChars.find(nCode);
    return it != m_mapChars.end() ? &it->second : nullptr;
}

// A pair without an entry gives 0, meaning no adjustment.
int BMFontConfiguration::getKerning(uint32_t nFirst, uint32_t nSecond) const
{
    auto it = m_mapKerning.find((static_cast<uint64_t>(nFirst) << 32) | static_cast<uint64_t>(nSecond));
    return it != m_mapKerning.end() ? it->second : 0;
}

} // namespace engine
