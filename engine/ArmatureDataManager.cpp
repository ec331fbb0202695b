/*
 * Reads JSON armature files into ArmatureData records and registers them by name.
 * addArmatureFileInfo() lets parse() build its results in local lists first, and loads sheets and
 * registers armatures only once parsing has succeeded. For each file it notes the names it
 * registered and the sheets it was the one to load, and removeArmatureFileInfo() undoes just
 * those. Parsing also sets up what playback relies on: parents ahead of children, keys and events
 * in frame order, and frame numbers within the movement.
 */
#include "engine/ArmatureDataManager.h"

#include <algorithm>

#include "engine/EngineLog.h"
#include "engine/FileUtils.h"
#include "engine/JsonFields.h"
#include "engine/SpriteFrameCache.h"

namespace engine
{

namespace
{

// Made by the first getInstance() without a lock. Pointers obtained earlier dangle after
// destroyInstance(), and the next getInstance() starts with nothing loaded.
ArmatureDataManager* s_pInstance = nullptr;

// Frame counts beyond this are refused as corrupt (about 4.6 hours at 60 frames a second).
constexpr int MAX_FRAMES = 1000000;

// A field the object lacks takes its value from base, so a key frame that gives only x keeps scale
// 1 and rotation 0.
BonePose readPose(const rapidjson::Value& object, const BonePose& base)
{
    BonePose pose;
    pose.x = json::getFloat(object, "x", base.x);
    pose.y = json::getFloat(object, "y", base.y);
    pose.scaleX = json::getFloat(object, "scaleX", base.scaleX);
    pose.scaleY = json::getFloat(object, "scaleY", base.scaleY);
    pose.rotation = json::getFloat(object, "rotation", base.rotation);
    return pose;
}

// Keeps the final slash so that a name can be appended directly: "anim/hero.json" gives "anim/",
// and "hero.json" gives an empty string.
std::string directoryOf(const std::string& strPath)
{
    std::string::size_type nSlash = strPath.find_last_of('/');
    return nSlash == std::string::npos ? std::string() : strPath.substr(0, nSlash + 1);
}

// On false the movement may be partly filled, so the caller has to drop it.
bool readMovement(const rapidjson::Value& object, MovementData& movement)
{
    movement.name = json::getString(object, "name");
    movement.frames = json::getInt(object, "frames", 1);
    movement.speed = json::getFloat(object, "speed", 1.0f);
    movement.loop = json::getBool(object, "loop", false);
    movement.durationTo = std::max(0, json::getInt(object, "durationTo", 0));
    // The speed test is negated so that NaN is refused too; "speed < 0" would let it through.
    if (movement.name.empty() || movement.frames < 0 || movement.frames > MAX_FRAMES ||
        !(movement.speed >= 0.0f))
    {
        return false;
    }
    if (const rapidjson::Value* pBones = json::getArray(object, "bones"))
    {
        for (const rapidjson::Value& bone : pBones->GetArray())
        {
            std::string strBone = json::getString(bone, "name");
            const rapidjson::Value* pFrames = json::getArray(bone, "frames");
            if (strBone.empty() || pFrames == nullptr)
            {
                continue;
            }
            // A bone listed twice adds to the same key list, which is sorted again after each
            // addition.
            std::vector<KeyFrameData>& vecFrames = movement.bones[strBone];
            for (const rapidjson::Value& frame : pFrames->GetArray())
            {
                KeyFrameData key;
                // Held within the movement: with 30 frames, 45 becomes 30 and -3 becomes 0.
                key.frame = std::min(std::max(0, json::getInt(frame, "frame", 0)), movement.frames);
                key.pose = readPose(frame, BonePose());
                key.visible = json::getBool(frame, "visible", true);
                vecFrames.push_back(key);
            }
            // applyFrame() stops at the first key beyond the current frame and so needs this
            // order. The sort is stable, so of two keys on one frame the later in the file stays
            // later and wins.
            std::stable_sort(vecFrames.begin(), vecFrames.end(),
                             [](const KeyFrameData& a, const KeyFrameData& b) { return a.frame < b.frame; });
        }
    }
    if (const rapidjson::Value* pEvents = json::getArray(object, "events"))
    {
        for (const rapidjson::Value& event : pEvents->GetArray())
        {
            MovementEventData data;
            data.frame = std::min(std::max(0, json::getInt(event, "frame", 0)), movement.frames);
            data.name = json::getString(event, "name");
            movement.events.push_back(data);
        }
        // When one step passes several events, update() fires them in this order; events on the
        // same frame keep their order in the file.
        std::stable_sort(movement.events.begin(), movement.events.end(),
                         [](const MovementEventData& a, const MovementEventData& b)
                         { return a.frame < b.frame; });
    }
    return true;
}

// Orders bones so that each parent comes before its children; bones whose parent is
// missing (or part of a cycle) are attached to the armature itself.
void orderBones(std::vector<BoneData>& vecBones)
{
    std::vector<BoneData> vecOrdered;
    std::vector<bool> vecPlaced(vecBones.size(), false);
    bool bProgress = true;
    // Each pass appends the bones whose parent is already placed. For C under B, B under A, and A,
    // listed in that order, pass one places A, pass two B and pass three C. A list already in
    // order needs one pass, and a pass that places nothing ends the loop.
    while (vecOrdered.size() < vecBones.size() && bProgress)
    {
        bProgress = false;
        for (std::size_t i = 0; i < vecBones.size(); ++i)
        {
            if (vecPlaced[i])
            {
                continue;
            }
            bool bParentReady = vecBones[i].parent.empty();
            for (const BoneData& placed : vecOrdered)
            {
                bParentReady = bParentReady || placed.name == vecBones[i].parent;
            }
            if (bParentReady)
            {
                vecOrdered.push_back(vecBones[i]);
                vecPlaced[i] = true;
                bProgress = true;
            }
        }
    }
    for (std::size_t i = 0; i < vecBones.size(); ++i)
    {
        if (!vecPlaced[i])
        {
            vecOrdered.push_back(vecBones[i]);
            // A child of a bone left over is left over as well: with X under a missing bone and Y
            // under X, both end up on the armature.
            vecOrdered.back().parent.clear();
        }
    }
    vecBones.swap(vecOrdered);
}

} // namespace

// The pointer leads into the bones vector, so adding or reordering bones makes it invalid.
const BoneData* ArmatureData::findBone(const std::string& strName) const
{
    for (const BoneData& bone : bones)
    {
        if (bone.name == strName)
        {
            return &bone;
        }
    }
    return nullptr;
}

// Returns the first match; parse() keeps only the first movement of a name, so the index is
// unambiguous for data it has built.
int ArmatureData::findMovement(const std::string& strName) const
{
    for (std::size_t i = 0; i < movements.size(); ++i)
    {
        if (movements[i].name == strName)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

ArmatureDataManager* ArmatureDataManager::getInstance()
{
    if (s_pInstance == nullptr)
    {
        s_pInstance = new ArmatureDataManager();
    }
    return s_pInstance;
}

void ArmatureDataManager::destroyInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

// Each refusal comes before the first append, so both output lists are unchanged when this returns
// false.
bool ArmatureDataManager::parse(const std::string& strText, const std::string& strFile,
                                std::vector<std::shared_ptr<ArmatureData>>& vecOut,
                                std::vector<std::string>& vecSheets)
{
    rapidjson::Document doc;
    // The iterative parser keeps its state on the heap, so deeply nested text cannot exhaust the
    // call stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(strText.c_str(), strText.size());
    if (doc.HasParseError() || !doc.IsObject())
    {
        return false;
    }
    const rapidjson::Value* pArmatures = json::getArray(doc, "armatures");
    if (pArmatures == nullptr)
    {
        return false;
    }
    float fFrameRate = json::getFloat(doc, "frameRate", 60.0f);
    // Accepts rates above 0 and up to 1000; written negated so that NaN fails as well. The one
    // rate is copied into each armature of the file.
    if (!(fFrameRate > 0.0f && fFrameRate <= 1000.0f))
    {
        return false;
    }
    std::string strDir = directoryOf(strFile);
    if (const rapidjson::Value* pSheets = json::getArray(doc, "spriteSheets"))
    {
        for (const rapidjson::Value& sheet : pSheets->GetArray())
        {
            if (sheet.IsString() && sheet.GetStringLength() > 0)
            {
                // Sheet names are relative to the armature file: "hero.plist" named in
                // "anim/hero.json" becomes "anim/hero.plist".
                vecSheets.push_back(strDir + sheet.GetString());
            }
        }
    }
    for (const rapidjson::Value& armature : pArmatures->GetArray())
    {
        auto pData = std::make_shared<ArmatureData>();
        pData->name = json::getString(armature, "name");
        pData->file = strFile;
        pData->frameRate = fFrameRate;
        // An armature without a name could not be looked up; it is skipped and the rest of the
        // file still counts.
        if (pData->name.empty())
        {
            continue;
        }
        if (const rapidjson::Value* pBones = json::getArray(armature, "bones"))
        {
            for (const rapidjson::Value& bone : pBones->GetArray())
            {
                BoneData data;
                data.name = json::getString(bone, "name");
                // The first bone of a name wins. Parents and key frames refer to bones by name, so
                // a second one would be ambiguous.
                if (data.name.empty() || pData->findBone(data.name) != nullptr)
                {
                    continue;
                }
                data.parent = json::getString(bone, "parent");
                data.pose = readPose(bone, BonePose());
                data.z = json::getInt(bone, "z", 0);
                data.display = json::getString(bone, "display");
                data.width = std::max(0.0f, json::getFloat(bone, "width", 0.0f));
                data.height = std::max(0.0f, json::getFloat(bone, "height", 0.0f));
                pData->bones.push_back(data);
            }
            // Runs after the whole list is read, since a child may be listed ahead of its parent.
            orderBones(pData->bones);
        }
        if (const rapidjson::Value* pMovements = json::getArray(armature, "movements"))
        {
            for (const rapidjson::Value& movement : pMovements->GetArray())
            {
                MovementData data;
                // A malformed or repeated movement is left out without failing the file, so
                // movement indices count the accepted ones and can differ from positions in the
                // file.
                if (readMovement(movement, data) && pData->findMovement(data.name) < 0)
                {
                    pData->movements.push_back(std::move(data));
                }
            }
        }
        vecOut.push_back(pData);
    }
    return true;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& strFile)
{
    // The exact path text is the key. A file changed on disk is read again only after it has been
    // removed here.
    if (isArmatureFileLoaded(strFile))
    {
        return true;
    }
    std::string strText = FileUtils::getInstance()->getStringFromFile(strFile);
    std::vector<std::shared_ptr<ArmatureData>> vecArmatures;
    std::vector<std::string> vecSheets;
    if (strText.empty() || !parse(strText, strFile, vecArmatures, vecSheets))
    {
        engineLog("ArmatureDataManager: cannot read armature file \"" + strFile + "\"");
        return false;
    }
    FileInfo info;
    for (const std::string& strSheet : vecSheets)
    {
        // Only sheets this call loaded are noted; one that was loaded before belongs to someone
        // else and must survive the removal of this file. A sheet that fails to load does not fail
        // the armature file.
        if (!SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(strSheet) &&
            SpriteFrameCache::getInstance()->addSpriteFramesWithFile(strSheet))
        {
            info.sheets.push_back(strSheet);
        }
    }
    for (const auto& pData : vecArmatures)
    {
        // A later file replaces an armature of the same name, while the earlier file's record
        // still lists it; that is why removal compares the file.
        m_mapArmatures[pData->name] = pData;
        info.armatures.push_back(pData->name);
    }
    m_mapFiles.emplace(strFile, std::move(info));
    return true;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& strFile)
{
    auto it = m_mapFiles.find(strFile);
    if (it == m_mapFiles.end())
    {
        return;
    }
    for (const std::string& strName : it->second.armatures)
    {
        auto itData = m_mapArmatures.find(strName);
        // A later file may have replaced the armature of that name.
        if (itData != m_mapArmatures.end() && itData->second->file == strFile)
        {
            m_mapArmatures.erase(itData);
        }
    }
    for (const std::string& strSheet : it->second.sheets)
    {
        SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(strSheet);
    }
    // Erased last, because both loops above read the lists held in this entry.
    m_mapFiles.erase(it);
}

bool ArmatureDataManager::isArmatureFileLoaded(const std::string& strFile) const
{
    return m_mapFiles.count(strFile) != 0;
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& strName) const
{
    auto it = m_mapArmatures.find(strName);
    return it != m_mapArmatures.end() ? it->second : nullptr;
}

} // namespace engine
