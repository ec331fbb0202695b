/*
 * Builds one CBezierData per row from named float columns. An id of 0 returns null, tested before
 * the allocation so that a skipped row leaves nothing to free; otherwise the new record passes to
 * the caller.
 */
#include "tables/TableBezier.h"

#include "tables/BezierData.h"

CTableBaseInfo* CTableBezier::ReadRow()
{
    int nId = GetInt("id");
    if (nId == 0)
        return nullptr;
    CBezierData* pInfo = new CBezierData();
    pInfo->SetId(nId);
    pInfo->m_fPt1Dis = GetFloat("pt1dis");
    pInfo->m_fPt2Dis = GetFloat("pt2dis");
    pInfo->m_fPt1OffMin = GetFloat("pt1offmin");
    pInfo->m_fPt1OffMax = GetFloat("pt1offmax");
    pInfo->m_fPt1OffMin2 = GetFloat("pt1offmin2");
    pInfo->m_fPt1OffMax2 = GetFloat("pt1offmax2");
    pInfo->m_fPt2OffMin = GetFloat("pt2offmin");
    pInfo->m_fPt2OffMax = GetFloat("pt2offmax");
    pInfo->m_fPt2OffMin2 = GetFloat("pt2offmin2");
    pInfo->m_fPt2OffMax2 = GetFloat("pt2offmax2");
    return pInfo;
}
