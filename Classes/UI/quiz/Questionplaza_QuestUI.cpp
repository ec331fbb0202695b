/*
 * Shows one question with its author, four answers and likes, on a clone of a template shared and
 * counted through two statics. InitUI clones and binds the controls, and UpdateData then redraws
 * the card from the question's data and two pieces of state: the chosen answer and the zoom flag.
 * A touch on an answer only changes that state and calls UpdateData with null, which finds the
 * question again by its id. Likes and deletions leave through the question sender and a confirm
 * prompt, and ReleaseUI must run once per clone for the template to be freed.
 */
#include "UI/quiz/Questionplaza_QuestUI.h"

#include <ctime>

#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/Text.h"

#include "UI/cards/CardUI.h"
#include "UI/framework/ConfirCanclePrompt.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/quiz/Question_DeleteQuestionPrompt.h"
#include "UI/quiz/QuestionplazaUI.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Roots.h"
#include "quiz/QuestionData.h"
#include "quiz/QuestionDataMgr.h"
#include "quiz/QuestionSend.h"

namespace
{
const int TAG_HEAD = 4;
const int TAG_AUTHOR = 5;
const int TAG_LABEL = 6;
const int TAG_SEND_TIME = 7;
const int TAG_BADGE_FIRST = 125;
const int TAG_QUESTION_PANEL = 15;
const int TAG_QUESTION = 13;
const int TAG_ANSWER_PANEL_FIRST = 91;
const int TAG_ANSWER_BUTTON_FIRST = 23;
// Each answer owns five tags in a row: button, picture, text, right mark and wrong mark. Answer k
// starts at 23 + 5 * k, so answer 2 has its button at 33 and its wrong mark at 37. ClickAnswer
// turns a button's tag back into k with the same two constants, so they must match the layout.
const int ANSWER_TAG_STEP = 5;
const int TAG_GOOD = 45;
const int TAG_GOOD_NUM = 46;
const int TAG_HINT = 47;
const int TAG_HIDDEN = 48;
const int TAG_RIGHT_LABEL = 49;
const int TAG_RIGHT_LETTER = 50;
const int TAG_DELETE = 54;
const int TAG_CLOSE = 90;
const int ANSWER_BUTTON_Z = 10;

const int TEXT_LABEL = 142;
const int TEXT_HOURS = 116;
const int TEXT_MINUTES = 117;
const int TEXT_DELETE_CONFIRM = 118;
const int TEXT_DAYS = 119;

constexpr auto SetText = &CUIToolHelper::SetCtrlText;

CQuestionplazaUI* Plaza()
{
    return CUIManager::FindScreen<CQuestionplazaUI>(EUIType_QuestionplazaUI);
}
} // namespace

const char* const CQuestionplaza_QuestUI::DEFAULT_HEAD = "Card_Icon/datiguangchang.png";
engine::Widget* CQuestionplaza_QuestUI::m_pPanelTemplate = nullptr;
int CQuestionplaza_QuestUI::m_sTemplateCloneNums = 0;

CQuestionplaza_QuestUI::~CQuestionplaza_QuestUI()
{
    ReleaseUI();
}

bool CQuestionplaza_QuestUI::InitUI()
{
    // Reset before the early return, so a row that is initialised again forgets the answer chosen
    // for its former question.
    m_nChosen = -1;
    if (m_pRoot != nullptr)
        return true;
    if (m_pPanelTemplate == nullptr && Screens() != nullptr)
    {
        m_pPanelTemplate = Screens()->CreateWidget(EUIType_Questionplaza_QuestUI);
        if (m_pPanelTemplate != nullptr)
            m_pPanelTemplate->retain();
    }
    if (!InitFromTemplate(m_pPanelTemplate, EUIType_Questionplaza_QuestUI))
        return false;
    // Raised only once the clone exists; ReleaseUI lowers it once for a row with a root.
    ++m_sTemplateCloneNums;
    // The holder is a control set by DoDataExchange, so the head can be made only after the
    // template has been cloned and bound.
    if (m_pHeadHolder != nullptr)
        m_pHead = CCardUI::CreateInHolder(m_pHeadHolder, ECardUIType_CardHead);
    return true;
}

