#include "tables/TableSceneStandData.h"

#include <string>

#include "tables/SceneStandData.h"

CTableBaseInfo* CTableSceneStandData::ReadRow()
{
    CSceneStandData* pInfo = new CSceneStandData();
    pInfo->SetId(GetInt("sceneid"));
    for (int n = 1; n <= CSceneStandData::ROUND_COUNT; ++n)
    {
        std::string strN = std::to_string(n);
        pInfo->SetRound(n - 1, GetInt("rate" + strN), GetInt("round" + strN));
    }
    return pInfo;
}
