#include "tables/TableFlyWord.h"

#include "tables/FlyWord.h"

CTableBaseInfo* CTableFlyWord::ReadRow()
{
    CFlyWord* pInfo = new CFlyWord();
    pInfo->SetId(GetInt("ID"));
    pInfo->SetInfo(GetString("info"));
    pInfo->SetEffect(GetString("effect"));
    pInfo->SetAction(GetInt("action"));
    pInfo->SetText(GetString("text"));
    return pInfo;
}
