/*
 * Counts the users of each sprite sheet and drops its frames only some time after the last user
 * has left. A load puts the id in m_mapLoaded, the last unload moves it to m_mapWaitDel, and a
 * load during the wait moves it back without reading the file again. The wait only advances while
 * FrameOnMove is ticked; Clean cuts it short. Frames leave the frame cache first and the unused
 * textures are swept after them.
 */
#include "UI/framework/UIImageMgr.h"

#include <vector>

#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include "Support/Log.h"
#include "tables/TableDataMgr.h"
#include "tables/UIData.h"

const char* const CUIImageMgr::IMAGE_FOLDER = "UI/ui_image_kv/";

CUIData* CUIImageMgr::FindRecord(int nId)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    return pTables != nullptr ? pTables->GetData<CUIData>(TABLE_UI_IMAGE, nId) : nullptr;
}

void CUIImageMgr::RemoveFrames(CUIData* pData)
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(IMAGE_FOLDER + pData->GetPath());
}

bool CUIImageMgr::Init()
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    int nCount = pTables != nullptr ? pTables->GetDataCount(TABLE_UI_IMAGE) : 0;
    // Ids are taken as 0 to nCount - 1; an id without a record is skipped by the null check.
    for (int nId = 0; nId < nCount; ++nId)
    {
        CUIData* pData = FindRecord(nId);
        if (pData != nullptr && pData->IsDefaultLoad())
            LoadUIImage(pData);
    }
    return true;
}

void CUIImageMgr::LoadUIImage(unsigned int uId)
{
    CUIData* pData = FindRecord(static_cast<int>(uId));
    if (pData == nullptr || pData->IsDefaultLoad())
        return;
    LoadUIImage(pData);
}

void CUIImageMgr::UnLoadUIImage(unsigned int uId)
{
    CUIData* pData = FindRecord(static_cast<int>(uId));
    if (pData == nullptr || pData->IsDefaultLoad())
        return;
    UnLoadUIImage(pData);
}

void CUIImageMgr::LoadUIImage(CUIData* pData)
{
    if (pData == nullptr || pData->GetPath().empty())
        return;
    int nId = pData->GetId();
    auto itLoaded = m_mapLoaded.find(nId);
    if (itLoaded != m_mapLoaded.end())
    {
        ++itLoaded->second;
        return;
    }
    if (FindWaitDelPList(nId))
    {
        // Its frames are still cached: nothing to read.
        m_mapLoaded[nId] = 1;
        DelWaitDelPList(nId);
        return;
    }
    // A failed read leaves no entry, so the next load tries again and an unload of that id is
    // ignored.
    if (engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(IMAGE_FOLDER + pData->GetPath()))
        m_mapLoaded[nId] = 1;
}

void CUIImageMgr::UnLoadUIImage(CUIData* pData)
{
    if (pData == nullptr || pData->GetPath().empty())
        return;
    auto it = m_mapLoaded.find(pData->GetId());
    if (it == m_mapLoaded.end())
        return;
    // With two users the first unload leaves 1 and returns; the second reaches 0 and starts the
    // wait.
    if (--it->second > 0)
        return;
    m_mapLoaded.erase(it);
    AddWaitDelPList(pData->GetId());
}

void CUIImageMgr::FrameOnMove(float dt)
{
    bool bRemoved = false;
    for (auto it = m_mapWaitDel.begin(); it != m_mapWaitDel.end();)
    {
        // With ticks of 4 s the wait reads 4, 8, 12 and the sheet goes on the third; a wait of
        // exactly 10 s is not over yet.
        it->second += dt;
        CUIData* pData = it->second > UNLOAD_DELAY ? FindRecord(it->first) : nullptr;
        if (pData == nullptr)
        {
            ++it;
            continue;
        }
        RemoveFrames(pData);
        it = m_mapWaitDel.erase(it);
        bRemoved = true;
    }
    // One sweep after the loop serves every sheet dropped in this tick; it has to follow the
    // removal because cached frames keep their texture in use.
    if (bRemoved)
        engine::TextureCache::getInstance()->removeUnusedTextures();
}

void CUIImageMgr::Clean()
{
    for (const auto& entry : m_mapWaitDel)
    {
        if (CUIData* pData = FindRecord(entry.first))
            RemoveFrames(pData);
    }
    engine::TextureCache::getInstance()->removeUnusedTextures();
    m_mapWaitDel.clear();
}

void CUIImageMgr::OutputImage()
{
    Log* pLog = Log::Current();
    if (pLog == nullptr)
        return;
    pLog->WriteDebugLog("Current Plist Nums:%d", static_cast<int>(m_mapLoaded.size()));
    for (const auto& entry : m_mapLoaded)
    {
        if (CUIData* pData = FindRecord(entry.first))
            pLog->WriteDebugLog("Plist ID:%d, Plist Name:%s", entry.first, pData->GetPath().c_str());
    }
}

void CUIImageMgr::AddWaitDelPList(int nId)
{
    // An id that already waits keeps its running time, as emplace does not overwrite an entry.
    m_mapWaitDel.emplace(nId, 0.0f);
}

void CUIImageMgr::DelWaitDelPList(int nId)
{
    m_mapWaitDel.erase(nId);
}

const float* CUIImageMgr::GetWaitDelPlist(int nId) const
{
    auto it = m_mapWaitDel.find(nId);
    // The pointer leads into the map and is valid only until the entry is erased.
    return it != m_mapWaitDel.end() ? &it->second : nullptr;
}

int CUIImageMgr::GetLoadCount(int nId) const
{
    auto it = m_mapLoaded.find(nId);
    return it != m_mapLoaded.end() ? it->second : 0;
}
