#include "tables/TableMailData.h"

#include "tables/MailData.h"

CTableBaseInfo* CTableMailData::ReadRow()
{
    CMailData* pInfo = new CMailData();
    pInfo->SetId(GetInt("Id"));
    pInfo->SetTitle(GetString("title"));
    pInfo->SetInfo(GetString("Info"));
    return pInfo;
}
