/*
 * Folds 30 numbered column pairs into one record per stage.
 */
#include "tables/TableSceneSayData.h"

#include <string>

#include "tables/SceneSayData.h"

CTableBaseInfo* CTableSceneSayData::ReadRow()
{
    CSceneSayData* pInfo = new CSceneSayData();
    pInfo->SetId(GetInt("sceneid"));
    for (int n = 1; n <= 30; ++n)
    {
        std::string strN = std::to_string(n);
        // Each pair is passed on, even one with an empty text.
        pInfo->SetData(GetInt("playerid" + strN), GetString("say" + strN));
    }
    return pInfo;
}
