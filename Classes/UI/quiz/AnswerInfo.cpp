#include "UI/quiz/AnswerInfo.h"

#include "tables/AnswerTalent.h"
#include "tables/ETable.h"
#include "tables/TableDataMgr.h"

void CAnswerInfo::PushCardTalent(int nTalent, int nCardId)
{
    if (nTalent == 0)
        return;
    auto it = m_mapCardTalent.find(nTalent);
    if (it == m_mapCardTalent.end())
    {
        SCardTalentInfo info;
        CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
        if (const CAnswerTalent* pTalent =
                pTables != nullptr ? pTables->GetData<CAnswerTalent>(TABLE_ANSWER_TALENT, nTalent) : nullptr)
            info.nValue = pTalent->GetValue();
        it = m_mapCardTalent.emplace(nTalent, info).first;
    }
    it->second.vCardIds.push_back(nCardId);
}
