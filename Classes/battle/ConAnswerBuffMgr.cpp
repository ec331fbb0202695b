/*
 * Keeps one combo buff on the live heroes and swaps it as the combo grows. The combo selects a
 * table row, which supplies both the hit multiplier and the buff; m_nCurBuff remembers the buff in
 * force, so that the next change or DelCurBuff knows what to take off. The stand screen shows the
 * matching effect and is skipped when it is not open.
 */
#include "battle/ConAnswerBuffMgr.h"

#include "UI/battle/StandUI.h"
#include "UI/framework/UIManager.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/CardData.h"
#include "tables/ConAnswerBuf.h"
#include "tables/ETable.h"
#include "tables/TableDataMgr.h"

namespace
{
const CConAnswerBuf* FindRow(int nCombo)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pTables == nullptr)
        return nullptr;
    // A combo of 12 reads row 12, one of 137 reads row 100.
    const int nRow = nCombo < CConAnswerBuffMgr::MAX_COMBO_ROW ? nCombo : CConAnswerBuffMgr::MAX_COMBO_ROW;
    return pTables->GetData<CConAnswerBuf>(TABLE_CON_ANSWER_BUF, nRow);
}

CStandUI* FindStandUI()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    return pUI != nullptr ? pUI->FindUI<CStandUI>(EUIType_StandUI) : nullptr;
}

// The fight cards of the heroes the fight flow holds alive.
template <class F>
void ForLiveHeroes(F fn)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CBattleMgr* pBattle = pLogic != nullptr ? pLogic->GetBattleMgr() : nullptr;
    CPlayer* pPlayer = CPlayer::m_pInstance;
    // Does nothing without a fight or a player; fn never gets a null or empty card.
    if (pBattle == nullptr || pPlayer == nullptr)
        return;
    CBattleHelper* pHelper = pPlayer->GetBattleHelper();
    for (int nPos = CBattleHelper::MIN_SLOT; nPos <= CBattleHelper::MAX_HERO_SLOT; ++nPos)
    {
        CCardData* pCard = pHelper->GetCardData(nPos);
        if (pBattle->IsPlayerLive(nPos) && pCard != nullptr && pCard->GetCardItemID() > 0)
            fn(pCard);
    }
}
} // namespace

int CConAnswerBuffMgr::GetDoubleHitNums(int nCombo) const
{
    const CConAnswerBuf* pRow = FindRow(nCombo);
    return pRow != nullptr ? pRow->GetFightCombo() : 1;
}

void CConAnswerBuffMgr::AddBuff(int nCombo)
{
    const CConAnswerBuf* pRow = FindRow(nCombo);
    // Rows next to each other may share a buff. Stopping here leaves the buff and its running
    // effect undisturbed.
    if (pRow == nullptr || pRow->GetBuff() == m_nCurBuff)
        return;
    // Must come before the new buff is shown, because DelBuff also clears the combo display.
    DelBuff(m_nCurBuff);
    const int nBuff = pRow->GetBuff();
    ForLiveHeroes([nBuff](CCardData* pCard) { pCard->AddCardBuffer(nBuff); });
    m_nCurBuff = nBuff;
    if (CStandUI* pStand = FindStandUI())
    {
        pStand->PlayConAnswerEffect(pRow->GetEffect());
        pStand->ShowCRBufAttr(nBuff);
    }
}

// Leaves m_nCurBuff as it is; both callers set it afterwards.
void CConAnswerBuffMgr::DelBuff(int nBuffId)
{
    if (CStandUI* pStand = FindStandUI())
    {
        pStand->StopConAnswerEffect();
        pStand->ShowCRBufAttr(0);
    }
    ForLiveHeroes([nBuffId](CCardData* pCard) { pCard->DelCardBuffer(nBuffId); });
}

void CConAnswerBuffMgr::DelCurBuff()
{
    if (m_nCurBuff == 0)
        return;
    DelBuff(m_nCurBuff);
    m_nCurBuff = 0;
}
