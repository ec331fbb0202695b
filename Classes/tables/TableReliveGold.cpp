/*
 * Reads one revive price per row; id 0 gives null, negative ids pass.
 */
#include "tables/TableReliveGold.h"

#include "tables/ReliveGold.h"

CTableBaseInfo* CTableReliveGold::ReadRow()
{
    int nId = GetInt("id");
    if (nId == 0)
        return nullptr;
    CReliveGold* pInfo = new CReliveGold();
    pInfo->SetId(nId);
    pInfo->SetGold(GetInt("gold"));
    return pInfo;
}
