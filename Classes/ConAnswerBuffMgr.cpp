/*
 * Turns a run of right answers into a hit multiplier read from the combo table, falling back to 1,
 * which leaves a multiplied value unchanged.
 */
#include "ConAnswerBuffMgr.h"

#include "ConAnswerBuf.h"
#include "ETable.h"
#include "TableDataMgr.h"

int CConAnswerBuffMgr::GetDoubleHitNums(int nCombo) const
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pTables == nullptr)
        return 1;
    // Only the upper end is capped: a combo of 250 reads row 100, while 7 reads row 7.
    const int nRow = nCombo < MAX_COMBO_ROW ? nCombo : MAX_COMBO_ROW;
    const CConAnswerBuf* pRow = pTables->GetData<CConAnswerBuf>(TABLE_CON_ANSWER_BUF, nRow);
    return pRow != nullptr ? pRow->GetFightCombo() : 1;
}
