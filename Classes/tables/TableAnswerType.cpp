#include "tables/TableAnswerType.h"

#include "tables/AnswerType.h"

CTableBaseInfo* CTableAnswerType::ReadRow()
{
    CAnswerType* pInfo = new CAnswerType();
    pInfo->SetId(GetInt("id"));
    pInfo->SetAnswerImage(GetString("image"));
    pInfo->SetName(GetString("name"));
    return pInfo;
}
