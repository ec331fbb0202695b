/*
 * Looks up the text of a server error by its id and hands it with the arguments to FormatContent.
 * Without the tables or a matching row the call changes nothing.
 */
#include "UI/framework/ServerErrorPrompt.h"

#include "tables/ServerErrorText.h"
#include "tables/TableDataMgr.h"

void CServerErrorPrompt::PromptParam(int nErrorId, const CFormatArgs& vecArgs)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    CServerErrorText* pText =
        pTables != nullptr ? pTables->GetData<CServerErrorText>(TABLE_SERVER_ERROR, nErrorId) : nullptr;
    if (pText == nullptr)
        return;
    FormatContent(pText->GetText(), vecArgs);
}
