#include "game/MainUIState.h"

#include "UI/framework/UIImageMgr.h"
#include "UI/framework/UIManager.h"
#include "cards/CardUIHelper.h"
#include "dungeon/MopUpUIHelper.h"
#include "game/GameLogicMgr.h"

namespace
{
const int UI_MAIN = 4;
const int UI_NOTICE = 27;
const int UI_GIFT_EXCHANGE = 161;
// Released last, after every other feature screen.
const int UI_RECEIVE_ALL_MAIL = 15;

// Feature screens released when the main screen is left, in this order.
const int LEAVE_RELEASE[] = {
    13,  42,  33,  70,  102, 101, 87,  69,  75,  77,  79,  67,  107,
    98,  78,  37,  11,  30,  10,  9,   32,  39,  40,  4,   21,  94,
    17,  29,  53,  54,  38,  36,  113, 45,  44,  31,  56,  25,  26,
    95,  96,  111, 112, 114, 115, 119, 120, 121, 118, 122, 123, 125,
    61,  65,  129, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144,
    145, 147, 148, 149, 150, 151, 155, 156, 157, 158, 160, 163, UI_RECEIVE_ALL_MAIL,
};
}

void CMainUIState::Enter()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pUI != nullptr)
        pUI->ClearOpenUIQueue();
    if (pLogic != nullptr && pLogic->GetCardUIHelper() != nullptr)
        pLogic->GetCardUIHelper()->CreateItemUI();
    if (pUI == nullptr)
        return;
    pUI->CreateMainUI();
    pUI->ShowPanelDirect(static_cast<EUIType>(UI_MAIN));
    pUI->ShowPanelDirect(static_cast<EUIType>(UI_NOTICE));
}

void CMainUIState::Leave()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pUI != nullptr)
    {
        for (int nType : LEAVE_RELEASE)
            pUI->ReleaseUI(static_cast<EUIType>(nType));
        pUI->HidePanelDirect(static_cast<EUIType>(UI_NOTICE));
        pUI->HidePanelDirect(static_cast<EUIType>(UI_GIFT_EXCHANGE));
        pUI->ClearCurUI();
    }
    if (pLogic != nullptr)
    {
        if (pLogic->GetCardUIHelper() != nullptr)
            pLogic->GetCardUIHelper()->ReleaseItemUI();
        if (pLogic->GetMopUpUIHelper() != nullptr)
            pLogic->GetMopUpUIHelper()->ReleaseUI();
    }
    if (pUI == nullptr)
        return;
    if (pUI->GetImageMgr() != nullptr)
        pUI->GetImageMgr()->Clean();
    pUI->ClearOpenUIQueue();
}
