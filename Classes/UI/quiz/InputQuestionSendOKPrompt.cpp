/*
 * Confirming finds the submission form through the UI manager, empties it, then gives its question
 * field the keyboard; without a form nothing happens.
 */
#include "UI/quiz/InputQuestionSendOKPrompt.h"

#include "UI/framework/UIManager.h"
#include "UI/quiz/InputQuestionUI.h"

void CInputQuestionSendOKPrompt::OnClickConfirBtn()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    CInputQuestionUI* pInput =
        pUI != nullptr ? pUI->FindUI<CInputQuestionUI>(EUIType_InputQuestionUI) : nullptr;
    if (pInput == nullptr)
        return;
    pInput->ClearInputData();
    pInput->SetQuestionNameInput();
}
