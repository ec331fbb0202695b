/*
 * Copies the cells of each row into a CFlyWord record; no id is refused here, not even 0.
 */
#include "tables/TableFlyWord.h"

#include "tables/FlyWord.h"

CTableBaseInfo* CTableFlyWord::ReadRow()
{
    CFlyWord* pInfo = new CFlyWord();
    pInfo->SetId(GetInt("ID"));
    pInfo->SetInfo(GetView("info"));
    pInfo->SetEffect(GetView("effect"));
    pInfo->SetAction(GetInt("action"));
    pInfo->SetText(GetView("text"));
    return pInfo;
}
