/*
 * Builds one CConAnswerBuf per row, with the combo count as its id; a count of 0 skips the row.
 */
#include "tables/TableConAnswerBuf.h"

#include "tables/ConAnswerBuf.h"

CTableBaseInfo* CTableConAnswerBuf::ReadRow()
{
    int nId = GetInt("combonum");
    if (nId == 0)
        return nullptr;
    CConAnswerBuf* pInfo = new CConAnswerBuf();
    pInfo->SetId(nId);
    pInfo->SetBuff(GetInt("Buff"));
    pInfo->SetEffect(GetInt("effect"));
    pInfo->SetFightCombo(GetInt("fight_combo"));
    return pInfo;
}
