/*
 * Passes the quiz screen classes to the UI manager's registry in one call, with the screen type
 * given beside each class as the value it is registered under.
 */
#include "UI/quiz/QuizScreens.h"

#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerActivityUI.h"
#include "UI/quiz/AnswerUI.h"
#include "UI/quiz/OrdealShareUI.h"
#include "UI/quiz/OtherAnswerUI.h"
#include "UI/quiz/QuestionplazaShareUI.h"

void RegisterQuizScreens()
{
    CUIManager::RegisterScreen<CAnswerUI>(EUIType_AnswerUI);
    CUIManager::RegisterScreen<CAnswerActivityUI>(EUIType_AnswerActivityUI);
    CUIManager::RegisterScreen<CQuestionplazaShareUI>(EUIType_QuestionplazaShareUI);
    CUIManager::RegisterScreen<COtherAnswerUI>(EUIType_OtherAnswerUI);
    CUIManager::RegisterScreen<COrdealShareUI>(EUIType_None);
}
