/*
 * Copies a row's id and text into a new record, whatever the id.
 */
#include "tables/TableTextConfig.h"

#include "tables/TextConfig.h"

CTableBaseInfo* CTableTextConfig::ReadRow()
{
    CTextConfig* pInfo = new CTextConfig();
    pInfo->SetId(GetInt("ID"));
    pInfo->SetText(GetView("Text"));
    return pInfo;
}
