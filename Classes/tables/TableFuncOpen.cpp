/*
 * Makes one record per row with an id from 1 up, holding a name and a level.
 */
#include "tables/TableFuncOpen.h"

#include "tables/FuncOpenParam.h"

CTableBaseInfo* CTableFuncOpen::ReadRow()
{
    int nId = GetInt("id");
    if (nId < 1)
        return nullptr;
    CFuncOpenParam* pInfo = new CFuncOpenParam();
    pInfo->SetId(nId);
    pInfo->SetName(GetView("function"));
    pInfo->SetOpenLevel(GetInt("lv"));
    return pInfo;
}
