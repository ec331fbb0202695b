/*
 * Completes card records that already exist instead of building its own, so the card table must be
 * filled before these rows are read. ReadRow finds the card by id, writes its needs into it and
 * returns null in every case, which leaves this reader without records.
 */
#include "tables/TableCardAdvanceData.h"

#include <string>
#include <vector>

#include "Support/Utility.h"
#include "tables/CardParam.h"
#include "tables/TableDataMgr.h"

namespace
{

// The two pieces (item id, count) of a "|" cell, or false.
bool ReadItemPair(const std::string& strCell, int& nItemId, int& nNum)
{
    // On false both outputs keep the values the caller gave them.
    std::vector<std::string> vPieces;
    SplitString(strCell, vPieces, '|');
    if (vPieces.size() != 2)
        return false;
    nItemId = StringToInt(vPieces[0]);
    nNum = StringToInt(vPieces[1]);
    return true;
}

} // namespace

CTableBaseInfo* CTableCardAdvanceData::ReadRow()
{
    int nId = GetInt("ID");
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (nId <= 0 || pTables == nullptr)
        return nullptr;
    CCardParam* pCard = pTables->GetData<CCardParam>(TABLE_CARD, nId);
    if (pCard == nullptr)
        return nullptr;
    pCard->SetAdvanceCardId(GetInt("jinjieid"));
    pCard->SetAdvanceMoney(GetInt("needmoney"));
    int nFirstStar = pCard->GetFirstStar();
    if (nFirstStar != 0)
    {
        // A first star of 3 reads the columns split3, starstuff3 and starmoney3.
        std::string strStar = std::to_string(nFirstStar);
        int nItemId = 0;
        int nNum = 0;
        if (ReadItemPair(GetString("split" + strStar), nItemId, nNum))
            pCard->SetCardSplitParam(nItemId, nNum);
        // Reset so that an unreadable starstuff cell gives a merge need of item 0, count 0, not
        // the split numbers read above.
        nItemId = 0;
        nNum = 0;
        ReadItemPair(GetString("starstuff" + strStar), nItemId, nNum);
        pCard->SetCardMergeNeedParam(nItemId, nNum, GetInt("starmoney" + strStar));
    }
    for (int nStar = 1; nStar <= 5; ++nStar)
    {
        std::string strStar = std::to_string(nStar);
        int nItemId = 0;
        int nNum = 0;
        if (ReadItemPair(GetString("starstuff" + strStar), nItemId, nNum))
            pCard->SetCardEvolutionNeedParam(nStar, nItemId, nNum, GetInt("starmoney" + strStar));
    }
    // Columns count from 1 and equipment slots from 0: stuff1 fills slot 0.
    for (int n = 1; n <= CCardParam::ADVANCE_EQUIP_COUNT; ++n)
        pCard->SetCardAdvanceNeedEquip(n - 1, GetInt("stuff" + std::to_string(n)));
    return nullptr;
}
