/*
 * Runs one quiz question after another on a screen and reports the results to the activity helper.
 * Showing the panel asks the helper to begin an answer, and ShowProblemAndAnswer then fills the
 * widgets for a question id. A released touch on an option goes through ChoseAnswer to
 * AnswerRight, which plays an effect whose end callback asks the helper to begin again. The stored
 * question id and the option values link the two halves: judging reads what showing wrote. The
 * elapsed clock runs apart from this, only while the running flag is set.
 */
#include "UI/quiz/AnswerActivityUI.h"

#include <vector>

#include "engine/Button.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/quiz/AnswerMgr.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "quiz/AnswerActivityHelper.h"
#include "tables/ConfigMgr.h"
#include "tables/Question.h"

namespace
{
const int TAG_QUESTION_PANEL = 178;
const int TAG_QUESTION = 17;
const int TAG_OPTION_TEXT = 7;
const int TAG_RIGHT = 5;
const int TAG_WRONG = 6;
const int TAG_EXIT = 8;
const int TAG_TIME = 9;
const int TAG_EFFECT_NODE = 10;

// Null while the logic root does not exist, so callers test the result before each use.
CAnswerActivityHelper* Activity()
{
    return Logic() != nullptr ? Logic()->GetAnswerActivityHelper() : nullptr;
}
} // namespace

bool CAnswerActivityUI::DoDataExchange()
{
    BindCtrl(m_pQuestionPanel, TAG_QUESTION_PANEL);
    BindCtrl(m_pQuestion, m_pQuestionPanel, TAG_QUESTION);
    for (int i = 0; i < OPTION_COUNT; ++i)
    {
        // The option buttons carry tags 1 to 4, so index 0 is tag 1. The text and the two marks
        // reuse the same tags under every button and must therefore be looked up through their own
        // button.
        BindCtrl(m_pOptionButton[i], i + 1);
        BindCtrl(m_pOptionText[i], m_pOptionButton[i], TAG_OPTION_TEXT);
        BindCtrl(m_pRight[i], m_pOptionButton[i], TAG_RIGHT);
        BindCtrl(m_pWrong[i], m_pOptionButton[i], TAG_WRONG);
    }
    BindCtrl(m_pExit, TAG_EXIT);
    BindCtrl(m_pTime, TAG_TIME);
    BindCtrl(m_pEffectNode, TAG_EFFECT_NODE);
    return true;
}

bool CAnswerActivityUI::DoEventAdd()
{
    for (engine::Button* pButton : m_pOptionButton)
        AddTouchEvent(pButton, &CAnswerActivityUI::OnOption);
    return AddTouchEvent(m_pExit, &CAnswerActivityUI::OnExit);
}

void CAnswerActivityUI::OnShowPanel()
{
    if (Activity() != nullptr)
        Activity()->BeginAnswer();
}

void CAnswerActivityUI::FrameOnMove(float dt)
{
    // A stopped clock keeps its elapsed time, so setting the flag again carries on from there
    // instead of starting at zero.
    if (!m_bRunning)
        return;
    m_fElapsed += dt;
    // The cast drops the fraction, so the text changes on whole seconds: 3725.4 elapsed seconds
    // become 3725 and show as 01:02:05.
    const int nSeconds = static_cast<int>(m_fElapsed);
    if (m_pTime != nullptr)
        m_pTime->setString(CTextFormat::Format("%02d:%02d:%02d", CFormatArgs{CFormatArg(nSeconds / 3600),
                                                                             CFormatArg(nSeconds / 60 % 60),
                                                                             CFormatArg(nSeconds % 60)}));
}

