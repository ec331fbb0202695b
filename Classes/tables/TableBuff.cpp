/*
 * Builds one CBufferParam per row, skipping id 0, and pairs property ids with values in one of two
 * ways chosen by the state.
 */
#include "tables/TableBuff.h"

#include <string>
#include <vector>

#include "Support/Utility.h"
#include "tables/BufferParam.h"

namespace
{

// The state whose value cell holds one number that also names its property.
const int BUFF_STATE_SINGLE_VALUE = 2;

} // namespace

CTableBaseInfo* CTableBuff::ReadRow()
{
    int nId = GetInt("buff_id");
    if (nId == 0)
        return nullptr;
    CBufferParam* pBuff = new CBufferParam();
    pBuff->SetId(nId);
    pBuff->SetLifeRound(GetInt("liferound"));
    pBuff->SetEffect(GetInt("effect"));
    pBuff->SetEffectPoint(GetInt("effectpoint"));
    std::vector<std::string> vPieces;
    SplitString(GetString("prop_id"), vPieces, '|');
    std::vector<int> vIndex;
    // The ids become integers here because vPieces is used again for the value cell.
    for (const std::string& strPiece : vPieces)
        vIndex.push_back(xStrToInt(strPiece.c_str()));
    pBuff->SetState(GetInt("state"));
    if (pBuff->GetState() == BUFF_STATE_SINGLE_VALUE)
    {
        float fValue = GetFloat("prop_value");
        // A cell of 7 adds property 7 with value 7.0; prop_id plays no part in this state.
        pBuff->AddExtraProp(static_cast<int>(fValue), fValue);
        return pBuff;
    }
    SplitString(GetString("prop_value"), vPieces, '|');
    // Ids and values pair by position: "3|5" with "10|2.5" adds (3, 10) and (5, 2.5). Unequal
    // counts leave the buff without properties.
    if (vPieces.size() != vIndex.size())
        return pBuff;
    for (size_t i = 0; i < vIndex.size(); ++i)
        pBuff->AddExtraProp(vIndex[i], xStrToFloat(vPieces[i].c_str()));
    return pBuff;
}
