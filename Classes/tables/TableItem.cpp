/*
 * Copies each row into an item record, whatever its id; only the "stuff" cell has to be split.
 */
#include "tables/TableItem.h"

#include <string>
#include <vector>

#include "Support/Utility.h"
#include "tables/ItemParam.h"

CTableBaseInfo* CTableItem::ReadRow()
{
    CItemParam* pItem = new CItemParam();
    pItem->SetId(GetInt("id"));
    pItem->SetName(GetView("name"));
    pItem->SetType(GetInt("type"));
    pItem->SetDesc(GetView("explain"));
    pItem->SetIcon(GetView("imgae"));
    pItem->SetSellPrice(GetInt("sell"));
    pItem->SetItemSource(GetString("origin"));
    pItem->SetQuality(GetInt("quality"));
    pItem->SetAttr(GetInt("attr"));
    pItem->SetCardExp(GetInt("addcardexp"));
    pItem->SetNextId(GetInt("nextid"));
    // This is the text that the table manager's GetItemText answers with.
    pItem->SetOriginText(GetView("origin_text"));
    pItem->SetAutoSell(GetInt("autosell"));
    std::vector<std::string> vPieces;
    SplitString(GetString("stuff"), vPieces, '|');
    // "301|5" passes on 301 and 5. Pieces past the second are ignored, and with fewer than two the
    // record keeps its constructed values.
    if (vPieces.size() >= 2)
        pItem->SetStuff(StringToInt(vPieces[0]), StringToInt(vPieces[1]));
    pItem->SetComposeMoney(GetInt("needmoney"));
    pItem->SetNameQuality(GetInt("namequality"));
    pItem->SetAnswerToolKind(GetInt("answer"));
    return pItem;
}
