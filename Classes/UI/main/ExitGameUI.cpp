/*
 * Runs the exit dialog: binds the confirm and cancel buttons and acts when a touch on one of them
 * ends. Both buttons hide the dialog, and confirming also returns the player to the login and
 * minimises the window.
 */
#include "UI/main/ExitGameUI.h"

#include "engine/Button.h"

#include "UI/framework/UIManager.h"
#include "core/Platform.h"
#include "game/Player.h"

namespace
{
const int TAG_OK = 24;
const int TAG_CANCLE = 25;

void HideDialog()
{
    if (CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->HidePanelDirect(EUIType_ExitGameUI);
}
} // namespace

bool CExitGameUI::DoDataExchange()
{
    BindCtrl(m_pOkBtn, TAG_OK);
    BindCtrl(m_pCancleBtn, TAG_CANCLE);
    return true;
}

bool CExitGameUI::DoEventAdd()
{
    return AddTouchEvents<CExitGameUI>({
        {m_pOkBtn, &CExitGameUI::OnOkBtnClick},
        {m_pCancleBtn, &CExitGameUI::OnCancleBtnClick},
    });
}

void CExitGameUI::OnOkBtnClick(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType))
        return;
    // The dialog is hidden first. Without a player the return to the login is skipped, but the
    // window is minimised either way.
    HideDialog();
    if (CPlayer::m_pInstance != nullptr)
        CPlayer::m_pInstance->BackToLogin();
    CPlatform::GetInstance()->MinWindow();
}

void CExitGameUI::OnCancleBtnClick(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType))
        HideDialog();
}
