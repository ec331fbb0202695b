/*
 * Closes the message box through the screen manager; without a manager nothing happens.
 */
#include "MsgYesNoHelper.h"

#include "UIManager.h"

void CMsgYesNoHelper::CloseMsgYesNoUI()
{
    if (CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->HidePanelDirect(EUIType_MsgBoxYesNo);
}