bool CQuestionplaza_QuestUI::DoDataExchange()
{
    BindCtrl(m_pHeadHolder, TAG_HEAD);
    BindCtrl(m_pAuthor, TAG_AUTHOR);
    BindCtrl(m_pLabel, TAG_LABEL);
    BindCtrl(m_pSendTime, TAG_SEND_TIME);
    for (int i = 0; i < 3; ++i)
        BindCtrl(m_pBadge[i], TAG_BADGE_FIRST + i);
    BindCtrl(m_pQuestionPanel, TAG_QUESTION_PANEL);
    BindCtrl(m_pQuestion, m_pQuestionPanel, TAG_QUESTION);
    for (int k = 0; k < ANSWER_COUNT; ++k)
    {
        SAnswerCtrl& ctrl = m_answer[k];
        const int nTag = TAG_ANSWER_BUTTON_FIRST + ANSWER_TAG_STEP * k;
        // The panel is bound before its children because it is passed as the parent in which their
        // tags are looked up.
        BindCtrl(ctrl.pPanel, TAG_ANSWER_PANEL_FIRST + k);
        BindCtrl(ctrl.pButton, ctrl.pPanel, nTag);
        BindCtrl(ctrl.pPicture, ctrl.pPanel, nTag + 1);
        BindCtrl(ctrl.pText, ctrl.pPanel, nTag + 2);
        BindCtrl(ctrl.pRight, ctrl.pPanel, nTag + 3);
        BindCtrl(ctrl.pWrong, ctrl.pPanel, nTag + 4);
    }
    BindCtrl(m_pGood, TAG_GOOD);
    BindCtrl(m_pGoodNum, m_pGood, TAG_GOOD_NUM);
    BindCtrl(m_pHint, TAG_HINT);
    BindCtrl(m_pRightLabel, TAG_RIGHT_LABEL);
    BindCtrl(m_pRightLetter, TAG_RIGHT_LETTER);
    BindCtrl(m_pHidden, TAG_HIDDEN);
    BindCtrl(m_pDelete, TAG_DELETE);
    BindCtrl(m_pClose, TAG_CLOSE);
    CUIToolHelper::ShowCtrl(m_pHidden, false);
    return true;
}

bool CQuestionplaza_QuestUI::DoEventAdd()
{
    for (const SAnswerCtrl& ctrl : m_answer)
        AddTouchEvent(ctrl.pButton, &CQuestionplaza_QuestUI::ClickAnswer);
    AddTouchEvent(m_pGood, &CQuestionplaza_QuestUI::ClickGoodQuestion);
    AddTouchEvent(m_pDelete, &CQuestionplaza_QuestUI::ClickDeleteQuestion);
    AddTouchEvent(m_pClose, &CQuestionplaza_QuestUI::ClickQuit);
    return true;
}

bool CQuestionplaza_QuestUI::ReleaseUI()
{
    CUIBase::ReleaseUI();
    // This stands before the root check, so the head is released even when the row has no root.
    // Clearing the pointer lets the destructor run the method again without a second release.
    if (m_pHead != nullptr)
    {
        m_pHead->ReleaseUI();
        m_pHead->release();
        m_pHead = nullptr;
    }
    if (m_pRoot == nullptr)
        return true;
    m_pRoot->removeFromParent();
    m_pRoot->release();
    m_pRoot = nullptr;
    if (--m_sTemplateCloneNums == 0 && m_pPanelTemplate != nullptr)
    {
        m_pPanelTemplate->release();
        m_pPanelTemplate = nullptr;
        if (Screens() != nullptr)
            Screens()->UnLoadPlist(EUIType_Questionplaza_QuestUI);
    }
    return true;
}

// Redraws the whole card, so it can be called after any change of state. A null argument uses the
// id stored by the previous update, and nothing is drawn if the current pool no longer holds that
// id or the row has no root.
void CQuestionplaza_QuestUI::UpdateData(CQuestionData* pData)
{
    if (pData == nullptr)
    {
        CQuestionplazaUI* pPlaza = Plaza();
        CQuestionDataMgr* pPool = pPlaza != nullptr ? pPlaza->GetCurQuestionDataMgr() : nullptr;
        pData = pPool != nullptr ? pPool->GetQuestionDataFromQuestionID(m_nQuestionID) : nullptr;
    }
    if (pData == nullptr || m_pRoot == nullptr)
        return;
    m_nQuestionID = pData->GetQuestionID();
    const int nRight = pData->GetRightAnswer();
    const bool bAnswered = m_nChosen >= 0;

    // States 1 to 3 each show one badge, for example state 2 shows m_pBadge[1]; any other state
    // hides all three.
    for (int i = 0; i < 3; ++i)
        CUIToolHelper::ShowCtrl(m_pBadge[i], pData->GetState() == i + 1);
    // Marks appear only after an answer is chosen. If answer 2 is right and the player chose 0,
    // answer 2 gets the right mark, and 0, 1 and 3 get the wrong mark. Picture 0 becomes
    // button_answer2.png while the others stay button_answer1.png; had the player chosen 2, its
    // picture would be button_answer3.png.
    for (int k = 0; k < ANSWER_COUNT; ++k)
    {
        SAnswerCtrl& ctrl = m_answer[k];
        CUIToolHelper::ShowCtrl(ctrl.pRight, bAnswered && k == nRight);
        CUIToolHelper::ShowCtrl(ctrl.pWrong, bAnswered && k != nRight);
        if (ctrl.pButton != nullptr)
        {
            // The first choice is final: the buttons stay untouchable until m_nChosen is reset to
            // -1 and the card is drawn again.
            ctrl.pButton->setTouchEnabled(!bAnswered);
            ctrl.pButton->setLocalZOrder(ANSWER_BUTTON_Z);
        }
        m_strAnswerPic[k] = "button_answer1.png";
        if (bAnswered && k == m_nChosen)
            m_strAnswerPic[k] = std::string("button_answer") + (k == nRight ? "3" : "2") + ".png";
        if (ctrl.pPicture != nullptr)
            ctrl.pPicture->loadTexture(m_strAnswerPic[k], engine::TextureResType::PLIST);
        SetText(ctrl.pText, pData->GetQuestionAnswer(k));
    }
    SetText(m_pAuthor, pData->GetAuthor());
    SetText(m_pLabel, UIText(TEXT_LABEL));
    SetText(m_pQuestion, pData->GetQuestion());

    CUIToolHelper::ShowCtrl(m_pHint, !bAnswered);
    CUIToolHelper::ShowCtrl(m_pRightLabel, bAnswered);
    CUIToolHelper::ShowCtrl(m_pRightLetter, bAnswered);
    // The index becomes a letter, 0 to 3 giving A to D; the range check keeps any other value from
    // producing a different character.
    if (bAnswered && nRight >= 0 && nRight < ANSWER_COUNT)
        SetText(m_pRightLetter, std::string(1, static_cast<char>('A' + nRight)));
    // Closing and deleting belong to the enlarged view, so SetZoomOut must be called before the
    // update that should show them.
    CUIToolHelper::ShowCtrl(m_pClose, m_bZoomOut);
    CUIToolHelper::ShowCtrl(m_pDelete, m_bZoomOut);

    if (m_pHead != nullptr)
    {
        // Card ids below 1 mean the author has no card, so -1 is passed together with the default
        // picture.
        if (pData->GetCardId() < 1)
            m_pHead->SetCardHeadByFriendInfo(EUIType_Questionplaza_QuestUI, -1, 0, DEFAULT_HEAD);
        else
            m_pHead->SetCardHeadByFriendInfo(EUIType_Questionplaza_QuestUI, pData->GetCardId(), 0, "");
    }
    SetText(m_pGoodNum, std::to_string(pData->GetGoodNum()));
    // A question already liked cannot be liked again, and the enlarged view never allows it.
    if (m_pGood != nullptr)
        m_pGood->setEnabled(!pData->GetIsGood() && !m_bZoomOut);
    SetSendTime(pData);
}

