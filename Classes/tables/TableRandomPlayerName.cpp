#include "tables/TableRandomPlayerName.h"

#include "tables/RandomPlayerNameData.h"

CTableBaseInfo* CTableRandomPlayerName::ReadRow()
{
    CRandomPlayerNameData* pInfo = new CRandomPlayerNameData();
    pInfo->SetId(GetInt("ID"));
    pInfo->SetSurname(GetString("surname"));
    pInfo->SetName(GetString("name"));
    if (pInfo->GetId() < 1000)
        ++m_nSurnameCount;
    return pInfo;
}
