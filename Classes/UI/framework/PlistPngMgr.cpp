/*
 * Builds an index from sheet id to frame names by reading property lists, and answers lookups from
 * it. ParsePlist has to have run for a sheet before its frames can be found; the lookups do not
 * load anything.
 */
#include "UI/framework/PlistPngMgr.h"

#include <tinyxml2.h>

#include "engine/FileUtils.h"
#include "tables/TableDataMgr.h"
#include "tables/UIData.h"

namespace
{

const char* const UI_IMAGE_FOLDER = "UI/ui_image_kv/";

} // namespace

bool CPlistPngMgr::ParsePlist(CUIData* pData)
{
    if (pData == nullptr)
        return false;
    std::string strText =
        engine::FileUtils::getInstance()->getStringFromFile(UI_IMAGE_FOLDER + pData->GetPath());
    tinyxml2::XMLDocument doc;
    if (strText.empty() || doc.Parse(strText.data(), strText.size()) != tinyxml2::XML_SUCCESS)
        return false;
    // The frames dictionary: the first "dict" under the root's first child element.
    tinyxml2::XMLElement* pRoot = doc.RootElement();
    tinyxml2::XMLElement* pTop = pRoot != nullptr ? pRoot->FirstChildElement() : nullptr;
    tinyxml2::XMLElement* pFrames = pTop != nullptr ? pTop->FirstChildElement("dict") : nullptr;
    if (pFrames == nullptr)
        return false;
    std::set<std::string> setFrames;
    // Keys and values alternate as siblings, so stepping by "key" skips the values: a.png, its
    // dict, b.png, its dict gives two names. The first child is taken whatever its element name.
    for (tinyxml2::XMLElement* pKey = pFrames->FirstChildElement(); pKey != nullptr;
         pKey = pKey->NextSiblingElement("key"))
    {
        if (pKey->GetText() != nullptr)
            setFrames.insert(pKey->GetText());
    }
    m_mapFrames.emplace(pData->GetId(), setFrames);
    return true;
}

int CPlistPngMgr::GetPlistID(const std::string& strFrame) const
{
    // The map runs in ascending id order, so a frame present in sheets 3 and 7 gives 3.
    for (const auto& entry : m_mapFrames)
    {
        if (entry.second.count(strFrame) != 0)
            return entry.first;
    }
    return -1;
}

bool CPlistPngMgr::ParsePlist(int nId)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    // Without the tables or the record a null goes on, which the other overload answers with
    // false.
    return ParsePlist(pTables != nullptr ? pTables->GetData<CUIData>(TABLE_UI_IMAGE, nId) : nullptr);
}

int CPlistPngMgr::GetPlistNumPngs(int nId) const
{
    auto it = m_mapFrames.find(nId);
    return it != m_mapFrames.end() ? static_cast<int>(it->second.size()) : 0;
}
