/*
 * Makes a text record from a row, whatever its id; no row yields null.
 */
#include "tables/TableServerErrorConfig.h"

#include "tables/ServerErrorText.h"

CTableBaseInfo* CTableServerErrorConfig::ReadRow()
{
    CServerErrorText* pInfo = new CServerErrorText();
    pInfo->SetId(GetInt("ID"));
    pInfo->SetText(GetView("Text"));
    return pInfo;
}
