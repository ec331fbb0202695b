/*
 * Builds one CardLevelParam per row, skipping none; the level serves as the id.
 */
#include "tables/TableCardExp.h"

#include "tables/CardLevelParam.h"

CTableBaseInfo* CTableCardExp::ReadRow()
{
    CardLevelParam* pInfo = new CardLevelParam();
    pInfo->SetId(GetInt("level"));
    pInfo->SetExp(GetInt("exp1"));
    pInfo->SetExpValue(GetInt("expvalue"));
    return pInfo;
}
