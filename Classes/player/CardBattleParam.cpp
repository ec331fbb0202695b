/*
 * Resets a card's fight state and answers questions about its buffs. A buff carries only its id,
 * so each question looks up the table record and compares the state found there.
 */
#include "player/CardBattleParam.h"

#include "tables/BufferParam.h"
#include "tables/ETable.h"
#include "tables/TableDataMgr.h"

namespace
{

const int BUFF_STATE_STUN = 1;
const int BUFF_STATE_IMMUNE_CONTROL = 2;

} // namespace

const CBufferParam* CardBattleParam::FindBuffer(int nBuffId)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    return pTables != nullptr ? pTables->GetData<CBufferParam>(TABLE_BUFF, nBuffId) : nullptr;
}

void CardBattleParam::ResetBattle()
{
    m_nHp = 0;
    m_nSkillRound = 0;
    // The active skill is ready at 0, so a start value of 1 keeps it from being ready at once.
    m_nActiveSkillRound = 1;
    m_nBattlePos = 0;
    // GetBufferIndex raises the counter before returning it, so the first index after a reset is
    // 1.
    m_nBufferCount = 0;
    m_bChosenTarget = false;
}

bool CardBattleParam::HaveBuffState(int nState) const
{
    for (const SCardBuffer& buffer : m_vBuffer)
    {
        const CBufferParam* pParam = FindBuffer(buffer.nBuffId);
        if (pParam != nullptr && pParam->GetState() == nState)
            return true;
    }
    return false;
}

bool CardBattleParam::HaveDizzinessBuff() const
{
    return HaveBuffState(BUFF_STATE_STUN);
}

bool CardBattleParam::HaveImmuneControlBuff() const
{
    return HaveBuffState(BUFF_STATE_IMMUNE_CONTROL);
}

int CardBattleParam::GetImmuneControlBuffID() const
{
    // Searches the list itself because the caller needs the buff's id, which HaveBuffState does
    // not give.
    for (const SCardBuffer& buffer : m_vBuffer)
    {
        const CBufferParam* pParam = FindBuffer(buffer.nBuffId);
        if (pParam != nullptr && pParam->GetState() == BUFF_STATE_IMMUNE_CONTROL)
            return buffer.nBuffId;
    }
    return -1;
}
