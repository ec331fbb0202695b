/*
 * Builds one error text entry from the row's ID and Text columns.
 */
#include "TableServerErrorConfig.h"

#include "ServerErrorText.h"

CTableBaseInfo* CTableServerErrorConfig::ReadRow()
{
    CServerErrorText* pInfo = new CServerErrorText();
    pInfo->SetId(GetInt("ID"));
    pInfo->SetText(GetString("Text"));
    return pInfo;
}
