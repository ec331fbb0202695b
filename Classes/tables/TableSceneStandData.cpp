/*
 * Turns one table row into a new stage record that holds a rate and a round value for each round.
 */
#include "tables/TableSceneStandData.h"

#include <string>
#include <vector>

#include "tables/SceneStandData.h"

namespace
{

// "rate1", "round1" to "rate30", "round30": built once, not for every stage.
struct SRoundColumns
{
    std::vector<std::string> vRate;
    std::vector<std::string> vRound;
    SRoundColumns()
    {
        // n counts from 1 because the columns do, while the vectors count from 0, so "rate1" sits
        // at index 0.
        for (int n = 1; n <= CSceneStandData::ROUND_COUNT; ++n)
        {
            vRate.push_back("rate" + std::to_string(n));
            vRound.push_back("round" + std::to_string(n));
        }
    }
};

} // namespace

CTableBaseInfo* CTableSceneStandData::ReadRow()
{
    static const SRoundColumns s_columns;
    CSceneStandData* pInfo = new CSceneStandData();
    pInfo->SetId(GetInt("sceneid"));
    for (int n = 0; n < CSceneStandData::ROUND_COUNT; ++n)
    {
        const size_t nAt = static_cast<size_t>(n);
        pInfo->SetRound(n, GetInt(s_columns.vRate[nAt]), GetInt(s_columns.vRound[nAt]));
    }
    // Comes after the last SetRound, when the record has its final contents.
    pInfo->ShrinkToFit();
    return pInfo;
}
