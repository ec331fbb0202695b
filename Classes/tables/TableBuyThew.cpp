/*
 * Builds one CThewBuyParam per row with the VIP level as its id. No row is skipped, so level 0
 * gets a record too. List cells are split at "|", and the crit cell first at "&".
 */
#include "tables/TableBuyThew.h"

#include <string>
#include <vector>

#include "Support/Utility.h"
#include "tables/ThewBuyParam.h"

CTableBaseInfo* CTableBuyThew::ReadRow()
{
    CThewBuyParam* pInfo = new CThewBuyParam();
    pInfo->SetId(GetInt("vip"));
    pInfo->SetBuyCount(GetInt("number"));
    pInfo->SetThewPerBuy(GetInt("physical"));
    std::vector<std::string> vPieces;
    SplitString(GetString("cost"), vPieces, '|');
    for (const std::string& strPiece : vPieces)
        pInfo->AddCostRune(xStrToInt(strPiece.c_str()));
    pInfo->SetVipExp(GetInt("vipexp"));
    pInfo->SetVipCount(GetInt("vipcount"));
    SplitString(GetString("vipinfor"), vPieces, '|');
    for (const std::string& strPiece : vPieces)
        pInfo->AddWordDes(xStrToInt(strPiece.c_str()));
    pInfo->SetBuyMoneyNum(GetInt("buymoney_num"));
    std::vector<std::string> vParts;
    // The cell "2|10&5|3" pushes the pairs (2, 10) and (5, 3). The outer list needs its own
    // vector, since vPieces is refilled inside the loop that walks it.
    SplitString(GetString("buymoney_crit"), vParts, '&');
    for (const std::string& strPart : vParts)
    {
        SplitString(strPart, vPieces, '|');
        // A part without exactly two pieces is left out and the others still count.
        if (vPieces.size() == 2)
            pInfo->PushTouchGold(StringToInt(vPieces[0]), StringToInt(vPieces[1]));
    }
    pInfo->SetSceneReset(GetInt("scenereset"));
    pInfo->SetBuyPvpNum(GetInt("buypvp_num"));
    return pInfo;
}
