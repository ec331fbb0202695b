#include "tables/TableUIImage.h"

#include "UI/framework/PlistPngMgr.h"
#include "game/GameLogicMgr.h"
#include "tables/UIData.h"

CTableBaseInfo* CTableUIImage::ReadRow()
{
    CUIData* pInfo = new CUIData();
    pInfo->SetId(GetInt("Id"));
    pInfo->SetInfo(GetString("Info"));
    pInfo->SetPath(GetString("Path"));
    pInfo->SetDefaultLoad(GetBool("DefaultLoad"));
    // A sheet that cannot be indexed (a missing property list) still keeps its row.
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetPlistPngMgr() != nullptr)
        pLogic->GetPlistPngMgr()->ParsePlist(pInfo);
    return pInfo;
}
