#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Button;
class TextField;
} // namespace engine

// The question submission form (screen type 112): a question, four answers and the right
// one, sent to the plaza with request 5012 once every check passes.
class CInputQuestionUI : public CUIBase
{
public:
    static constexpr int ANSWER_COUNT = 4;
    static constexpr int TEXT_NO_QUESTION = 106;
    static constexpr int TEXT_NO_ANSWER = 107;
    static constexpr int TEXT_NO_RIGHT = 108;
    static constexpr int TEXT_SAME_ANSWERS = 115;
    // Ours: a text the plaza could not carry back (above 255 bytes).
    static constexpr int TEXT_TOO_LONG = 408;

    CInputQuestionUI() = default;

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnHidePanel() override;

    // Empties the question, the four answers and the right-answer choice.
    virtual void ClearInputData();
    // Puts the input focus on the question field.
    virtual void SetQuestionNameInput();
    void CloseAllInput();
    int GetRightAnswer() const { return m_nRightAnswer; }

    void OnChoose(engine::Ref* pSender, engine::TouchEventType eType);
    void OnSend(engine::Ref* pSender, engine::TouchEventType eType);
    void OnQuit(engine::Ref* pSender, engine::TouchEventType eType);

private:
    // The text id of the first failing check; 0 when the form may be sent.
    int CheckInput() const;
    void ShowChoice();
    void OnFieldEvent(engine::TextField* pField, int eType);

    int m_nRightAnswer = -1;
    engine::Widget* m_pQuestionPanel = nullptr;
    engine::TextField* m_pQuestion = nullptr;
    engine::Widget* m_pAnswerPanel[ANSWER_COUNT] = {};
    engine::Widget* m_pAnswerUnused[ANSWER_COUNT] = {};
    engine::TextField* m_pAnswer[ANSWER_COUNT] = {};
    engine::Button* m_pSend = nullptr;
    engine::Button* m_pQuit = nullptr;
    engine::Button* m_pChoice[ANSWER_COUNT] = {};
    engine::Widget* m_pUnmarked[ANSWER_COUNT] = {};
    engine::Widget* m_pMarked[ANSWER_COUNT] = {};
};
