/*
 * Turns each row into a CAnswerDiff record holding three integer lists, each split from one
 * "|"-separated cell.
 */
#include "tables/TableDiff.h"

#include <string>
#include <vector>

#include "Support/Utility.h"
#include "engine/MessageBox.h"
#include "tables/AnswerDiff.h"

CTableBaseInfo* CTableDiff::ReadRow()
{
    int nId = GetInt("difficulty");
    // A row whose difficulty reads 0 gives no record, and this is settled before anything is
    // allocated.
    if (nId == 0)
        return nullptr;
    CAnswerDiff* pInfo = new CAnswerDiff();
    pInfo->SetId(nId);
    static const char* const s_szColumn[CAnswerDiff::LIST_COUNT] = {"one", "two", "three"};
    std::vector<std::string> vPieces;
    for (int i = 0; i < CAnswerDiff::LIST_COUNT; ++i)
    {
        SplitString(GetString(s_szColumn[i]), vPieces, '|');
        std::vector<int> vValues;
        for (const std::string& strPiece : vPieces)
            vValues.push_back(xStrToInt(strPiece.c_str()));
        // Reported, and the values present are kept all the same.
        if (vValues.size() != CAnswerDiff::LIST_SIZE)
            engine::MessageBox(std::string("beaddifficuley.tab ") + s_szColumn[i] + " error!", "Tab Error!");
        // The record numbers its lists from 1, so column "one" at index 0 fills list 1.
        pInfo->SetList(i + 1, vValues);
    }
    return pInfo;
}
