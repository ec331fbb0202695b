/*
 * Flattens one row into a single record: the effect values first, then the type and hit values
 * from the columns ending in 1. An id of 0 or below gives null.
 */
#include "tables/TablePerAnswerEffectEx.h"

#include "tables/PerAnswerEffectEx.h"

CTableBaseInfo* CTablePerAnswerEffectEx::ReadRow()
{
    int nId = GetInt("ID");
    if (nId <= 0)
        return nullptr;
    CPerAnswerEffectEx* pInfo = new CPerAnswerEffectEx();
    pInfo->SetId(nId);
    pInfo->SetEffectPrepare(GetInt("EffectPrepare"));
    pInfo->SetPreparePoint(GetInt("PreparePoint"));
    pInfo->SetEffect(GetInt("effect"));
    pInfo->SetEffectPoint(GetInt("effectpoint"));
    pInfo->SetEffectType(GetInt("EffectType1"));
    pInfo->SetHitEffect(GetInt("EffectHit1"));
    // The two triggers are read as floats, the other cells as whole numbers.
    pInfo->SetHitTrigger(GetFloat("EffectHitTrigger1"));
    pInfo->SetHitPos(GetInt("EffectHitPos1"));
    pInfo->SetHitSound(GetInt("EffectHitSound1"));
    pInfo->SetHitSoundTrigger(GetFloat("EffectHitSoundTrigger1"));
    return pInfo;
}
