/*
 * Fills a name-to-frame table from sprite-sheet files and remembers which sheet supplied which
 * name. load() parses the sheet, picks and loads its texture, then turns the valid entries into
 * frames and passes them to addSpriteFrame(). The table holds one reference per entry, released
 * whenever an entry is replaced or removed. The two maps have to change together: a name listed
 * under a sheet must belong to that sheet's frame, or removing the sheet would take away a frame
 * from elsewhere.
 */
#include "engine/SpriteFrameCache.h"

#include <cstdlib>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "engine/TextureCache.h"

namespace engine
{

namespace
{

// Created by the first getInstance() and again after destroyInstance(). There is no lock around
// it, so calls from several threads must not overlap.
SpriteFrameCache* s_pInstance = nullptr;

// The numbers of a text such as "{{1,2},{3,4}}", at most nMax of them.
std::vector<float> readNumbers(const std::string& strText, std::size_t nMax)
{
    std::vector<float> vecOut;
    const char* p = strText.c_str();
    while (*p != '\0' && vecOut.size() < nMax)
    {
        // Characters that cannot begin a number, such as braces and commas, are stepped over;
        // strtof() then reads a whole number and the scan goes on behind it.
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.')
        {
            char* pEnd = nullptr;
            float f = std::strtof(p, &pEnd);
            // A lone sign or dot is not a number. Without the step forward the loop would stay on
            // it for ever.
            if (pEnd == p)
            {
                ++p;
                continue;
            }
            vecOut.push_back(f);
            p = pEnd;
        }
        else
        {
            ++p;
        }
    }
    return vecOut;
}

// Keeps the slash so that a file name can be appended: "ui/a.plist" gives "ui/", and "a.plist"
// gives an empty string.
std::string directoryOf(const std::string& strPath)
{
    std::string::size_type nSlash = strPath.find_last_of('/');
    return nSlash == std::string::npos ? std::string() : strPath.substr(0, nSlash + 1);
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    if (s_pInstance == nullptr)
    {
        s_pInstance = new SpriteFrameCache();
    }
    return s_pInstance;
}

void SpriteFrameCache::destroyInstance()
{
    // Frames that nobody else has retained are freed with the cache, so pointers obtained from it
    // must not be used afterwards.
    delete s_pInstance;
    s_pInstance = nullptr;
}

SpriteFrameCache::~SpriteFrameCache()
{
    removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& strPlist)
{
    return load(strPlist, "");
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& strPlist, const std::string& strTextureFile)
{
    return load(strPlist, strTextureFile);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& strPlist) const
{
    // Compares the path exactly as given; the same sheet under another spelling counts as a
    // different one.
    return m_mapSheets.count(strPlist) != 0;
}

bool SpriteFrameCache::load(const std::string& strPlist, const std::string& strTextureFile)
{
    if (strPlist.empty())
    {
        return false;
    }
    // Decided by the sheet's path alone: a different texture file in a second call has no effect.
    if (isSpriteFramesWithFileLoaded(strPlist))
    {
        return true;
    }
    bool bOk = false;
    PlistValue root = PropertyList::parseFile(strPlist, &bOk);
    const PlistValue& frames = root["frames"];
    if (!bOk || !root.isDict() || !frames.isDict())
    {
        return false;
    }
    std::string strTexture = strTextureFile;
    // An explicit texture file wins. Otherwise "ui/a.plist" naming "b.png" leads to "ui/b.png",
    // and without a name to "ui/a.png".
    if (strTexture.empty())
    {
        std::string strNamed = root["metadata"]["textureFileName"].asString();
        if (!strNamed.empty())
        {
            strTexture = directoryOf(strPlist) + strNamed;
        }
        else
        {
            std::string::size_type nDot = strPlist.find_last_of('.');
            strTexture = (nDot == std::string::npos ? strPlist : strPlist.substr(0, nDot)) + ".png";
        }
    }
    // Loaded before the sheet is recorded, so after a failure the sheet is not taken for loaded
    // and a later call tries again.
    Texture2D* pTexture = TextureCache::getInstance()->addImage(strTexture);
    if (pTexture == nullptr)
    {
        return false;
    }
    // Creates the entry at once, so a sheet without a single usable frame still counts as loaded.
    // The reference stays valid because adding to a std::map does not move its elements.
    std::set<std::string>& setNames = m_mapSheets[strPlist];
    for (const std::string& strName : frames.getKeys())
    {
        const PlistValue& frame = frames[strName];
        if (!frame.isDict() || strName.empty())
        {
            continue;
        }
        std::vector<float> vecRect = readNumbers(frame["frame"].asString(), 4);
        // A frame with too few numbers or a negative size is skipped and the rest of the sheet
        // still loads. Offset and source size are optional and fall back to zero and the
        // rectangle's size.
        if (vecRect.size() < 4 || vecRect[2] < 0 || vecRect[3] < 0)
        {
            continue;
        }
        Rect rect(vecRect[0], vecRect[1], vecRect[2], vecRect[3]);
        std::vector<float> vecOffset = readNumbers(frame["offset"].asString(), 2);
        Vec2 offset = vecOffset.size() == 2 ? Vec2(vecOffset[0], vecOffset[1]) : Vec2::ZERO;
        std::vector<float> vecSource = readNumbers(frame["sourceSize"].asString(), 2);
        Size source = vecSource.size() == 2 ? Size(vecSource[0], vecSource[1]) : rect.size;
        SpriteFrame* pFrame =
            SpriteFrame::createWithTexture(pTexture, rect, frame["rotated"].asBool(), offset, source);
        addSpriteFrame(pFrame, strName);
        // Must follow addSpriteFrame(), which on a replacement erases the name from every sheet,
        // this one included.
        setNames.insert(strName);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* pFrame, const std::string& strName)
{
    if (pFrame == nullptr)
    {
        return;
    }
    // Retained before the old entry is released, so adding the same frame again under its own name
    // does not destroy it.
    pFrame->retain();
    auto it = m_mapFrames.find(strName);
    if (it != m_mapFrames.end())
    {
        it->second->release();
        it->second = pFrame;
        // The name now belongs to the newer sheet only.
        for (auto& sheet : m_mapSheets)
        {
            sheet.second.erase(strName);
        }
    }
    else
    {
        m_mapFrames.emplace(strName, pFrame);
    }
}

// The cache keeps its reference; a caller that needs the frame beyond its removal must retain it.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& strName) const
{
    auto it = m_mapFrames.find(strName);
    return it != m_mapFrames.end() ? it->second : nullptr;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& strPlist)
{
    auto itSheet = m_mapSheets.find(strPlist);
    if (itSheet == m_mapSheets.end())
    {
        return;
    }
    for (const std::string& strName : itSheet->second)
    {
        auto it = m_mapFrames.find(strName);
        if (it != m_mapFrames.end())
        {
            it->second->release();
            m_mapFrames.erase(it);
        }
    }
    m_mapSheets.erase(itSheet);
}

// The sheet stays listed as loaded, so adding it again does not bring the frame back;
// removeSpriteFramesFromFile() has to come first.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& strName)
{
    auto it = m_mapFrames.find(strName);
    if (it == m_mapFrames.end())
    {
        return;
    }
    it->second->release();
    m_mapFrames.erase(it);
    for (auto& sheet : m_mapSheets)
    {
        sheet.second.erase(strName);
    }
}

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    for (auto it = m_mapFrames.begin(); it != m_mapFrames.end();)
    {
        // A count of 1 is the cache's own reference. A frame just created and still waiting in the
        // autorelease pool has a higher count and stays.
        if (it->second->getReferenceCount() == 1)
        {
            // The name is read from the entry, so the sheets are cleaned before the entry is
            // erased.
            for (auto& sheet : m_mapSheets)
            {
                sheet.second.erase(it->first);
            }
            it->second->release();
            it = m_mapFrames.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

void SpriteFrameCache::removeSpriteFrames()
{
    for (auto& entry : m_mapFrames)
    {
        entry.second->release();
    }
    m_mapFrames.clear();
    // Forgetting the sheets as well lets them be loaded again.
    m_mapSheets.clear();
}

} // namespace engine
