/*
 * Keys each record by the level itself, so a look-up by id is a look-up by player level. A level
 * of 0 or below yields null.
 */
#include "tables/TablePlayerData.h"

#include "tables/PlayerLevelParam.h"

CTableBaseInfo* CTablePlayerData::ReadRow()
{
    int nLevel = GetInt("level");
    if (nLevel <= 0)
        return nullptr;
    PlayerLevelParam* pInfo = new PlayerLevelParam();
    pInfo->SetId(nLevel);
    pInfo->SetExp(GetInt("exp"));
    pInfo->SetMaxThew(GetInt("maxtili"));
    pInfo->SetNum(GetInt("num"));
    pInfo->SetFriendLimit(GetInt("friend"));
    pInfo->SetAngerMax(GetInt("angerMAX"));
    pInfo->SetLeadership(GetInt("leadership"));
    pInfo->SetBuyMoney(GetInt("buymoney_number"));
    return pInfo;
}
