/*
 * Ties a row id to a channel id and its alias; id 0 gives no record.
 */
#include "tables/TableSDKChannel.h"

#include "tables/SDKChannel.h"

CTableBaseInfo* CTableSDKChannel::ReadRow()
{
    int nId = GetInt("id");
    if (nId == 0)
        return nullptr;
    CSDKChannel* pInfo = new CSDKChannel();
    pInfo->SetId(nId);
    pInfo->SetChannelId(GetInt("channelid"));
    pInfo->SetAlias(GetView("channelalias"));
    return pInfo;
}
