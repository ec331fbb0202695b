/*
 * Builds one mail record per call, keyed by "Id"; no id is refused here.
 */
#include "tables/TableMailData.h"

#include "tables/MailData.h"

CTableBaseInfo* CTableMailData::ReadRow()
{
    CMailData* pInfo = new CMailData();
    pInfo->SetId(GetInt("Id"));
    pInfo->SetTitle(GetView("title"));
    pInfo->SetInfo(GetView("Info"));
    return pInfo;
}
