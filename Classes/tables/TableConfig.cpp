/*
 * Builds one CConfigInfo per row, skipping none, whatever its id.
 */
#include "tables/TableConfig.h"

#include "tables/ConfigInfo.h"

CTableBaseInfo* CTableConfig::ReadRow()
{
    CConfigInfo* pInfo = new CConfigInfo();
    pInfo->SetId(GetInt("ID"));
    pInfo->SetInfo(GetView("Text"));
    return pInfo;
}
