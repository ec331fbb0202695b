#include "UI/quiz/AnswerMgr.h"

#include "tables/PropertyPicture.h"
#include "tables/TableDataMgr.h"

std::string CAnswerMgr::GetPlayerHeadPicBg(int nRow) const
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CPropertyPicture* pRow =
        pTables != nullptr ? pTables->GetData<CPropertyPicture>(TABLE_PROPERTY, nRow) : nullptr;
    return pRow != nullptr ? pRow->GetPropertyHeadPic() : std::string();
}
