/*
 * Copies each row with a positive id into a CFinalData record and spreads the "|"-separated boss
 * cell over its boss slots.
 */
#include "tables/TableFinalData.h"

#include <string>
#include <vector>

#include "Support/Utility.h"
#include "tables/FinalData.h"

CTableBaseInfo* CTableFinalData::ReadRow()
{
    int nId = GetInt("finalid");
    if (nId <= 0)
        return nullptr;
    CFinalData* pInfo = new CFinalData();
    pInfo->SetId(nId);
    pInfo->SetMinLevel(GetInt("minlv"));
    pInfo->SetMaxLevel(GetInt("maxlv"));
    pInfo->SetContinueNum(GetInt("continuenum"));
    pInfo->SetContinueMoney(GetInt("continuemoney"));
    pInfo->SetContinueRune(GetInt("continuerune"));
    pInfo->SetResetTime(GetInt("resettime"));
    pInfo->SetStageId(GetInt("senceid"));
    std::vector<std::string> vPieces;
    SplitString(GetString("boss"), vPieces, '|');
    // Pieces beyond BOSS_COUNT are ignored, and a short cell leaves the later slots as
    // constructed.
    for (int i = 0; i < static_cast<int>(vPieces.size()) && i < CFinalData::BOSS_COUNT; ++i)
    {
        int nBoss = StringToInt(vPieces[i]);
        // A skipped piece still uses up its position: "0|7" puts 7 in slot 1, not in slot 0.
        if (nBoss > 0)
            pInfo->SetBoss(i, nBoss);
    }
    return pInfo;
}
