#include "tables/TableAction.h"

#include "tables/ActionData.h"

CTableBaseInfo* CTableAction::ReadRow()
{
    int nId = GetInt("Id");
    if (nId == 0)
        return nullptr;
    CActionData* pInfo = new CActionData();
    pInfo->SetId(nId);
    pInfo->SetInfo(GetString("Info"));
    pInfo->SetType(GetInt("Type"));
    pInfo->SetBoneFile(GetString("BoneFile"));
    pInfo->SetBoneName(GetString("BoneName"));
    pInfo->SetScriptFile(GetString("ScriptFile"));
    pInfo->SetAttack(GetString("Attack"));
    pInfo->SetDefense(GetString("Defense"));
    pInfo->SetInitHideTarget(GetInt("inithidetarget") == 1);
    return pInfo;
}
