/*
 * Runs the reading that the tables share: open the file, turn rows into records, then release or
 * hand over the text.
 */
#include "tables/TableBase.h"

#include "tables/TableBaseInfo.h"

CTableBase::CTableBase() {}

CTableBase::~CTableBase() {}

bool CTableBase::ReadTable(const std::string& strFileName, int nKeyRow, int /*nKeyBase*/)
{
    m_strTableName = strFileName;
    return Init(strFileName, nKeyRow);
}

void CTableBase::ReadRows(CTableBase* pTarget, int nFirstRow, CTableBase* pNext)
{
    if (pTarget == nullptr)
        pTarget = this;
    int nRows = GetRowCount();
    for (int nRow = nFirstRow; nRow < nRows; ++nRow)
    {
        CTableBaseInfo* pInfo = ReadOneRow(nRow);
        // The target owns the record from here on; null rows were skipped.
        if (pInfo != nullptr)
            pTarget->PushInfo(pInfo);
    }
    pTarget->ShrinkToFit();
    // Done last because the loop reads from this text; naming this table as pNext counts as none.
    if (pNext != nullptr && pNext != this)
        pNext->TakeRows(*this);
    else
        ClearData();
}