void CAnswerActivityUI::ShowProblemAndAnswer(int nId)
{
    for (int i = 0; i < OPTION_COUNT; ++i)
    {
        // ChoseAnswer switched the buttons off for the previous question, so they have to be
        // switched on again here, and its marks hidden.
        if (m_pOptionButton[i] != nullptr)
            m_pOptionButton[i]->setTouchEnabled(true);
        CUIToolHelper::ShowCtrl(m_pRight[i], false);
        CUIToolHelper::ShowCtrl(m_pWrong[i], false);
    }
    CAnswerRandMgr* pRand = Logic() != nullptr ? Logic()->GetAnswerRandMgr() : nullptr;
    CAnswerMgr* pAnswer = Logic() != nullptr ? Logic()->GetAnswerMgr() : nullptr;
    const CQuestion* pQuestion = pRand != nullptr ? pRand->FindQuestion(nId) : nullptr;
    if (pQuestion == nullptr || pQuestion->GetQuestion().empty() || pAnswer == nullptr)
        return;
    // Stored only once the record is known to exist, because ChoseAnswer finds the right answer
    // again through this id.
    m_nQuestionID = nId;
    if (m_pQuestion != nullptr)
        m_pQuestion->setString(pQuestion->GetQuestion());
    std::vector<int> vecOptions;
    pRand->RandomOption(pQuestion, vecOptions);
    for (int i = 0; i < OPTION_COUNT && i < static_cast<int>(vecOptions.size()); ++i)
    {
        // Keeps which answer value sits on which button. With values 3, 1, 4, 2 and right answer
        // 1, the second button is the right one, whatever its position in the record.
        m_nOption[i] = vecOptions[static_cast<size_t>(i)];
        if (m_pOptionText[i] != nullptr)
            m_pOptionText[i]->setString(pAnswer->GetAnswerText(pQuestion->GetTextId(), m_nOption[i]));
    }
}

void CAnswerActivityUI::ChoseAnswer(int nOption)
{
    if (nOption < 0 || nOption >= OPTION_COUNT)
        return;
    // All buttons go dead before judging, so a second tap during the effect cannot score the same
    // question twice.
    for (engine::Button* pButton : m_pOptionButton)
        if (pButton != nullptr)
            pButton->setTouchEnabled(false);
    if (Activity() != nullptr)
        Activity()->SetAnswerRound();
    // Judged against the question's own record: the fight's answer state is not kept here.
    CAnswerRandMgr* pRand = Logic() != nullptr ? Logic()->GetAnswerRandMgr() : nullptr;
    const CQuestion* pQuestion = pRand != nullptr ? pRand->FindQuestion(m_nQuestionID) : nullptr;
    const int nRight = pQuestion != nullptr ? pQuestion->GetRightAnswer() : 0;
    // The test above 0 matters: a missing record gives 0, which would otherwise match an option
    // slot still at its initial 0.
    if (nRight > 0 && m_nOption[nOption] == nRight)
    {
        AnswerRight(true);
        CUIToolHelper::ShowCtrl(m_pRight[nOption], true);
        return;
    }
    AnswerRight(false);
    CUIToolHelper::ShowCtrl(m_pWrong[nOption], true);
    // After a wrong choice the button holding the right value is marked too, so the player sees
    // both.
    for (int i = 0; i < OPTION_COUNT; ++i)
        if (nRight > 0 && m_nOption[i] == nRight)
            CUIToolHelper::ShowCtrl(m_pRight[i], true);
}

void CAnswerActivityUI::AnswerRight(bool bRight)
{
    m_nLastEffect = bRight ? EFFECT_RIGHT : EFFECT_WRONG;
    if (bRight && Activity() != nullptr)
        Activity()->SetAnswerRightNum();
    CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
    // Half the design size is the middle of the screen: a design of 640 by 960 gives the point
    // (320, 480). Without a configuration the effect plays at the origin.
    const engine::Vec2 ptCentre = pConfig != nullptr
                                      ? engine::Vec2(pConfig->GetFloat(EConfig_DesignWidth) / 2.0f,
                                                     pConfig->GetFloat(EConfig_DesignHeight) / 2.0f)
                                      : engine::Vec2(0.0f, 0.0f);
    CEffectCombinEvent* pEffect =
        new CEffectCombinEvent(m_nLastEffect, m_pEffectNode, ptCentre, 0.0f, 0.0f, false);
    // Registered before the event is played, since this callback is what leads on to the next
    // question.
    pEffect->RegisterCallBack(this, &CAnswerActivityUI::OnAnswerEffectEnd);
    PlayEffectEvent(pEffect);
}

void CAnswerActivityUI::OnAnswerEffectEnd(int)
{
    if (Activity() != nullptr)
        Activity()->BeginAnswer();
}

void CAnswerActivityUI::OnOption(engine::Ref* pSender, engine::TouchEventType eType)
{
    // Other touch phases are ignored, so one tap answers once.
    if (!IsTouchEnded(eType))
        return;
    for (int i = 0; i < OPTION_COUNT; ++i)
        if (pSender == m_pOptionButton[i])
            ChoseAnswer(i);
}

void CAnswerActivityUI::OnExit(engine::Ref*, engine::TouchEventType) {}
