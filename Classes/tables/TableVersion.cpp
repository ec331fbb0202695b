/*
 * Builds a version text record from a row; only id 0 yields null, so negative ids pass.
 */
#include "tables/TableVersion.h"

#include "tables/VersionData.h"

CTableBaseInfo* CTableVersion::ReadRow()
{
    int nId = GetInt("ID");
    if (nId == 0)
        return nullptr;
    CVersionData* pInfo = new CVersionData();
    pInfo->SetId(nId);
    pInfo->SetText(GetView("Text"));
    return pInfo;
}