// Writes the question's age in the largest fitting unit, rounded down: 45 seconds gives 0 minutes,
// 3599 gives 59 minutes, 5400 gives 1 hour and 200000 gives 2 days. An age of zero or less, as
// when the local clock is behind the send time, sets no text.
void CQuestionplaza_QuestUI::SetSendTime(const CQuestionData* pData)
{
    const long long nElapsed =
        static_cast<long long>(std::time(nullptr)) - static_cast<long long>(pData->GetSendTime());
    if (nElapsed <= 0)
        return;
    if (nElapsed < 3600)
        SetText(m_pSendTime, std::to_string(nElapsed / 60) + UIText(TEXT_MINUTES));
    else if (nElapsed < 86400)
        SetText(m_pSendTime, std::to_string(nElapsed / 3600) + UIText(TEXT_HOURS));
    else
        SetText(m_pSendTime, std::to_string(nElapsed / 86400) + UIText(TEXT_DAYS));
}

void CQuestionplaza_QuestUI::ClickAnswer(engine::Ref* pSender, engine::TouchEventType eType)
{
    engine::Widget* pButton = dynamic_cast<engine::Widget*>(pSender);
    if (!IsTouchEnded(eType) || pButton == nullptr)
        return;
    // Inverts the tag layout: the button with tag 33 gives (33 - 23) / 5 = 2.
    m_nChosen = (pButton->getTag() - TAG_ANSWER_BUTTON_FIRST) / ANSWER_TAG_STEP;
    UpdateData(nullptr);
}

// Looks the question up by id at the moment of the touch, so the request uses the pool's present
// entry. The card is not redrawn here.
void CQuestionplaza_QuestUI::ClickGoodQuestion(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || GameNet() == nullptr || GameNet()->GetQuestionSend() == nullptr)
        return;
    CQuestionplazaUI* pPlaza = Plaza();
    CQuestionDataMgr* pPool = pPlaza != nullptr ? pPlaza->GetCurQuestionDataMgr() : nullptr;
    if (pPool != nullptr)
        GameNet()->GetQuestionSend()->SendGoodQuestion(pPool->GetQuestionDataFromQuestionID(m_nQuestionID));
}

// Deletes nothing itself: the prompt is given the question id and shown to the player for
// confirmation.
void CQuestionplaza_QuestUI::ClickDeleteQuestion(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Logic() == nullptr || Logic()->GetMsgYesNoHelper() == nullptr)
        return;
    CQuestion_DeleteQuestionPrompt* pPrompt = CQuestion_DeleteQuestionPrompt::Create("", m_nQuestionID);
    pPrompt->PromptParam(TEXT_DELETE_CONFIRM);
    Logic()->GetMsgYesNoHelper()->PromptInfo(pPrompt);
}

void CQuestionplaza_QuestUI::ClickQuit(engine::Ref*, engine::TouchEventType eType)
{
    // Only hides the card; the clone stays counted until ReleaseUI.
    if (IsTouchEnded(eType) && m_pRoot != nullptr)
        m_pRoot->setVisible(false);
}
