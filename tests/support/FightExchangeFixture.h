#pragma once

#include <gtest/gtest.h>

#include "support/FightRoundFixture.h"

#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerUI.h"

namespace testsupport
{

// The default fight played through the answer screen (the quiz of SetUpQuiz), entered and
// handed over to the answer screen.
class FightExchangeTest : public FightRoundTest
{
protected:
    CAnswerUI* EnterAndHandOver()
    {
        DeliverBattleParam();
        CAnswerUI* pAnswer = CUIManager::m_pInstance->FindUI<CAnswerUI>(EUIType_AnswerUI);
        if (pAnswer == nullptr)
            return nullptr;
        CUIManager::m_pInstance->ShowPanelDirect(EUIType_AnswerUI);
        pAnswer->AppearBossEffectCallBack(0);
        return pAnswer;
    }
};

} // namespace testsupport
