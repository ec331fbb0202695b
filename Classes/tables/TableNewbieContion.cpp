#include "tables/TableNewbieContion.h"

#include <string>

#include "tables/NewbieContion.h"

CTableBaseInfo* CTableNewbieContion::ReadRow()
{
    int nId = GetInt("Id");
    if (nId < 1)
        return nullptr;
    CNewbieContion* pInfo = new CNewbieContion();
    pInfo->SetId(nId);
    int nCount = GetInt("Count");
    for (int i = 1; i <= nCount; ++i)
    {
        std::string strI = std::to_string(i);
        // "Count" may ask for more conditions than the file has Type columns for.
        if (!HasColumn("Type" + strI))
            break;
        pInfo->AddContion(static_cast<EContionType>(GetInt("Type" + strI)), GetString("Param" + strI));
    }
    return pInfo;
}
