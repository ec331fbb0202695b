/*
 * Finds the message box through the UI manager for each call and passes the request on; without
 * the manager or the box, calls do nothing and the type is 0.
 */
#include "UI/framework/MsgYesNoHelper.h"

#include "UI/framework/MsgBoxYesNo.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/YesNoPrompt.h"

CMsgBoxYesNo* CMsgYesNoHelper::GetMsgBox()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    return pUI != nullptr ? pUI->FindUI<CMsgBoxYesNo>(EUIType_MsgBoxYesNo) : nullptr;
}

void CMsgYesNoHelper::PromptInfo(CYesNoPrompt* pPrompt)
{
    CMsgBoxYesNo* pBox = GetMsgBox();
    if (pBox == nullptr || pPrompt == nullptr)
        return;
    // The box is filled before it is shown, so it does not appear with the previous prompt's text.
    // GetMsgBox found a box, which proves that the manager used next exists.
    pBox->SetPromptInfo(pPrompt);
    CUIManager::m_pInstance->ShowPanelDirect(EUIType_MsgBoxYesNo);
}

void CMsgYesNoHelper::CloseMsgYesNoUI()
{
    if (CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->HidePanelDirect(EUIType_MsgBoxYesNo);
}

int CMsgYesNoHelper::GetType()
{
    CMsgBoxYesNo* pBox = GetMsgBox();
    return pBox != nullptr ? pBox->GetType() : 0;
}

void CMsgYesNoHelper::SetConfirmBtnEnable(bool bEnable)
{
    if (CMsgBoxYesNo* pBox = GetMsgBox())
        pBox->SetConfirmBtnEnable(bEnable);
}
