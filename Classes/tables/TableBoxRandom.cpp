/*
 * Builds one CBoxRandom per row; unlike readers that skip only id 0, this one skips negative ids
 * too.
 */
#include "tables/TableBoxRandom.h"

#include "tables/BoxRandom.h"

CTableBaseInfo* CTableBoxRandom::ReadRow()
{
    int nId = GetInt("id");
    if (nId <= 0)
        return nullptr;
    CBoxRandom* pInfo = new CBoxRandom();
    pInfo->SetId(nId);
    pInfo->SetCardId(static_cast<unsigned int>(GetInt("cardid")));
    pInfo->SetItemId(static_cast<unsigned int>(GetInt("itemid")));
    pInfo->SetRate(static_cast<unsigned int>(GetInt("key1")));
    return pInfo;
}
