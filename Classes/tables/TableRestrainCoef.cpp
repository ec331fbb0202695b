/*
 * Keys three float coefficients by the "type" cell; type 0 yields null before anything is
 * allocated.
 */
#include "tables/TableRestrainCoef.h"

#include "tables/RestrainCoef.h"

CTableBaseInfo* CTableRestrainCoef::ReadRow()
{
    int nId = GetInt("type");
    if (nId == 0)
        return nullptr;
    CRestrainCoef* pInfo = new CRestrainCoef();
    pInfo->SetId(nId);
    pInfo->SetOdds1(GetFloat("odds1"));
    pInfo->SetOdds2(GetFloat("odds2"));
    pInfo->SetOdds3(GetFloat("odds3"));
    return pInfo;
}
