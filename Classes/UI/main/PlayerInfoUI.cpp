/*
 * Shows the player's record on the information panel and keeps a clock running while it is open.
 * OnShowPanel writes the texts once, calls SetQuestionParamUI for the class rates and starts the
 * clock; values that change while the panel is open are not followed. FrameOnMove then gathers
 * frame time and calls RefreshClock, until OnHidePanel stops it.
 */
#include "UI/main/PlayerInfoUI.h"

#include <cmath>

#include "engine/LoadingBar.h"
#include "engine/Text.h"

#include "Support/Utility.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "tables/ETable.h"
#include "tables/PlayerLevelParam.h"
#include "tables/TableDataMgr.h"
#include "tables/ThewBuyParam.h"

namespace
{
const int TAG_LEVEL = 7;
const int TAG_EXP = 8;
const int TAG_LEVEL2 = 10;
const int TAG_ID = 12;
const int TAG_CLOCK = 77;
// Entry i of both arrays belongs to question class i + 1, so the order matters and is not numeric:
// class 3 has bar 31 and text 44. A bar and its text must keep the same index.
const int TAG_CLASS_BAR[CPlayerInfoUI::CLASS_COUNT] = {22, 23, 31, 27, 25, 29, 68, 63};
const int TAG_CLASS_TEXT[CPlayerInfoUI::CLASS_COUNT] = {33, 36, 44, 40, 38, 42, 65, 60};
const int TAG_THEW_BUY = 120;
} // namespace

bool CPlayerInfoUI::DoDataExchange()
{
    BindCtrl(m_pLevelText, TAG_LEVEL);
    BindCtrl(m_pExpText, TAG_EXP);
    BindCtrl(m_pLevelText2, TAG_LEVEL2);
    BindCtrl(m_pIdText, TAG_ID);
    BindCtrl(m_pClockText, TAG_CLOCK);
    for (int i = 0; i < CLASS_COUNT; ++i)
    {
        BindCtrl(m_pClassBar[i], TAG_CLASS_BAR[i]);
        BindCtrl(m_pClassText[i], TAG_CLASS_TEXT[i]);
    }
    BindCtrl(m_pThewBuyText, TAG_THEW_BUY);
    return true;
}

void CPlayerInfoUI::OnShowPanel()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    // Without a player nothing is filled in and the clock is not started.
    if (pPlayer == nullptr)
        return;
    const CDynamicData* pData = pPlayer->GetDynamicData();
    const int nLevel = pData->GetCurLevel();
    // The two level texts are written together or not at all.
    if (m_pLevelText != nullptr && m_pLevelText2 != nullptr)
    {
        m_pLevelText->setString(IntToString(nLevel));
        m_pLevelText2->setString(IntToString(nLevel));
    }
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (m_pExpText != nullptr)
    {
        const PlayerLevelParam* pRow =
            pTables != nullptr ? pTables->GetData<PlayerLevelParam>(TABLE_PLAYER_LEVEL, nLevel) : nullptr;
        const int nExp = pData->GetExp();
        // Without a level row the exp stands on both sides: 120 exp gives "120/120", while a row
        // asking for 300 gives "120/300".
        m_pExpText->setString(IntToString(nExp) + "/" + IntToString(pRow != nullptr ? pRow->GetExp() : nExp));
    }
    if (m_pIdText != nullptr)
        m_pIdText->setString(Int64ToString(pPlayer->GetPlayerId()));
    SetQuestionParamUI();
    // Drawn at once, as FrameOnMove would otherwise leave the old time standing for the first
    // second.
    RefreshClock();
    m_bClockRunning = true;
    m_fClock = 0.0f;
    // The purchase limit depends on the VIP level. If that level has no row, the text keeps its
    // previous content.
    const CThewBuyParam* pBuy =
        pTables != nullptr ? pTables->GetData<CThewBuyParam>(TABLE_BUY_THEW, pData->GetVipLevel()) : nullptr;
    if (m_pThewBuyText != nullptr && pBuy != nullptr)
        m_pThewBuyText->setString(IntToString(pData->GetSlot(CDynamicData::SLOT_THEW_BUY)) + "/" +
                                  IntToString(pBuy->GetBuyCount()));
}

void CPlayerInfoUI::SetQuestionParamUI()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return;
    // All or nothing: a layout that lacks one class shows no rates at all.
    for (int i = 0; i < CLASS_COUNT; ++i)
    {
        if (m_pClassBar[i] == nullptr || m_pClassText[i] == nullptr)
            return;
    }
    const CIndividualStatistics* pStatistics = pPlayer->GetIndividualStatistics();
    for (int i = 0; i < CLASS_COUNT; ++i)
    {
        // The statistics count classes from 1 and the arrays from 0, hence i + 1. The same whole
        // number feeds the bar and the text, so the two agree.
        const int nRate = pStatistics->GetStatisticalCorrectRateByType(i + 1);
        m_pClassBar[i]->setPercent(static_cast<float>(nRate));
        m_pClassText[i]->setString(IntToString(nRate) + "%");
    }
}

// Clearing the flag makes FrameOnMove return early, and the part of a second gathered so far is
// dropped.
void CPlayerInfoUI::OnHidePanel()
{
    m_bClockRunning = false;
    m_fClock = 0.0f;
}

void CPlayerInfoUI::FrameOnMove(float dt)
{
    if (!m_bClockRunning || m_pClockText == nullptr || dt <= 0.0f)
        return;
    m_fClock += dt;
    if (m_fClock >= 1.0f)
    {
        // Keeps only the fraction, so a long frame causes one refresh and not a burst of them:
        // 0.75 plus a frame of 2.5 makes 3.25, which refreshes once and leaves 0.25.
        m_fClock = std::fmod(m_fClock, 1.0f);
        RefreshClock();
    }
}

// The time is read afresh from the time manager, so whole seconds dropped in FrameOnMove do not
// make the shown clock lag.
void CPlayerInfoUI::RefreshClock()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (m_pClockText != nullptr && pLogic != nullptr && pLogic->GetTimeMgr() != nullptr)
        m_pClockText->setString(pLogic->GetTimeMgr()->GetNowTime());
}
