/*
 * Reads a small type with its name and opening level; id 0 is refused, negative ids pass.
 */
#include "tables/TableQuesSmallType.h"

#include "tables/QuesSmallType.h"

CTableBaseInfo* CTableQuesSmallType::ReadRow()
{
    int nId = GetInt("id");
    if (nId == 0)
        return nullptr;
    CQuesSmallType* pInfo = new CQuesSmallType();
    pInfo->SetId(nId);
    pInfo->SetName(GetView("name"));
    pInfo->SetOpenLevel(GetInt("openlv"));
    return pInfo;
}
