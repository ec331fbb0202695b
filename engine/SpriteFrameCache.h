#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/SpriteFrame.h"

namespace engine
{

// Sprite frames by name, loaded from sprite-sheet property lists (format in
// engine/FORMATS.md). A later sheet's frame replaces an earlier one of the same name.
class SpriteFrameCache
{
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Loads every frame of the sheet; the texture is the one the sheet names (next to
    // the sheet), else the sheet's name with ".png". False, and nothing added, when the
    // sheet or its texture cannot be read. Loading a loaded sheet again reads nothing.
    bool addSpriteFramesWithFile(const std::string& strPlist);
    bool addSpriteFramesWithFile(const std::string& strPlist, const std::string& strTextureFile);
    bool isSpriteFramesWithFileLoaded(const std::string& strPlist) const;

    void addSpriteFrame(SpriteFrame* pFrame, const std::string& strName);
    SpriteFrame* getSpriteFrameByName(const std::string& strName) const; // null when missing

    // Removes the frames that the sheet added (frames since replaced by another sheet
    // stay).
    void removeSpriteFramesFromFile(const std::string& strPlist);
    void removeSpriteFrameByName(const std::string& strName);
    // Removes frames that only the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    std::size_t getSpriteFrameCount() const { return m_mapFrames.size(); }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    bool load(const std::string& strPlist, const std::string& strTextureFile);

    std::map<std::string, SpriteFrame*> m_mapFrames;
    // Sheet (as given) -> the frame names it added.
    std::map<std::string, std::set<std::string>> m_mapSheets;
};

} // namespace engine
