#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Button;
class Text;
} // namespace engine

// The quiz activity (screen type 122): one activity question at a time with four shuffled
// options; a right or wrong effect closes each question and its end asks the next.
class CAnswerActivityUI : public CUIBase
{
public:
    static constexpr int OPTION_COUNT = 4;
    static constexpr int EFFECT_RIGHT = 104;
    static constexpr int EFFECT_WRONG = 105;

    CAnswerActivityUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;
    void FrameOnMove(float dt) override;

    void ShowProblemAndAnswer(int nId);
    void ChoseAnswer(int nOption);
    void AnswerRight(bool bRight);
    void SetBeginTime(bool bRunning) { m_bRunning = bRunning; }

    int GetQuestionID() const { return m_nQuestionID; }
    int GetOptionValue(int i) const { return m_nOption[i]; }
    int GetLastEffectID() const { return m_nLastEffect; }

    void OnOption(engine::Ref* pSender, engine::TouchEventType eType);
    void OnExit(engine::Ref* pSender, engine::TouchEventType eType);
    // The end of the right or wrong effect.
    void OnAnswerEffectEnd(int nId);

private:
    int m_nQuestionID = 0;
    int m_nOption[OPTION_COUNT] = {};
    int m_nLastEffect = 0;
    float m_fElapsed = 0.0f;
    bool m_bRunning = false;

    engine::Widget* m_pQuestionPanel = nullptr;
    engine::Text* m_pQuestion = nullptr;
    engine::Button* m_pOptionButton[OPTION_COUNT] = {};
    engine::Text* m_pOptionText[OPTION_COUNT] = {};
    engine::Widget* m_pRight[OPTION_COUNT] = {};
    engine::Widget* m_pWrong[OPTION_COUNT] = {};
    engine::Button* m_pExit = nullptr;
    engine::Text* m_pTime = nullptr;
    engine::Widget* m_pEffectNode = nullptr;
};
