/*
 * Stores each row under its id, which also serves as the purchase number.
 */
#include "tables/TableGoldConsume.h"

#include <string>
#include <vector>

#include "Support/Utility.h"
#include "tables/GoldConsumeParam.h"

CTableBaseInfo* CTableGoldConsume::ReadRow()
{
    CGoldConsumeParam* pInfo = new CGoldConsumeParam();
    int nId = GetInt("id");
    pInfo->SetId(nId);
    pInfo->SetBuyNum(nId);
    pInfo->SetResetPrice(GetInt("scenereset_gold"));
    std::vector<std::string> vPieces;
    SplitString(GetString("buymoney_gold"), vPieces, '|');
    // "10|2.9" gives 10 and 2, the second piece being truncated; a cell with fewer pieces sets
    // nothing.
    if (vPieces.size() >= 2)
        pInfo->SetBuyMoney(StringToInt(vPieces[0]), TruncToInt(StringToFloat(vPieces[1])));
    return pInfo;
}
