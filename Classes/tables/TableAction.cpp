/*
 * Turns each row into a new action record, which passes to the caller.
 */
#include "tables/TableAction.h"

#include "tables/ActionData.h"

CTableBaseInfo* CTableAction::ReadRow()
{
    int nId = GetInt("Id");
    // Only 0 marks a row to skip; a negative id still makes a record.
    if (nId == 0)
        return nullptr;
    CActionData* pInfo = new CActionData();
    pInfo->SetId(nId);
    pInfo->SetInfo(GetView("Info"));
    pInfo->SetType(GetInt("Type"));
    pInfo->SetBoneFile(GetView("BoneFile"));
    pInfo->SetBoneName(GetView("BoneName"));
    pInfo->SetScriptFile(GetView("ScriptFile"));
    pInfo->SetAttack(GetView("Attack"));
    pInfo->SetDefense(GetView("Defense"));
    // Exactly 1 turns the flag on; 2 or -1 leaves it off.
    pInfo->SetInitHideTarget(GetInt("inithidetarget") == 1);
    return pInfo;
}
