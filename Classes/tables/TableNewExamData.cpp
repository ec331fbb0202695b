/*
 * Reads a row into a fixed number of slots; index 0 gives no record.
 */
#include "tables/TableNewExamData.h"

#include <string>

#include "tables/NewExamParam.h"

CTableBaseInfo* CTableNewExamData::ReadRow()
{
    int nId = GetInt("Index");
    if (nId == 0)
        return nullptr;
    CNewExamParam* pInfo = new CNewExamParam();
    pInfo->SetId(nId);
    // Slots count from 0 but columns from 1, so slot 0 takes "Id1".
    for (int i = 0; i < CNewExamParam::SLOT_COUNT; ++i)
        pInfo->SetIndexParam(i, GetInt("Id" + std::to_string(i + 1)));
    return pInfo;
}
