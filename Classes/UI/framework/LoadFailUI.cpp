/*
 * Gives the player a way on after a timed-out request: the confirm button either repeats the
 * cached message or just closes the panel. InitUI binds the button and attaches ConfirmCallBack,
 * which asks the message cache whether there is something to resend.
 */
#include "UI/framework/LoadFailUI.h"

#include "Net/NetMessageCache.h"
#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"

namespace
{
const int TAG_CONFIRM = 60;
} // namespace

bool CLoadFailUI::InitUI(engine::Widget* pRoot)
{
    CUIBase::InitUI(pRoot);
    // Without the button there is nothing to attach the handler to, so the screen reports failure.
    if (BindCtrl(m_pConfirm, TAG_CONFIRM) == nullptr)
        return false;
    AddTouchEvent(m_pConfirm, &CLoadFailUI::ConfirmCallBack);
    return true;
}

bool CLoadFailUI::ReleaseUI()
{
    return CUIBase::ReleaseUI();
}

void CLoadFailUI::ConfirmCallBack(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType))
        return;
    CUIManager* pUI = CUIManager::m_pInstance;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CNetMessageCache* pCache = pLogic != nullptr ? pLogic->GetNetMessageCache() : nullptr;
    // A missing logic manager or cache counts as nothing to resend and falls through to the plain
    // close.
    if (pCache != nullptr && pCache->GetResendFlag())
    {
        pCache->SendMessageCache();
        // The copy stays the one to resend: the link message sent before it cleared the flag.
        pCache->SetResendFlag(true);
        if (pUI != nullptr)
        {
            pUI->HidePanelDirect(EUIType_LoadFailUI);
            pUI->ShowPanelDirect(EUIType_LoadingUI);
        }
        return;
    }
    if (pUI != nullptr)
        pUI->HidePanelDirect(EUIType_LoadFailUI);
}
