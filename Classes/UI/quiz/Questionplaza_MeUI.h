#pragma once

#include "UI/framework/UIBase.h"

class CQuestionData;

namespace engine
{
class Button;
class Text;
} // namespace engine

// One of the player's own questions on the plaza's "my" tab: a clone of the shared row
// template (layout type 111); its enlarge button opens the question's card.
class CQuestionplaza_MeUI : public CUIBase
{
public:
    // The question text's display width.
    static constexpr int TEXT_WIDTH = 16;

    CQuestionplaza_MeUI() = default;
    ~CQuestionplaza_MeUI() override;

    bool InitUI();
    using CUIBase::InitUI;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    bool ReleaseUI() override;

    void UpdateData(CQuestionData* pData);
    int GetQuestionID() const { return m_nQuestionID; }
    void ClickZoomMaxQuestion(engine::Ref* pSender, engine::TouchEventType eType);

    static int GetTemplateCloneNums() { return m_nTemplateCloneNums; }

private:
    static engine::Widget* m_pPanelTemplate;
    static int m_nTemplateCloneNums;

    int m_nQuestionID = 0;
    engine::Text* m_pQuestion = nullptr;
    engine::Widget* m_pUnused = nullptr;
    engine::Text* m_pGoodNum = nullptr;
    engine::Button* m_pZoom = nullptr;
};
