#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ArmatureData.h"

namespace engine
{

// Armature files by path and their armatures by name. A file added twice is read
// once; removing it forgets its armatures (armatures already made keep their data)
// and unloads the sprite sheets it loaded.
class ArmatureDataManager
{
public:
    static ArmatureDataManager* getInstance();
    static void destroyInstance();

    // False, with one line on the engine log, when the file cannot be read or is not an
    // armature file; nothing is added then.
    bool addArmatureFileInfo(const std::string& strFile);
    void removeArmatureFileInfo(const std::string& strFile);
    bool isArmatureFileLoaded(const std::string& strFile) const;

    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& strName) const;
    std::size_t getArmatureCount() const { return m_mapArmatures.size(); }

    // Reads armature file text; false for text that is not one. strFile names the file
    // in the result and resolves its sprite sheets.
    static bool parse(const std::string& strText, const std::string& strFile,
                      std::vector<std::shared_ptr<ArmatureData>>& vecOut,
                      std::vector<std::string>& vecSheets);

private:
    struct FileInfo
    {
        std::vector<std::string> armatures;
        std::vector<std::string> sheets;
    };

    ArmatureDataManager() = default;

    std::map<std::string, FileInfo> m_mapFiles;
    std::map<std::string, std::shared_ptr<const ArmatureData>> m_mapArmatures;
};

} // namespace engine
