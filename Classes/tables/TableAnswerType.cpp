/*
 * Makes one question-class record per row; no id is rejected, so null is never returned.
 */
#include "tables/TableAnswerType.h"

#include "tables/AnswerType.h"

CTableBaseInfo* CTableAnswerType::ReadRow()
{
    CAnswerType* pInfo = new CAnswerType();
    pInfo->SetId(GetInt("id"));
    pInfo->SetAnswerImage(GetView("image"));
    pInfo->SetName(GetView("name"));
    return pInfo;
}
