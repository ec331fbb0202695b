#pragma once

#include <map>
#include <set>
#include <string>

class CUIData;

// Index of the UI sprite sheets: which sheet holds a frame.
class CPlistPngMgr
{
public:
    CPlistPngMgr() = default;
    ~CPlistPngMgr() = default;

    // Indexes the frame names of one sheet's property list under the sheet's id; an id
    // already indexed keeps its first set. False when the list cannot be read or parsed.
    bool ParsePlist(CUIData* pData);
    // The same for the UI image record of an id.
    bool ParsePlist(int nId);
    // The lowest sheet id whose frames hold the name; -1 when none does.
    int GetPlistID(const std::string& strFrame) const;
    // The frames of an indexed sheet; 0 when it is not indexed.
    int GetPlistNumPngs(int nId) const;
    void DumpPngList() const {}

private:
    std::map<int, std::set<std::string>> m_mapFrames;
};
