/*
 * Reads names into records and counts the surnames on the way; no row is refused.
 */
#include "tables/TableRandomPlayerName.h"

#include "tables/RandomPlayerNameData.h"

CTableBaseInfo* CTableRandomPlayerName::ReadRow()
{
    CRandomPlayerNameData* pInfo = new CRandomPlayerNameData();
    pInfo->SetId(GetInt("ID"));
    pInfo->SetSurname(GetView("surname"));
    pInfo->SetName(GetView("name"));
    // Id 999 still counts, 1000 does not.
    if (pInfo->GetId() < 1000)
        ++m_nSurnameCount;
    return pInfo;
}
