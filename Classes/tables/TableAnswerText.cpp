#include "tables/TableAnswerText.h"

#include "tables/AnswerTextData.h"
#include "tables/TableBaseLoader.h"

CTableBaseInfo* CTableAnswerText::ReadOptions(const CTableBaseLoader& loader, const std::string& strPrefix)
{
    CAnswerTextData* pInfo = new CAnswerTextData();
    pInfo->SetId(loader.GetInt("id"));
    for (int n = 1; n <= CAnswerTextData::MAX_OPTION; ++n)
        pInfo->SetAnswerTextData(loader.GetString(strPrefix + std::to_string(n)));
    return pInfo;
}

CTableBaseInfo* CTableAnswerText::ReadRow()
{
    return ReadOptions(*this, "text");
}
