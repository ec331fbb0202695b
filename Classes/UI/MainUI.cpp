/*
 * Binds the top bar's controls and copies the player's current numbers into them. DoDataExchange
 * has to run before the setters have anything to draw on; after that each setter can be called by
 * itself, in any order. The setters keep no numbers of their own but read the player's dynamic
 * data afresh at every call.
 */
#include "MainUI.h"

#include "engine/LoadingBar.h"
#include "engine/Text.h"

#include "ETable.h"
#include "Player.h"
#include "PlayerLevelParam.h"
#include "TableDataMgr.h"
#include "Utility.h"

namespace
{
const int TAG_TOP_BAR = 2;
const int TAG_LEVEL = 204;
const int TAG_EXP_BAR = 216;
const int TAG_GOLD = 226;
const int TAG_RUNE = 227;

const CDynamicData* Numbers()
{
    // Null while there is no player, so the setters test the result before reading from it.
    return CPlayer::m_pInstance != nullptr ? CPlayer::m_pInstance->GetDynamicData() : nullptr;
}
} // namespace

bool CMainUI::DoDataExchange()
{
    // The bar comes first because the four lookups below take it as their parent.
    BindCtrl(m_pTopBar, TAG_TOP_BAR);
    BindCtrl(m_pLevelText, m_pTopBar, TAG_LEVEL);
    BindCtrl(m_pExpBar, m_pTopBar, TAG_EXP_BAR);
    BindCtrl(m_pGoldText, m_pTopBar, TAG_GOLD);
    BindCtrl(m_pRuneText, m_pTopBar, TAG_RUNE);
    return true;
}

void CMainUI::SetLevel()
{
    if (m_pLevelText != nullptr && Numbers() != nullptr)
        m_pLevelText->setString(IntToString(Numbers()->GetCurLevel()));
}

void CMainUI::SetExpBar()
{
    if (m_pExpBar == nullptr || Numbers() == nullptr)
        return;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const PlayerLevelParam* pLevel =
        pTables != nullptr ? pTables->GetData<PlayerLevelParam>(TABLE_PLAYER_LEVEL, Numbers()->GetCurLevel()) : nullptr;
    const int nNeed = pLevel != nullptr ? pLevel->GetExp() : 0;
    // Wide, so that a large exp cannot overflow the product.
    const long long nPercent = nNeed > 0 ? static_cast<long long>(Numbers()->GetExp()) * 100 / nNeed : 0;
    // The division drops the fraction: exp 30 of 70 gives 3000 / 70 = 42. Exp above the need is
    // passed on as more than 100.
    m_pExpBar->setPercent(static_cast<float>(nPercent));
}

void CMainUI::SetGold()
{
    if (m_pGoldText != nullptr && Numbers() != nullptr)
        m_pGoldText->setString(Int64ToString(Numbers()->GetGold()));
}

void CMainUI::SetRune()
{
    if (m_pRuneText != nullptr && Numbers() != nullptr)
        m_pRuneText->setString(IntToString(Numbers()->GetRune()));
}
