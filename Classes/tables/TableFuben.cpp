/*
 * Builds the map records and ties them to two other tables through the table manager. The stage
 * table has to be filled before this one is read, because a stage that cannot be found there is
 * left out of its map along with its stars. Previous maps are taken as bare ids and are not looked
 * up, so rows may name maps that come later.
 */
#include "tables/TableFuben.h"

#include <string>
#include <vector>

#include "Support/Utility.h"
#include "tables/FuBenType.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"
#include "tables/SerialTable.h"
#include "tables/TableDataMgr.h"

namespace
{

// The map joins its difficulty's set in table 15, which the first map read creates.
void FileUnderDifficulty(CTableDataMgr* pTables, int nDifficulty, int nMapId)
{
    // CreateTable deletes what a slot holds, so it may run only while the slot is empty; otherwise
    // the sets filed so far would be lost.
    if (pTables->GetTable(TABLE_FUBEN_TYPE) == nullptr)
        pTables->CreateTable(TABLE_FUBEN_TYPE, new CSerialTable());
    CTableBase* pTypes = pTables->GetTable(TABLE_FUBEN_TYPE);
    CFuBenType* pType = pTables->GetData<CFuBenType>(TABLE_FUBEN_TYPE, nDifficulty);
    if (pType == nullptr)
    {
        pType = new CFuBenType();
        pType->SetId(nDifficulty);
        // A new set must be in the table before later maps of the same difficulty can find it.
        if (!pTypes->PushInfo(pType))
            return;
    }
    pType->Insert(nMapId);
}

} // namespace

CTableBaseInfo* CTableFuben::ReadRow()
{
    int nId = GetInt("id");
    if (nId < 0)
        return nullptr;
    int nDifficulty = GetInt("dif");
    // Checked before other tables are touched, so a refused row leaves no trace in them.
    if (nDifficulty < 0 || nDifficulty > MAX_DIFFICULTY)
        return nullptr;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    CFuben* pMap = new CFuben();
    pMap->SetId(nId);
    pMap->SetDifficult(nDifficulty);

    std::vector<std::string> vPieces;
    SplitString(GetString("frontmap"), vPieces, '|');
    for (const std::string& strPiece : vPieces)
    {
        int nFront = StringToInt(strPiece);
        if (nFront >= 0)
            pMap->AddFrontFuben(nFront);
    }

    SplitString(GetString("sceneid"), vPieces, '|');
    for (const std::string& strPiece : vPieces)
    {
        int nStageId = StringToInt(strPiece);
        CFubenBase* pStage = nStageId >= 0 && pTables != nullptr
                                 ? pTables->GetData<CFubenBase>(TABLE_FUBEN_BASE, nStageId)
                                 : nullptr;
        if (pStage == nullptr)
            continue;
        pMap->AddFubenBase(nStageId);
        pMap->AddStars(pStage->GetStars());
        // When two maps list the same stage, the one read last becomes its owner.
        pStage->SetOwnerId(nId);
    }

    for (int k = 1; k <= 3; ++k)
    {
        std::string strK = std::to_string(k);
        pMap->AddStarReward(StringToInt(GetString("starneed" + strK)), GetString("prize" + strK));
    }
    if (pTables != nullptr)
        FileUnderDifficulty(pTables, nDifficulty, nId);
    pMap->SetName(GetView("name"));
    return pMap;
}
