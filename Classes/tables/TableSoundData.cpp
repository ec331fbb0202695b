/*
 * Copies one row into a new sound record; the id is not checked.
 */
#include "tables/TableSoundData.h"

#include "tables/SoundParam.h"

CTableBaseInfo* CTableSoundData::ReadRow()
{
    SoundParam* pInfo = new SoundParam();
    pInfo->SetId(GetInt("sound_id"));
    pInfo->SetType(GetInt("sound_type"));
    pInfo->SetFile(GetView("sound_name"));
    return pInfo;
}
