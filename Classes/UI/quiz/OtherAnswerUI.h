#pragma once

#include <string>

#include "UI/framework/UIBase.h"

namespace engine
{
class Text;
class Widget;
} // namespace engine

// The opponent's answer in PvP and crusade fights (screen type 152), shown over the answer
// screen: which option the opponent chose, its text, and whether it was right.
class COtherAnswerUI : public CUIBase
{
public:
    static constexpr int TAG_PANEL = 151;
    static constexpr int TAG_POS_FIRST = 144;
    static constexpr int POS_COUNT = 4;
    static constexpr int TAG_ANSWER_TEXT = 148;
    static constexpr int TAG_RIGHT = 149;
    static constexpr int TAG_WRONG = 150;

    COtherAnswerUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override { return true; }
    void FrameOnMove(float dt) override { (void)dt; }

    void SetOtherAnswerRight(bool bRight);
    // Position 0 to 3 shows its mark alone; other values change nothing.
    void SetOtherAnswerIndex(int nPos);
    void SetOtherAnswerContent(const std::string& strText);
    // Switches a panel member that binding never sets, so it does nothing.
    void ShowOtherAnswer(bool bShow);

private:
    engine::Widget* m_pPanel = nullptr;
    engine::Widget* m_pPos[POS_COUNT] = {};
    engine::Text* m_pAnswerText = nullptr;
    engine::Widget* m_pRight = nullptr;
    engine::Widget* m_pWrong = nullptr;
    engine::Widget* m_pShownPanel = nullptr;
};
