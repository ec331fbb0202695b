#pragma once

#include <string>

#include "UI/framework/UIBase.h"

class CCardUI;
class CQuestionData;

namespace engine
{
class Button;
class ImageView;
class Text;
} // namespace engine

// One question card of the plaza: a clone of the shared row template (layout type 97). The
// player may answer it for fun (nothing is sent), like it and, in the enlarged view of an
// own question, delete it. The template lives while any clone does.
class CQuestionplaza_QuestUI : public CUIBase
{
public:
    static constexpr int ANSWER_COUNT = 4;

    CQuestionplaza_QuestUI() = default;
    ~CQuestionplaza_QuestUI() override;

    // Clones the template once (made on first use) and resets the chosen answer on every
    // call; false without a template.
    bool InitUI();
    using CUIBase::InitUI;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    // Releases the clone; the last clone releases the template and unloads its pictures.
    bool ReleaseUI() override;

    // Null: the row's own question looked up again in the current pool.
    void UpdateData(CQuestionData* pData);
    void ResetAnswer() { m_nChosen = -1; }
    void SetZoomOut(bool bZoom) { m_bZoomOut = bZoom; }
    bool IsZoomOut() const { return m_bZoomOut; }
    int GetQuestionID() const { return m_nQuestionID; }
    int GetChosenAnswer() const { return m_nChosen; }
    // The picture last given to answer k's button.
    const std::string& GetAnswerPicture(int k) const { return m_strAnswerPic[k]; }

    void ClickAnswer(engine::Ref* pSender, engine::TouchEventType eType);
    void ClickGoodQuestion(engine::Ref* pSender, engine::TouchEventType eType);
    void ClickDeleteQuestion(engine::Ref* pSender, engine::TouchEventType eType);
    void ClickQuit(engine::Ref* pSender, engine::TouchEventType eType);

    // "Card_Icon/datiguangchang.png", the head of an author without a card.
    static const char* const DEFAULT_HEAD;
    static int GetTemplateCloneNums() { return m_sTemplateCloneNums; }

private:
    struct SAnswerCtrl
    {
        engine::Widget* pPanel = nullptr;
        engine::Button* pButton = nullptr;
        engine::ImageView* pPicture = nullptr;
        engine::Text* pText = nullptr;
        engine::ImageView* pRight = nullptr;
        engine::ImageView* pWrong = nullptr;
    };

    void SetSendTime(const CQuestionData* pData);

    static engine::Widget* m_pPanelTemplate;
    static int m_sTemplateCloneNums;

    int m_nQuestionID = 0;
    int m_nChosen = -1;
    bool m_bZoomOut = false;
    std::string m_strAnswerPic[ANSWER_COUNT];
    CCardUI* m_pHead = nullptr;
    engine::Widget* m_pHeadHolder = nullptr;
    engine::Text* m_pAuthor = nullptr;
    engine::Text* m_pLabel = nullptr;
    engine::Text* m_pSendTime = nullptr;
    engine::Widget* m_pBadge[3] = {};
    engine::Widget* m_pQuestionPanel = nullptr;
    engine::Text* m_pQuestion = nullptr;
    SAnswerCtrl m_answer[ANSWER_COUNT];
    engine::Button* m_pGood = nullptr;
    engine::Text* m_pGoodNum = nullptr;
    engine::Widget* m_pHint = nullptr;
    engine::Widget* m_pRightLabel = nullptr;
    engine::Text* m_pRightLetter = nullptr;
    engine::Widget* m_pHidden = nullptr;
    engine::Button* m_pDelete = nullptr;
    engine::Button* m_pClose = nullptr;
};
