#include "tables/TableUIImage.h"

#include <utility>

#include "tables/UIData.h"

std::function<void(CUIData*)>& CTableUIImage::RowHook()
{
    static std::function<void(CUIData*)> s_fnHook;
    return s_fnHook;
}

void CTableUIImage::SetRowHook(std::function<void(CUIData*)> fnHook)
{
    RowHook() = std::move(fnHook);
}

CTableBaseInfo* CTableUIImage::ReadRow()
{
    CUIData* pInfo = new CUIData();
    pInfo->SetId(GetInt("Id"));
    pInfo->SetInfo(GetView("Info"));
    pInfo->SetPath(GetView("Path"));
    pInfo->SetDefaultLoad(GetBool("DefaultLoad"));
    // A sheet that cannot be indexed (a missing property list) still keeps its row.
    if (RowHook())
        RowHook()(pInfo);
    return pInfo;
}
