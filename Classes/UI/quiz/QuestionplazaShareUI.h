#pragma once

#include "UI/framework/UIBase.h"

class CQuestionplazaShareListUI;

namespace engine
{
class Button;
class ListView;
class TextField;
} // namespace engine

enum QuestionShareType : int
{
    QuestionShareType_Me = 1,       // the player's own questions
    QuestionShareType_Activity = 2, // no content
};

// The question sharing of the plaza (screen type 129): the player's first five own
// questions go through the app's platform bridge with a message of the player's.
class CQuestionplazaShareUI : public CUIBase
{
public:
    static constexpr int ROW_COUNT = 20;
    static constexpr int SHARE_COUNT = 5;
    static constexpr int TEXT_DEFAULT_MESSAGE = 191;

    CQuestionplazaShareUI();
    ~CQuestionplazaShareUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnHidePanel() override;

    // The player's own-question pool holds at least one question.
    static bool CanShare();
    void SetShowOpen(QuestionShareType eType);
    QuestionShareType GetShareType() const { return m_eType; }

    void OnCancel(engine::Ref* pSender, engine::TouchEventType eType);
    void OnShare(engine::Ref* pSender, engine::TouchEventType eType);

private:
    QuestionShareType m_eType = QuestionShareType_Me;
    CQuestionplazaShareListUI* m_pRow[ROW_COUNT] = {};
    engine::Button* m_pCancel = nullptr;
    engine::ListView* m_pList = nullptr;
    engine::Button* m_pShare = nullptr;
    engine::TextField* m_pMessage = nullptr;
};
