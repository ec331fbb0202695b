/*
 * Reads an effect row and, when it names a function, adds that function's camp, targets, number
 * and data to the record. List cells are split at '|'.
 */
#include "tables/TablePerAnswerEffect.h"

#include <string>
#include <vector>

#include "Support/Utility.h"
#include "tables/PerAnswerEffect.h"

CTableBaseInfo* CTablePerAnswerEffect::ReadRow()
{
    int nId = GetInt("ID");
    if (nId < 1)
        return nullptr;
    CPerAnswerEffect* pInfo = new CPerAnswerEffect();
    pInfo->SetId(nId);
    pInfo->SetEffectPrepare(GetInt("EffectPrepare"));
    pInfo->SetPreparePoint(GetInt("PreparePoint"));
    pInfo->SetEffect(GetInt("effect"));
    pInfo->SetEffectPoint(GetInt("effectpoint"));
    int nFuncType = GetInt("effect1");
    // Without a function the record is still valid and carries the effect values alone.
    if (nFuncType <= 0)
        return pInfo;
    // The entry is created by the record and filled in place through this pointer.
    SPerAnswerAddFunc* pFunc = pInfo->CreatePerAnswerAddFunc();
    pFunc->nFuncType = nFuncType;
    pFunc->nCamp = GetInt("camp1");
    std::vector<std::string> vPieces;
    SplitString(GetString("target1"), vPieces, '|');
    for (const std::string& strPiece : vPieces)
        pFunc->vTargets.push_back(xStrToInt(strPiece.c_str()));
    pFunc->nNum = GetInt("num1");
    SplitString(GetString("date1"), vPieces, '|');
    // Only exactly two pieces count: "0.5|2" stores 0.5 and 2, while one or three pieces add no
    // data.
    if (vPieces.size() == 2)
    {
        pFunc->vData.push_back(xStrToFloat(vPieces[0].c_str()));
        pFunc->vData.push_back(xStrToFloat(vPieces[1].c_str()));
    }
    return pInfo;
}
