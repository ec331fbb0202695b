/*
 * Copies one row into a new shake record; the id is not checked, so a row never yields null.
 */
#include "tables/TableShake.h"

#include "tables/ShakeData.h"

CTableBaseInfo* CTableShake::ReadRow()
{
    CShakeData* pInfo = new CShakeData();
    pInfo->SetId(GetInt("ID"));
    pInfo->SetInfo(GetView("info"));
    pInfo->SetDuration(GetFloat("duration"));
    pInfo->SetRate(GetInt("rate"));
    pInfo->SetStrengthX(GetFloat("strengthx"));
    pInfo->SetStrengthY(GetFloat("strengthy"));
    return pInfo;
}
