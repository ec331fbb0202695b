/*
 * Fills the level-up popup by comparing the state before a level gain with the player's record.
 * DoDataExchange finds the controls by layout tag and DoEventAdd wires the close button, so both
 * must run before SetMsgParam has anything to write to. SetMsgParam starts the burst and passes on
 * to RealSetParamUI when the level differs, then searches the function-open table for the current
 * level. The old stamina and level come from the caller because the player's record is read here
 * for the new values.
 */
#include "UI/main/MsgLevelUpUI.h"

#include "engine/Button.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "Support/Utility.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/FuncOpenParam.h"
#include "tables/PlayerLevelParam.h"
#include "tables/TableDataMgr.h"

namespace
{
// The text that names the function a level opens, with the function's name.
const int TEXT_FUNC_OPEN = 129;
// Both ends are included, so six rows are searched; a function in a row outside 2 to 7 is not
// announced by this popup.
const int FUNC_ROW_FIRST = 2;
const int FUNC_ROW_LAST = 7;
// The level-up burst and the configuration integers of its point on the effect anchor.
const int COMBIN_LEVEL_UP = 116;

// A layout that lacks one of the texts still gets the other numbers.
void SetNumber(engine::Text* pText, int nValue)
{
    if (pText != nullptr)
        pText->setString(IntToString(nValue));
}
} // namespace

// Returns true whatever was found; the methods that write to these controls test the pointers
// themselves.
bool CMsgLevelUpUI::DoDataExchange()
{
    BindCtrl(m_pEffectAnchor, 18);
    BindCtrl(m_pThewBefore, 5);
    BindCtrl(m_pThewNow, 4);
    BindCtrl(m_pLevelBefore, 48);
    BindCtrl(m_pLevelNow, 46);
    BindCtrl(m_pLevelBefore2, 56);
    BindCtrl(m_pLevelNow2, 54);
    BindCtrl(m_pFriendBefore, 52);
    BindCtrl(m_pFriendNow, 50);
    BindCtrl(m_pCloseBtn, 58);
    BindCtrl(m_pFuncText, 77);
    return true;
}

bool CMsgLevelUpUI::DoEventAdd()
{
    return AddTouchEvent(m_pCloseBtn, &CMsgLevelUpUI::ButtonClickCancel);
}

void CMsgLevelUpUI::ButtonClickCancel(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType) && CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->HidePanelDirect(EUIType_MsgLevelUpUI);
}

void CMsgLevelUpUI::SetMsgParam(int nThewBefore, int nLevelBefore)
{
    if (CPlayer::m_pInstance == nullptr)
        return;
    const int nLevelNow = CPlayer::m_pInstance->GetDynamicData()->GetCurLevel();
    // Any difference counts, not only a rise. With equal levels the eight numbers keep what they
    // last showed, but the function text below is still worked out.
    if (nLevelBefore != nLevelNow)
    {
        PlayLevelUpEffect();
        RealSetParamUI(nThewBefore, nLevelBefore);
    }
    if (m_pFuncText == nullptr)
        return;
    // Hidden before the search, so that a text from an earlier call does not stay up when the
    // tables are missing or no row matches.
    m_pFuncText->setVisible(false);
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pTables == nullptr)
        return;
    for (int nRow = FUNC_ROW_FIRST; nRow <= FUNC_ROW_LAST; ++nRow)
    {
        // The open level must equal the current level exactly. After a jump from 4 to 7, a
        // function opening at 5 or 6 is not named, only one opening at 7. The first matching row
        // wins, and a missing row is skipped without ending the search.
        const CFuncOpenParam* pOpen = pTables->GetData<CFuncOpenParam>(TABLE_FUNC_OPEN, nRow);
        if (pOpen == nullptr || pOpen->GetOpenLevel() != nLevelNow)
            continue;
        // The text row is data: it goes through the checked formatter and is cut to size.
        m_pFuncText->setString(
            CTextFormat::Format(pTables->GetConfigText(TEXT_FUNC_OPEN), {pOpen->GetName()}, FUNC_TEXT_MAX));
        m_pFuncText->setVisible(true);
        return;
    }
}

void CMsgLevelUpUI::PlayLevelUpEffect()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CConfigMgr* pConfig = pLogic != nullptr ? pLogic->GetConfigMgr() : nullptr;
    // Without the anchor or the configuration only the burst is dropped; SetMsgParam goes on to
    // the numbers.
    if (m_pEffectAnchor == nullptr || pConfig == nullptr)
        return;
    const engine::Vec2 pt(static_cast<float>(pConfig->GetInt(EConfig_LevelUpEffectX)),
                          static_cast<float>(pConfig->GetInt(EConfig_LevelUpEffectY)));
    PlayEffectEvent(new CEffectCombinEvent(COMBIN_LEVEL_UP, m_pEffectAnchor, pt, 0.0f, 0.0f, false));
}

// Both level rows are fetched before the first text is written, so a missing row leaves all the
// numbers as they were instead of mixing old and new. The stamina after the gain is read from the
// player at this moment, so the level gain must already be applied to the record.
void CMsgLevelUpUI::RealSetParamUI(int nThewBefore, int nLevelBefore)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pTables == nullptr || CPlayer::m_pInstance == nullptr)
        return;
    const CDynamicData* pData = CPlayer::m_pInstance->GetDynamicData();
    const int nLevelNow = pData->GetCurLevel();
    const PlayerLevelParam* pBefore = pTables->GetData<PlayerLevelParam>(TABLE_PLAYER_LEVEL, nLevelBefore);
    const PlayerLevelParam* pNow = pTables->GetData<PlayerLevelParam>(TABLE_PLAYER_LEVEL, nLevelNow);
    if (pBefore == nullptr || pNow == nullptr)
        return;
    SetNumber(m_pThewBefore, nThewBefore);
    SetNumber(m_pThewNow, pData->GetSlot(CDynamicData::SLOT_THEW));
    SetNumber(m_pLevelBefore, nLevelBefore);
    SetNumber(m_pLevelNow, nLevelNow);
    SetNumber(m_pLevelBefore2, nLevelBefore);
    SetNumber(m_pLevelNow2, nLevelNow);
    SetNumber(m_pFriendBefore, pBefore->GetFriendLimit());
    SetNumber(m_pFriendNow, pNow->GetFriendLimit());
}
