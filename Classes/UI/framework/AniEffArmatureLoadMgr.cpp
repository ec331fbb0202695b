/*
 * Keeps armature files in two maps, in use with a user count and waiting for unload with a timer;
 * a file is in at most one of them. Load and UnLoad move files between the maps, and FrameOnMove
 * or Clean removes the data of waiting files, then the textures no longer used.
 */
#include "UI/framework/AniEffArmatureLoadMgr.h"

#include "engine/ArmatureDataManager.h"
#include "engine/TextureCache.h"

bool CAniEffArmatureLoadMgr::Load(const std::string& strFile)
{
    auto itLoaded = m_mapLoaded.find(strFile);
    if (itLoaded != m_mapLoaded.end())
    {
        ++itLoaded->second;
        return true;
    }
    auto itPending = m_mapDelete.find(strFile);
    if (itPending != m_mapDelete.end())
    {
        // Its data is still there.
        m_mapDelete.erase(itPending);
        m_mapLoaded[strFile] = 1;
        return true;
    }
    if (strFile.empty() || !engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(strFile))
        return false;
    m_mapLoaded[strFile] = 1;
    return true;
}

void CAniEffArmatureLoadMgr::UnLoad(const std::string& strFile, float fDelay)
{
    auto it = m_mapLoaded.find(strFile);
    if (it == m_mapLoaded.end())
        return;
    // Two loads need two unloads: the count goes 2, 1, 0, and only at 0 does the timer start.
    if (--it->second > 0)
        return;
    m_mapLoaded.erase(it);
    SArmatureDelInfo info;
    info.fDelay = fDelay;
    m_mapDelete[strFile] = info;
}

void CAniEffArmatureLoadMgr::FrameOnMove(float dt)
{
    bool bRemoved = false;
    for (auto it = m_mapDelete.begin(); it != m_mapDelete.end();)
    {
        it->second.fElapsed += dt;
        if (it->second.fElapsed >= it->second.fDelay)
        {
            // The key is passed by reference, so the data is removed before the entry is erased.
            RemoveFileData(it->first);
            it = m_mapDelete.erase(it);
            bRemoved = true;
        }
        else
        {
            ++it;
        }
    }
    // Once after the loop, when the data of all files due this frame is gone.
    if (bRemoved)
        engine::TextureCache::getInstance()->removeUnusedTextures();
}

void CAniEffArmatureLoadMgr::Clean()
{
    for (const auto& entry : m_mapDelete)
        RemoveFileData(entry.first);
    m_mapDelete.clear();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

int CAniEffArmatureLoadMgr::GetUseCount(const std::string& strFile) const
{
    auto it = m_mapLoaded.find(strFile);
    return it != m_mapLoaded.end() ? it->second : 0;
}

void CAniEffArmatureLoadMgr::RemoveFileData(const std::string& strFile)
{
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(strFile);
}
