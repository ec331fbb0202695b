#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Widget.h"

#include "support/FightRoundFixture.h"

#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "UI/quiz/AnswerUI.h"
#include "game/GameLogicMgr.h"
#include "tables/AnswerTextData.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/HeroAppearData.h"
#include "tables/Question.h"

namespace testsupport
{

// The default fight played through the answer screen: every bead holds all three elements,
// the four question classes hold one text question each (right option value 2), beads and
// options move in within a tenth of a second.
class FightExchangeTest : public FightRoundTest
{
protected:
    void SetUpQuiz()
    {
        CFubenBase* pStage = CTableDataMgr::m_pInstance->GetData<CFubenBase>(TABLE_FUBEN_BASE, STAGE);
        pStage->SetAnswerTypes({25, 25, 25, 25, 0, 0, 0, 0});
        pStage->SetDifficult(1);
        // Every bead holds all three elements, so both heroes strike for it.
        for (int nGroup = 1; nGroup <= 4; ++nGroup)
            pStage->SetInitBeadOdds(nGroup, {0, 0, 0, 0, 0, 0, 100});
        // A perfect answer uses the heroes' perfect-answer skills.
        for (int nHero : {WATER_HERO, FIRE_HERO})
        {
            CCardParam* pCard = CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, nHero);
            pCard->SetPerfectAnswer(pCard->GetSkill1());
        }
        CAnswerTextData* pTexts = AddRecord<CAnswerTextData>(TABLE_ANSWER_TEXT, 5);
        for (const char* szText : {"one", "two", "three", "four", "five"})
            pTexts->SetAnswerTextData(szText);
        CAnswerRandMgr* pRand = CGameLogicMgr::m_pInstance->GetAnswerRandMgr();
        for (int nClass = 1; nClass <= 4; ++nClass)
        {
            CQuestion* pQuestion = AddRecord<CQuestion>(TABLE_QUESTION, 40 + nClass);
            pQuestion->SetQuestion("Question " + std::to_string(nClass));
            pQuestion->SetClass(static_cast<EQuestionClass>(nClass));
            pQuestion->SetDifficulty(1);
            pQuestion->SetTextId(5);
            pQuestion->SetRightAnswer(2);
            pRand->QuestionClassify(pQuestion);
        }
        ASSERT_TRUE(pRand->InitMgr());
        // Beads and options move in along rows 6 and 9 in a tenth of a second.
        for (int nRule : {6, 9})
        {
            CHeroAppearData* pRow = AddRecord<CHeroAppearData>(TABLE_HERO_APPEAR, nRule);
            for (int k = 0; k < 4; ++k)
            {
                StructShowHeroRule move;
                move.ptEnd = engine::Vec2(100.0f + 140.0f * static_cast<float>(k), 200.0f);
                move.fTime = 0.1f;
                pRow->SetShowHeroRuleInfo(move);
            }
        }
        SetConfigFloat(EConfig_QuestionOptionDelay, 0.5f);
        SetConfigFloat(EConfig_AnswerTimeLimit, 30.0f);
        SetConfigFloat(EConfig_PerfectWindow, 5.0f);
        SetConfigFloat(EConfig_EnterFightTimeScale, 1.0f);
    }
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
    bool WaitForChoice(CAnswerUI* pAnswer)
    {
        return RunUntil(
            [&] { return pAnswer->IsPropBeadWidgetTouchEnabled() && pAnswer->IsBeadChoiceOpen(); }, 5.0f);
    }
    static engine::Widget* Main(CAnswerUI* pAnswer)
    {
        return pAnswer->GetRootWidget()->getWidgetChildByTag(CAnswerUI::TAG_MAIN_PANEL);
    }
    // Touches the bead, waits for the options and touches the right one, or a wrong one.
    bool AnswerBead(CAnswerUI* pAnswer, int nBead, bool bRight)
    {
        pAnswer->OnBeadTouch(nBead, engine::TOUCH_EVENT_BEGAN);
        pAnswer->OnBeadTouch(nBead, engine::TOUCH_EVENT_ENDED);
        if (!RunUntil([&] { return pAnswer->IsCanAnswer(); }, 2.0f))
            return false;
        const int nRight = pAnswer->GetRightAnswerPos();
        if (nRight < 0)
            return false;
        const int nPos = bRight ? nRight : (nRight + 1) % 4;
        pAnswer->ChoseTextOrViewAnswer(
            Main(pAnswer)->getWidgetChildByTag(CAnswerUI::TAG_TEXT_OPTION_FIRST + nPos), nPos, 0);
        return true;
    }
};

} // namespace testsupport
