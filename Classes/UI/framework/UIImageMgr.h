#pragma once

#include <map>

#include "core/BaseMgr.h"

class CUIData;

// Reference-counted UI sprite sheets of the UI image table. Default sheets are loaded by
// Init and stay for the whole run; any other sheet is counted by its users and, once the
// count reaches zero, waits 10 s before its frames are dropped, so a user that comes back
// within that time finds it still loaded. Owned by the screen manager, which ticks it.
class CUIImageMgr : public CBaseMgr
{
public:
    static constexpr float UNLOAD_DELAY = 10.0f;
    static const char* const IMAGE_FOLDER; // "UI/ui_image_kv/"

    CUIImageMgr() = default;
    ~CUIImageMgr() override = default;

    // Loads the default sheets.
    bool Init() override;
    // Drops the sheets whose wait is over.
    void FrameOnMove(float dt) override;

    // By sheet id; default sheets and ids without a record are left alone.
    void LoadUIImage(unsigned int uId);
    void UnLoadUIImage(unsigned int uId);
    void LoadUIImage(CUIData* pData);
    void UnLoadUIImage(CUIData* pData);
    // Drops every waiting sheet at once; loaded ones stay.
    void Clean();
    // The loaded sheets to the debug log.
    void OutputImage();

    void AddWaitDelPList(int nId);
    void DelWaitDelPList(int nId);
    bool FindWaitDelPList(int nId) const { return m_mapWaitDel.count(nId) != 0; }
    // The seconds a sheet has waited, or null when it does not wait.
    const float* GetWaitDelPlist(int nId) const;

    // The users of a loaded sheet; 0 when it is not loaded.
    int GetLoadCount(int nId) const;
    bool IsLoaded(int nId) const { return m_mapLoaded.count(nId) != 0; }
    std::size_t GetLoadedSheetCount() const { return m_mapLoaded.size(); }

private:
    static CUIData* FindRecord(int nId);
    static void RemoveFrames(CUIData* pData);

    std::map<int, int> m_mapLoaded;
    std::map<int, float> m_mapWaitDel;
};
