/*
 * Builds an activity record from a row whose days, hours, stages and pictures are lists split at
 * '|'. Besides filling the record, it writes the activity's id into the stage records it finds, so
 * reading this table changes another one.
 */
#include "tables/TableActivity.h"

#include <string>
#include <vector>

#include "Support/Utility.h"
#include "tables/ActivityData.h"
#include "tables/FubenBase.h"
#include "tables/TableDataMgr.h"

CTableBaseInfo* CTableActivity::ReadRow()
{
    int nId = GetInt("id");
    if (nId < 1)
        return nullptr;
    CActivityData* pInfo = new CActivityData();
    pInfo->SetId(nId);
    pInfo->SetName(GetView("name"));
    pInfo->SetNum(GetInt("num"));
    pInfo->SetDesc(GetView("explain"));
    std::vector<std::string> vStages;
    SplitString(GetString("fubenid"), vStages, '|');
    std::vector<std::string> vPieces;
    SplitString(GetString("date"), vPieces, '|');
    // "1|3|5" adds the weekdays 1, 3 and 5; zero and negative numbers are dropped, with no upper
    // limit.
    for (const std::string& strPiece : vPieces)
    {
        int nDay = StringToInt(strPiece);
        if (nDay > 0)
            pInfo->AddWeekday(nDay);
    }
    SplitString(GetString("time"), vPieces, '|');
    for (const std::string& strPiece : vPieces)
    {
        int nHour = StringToInt(strPiece);
        // Hour 0 is valid, unlike day 0.
        if (nHour >= 0 && nHour <= 23)
            pInfo->AddHour(nHour);
    }
    pInfo->SetImage(GetView("image"));
    std::vector<std::string> vImages;
    SplitString(GetString("image2"), vImages, '|');
    pInfo->SetLasting(GetFloat("lasting"));

    // Only stages of the stage table belong to the activity; each takes the activity as owner.
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    // Stages and pictures pair by position, so a skipped stage still uses up its picture: with
    // "12|-1|14" and "a|b|c", stage 14 gets c.
    for (size_t i = 0; i < vStages.size(); ++i)
    {
        int nStageId = StringToInt(vStages[i]);
        if (nStageId < 0)
            continue;
        // Stored before the lookup, so a stage missing from the table still has its picture but no
        // place in the id list.
        if (i < vImages.size())
            pInfo->AddFubenImage(nStageId, vImages[i]);
        CFubenBase* pStage =
            pTables != nullptr ? pTables->GetData<CFubenBase>(TABLE_FUBEN_BASE, nStageId) : nullptr;
        if (pStage == nullptr)
            continue;
        pInfo->AddFubenId(nStageId);
        pStage->SetOwnerId(nId);
    }
    return pInfo;
}
